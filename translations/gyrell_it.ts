<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it">
<context>
    <name>Access</name>
    <message>
        <source>%1 %2 to %3</source>
        <extracomment>What changed since the player last asked: &quot;Score 12 to 15&quot;.</extracomment>
        <translation>%1: da %2 a %3</translation>
    </message>
    <message>
        <source>No launcher that way</source>
        <translation>Nessun lanciatore in quella direzione</translation>
    </message>
    <message>
        <source>A board of 16 by 16 cells. 68 launchers round it, 16 a side and 4 corners. Keys: S status, L line, B board, Q queue, R repeat, C changes, K column, A around, W ring. Arrows, Home, End, Page Up, Page Down, O and numbers aim. Space fires. F1 lists every key.</source>
        <extracomment>Said once when a screen-reader user first reaches the board; the key letters stay as they are.</extracomment>
        <translation>Tabellone di 16 caselle per 16, circondato da 68 lanciatori: 16 per lato e 4 agli angoli. Tasti: S stato, L linea di tiro, B tabellone, Q coda, R ripeti, C modifiche, K colonna, A intorno, W anello. Le frecce, Inizio, Fine, Pagina su, Pagina giù, O e i numeri mirano. Spazio spara. F1 elenca tutti i tasti.</translation>
    </message>
    <message>
        <source>Coming: %1</source>
        <translation>In arrivo: %1</translation>
    </message>
    <message>
        <source>Score</source>
        <translation>Punteggio</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>Livello</translation>
    </message>
    <message>
        <source>Blocks left</source>
        <translation>Blocchi rimasti</translation>
    </message>
    <message>
        <source>%1, was %2</source>
        <translation>%1, prima %2</translation>
    </message>
    <message numerus="yes">
        <source>%n more cells changed</source>
        <translation>
            <numerusform>è cambiata %n altra casella</numerusform>
            <numerusform>sono cambiate altre %n caselle</numerusform>
        </translation>
    </message>
    <message>
        <source>Nothing changed since you last asked</source>
        <translation>Non è cambiato nulla dall&apos;ultima richiesta</translation>
    </message>
    <message>
        <source>. </source>
        <translation>. </translation>
    </message>
    <message>
        <source>Board</source>
        <translation>Tabellone</translation>
    </message>
    <message>
        <source>16 rows of 16 cells</source>
        <translation>16 righe di 16 caselle</translation>
    </message>
    <message>
        <source>column %1</source>
        <translation>colonna %1</translation>
    </message>
    <message>
        <source>row %1</source>
        <translation>riga %1</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Stato</translation>
    </message>
    <message>
        <source>Playfield</source>
        <translation>Area di gioco</translation>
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
        <translation>Uso: %1 [OPZIONE]...
Gioca a The Gyrell, un gioco rompicapo e arcade: spara blocchi colorati nel
tabellone ed elimina linee di tre o più.

      --help     mostra questo aiuto ed esce
      --version  mostra le informazioni sulla versione ed esce

Le opzioni proprie di Qt, come -platform NOME, -display DISPLAY e -style STILE,
vengono passate a Qt.

Il gioco conserva impostazioni, record e tempo di gioco in
$XDG_DATA_HOME/gyrell/gyrell.cfg (di norma ~/.local/share/gyrell/gyrell.cfg).
Lo zoom e i simboli dei colori sono conservati in
$XDG_CONFIG_HOME/gyrell/view.ini (di norma ~/.config/gyrell/view.ini).

Segnala i bug a: &lt;https://github.com/gyrell/gyrell/issues&gt;
Sito web di The Gyrell: &lt;https://github.com/gyrell/gyrell&gt;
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
Copyright (C) 2026 Gli sviluppatori di The Gyrell
Licenza GPLv3+: GNU GPL versione 3 o successiva
&lt;https://gnu.org/licenses/gpl.html&gt;.
Questo è software libero: sei libero di modificarlo e ridistribuirlo.
Non c&apos;è ALCUNA GARANZIA, nei limiti consentiti dalla legge.
</translation>
    </message>
    <message>
        <source>%1: write error
</source>
        <translation>%1: errore di scrittura
</translation>
    </message>
    <message>
        <source>%1: %2 &apos;%3&apos;
Try &apos;%1 --help&apos; for more information.
</source>
        <translation>%1: %2 &apos;%3&apos;
Prova &apos;%1 --help&apos; per maggiori informazioni.
</translation>
    </message>
    <message>
        <source>extra operand</source>
        <translation>operando in eccesso</translation>
    </message>
    <message>
        <source>%1: option &apos;%2&apos; doesn&apos;t allow an argument
Try &apos;%1 --help&apos; for more information.
</source>
        <translation>%1: l&apos;opzione &apos;%2&apos; non accetta argomenti
Prova &apos;%1 --help&apos; per maggiori informazioni.
</translation>
    </message>
    <message>
        <source>unrecognized option</source>
        <translation>opzione non riconosciuta</translation>
    </message>
</context>
<context>
    <name>Files</name>
    <message>
        <source>Disk full</source>
        <translation>Disco pieno</translation>
    </message>
    <message>
        <source>Read beyond end of file</source>
        <translation>Lettura oltre la fine del file</translation>
    </message>
    <message>
        <source>

The old file was kept as &quot;%1&quot;. The game starts with the default settings.</source>
        <translation>

Il vecchio file è stato conservato come «%1». Il gioco si avvia con le impostazioni predefinite.</translation>
    </message>
    <message>
        <source>

The file is in use by another program; this game&apos;s results are kept in &quot;%1&quot; and will be added at the next start.</source>
        <translation>

Il file è in uso da parte di un altro programma; i risultati di questa partita sono conservati in «%1» e verranno aggiunti al prossimo avvio.</translation>
    </message>
    <message>
        <source>File not found</source>
        <translation>File non trovato</translation>
    </message>
    <message>
        <source>Path not found</source>
        <translation>Percorso non trovato</translation>
    </message>
    <message>
        <source>File access denied</source>
        <translation>Accesso al file negato</translation>
    </message>
    <message>
        <source>Too many open files</source>
        <translation>Troppi file aperti</translation>
    </message>
    <message>
        <source>I/O error</source>
        <translation>Errore di I/O</translation>
    </message>
    <message>
        <source>File not open</source>
        <translation>File non aperto</translation>
    </message>
    <message>
        <source>Too many symbolic links</source>
        <translation>Troppi collegamenti simbolici</translation>
    </message>
    <message>
        <source>File name too long</source>
        <translation>Nome del file troppo lungo</translation>
    </message>
    <message>
        <source>Not enough memory</source>
        <translation>Memoria insufficiente</translation>
    </message>
    <message>
        <source>I/O error %1</source>
        <translation>Errore di I/O %1</translation>
    </message>
    <message>
        <source>Too many kept files</source>
        <translation>Troppi file conservati</translation>
    </message>
</context>
<context>
    <name>Game</name>
    <message>
        <source>Are you sure you want to start a new game?</source>
        <translation>Vuoi davvero iniziare una nuova partita?</translation>
    </message>
    <message>
        <source>Game Over: You ran out of blocks.</source>
        <translation>Partita finita: hai esaurito i blocchi.</translation>
    </message>
    <message numerus="yes">
        <source>%n point bonus!</source>
        <extracomment>The panel&apos;s bonus line; at most 34 characters.</extracomment>
        <translation>
            <numerusform>Bonus di %n punto!</numerusform>
            <numerusform>Bonus di %n punti!</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n point bonus for blocks remaining!</source>
        <extracomment>The panel&apos;s bonus line after a strategic level; at most 34 characters.</extracomment>
        <translation>
            <numerusform>Blocchi rimasti: +%n punto!</numerusform>
            <numerusform>Blocchi rimasti: +%n punti!</numerusform>
        </translation>
    </message>
    <message>
        <source>You are now entering level %1.</source>
        <translation>Passi al livello %1.</translation>
    </message>
    <message numerus="yes">
        <source>You are now entering level %1, where you will have to simultaneously eliminate %n blocks.</source>
        <translation>
            <numerusform>Passi al livello %1, dove dovrai eliminare %n blocco contemporaneamente.</numerusform>
            <numerusform>Passi al livello %1, dove dovrai eliminare %n blocchi contemporaneamente.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Keylist</name>
    <message>
        <source>Aim and fire</source>
        <translation>Mirare e sparare</translation>
    </message>
    <message>
        <source>Arrow keys</source>
        <translation>Le frecce</translation>
    </message>
    <message>
        <source>move between launchers</source>
        <translation>passano da un lanciatore all&apos;altro</translation>
    </message>
    <message>
        <source>Space or Enter</source>
        <translation>Spazio o Invio</translation>
    </message>
    <message>
        <source>fires</source>
        <translation>spara</translation>
    </message>
    <message>
        <source>Quick moves</source>
        <translation>Spostamenti rapidi</translation>
    </message>
    <message>
        <source>, and </source>
        <translation>, e </translation>
    </message>
    <message>
        <source>Home and End</source>
        <translation>Inizio e Fine</translation>
    </message>
    <message>
        <source> go </source>
        <translation> portano </translation>
    </message>
    <message>
        <source>to the ends of the side</source>
        <translation>alle estremità del lato</translation>
    </message>
    <message>
        <source>Page Up and Page Down</source>
        <translation>Pagina su e Pagina giù</translation>
    </message>
    <message>
        <source>to the same number on the side before or after</source>
        <translation>allo stesso numero del lato precedente o successivo</translation>
    </message>
    <message>
        <source>to the launcher opposite</source>
        <translation>al lanciatore di fronte</translation>
    </message>
    <message>
        <source>a number from 1 to 16 (0 for 10)</source>
        <translation>un numero da 1 a 16 (0 per 10)</translation>
    </message>
    <message>
        <source>to that launcher on the side</source>
        <translation>al lanciatore con quel numero sul lato</translation>
    </message>
    <message>
        <source>Review keys, spoken by a screen reader</source>
        <translation>Tasti di consultazione, letti da uno screen reader</translation>
    </message>
    <message>
        <source>status</source>
        <translation>stato</translation>
    </message>
    <message>
        <source>the line in front of the launcher</source>
        <translation>la linea davanti al lanciatore</translation>
    </message>
    <message>
        <source>the blocks row by row</source>
        <translation>i blocchi riga per riga</translation>
    </message>
    <message>
        <source>the coming blocks</source>
        <translation>i prossimi blocchi</translation>
    </message>
    <message>
        <source>say the last thing again</source>
        <translation>ripetere l&apos;ultimo annuncio</translation>
    </message>
    <message>
        <source>what changed since the last C</source>
        <translation>cosa è cambiato dall&apos;ultima C</translation>
    </message>
    <message>
        <source>the column where the shot would land</source>
        <translation>la colonna dove si poserebbe il blocco sparato</translation>
    </message>
    <message>
        <source>the cells around it</source>
        <translation>le caselle intorno al punto d&apos;arrivo</translation>
    </message>
    <message>
        <source>the ring&apos;s shape</source>
        <translation>la forma dell&apos;anello</translation>
    </message>
    <message>
        <source>help</source>
        <translation>aiuto</translation>
    </message>
    <message>
        <source>In full screen</source>
        <translation>A schermo intero</translation>
    </message>
    <message>
        <source>Escape</source>
        <translation>Esc</translation>
    </message>
    <message>
        <source>back to the window</source>
        <translation>torna alla finestra</translation>
    </message>
    <message>
        <source>Alt</source>
        <translation>Alt</translation>
    </message>
    <message>
        <source>shows the menu bar</source>
        <translation>mostra la barra dei menu</translation>
    </message>
    <message>
        <source>Game pad</source>
        <translation>Controller</translation>
    </message>
    <message>
        <source>With a game pad: </source>
        <translation>Con un controller: </translation>
    </message>
    <message>
        <source> and </source>
        <translation> e </translation>
    </message>
    <message>
        <source>the d-pad or the left stick</source>
        <translation>la croce direzionale o lo stick sinistro</translation>
    </message>
    <message>
        <source>moves between launchers</source>
        <translation>passa da un lanciatore all&apos;altro</translation>
    </message>
    <message>
        <source>the shoulder buttons</source>
        <translation>i tasti dorsali</translation>
    </message>
    <message>
        <source> are </source>
        <translation> fanno da </translation>
    </message>
    <message>
        <source>the triggers</source>
        <translation>i grilletti</translation>
    </message>
    <message>
        <source>the stick clicks</source>
        <translation>la pressione degli stick</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>opens the Game menu</source>
        <translation>apre il menu Gioco</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Back</translation>
    </message>
    <message>
        <source>the View menu</source>
        <translation>il menu Visualizza</translation>
    </message>
    <message>
        <source>Game pad in menus, boxes and dialogs</source>
        <translation>Controller nei menu e nelle finestre di dialogo</translation>
    </message>
    <message>
        <source>in boxes </source>
        <translation>nelle finestre di dialogo, </translation>
    </message>
    <message>
        <source>the d-pad</source>
        <translation>la croce direzionale</translation>
    </message>
    <message>
        <source>moves</source>
        <translation>sposta la selezione</translation>
    </message>
    <message>
        <source>presses</source>
        <translation>preme il pulsante</translation>
    </message>
    <message>
        <source> is </source>
        <translation> fa da </translation>
    </message>
    <message>
        <source>Keys</source>
        <translation>Tasti</translation>
    </message>
    <message>
        <source>Key</source>
        <extracomment>The key list&apos;s column headings.</extracomment>
        <translation>Tasto</translation>
    </message>
    <message>
        <source>What it does</source>
        <translation>Funzione</translation>
    </message>
    <message>
        <source>%1 menu (%2)</source>
        <extracomment>A key list heading: the menu&apos;s name and the key that opens it.</extracomment>
        <translation>Menu %1 (%2)</translation>
    </message>
    <message>
        <source> or </source>
        <extracomment>Between two keys that do the same, as in &quot;Ctrl++ or Ctrl+=&quot;.</extracomment>
        <translation> o </translation>
    </message>
    <message>
        <source>&amp;Keys</source>
        <translation>&amp;Tasti</translation>
    </message>
</context>
<context>
    <name>Launcher</name>
    <message>
        <source>The Gyrell cannot start: HOME is not set and user %1 has no home folder.</source>
        <translation>The Gyrell non può avviarsi: HOME non è impostata e l&apos;utente %1 non ha una cartella home.</translation>
    </message>
    <message>
        <source>The Gyrell cannot start: its folder %1 for the settings and high scores cannot be made (%2).</source>
        <translation>The Gyrell non può avviarsi: impossibile creare la sua cartella %1 per le impostazioni e i record (%2).</translation>
    </message>
    <message>
        <source>The Gyrell cannot start: the sound %1 cannot be linked into %2 (%3).</source>
        <translation>The Gyrell non può avviarsi: impossibile creare in %2 il collegamento al suono %1 (%3).</translation>
    </message>
</context>
<context>
    <name>Main</name>
    <message>
        <source>Out of memory</source>
        <translation>Memoria esaurita</translation>
    </message>
</context>
<context>
    <name>Panel</name>
    <message>
        <source>Score:</source>
        <extracomment>The panel&apos;s captions; the number follows each at once, and the line must fit the panel at its width of 27 &quot;0&quot; digits.</extracomment>
        <translation>Punteggio:</translation>
    </message>
    <message>
        <source>Next block:</source>
        <translation>Blocco successivo:</translation>
    </message>
    <message>
        <source>Training mode active</source>
        <translation>Modalità allenamento</translation>
    </message>
    <message>
        <source>Strategic mode active</source>
        <translation>Stile strategico</translation>
    </message>
    <message>
        <source>Countdown:</source>
        <translation>Conto alla rovescia:</translation>
    </message>
    <message>
        <source>Blocks left:</source>
        <translation>Blocchi rimasti:</translation>
    </message>
    <message>
        <source>Level:</source>
        <translation>Livello:</translation>
    </message>
    <message>
        <source>Blocks to next level:</source>
        <translation>Blocchi per avanzare:</translation>
    </message>
    <message>
        <source>Blocks to eliminate:</source>
        <translation>Blocchi da eliminare:</translation>
    </message>
    <message>
        <source>High score %1 - %2:</source>
        <extracomment>A high-score line: the place, then the name, then &quot;:&quot; and the score.</extracomment>
        <translation>Record %1 - %2:</translation>
    </message>
</context>
<context>
    <name>Playtime</name>
    <message>
        <source>You have been playing the Gyrell for %1, %2 and %3.</source>
        <translation>Hai giocato a The Gyrell per %1, %2 e %3.</translation>
    </message>
    <message numerus="yes">
        <source>%n hour</source>
        <translation>
            <numerusform>%n ora</numerusform>
            <numerusform>%n ore</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n hours</source>
        <translation>
            <numerusform>%n ora</numerusform>
            <numerusform>%n ore</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n minute</source>
        <translation>
            <numerusform>%n minuto</numerusform>
            <numerusform>%n minuti</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n minutes</source>
        <translation>
            <numerusform>%n minuto</numerusform>
            <numerusform>%n minuti</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n second</source>
        <translation>
            <numerusform>%n secondo</numerusform>
            <numerusform>%n secondi</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n seconds</source>
        <translation>
            <numerusform>%n secondo</numerusform>
            <numerusform>%n secondi</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>QLineEdit</name>
    <message>
        <source>&amp;Undo</source>
        <translation>Ann&amp;ulla</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Rifai</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>&amp;Taglia</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Copia</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>&amp;Incolla</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Elimina</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Seleziona tutto</translation>
    </message>
</context>
<context>
    <name>QPlatformTheme</name>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;Sì</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;No</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
</context>
<context>
    <name>Session</name>
    <message>
        <source>There is no configuration file in the current directly, so sound and music have been deactivated.  To activate them, open the GAME menu and select PREFERENCES.</source>
        <translation>Non c&apos;è nessun file di configurazione nella directory corrente, quindi suoni e musica sono stati disattivati. Per attivarli, apri il menu GIOCO e scegli PREFERENZE.</translation>
    </message>
</context>
<context>
    <name>Sound</name>
    <message>
        <source>%1: the file is empty</source>
        <translation>%1: il file è vuoto</translation>
    </message>
    <message>
        <source>%1: cannot load the General MIDI soundfont %2</source>
        <translation>%1: impossibile caricare il soundfont General MIDI %2</translation>
    </message>
    <message>
        <source>No sound device is available, so the game is played without sound and music.</source>
        <translation>Non è disponibile alcun dispositivo audio, quindi si gioca senza suoni né musica.</translation>
    </message>
    <message>
        <source>%1: the file is too large for a sound (at most %2 MB)</source>
        <translation>%1: il file è troppo grande per un suono (al massimo %2 MB)</translation>
    </message>
    <message>
        <source>%1: the file is too large for a sound (%2 MB; at most %3 MB)</source>
        <translation>%1: il file è troppo grande per un suono (%2 MB; al massimo %3 MB)</translation>
    </message>
    <message>
        <source>%1: not a sound file but a device, pipe or socket</source>
        <translation>%1: non è un file audio ma un dispositivo, una pipe o un socket</translation>
    </message>
    <message>
        <source>%1: the wave file holds no sound</source>
        <translation>%1: il file WAV non contiene alcun suono</translation>
    </message>
    <message>
        <source>%1: the sound is too long (%2 seconds; an effect may last at most %3)</source>
        <translation>%1: il suono è troppo lungo (%2 secondi; un effetto può durare al massimo %3)</translation>
    </message>
</context>
<context>
    <name>Words</name>
    <message>
        <source>row %1, column %2</source>
        <translation>riga %1, colonna %2</translation>
    </message>
    <message>
        <source>row %1</source>
        <translation>riga %1</translation>
    </message>
    <message>
        <source>column %1</source>
        <translation>colonna %1</translation>
    </message>
    <message>
        <source> and </source>
        <translation> e </translation>
    </message>
    <message>
        <source>, </source>
        <extracomment>A neighbour of a cell: which way, then what is there (&quot;above teal&quot;).</extracomment>
        <translation>, </translation>
    </message>
    <message numerus="yes">
        <source>%n block</source>
        <translation>
            <numerusform>%n blocco</numerusform>
            <numerusform>%n blocchi</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n blocks</source>
        <translation>
            <numerusform>%n blocco</numerusform>
            <numerusform>%n blocchi</numerusform>
        </translation>
    </message>
    <message>
        <source>a vanishing block</source>
        <translation>un blocco che sta scomparendo</translation>
    </message>
    <message>
        <source>Score: %1</source>
        <translation>Punteggio: %1</translation>
    </message>
    <message>
        <source>Next block: %1</source>
        <translation>Blocco successivo: %1</translation>
    </message>
    <message>
        <source>Training mode active</source>
        <translation>Modalità allenamento attiva</translation>
    </message>
    <message>
        <source>Strategic mode active</source>
        <translation>Stile strategico attivo</translation>
    </message>
    <message numerus="yes">
        <source>Countdown: %n seconds</source>
        <translation>
            <numerusform>Conto alla rovescia: %n secondo</numerusform>
            <numerusform>Conto alla rovescia: %n secondi</numerusform>
        </translation>
    </message>
    <message>
        <source>Blocks left: %1</source>
        <translation>Blocchi rimasti: %1</translation>
    </message>
    <message>
        <source>Level: %1</source>
        <translation>Livello: %1</translation>
    </message>
    <message>
        <source>Blocks to next level: %1</source>
        <translation>Blocchi per il livello successivo: %1</translation>
    </message>
    <message>
        <source>Blocks to eliminate: %1</source>
        <translation>Blocchi da eliminare: %1</translation>
    </message>
    <message>
        <source>High score %1 - %2: %3</source>
        <extracomment>A high-score line: place, name, score.</extracomment>
        <translation>Record %1 - %2: %3</translation>
    </message>
    <message>
        <source>green</source>
        <translation>verde</translation>
    </message>
    <message>
        <source>teal</source>
        <translation>turchese</translation>
    </message>
    <message>
        <source>blue</source>
        <translation>blu</translation>
    </message>
    <message>
        <source>purple</source>
        <translation>viola</translation>
    </message>
    <message>
        <source>red</source>
        <translation>rosso</translation>
    </message>
    <message>
        <source>orange</source>
        <translation>arancione</translation>
    </message>
    <message>
        <source>vanishing, %1 of 5</source>
        <translation>in scomparsa, %1 di 5</translation>
    </message>
    <message>
        <source>launcher, flashing</source>
        <translation>lanciatore, lampeggiante</translation>
    </message>
    <message>
        <source>launcher</source>
        <translation>lanciatore</translation>
    </message>
    <message>
        <source>empty</source>
        <translation>vuota</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Top-left corner</source>
        <translation>Angolo in alto a sinistra</translation>
    </message>
    <message>
        <source>Top-right corner</source>
        <translation>Angolo in alto a destra</translation>
    </message>
    <message>
        <source>Bottom-left corner</source>
        <translation>Angolo in basso a sinistra</translation>
    </message>
    <message>
        <source>Bottom-right corner</source>
        <translation>Angolo in basso a destra</translation>
    </message>
    <message>
        <source>Top %1</source>
        <extracomment>A launcher on the top side, by its column.</extracomment>
        <translation>Alto %1</translation>
    </message>
    <message>
        <source>Bottom %1</source>
        <extracomment>A launcher on the bottom side, by its column.</extracomment>
        <translation>Basso %1</translation>
    </message>
    <message>
        <source>Left %1</source>
        <extracomment>A launcher on the left side, by its row.</extracomment>
        <translation>Sinistra %1</translation>
    </message>
    <message>
        <source>Right %1</source>
        <extracomment>A launcher on the right side, by its row.</extracomment>
        <translation>Destra %1</translation>
    </message>
    <message>
        <source>blocked by the %1 block in flight</source>
        <translation>bloccato dal blocco %1 in volo</translation>
    </message>
    <message>
        <source>blocked by %1</source>
        <translation>bloccato: %1</translation>
    </message>
    <message>
        <source>the level ends before it lands</source>
        <translation>il livello finisce prima che si posi</translation>
    </message>
    <message>
        <source>hits %1 at %2, it turns %3, lands at %4</source>
        <extracomment>A shot&apos;s preview: what it hits, where, what that turns into, where the fired block lands.</extracomment>
        <translation>colpisce un blocco %1 alla %2 e lo rende %3, si posa alla %4</translation>
    </message>
    <message>
        <source>stops at a vanishing block at %1, lands at %2</source>
        <translation>si ferma davanti a un blocco che sta scomparendo alla %1, si posa alla %2</translation>
    </message>
    <message>
        <source>clear path</source>
        <translation>via libera</translation>
    </message>
    <message>
        <source>clear path; as it leaves, %1 vanish</source>
        <translation>via libera; mentre esce, scompaiono %1</translation>
    </message>
    <message>
        <source>%1; no line</source>
        <translation>%1; nessuna linea</translation>
    </message>
    <message>
        <source>%1; makes %2, they vanish</source>
        <translation>%1; forma %2, che scompaiono</translation>
    </message>
    <message>
        <source>Colour cycle: green, teal, blue, purple, red, orange, then green again</source>
        <translation>Ciclo dei colori: verde, turchese, blu, viola, rosso, arancione, poi di nuovo verde</translation>
    </message>
    <message>
        <source>Queue: %1</source>
        <translation>Coda: %1</translation>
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
            <numerusform>%n casella vuota</numerusform>
            <numerusform>%n caselle vuote</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 at %2</source>
        <translation>%1 alla %2</translation>
    </message>
    <message>
        <source>%1: all empty</source>
        <translation>%1: tutto vuoto</translation>
    </message>
    <message>
        <source>Row %1: %2. </source>
        <translation>Riga %1: %2. </translation>
    </message>
    <message>
        <source>The board is empty.</source>
        <translation>Il tabellone è vuoto.</translation>
    </message>
    <message>
        <source>%1 on the board.</source>
        <translation>%1 sul tabellone.</translation>
    </message>
    <message>
        <source>Column %1 is outside the board.</source>
        <translation>La colonna %1 è fuori dal tabellone.</translation>
    </message>
    <message>
        <source>%1 at row %2</source>
        <translation>%1 alla riga %2</translation>
    </message>
    <message>
        <source>Column %1: empty.</source>
        <translation>Colonna %1: vuota.</translation>
    </message>
    <message>
        <source>Column %1: %2.</source>
        <translation>Colonna %1: %2.</translation>
    </message>
    <message>
        <source>above</source>
        <translation>sopra</translation>
    </message>
    <message>
        <source>above right</source>
        <translation>in alto a destra</translation>
    </message>
    <message>
        <source>right</source>
        <translation>a destra</translation>
    </message>
    <message>
        <source>below right</source>
        <translation>in basso a destra</translation>
    </message>
    <message>
        <source>below</source>
        <translation>sotto</translation>
    </message>
    <message>
        <source>below left</source>
        <translation>in basso a sinistra</translation>
    </message>
    <message>
        <source>left</source>
        <translation>a sinistra</translation>
    </message>
    <message>
        <source>above left</source>
        <translation>in alto a sinistra</translation>
    </message>
    <message>
        <source>off the board</source>
        <translation>fuori dal tabellone</translation>
    </message>
    <message>
        <source>Around %1, %2: %3.</source>
        <translation>Intorno alla %1, %2: %3.</translation>
    </message>
    <message>
        <source>%1 launchers ring the %2 by %2 board, %2 on each side firing straight across and one at each corner firing diagonally; the arrow keys walk along the sides and turn at the corners, and an arrow pointing into the board jumps straight across to the facing launcher.</source>
        <translation>%1 lanciatori circondano il tabellone di %2 per %2: %2 per lato, che sparano dritto, e uno per angolo, che spara in diagonale; le frecce percorrono i lati e girano agli angoli, e una freccia che punta verso il tabellone salta dritto al lanciatore di fronte.</translation>
    </message>
    <message>
        <source>the %1 block on %2 is gone</source>
        <translation>il blocco %1 sul lanciatore %2 è sparito</translation>
    </message>
    <message>
        <source>the %1 block in flight stays at %2</source>
        <translation>il blocco %1 in volo resta alla %2</translation>
    </message>
    <message numerus="yes">
        <source>automatic launch of %1 from %2, %n points off</source>
        <translation>
            <numerusform>lancio automatico di un blocco %1 da %2, %n punto in meno</numerusform>
            <numerusform>lancio automatico di un blocco %1 da %2, %n punti in meno</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 flew off the board</source>
        <translation>il blocco %1 è uscito dal tabellone</translation>
    </message>
    <message>
        <source>%1 was lost at a blocked launcher</source>
        <translation>il blocco %1 si è perso contro un lanciatore bloccato</translation>
    </message>
    <message>
        <source>%1 landed at %2 in front of a vanishing block</source>
        <translation>il blocco %1 si è posato alla %2 davanti a un blocco che sta scomparendo</translation>
    </message>
    <message>
        <source>%1 landed at %2; the %3 it hit turned %4</source>
        <translation>il blocco %1 si è posato alla %2; il blocco %3 colpito è diventato %4</translation>
    </message>
    <message>
        <source>%1 vanished</source>
        <translation>sono scomparsi %1</translation>
    </message>
    <message numerus="yes">
        <source>%1 vanished, a %n point bonus, score %2</source>
        <translation>
            <numerusform>sono scomparsi %1, bonus di %n punto, punteggio %2</numerusform>
            <numerusform>sono scomparsi %1, bonus di %n punti, punteggio %2</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 vanished, %n point, score %2</source>
        <translation>
            <numerusform>sono scomparsi %1, %n punto, punteggio %2</numerusform>
            <numerusform>sono scomparsi %1, %n punti, punteggio %2</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 vanished, %n points, score %2</source>
        <translation>
            <numerusform>sono scomparsi %1, %n punto, punteggio %2</numerusform>
            <numerusform>sono scomparsi %1, %n punti, punteggio %2</numerusform>
        </translation>
    </message>
    <message>
        <source>Level %1, score %2</source>
        <translation>Livello %1, punteggio %2</translation>
    </message>
    <message numerus="yes">
        <source>%n seconds</source>
        <translation>
            <numerusform>%n secondo</numerusform>
            <numerusform>%n secondi</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 left</source>
        <translation>ancora %1</translation>
    </message>
    <message>
        <source>no blocks left</source>
        <translation>nessun blocco rimasto</translation>
    </message>
    <message numerus="yes">
        <source>%n %1</source>
        <comment>count and colour</comment>
        <extracomment>A count and a colour: &quot;3 red&quot;.</extracomment>
        <translation>
            <numerusform>%n blocco %1</numerusform>
            <numerusform>%n blocchi di colore %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>hits %1 at %2, a run of %n changes, lands at %3</source>
        <extracomment>A strategic shot&apos;s preview: the first block hit, where, how many blocks change, where it lands.</extracomment>
        <translation>
            <numerusform>colpisce un blocco %1 alla %2, cambia %n blocco, si posa alla %3</numerusform>
            <numerusform>colpisce un blocco %1 alla %2, cambia una serie di %n, si posa alla %3</numerusform>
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
        <translation>%2 %1</translation>
    </message>
    <message numerus="yes">
        <source>%1 landed at %2; the run of %n it hit changed colour</source>
        <translation>
            <numerusform>il blocco %1 si è posato alla %2; %n blocco colpito ha cambiato colore</numerusform>
            <numerusform>il blocco %1 si è posato alla %2; la serie di %n colpita ha cambiato colore</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>gyrell::Fullscreen</name>
    <message>
        <source>&amp;Full Screen</source>
        <translation>Schermo i&amp;ntero</translation>
    </message>
</context>
<context>
    <name>gyrell::TGyrellform</name>
    <message>
        <source>&amp;Game</source>
        <translation>&amp;Gioco</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>&amp;Nuova partita</translation>
    </message>
    <message>
        <source>&amp;Preferences</source>
        <translation>&amp;Preferenze</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Aiuto</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Esci</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Visualizza</translation>
    </message>
</context>
<context>
    <name>gyrell::THelpdialog</name>
    <message>
        <source>About</source>
        <translation>Informazioni</translation>
    </message>
    <message>
        <source>The Gyrell</source>
        <extracomment>The game&apos;s name as the title of its credits.</extracomment>
        <translation>The Gyrell</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>No Warrenty is stated or implied for this product.  We are not responsible in any way for any damages incurred to you or your computer while using it.</source>
        <translation>Questo prodotto è fornito senza alcuna garanzia, esplicita o implicita. Non siamo in alcun modo responsabili di eventuali danni subiti da te o dal tuo computer durante il suo utilizzo.</translation>
    </message>
    <message>
        <source>The object of this game is to score points by creating rows of three or more blocks of the same colour.  You can &apos;fire&apos; the block shown in the status box by clicking on one of the turquoise squares around the edge of the screen.</source>
        <translation>Lo scopo del gioco è fare punti creando linee di tre o più blocchi dello stesso colore. Puoi «sparare» il blocco mostrato nel pannello di stato facendo clic su uno dei quadrati turchesi lungo il bordo dello schermo.</translation>
    </message>
    <message>
        <source>The catch is that, when a block is hit, it changes colour according to the pattern on the top right side of the screen.</source>
        <translation>La difficoltà è che, quando un blocco viene colpito, cambia colore secondo la sequenza mostrata in alto a destra dello schermo.</translation>
    </message>
    <message>
        <source>In arcade mode, there is a timer running.  If it runs out the current block is fired randomly and you lose points.</source>
        <translation>Nello stile arcade c&apos;è un conto alla rovescia. Se arriva a zero, il blocco attuale viene sparato a caso e perdi punti.</translation>
    </message>
    <message>
        <source>The number of blocks is limited; you obtain more by creating rows, but the number obtained is proportional to the number you already have.</source>
        <translation>Il numero di blocchi è limitato; ne ottieni altri creando linee, ma il numero ottenuto è proporzionale a quello che hai già.</translation>
    </message>
    <message>
        <source>You proceed to the next level by creating a row of the length specified by  the &apos;blocks to next level&apos; display.  This number starts at 3 and increases to a maximum of 5.  At the higher levels you get more points, but the timer is faster.</source>
        <translation>Passi al livello successivo creando una linea della lunghezza indicata da «Blocchi per avanzare». Questo numero parte da 3 e sale fino a un massimo di 5. Ai livelli più alti ottieni più punti, ma il conto alla rovescia è più veloce.</translation>
    </message>
    <message>
        <source>In strategic mode, all blocks in a row are cycled on one when hit.</source>
        <translation>Nello stile strategico, quando una serie di blocchi viene colpita, ognuno dei suoi blocchi avanza di un colore nel ciclo.</translation>
    </message>
    <message>
        <source>You have a limited number of blocks to complete your task, and receive more on the next level.</source>
        <translation>Hai un numero limitato di blocchi per completare il tuo compito e ne ricevi altri al livello successivo.</translation>
    </message>
    <message>
        <source>You proceed to the next level by reducing the number of blocks on the screen below 8.</source>
        <translation>Passi al livello successivo riducendo a meno di 8 il numero di blocchi sullo schermo.</translation>
    </message>
    <message>
        <source>Rules, pictures, sounds and tune made for this edition of the game. Written in C++ with Qt, SDL and FluidSynth.</source>
        <translation>Regole, immagini, suoni e musica creati per questa edizione del gioco. Scritto in C++ con Qt, SDL e FluidSynth.</translation>
    </message>
</context>
<context>
    <name>gyrell::TNewhigh</name>
    <message>
        <source>New High Score!</source>
        <translation>Nuovo record!</translation>
    </message>
    <message>
        <source>Enter your name:</source>
        <translation>Inserisci il tuo nome:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Your score of %1 takes place %2 of %3 in the high scores.</source>
        <translation>Il tuo punteggio di %1 si piazza al %2° posto su %3 nella tabella dei record.</translation>
    </message>
    <message>
        <source>That character cannot be kept in a name.</source>
        <translation>Questo carattere non può essere usato in un nome.</translation>
    </message>
</context>
<context>
    <name>gyrell::TPreferencesdialog</name>
    <message>
        <source>Preferences</source>
        <translation>Preferenze</translation>
    </message>
    <message>
        <source>Starting level</source>
        <translation>Livello iniziale</translation>
    </message>
    <message>
        <source>Level 1</source>
        <translation>Livello 1</translation>
    </message>
    <message>
        <source>Level 5</source>
        <translation>Livello 5</translation>
    </message>
    <message>
        <source>Level 10</source>
        <translation>Livello 10</translation>
    </message>
    <message>
        <source>Sound</source>
        <translation>Suono</translation>
    </message>
    <message>
        <source>Music</source>
        <translation>Musica</translation>
    </message>
    <message>
        <source>Training mode</source>
        <translation>Modalità allenamento</translation>
    </message>
    <message>
        <source>Game style</source>
        <translation>Stile di gioco</translation>
    </message>
    <message>
        <source>Arcade (Timer active, fired block changes the blocks it hits)</source>
        <translation>Arcade (conto alla rovescia attivo, il tiro cambia i blocchi colpiti)</translation>
    </message>
    <message>
        <source>Strategy (Timer inactive, fired block changes all blocks in its path)</source>
        <translation>Strategico (senza conto alla rovescia, il tiro cambia tutti i blocchi sul suo percorso)</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>In training mode, the timer does not run and the block limit does not apply, but you do not score any points.  Are you sure you want to enable it?</source>
        <translation>In modalità allenamento il conto alla rovescia non scorre e il limite di blocchi non vale, ma non fai punti. Vuoi davvero attivarla?</translation>
    </message>
</context>
<context>
    <name>gyrell::Viewmenu</name>
    <message>
        <source>Colour &amp;symbols</source>
        <translation>&amp;Simboli dei colori</translation>
    </message>
    <message>
        <source>&amp;Language</source>
        <extracomment>The View menu&apos;s submenu of languages.</extracomment>
        <translation>&amp;Lingua</translation>
    </message>
    <message>
        <source>System default</source>
        <extracomment>The language the desktop is set to.</extracomment>
        <translation>Lingua di sistema</translation>
    </message>
</context>
<context>
    <name>gyrell::Zoom</name>
    <message>
        <source>Zoom &amp;In</source>
        <translation>&amp;Ingrandisci</translation>
    </message>
    <message>
        <source>Zoom &amp;Out</source>
        <translation>&amp;Riduci</translation>
    </message>
    <message>
        <source>&amp;Actual Size</source>
        <translation>Dimensione &amp;originale</translation>
    </message>
</context>
</TS>
