<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nb">
<context>
    <name>Access</name>
    <message>
        <source>%1 %2 to %3</source>
        <extracomment>What changed since the player last asked: &quot;Score 12 to 15&quot;.</extracomment>
        <translation>%1 fra %2 til %3</translation>
    </message>
    <message>
        <source>No launcher that way</source>
        <translation>Ingen kaster i den retningen</translation>
    </message>
    <message>
        <source>A board of 16 by 16 cells. 68 launchers round it, 16 a side and 4 corners. Keys: S status, L line, B board, Q queue, R repeat, C changes, K column, A around, W ring. Arrows, Home, End, Page Up, Page Down, O and numbers aim. Space fires. F1 lists every key.</source>
        <extracomment>Said once when a screen-reader user first reaches the board; the key letters stay as they are.</extracomment>
        <translation>Et brett på 16 ganger 16 ruter. 68 kastere rundt, 16 på hver side og 4 i hjørnene. Taster: S status, L linje, B brett, Q kø, R gjenta, C endringer, K kolonne, A omgivelser, W ring. Piltaster, Home, End, Page Up, Page Down, O og tall sikter. Mellomrom skyter. F1 viser alle taster.</translation>
    </message>
    <message>
        <source>Coming: %1</source>
        <translation>Kommende: %1</translation>
    </message>
    <message>
        <source>Score</source>
        <translation>Poeng</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>Nivå</translation>
    </message>
    <message>
        <source>Blocks left</source>
        <translation>Klosser igjen</translation>
    </message>
    <message>
        <source>%1, was %2</source>
        <translation>%1, var %2</translation>
    </message>
    <message numerus="yes">
        <source>%n more cells changed</source>
        <translation>
            <numerusform>ytterligere %n rute endret</numerusform>
            <numerusform>ytterligere %n ruter endret</numerusform>
        </translation>
    </message>
    <message>
        <source>Nothing changed since you last asked</source>
        <translation>Ingenting er endret siden du spurte sist</translation>
    </message>
    <message>
        <source>. </source>
        <translation>. </translation>
    </message>
    <message>
        <source>Board</source>
        <translation>Brett</translation>
    </message>
    <message>
        <source>16 rows of 16 cells</source>
        <translation>16 rader med 16 ruter</translation>
    </message>
    <message>
        <source>column %1</source>
        <translation>kolonne %1</translation>
    </message>
    <message>
        <source>row %1</source>
        <translation>rad %1</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Playfield</source>
        <translation>Spilleflate</translation>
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
        <translation>Bruk: %1 [VALG]...
Spill The Gyrell, et puslespill og arkadespill: skyt fargede klosser inn på
brettet og fjern rader på tre eller flere.

      --help     vis denne hjelpeteksten og avslutt
      --version  vis versjonsinformasjon og avslutt

Standardvalgene til Qt, som -platform NAVN, -display SKJERM og -style STIL,
sendes videre til Qt.

Spillet lagrer innstillinger, rekorder og spilletid i
$XDG_DATA_HOME/gyrell/gyrell.cfg (standard ~/.local/share/gyrell/gyrell.cfg).
Zoom og fargesymboler lagres i
$XDG_CONFIG_HOME/gyrell/view.ini (standard ~/.config/gyrell/view.ini).

Rapporter feil til: &lt;https://github.com/gyrell/gyrell/issues&gt;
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
Copyright (C) 2026 Utviklerne av The Gyrell
Lisens GPLv3+: GNU GPL v3 eller senere &lt;https://gnu.org/licenses/gpl.html&gt;.
Dette er fri programvare: Du kan fritt endre og dele den videre.
Det gis INGEN GARANTI, så langt loven tillater.
</translation>
    </message>
    <message>
        <source>%1: write error
</source>
        <translation>%1: skrivefeil
</translation>
    </message>
    <message>
        <source>%1: %2 &apos;%3&apos;
Try &apos;%1 --help&apos; for more information.
</source>
        <translation>%1: %2 «%3»
Prøv «%1 --help» for mer informasjon.
</translation>
    </message>
    <message>
        <source>extra operand</source>
        <translation>overflødig operand</translation>
    </message>
    <message>
        <source>%1: option &apos;%2&apos; doesn&apos;t allow an argument
Try &apos;%1 --help&apos; for more information.
</source>
        <translation>%1: valget «%2» tillater ikke argumenter
Prøv «%1 --help» for mer informasjon.
</translation>
    </message>
    <message>
        <source>unrecognized option</source>
        <translation>ukjent valg</translation>
    </message>
</context>
<context>
    <name>Files</name>
    <message>
        <source>Disk full</source>
        <translation>Disken er full</translation>
    </message>
    <message>
        <source>Read beyond end of file</source>
        <translation>Lesing forbi slutten av filen</translation>
    </message>
    <message>
        <source>

The old file was kept as &quot;%1&quot;. The game starts with the default settings.</source>
        <translation>

Den gamle filen ble tatt vare på som «%1». Spillet starter med standardinnstillingene.</translation>
    </message>
    <message>
        <source>

The file is in use by another program; this game&apos;s results are kept in &quot;%1&quot; and will be added at the next start.</source>
        <translation>

Filen brukes av et annet program; resultatene fra dette spillet lagres i «%1» og legges til ved neste oppstart.</translation>
    </message>
    <message>
        <source>File not found</source>
        <translation>Fant ikke filen</translation>
    </message>
    <message>
        <source>Path not found</source>
        <translation>Fant ikke stien</translation>
    </message>
    <message>
        <source>File access denied</source>
        <translation>Ingen tilgang til filen</translation>
    </message>
    <message>
        <source>Too many open files</source>
        <translation>For mange åpne filer</translation>
    </message>
    <message>
        <source>I/O error</source>
        <translation>Inn/ut-feil</translation>
    </message>
    <message>
        <source>File not open</source>
        <translation>Filen er ikke åpen</translation>
    </message>
    <message>
        <source>Too many symbolic links</source>
        <translation>For mange symbolske lenker</translation>
    </message>
    <message>
        <source>File name too long</source>
        <translation>Filnavnet er for langt</translation>
    </message>
    <message>
        <source>Not enough memory</source>
        <translation>Ikke nok minne</translation>
    </message>
    <message>
        <source>I/O error %1</source>
        <translation>Inn/ut-feil %1</translation>
    </message>
    <message>
        <source>Too many kept files</source>
        <translation>For mange lagrede filer</translation>
    </message>
</context>
<context>
    <name>Game</name>
    <message>
        <source>Are you sure you want to start a new game?</source>
        <translation>Er du sikker på at du vil starte et nytt spill?</translation>
    </message>
    <message>
        <source>Game Over: You ran out of blocks.</source>
        <translation>Spillet er over: Du er tom for klosser.</translation>
    </message>
    <message numerus="yes">
        <source>%n point bonus!</source>
        <extracomment>The panel&apos;s bonus line; at most 34 characters.</extracomment>
        <translation>
            <numerusform>%n bonuspoeng!</numerusform>
            <numerusform>%n bonuspoeng!</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n point bonus for blocks remaining!</source>
        <extracomment>The panel&apos;s bonus line after a strategic level; at most 34 characters.</extracomment>
        <translation>
            <numerusform>%n bonuspoeng for restklosser!</numerusform>
            <numerusform>%n bonuspoeng for restklosser!</numerusform>
        </translation>
    </message>
    <message>
        <source>You are now entering level %1.</source>
        <translation>Du går nå videre til nivå %1.</translation>
    </message>
    <message numerus="yes">
        <source>You are now entering level %1, where you will have to simultaneously eliminate %n blocks.</source>
        <translation>
            <numerusform>Du går nå videre til nivå %1, der du må fjerne %n kloss samtidig.</numerusform>
            <numerusform>Du går nå videre til nivå %1, der du må fjerne %n klosser samtidig.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Keylist</name>
    <message>
        <source>Aim and fire</source>
        <translation>Sikt og skyt</translation>
    </message>
    <message>
        <source>Arrow keys</source>
        <translation>Piltastene</translation>
    </message>
    <message>
        <source>move between launchers</source>
        <translation>flytter mellom kasterne</translation>
    </message>
    <message>
        <source>Space or Enter</source>
        <translation>Mellomrom eller Enter</translation>
    </message>
    <message>
        <source>fires</source>
        <translation>skyter</translation>
    </message>
    <message>
        <source>Quick moves</source>
        <translation>Hurtige hopp</translation>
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
        <translation>til endene av siden</translation>
    </message>
    <message>
        <source>Page Up and Page Down</source>
        <translation>Page Up og Page Down</translation>
    </message>
    <message>
        <source>to the same number on the side before or after</source>
        <translation>til samme nummer på forrige eller neste side</translation>
    </message>
    <message>
        <source>to the launcher opposite</source>
        <translation>til kasteren rett overfor</translation>
    </message>
    <message>
        <source>a number from 1 to 16 (0 for 10)</source>
        <translation>et tall fra 1 til 16 (0 for 10)</translation>
    </message>
    <message>
        <source>to that launcher on the side</source>
        <translation>til kasteren med det nummeret på siden</translation>
    </message>
    <message>
        <source>Review keys, spoken by a screen reader</source>
        <translation>Oversiktstaster, lest opp av skjermleseren</translation>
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
        <translation>klossene rad for rad</translation>
    </message>
    <message>
        <source>the coming blocks</source>
        <translation>de kommende klossene</translation>
    </message>
    <message>
        <source>say the last thing again</source>
        <translation>gjenta det siste</translation>
    </message>
    <message>
        <source>what changed since the last C</source>
        <translation>hva som er endret siden forrige C</translation>
    </message>
    <message>
        <source>the column where the shot would land</source>
        <translation>kolonnen der skuddet ville lande</translation>
    </message>
    <message>
        <source>the cells around it</source>
        <translation>rutene rundt</translation>
    </message>
    <message>
        <source>the ring&apos;s shape</source>
        <translation>formen på ringen</translation>
    </message>
    <message>
        <source>help</source>
        <translation>hjelp</translation>
    </message>
    <message>
        <source>In full screen</source>
        <translation>I fullskjerm</translation>
    </message>
    <message>
        <source>Escape</source>
        <translation>Esc</translation>
    </message>
    <message>
        <source>back to the window</source>
        <translation>tilbake til vinduet</translation>
    </message>
    <message>
        <source>Alt</source>
        <translation>Alt</translation>
    </message>
    <message>
        <source>shows the menu bar</source>
        <translation>viser menylinjen</translation>
    </message>
    <message>
        <source>Game pad</source>
        <translation>Spillkontroller</translation>
    </message>
    <message>
        <source>With a game pad: </source>
        <translation>Med en spillkontroller: </translation>
    </message>
    <message>
        <source> and </source>
        <translation> og </translation>
    </message>
    <message>
        <source>the d-pad or the left stick</source>
        <translation>styrekorset eller venstre stikke</translation>
    </message>
    <message>
        <source>moves between launchers</source>
        <translation>flytter mellom kasterne</translation>
    </message>
    <message>
        <source>the shoulder buttons</source>
        <translation>skulderknappene</translation>
    </message>
    <message>
        <source> are </source>
        <translation> er </translation>
    </message>
    <message>
        <source>the triggers</source>
        <translation>avtrekkerne</translation>
    </message>
    <message>
        <source>the stick clicks</source>
        <translation>trykk på stikkene</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Start-knappen</translation>
    </message>
    <message>
        <source>opens the Game menu</source>
        <translation>åpner menyen Spill</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Back-knappen</translation>
    </message>
    <message>
        <source>the View menu</source>
        <translation>menyen Vis</translation>
    </message>
    <message>
        <source>Game pad in menus, boxes and dialogs</source>
        <translation>Spillkontroller i menyer, meldinger og dialoger</translation>
    </message>
    <message>
        <source>in boxes </source>
        <translation>i meldinger og dialoger: </translation>
    </message>
    <message>
        <source>the d-pad</source>
        <translation>styrekorset</translation>
    </message>
    <message>
        <source>moves</source>
        <translation>flytter markeringen</translation>
    </message>
    <message>
        <source>presses</source>
        <translation>bekrefter</translation>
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
        <translation>Funksjon</translation>
    </message>
    <message>
        <source>%1 menu (%2)</source>
        <extracomment>A key list heading: the menu&apos;s name and the key that opens it.</extracomment>
        <translation>Menyen %1 (%2)</translation>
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
        <translation>The Gyrell kan ikke starte: HOME er ikke satt, og bruker %1 har ingen hjemmemappe.</translation>
    </message>
    <message>
        <source>The Gyrell cannot start: its folder %1 for the settings and high scores cannot be made (%2).</source>
        <translation>The Gyrell kan ikke starte: mappen %1 for innstillinger og rekorder kan ikke opprettes (%2).</translation>
    </message>
    <message>
        <source>The Gyrell cannot start: the sound %1 cannot be linked into %2 (%3).</source>
        <translation>The Gyrell kan ikke starte: lyden %1 kan ikke lenkes inn i %2 (%3).</translation>
    </message>
</context>
<context>
    <name>Main</name>
    <message>
        <source>Out of memory</source>
        <translation>Tomt for minne</translation>
    </message>
</context>
<context>
    <name>Panel</name>
    <message>
        <source>Score:</source>
        <extracomment>The panel&apos;s captions; the number follows each at once, and the line must fit the panel at its width of 27 &quot;0&quot; digits.</extracomment>
        <translation>Poeng:</translation>
    </message>
    <message>
        <source>Next block:</source>
        <translation>Neste kloss:</translation>
    </message>
    <message>
        <source>Training mode active</source>
        <translation>Treningsmodus aktiv</translation>
    </message>
    <message>
        <source>Strategic mode active</source>
        <translation>Strategisk stil aktiv</translation>
    </message>
    <message>
        <source>Countdown:</source>
        <translation>Nedtelling:</translation>
    </message>
    <message>
        <source>Blocks left:</source>
        <translation>Klosser igjen:</translation>
    </message>
    <message>
        <source>Level:</source>
        <translation>Nivå:</translation>
    </message>
    <message>
        <source>Blocks to next level:</source>
        <translation>Lengde for nytt nivå:</translation>
    </message>
    <message>
        <source>Blocks to eliminate:</source>
        <translation>Klosser å fjerne:</translation>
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
        <translation>Du har spilt The Gyrell i %1, %2 og %3.</translation>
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
            <numerusform>%n minutt</numerusform>
            <numerusform>%n minutter</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n minutes</source>
        <translation>
            <numerusform>%n minutt</numerusform>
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
        <translation>&amp;Angre</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Gjør om</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>Klipp &amp;ut</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Kopier</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>&amp;Lim inn</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Slett</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Merk alt</translation>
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
        <translation>&amp;Nei</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Avbryt</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Lukk</translation>
    </message>
</context>
<context>
    <name>Session</name>
    <message>
        <source>There is no configuration file in the current directly, so sound and music have been deactivated.  To activate them, open the GAME menu and select PREFERENCES.</source>
        <translation>Det finnes ingen konfigurasjonsfil i gjeldende mappe, så lyd og musikk er slått av. Åpne menyen SPILL og velg INNSTILLINGER for å slå dem på.</translation>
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
        <translation>%1: kan ikke laste inn General MIDI-lydfonten %2</translation>
    </message>
    <message>
        <source>No sound device is available, so the game is played without sound and music.</source>
        <translation>Ingen lydenhet er tilgjengelig, så spillet spilles uten lyd og musikk.</translation>
    </message>
    <message>
        <source>%1: the file is too large for a sound (at most %2 MB)</source>
        <translation>%1: filen er for stor for en lyd (høyst %2 MB)</translation>
    </message>
    <message>
        <source>%1: the file is too large for a sound (%2 MB; at most %3 MB)</source>
        <translation>%1: filen er for stor for en lyd (%2 MB; høyst %3 MB)</translation>
    </message>
    <message>
        <source>%1: not a sound file but a device, pipe or socket</source>
        <translation>%1: ikke en lydfil, men en enhet, en pipe eller en socket</translation>
    </message>
    <message>
        <source>%1: the wave file holds no sound</source>
        <translation>%1: wave-filen inneholder ingen lyd</translation>
    </message>
    <message>
        <source>%1: the sound is too long (%2 seconds; an effect may last at most %3)</source>
        <translation>%1: lyden er for lang (%2 sekunder; en effekt kan vare høyst %3)</translation>
    </message>
</context>
<context>
    <name>Words</name>
    <message>
        <source>row %1, column %2</source>
        <translation>rad %1, kolonne %2</translation>
    </message>
    <message>
        <source>row %1</source>
        <translation>rad %1</translation>
    </message>
    <message>
        <source>column %1</source>
        <translation>kolonne %1</translation>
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
            <numerusform>%n kloss</numerusform>
            <numerusform>%n klosser</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n blocks</source>
        <translation>
            <numerusform>%n kloss</numerusform>
            <numerusform>%n klosser</numerusform>
        </translation>
    </message>
    <message>
        <source>a vanishing block</source>
        <translation>en forsvinnende kloss</translation>
    </message>
    <message>
        <source>Score: %1</source>
        <translation>Poeng: %1</translation>
    </message>
    <message>
        <source>Next block: %1</source>
        <translation>Neste kloss: %1</translation>
    </message>
    <message>
        <source>Training mode active</source>
        <translation>Treningsmodus aktiv</translation>
    </message>
    <message>
        <source>Strategic mode active</source>
        <translation>Strategisk stil aktiv</translation>
    </message>
    <message numerus="yes">
        <source>Countdown: %n seconds</source>
        <translation>
            <numerusform>Nedtelling: %n sekund</numerusform>
            <numerusform>Nedtelling: %n sekunder</numerusform>
        </translation>
    </message>
    <message>
        <source>Blocks left: %1</source>
        <translation>Klosser igjen: %1</translation>
    </message>
    <message>
        <source>Level: %1</source>
        <translation>Nivå: %1</translation>
    </message>
    <message>
        <source>Blocks to next level: %1</source>
        <translation>Lengde for nytt nivå: %1</translation>
    </message>
    <message>
        <source>Blocks to eliminate: %1</source>
        <translation>Klosser å fjerne: %1</translation>
    </message>
    <message>
        <source>High score %1 - %2: %3</source>
        <extracomment>A high-score line: place, name, score.</extracomment>
        <translation>Rekord %1 - %2: %3</translation>
    </message>
    <message>
        <source>green</source>
        <translation>grønn</translation>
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
        <translation>oransje</translation>
    </message>
    <message>
        <source>vanishing, %1 of 5</source>
        <translation>forsvinner, %1 av 5</translation>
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
        <translation>Øvre venstre hjørne</translation>
    </message>
    <message>
        <source>Top-right corner</source>
        <translation>Øvre høyre hjørne</translation>
    </message>
    <message>
        <source>Bottom-left corner</source>
        <translation>Nedre venstre hjørne</translation>
    </message>
    <message>
        <source>Bottom-right corner</source>
        <translation>Nedre høyre hjørne</translation>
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
        <translation>Høyre %1</translation>
    </message>
    <message>
        <source>blocked by the %1 block in flight</source>
        <translation>blokkert, %1 er fortsatt i lufta</translation>
    </message>
    <message>
        <source>blocked by %1</source>
        <translation>blokkert av %1</translation>
    </message>
    <message>
        <source>the level ends before it lands</source>
        <translation>nivået slutter før den lander</translation>
    </message>
    <message>
        <source>hits %1 at %2, it turns %3, lands at %4</source>
        <extracomment>A shot&apos;s preview: what it hits, where, what that turns into, where the fired block lands.</extracomment>
        <translation>treffer %1 på %2, som blir %3, lander på %4</translation>
    </message>
    <message>
        <source>stops at a vanishing block at %1, lands at %2</source>
        <translation>stopper ved en forsvinnende kloss på %1, lander på %2</translation>
    </message>
    <message>
        <source>clear path</source>
        <translation>fri bane</translation>
    </message>
    <message>
        <source>clear path; as it leaves, %1 vanish</source>
        <translation>fri bane; mens den flyr ut, forsvinner %1</translation>
    </message>
    <message>
        <source>%1; no line</source>
        <translation>%1; ingen rad</translation>
    </message>
    <message>
        <source>%1; makes %2, they vanish</source>
        <translation>%1; danner %2, som forsvinner</translation>
    </message>
    <message>
        <source>Colour cycle: green, teal, blue, purple, red, orange, then green again</source>
        <translation>Fargesyklus: grønn, turkis, blå, lilla, rød, oransje, så grønn igjen</translation>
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
        <translation>%1 på %2</translation>
    </message>
    <message>
        <source>%1: all empty</source>
        <translation>%1: helt tomt</translation>
    </message>
    <message>
        <source>Row %1: %2. </source>
        <translation>Rad %1: %2. </translation>
    </message>
    <message>
        <source>The board is empty.</source>
        <translation>Brettet er tomt.</translation>
    </message>
    <message>
        <source>%1 on the board.</source>
        <translation>%1 på brettet.</translation>
    </message>
    <message>
        <source>Column %1 is outside the board.</source>
        <translation>Kolonne %1 ligger utenfor brettet.</translation>
    </message>
    <message>
        <source>%1 at row %2</source>
        <translation>%1 på rad %2</translation>
    </message>
    <message>
        <source>Column %1: empty.</source>
        <translation>Kolonne %1: tom.</translation>
    </message>
    <message>
        <source>Column %1: %2.</source>
        <translation>Kolonne %1: %2.</translation>
    </message>
    <message>
        <source>above</source>
        <translation>oppe</translation>
    </message>
    <message>
        <source>above right</source>
        <translation>oppe til høyre</translation>
    </message>
    <message>
        <source>right</source>
        <translation>til høyre</translation>
    </message>
    <message>
        <source>below right</source>
        <translation>nede til høyre</translation>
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
        <translation>utenfor brettet</translation>
    </message>
    <message>
        <source>Around %1, %2: %3.</source>
        <translation>Rundt %1, %2: %3.</translation>
    </message>
    <message>
        <source>%1 launchers ring the %2 by %2 board, %2 on each side firing straight across and one at each corner firing diagonally; the arrow keys walk along the sides and turn at the corners, and an arrow pointing into the board jumps straight across to the facing launcher.</source>
        <translation>%1 kastere omgir brettet på %2 ganger %2 ruter, %2 på hver side som skyter rett over, og én i hvert hjørne som skyter diagonalt; piltastene går langs sidene og svinger ved hjørnene, og en pil som peker inn mot brettet, hopper rett over til kasteren på motsatt side.</translation>
    </message>
    <message>
        <source>the %1 block on %2 is gone</source>
        <translation>%1 på %2 er borte</translation>
    </message>
    <message>
        <source>the %1 block in flight stays at %2</source>
        <translation>%1 i lufta blir liggende på %2</translation>
    </message>
    <message numerus="yes">
        <source>automatic launch of %1 from %2, %n points off</source>
        <translation>
            <numerusform>automatisk skudd: %1 fra %2, %n poeng trukket fra</numerusform>
            <numerusform>automatisk skudd: %1 fra %2, %n poeng trukket fra</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 flew off the board</source>
        <translation>%1 flyr ut av brettet</translation>
    </message>
    <message>
        <source>%1 was lost at a blocked launcher</source>
        <translation>%1 går tapt ved en blokkert kaster</translation>
    </message>
    <message>
        <source>%1 landed at %2 in front of a vanishing block</source>
        <translation>%1 lander på %2 foran en forsvinnende kloss</translation>
    </message>
    <message>
        <source>%1 landed at %2; the %3 it hit turned %4</source>
        <translation>%1 lander på %2; den truffede %3 blir %4</translation>
    </message>
    <message>
        <source>%1 vanished</source>
        <translation>%1 forsvant</translation>
    </message>
    <message numerus="yes">
        <source>%1 vanished, a %n point bonus, score %2</source>
        <translation>
            <numerusform>%1 forsvant, %n bonuspoeng, totalt %2</numerusform>
            <numerusform>%1 forsvant, %n bonuspoeng, totalt %2</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 vanished, %n point, score %2</source>
        <translation>
            <numerusform>%1 forsvant, %n poeng, totalt %2</numerusform>
            <numerusform>%1 forsvant, %n poeng, totalt %2</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 vanished, %n points, score %2</source>
        <translation>
            <numerusform>%1 forsvant, %n poeng, totalt %2</numerusform>
            <numerusform>%1 forsvant, %n poeng, totalt %2</numerusform>
        </translation>
    </message>
    <message>
        <source>Level %1, score %2</source>
        <translation>Nivå %1, %2 poeng</translation>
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
        <translation>%1 igjen</translation>
    </message>
    <message>
        <source>no blocks left</source>
        <translation>ingen klosser igjen</translation>
    </message>
    <message numerus="yes">
        <source>%n %1</source>
        <comment>count and colour</comment>
        <extracomment>A count and a colour: &quot;3 red&quot;.</extracomment>
        <translation>
            <numerusform>%n kloss i fargen %1</numerusform>
            <numerusform>%n klosser i fargen %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>hits %1 at %2, a run of %n changes, lands at %3</source>
        <extracomment>A strategic shot&apos;s preview: the first block hit, where, how many blocks change, where it lands.</extracomment>
        <translation>
            <numerusform>treffer %1 på %2, %n kloss skifter farge, lander på %3</numerusform>
            <numerusform>treffer %1 på %2, %n klosser skifter farge, lander på %3</numerusform>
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
            <numerusform>%1 lander på %2; %n truffet kloss skifter farge</numerusform>
            <numerusform>%1 lander på %2; de %n truffede klossene skifter farge</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>gyrell::Fullscreen</name>
    <message>
        <source>&amp;Full Screen</source>
        <translation>&amp;Fullskjerm</translation>
    </message>
</context>
<context>
    <name>gyrell::TGyrellform</name>
    <message>
        <source>&amp;Game</source>
        <translation>&amp;Spill</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>&amp;Nytt</translation>
    </message>
    <message>
        <source>&amp;Preferences</source>
        <translation>&amp;Innstillinger</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hjelp</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Avslutt</translation>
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
        <translation>Det gis ingen garanti for dette produktet, verken uttrykt eller underforstått. Vi er ikke på noen måte ansvarlige for skader som påføres deg eller datamaskinen din mens du bruker det.</translation>
    </message>
    <message>
        <source>The object of this game is to score points by creating rows of three or more blocks of the same colour.  You can &apos;fire&apos; the block shown in the status box by clicking on one of the turquoise squares around the edge of the screen.</source>
        <translation>Målet med spillet er å samle poeng ved å lage rader med tre eller flere klosser i samme farge. Du «skyter» klossen som vises i statusfeltet, ved å klikke på en av de turkise rutene langs kanten av skjermen.</translation>
    </message>
    <message>
        <source>The catch is that, when a block is hit, it changes colour according to the pattern on the top right side of the screen.</source>
        <translation>Haken er at en kloss som blir truffet, skifter farge etter mønsteret øverst til høyre på skjermen.</translation>
    </message>
    <message>
        <source>In arcade mode, there is a timer running.  If it runs out the current block is fired randomly and you lose points.</source>
        <translation>I arkadestilen går en nedtelling. Når den går ut, blir den gjeldende klossen skutt ut tilfeldig, og du mister poeng.</translation>
    </message>
    <message>
        <source>The number of blocks is limited; you obtain more by creating rows, but the number obtained is proportional to the number you already have.</source>
        <translation>Antallet klosser er begrenset; du får flere ved å lage rader, men hvor mange du får, står i forhold til hvor mange du allerede har.</translation>
    </message>
    <message>
        <source>You proceed to the next level by creating a row of the length specified by  the &apos;blocks to next level&apos; display.  This number starts at 3 and increases to a maximum of 5.  At the higher levels you get more points, but the timer is faster.</source>
        <translation>Du går videre til neste nivå ved å lage en rad med lengden som «Lengde for nytt nivå» viser. Tallet starter på 3 og øker til høyst 5. På høyere nivåer får du flere poeng, men nedtellingen går fortere.</translation>
    </message>
    <message>
        <source>In strategic mode, all blocks in a row are cycled on one when hit.</source>
        <translation>I den strategiske stilen skifter alle klosser i en rad til neste farge når de blir truffet.</translation>
    </message>
    <message>
        <source>You have a limited number of blocks to complete your task, and receive more on the next level.</source>
        <translation>Du har et begrenset antall klosser til å løse oppgaven og får flere på neste nivå.</translation>
    </message>
    <message>
        <source>You proceed to the next level by reducing the number of blocks on the screen below 8.</source>
        <translation>Du går videre til neste nivå ved å få antallet klosser på brettet under 8.</translation>
    </message>
    <message>
        <source>Rules, pictures, sounds and tune made for this edition of the game. Written in C++ with Qt, SDL and FluidSynth.</source>
        <translation>Regler, bilder, lyder og melodi er laget for denne utgaven av spillet. Skrevet i C++ med Qt, SDL og FluidSynth.</translation>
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
        <translation>Skriv inn navnet ditt:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Your score of %1 takes place %2 of %3 in the high scores.</source>
        <translation>Med %1 poeng får du plass %2 av %3 på rekordlisten.</translation>
    </message>
    <message>
        <source>That character cannot be kept in a name.</source>
        <translation>Det tegnet kan ikke lagres i et navn.</translation>
    </message>
</context>
<context>
    <name>gyrell::TPreferencesdialog</name>
    <message>
        <source>Preferences</source>
        <translation>Innstillinger</translation>
    </message>
    <message>
        <source>Starting level</source>
        <translation>Startnivå</translation>
    </message>
    <message>
        <source>Level 1</source>
        <translation>Nivå 1</translation>
    </message>
    <message>
        <source>Level 5</source>
        <translation>Nivå 5</translation>
    </message>
    <message>
        <source>Level 10</source>
        <translation>Nivå 10</translation>
    </message>
    <message>
        <source>Sound</source>
        <translation>Lyd</translation>
    </message>
    <message>
        <source>Music</source>
        <translation>Musikk</translation>
    </message>
    <message>
        <source>Training mode</source>
        <translation>Treningsmodus</translation>
    </message>
    <message>
        <source>Game style</source>
        <translation>Spillestil</translation>
    </message>
    <message>
        <source>Arcade (Timer active, fired block changes the blocks it hits)</source>
        <translation>Arkade (med nedtelling, klossen endrer klossen den treffer)</translation>
    </message>
    <message>
        <source>Strategy (Timer inactive, fired block changes all blocks in its path)</source>
        <translation>Strategisk (uten nedtelling, klossen endrer alle klosser i sin bane)</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Avbryt</translation>
    </message>
    <message>
        <source>In training mode, the timer does not run and the block limit does not apply, but you do not score any points.  Are you sure you want to enable it?</source>
        <translation>I treningsmodus går ikke nedtellingen, og antallet klosser er ubegrenset, men du får ingen poeng. Er du sikker på at du vil slå den på?</translation>
    </message>
</context>
<context>
    <name>gyrell::Viewmenu</name>
    <message>
        <source>Colour &amp;symbols</source>
        <translation>Farge&amp;symboler</translation>
    </message>
    <message>
        <source>&amp;Language</source>
        <extracomment>The View menu&apos;s submenu of languages.</extracomment>
        <translation>S&amp;pråk</translation>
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
        <translation>Zoom &amp;inn</translation>
    </message>
    <message>
        <source>Zoom &amp;Out</source>
        <translation>Zoom &amp;ut</translation>
    </message>
    <message>
        <source>&amp;Actual Size</source>
        <translation>&amp;Normal størrelse</translation>
    </message>
</context>
</TS>
