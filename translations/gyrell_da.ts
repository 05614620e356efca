<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="da">
<context>
    <name>Access</name>
    <message>
        <source>%1 %2 to %3</source>
        <extracomment>What changed since the player last asked: &quot;Score 12 to 15&quot;.</extracomment>
        <translation>%1 fra %2 til %3</translation>
    </message>
    <message>
        <source>No launcher that way</source>
        <translation>Ingen kaster i den retning</translation>
    </message>
    <message>
        <source>A board of 16 by 16 cells. 68 launchers round it, 16 a side and 4 corners. Keys: S status, L line, B board, Q queue, R repeat, C changes, K column, A around, W ring. Arrows, Home, End, Page Up, Page Down, O and numbers aim. Space fires. F1 lists every key.</source>
        <extracomment>Said once when a screen-reader user first reaches the board; the key letters stay as they are.</extracomment>
        <translation>Et bræt på 16 gange 16 felter. 68 kastere rundt om, 16 på hver side og 4 i hjørnerne. Taster: S status, L linje, B bræt, Q kø, R gentag, C ændringer, K søjle, A omgivelser, W ring. Piletaster, Home, End, Page Up, Page Down, O og tal sigter. Mellemrum skyder. F1 viser alle taster.</translation>
    </message>
    <message>
        <source>Coming: %1</source>
        <translation>Herefter: %1</translation>
    </message>
    <message>
        <source>Score</source>
        <translation>Point</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>Bane</translation>
    </message>
    <message>
        <source>Blocks left</source>
        <translation>Klodser tilbage</translation>
    </message>
    <message>
        <source>%1, was %2</source>
        <translation>%1, var %2</translation>
    </message>
    <message numerus="yes">
        <source>%n more cells changed</source>
        <translation>
            <numerusform>yderligere %n felt ændret</numerusform>
            <numerusform>yderligere %n felter ændret</numerusform>
        </translation>
    </message>
    <message>
        <source>Nothing changed since you last asked</source>
        <translation>Intet er ændret, siden du sidst spurgte</translation>
    </message>
    <message>
        <source>. </source>
        <translation>. </translation>
    </message>
    <message>
        <source>Board</source>
        <translation>Bræt</translation>
    </message>
    <message>
        <source>16 rows of 16 cells</source>
        <translation>16 rækker med 16 felter</translation>
    </message>
    <message>
        <source>column %1</source>
        <translation>søjle %1</translation>
    </message>
    <message>
        <source>row %1</source>
        <translation>række %1</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Playfield</source>
        <translation>Spilleflade</translation>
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
        <translation>Brug: %1 [TILVALG]...
Spil The Gyrell, et puslespil og arkadespil: skyd farvede klodser ind på
brættet og ryd rækker på tre eller flere.

      --help     vis denne hjælp og afslut
      --version  vis versionsinformation og afslut

De indbyggede tilvalg i Qt, såsom -platform NAVN, -display SKÆRM og -style STIL,
sendes videre til Qt.

Spillet gemmer sine indstillinger, rekorder og spilletid i
$XDG_DATA_HOME/gyrell/gyrell.cfg (standard ~/.local/share/gyrell/gyrell.cfg).
Zoom og farvesymboler gemmes i
$XDG_CONFIG_HOME/gyrell/view.ini (standard ~/.config/gyrell/view.ini).

Rapportér fejl til: &lt;https://github.com/gyrell/gyrell/issues&gt;
Hjemmeside for The Gyrell: &lt;https://github.com/gyrell/gyrell&gt;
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
Copyright (C) 2026 Udviklerne af The Gyrell
Licens GPLv3+: GNU GPL v3 eller senere &lt;https://gnu.org/licenses/gpl.html&gt;.
Dette er fri software: Du kan frit ændre og videredistribuere det.
Der er INGEN GARANTI i det omfang, loven tillader.
</translation>
    </message>
    <message>
        <source>%1: write error
</source>
        <translation>%1: skrivefejl
</translation>
    </message>
    <message>
        <source>%1: %2 &apos;%3&apos;
Try &apos;%1 --help&apos; for more information.
</source>
        <translation>%1: %2 &apos;%3&apos;
Prøv &apos;%1 --help&apos; for mere information.
</translation>
    </message>
    <message>
        <source>extra operand</source>
        <translation>overskydende operand</translation>
    </message>
    <message>
        <source>%1: option &apos;%2&apos; doesn&apos;t allow an argument
Try &apos;%1 --help&apos; for more information.
</source>
        <translation>%1: tilvalget &apos;%2&apos; tillader ikke et argument
Prøv &apos;%1 --help&apos; for mere information.
</translation>
    </message>
    <message>
        <source>unrecognized option</source>
        <translation>ukendt tilvalg</translation>
    </message>
</context>
<context>
    <name>Files</name>
    <message>
        <source>Disk full</source>
        <translation>Disken er fuld</translation>
    </message>
    <message>
        <source>Read beyond end of file</source>
        <translation>Læsning ud over filens slutning</translation>
    </message>
    <message>
        <source>

The old file was kept as &quot;%1&quot;. The game starts with the default settings.</source>
        <translation>

Den gamle fil blev gemt som &quot;%1&quot;. Spillet starter med standardindstillingerne.</translation>
    </message>
    <message>
        <source>

The file is in use by another program; this game&apos;s results are kept in &quot;%1&quot; and will be added at the next start.</source>
        <translation>

Filen bruges af et andet program; dette spils resultater gemmes i &quot;%1&quot; og tilføjes ved næste start.</translation>
    </message>
    <message>
        <source>File not found</source>
        <translation>Filen blev ikke fundet</translation>
    </message>
    <message>
        <source>Path not found</source>
        <translation>Stien blev ikke fundet</translation>
    </message>
    <message>
        <source>File access denied</source>
        <translation>Adgang til filen nægtet</translation>
    </message>
    <message>
        <source>Too many open files</source>
        <translation>For mange åbne filer</translation>
    </message>
    <message>
        <source>I/O error</source>
        <translation>I/O-fejl</translation>
    </message>
    <message>
        <source>File not open</source>
        <translation>Filen er ikke åben</translation>
    </message>
    <message>
        <source>Too many symbolic links</source>
        <translation>For mange symbolske links</translation>
    </message>
    <message>
        <source>File name too long</source>
        <translation>Filnavnet er for langt</translation>
    </message>
    <message>
        <source>Not enough memory</source>
        <translation>Ikke nok hukommelse</translation>
    </message>
    <message>
        <source>I/O error %1</source>
        <translation>I/O-fejl %1</translation>
    </message>
    <message>
        <source>Too many kept files</source>
        <translation>For mange gemte filer</translation>
    </message>
</context>
<context>
    <name>Game</name>
    <message>
        <source>Are you sure you want to start a new game?</source>
        <translation>Er du sikker på, at du vil starte et nyt spil?</translation>
    </message>
    <message>
        <source>Game Over: You ran out of blocks.</source>
        <translation>Spillet er slut: Du har ikke flere klodser.</translation>
    </message>
    <message numerus="yes">
        <source>%n point bonus!</source>
        <extracomment>The panel&apos;s bonus line; at most 34 characters.</extracomment>
        <translation>
            <numerusform>%n bonuspoint!</numerusform>
            <numerusform>%n bonuspoint!</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n point bonus for blocks remaining!</source>
        <extracomment>The panel&apos;s bonus line after a strategic level; at most 34 characters.</extracomment>
        <translation>
            <numerusform>%n bonuspoint for restklodser!</numerusform>
            <numerusform>%n bonuspoint for restklodser!</numerusform>
        </translation>
    </message>
    <message>
        <source>You are now entering level %1.</source>
        <translation>Du går nu videre til bane %1.</translation>
    </message>
    <message numerus="yes">
        <source>You are now entering level %1, where you will have to simultaneously eliminate %n blocks.</source>
        <translation>
            <numerusform>Du går nu videre til bane %1, hvor du skal fjerne %n klods på én gang.</numerusform>
            <numerusform>Du går nu videre til bane %1, hvor du skal fjerne %n klodser på én gang.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Keylist</name>
    <message>
        <source>Aim and fire</source>
        <translation>Sigt og skyd</translation>
    </message>
    <message>
        <source>Arrow keys</source>
        <translation>Piletasterne</translation>
    </message>
    <message>
        <source>move between launchers</source>
        <translation>flytter mellem kasterne</translation>
    </message>
    <message>
        <source>Space or Enter</source>
        <translation>Mellemrum eller Enter</translation>
    </message>
    <message>
        <source>fires</source>
        <translation>skyder</translation>
    </message>
    <message>
        <source>Quick moves</source>
        <translation>Hurtige spring</translation>
    </message>
    <message>
        <source>, and </source>
        <translation>, og </translation>
    </message>
    <message>
        <source>Home and End</source>
        <translation>Home og End</translation>
    </message>
    <message>
        <source> go </source>
        <translation> går </translation>
    </message>
    <message>
        <source>to the ends of the side</source>
        <translation>til sidens ender</translation>
    </message>
    <message>
        <source>Page Up and Page Down</source>
        <translation>Page Up og Page Down</translation>
    </message>
    <message>
        <source>to the same number on the side before or after</source>
        <translation>til samme nummer på forrige eller næste side</translation>
    </message>
    <message>
        <source>to the launcher opposite</source>
        <translation>til kasteren overfor</translation>
    </message>
    <message>
        <source>a number from 1 to 16 (0 for 10)</source>
        <translation>et tal fra 1 til 16 (0 for 10)</translation>
    </message>
    <message>
        <source>to that launcher on the side</source>
        <translation>til kasteren med det nummer på siden</translation>
    </message>
    <message>
        <source>Review keys, spoken by a screen reader</source>
        <translation>Oversigtstaster, læst op af skærmlæseren</translation>
    </message>
    <message>
        <source>status</source>
        <translation>status</translation>
    </message>
    <message>
        <source>the line in front of the launcher</source>
        <translation>linjen foran kasteren</translation>
    </message>
    <message>
        <source>the blocks row by row</source>
        <translation>klodserne række for række</translation>
    </message>
    <message>
        <source>the coming blocks</source>
        <translation>de kommende klodser</translation>
    </message>
    <message>
        <source>say the last thing again</source>
        <translation>gentag det sidste</translation>
    </message>
    <message>
        <source>what changed since the last C</source>
        <translation>hvad der er ændret siden sidste C</translation>
    </message>
    <message>
        <source>the column where the shot would land</source>
        <translation>søjlen, hvor skuddet ville lande</translation>
    </message>
    <message>
        <source>the cells around it</source>
        <translation>felterne rundt om</translation>
    </message>
    <message>
        <source>the ring&apos;s shape</source>
        <translation>ringens form</translation>
    </message>
    <message>
        <source>help</source>
        <translation>hjælp</translation>
    </message>
    <message>
        <source>In full screen</source>
        <translation>I fuld skærm</translation>
    </message>
    <message>
        <source>Escape</source>
        <translation>Esc</translation>
    </message>
    <message>
        <source>back to the window</source>
        <translation>tilbage til vinduet</translation>
    </message>
    <message>
        <source>Alt</source>
        <translation>Alt</translation>
    </message>
    <message>
        <source>shows the menu bar</source>
        <translation>viser menulinjen</translation>
    </message>
    <message>
        <source>Game pad</source>
        <translation>Gamepad</translation>
    </message>
    <message>
        <source>With a game pad: </source>
        <translation>Med en gamepad: </translation>
    </message>
    <message>
        <source> and </source>
        <translation> og </translation>
    </message>
    <message>
        <source>the d-pad or the left stick</source>
        <translation>styrekrydset eller venstre stick</translation>
    </message>
    <message>
        <source>moves between launchers</source>
        <translation>flytter mellem kasterne</translation>
    </message>
    <message>
        <source>the shoulder buttons</source>
        <translation>skulderknapperne</translation>
    </message>
    <message>
        <source> are </source>
        <translation> er </translation>
    </message>
    <message>
        <source>the triggers</source>
        <translation>triggerne</translation>
    </message>
    <message>
        <source>the stick clicks</source>
        <translation>tryk på stickene</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Start-knappen</translation>
    </message>
    <message>
        <source>opens the Game menu</source>
        <translation>åbner menuen Spil</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Back-knappen</translation>
    </message>
    <message>
        <source>the View menu</source>
        <translation>menuen Vis</translation>
    </message>
    <message>
        <source>Game pad in menus, boxes and dialogs</source>
        <translation>Gamepad i menuer, meddelelser og dialoger</translation>
    </message>
    <message>
        <source>in boxes </source>
        <translation>i meddelelser og dialoger: </translation>
    </message>
    <message>
        <source>the d-pad</source>
        <translation>styrekrydset</translation>
    </message>
    <message>
        <source>moves</source>
        <translation>flytter markeringen</translation>
    </message>
    <message>
        <source>presses</source>
        <translation>bekræfter</translation>
    </message>
    <message>
        <source> is </source>
        <translation> virker som </translation>
    </message>
    <message>
        <source>Keys</source>
        <translation>Taster</translation>
    </message>
    <message>
        <source>Key</source>
        <extracomment>The key list&apos;s column headings.</extracomment>
        <translation>Tast</translation>
    </message>
    <message>
        <source>What it does</source>
        <translation>Funktion</translation>
    </message>
    <message>
        <source>%1 menu (%2)</source>
        <extracomment>A key list heading: the menu&apos;s name and the key that opens it.</extracomment>
        <translation>Menuen %1 (%2)</translation>
    </message>
    <message>
        <source> or </source>
        <extracomment>Between two keys that do the same, as in &quot;Ctrl++ or Ctrl+=&quot;.</extracomment>
        <translation> eller </translation>
    </message>
    <message>
        <source>&amp;Keys</source>
        <translation>&amp;Taster</translation>
    </message>
</context>
<context>
    <name>Launcher</name>
    <message>
        <source>The Gyrell cannot start: HOME is not set and user %1 has no home folder.</source>
        <translation>The Gyrell kan ikke starte: HOME er ikke sat, og bruger %1 har ingen hjemmemappe.</translation>
    </message>
    <message>
        <source>The Gyrell cannot start: its folder %1 for the settings and high scores cannot be made (%2).</source>
        <translation>The Gyrell kan ikke starte: mappen %1 til indstillinger og rekorder kan ikke oprettes (%2).</translation>
    </message>
    <message>
        <source>The Gyrell cannot start: the sound %1 cannot be linked into %2 (%3).</source>
        <translation>The Gyrell kan ikke starte: lyden %1 kan ikke linkes ind i %2 (%3).</translation>
    </message>
</context>
<context>
    <name>Main</name>
    <message>
        <source>Out of memory</source>
        <translation>Hukommelsen er opbrugt</translation>
    </message>
</context>
<context>
    <name>Panel</name>
    <message>
        <source>Score:</source>
        <extracomment>The panel&apos;s captions; the number follows each at once, and the line must fit the panel at its width of 27 &quot;0&quot; digits.</extracomment>
        <translation>Point:</translation>
    </message>
    <message>
        <source>Next block:</source>
        <translation>Næste klods:</translation>
    </message>
    <message>
        <source>Training mode active</source>
        <translation>Træningstilstand aktiv</translation>
    </message>
    <message>
        <source>Strategic mode active</source>
        <translation>Strategisk stil aktiv</translation>
    </message>
    <message>
        <source>Countdown:</source>
        <translation>Nedtælling:</translation>
    </message>
    <message>
        <source>Blocks left:</source>
        <translation>Klodser tilbage:</translation>
    </message>
    <message>
        <source>Level:</source>
        <translation>Bane:</translation>
    </message>
    <message>
        <source>Blocks to next level:</source>
        <translation>Klodser til ny bane:</translation>
    </message>
    <message>
        <source>Blocks to eliminate:</source>
        <translation>Klodser at rydde:</translation>
    </message>
    <message>
        <source>High score %1 - %2:</source>
        <extracomment>A high-score line: the place, then the name, then &quot;:&quot; and the score.</extracomment>
        <translation>Rekord %1 - %2:</translation>
    </message>
</context>
<context>
    <name>Playtime</name>
    <message>
        <source>You have been playing the Gyrell for %1, %2 and %3.</source>
        <translation>Du har spillet The Gyrell i %1, %2 og %3.</translation>
    </message>
    <message numerus="yes">
        <source>%n hour</source>
        <translation>
            <numerusform>%n time</numerusform>
            <numerusform>%n timer</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n hours</source>
        <translation>
            <numerusform>%n time</numerusform>
            <numerusform>%n timer</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n minute</source>
        <translation>
            <numerusform>%n minut</numerusform>
            <numerusform>%n minutter</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n minutes</source>
        <translation>
            <numerusform>%n minut</numerusform>
            <numerusform>%n minutter</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n second</source>
        <translation>
            <numerusform>%n sekund</numerusform>
            <numerusform>%n sekunder</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n seconds</source>
        <translation>
            <numerusform>%n sekund</numerusform>
            <numerusform>%n sekunder</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>QLineEdit</name>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Fortryd</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Omgør</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>K&amp;lip</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Kopiér</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>&amp;Sæt ind</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Slet</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Markér alt</translation>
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
        <translation>&amp;Ja</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;Nej</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuller</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Luk</translation>
    </message>
</context>
<context>
    <name>Session</name>
    <message>
        <source>There is no configuration file in the current directly, so sound and music have been deactivated.  To activate them, open the GAME menu and select PREFERENCES.</source>
        <translation>Der er ingen konfigurationsfil i den aktuelle mappe, så lyd og musik er slået fra. Åbn menuen SPIL, og vælg INDSTILLINGER for at slå dem til.</translation>
    </message>
</context>
<context>
    <name>Sound</name>
    <message>
        <source>%1: the file is empty</source>
        <translation>%1: filen er tom</translation>
    </message>
    <message>
        <source>%1: cannot load the General MIDI soundfont %2</source>
        <translation>%1: kan ikke indlæse General MIDI-soundfonten %2</translation>
    </message>
    <message>
        <source>No sound device is available, so the game is played without sound and music.</source>
        <translation>Der er ingen lydenhed til rådighed, så spillet spilles uden lyd og musik.</translation>
    </message>
    <message>
        <source>%1: the file is too large for a sound (at most %2 MB)</source>
        <translation>%1: filen er for stor til en lyd (højst %2 MB)</translation>
    </message>
    <message>
        <source>%1: the file is too large for a sound (%2 MB; at most %3 MB)</source>
        <translation>%1: filen er for stor til en lyd (%2 MB; højst %3 MB)</translation>
    </message>
    <message>
        <source>%1: not a sound file but a device, pipe or socket</source>
        <translation>%1: ikke en lydfil, men en enhed, en pipe eller en socket</translation>
    </message>
    <message>
        <source>%1: the wave file holds no sound</source>
        <translation>%1: wave-filen indeholder ingen lyd</translation>
    </message>
    <message>
        <source>%1: the sound is too long (%2 seconds; an effect may last at most %3)</source>
        <translation>%1: lyden er for lang (%2 sekunder; en effekt må højst vare %3)</translation>
    </message>
</context>
<context>
    <name>Words</name>
    <message>
        <source>row %1, column %2</source>
        <translation>række %1, søjle %2</translation>
    </message>
    <message>
        <source>row %1</source>
        <translation>række %1</translation>
    </message>
    <message>
        <source>column %1</source>
        <translation>søjle %1</translation>
    </message>
    <message>
        <source> and </source>
        <translation> og </translation>
    </message>
    <message>
        <source>, </source>
        <extracomment>A neighbour of a cell: which way, then what is there (&quot;above teal&quot;).</extracomment>
        <translation>, </translation>
    </message>
    <message numerus="yes">
        <source>%n block</source>
        <translation>
            <numerusform>%n klods</numerusform>
            <numerusform>%n klodser</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n blocks</source>
        <translation>
            <numerusform>%n klods</numerusform>
            <numerusform>%n klodser</numerusform>
        </translation>
    </message>
    <message>
        <source>a vanishing block</source>
        <translation>en forsvindende klods</translation>
    </message>
    <message>
        <source>Score: %1</source>
        <translation>Point: %1</translation>
    </message>
    <message>
        <source>Next block: %1</source>
        <translation>Næste klods: %1</translation>
    </message>
    <message>
        <source>Training mode active</source>
        <translation>Træningstilstand aktiv</translation>
    </message>
    <message>
        <source>Strategic mode active</source>
        <translation>Strategisk stil aktiv</translation>
    </message>
    <message numerus="yes">
        <source>Countdown: %n seconds</source>
        <translation>
            <numerusform>Nedtælling: %n sekund</numerusform>
            <numerusform>Nedtælling: %n sekunder</numerusform>
        </translation>
    </message>
    <message>
        <source>Blocks left: %1</source>
        <translation>Klodser tilbage: %1</translation>
    </message>
    <message>
        <source>Level: %1</source>
        <translation>Bane: %1</translation>
    </message>
    <message>
        <source>Blocks to next level: %1</source>
        <translation>Klodser til ny bane: %1</translation>
    </message>
    <message>
        <source>Blocks to eliminate: %1</source>
        <translation>Klodser at rydde: %1</translation>
    </message>
    <message>
        <source>High score %1 - %2: %3</source>
        <extracomment>A high-score line: place, name, score.</extracomment>
        <translation>Rekord %1 - %2: %3</translation>
    </message>
    <message>
        <source>green</source>
        <translation>grøn</translation>
    </message>
    <message>
        <source>teal</source>
        <translation>turkis</translation>
    </message>
    <message>
        <source>blue</source>
        <translation>blå</translation>
    </message>
    <message>
        <source>purple</source>
        <translation>lilla</translation>
    </message>
    <message>
        <source>red</source>
        <translation>rød</translation>
    </message>
    <message>
        <source>orange</source>
        <translation>orange</translation>
    </message>
    <message>
        <source>vanishing, %1 of 5</source>
        <translation>forsvinder, %1 af 5</translation>
    </message>
    <message>
        <source>launcher, flashing</source>
        <translation>kaster, blinker</translation>
    </message>
    <message>
        <source>launcher</source>
        <translation>kaster</translation>
    </message>
    <message>
        <source>empty</source>
        <translation>tom</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Top-left corner</source>
        <translation>Øverste venstre hjørne</translation>
    </message>
    <message>
        <source>Top-right corner</source>
        <translation>Øverste højre hjørne</translation>
    </message>
    <message>
        <source>Bottom-left corner</source>
        <translation>Nederste venstre hjørne</translation>
    </message>
    <message>
        <source>Bottom-right corner</source>
        <translation>Nederste højre hjørne</translation>
    </message>
    <message>
        <source>Top %1</source>
        <extracomment>A launcher on the top side, by its column.</extracomment>
        <translation>Øverst %1</translation>
    </message>
    <message>
        <source>Bottom %1</source>
        <extracomment>A launcher on the bottom side, by its column.</extracomment>
        <translation>Nederst %1</translation>
    </message>
    <message>
        <source>Left %1</source>
        <extracomment>A launcher on the left side, by its row.</extracomment>
        <translation>Venstre %1</translation>
    </message>
    <message>
        <source>Right %1</source>
        <extracomment>A launcher on the right side, by its row.</extracomment>
        <translation>Højre %1</translation>
    </message>
    <message>
        <source>blocked by the %1 block in flight</source>
        <translation>blokeret, %1 er stadig i luften</translation>
    </message>
    <message>
        <source>blocked by %1</source>
        <translation>blokeret af %1</translation>
    </message>
    <message>
        <source>the level ends before it lands</source>
        <translation>banen slutter, før den lander</translation>
    </message>
    <message>
        <source>hits %1 at %2, it turns %3, lands at %4</source>
        <extracomment>A shot&apos;s preview: what it hits, where, what that turns into, where the fired block lands.</extracomment>
        <translation>rammer %1 i %2, som bliver %3, lander i %4</translation>
    </message>
    <message>
        <source>stops at a vanishing block at %1, lands at %2</source>
        <translation>standser ved en forsvindende klods i %1, lander i %2</translation>
    </message>
    <message>
        <source>clear path</source>
        <translation>fri vej</translation>
    </message>
    <message>
        <source>clear path; as it leaves, %1 vanish</source>
        <translation>fri vej; mens den flyver ud, forsvinder %1</translation>
    </message>
    <message>
        <source>%1; no line</source>
        <translation>%1; ingen række</translation>
    </message>
    <message>
        <source>%1; makes %2, they vanish</source>
        <translation>%1; danner %2, som forsvinder</translation>
    </message>
    <message>
        <source>Colour cycle: green, teal, blue, purple, red, orange, then green again</source>
        <translation>Farvecyklus: grøn, turkis, blå, lilla, rød, orange, derefter grøn igen</translation>
    </message>
    <message>
        <source>Queue: %1</source>
        <translation>Kø: %1</translation>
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
            <numerusform>%n tom</numerusform>
            <numerusform>%n tomme</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 at %2</source>
        <translation>%1 i %2</translation>
    </message>
    <message>
        <source>%1: all empty</source>
        <translation>%1: helt tom</translation>
    </message>
    <message>
        <source>Row %1: %2. </source>
        <translation>Række %1: %2. </translation>
    </message>
    <message>
        <source>The board is empty.</source>
        <translation>Brættet er tomt.</translation>
    </message>
    <message>
        <source>%1 on the board.</source>
        <translation>%1 på brættet.</translation>
    </message>
    <message>
        <source>Column %1 is outside the board.</source>
        <translation>Søjle %1 ligger uden for brættet.</translation>
    </message>
    <message>
        <source>%1 at row %2</source>
        <translation>%1 i række %2</translation>
    </message>
    <message>
        <source>Column %1: empty.</source>
        <translation>Søjle %1: tom.</translation>
    </message>
    <message>
        <source>Column %1: %2.</source>
        <translation>Søjle %1: %2.</translation>
    </message>
    <message>
        <source>above</source>
        <translation>oppe</translation>
    </message>
    <message>
        <source>above right</source>
        <translation>oppe til højre</translation>
    </message>
    <message>
        <source>right</source>
        <translation>til højre</translation>
    </message>
    <message>
        <source>below right</source>
        <translation>nede til højre</translation>
    </message>
    <message>
        <source>below</source>
        <translation>nede</translation>
    </message>
    <message>
        <source>below left</source>
        <translation>nede til venstre</translation>
    </message>
    <message>
        <source>left</source>
        <translation>til venstre</translation>
    </message>
    <message>
        <source>above left</source>
        <translation>oppe til venstre</translation>
    </message>
    <message>
        <source>off the board</source>
        <translation>uden for brættet</translation>
    </message>
    <message>
        <source>Around %1, %2: %3.</source>
        <translation>Omkring %1, %2: %3.</translation>
    </message>
    <message>
        <source>%1 launchers ring the %2 by %2 board, %2 on each side firing straight across and one at each corner firing diagonally; the arrow keys walk along the sides and turn at the corners, and an arrow pointing into the board jumps straight across to the facing launcher.</source>
        <translation>%1 kastere omgiver brættet på %2 gange %2 felter, %2 på hver side, der skyder lige over, og én i hvert hjørne, der skyder diagonalt; piletasterne går langs siderne og drejer ved hjørnerne, og en pil, der peger ind mod brættet, springer lige over til kasteren overfor.</translation>
    </message>
    <message>
        <source>the %1 block on %2 is gone</source>
        <translation>%1 på %2 er væk</translation>
    </message>
    <message>
        <source>the %1 block in flight stays at %2</source>
        <translation>%1 i luften bliver liggende i %2</translation>
    </message>
    <message numerus="yes">
        <source>automatic launch of %1 from %2, %n points off</source>
        <translation>
            <numerusform>automatisk skud: %1 fra %2, %n point fratrukket</numerusform>
            <numerusform>automatisk skud: %1 fra %2, %n point fratrukket</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 flew off the board</source>
        <translation>%1 flyver ud af brættet</translation>
    </message>
    <message>
        <source>%1 was lost at a blocked launcher</source>
        <translation>%1 går tabt ved en blokeret kaster</translation>
    </message>
    <message>
        <source>%1 landed at %2 in front of a vanishing block</source>
        <translation>%1 lander i %2 foran en forsvindende klods</translation>
    </message>
    <message>
        <source>%1 landed at %2; the %3 it hit turned %4</source>
        <translation>%1 lander i %2; den ramte %3 bliver %4</translation>
    </message>
    <message>
        <source>%1 vanished</source>
        <translation>%1 forsvandt</translation>
    </message>
    <message numerus="yes">
        <source>%1 vanished, a %n point bonus, score %2</source>
        <translation>
            <numerusform>%1 forsvandt, %n bonuspoint, i alt %2</numerusform>
            <numerusform>%1 forsvandt, %n bonuspoint, i alt %2</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 vanished, %n point, score %2</source>
        <translation>
            <numerusform>%1 forsvandt, %n point, i alt %2</numerusform>
            <numerusform>%1 forsvandt, %n point, i alt %2</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 vanished, %n points, score %2</source>
        <translation>
            <numerusform>%1 forsvandt, %n point, i alt %2</numerusform>
            <numerusform>%1 forsvandt, %n point, i alt %2</numerusform>
        </translation>
    </message>
    <message>
        <source>Level %1, score %2</source>
        <translation>Bane %1, %2 point</translation>
    </message>
    <message numerus="yes">
        <source>%n seconds</source>
        <translation>
            <numerusform>%n sekund</numerusform>
            <numerusform>%n sekunder</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 left</source>
        <translation>%1 tilbage</translation>
    </message>
    <message>
        <source>no blocks left</source>
        <translation>ingen klodser tilbage</translation>
    </message>
    <message numerus="yes">
        <source>%n %1</source>
        <comment>count and colour</comment>
        <extracomment>A count and a colour: &quot;3 red&quot;.</extracomment>
        <translation>
            <numerusform>%n klods i farven %1</numerusform>
            <numerusform>%n klodser i farven %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>hits %1 at %2, a run of %n changes, lands at %3</source>
        <extracomment>A strategic shot&apos;s preview: the first block hit, where, how many blocks change, where it lands.</extracomment>
        <translation>
            <numerusform>rammer %1 i %2, %n klods skifter farve, lander i %3</numerusform>
            <numerusform>rammer %1 i %2, %n klodser skifter farve, lander i %3</numerusform>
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
            <numerusform>%1 lander i %2; %n ramt klods skifter farve</numerusform>
            <numerusform>%1 lander i %2; de %n ramte klodser skifter farve</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>gyrell::Fullscreen</name>
    <message>
        <source>&amp;Full Screen</source>
        <translation>&amp;Fuld skærm</translation>
    </message>
</context>
<context>
    <name>gyrell::TGyrellform</name>
    <message>
        <source>&amp;Game</source>
        <translation>&amp;Spil</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>&amp;Nyt</translation>
    </message>
    <message>
        <source>&amp;Preferences</source>
        <translation>&amp;Indstillinger</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hjælp</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Afslut</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Vis</translation>
    </message>
</context>
<context>
    <name>gyrell::THelpdialog</name>
    <message>
        <source>About</source>
        <translation>Om spillet</translation>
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
        <translation>Der gives ingen garanti for dette produkt, hverken udtrykkelig eller underforstået. Vi er på ingen måde ansvarlige for skader, som du eller din computer måtte lide ved brugen af det.</translation>
    </message>
    <message>
        <source>The object of this game is to score points by creating rows of three or more blocks of the same colour.  You can &apos;fire&apos; the block shown in the status box by clicking on one of the turquoise squares around the edge of the screen.</source>
        <translation>Formålet med spillet er at score point ved at danne rækker med tre eller flere klodser i samme farve. Du &quot;skyder&quot; klodsen, der vises i statusfeltet, ved at klikke på et af de turkise felter langs skærmens kant.</translation>
    </message>
    <message>
        <source>The catch is that, when a block is hit, it changes colour according to the pattern on the top right side of the screen.</source>
        <translation>Fidusen er, at en klods, der bliver ramt, skifter farve efter mønstret øverst til højre på skærmen.</translation>
    </message>
    <message>
        <source>In arcade mode, there is a timer running.  If it runs out the current block is fired randomly and you lose points.</source>
        <translation>I arkadestilen kører en nedtælling. Når den løber ud, bliver den aktuelle klods skudt af tilfældigt, og du mister point.</translation>
    </message>
    <message>
        <source>The number of blocks is limited; you obtain more by creating rows, but the number obtained is proportional to the number you already have.</source>
        <translation>Antallet af klodser er begrænset; du får flere ved at danne rækker, men hvor mange du får, står i forhold til, hvor mange du allerede har.</translation>
    </message>
    <message>
        <source>You proceed to the next level by creating a row of the length specified by  the &apos;blocks to next level&apos; display.  This number starts at 3 and increases to a maximum of 5.  At the higher levels you get more points, but the timer is faster.</source>
        <translation>Du går videre til næste bane ved at danne en række af den længde, som &quot;Klodser til ny bane&quot; viser. Tallet starter ved 3 og stiger til højst 5. På de højere baner får du flere point, men nedtællingen går hurtigere.</translation>
    </message>
    <message>
        <source>In strategic mode, all blocks in a row are cycled on one when hit.</source>
        <translation>I den strategiske stil skifter alle klodser i en række til næste farve, når de bliver ramt.</translation>
    </message>
    <message>
        <source>You have a limited number of blocks to complete your task, and receive more on the next level.</source>
        <translation>Du har et begrænset antal klodser til at løse opgaven og får flere på næste bane.</translation>
    </message>
    <message>
        <source>You proceed to the next level by reducing the number of blocks on the screen below 8.</source>
        <translation>Du går videre til næste bane ved at få antallet af klodser på brættet under 8.</translation>
    </message>
    <message>
        <source>Rules, pictures, sounds and tune made for this edition of the game. Written in C++ with Qt, SDL and FluidSynth.</source>
        <translation>Regler, billeder, lyde og melodi er lavet til denne udgave af spillet. Skrevet i C++ med Qt, SDL og FluidSynth.</translation>
    </message>
</context>
<context>
    <name>gyrell::TNewhigh</name>
    <message>
        <source>New High Score!</source>
        <translation>Ny rekord!</translation>
    </message>
    <message>
        <source>Enter your name:</source>
        <translation>Skriv dit navn:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Your score of %1 takes place %2 of %3 in the high scores.</source>
        <translation>Med %1 point får du plads %2 af %3 på rekordlisten.</translation>
    </message>
    <message>
        <source>That character cannot be kept in a name.</source>
        <translation>Det tegn kan ikke gemmes i et navn.</translation>
    </message>
</context>
<context>
    <name>gyrell::TPreferencesdialog</name>
    <message>
        <source>Preferences</source>
        <translation>Indstillinger</translation>
    </message>
    <message>
        <source>Starting level</source>
        <translation>Startbane</translation>
    </message>
    <message>
        <source>Level 1</source>
        <translation>Bane 1</translation>
    </message>
    <message>
        <source>Level 5</source>
        <translation>Bane 5</translation>
    </message>
    <message>
        <source>Level 10</source>
        <translation>Bane 10</translation>
    </message>
    <message>
        <source>Sound</source>
        <translation>Lyd</translation>
    </message>
    <message>
        <source>Music</source>
        <translation>Musik</translation>
    </message>
    <message>
        <source>Training mode</source>
        <translation>Træningstilstand</translation>
    </message>
    <message>
        <source>Game style</source>
        <translation>Spillestil</translation>
    </message>
    <message>
        <source>Arcade (Timer active, fired block changes the blocks it hits)</source>
        <translation>Arkade (med nedtælling, klodsen ændrer den klods, den rammer)</translation>
    </message>
    <message>
        <source>Strategy (Timer inactive, fired block changes all blocks in its path)</source>
        <translation>Strategisk (uden nedtælling, klodsen ændrer alle klodser på sin vej)</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annullér</translation>
    </message>
    <message>
        <source>In training mode, the timer does not run and the block limit does not apply, but you do not score any points.  Are you sure you want to enable it?</source>
        <translation>I træningstilstand kører nedtællingen ikke, og antallet af klodser er ubegrænset, men du får ingen point. Er du sikker på, at du vil slå den til?</translation>
    </message>
</context>
<context>
    <name>gyrell::Viewmenu</name>
    <message>
        <source>Colour &amp;symbols</source>
        <translation>Farve&amp;symboler</translation>
    </message>
    <message>
        <source>&amp;Language</source>
        <extracomment>The View menu&apos;s submenu of languages.</extracomment>
        <translation>S&amp;prog</translation>
    </message>
    <message>
        <source>System default</source>
        <extracomment>The language the desktop is set to.</extracomment>
        <translation>Systemstandard</translation>
    </message>
</context>
<context>
    <name>gyrell::Zoom</name>
    <message>
        <source>Zoom &amp;In</source>
        <translation>Zoom &amp;ind</translation>
    </message>
    <message>
        <source>Zoom &amp;Out</source>
        <translation>Zoom &amp;ud</translation>
    </message>
    <message>
        <source>&amp;Actual Size</source>
        <translation>&amp;Normal størrelse</translation>
    </message>
</context>
</TS>
