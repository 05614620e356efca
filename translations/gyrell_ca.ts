<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ca">
<context>
    <name>Access</name>
    <message>
        <source>%1 %2 to %3</source>
        <extracomment>What changed since the player last asked: &quot;Score 12 to 15&quot;.</extracomment>
        <translation>%1: de %2 a %3</translation>
    </message>
    <message>
        <source>No launcher that way</source>
        <translation>No hi ha cap llançador en aquella direcció</translation>
    </message>
    <message>
        <source>A board of 16 by 16 cells. 68 launchers round it, 16 a side and 4 corners. Keys: S status, L line, B board, Q queue, R repeat, C changes, K column, A around, W ring. Arrows, Home, End, Page Up, Page Down, O and numbers aim. Space fires. F1 lists every key.</source>
        <extracomment>Said once when a screen-reader user first reaches the board; the key letters stay as they are.</extracomment>
        <translation>Un tauler de 16 per 16 caselles. 68 llançadors al voltant, 16 per costat i 4 a les cantonades. Tecles: S estat, L línia, B tauler, Q cua, R repeteix, C canvis, K columna, A voltant, W anell. Fletxes, Inici, Fi, Re Pàg, Av Pàg, O i els números apunten. Espai dispara. F1 diu totes les tecles.</translation>
    </message>
    <message>
        <source>Coming: %1</source>
        <translation>A continuació: %1</translation>
    </message>
    <message>
        <source>Score</source>
        <translation>Puntuació</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>Nivell</translation>
    </message>
    <message>
        <source>Blocks left</source>
        <translation>Blocs restants</translation>
    </message>
    <message>
        <source>%1, was %2</source>
        <translation>%1, abans %2</translation>
    </message>
    <message numerus="yes">
        <source>%n more cells changed</source>
        <translation>
            <numerusform>ha canviat %n casella més</numerusform>
            <numerusform>han canviat %n caselles més</numerusform>
        </translation>
    </message>
    <message>
        <source>Nothing changed since you last asked</source>
        <translation>No ha canviat res des de l&apos;última consulta</translation>
    </message>
    <message>
        <source>. </source>
        <translation>. </translation>
    </message>
    <message>
        <source>Board</source>
        <translation>Tauler</translation>
    </message>
    <message>
        <source>16 rows of 16 cells</source>
        <translation>16 files de 16 caselles</translation>
    </message>
    <message>
        <source>column %1</source>
        <translation>columna %1</translation>
    </message>
    <message>
        <source>row %1</source>
        <translation>fila %1</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Estat</translation>
    </message>
    <message>
        <source>Playfield</source>
        <translation>Camp de joc</translation>
    </message>
</context>
<context>
    <name>Boxes</name>
    <message>
        <source>The Gyrell</source>
        <extracomment>The game&apos;s name: the window&apos;s and every box&apos;s title.</extracomment>
        <translation>The Gyrell</translation>
    </message>
</context>
<context>
    <name>Commandline</name>
    <message>
        <source>Usage: %1 [OPTION]...
Play The Gyrell, a puzzle and arcade game: fire coloured blocks into the board
and clear lines of three or more.

      --help     display this help and exit
      --version  output version information and exit

Qt&apos;s own options, such as -platform NAME, -display DISPLAY and -style STYLE,
are passed on to Qt.

The game keeps its settings, high scores and play time in
$XDG_DATA_HOME/gyrell/gyrell.cfg (by default ~/.local/share/gyrell/gyrell.cfg).
The zoom and the colour symbols are kept in
$XDG_CONFIG_HOME/gyrell/view.ini (by default ~/.config/gyrell/view.ini).

Report bugs to: &lt;https://github.com/gyrell/gyrell/issues&gt;
The Gyrell home page: &lt;https://github.com/gyrell/gyrell&gt;
</source>
        <extracomment>The answer to --help; keep each line within 80 columns and the options&apos; column as it is.</extracomment>
        <translation>Ús: %1 [OPCIÓ]...
Juga a The Gyrell, un joc de trencaclosques i arcade: dispara blocs de colors
al tauler i fes desaparèixer línies de tres o més.

      --help     mostra aquesta ajuda i surt
      --version  mostra la informació de la versió i surt

Les opcions pròpies de Qt, com ara -platform NOM, -display PANTALLA i
-style ESTIL, es passen a Qt.

El joc desa la configuració, els rècords i el temps de joc a
$XDG_DATA_HOME/gyrell/gyrell.cfg (si no, ~/.local/share/gyrell/gyrell.cfg).
El zoom i els símbols de color es desen a
$XDG_CONFIG_HOME/gyrell/view.ini (si no, ~/.config/gyrell/view.ini).

Informa dels errors a: &lt;https://github.com/gyrell/gyrell/issues&gt;
Pàgina web de The Gyrell: &lt;https://github.com/gyrell/gyrell&gt;
</translation>
    </message>
    <message>
        <source>%1 (The Gyrell) %2
Copyright (C) 2026 The Gyrell developers
License GPLv3+: GNU GPL version 3 or later &lt;https://gnu.org/licenses/gpl.html&gt;.
This is free software: you are free to change and redistribute it.
There is NO WARRANTY, to the extent permitted by law.
</source>
        <extracomment>The answer to --version: the program, its version, and the licence as GNU programs word it.</extracomment>
        <translation>%1 (The Gyrell) %2
Copyright (C) 2026 Els desenvolupadors de The Gyrell
Llicència GPLv3+: GNU GPL v3 o posterior &lt;https://gnu.org/licenses/gpl.html&gt;.
Això és programari lliure: ets lliure de modificar-lo i redistribuir-lo.
NO hi ha CAP GARANTIA, en la mesura que ho permeti la llei.
</translation>
    </message>
    <message>
        <source>%1: write error
</source>
        <translation>%1: error d&apos;escriptura
</translation>
    </message>
    <message>
        <source>%1: %2 &apos;%3&apos;
Try &apos;%1 --help&apos; for more information.
</source>
        <translation>%1: %2 «%3»
Prova «%1 --help» per a més informació.
</translation>
    </message>
    <message>
        <source>extra operand</source>
        <translation>operand sobrant</translation>
    </message>
    <message>
        <source>%1: option &apos;%2&apos; doesn&apos;t allow an argument
Try &apos;%1 --help&apos; for more information.
</source>
        <translation>%1: l&apos;opció «%2» no admet cap argument
Prova «%1 --help» per a més informació.
</translation>
    </message>
    <message>
        <source>unrecognized option</source>
        <translation>opció no reconeguda</translation>
    </message>
</context>
<context>
    <name>Files</name>
    <message>
        <source>Disk full</source>
        <translation>Disc ple</translation>
    </message>
    <message>
        <source>Read beyond end of file</source>
        <translation>Lectura més enllà del final del fitxer</translation>
    </message>
    <message>
        <source>

The old file was kept as &quot;%1&quot;. The game starts with the default settings.</source>
        <translation>

S&apos;ha conservat el fitxer antic com a «%1». El joc comença amb la configuració per defecte.</translation>
    </message>
    <message>
        <source>

The file is in use by another program; this game&apos;s results are kept in &quot;%1&quot; and will be added at the next start.</source>
        <translation>

Un altre programa està fent servir el fitxer; els resultats d&apos;aquesta partida es desen a «%1» i s&apos;hi afegiran la pròxima vegada que s&apos;iniciï el joc.</translation>
    </message>
    <message>
        <source>File not found</source>
        <translation>No s&apos;ha trobat el fitxer</translation>
    </message>
    <message>
        <source>Path not found</source>
        <translation>No s&apos;ha trobat el camí</translation>
    </message>
    <message>
        <source>File access denied</source>
        <translation>S&apos;ha denegat l&apos;accés al fitxer</translation>
    </message>
    <message>
        <source>Too many open files</source>
        <translation>Massa fitxers oberts</translation>
    </message>
    <message>
        <source>I/O error</source>
        <translation>Error d&apos;E/S</translation>
    </message>
    <message>
        <source>File not open</source>
        <translation>El fitxer no està obert</translation>
    </message>
    <message>
        <source>Too many symbolic links</source>
        <translation>Massa enllaços simbòlics</translation>
    </message>
    <message>
        <source>File name too long</source>
        <translation>Nom de fitxer massa llarg</translation>
    </message>
    <message>
        <source>Not enough memory</source>
        <translation>No hi ha prou memòria</translation>
    </message>
    <message>
        <source>I/O error %1</source>
        <translation>Error d&apos;E/S %1</translation>
    </message>
    <message>
        <source>Too many kept files</source>
        <translation>Massa fitxers conservats</translation>
    </message>
</context>
<context>
    <name>Game</name>
    <message>
        <source>Are you sure you want to start a new game?</source>
        <translation>Segur que vols començar una partida nova?</translation>
    </message>
    <message>
        <source>Game Over: You ran out of blocks.</source>
        <translation>Fi de la partida: t&apos;has quedat sense blocs.</translation>
    </message>
    <message numerus="yes">
        <source>%n point bonus!</source>
        <extracomment>The panel&apos;s bonus line; at most 34 characters.</extracomment>
        <translation>
            <numerusform>Bonificació de %n punt!</numerusform>
            <numerusform>Bonificació de %n punts!</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n point bonus for blocks remaining!</source>
        <extracomment>The panel&apos;s bonus line after a strategic level; at most 34 characters.</extracomment>
        <translation>
            <numerusform>%n punt pels blocs restants!</numerusform>
            <numerusform>%n punts pels blocs restants!</numerusform>
        </translation>
    </message>
    <message>
        <source>You are now entering level %1.</source>
        <translation>Ara entres al nivell %1.</translation>
    </message>
    <message numerus="yes">
        <source>You are now entering level %1, where you will have to simultaneously eliminate %n blocks.</source>
        <translation>
            <numerusform>Ara entres al nivell %1, on hauràs d&apos;eliminar %n bloc alhora.</numerusform>
            <numerusform>Ara entres al nivell %1, on hauràs d&apos;eliminar %n blocs alhora.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Keylist</name>
    <message>
        <source>Aim and fire</source>
        <translation>Apuntar i disparar</translation>
    </message>
    <message>
        <source>Arrow keys</source>
        <translation>Les fletxes</translation>
    </message>
    <message>
        <source>move between launchers</source>
        <translation>canvien de llançador</translation>
    </message>
    <message>
        <source>Space or Enter</source>
        <translation>Espai o Retorn</translation>
    </message>
    <message>
        <source>fires</source>
        <translation>dispara</translation>
    </message>
    <message>
        <source>Quick moves</source>
        <translation>Moviments ràpids</translation>
    </message>
    <message>
        <source>, and </source>
        <translation>, i </translation>
    </message>
    <message>
        <source>Home and End</source>
        <translation>Inici i Fi</translation>
    </message>
    <message>
        <source> go </source>
        <translation> porten </translation>
    </message>
    <message>
        <source>to the ends of the side</source>
        <translation>als extrems del costat</translation>
    </message>
    <message>
        <source>Page Up and Page Down</source>
        <translation>Re Pàg i Av Pàg</translation>
    </message>
    <message>
        <source>to the same number on the side before or after</source>
        <translation>al mateix número del costat anterior o següent</translation>
    </message>
    <message>
        <source>to the launcher opposite</source>
        <translation>al llançador del davant</translation>
    </message>
    <message>
        <source>a number from 1 to 16 (0 for 10)</source>
        <translation>un número de l&apos;1 al 16 (0 per al 10)</translation>
    </message>
    <message>
        <source>to that launcher on the side</source>
        <translation>al llançador amb aquest número del costat</translation>
    </message>
    <message>
        <source>Review keys, spoken by a screen reader</source>
        <translation>Tecles de consulta, per al lector de pantalla</translation>
    </message>
    <message>
        <source>status</source>
        <translation>estat</translation>
    </message>
    <message>
        <source>the line in front of the launcher</source>
        <translation>la línia davant del llançador</translation>
    </message>
    <message>
        <source>the blocks row by row</source>
        <translation>els blocs fila per fila</translation>
    </message>
    <message>
        <source>the coming blocks</source>
        <translation>els blocs que vindran</translation>
    </message>
    <message>
        <source>say the last thing again</source>
        <translation>repeteix l&apos;últim missatge</translation>
    </message>
    <message>
        <source>what changed since the last C</source>
        <translation>què ha canviat des de l&apos;última C</translation>
    </message>
    <message>
        <source>the column where the shot would land</source>
        <translation>la columna on aterraria el tret</translation>
    </message>
    <message>
        <source>the cells around it</source>
        <translation>les caselles del voltant</translation>
    </message>
    <message>
        <source>the ring&apos;s shape</source>
        <translation>la forma de l&apos;anell</translation>
    </message>
    <message>
        <source>help</source>
        <translation>ajuda</translation>
    </message>
    <message>
        <source>In full screen</source>
        <translation>A pantalla completa</translation>
    </message>
    <message>
        <source>Escape</source>
        <translation>Esc</translation>
    </message>
    <message>
        <source>back to the window</source>
        <translation>torna a la finestra</translation>
    </message>
    <message>
        <source>Alt</source>
        <translation>Alt</translation>
    </message>
    <message>
        <source>shows the menu bar</source>
        <translation>mostra la barra de menús</translation>
    </message>
    <message>
        <source>Game pad</source>
        <translation>Comandament de joc</translation>
    </message>
    <message>
        <source>With a game pad: </source>
        <translation>Amb un comandament de joc: </translation>
    </message>
    <message>
        <source> and </source>
        <translation> i </translation>
    </message>
    <message>
        <source>the d-pad or the left stick</source>
        <translation>la creueta o el joystick esquerre</translation>
    </message>
    <message>
        <source>moves between launchers</source>
        <translation>canvia de llançador</translation>
    </message>
    <message>
        <source>the shoulder buttons</source>
        <translation>els botons superiors</translation>
    </message>
    <message>
        <source> are </source>
        <translation> són </translation>
    </message>
    <message>
        <source>the triggers</source>
        <translation>els gatells</translation>
    </message>
    <message>
        <source>the stick clicks</source>
        <translation>prémer els joysticks</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>el botó Start</translation>
    </message>
    <message>
        <source>opens the Game menu</source>
        <translation>obre el menú Joc</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>el botó Back</translation>
    </message>
    <message>
        <source>the View menu</source>
        <translation>el menú Visualització</translation>
    </message>
    <message>
        <source>Game pad in menus, boxes and dialogs</source>
        <translation>Comandament als menús, quadres i diàlegs</translation>
    </message>
    <message>
        <source>in boxes </source>
        <translation>als quadres, </translation>
    </message>
    <message>
        <source>the d-pad</source>
        <translation>la creueta</translation>
    </message>
    <message>
        <source>moves</source>
        <translation>mou la selecció</translation>
    </message>
    <message>
        <source>presses</source>
        <translation>prem</translation>
    </message>
    <message>
        <source> is </source>
        <translation> és </translation>
    </message>
    <message>
        <source>Keys</source>
        <translation>Tecles</translation>
    </message>
    <message>
        <source>Key</source>
        <extracomment>The key list&apos;s column headings.</extracomment>
        <translation>Tecla</translation>
    </message>
    <message>
        <source>What it does</source>
        <translation>Què fa</translation>
    </message>
    <message>
        <source>%1 menu (%2)</source>
        <extracomment>A key list heading: the menu&apos;s name and the key that opens it.</extracomment>
        <translation>Menú %1 (%2)</translation>
    </message>
    <message>
        <source> or </source>
        <extracomment>Between two keys that do the same, as in &quot;Ctrl++ or Ctrl+=&quot;.</extracomment>
        <translation> o </translation>
    </message>
    <message>
        <source>&amp;Keys</source>
        <translation>&amp;Tecles</translation>
    </message>
</context>
<context>
    <name>Launcher</name>
    <message>
        <source>The Gyrell cannot start: HOME is not set and user %1 has no home folder.</source>
        <translation>The Gyrell no es pot iniciar: HOME no està definida i l&apos;usuari %1 no té carpeta personal.</translation>
    </message>
    <message>
        <source>The Gyrell cannot start: its folder %1 for the settings and high scores cannot be made (%2).</source>
        <translation>The Gyrell no es pot iniciar: no es pot crear la seva carpeta %1 per a la configuració i els rècords (%2).</translation>
    </message>
    <message>
        <source>The Gyrell cannot start: the sound %1 cannot be linked into %2 (%3).</source>
        <translation>The Gyrell no es pot iniciar: el so %1 no es pot enllaçar a %2 (%3).</translation>
    </message>
</context>
<context>
    <name>Main</name>
    <message>
        <source>Out of memory</source>
        <translation>Memòria esgotada</translation>
    </message>
</context>
<context>
    <name>Panel</name>
    <message>
        <source>Score:</source>
        <extracomment>The panel&apos;s captions; the number follows each at once, and the line must fit the panel at its width of 27 &quot;0&quot; digits.</extracomment>
        <translation>Puntuació:</translation>
    </message>
    <message>
        <source>Next block:</source>
        <translation>Bloc següent:</translation>
    </message>
    <message>
        <source>Training mode active</source>
        <translation>Mode d&apos;entrenament actiu</translation>
    </message>
    <message>
        <source>Strategic mode active</source>
        <translation>Estil estratègic actiu</translation>
    </message>
    <message>
        <source>Countdown:</source>
        <translation>Compte enrere:</translation>
    </message>
    <message>
        <source>Blocks left:</source>
        <translation>Blocs restants:</translation>
    </message>
    <message>
        <source>Level:</source>
        <translation>Nivell:</translation>
    </message>
    <message>
        <source>Blocks to next level:</source>
        <translation>Blocs per avançar:</translation>
    </message>
    <message>
        <source>Blocks to eliminate:</source>
        <translation>Blocs a eliminar:</translation>
    </message>
    <message>
        <source>High score %1 - %2:</source>
        <extracomment>A high-score line: the place, then the name, then &quot;:&quot; and the score.</extracomment>
        <translation>Rècord %1 - %2:</translation>
    </message>
</context>
<context>
    <name>Playtime</name>
    <message>
        <source>You have been playing the Gyrell for %1, %2 and %3.</source>
        <translation>Has jugat a The Gyrell durant %1, %2 i %3.</translation>
    </message>
    <message numerus="yes">
        <source>%n hour</source>
        <translation>
            <numerusform>%n hora</numerusform>
            <numerusform>%n hores</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n hours</source>
        <translation>
            <numerusform>%n hora</numerusform>
            <numerusform>%n hores</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n minute</source>
        <translation>
            <numerusform>%n minut</numerusform>
            <numerusform>%n minuts</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n minutes</source>
        <translation>
            <numerusform>%n minut</numerusform>
            <numerusform>%n minuts</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n second</source>
        <translation>
            <numerusform>%n segon</numerusform>
            <numerusform>%n segons</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n seconds</source>
        <translation>
            <numerusform>%n segon</numerusform>
            <numerusform>%n segons</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>QLineEdit</name>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Desfés</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Refés</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>Re&amp;talla</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Copia</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>&amp;Enganxa</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Suprimeix</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Selecciona-ho tot</translation>
    </message>
</context>
<context>
    <name>QPlatformTheme</name>
    <message>
        <source>OK</source>
        <translation>D&apos;acord</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;Sí</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;No</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel·la</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Tanca</translation>
    </message>
</context>
<context>
    <name>Session</name>
    <message>
        <source>There is no configuration file in the current directly, so sound and music have been deactivated.  To activate them, open the GAME menu and select PREFERENCES.</source>
        <translation>No hi ha cap fitxer de configuració al directori actual, així que s&apos;han desactivat el so i la música. Per activar-los, obre el menú JOC i tria PREFERÈNCIES.</translation>
    </message>
</context>
<context>
    <name>Sound</name>
    <message>
        <source>%1: the file is empty</source>
        <translation>%1: el fitxer és buit</translation>
    </message>
    <message>
        <source>%1: cannot load the General MIDI soundfont %2</source>
        <translation>%1: no es pot carregar el banc de sons General MIDI %2</translation>
    </message>
    <message>
        <source>No sound device is available, so the game is played without sound and music.</source>
        <translation>No hi ha cap dispositiu de so disponible, així que el joc funcionarà sense so ni música.</translation>
    </message>
    <message>
        <source>%1: the file is too large for a sound (at most %2 MB)</source>
        <translation>%1: el fitxer és massa gran per ser un so (com a màxim %2 MB)</translation>
    </message>
    <message>
        <source>%1: the file is too large for a sound (%2 MB; at most %3 MB)</source>
        <translation>%1: el fitxer és massa gran per ser un so (%2 MB; com a màxim %3 MB)</translation>
    </message>
    <message>
        <source>%1: not a sound file but a device, pipe or socket</source>
        <translation>%1: no és un fitxer de so, sinó un dispositiu, una canonada o un sòcol</translation>
    </message>
    <message>
        <source>%1: the wave file holds no sound</source>
        <translation>%1: el fitxer WAV no conté cap so</translation>
    </message>
    <message>
        <source>%1: the sound is too long (%2 seconds; an effect may last at most %3)</source>
        <translation>%1: el so és massa llarg (%2 segons; un efecte pot durar com a màxim %3)</translation>
    </message>
</context>
<context>
    <name>Words</name>
    <message>
        <source>row %1, column %2</source>
        <translation>fila %1, columna %2</translation>
    </message>
    <message>
        <source>row %1</source>
        <translation>fila %1</translation>
    </message>
    <message>
        <source>column %1</source>
        <translation>columna %1</translation>
    </message>
    <message>
        <source> and </source>
        <translation> i </translation>
    </message>
    <message>
        <source>, </source>
        <extracomment>A neighbour of a cell: which way, then what is there (&quot;above teal&quot;).</extracomment>
        <translation>, </translation>
    </message>
    <message numerus="yes">
        <source>%n block</source>
        <translation>
            <numerusform>%n bloc</numerusform>
            <numerusform>%n blocs</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n blocks</source>
        <translation>
            <numerusform>%n bloc</numerusform>
            <numerusform>%n blocs</numerusform>
        </translation>
    </message>
    <message>
        <source>a vanishing block</source>
        <translation>bloc que desapareix</translation>
    </message>
    <message>
        <source>Score: %1</source>
        <translation>Puntuació: %1</translation>
    </message>
    <message>
        <source>Next block: %1</source>
        <translation>Bloc següent: %1</translation>
    </message>
    <message>
        <source>Training mode active</source>
        <translation>Mode d&apos;entrenament actiu</translation>
    </message>
    <message>
        <source>Strategic mode active</source>
        <translation>Estil estratègic actiu</translation>
    </message>
    <message numerus="yes">
        <source>Countdown: %n seconds</source>
        <translation>
            <numerusform>Compte enrere: %n segon</numerusform>
            <numerusform>Compte enrere: %n segons</numerusform>
        </translation>
    </message>
    <message>
        <source>Blocks left: %1</source>
        <translation>Blocs restants: %1</translation>
    </message>
    <message>
        <source>Level: %1</source>
        <translation>Nivell: %1</translation>
    </message>
    <message>
        <source>Blocks to next level: %1</source>
        <translation>Blocs per avançar: %1</translation>
    </message>
    <message>
        <source>Blocks to eliminate: %1</source>
        <translation>Blocs a eliminar: %1</translation>
    </message>
    <message>
        <source>High score %1 - %2: %3</source>
        <extracomment>A high-score line: place, name, score.</extracomment>
        <translation>Rècord %1 - %2: %3</translation>
    </message>
    <message>
        <source>green</source>
        <translation>verd</translation>
    </message>
    <message>
        <source>teal</source>
        <translation>turquesa</translation>
    </message>
    <message>
        <source>blue</source>
        <translation>blau</translation>
    </message>
    <message>
        <source>purple</source>
        <translation>morat</translation>
    </message>
    <message>
        <source>red</source>
        <translation>vermell</translation>
    </message>
    <message>
        <source>orange</source>
        <translation>taronja</translation>
    </message>
    <message>
        <source>vanishing, %1 of 5</source>
        <translation>desapareixent, %1 de 5</translation>
    </message>
    <message>
        <source>launcher, flashing</source>
        <translation>llançador, parpellejant</translation>
    </message>
    <message>
        <source>launcher</source>
        <translation>llançador</translation>
    </message>
    <message>
        <source>empty</source>
        <translation>buida</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Top-left corner</source>
        <translation>Cantonada superior esquerra</translation>
    </message>
    <message>
        <source>Top-right corner</source>
        <translation>Cantonada superior dreta</translation>
    </message>
    <message>
        <source>Bottom-left corner</source>
        <translation>Cantonada inferior esquerra</translation>
    </message>
    <message>
        <source>Bottom-right corner</source>
        <translation>Cantonada inferior dreta</translation>
    </message>
    <message>
        <source>Top %1</source>
        <extracomment>A launcher on the top side, by its column.</extracomment>
        <translation>Dalt %1</translation>
    </message>
    <message>
        <source>Bottom %1</source>
        <extracomment>A launcher on the bottom side, by its column.</extracomment>
        <translation>Baix %1</translation>
    </message>
    <message>
        <source>Left %1</source>
        <extracomment>A launcher on the left side, by its row.</extracomment>
        <translation>Esquerra %1</translation>
    </message>
    <message>
        <source>Right %1</source>
        <extracomment>A launcher on the right side, by its row.</extracomment>
        <translation>Dreta %1</translation>
    </message>
    <message>
        <source>blocked by the %1 block in flight</source>
        <translation>bloquejat pel bloc %1 en vol</translation>
    </message>
    <message>
        <source>blocked by %1</source>
        <translation>bloquejat per un %1</translation>
    </message>
    <message>
        <source>the level ends before it lands</source>
        <translation>el nivell s&apos;acaba abans que aterri</translation>
    </message>
    <message>
        <source>hits %1 at %2, it turns %3, lands at %4</source>
        <extracomment>A shot&apos;s preview: what it hits, where, what that turns into, where the fired block lands.</extracomment>
        <translation>toca un %1 a la %2, es torna %3, aterra a la %4</translation>
    </message>
    <message>
        <source>stops at a vanishing block at %1, lands at %2</source>
        <translation>s&apos;atura davant un bloc que desapareix a la %1, aterra a la %2</translation>
    </message>
    <message>
        <source>clear path</source>
        <translation>camí lliure</translation>
    </message>
    <message>
        <source>clear path; as it leaves, %1 vanish</source>
        <translation>camí lliure; en sortir, desapareixen %1</translation>
    </message>
    <message>
        <source>%1; no line</source>
        <translation>%1; cap línia</translation>
    </message>
    <message>
        <source>%1; makes %2, they vanish</source>
        <translation>%1; forma %2, que desapareixen</translation>
    </message>
    <message>
        <source>Colour cycle: green, teal, blue, purple, red, orange, then green again</source>
        <translation>Cicle de colors: verd, turquesa, blau, morat, vermell, taronja i torna a ser verd</translation>
    </message>
    <message>
        <source>Queue: %1</source>
        <translation>Cua: %1</translation>
    </message>
    <message>
        <source>%1. %2. %3. %4. %5. %6.</source>
        <extracomment>The panel&apos;s first six lines as sentences.</extracomment>
        <translation>%1. %2. %3. %4. %5. %6.</translation>
    </message>
    <message>
        <source> %1</source>
        <translation> %1</translation>
    </message>
    <message numerus="yes">
        <source>%n empty</source>
        <extracomment>How many empty cells follow one another in front of a launcher.</extracomment>
        <translation>
            <numerusform>%n buida</numerusform>
            <numerusform>%n buides</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 at %2</source>
        <translation>%1 a la %2</translation>
    </message>
    <message>
        <source>%1: all empty</source>
        <translation>%1: tot buit</translation>
    </message>
    <message>
        <source>Row %1: %2. </source>
        <translation>Fila %1: %2. </translation>
    </message>
    <message>
        <source>The board is empty.</source>
        <translation>El tauler és buit.</translation>
    </message>
    <message>
        <source>%1 on the board.</source>
        <translation>%1 al tauler.</translation>
    </message>
    <message>
        <source>Column %1 is outside the board.</source>
        <translation>La columna %1 és fora del tauler.</translation>
    </message>
    <message>
        <source>%1 at row %2</source>
        <translation>%1 a la fila %2</translation>
    </message>
    <message>
        <source>Column %1: empty.</source>
        <translation>Columna %1: buida.</translation>
    </message>
    <message>
        <source>Column %1: %2.</source>
        <translation>Columna %1: %2.</translation>
    </message>
    <message>
        <source>above</source>
        <translation>a dalt</translation>
    </message>
    <message>
        <source>above right</source>
        <translation>a dalt a la dreta</translation>
    </message>
    <message>
        <source>right</source>
        <translation>a la dreta</translation>
    </message>
    <message>
        <source>below right</source>
        <translation>a baix a la dreta</translation>
    </message>
    <message>
        <source>below</source>
        <translation>a baix</translation>
    </message>
    <message>
        <source>below left</source>
        <translation>a baix a l&apos;esquerra</translation>
    </message>
    <message>
        <source>left</source>
        <translation>a l&apos;esquerra</translation>
    </message>
    <message>
        <source>above left</source>
        <translation>a dalt a l&apos;esquerra</translation>
    </message>
    <message>
        <source>off the board</source>
        <translation>fora del tauler</translation>
    </message>
    <message>
        <source>Around %1, %2: %3.</source>
        <translation>Al voltant de la %1, %2: %3.</translation>
    </message>
    <message>
        <source>%1 launchers ring the %2 by %2 board, %2 on each side firing straight across and one at each corner firing diagonally; the arrow keys walk along the sides and turn at the corners, and an arrow pointing into the board jumps straight across to the facing launcher.</source>
        <translation>%1 llançadors envolten el tauler de %2 per %2: %2 a cada costat, que disparen en línia recta, i un a cada cantonada, que dispara en diagonal. Les fletxes recorren els costats i giren a les cantonades, i una fletxa que apunta cap al tauler salta directament al llançador del davant.</translation>
    </message>
    <message>
        <source>the %1 block on %2 is gone</source>
        <translation>el bloc %1 del llançador %2 ha desaparegut</translation>
    </message>
    <message>
        <source>the %1 block in flight stays at %2</source>
        <translation>el bloc %1 en vol es queda a la %2</translation>
    </message>
    <message numerus="yes">
        <source>automatic launch of %1 from %2, %n points off</source>
        <translation>
            <numerusform>llançament automàtic del bloc %1 des de %2, %n punt menys</numerusform>
            <numerusform>llançament automàtic del bloc %1 des de %2, %n punts menys</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 flew off the board</source>
        <translation>el bloc %1 ha sortit del tauler</translation>
    </message>
    <message>
        <source>%1 was lost at a blocked launcher</source>
        <translation>el bloc %1 s&apos;ha perdut en un llançador bloquejat</translation>
    </message>
    <message>
        <source>%1 landed at %2 in front of a vanishing block</source>
        <translation>el bloc %1 ha aterrat a la %2 davant un bloc que desapareix</translation>
    </message>
    <message>
        <source>%1 landed at %2; the %3 it hit turned %4</source>
        <translation>el bloc %1 ha aterrat a la %2; el %3 que ha tocat s&apos;ha tornat %4</translation>
    </message>
    <message>
        <source>%1 vanished</source>
        <translation>han desaparegut %1</translation>
    </message>
    <message numerus="yes">
        <source>%1 vanished, a %n point bonus, score %2</source>
        <translation>
            <numerusform>han desaparegut %1, bonificació de %n punt, puntuació %2</numerusform>
            <numerusform>han desaparegut %1, bonificació de %n punts, puntuació %2</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 vanished, %n point, score %2</source>
        <translation>
            <numerusform>han desaparegut %1, %n punt, puntuació %2</numerusform>
            <numerusform>han desaparegut %1, %n punts, puntuació %2</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 vanished, %n points, score %2</source>
        <translation>
            <numerusform>han desaparegut %1, %n punt, puntuació %2</numerusform>
            <numerusform>han desaparegut %1, %n punts, puntuació %2</numerusform>
        </translation>
    </message>
    <message>
        <source>Level %1, score %2</source>
        <translation>Nivell %1, puntuació %2</translation>
    </message>
    <message numerus="yes">
        <source>%n seconds</source>
        <translation>
            <numerusform>%n segon</numerusform>
            <numerusform>%n segons</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 left</source>
        <translation>%1 en reserva</translation>
    </message>
    <message>
        <source>no blocks left</source>
        <translation>no queden blocs</translation>
    </message>
    <message numerus="yes">
        <source>%n %1</source>
        <comment>count and colour</comment>
        <extracomment>A count and a colour: &quot;3 red&quot;.</extracomment>
        <translation>
            <numerusform>%n %1</numerusform>
            <numerusform>%n de color %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>hits %1 at %2, a run of %n changes, lands at %3</source>
        <extracomment>A strategic shot&apos;s preview: the first block hit, where, how many blocks change, where it lands.</extracomment>
        <translation>
            <numerusform>toca un %1 a la %2, canvia %n bloc, aterra a la %3</numerusform>
            <numerusform>toca un %1 a la %2, canvia una sèrie de %n blocs, aterra a la %3</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 %2</source>
        <comment>colour and column</comment>
        <extracomment>A block in a row of the board: its colour and column.</extracomment>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <comment>direction and what is there</comment>
        <translation>%1 %2</translation>
    </message>
    <message numerus="yes">
        <source>%1 landed at %2; the run of %n it hit changed colour</source>
        <translation>
            <numerusform>el bloc %1 ha aterrat a la %2; ha tocat %n bloc, que ha canviat de color</numerusform>
            <numerusform>el bloc %1 ha aterrat a la %2; ha tocat una sèrie de %n blocs, que han canviat de color</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>gyrell::Fullscreen</name>
    <message>
        <source>&amp;Full Screen</source>
        <translation>&amp;Pantalla completa</translation>
    </message>
</context>
<context>
    <name>gyrell::TGyrellform</name>
    <message>
        <source>&amp;Game</source>
        <translation>&amp;Joc</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>&amp;Nova partida</translation>
    </message>
    <message>
        <source>&amp;Preferences</source>
        <translation>&amp;Preferències</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Ajuda</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Surt</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Visualització</translation>
    </message>
</context>
<context>
    <name>gyrell::THelpdialog</name>
    <message>
        <source>About</source>
        <translation>Quant a</translation>
    </message>
    <message>
        <source>The Gyrell</source>
        <extracomment>The game&apos;s name as the title of its credits.</extracomment>
        <translation>The Gyrell</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>D&apos;acord</translation>
    </message>
    <message>
        <source>No Warrenty is stated or implied for this product.  We are not responsible in any way for any damages incurred to you or your computer while using it.</source>
        <translation>Aquest producte no té cap garantia, ni explícita ni implícita. No ens fem responsables de cap dany que tu o el teu ordinador pugueu patir mentre el fas servir.</translation>
    </message>
    <message>
        <source>The object of this game is to score points by creating rows of three or more blocks of the same colour.  You can &apos;fire&apos; the block shown in the status box by clicking on one of the turquoise squares around the edge of the screen.</source>
        <translation>L&apos;objectiu del joc és guanyar punts formant files de tres o més blocs del mateix color. Pots «disparar» el bloc que es mostra al quadre d&apos;estat fent clic en un dels quadrats turquesa de la vora de la pantalla.</translation>
    </message>
    <message>
        <source>The catch is that, when a block is hit, it changes colour according to the pattern on the top right side of the screen.</source>
        <translation>La dificultat és que, quan toques un bloc, canvia de color segons la seqüència de la part superior dreta de la pantalla.</translation>
    </message>
    <message>
        <source>In arcade mode, there is a timer running.  If it runs out the current block is fired randomly and you lose points.</source>
        <translation>En l&apos;estil arcade hi ha un compte enrere en marxa. Si arriba a zero, el bloc actual es dispara a l&apos;atzar i perds punts.</translation>
    </message>
    <message>
        <source>The number of blocks is limited; you obtain more by creating rows, but the number obtained is proportional to the number you already have.</source>
        <translation>El nombre de blocs és limitat; en guanyes més formant files, però la quantitat que obtens és proporcional a la que ja tens.</translation>
    </message>
    <message>
        <source>You proceed to the next level by creating a row of the length specified by  the &apos;blocks to next level&apos; display.  This number starts at 3 and increases to a maximum of 5.  At the higher levels you get more points, but the timer is faster.</source>
        <translation>Passes al nivell següent formant una fila de la llargada que indica el marcador «Blocs per avançar». Aquest nombre comença en 3 i augmenta fins a un màxim de 5. Als nivells més alts guanyes més punts, però el compte enrere va més de pressa.</translation>
    </message>
    <message>
        <source>In strategic mode, all blocks in a row are cycled on one when hit.</source>
        <translation>En l&apos;estil estratègic, quan el bloc disparat toca una filera, tots els blocs de la filera avancen un color.</translation>
    </message>
    <message>
        <source>You have a limited number of blocks to complete your task, and receive more on the next level.</source>
        <translation>Tens un nombre limitat de blocs per completar la tasca, i en reps més al nivell següent.</translation>
    </message>
    <message>
        <source>You proceed to the next level by reducing the number of blocks on the screen below 8.</source>
        <translation>Passes al nivell següent quan deixes menys de 8 blocs a la pantalla.</translation>
    </message>
    <message>
        <source>Rules, pictures, sounds and tune made for this edition of the game. Written in C++ with Qt, SDL and FluidSynth.</source>
        <translation>Regles, imatges, sons i melodia fets per a aquesta edició del joc. Escrit en C++ amb Qt, SDL i FluidSynth.</translation>
    </message>
</context>
<context>
    <name>gyrell::TNewhigh</name>
    <message>
        <source>New High Score!</source>
        <translation>Nou rècord!</translation>
    </message>
    <message>
        <source>Enter your name:</source>
        <translation>Escriu el teu nom:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>D&apos;acord</translation>
    </message>
    <message>
        <source>Your score of %1 takes place %2 of %3 in the high scores.</source>
        <translation>La teva puntuació de %1 ocupa el lloc %2 de %3 a la taula de rècords.</translation>
    </message>
    <message>
        <source>That character cannot be kept in a name.</source>
        <translation>Aquest caràcter no es pot desar en un nom.</translation>
    </message>
</context>
<context>
    <name>gyrell::TPreferencesdialog</name>
    <message>
        <source>Preferences</source>
        <translation>Preferències</translation>
    </message>
    <message>
        <source>Starting level</source>
        <translation>Nivell inicial</translation>
    </message>
    <message>
        <source>Level 1</source>
        <translation>Nivell 1</translation>
    </message>
    <message>
        <source>Level 5</source>
        <translation>Nivell 5</translation>
    </message>
    <message>
        <source>Level 10</source>
        <translation>Nivell 10</translation>
    </message>
    <message>
        <source>Sound</source>
        <translation>So</translation>
    </message>
    <message>
        <source>Music</source>
        <translation>Música</translation>
    </message>
    <message>
        <source>Training mode</source>
        <translation>Mode d&apos;entrenament</translation>
    </message>
    <message>
        <source>Game style</source>
        <translation>Estil de joc</translation>
    </message>
    <message>
        <source>Arcade (Timer active, fired block changes the blocks it hits)</source>
        <translation>Arcade (compte enrere actiu, el bloc disparat canvia els blocs que toca)</translation>
    </message>
    <message>
        <source>Strategy (Timer inactive, fired block changes all blocks in its path)</source>
        <translation>Estratègic (sense compte enrere, el bloc disparat canvia tots els blocs del camí)</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>D&apos;acord</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel·la</translation>
    </message>
    <message>
        <source>In training mode, the timer does not run and the block limit does not apply, but you do not score any points.  Are you sure you want to enable it?</source>
        <translation>En el mode d&apos;entrenament, el compte enrere no corre i no hi ha límit de blocs, però no guanyes cap punt. Segur que el vols activar?</translation>
    </message>
</context>
<context>
    <name>gyrell::Viewmenu</name>
    <message>
        <source>Colour &amp;symbols</source>
        <translation>&amp;Símbols de color</translation>
    </message>
    <message>
        <source>&amp;Language</source>
        <extracomment>The View menu&apos;s submenu of languages.</extracomment>
        <translation>&amp;Llengua</translation>
    </message>
    <message>
        <source>System default</source>
        <extracomment>The language the desktop is set to.</extracomment>
        <translation>Llengua del sistema</translation>
    </message>
</context>
<context>
    <name>gyrell::Zoom</name>
    <message>
        <source>Zoom &amp;In</source>
        <translation>&amp;Amplia</translation>
    </message>
    <message>
        <source>Zoom &amp;Out</source>
        <translation>&amp;Redueix</translation>
    </message>
    <message>
        <source>&amp;Actual Size</source>
        <translation>&amp;Mida real</translation>
    </message>
</context>
</TS>
