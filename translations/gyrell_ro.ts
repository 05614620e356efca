<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ro">
<context>
    <name>Access</name>
    <message>
        <source>%1 %2 to %3</source>
        <extracomment>What changed since the player last asked: &quot;Score 12 to 15&quot;.</extracomment>
        <translation>%1: de la %2 la %3</translation>
    </message>
    <message>
        <source>No launcher that way</source>
        <translation>Niciun lansator în acea direcție</translation>
    </message>
    <message>
        <source>A board of 16 by 16 cells. 68 launchers round it, 16 a side and 4 corners. Keys: S status, L line, B board, Q queue, R repeat, C changes, K column, A around, W ring. Arrows, Home, End, Page Up, Page Down, O and numbers aim. Space fires. F1 lists every key.</source>
        <extracomment>Said once when a screen-reader user first reaches the board; the key letters stay as they are.</extracomment>
        <translation>O tablă de 16 pe 16 căsuțe. 68 de lansatoare de jur împrejur, câte 16 pe fiecare latură și 4 în colțuri. Taste: S stare, L linie, B tablă, Q coadă, R repetă, C schimbări, K coloană, A împrejur, W inel. Săgețile, Home, End, Page Up, Page Down, O și cifrele țintesc. Spațiu trage. F1 enumeră toate tastele.</translation>
    </message>
    <message>
        <source>Coming: %1</source>
        <translation>Urmează: %1</translation>
    </message>
    <message>
        <source>Score</source>
        <translation>Scor</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>Nivel</translation>
    </message>
    <message>
        <source>Blocks left</source>
        <translation>Blocuri rămase</translation>
    </message>
    <message>
        <source>%1, was %2</source>
        <translation>%1, înainte %2</translation>
    </message>
    <message numerus="yes">
        <source>%n more cells changed</source>
        <translation>
            <numerusform>încă %n căsuță s-a schimbat</numerusform>
            <numerusform>încă %n căsuțe s-au schimbat</numerusform>
            <numerusform>încă %n de căsuțe s-au schimbat</numerusform>
        </translation>
    </message>
    <message>
        <source>Nothing changed since you last asked</source>
        <translation>Nimic nu s-a schimbat de la ultima întrebare</translation>
    </message>
    <message>
        <source>. </source>
        <translation>. </translation>
    </message>
    <message>
        <source>Board</source>
        <translation>Tablă</translation>
    </message>
    <message>
        <source>16 rows of 16 cells</source>
        <translation>16 rânduri de câte 16 căsuțe</translation>
    </message>
    <message>
        <source>column %1</source>
        <translation>coloana %1</translation>
    </message>
    <message>
        <source>row %1</source>
        <translation>rândul %1</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Stare</translation>
    </message>
    <message>
        <source>Playfield</source>
        <translation>Teren de joc</translation>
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
        <translation>Utilizare: %1 [OPȚIUNE]...
Joacă The Gyrell, un joc de logică și arcade: trage blocuri colorate pe tablă
și elimină linii de trei sau mai multe.

      --help     afișează acest ajutor și iese
      --version  afișează informații despre versiune și iese

Opțiunile proprii ale Qt, precum -platform NUME, -display ECRAN și -style STIL,
sunt transmise către Qt.

Jocul își păstrează setările, scorurile maxime și timpul de joc în
$XDG_DATA_HOME/gyrell/gyrell.cfg (implicit ~/.local/share/gyrell/gyrell.cfg).
Zoomul și simbolurile culorilor sunt păstrate în
$XDG_CONFIG_HOME/gyrell/view.ini (implicit ~/.config/gyrell/view.ini).

Raportează erorile la: &lt;https://github.com/gyrell/gyrell/issues&gt;
Pagina web The Gyrell: &lt;https://github.com/gyrell/gyrell&gt;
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
Copyright (C) 2026 Dezvoltatorii The Gyrell
Licență GPLv3+: GNU GPL v3 sau ulterioară &lt;https://gnu.org/licenses/gpl.html&gt;.
Acesta este software liber: ești liber să îl modifici și să îl redistribui.
NU există NICIO GARANȚIE, în limitele permise de lege.
</translation>
    </message>
    <message>
        <source>%1: write error
</source>
        <translation>%1: eroare la scriere
</translation>
    </message>
    <message>
        <source>%1: %2 &apos;%3&apos;
Try &apos;%1 --help&apos; for more information.
</source>
        <translation>%1: %2 „%3”
Încearcă „%1 --help” pentru mai multe informații.
</translation>
    </message>
    <message>
        <source>extra operand</source>
        <translation>operand în plus</translation>
    </message>
    <message>
        <source>%1: option &apos;%2&apos; doesn&apos;t allow an argument
Try &apos;%1 --help&apos; for more information.
</source>
        <translation>%1: opțiunea „%2” nu acceptă argumente
Încearcă „%1 --help” pentru mai multe informații.
</translation>
    </message>
    <message>
        <source>unrecognized option</source>
        <translation>opțiune necunoscută</translation>
    </message>
</context>
<context>
    <name>Files</name>
    <message>
        <source>Disk full</source>
        <translation>Disc plin</translation>
    </message>
    <message>
        <source>Read beyond end of file</source>
        <translation>Citire dincolo de sfârșitul fișierului</translation>
    </message>
    <message>
        <source>

The old file was kept as &quot;%1&quot;. The game starts with the default settings.</source>
        <translation>

Fișierul vechi a fost păstrat ca „%1”. Jocul pornește cu setările implicite.</translation>
    </message>
    <message>
        <source>

The file is in use by another program; this game&apos;s results are kept in &quot;%1&quot; and will be added at the next start.</source>
        <translation>

Fișierul este folosit de alt program; rezultatele acestui joc sunt păstrate în „%1” și vor fi adăugate la următoarea pornire.</translation>
    </message>
    <message>
        <source>File not found</source>
        <translation>Fișierul nu a fost găsit</translation>
    </message>
    <message>
        <source>Path not found</source>
        <translation>Calea nu a fost găsită</translation>
    </message>
    <message>
        <source>File access denied</source>
        <translation>Acces la fișier refuzat</translation>
    </message>
    <message>
        <source>Too many open files</source>
        <translation>Prea multe fișiere deschise</translation>
    </message>
    <message>
        <source>I/O error</source>
        <translation>Eroare de I/E</translation>
    </message>
    <message>
        <source>File not open</source>
        <translation>Fișierul nu este deschis</translation>
    </message>
    <message>
        <source>Too many symbolic links</source>
        <translation>Prea multe legături simbolice</translation>
    </message>
    <message>
        <source>File name too long</source>
        <translation>Nume de fișier prea lung</translation>
    </message>
    <message>
        <source>Not enough memory</source>
        <translation>Memorie insuficientă</translation>
    </message>
    <message>
        <source>I/O error %1</source>
        <translation>Eroare de I/E %1</translation>
    </message>
    <message>
        <source>Too many kept files</source>
        <translation>Prea multe fișiere păstrate</translation>
    </message>
</context>
<context>
    <name>Game</name>
    <message>
        <source>Are you sure you want to start a new game?</source>
        <translation>Sigur vrei să începi un joc nou?</translation>
    </message>
    <message>
        <source>Game Over: You ran out of blocks.</source>
        <translation>Joc terminat: nu mai ai blocuri.</translation>
    </message>
    <message numerus="yes">
        <source>%n point bonus!</source>
        <extracomment>The panel&apos;s bonus line; at most 34 characters.</extracomment>
        <translation>
            <numerusform>Bonus de %n punct!</numerusform>
            <numerusform>Bonus de %n puncte!</numerusform>
            <numerusform>Bonus de %n de puncte!</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n point bonus for blocks remaining!</source>
        <extracomment>The panel&apos;s bonus line after a strategic level; at most 34 characters.</extracomment>
        <translation>
            <numerusform>Bonus de blocuri: %n punct!</numerusform>
            <numerusform>Bonus de blocuri: %n puncte!</numerusform>
            <numerusform>Bonus de blocuri: %n de puncte!</numerusform>
        </translation>
    </message>
    <message>
        <source>You are now entering level %1.</source>
        <translation>Acum intri în nivelul %1.</translation>
    </message>
    <message numerus="yes">
        <source>You are now entering level %1, where you will have to simultaneously eliminate %n blocks.</source>
        <translation>
            <numerusform>Acum intri în nivelul %1, unde va trebui să elimini simultan %n bloc.</numerusform>
            <numerusform>Acum intri în nivelul %1, unde va trebui să elimini simultan %n blocuri.</numerusform>
            <numerusform>Acum intri în nivelul %1, unde va trebui să elimini simultan %n de blocuri.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Keylist</name>
    <message>
        <source>Aim and fire</source>
        <translation>Țintire și tragere</translation>
    </message>
    <message>
        <source>Arrow keys</source>
        <translation>Săgețile</translation>
    </message>
    <message>
        <source>move between launchers</source>
        <translation>trec de la un lansator la altul</translation>
    </message>
    <message>
        <source>Space or Enter</source>
        <translation>Spațiu sau Enter</translation>
    </message>
    <message>
        <source>fires</source>
        <translation>trage</translation>
    </message>
    <message>
        <source>Quick moves</source>
        <translation>Salturi rapide</translation>
    </message>
    <message>
        <source>, and </source>
        <translation>, iar </translation>
    </message>
    <message>
        <source>Home and End</source>
        <translation>Home și End</translation>
    </message>
    <message>
        <source> go </source>
        <translation> duc </translation>
    </message>
    <message>
        <source>to the ends of the side</source>
        <translation>la capetele laturii</translation>
    </message>
    <message>
        <source>Page Up and Page Down</source>
        <translation>Page Up și Page Down</translation>
    </message>
    <message>
        <source>to the same number on the side before or after</source>
        <translation>la același număr pe latura anterioară sau următoare</translation>
    </message>
    <message>
        <source>to the launcher opposite</source>
        <translation>la lansatorul de vizavi</translation>
    </message>
    <message>
        <source>a number from 1 to 16 (0 for 10)</source>
        <translation>un număr de la 1 la 16 (0 pentru 10)</translation>
    </message>
    <message>
        <source>to that launcher on the side</source>
        <translation>la lansatorul cu acel număr de pe latură</translation>
    </message>
    <message>
        <source>Review keys, spoken by a screen reader</source>
        <translation>Taste de consultare, rostite de cititorul de ecran</translation>
    </message>
    <message>
        <source>status</source>
        <translation>starea</translation>
    </message>
    <message>
        <source>the line in front of the launcher</source>
        <translation>linia din fața lansatorului</translation>
    </message>
    <message>
        <source>the blocks row by row</source>
        <translation>blocurile rând cu rând</translation>
    </message>
    <message>
        <source>the coming blocks</source>
        <translation>blocurile care urmează</translation>
    </message>
    <message>
        <source>say the last thing again</source>
        <translation>repetă ultimul mesaj</translation>
    </message>
    <message>
        <source>what changed since the last C</source>
        <translation>ce s-a schimbat de la ultimul C</translation>
    </message>
    <message>
        <source>the column where the shot would land</source>
        <translation>coloana în care ar ateriza blocul tras</translation>
    </message>
    <message>
        <source>the cells around it</source>
        <translation>căsuțele din jur</translation>
    </message>
    <message>
        <source>the ring&apos;s shape</source>
        <translation>forma inelului</translation>
    </message>
    <message>
        <source>help</source>
        <translation>ajutor</translation>
    </message>
    <message>
        <source>In full screen</source>
        <translation>Pe ecran complet</translation>
    </message>
    <message>
        <source>Escape</source>
        <translation>Esc</translation>
    </message>
    <message>
        <source>back to the window</source>
        <translation>revine la fereastră</translation>
    </message>
    <message>
        <source>Alt</source>
        <translation>Alt</translation>
    </message>
    <message>
        <source>shows the menu bar</source>
        <translation>afișează bara de meniuri</translation>
    </message>
    <message>
        <source>Game pad</source>
        <translation>Controler de joc</translation>
    </message>
    <message>
        <source>With a game pad: </source>
        <translation>Cu un controler de joc: </translation>
    </message>
    <message>
        <source> and </source>
        <translation> și </translation>
    </message>
    <message>
        <source>the d-pad or the left stick</source>
        <translation>crucea direcțională sau joystickul stâng</translation>
    </message>
    <message>
        <source>moves between launchers</source>
        <translation>trece de la un lansator la altul</translation>
    </message>
    <message>
        <source>the shoulder buttons</source>
        <translation>butoanele superioare</translation>
    </message>
    <message>
        <source> are </source>
        <translation> sunt </translation>
    </message>
    <message>
        <source>the triggers</source>
        <translation>trăgaciurile</translation>
    </message>
    <message>
        <source>the stick clicks</source>
        <translation>apăsarea joystickurilor</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>butonul Start</translation>
    </message>
    <message>
        <source>opens the Game menu</source>
        <translation>deschide meniul Joc</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>butonul Back</translation>
    </message>
    <message>
        <source>the View menu</source>
        <translation>meniul Vizualizare</translation>
    </message>
    <message>
        <source>Game pad in menus, boxes and dialogs</source>
        <translation>Controlerul în meniuri, casete și dialoguri</translation>
    </message>
    <message>
        <source>in boxes </source>
        <translation>în casete, </translation>
    </message>
    <message>
        <source>the d-pad</source>
        <translation>crucea direcțională</translation>
    </message>
    <message>
        <source>moves</source>
        <translation>mută selecția</translation>
    </message>
    <message>
        <source>presses</source>
        <translation>apasă</translation>
    </message>
    <message>
        <source> is </source>
        <translation> este </translation>
    </message>
    <message>
        <source>Keys</source>
        <translation>Taste</translation>
    </message>
    <message>
        <source>Key</source>
        <extracomment>The key list&apos;s column headings.</extracomment>
        <translation>Tastă</translation>
    </message>
    <message>
        <source>What it does</source>
        <translation>Ce face</translation>
    </message>
    <message>
        <source>%1 menu (%2)</source>
        <extracomment>A key list heading: the menu&apos;s name and the key that opens it.</extracomment>
        <translation>Meniul %1 (%2)</translation>
    </message>
    <message>
        <source> or </source>
        <extracomment>Between two keys that do the same, as in &quot;Ctrl++ or Ctrl+=&quot;.</extracomment>
        <translation> sau </translation>
    </message>
    <message>
        <source>&amp;Keys</source>
        <translation>&amp;Taste</translation>
    </message>
</context>
<context>
    <name>Launcher</name>
    <message>
        <source>The Gyrell cannot start: HOME is not set and user %1 has no home folder.</source>
        <translation>The Gyrell nu poate porni: HOME nu este setată, iar utilizatorul %1 nu are un dosar personal.</translation>
    </message>
    <message>
        <source>The Gyrell cannot start: its folder %1 for the settings and high scores cannot be made (%2).</source>
        <translation>The Gyrell nu poate porni: dosarul său %1 pentru setări și scoruri maxime nu poate fi creat (%2).</translation>
    </message>
    <message>
        <source>The Gyrell cannot start: the sound %1 cannot be linked into %2 (%3).</source>
        <translation>The Gyrell nu poate porni: sunetul %1 nu poate fi legat în %2 (%3).</translation>
    </message>
</context>
<context>
    <name>Main</name>
    <message>
        <source>Out of memory</source>
        <translation>Memorie epuizată</translation>
    </message>
</context>
<context>
    <name>Panel</name>
    <message>
        <source>Score:</source>
        <extracomment>The panel&apos;s captions; the number follows each at once, and the line must fit the panel at its width of 27 &quot;0&quot; digits.</extracomment>
        <translation>Scor:</translation>
    </message>
    <message>
        <source>Next block:</source>
        <translation>Blocul următor:</translation>
    </message>
    <message>
        <source>Training mode active</source>
        <translation>Mod de antrenament activ</translation>
    </message>
    <message>
        <source>Strategic mode active</source>
        <translation>Stil strategic activ</translation>
    </message>
    <message>
        <source>Countdown:</source>
        <translation>Numărătoare inversă:</translation>
    </message>
    <message>
        <source>Blocks left:</source>
        <translation>Blocuri rămase:</translation>
    </message>
    <message>
        <source>Level:</source>
        <translation>Nivel:</translation>
    </message>
    <message>
        <source>Blocks to next level:</source>
        <translation>Blocuri pentru avans:</translation>
    </message>
    <message>
        <source>Blocks to eliminate:</source>
        <translation>Blocuri de eliminat:</translation>
    </message>
    <message>
        <source>High score %1 - %2:</source>
        <extracomment>A high-score line: the place, then the name, then &quot;:&quot; and the score.</extracomment>
        <translation>Scor maxim %1 - %2:</translation>
    </message>
</context>
<context>
    <name>Playtime</name>
    <message>
        <source>You have been playing the Gyrell for %1, %2 and %3.</source>
        <translation>Ai jucat The Gyrell timp de %1, %2 și %3.</translation>
    </message>
    <message numerus="yes">
        <source>%n hour</source>
        <translation>
            <numerusform>%n oră</numerusform>
            <numerusform>%n ore</numerusform>
            <numerusform>%n de ore</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n hours</source>
        <translation>
            <numerusform>%n oră</numerusform>
            <numerusform>%n ore</numerusform>
            <numerusform>%n de ore</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n minute</source>
        <translation>
            <numerusform>%n minut</numerusform>
            <numerusform>%n minute</numerusform>
            <numerusform>%n de minute</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n minutes</source>
        <translation>
            <numerusform>%n minut</numerusform>
            <numerusform>%n minute</numerusform>
            <numerusform>%n de minute</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n second</source>
        <translation>
            <numerusform>%n secundă</numerusform>
            <numerusform>%n secunde</numerusform>
            <numerusform>%n de secunde</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n seconds</source>
        <translation>
            <numerusform>%n secundă</numerusform>
            <numerusform>%n secunde</numerusform>
            <numerusform>%n de secunde</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>QLineEdit</name>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Anulează</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Refă</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>&amp;Taie</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Copiază</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>&amp;Lipește</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Șterge</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Selectează tot</translation>
    </message>
</context>
<context>
    <name>QPlatformTheme</name>
    <message>
        <source>OK</source>
        <translation>Bine</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;Da</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;Nu</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anulează</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Închide</translation>
    </message>
</context>
<context>
    <name>Session</name>
    <message>
        <source>There is no configuration file in the current directly, so sound and music have been deactivated.  To activate them, open the GAME menu and select PREFERENCES.</source>
        <translation>Nu există niciun fișier de configurare în directorul curent, așa că sunetul și muzica au fost dezactivate. Pentru a le activa, deschide meniul JOC și alege PREFERINȚE.</translation>
    </message>
</context>
<context>
    <name>Sound</name>
    <message>
        <source>%1: the file is empty</source>
        <translation>%1: fișierul este gol</translation>
    </message>
    <message>
        <source>%1: cannot load the General MIDI soundfont %2</source>
        <translation>%1: nu se poate încărca soundfontul General MIDI %2</translation>
    </message>
    <message>
        <source>No sound device is available, so the game is played without sound and music.</source>
        <translation>Nu este disponibil niciun dispozitiv de sunet, așa că jocul merge fără sunet și muzică.</translation>
    </message>
    <message>
        <source>%1: the file is too large for a sound (at most %2 MB)</source>
        <translation>%1: fișierul este prea mare pentru un sunet (cel mult %2 MB)</translation>
    </message>
    <message>
        <source>%1: the file is too large for a sound (%2 MB; at most %3 MB)</source>
        <translation>%1: fișierul este prea mare pentru un sunet (%2 MB; cel mult %3 MB)</translation>
    </message>
    <message>
        <source>%1: not a sound file but a device, pipe or socket</source>
        <translation>%1: nu este un fișier de sunet, ci un dispozitiv, o conductă sau un socket</translation>
    </message>
    <message>
        <source>%1: the wave file holds no sound</source>
        <translation>%1: fișierul WAV nu conține niciun sunet</translation>
    </message>
    <message>
        <source>%1: the sound is too long (%2 seconds; an effect may last at most %3)</source>
        <translation>%1: sunetul este prea lung (%2 secunde; un efect poate dura cel mult %3)</translation>
    </message>
</context>
<context>
    <name>Words</name>
    <message>
        <source>row %1, column %2</source>
        <translation>rândul %1, coloana %2</translation>
    </message>
    <message>
        <source>row %1</source>
        <translation>rândul %1</translation>
    </message>
    <message>
        <source>column %1</source>
        <translation>coloana %1</translation>
    </message>
    <message>
        <source> and </source>
        <translation> și </translation>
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
            <numerusform>%n blocuri</numerusform>
            <numerusform>%n de blocuri</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n blocks</source>
        <translation>
            <numerusform>%n bloc</numerusform>
            <numerusform>%n blocuri</numerusform>
            <numerusform>%n de blocuri</numerusform>
        </translation>
    </message>
    <message>
        <source>a vanishing block</source>
        <translation>un bloc care dispare</translation>
    </message>
    <message>
        <source>Score: %1</source>
        <translation>Scor: %1</translation>
    </message>
    <message>
        <source>Next block: %1</source>
        <translation>Blocul următor: %1</translation>
    </message>
    <message>
        <source>Training mode active</source>
        <translation>Mod de antrenament activ</translation>
    </message>
    <message>
        <source>Strategic mode active</source>
        <translation>Stil strategic activ</translation>
    </message>
    <message numerus="yes">
        <source>Countdown: %n seconds</source>
        <translation>
            <numerusform>Numărătoare inversă: %n secundă</numerusform>
            <numerusform>Numărătoare inversă: %n secunde</numerusform>
            <numerusform>Numărătoare inversă: %n de secunde</numerusform>
        </translation>
    </message>
    <message>
        <source>Blocks left: %1</source>
        <translation>Blocuri rămase: %1</translation>
    </message>
    <message>
        <source>Level: %1</source>
        <translation>Nivel: %1</translation>
    </message>
    <message>
        <source>Blocks to next level: %1</source>
        <translation>Blocuri pentru avans: %1</translation>
    </message>
    <message>
        <source>Blocks to eliminate: %1</source>
        <translation>Blocuri de eliminat: %1</translation>
    </message>
    <message>
        <source>High score %1 - %2: %3</source>
        <extracomment>A high-score line: place, name, score.</extracomment>
        <translation>Scor maxim %1 - %2: %3</translation>
    </message>
    <message>
        <source>green</source>
        <translation>verde</translation>
    </message>
    <message>
        <source>teal</source>
        <translation>turcoaz</translation>
    </message>
    <message>
        <source>blue</source>
        <translation>albastru</translation>
    </message>
    <message>
        <source>purple</source>
        <translation>mov</translation>
    </message>
    <message>
        <source>red</source>
        <translation>roșu</translation>
    </message>
    <message>
        <source>orange</source>
        <translation>portocaliu</translation>
    </message>
    <message>
        <source>vanishing, %1 of 5</source>
        <translation>dispare, %1 din 5</translation>
    </message>
    <message>
        <source>launcher, flashing</source>
        <translation>lansator, clipește</translation>
    </message>
    <message>
        <source>launcher</source>
        <translation>lansator</translation>
    </message>
    <message>
        <source>empty</source>
        <translation>goală</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Top-left corner</source>
        <translation>Colțul din stânga sus</translation>
    </message>
    <message>
        <source>Top-right corner</source>
        <translation>Colțul din dreapta sus</translation>
    </message>
    <message>
        <source>Bottom-left corner</source>
        <translation>Colțul din stânga jos</translation>
    </message>
    <message>
        <source>Bottom-right corner</source>
        <translation>Colțul din dreapta jos</translation>
    </message>
    <message>
        <source>Top %1</source>
        <extracomment>A launcher on the top side, by its column.</extracomment>
        <translation>Sus %1</translation>
    </message>
    <message>
        <source>Bottom %1</source>
        <extracomment>A launcher on the bottom side, by its column.</extracomment>
        <translation>Jos %1</translation>
    </message>
    <message>
        <source>Left %1</source>
        <extracomment>A launcher on the left side, by its row.</extracomment>
        <translation>Stânga %1</translation>
    </message>
    <message>
        <source>Right %1</source>
        <extracomment>A launcher on the right side, by its row.</extracomment>
        <translation>Dreapta %1</translation>
    </message>
    <message>
        <source>blocked by the %1 block in flight</source>
        <translation>blocat de blocul %1 aflat în zbor</translation>
    </message>
    <message>
        <source>blocked by %1</source>
        <translation>blocat: %1</translation>
    </message>
    <message>
        <source>the level ends before it lands</source>
        <translation>nivelul se termină înainte să aterizeze</translation>
    </message>
    <message>
        <source>hits %1 at %2, it turns %3, lands at %4</source>
        <extracomment>A shot&apos;s preview: what it hits, where, what that turns into, where the fired block lands.</extracomment>
        <translation>lovește blocul %1 la %2, acesta devine %3, aterizează la %4</translation>
    </message>
    <message>
        <source>stops at a vanishing block at %1, lands at %2</source>
        <translation>se oprește la un bloc care dispare la %1, aterizează la %2</translation>
    </message>
    <message>
        <source>clear path</source>
        <translation>drum liber</translation>
    </message>
    <message>
        <source>clear path; as it leaves, %1 vanish</source>
        <translation>drum liber; la ieșire dispar %1</translation>
    </message>
    <message>
        <source>%1; no line</source>
        <translation>%1; nicio linie</translation>
    </message>
    <message>
        <source>%1; makes %2, they vanish</source>
        <translation>%1; formează %2, care dispar</translation>
    </message>
    <message>
        <source>Colour cycle: green, teal, blue, purple, red, orange, then green again</source>
        <translation>Ciclul culorilor: verde, turcoaz, albastru, mov, roșu, portocaliu, apoi iar verde</translation>
    </message>
    <message>
        <source>Queue: %1</source>
        <translation>Coadă: %1</translation>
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
            <numerusform>%n căsuță goală</numerusform>
            <numerusform>%n căsuțe goale</numerusform>
            <numerusform>%n de căsuțe goale</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 at %2</source>
        <translation>%1 la %2</translation>
    </message>
    <message>
        <source>%1: all empty</source>
        <translation>%1: totul gol</translation>
    </message>
    <message>
        <source>Row %1: %2. </source>
        <translation>Rândul %1: %2. </translation>
    </message>
    <message>
        <source>The board is empty.</source>
        <translation>Tabla este goală.</translation>
    </message>
    <message>
        <source>%1 on the board.</source>
        <translation>%1 pe tablă.</translation>
    </message>
    <message>
        <source>Column %1 is outside the board.</source>
        <translation>Coloana %1 este în afara tablei.</translation>
    </message>
    <message>
        <source>%1 at row %2</source>
        <translation>%1 pe rândul %2</translation>
    </message>
    <message>
        <source>Column %1: empty.</source>
        <translation>Coloana %1: goală.</translation>
    </message>
    <message>
        <source>Column %1: %2.</source>
        <translation>Coloana %1: %2.</translation>
    </message>
    <message>
        <source>above</source>
        <translation>sus</translation>
    </message>
    <message>
        <source>above right</source>
        <translation>dreapta sus</translation>
    </message>
    <message>
        <source>right</source>
        <translation>dreapta</translation>
    </message>
    <message>
        <source>below right</source>
        <translation>dreapta jos</translation>
    </message>
    <message>
        <source>below</source>
        <translation>jos</translation>
    </message>
    <message>
        <source>below left</source>
        <translation>stânga jos</translation>
    </message>
    <message>
        <source>left</source>
        <translation>stânga</translation>
    </message>
    <message>
        <source>above left</source>
        <translation>stânga sus</translation>
    </message>
    <message>
        <source>off the board</source>
        <translation>în afara tablei</translation>
    </message>
    <message>
        <source>Around %1, %2: %3.</source>
        <translation>Vecinii de la %1, %2: %3.</translation>
    </message>
    <message>
        <source>%1 launchers ring the %2 by %2 board, %2 on each side firing straight across and one at each corner firing diagonally; the arrow keys walk along the sides and turn at the corners, and an arrow pointing into the board jumps straight across to the facing launcher.</source>
        <translation>%1 de lansatoare înconjoară tabla de %2 pe %2: câte %2 pe fiecare latură, care trag drept înainte, și câte unul în fiecare colț, care trage în diagonală; săgețile merg de-a lungul laturilor și cotesc la colțuri, iar o săgeată îndreptată spre tablă sare direct la lansatorul de pe latura opusă.</translation>
    </message>
    <message>
        <source>the %1 block on %2 is gone</source>
        <translation>blocul %1 de pe lansatorul %2 a dispărut</translation>
    </message>
    <message>
        <source>the %1 block in flight stays at %2</source>
        <translation>blocul %1 aflat în zbor rămâne la %2</translation>
    </message>
    <message numerus="yes">
        <source>automatic launch of %1 from %2, %n points off</source>
        <translation>
            <numerusform>lansare automată a blocului %1 de la %2, minus %n punct</numerusform>
            <numerusform>lansare automată a blocului %1 de la %2, minus %n puncte</numerusform>
            <numerusform>lansare automată a blocului %1 de la %2, minus %n de puncte</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 flew off the board</source>
        <translation>blocul %1 a zburat în afara tablei</translation>
    </message>
    <message>
        <source>%1 was lost at a blocked launcher</source>
        <translation>blocul %1 s-a pierdut la un lansator blocat</translation>
    </message>
    <message>
        <source>%1 landed at %2 in front of a vanishing block</source>
        <translation>blocul %1 a aterizat la %2, în fața unui bloc care dispare</translation>
    </message>
    <message>
        <source>%1 landed at %2; the %3 it hit turned %4</source>
        <translation>blocul %1 a aterizat la %2; blocul %3 lovit a devenit %4</translation>
    </message>
    <message>
        <source>%1 vanished</source>
        <translation>au dispărut %1</translation>
    </message>
    <message numerus="yes">
        <source>%1 vanished, a %n point bonus, score %2</source>
        <translation>
            <numerusform>au dispărut %1, bonus de %n punct, scor %2</numerusform>
            <numerusform>au dispărut %1, bonus de %n puncte, scor %2</numerusform>
            <numerusform>au dispărut %1, bonus de %n de puncte, scor %2</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 vanished, %n point, score %2</source>
        <translation>
            <numerusform>au dispărut %1, %n punct, scor %2</numerusform>
            <numerusform>au dispărut %1, %n puncte, scor %2</numerusform>
            <numerusform>au dispărut %1, %n de puncte, scor %2</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 vanished, %n points, score %2</source>
        <translation>
            <numerusform>au dispărut %1, %n punct, scor %2</numerusform>
            <numerusform>au dispărut %1, %n puncte, scor %2</numerusform>
            <numerusform>au dispărut %1, %n de puncte, scor %2</numerusform>
        </translation>
    </message>
    <message>
        <source>Level %1, score %2</source>
        <translation>Nivelul %1, scor %2</translation>
    </message>
    <message numerus="yes">
        <source>%n seconds</source>
        <translation>
            <numerusform>%n secundă</numerusform>
            <numerusform>%n secunde</numerusform>
            <numerusform>%n de secunde</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 left</source>
        <translation>mai ai %1</translation>
    </message>
    <message>
        <source>no blocks left</source>
        <translation>nu mai ai blocuri</translation>
    </message>
    <message numerus="yes">
        <source>%n %1</source>
        <comment>count and colour</comment>
        <extracomment>A count and a colour: &quot;3 red&quot;.</extracomment>
        <translation>
            <numerusform>%1: %n</numerusform>
            <numerusform>%1: %n</numerusform>
            <numerusform>%1: %n</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>hits %1 at %2, a run of %n changes, lands at %3</source>
        <extracomment>A strategic shot&apos;s preview: the first block hit, where, how many blocks change, where it lands.</extracomment>
        <translation>
            <numerusform>lovește blocul %1 la %2, se schimbă %n bloc, aterizează la %3</numerusform>
            <numerusform>lovește blocul %1 la %2, se schimbă un șir de %n blocuri, aterizează la %3</numerusform>
            <numerusform>lovește blocul %1 la %2, se schimbă un șir de %n de blocuri, aterizează la %3</numerusform>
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
            <numerusform>blocul %1 a aterizat la %2; %n bloc lovit și-a schimbat culoarea</numerusform>
            <numerusform>blocul %1 a aterizat la %2; șirul de %n blocuri lovit și-a schimbat culoarea</numerusform>
            <numerusform>blocul %1 a aterizat la %2; șirul de %n de blocuri lovit și-a schimbat culoarea</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>gyrell::Fullscreen</name>
    <message>
        <source>&amp;Full Screen</source>
        <translation>&amp;Ecran complet</translation>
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
        <translation>Joc &amp;nou</translation>
    </message>
    <message>
        <source>&amp;Preferences</source>
        <translation>&amp;Preferințe</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Ajutor</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Ieșire</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Vizualizare</translation>
    </message>
</context>
<context>
    <name>gyrell::THelpdialog</name>
    <message>
        <source>About</source>
        <translation>Despre</translation>
    </message>
    <message>
        <source>The Gyrell</source>
        <extracomment>The game&apos;s name as the title of its credits.</extracomment>
        <translation>The Gyrell</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Bine</translation>
    </message>
    <message>
        <source>No Warrenty is stated or implied for this product.  We are not responsible in any way for any damages incurred to you or your computer while using it.</source>
        <translation>Pentru acest produs nu se oferă nicio garanție, explicită sau implicită. Nu suntem în niciun fel răspunzători pentru daunele suferite de tine sau de calculatorul tău în timp ce îl folosești.</translation>
    </message>
    <message>
        <source>The object of this game is to score points by creating rows of three or more blocks of the same colour.  You can &apos;fire&apos; the block shown in the status box by clicking on one of the turquoise squares around the edge of the screen.</source>
        <translation>Scopul jocului este să obții puncte formând rânduri de trei sau mai multe blocuri de aceeași culoare. Poți „trage” blocul afișat în caseta de stare făcând clic pe unul dintre pătratele turcoaz de pe marginea ecranului.</translation>
    </message>
    <message>
        <source>The catch is that, when a block is hit, it changes colour according to the pattern on the top right side of the screen.</source>
        <translation>Șmecheria este că un bloc lovit își schimbă culoarea după modelul din dreapta sus a ecranului.</translation>
    </message>
    <message>
        <source>In arcade mode, there is a timer running.  If it runs out the current block is fired randomly and you lose points.</source>
        <translation>În stilul arcade rulează o numărătoare inversă. Dacă se termină, blocul curent este tras la întâmplare și pierzi puncte.</translation>
    </message>
    <message>
        <source>The number of blocks is limited; you obtain more by creating rows, but the number obtained is proportional to the number you already have.</source>
        <translation>Numărul de blocuri este limitat; primești altele formând rânduri, dar câte primești este proporțional cu câte ai deja.</translation>
    </message>
    <message>
        <source>You proceed to the next level by creating a row of the length specified by  the &apos;blocks to next level&apos; display.  This number starts at 3 and increases to a maximum of 5.  At the higher levels you get more points, but the timer is faster.</source>
        <translation>Treci la nivelul următor formând un rând de lungimea arătată de indicatorul „Blocuri pentru avans”. Acest număr începe de la 3 și crește până la cel mult 5. La nivelurile mai mari primești mai multe puncte, dar numărătoarea inversă merge mai repede.</translation>
    </message>
    <message>
        <source>In strategic mode, all blocks in a row are cycled on one when hit.</source>
        <translation>În stilul strategic, toate blocurile dintr-un șir lovit avansează cu o culoare în ciclu.</translation>
    </message>
    <message>
        <source>You have a limited number of blocks to complete your task, and receive more on the next level.</source>
        <translation>Ai un număr limitat de blocuri pentru a-ți îndeplini sarcina și primești altele la nivelul următor.</translation>
    </message>
    <message>
        <source>You proceed to the next level by reducing the number of blocks on the screen below 8.</source>
        <translation>Treci la nivelul următor când reduci numărul de blocuri de pe ecran sub 8.</translation>
    </message>
    <message>
        <source>Rules, pictures, sounds and tune made for this edition of the game. Written in C++ with Qt, SDL and FluidSynth.</source>
        <translation>Reguli, imagini, sunete și melodie create pentru această ediție a jocului. Scris în C++ cu Qt, SDL și FluidSynth.</translation>
    </message>
</context>
<context>
    <name>gyrell::TNewhigh</name>
    <message>
        <source>New High Score!</source>
        <translation>Scor maxim nou!</translation>
    </message>
    <message>
        <source>Enter your name:</source>
        <translation>Introdu-ți numele:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Bine</translation>
    </message>
    <message>
        <source>Your score of %1 takes place %2 of %3 in the high scores.</source>
        <translation>Scorul tău de %1 ocupă locul %2 din %3 în tabelul scorurilor maxime.</translation>
    </message>
    <message>
        <source>That character cannot be kept in a name.</source>
        <translation>Acest caracter nu poate fi păstrat într-un nume.</translation>
    </message>
</context>
<context>
    <name>gyrell::TPreferencesdialog</name>
    <message>
        <source>Preferences</source>
        <translation>Preferințe</translation>
    </message>
    <message>
        <source>Starting level</source>
        <translation>Nivelul de pornire</translation>
    </message>
    <message>
        <source>Level 1</source>
        <translation>Nivelul 1</translation>
    </message>
    <message>
        <source>Level 5</source>
        <translation>Nivelul 5</translation>
    </message>
    <message>
        <source>Level 10</source>
        <translation>Nivelul 10</translation>
    </message>
    <message>
        <source>Sound</source>
        <translation>Sunet</translation>
    </message>
    <message>
        <source>Music</source>
        <translation>Muzică</translation>
    </message>
    <message>
        <source>Training mode</source>
        <translation>Mod de antrenament</translation>
    </message>
    <message>
        <source>Game style</source>
        <translation>Stilul jocului</translation>
    </message>
    <message>
        <source>Arcade (Timer active, fired block changes the blocks it hits)</source>
        <translation>Arcade (cu numărătoare inversă, blocul tras schimbă blocurile pe care le lovește)</translation>
    </message>
    <message>
        <source>Strategy (Timer inactive, fired block changes all blocks in its path)</source>
        <translation>Strategic (fără numărătoare inversă, blocul tras schimbă toate blocurile din calea lui)</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Bine</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anulează</translation>
    </message>
    <message>
        <source>In training mode, the timer does not run and the block limit does not apply, but you do not score any points.  Are you sure you want to enable it?</source>
        <translation>În modul de antrenament, numărătoarea inversă nu merge și limita de blocuri nu se aplică, dar nu obții niciun punct. Sigur vrei să îl activezi?</translation>
    </message>
</context>
<context>
    <name>gyrell::Viewmenu</name>
    <message>
        <source>Colour &amp;symbols</source>
        <translation>&amp;Simboluri de culoare</translation>
    </message>
    <message>
        <source>&amp;Language</source>
        <extracomment>The View menu&apos;s submenu of languages.</extracomment>
        <translation>&amp;Limbă</translation>
    </message>
    <message>
        <source>System default</source>
        <extracomment>The language the desktop is set to.</extracomment>
        <translation>Limba sistemului</translation>
    </message>
</context>
<context>
    <name>gyrell::Zoom</name>
    <message>
        <source>Zoom &amp;In</source>
        <translation>&amp;Mărire</translation>
    </message>
    <message>
        <source>Zoom &amp;Out</source>
        <translation>Mi&amp;cșorare</translation>
    </message>
    <message>
        <source>&amp;Actual Size</source>
        <translation>Mărime &amp;reală</translation>
    </message>
</context>
</TS>
