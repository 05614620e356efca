<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl">
<context>
    <name>Access</name>
    <message>
        <source>%1 %2 to %3</source>
        <extracomment>What changed since the player last asked: &quot;Score 12 to 15&quot;.</extracomment>
        <translation>%1 van %2 naar %3</translation>
    </message>
    <message>
        <source>No launcher that way</source>
        <translation>Geen lanceerder in die richting</translation>
    </message>
    <message>
        <source>A board of 16 by 16 cells. 68 launchers round it, 16 a side and 4 corners. Keys: S status, L line, B board, Q queue, R repeat, C changes, K column, A around, W ring. Arrows, Home, End, Page Up, Page Down, O and numbers aim. Space fires. F1 lists every key.</source>
        <extracomment>Said once when a screen-reader user first reaches the board; the key letters stay as they are.</extracomment>
        <translation>Een speelveld van 16 bij 16 vakjes. 68 lanceerders eromheen, 16 per zijde en 4 in de hoeken. Toetsen: S status, L lijn, B speelveld, Q wachtrij, R herhalen, C wijzigingen, K kolom, A omgeving, W ring. Pijltjestoetsen, Home, End, Page Up, Page Down, O en cijfers richten. Spatie vuurt. F1 noemt alle toetsen.</translation>
    </message>
    <message>
        <source>Coming: %1</source>
        <translation>Hierna: %1</translation>
    </message>
    <message>
        <source>Score</source>
        <translation>Score</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>Level</translation>
    </message>
    <message>
        <source>Blocks left</source>
        <translation>Resterende blokken</translation>
    </message>
    <message>
        <source>%1, was %2</source>
        <translation>%1, was %2</translation>
    </message>
    <message numerus="yes">
        <source>%n more cells changed</source>
        <translation>
            <numerusform>nog %n vakje gewijzigd</numerusform>
            <numerusform>nog %n vakjes gewijzigd</numerusform>
        </translation>
    </message>
    <message>
        <source>Nothing changed since you last asked</source>
        <translation>Niets veranderd sinds je het laatst vroeg</translation>
    </message>
    <message>
        <source>. </source>
        <translation>. </translation>
    </message>
    <message>
        <source>Board</source>
        <translation>Speelveld</translation>
    </message>
    <message>
        <source>16 rows of 16 cells</source>
        <translation>16 rijen van 16 vakjes</translation>
    </message>
    <message>
        <source>column %1</source>
        <translation>kolom %1</translation>
    </message>
    <message>
        <source>row %1</source>
        <translation>rij %1</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Playfield</source>
        <translation>Speelgebied</translation>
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
        <translation>Gebruik: %1 [OPTIE]...
Speel The Gyrell, een puzzel- en arcadespel: schiet gekleurde blokken het
speelveld in en ruim rijen van drie of meer op.

      --help     deze hulptekst tonen en stoppen
      --version  versie-informatie tonen en stoppen

De eigen opties van Qt, zoals -platform NAAM, -display SCHERM en -style STIJL,
worden aan Qt doorgegeven.

Het spel bewaart zijn instellingen, topscores en speeltijd in
$XDG_DATA_HOME/gyrell/gyrell.cfg (standaard ~/.local/share/gyrell/gyrell.cfg).
De zoom en de kleursymbolen worden bewaard in
$XDG_CONFIG_HOME/gyrell/view.ini (standaard ~/.config/gyrell/view.ini).

Rapporteer fouten aan: &lt;https://github.com/gyrell/gyrell/issues&gt;
Webpagina van The Gyrell: &lt;https://github.com/gyrell/gyrell&gt;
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
Copyright (C) 2026 De ontwikkelaars van The Gyrell
Licentie GPLv3+: GNU GPL versie 3 of later &lt;https://gnu.org/licenses/gpl.html&gt;.
Dit is vrije software: je mag het vrijelijk wijzigen en verder verspreiden.
Er is GEEN GARANTIE, voor zover de wet dit toestaat.
</translation>
    </message>
    <message>
        <source>%1: write error
</source>
        <translation>%1: schrijffout
</translation>
    </message>
    <message>
        <source>%1: %2 &apos;%3&apos;
Try &apos;%1 --help&apos; for more information.
</source>
        <translation>%1: %2 &apos;%3&apos;
Typ &apos;%1 --help&apos; voor meer informatie.
</translation>
    </message>
    <message>
        <source>extra operand</source>
        <translation>overbodig argument</translation>
    </message>
    <message>
        <source>%1: option &apos;%2&apos; doesn&apos;t allow an argument
Try &apos;%1 --help&apos; for more information.
</source>
        <translation>%1: optie &apos;%2&apos; staat geen argument toe
Typ &apos;%1 --help&apos; voor meer informatie.
</translation>
    </message>
    <message>
        <source>unrecognized option</source>
        <translation>onbekende optie</translation>
    </message>
</context>
<context>
    <name>Files</name>
    <message>
        <source>Disk full</source>
        <translation>Schijf vol</translation>
    </message>
    <message>
        <source>Read beyond end of file</source>
        <translation>Gelezen voorbij het einde van het bestand</translation>
    </message>
    <message>
        <source>

The old file was kept as &quot;%1&quot;. The game starts with the default settings.</source>
        <translation>

Het oude bestand is bewaard als &quot;%1&quot;. Het spel start met de standaardinstellingen.</translation>
    </message>
    <message>
        <source>

The file is in use by another program; this game&apos;s results are kept in &quot;%1&quot; and will be added at the next start.</source>
        <translation>

Het bestand is in gebruik door een ander programma; de resultaten van dit spel worden bewaard in &quot;%1&quot; en bij de volgende start toegevoegd.</translation>
    </message>
    <message>
        <source>File not found</source>
        <translation>Bestand niet gevonden</translation>
    </message>
    <message>
        <source>Path not found</source>
        <translation>Pad niet gevonden</translation>
    </message>
    <message>
        <source>File access denied</source>
        <translation>Toegang tot bestand geweigerd</translation>
    </message>
    <message>
        <source>Too many open files</source>
        <translation>Te veel open bestanden</translation>
    </message>
    <message>
        <source>I/O error</source>
        <translation>In-/uitvoerfout</translation>
    </message>
    <message>
        <source>File not open</source>
        <translation>Bestand niet geopend</translation>
    </message>
    <message>
        <source>Too many symbolic links</source>
        <translation>Te veel symbolische koppelingen</translation>
    </message>
    <message>
        <source>File name too long</source>
        <translation>Bestandsnaam te lang</translation>
    </message>
    <message>
        <source>Not enough memory</source>
        <translation>Onvoldoende geheugen</translation>
    </message>
    <message>
        <source>I/O error %1</source>
        <translation>In-/uitvoerfout %1</translation>
    </message>
    <message>
        <source>Too many kept files</source>
        <translation>Te veel bewaarde bestanden</translation>
    </message>
</context>
<context>
    <name>Game</name>
    <message>
        <source>Are you sure you want to start a new game?</source>
        <translation>Weet je zeker dat je een nieuw spel wilt beginnen?</translation>
    </message>
    <message>
        <source>Game Over: You ran out of blocks.</source>
        <translation>Game over: je blokken zijn op.</translation>
    </message>
    <message numerus="yes">
        <source>%n point bonus!</source>
        <extracomment>The panel&apos;s bonus line; at most 34 characters.</extracomment>
        <translation>
            <numerusform>%n bonuspunt!</numerusform>
            <numerusform>%n bonuspunten!</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n point bonus for blocks remaining!</source>
        <extracomment>The panel&apos;s bonus line after a strategic level; at most 34 characters.</extracomment>
        <translation>
            <numerusform>%n bonuspunt voor restblokken!</numerusform>
            <numerusform>%n bonuspunten voor restblokken!</numerusform>
        </translation>
    </message>
    <message>
        <source>You are now entering level %1.</source>
        <translation>Je gaat nu naar level %1.</translation>
    </message>
    <message numerus="yes">
        <source>You are now entering level %1, where you will have to simultaneously eliminate %n blocks.</source>
        <translation>
            <numerusform>Je gaat nu naar level %1, waar je %n blok tegelijk moet wegspelen.</numerusform>
            <numerusform>Je gaat nu naar level %1, waar je %n blokken tegelijk moet wegspelen.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Keylist</name>
    <message>
        <source>Aim and fire</source>
        <translation>Richten en vuren</translation>
    </message>
    <message>
        <source>Arrow keys</source>
        <translation>Pijltjestoetsen</translation>
    </message>
    <message>
        <source>move between launchers</source>
        <translation>wisselen tussen lanceerders</translation>
    </message>
    <message>
        <source>Space or Enter</source>
        <translation>Spatie of Enter</translation>
    </message>
    <message>
        <source>fires</source>
        <translation>vuurt</translation>
    </message>
    <message>
        <source>Quick moves</source>
        <translation>Snel verspringen</translation>
    </message>
    <message>
        <source>, and </source>
        <translation>, en </translation>
    </message>
    <message>
        <source>Home and End</source>
        <translation>Home en End</translation>
    </message>
    <message>
        <source> go </source>
        <translation> gaan </translation>
    </message>
    <message>
        <source>to the ends of the side</source>
        <translation>naar de uiteinden van de zijde</translation>
    </message>
    <message>
        <source>Page Up and Page Down</source>
        <translation>Page Up en Page Down</translation>
    </message>
    <message>
        <source>to the same number on the side before or after</source>
        <translation>naar hetzelfde nummer op de vorige of volgende zijde</translation>
    </message>
    <message>
        <source>to the launcher opposite</source>
        <translation>naar de lanceerder aan de overkant</translation>
    </message>
    <message>
        <source>a number from 1 to 16 (0 for 10)</source>
        <translation>een getal van 1 tot en met 16 (0 voor 10)</translation>
    </message>
    <message>
        <source>to that launcher on the side</source>
        <translation>naar de lanceerder met dat nummer op de zijde</translation>
    </message>
    <message>
        <source>Review keys, spoken by a screen reader</source>
        <translation>Opvraagtoetsen, uitgesproken door de schermlezer</translation>
    </message>
    <message>
        <source>status</source>
        <translation>status</translation>
    </message>
    <message>
        <source>the line in front of the launcher</source>
        <translation>de lijn voor de lanceerder</translation>
    </message>
    <message>
        <source>the blocks row by row</source>
        <translation>de blokken rij voor rij</translation>
    </message>
    <message>
        <source>the coming blocks</source>
        <translation>de komende blokken</translation>
    </message>
    <message>
        <source>say the last thing again</source>
        <translation>het laatste herhalen</translation>
    </message>
    <message>
        <source>what changed since the last C</source>
        <translation>wat er veranderd is sinds de vorige C</translation>
    </message>
    <message>
        <source>the column where the shot would land</source>
        <translation>de kolom waar het schot zou landen</translation>
    </message>
    <message>
        <source>the cells around it</source>
        <translation>de vakjes eromheen</translation>
    </message>
    <message>
        <source>the ring&apos;s shape</source>
        <translation>de vorm van de ring</translation>
    </message>
    <message>
        <source>help</source>
        <translation>help</translation>
    </message>
    <message>
        <source>In full screen</source>
        <translation>Op volledig scherm</translation>
    </message>
    <message>
        <source>Escape</source>
        <translation>Esc</translation>
    </message>
    <message>
        <source>back to the window</source>
        <translation>terug naar het venster</translation>
    </message>
    <message>
        <source>Alt</source>
        <translation>Alt</translation>
    </message>
    <message>
        <source>shows the menu bar</source>
        <translation>toont de menubalk</translation>
    </message>
    <message>
        <source>Game pad</source>
        <translation>Gamepad</translation>
    </message>
    <message>
        <source>With a game pad: </source>
        <translation>Met een gamepad: </translation>
    </message>
    <message>
        <source> and </source>
        <translation> en </translation>
    </message>
    <message>
        <source>the d-pad or the left stick</source>
        <translation>de d-pad of de linkerstick</translation>
    </message>
    <message>
        <source>moves between launchers</source>
        <translation>wisselt tussen lanceerders</translation>
    </message>
    <message>
        <source>the shoulder buttons</source>
        <translation>de schouderknoppen</translation>
    </message>
    <message>
        <source> are </source>
        <translation> zijn </translation>
    </message>
    <message>
        <source>the triggers</source>
        <translation>de triggers</translation>
    </message>
    <message>
        <source>the stick clicks</source>
        <translation>het indrukken van de sticks</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>de Start-knop</translation>
    </message>
    <message>
        <source>opens the Game menu</source>
        <translation>opent het menu Spel</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>de Back-knop</translation>
    </message>
    <message>
        <source>the View menu</source>
        <translation>het menu Beeld</translation>
    </message>
    <message>
        <source>Game pad in menus, boxes and dialogs</source>
        <translation>Gamepad in menu&apos;s, meldingen en dialoogvensters</translation>
    </message>
    <message>
        <source>in boxes </source>
        <translation>in meldingen en dialoogvensters: </translation>
    </message>
    <message>
        <source>the d-pad</source>
        <translation>de d-pad</translation>
    </message>
    <message>
        <source>moves</source>
        <translation>verplaatst de selectie</translation>
    </message>
    <message>
        <source>presses</source>
        <translation>bevestigt</translation>
    </message>
    <message>
        <source> is </source>
        <translation> werkt als </translation>
    </message>
    <message>
        <source>Keys</source>
        <translation>Toetsen</translation>
    </message>
    <message>
        <source>Key</source>
        <extracomment>The key list&apos;s column headings.</extracomment>
        <translation>Toets</translation>
    </message>
    <message>
        <source>What it does</source>
        <translation>Functie</translation>
    </message>
    <message>
        <source>%1 menu (%2)</source>
        <extracomment>A key list heading: the menu&apos;s name and the key that opens it.</extracomment>
        <translation>Menu %1 (%2)</translation>
    </message>
    <message>
        <source> or </source>
        <extracomment>Between two keys that do the same, as in &quot;Ctrl++ or Ctrl+=&quot;.</extracomment>
        <translation> of </translation>
    </message>
    <message>
        <source>&amp;Keys</source>
        <translation>T&amp;oetsen</translation>
    </message>
</context>
<context>
    <name>Launcher</name>
    <message>
        <source>The Gyrell cannot start: HOME is not set and user %1 has no home folder.</source>
        <translation>The Gyrell kan niet starten: HOME is niet ingesteld en gebruiker %1 heeft geen thuismap.</translation>
    </message>
    <message>
        <source>The Gyrell cannot start: its folder %1 for the settings and high scores cannot be made (%2).</source>
        <translation>The Gyrell kan niet starten: de map %1 voor de instellingen en topscores kan niet worden aangemaakt (%2).</translation>
    </message>
    <message>
        <source>The Gyrell cannot start: the sound %1 cannot be linked into %2 (%3).</source>
        <translation>The Gyrell kan niet starten: het geluid %1 kan niet in %2 worden gekoppeld (%3).</translation>
    </message>
</context>
<context>
    <name>Main</name>
    <message>
        <source>Out of memory</source>
        <translation>Geen geheugen meer</translation>
    </message>
</context>
<context>
    <name>Panel</name>
    <message>
        <source>Score:</source>
        <extracomment>The panel&apos;s captions; the number follows each at once, and the line must fit the panel at its width of 27 &quot;0&quot; digits.</extracomment>
        <translation>Score:</translation>
    </message>
    <message>
        <source>Next block:</source>
        <translation>Volgend blok:</translation>
    </message>
    <message>
        <source>Training mode active</source>
        <translation>Oefenmodus actief</translation>
    </message>
    <message>
        <source>Strategic mode active</source>
        <translation>Strategische stijl actief</translation>
    </message>
    <message>
        <source>Countdown:</source>
        <translation>Aftelling:</translation>
    </message>
    <message>
        <source>Blocks left:</source>
        <translation>Resterende blokken:</translation>
    </message>
    <message>
        <source>Level:</source>
        <translation>Level:</translation>
    </message>
    <message>
        <source>Blocks to next level:</source>
        <translation>Blokken tot level-up:</translation>
    </message>
    <message>
        <source>Blocks to eliminate:</source>
        <translation>Nog op te ruimen:</translation>
    </message>
    <message>
        <source>High score %1 - %2:</source>
        <extracomment>A high-score line: the place, then the name, then &quot;:&quot; and the score.</extracomment>
        <translation>Topscore %1 - %2:</translation>
    </message>
</context>
<context>
    <name>Playtime</name>
    <message>
        <source>You have been playing the Gyrell for %1, %2 and %3.</source>
        <translation>Je hebt %1, %2 en %3 The Gyrell gespeeld.</translation>
    </message>
    <message numerus="yes">
        <source>%n hour</source>
        <translation>
            <numerusform>%n uur</numerusform>
            <numerusform>%n uur</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n hours</source>
        <translation>
            <numerusform>%n uur</numerusform>
            <numerusform>%n uur</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n minute</source>
        <translation>
            <numerusform>%n minuut</numerusform>
            <numerusform>%n minuten</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n minutes</source>
        <translation>
            <numerusform>%n minuut</numerusform>
            <numerusform>%n minuten</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n second</source>
        <translation>
            <numerusform>%n seconde</numerusform>
            <numerusform>%n seconden</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n seconds</source>
        <translation>
            <numerusform>%n seconde</numerusform>
            <numerusform>%n seconden</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>QLineEdit</name>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Ongedaan maken</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>Opnie&amp;uw</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>Kni&amp;ppen</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Kopiëren</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>P&amp;lakken</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Verwijderen</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Alles selecteren</translation>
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
        <translation>&amp;Nee</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Sluiten</translation>
    </message>
</context>
<context>
    <name>Session</name>
    <message>
        <source>There is no configuration file in the current directly, so sound and music have been deactivated.  To activate them, open the GAME menu and select PREFERENCES.</source>
        <translation>Er is geen configuratiebestand in de huidige map, dus geluid en muziek zijn uitgeschakeld. Open het menu SPEL en kies VOORKEUREN om ze in te schakelen.</translation>
    </message>
</context>
<context>
    <name>Sound</name>
    <message>
        <source>%1: the file is empty</source>
        <translation>%1: het bestand is leeg</translation>
    </message>
    <message>
        <source>%1: cannot load the General MIDI soundfont %2</source>
        <translation>%1: kan de General MIDI-soundfont %2 niet laden</translation>
    </message>
    <message>
        <source>No sound device is available, so the game is played without sound and music.</source>
        <translation>Er is geen geluidsapparaat beschikbaar, dus het spel wordt zonder geluid en muziek gespeeld.</translation>
    </message>
    <message>
        <source>%1: the file is too large for a sound (at most %2 MB)</source>
        <translation>%1: het bestand is te groot voor een geluid (hoogstens %2 MB)</translation>
    </message>
    <message>
        <source>%1: the file is too large for a sound (%2 MB; at most %3 MB)</source>
        <translation>%1: het bestand is te groot voor een geluid (%2 MB; hoogstens %3 MB)</translation>
    </message>
    <message>
        <source>%1: not a sound file but a device, pipe or socket</source>
        <translation>%1: geen geluidsbestand maar een apparaat, pipe of socket</translation>
    </message>
    <message>
        <source>%1: the wave file holds no sound</source>
        <translation>%1: het wave-bestand bevat geen geluid</translation>
    </message>
    <message>
        <source>%1: the sound is too long (%2 seconds; an effect may last at most %3)</source>
        <translation>%1: het geluid is te lang (%2 seconden; een effect mag hoogstens %3 duren)</translation>
    </message>
</context>
<context>
    <name>Words</name>
    <message>
        <source>row %1, column %2</source>
        <translation>rij %1, kolom %2</translation>
    </message>
    <message>
        <source>row %1</source>
        <translation>rij %1</translation>
    </message>
    <message>
        <source>column %1</source>
        <translation>kolom %1</translation>
    </message>
    <message>
        <source> and </source>
        <translation> en </translation>
    </message>
    <message>
        <source>, </source>
        <extracomment>A neighbour of a cell: which way, then what is there (&quot;above teal&quot;).</extracomment>
        <translation>, </translation>
    </message>
    <message numerus="yes">
        <source>%n block</source>
        <translation>
            <numerusform>%n blok</numerusform>
            <numerusform>%n blokken</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n blocks</source>
        <translation>
            <numerusform>%n blok</numerusform>
            <numerusform>%n blokken</numerusform>
        </translation>
    </message>
    <message>
        <source>a vanishing block</source>
        <translation>een verdwijnend blok</translation>
    </message>
    <message>
        <source>Score: %1</source>
        <translation>Score: %1</translation>
    </message>
    <message>
        <source>Next block: %1</source>
        <translation>Volgend blok: %1</translation>
    </message>
    <message>
        <source>Training mode active</source>
        <translation>Oefenmodus actief</translation>
    </message>
    <message>
        <source>Strategic mode active</source>
        <translation>Strategische stijl actief</translation>
    </message>
    <message numerus="yes">
        <source>Countdown: %n seconds</source>
        <translation>
            <numerusform>Aftelling: %n seconde</numerusform>
            <numerusform>Aftelling: %n seconden</numerusform>
        </translation>
    </message>
    <message>
        <source>Blocks left: %1</source>
        <translation>Resterende blokken: %1</translation>
    </message>
    <message>
        <source>Level: %1</source>
        <translation>Level: %1</translation>
    </message>
    <message>
        <source>Blocks to next level: %1</source>
        <translation>Blokken tot level-up: %1</translation>
    </message>
    <message>
        <source>Blocks to eliminate: %1</source>
        <translation>Nog op te ruimen: %1</translation>
    </message>
    <message>
        <source>High score %1 - %2: %3</source>
        <extracomment>A high-score line: place, name, score.</extracomment>
        <translation>Topscore %1 - %2: %3</translation>
    </message>
    <message>
        <source>green</source>
        <translation>groen</translation>
    </message>
    <message>
        <source>teal</source>
        <translation>turquoise</translation>
    </message>
    <message>
        <source>blue</source>
        <translation>blauw</translation>
    </message>
    <message>
        <source>purple</source>
        <translation>paars</translation>
    </message>
    <message>
        <source>red</source>
        <translation>rood</translation>
    </message>
    <message>
        <source>orange</source>
        <translation>oranje</translation>
    </message>
    <message>
        <source>vanishing, %1 of 5</source>
        <translation>verdwijnt, %1 van 5</translation>
    </message>
    <message>
        <source>launcher, flashing</source>
        <translation>lanceerder, knippert</translation>
    </message>
    <message>
        <source>launcher</source>
        <translation>lanceerder</translation>
    </message>
    <message>
        <source>empty</source>
        <translation>leeg</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Top-left corner</source>
        <translation>Hoek linksboven</translation>
    </message>
    <message>
        <source>Top-right corner</source>
        <translation>Hoek rechtsboven</translation>
    </message>
    <message>
        <source>Bottom-left corner</source>
        <translation>Hoek linksonder</translation>
    </message>
    <message>
        <source>Bottom-right corner</source>
        <translation>Hoek rechtsonder</translation>
    </message>
    <message>
        <source>Top %1</source>
        <extracomment>A launcher on the top side, by its column.</extracomment>
        <translation>Boven %1</translation>
    </message>
    <message>
        <source>Bottom %1</source>
        <extracomment>A launcher on the bottom side, by its column.</extracomment>
        <translation>Onder %1</translation>
    </message>
    <message>
        <source>Left %1</source>
        <extracomment>A launcher on the left side, by its row.</extracomment>
        <translation>Links %1</translation>
    </message>
    <message>
        <source>Right %1</source>
        <extracomment>A launcher on the right side, by its row.</extracomment>
        <translation>Rechts %1</translation>
    </message>
    <message>
        <source>blocked by the %1 block in flight</source>
        <translation>geblokkeerd, %1 is nog onderweg</translation>
    </message>
    <message>
        <source>blocked by %1</source>
        <translation>geblokkeerd door %1</translation>
    </message>
    <message>
        <source>the level ends before it lands</source>
        <translation>het level eindigt voordat het landt</translation>
    </message>
    <message>
        <source>hits %1 at %2, it turns %3, lands at %4</source>
        <extracomment>A shot&apos;s preview: what it hits, where, what that turns into, where the fired block lands.</extracomment>
        <translation>raakt %1 op %2, dat wordt %3, landt op %4</translation>
    </message>
    <message>
        <source>stops at a vanishing block at %1, lands at %2</source>
        <translation>stopt bij een verdwijnend blok op %1, landt op %2</translation>
    </message>
    <message>
        <source>clear path</source>
        <translation>vrije baan</translation>
    </message>
    <message>
        <source>clear path; as it leaves, %1 vanish</source>
        <translation>vrije baan; bij het wegvliegen verdwijnen %1</translation>
    </message>
    <message>
        <source>%1; no line</source>
        <translation>%1; geen rij</translation>
    </message>
    <message>
        <source>%1; makes %2, they vanish</source>
        <translation>%1; vormt %2, die verdwijnen</translation>
    </message>
    <message>
        <source>Colour cycle: green, teal, blue, purple, red, orange, then green again</source>
        <translation>Kleurvolgorde: groen, turquoise, blauw, paars, rood, oranje, dan weer groen</translation>
    </message>
    <message>
        <source>Queue: %1</source>
        <translation>Wachtrij: %1</translation>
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
            <numerusform>%n leeg</numerusform>
            <numerusform>%n leeg</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 at %2</source>
        <translation>%1 op %2</translation>
    </message>
    <message>
        <source>%1: all empty</source>
        <translation>%1: helemaal leeg</translation>
    </message>
    <message>
        <source>Row %1: %2. </source>
        <translation>Rij %1: %2. </translation>
    </message>
    <message>
        <source>The board is empty.</source>
        <translation>Het speelveld is leeg.</translation>
    </message>
    <message>
        <source>%1 on the board.</source>
        <translation>%1 op het speelveld.</translation>
    </message>
    <message>
        <source>Column %1 is outside the board.</source>
        <translation>Kolom %1 ligt buiten het speelveld.</translation>
    </message>
    <message>
        <source>%1 at row %2</source>
        <translation>%1 op rij %2</translation>
    </message>
    <message>
        <source>Column %1: empty.</source>
        <translation>Kolom %1: leeg.</translation>
    </message>
    <message>
        <source>Column %1: %2.</source>
        <translation>Kolom %1: %2.</translation>
    </message>
    <message>
        <source>above</source>
        <translation>boven</translation>
    </message>
    <message>
        <source>above right</source>
        <translation>rechtsboven</translation>
    </message>
    <message>
        <source>right</source>
        <translation>rechts</translation>
    </message>
    <message>
        <source>below right</source>
        <translation>rechtsonder</translation>
    </message>
    <message>
        <source>below</source>
        <translation>onder</translation>
    </message>
    <message>
        <source>below left</source>
        <translation>linksonder</translation>
    </message>
    <message>
        <source>left</source>
        <translation>links</translation>
    </message>
    <message>
        <source>above left</source>
        <translation>linksboven</translation>
    </message>
    <message>
        <source>off the board</source>
        <translation>buiten het veld</translation>
    </message>
    <message>
        <source>Around %1, %2: %3.</source>
        <translation>Rond %1, %2: %3.</translation>
    </message>
    <message>
        <source>%1 launchers ring the %2 by %2 board, %2 on each side firing straight across and one at each corner firing diagonally; the arrow keys walk along the sides and turn at the corners, and an arrow pointing into the board jumps straight across to the facing launcher.</source>
        <translation>%1 lanceerders omringen het speelveld van %2 bij %2: %2 aan elke zijde, die recht overschieten, en één in elke hoek, die diagonaal schiet; de pijltjestoetsen lopen langs de zijden en gaan de hoeken om, en een pijl die het speelveld in wijst, springt recht over naar de lanceerder aan de overkant.</translation>
    </message>
    <message>
        <source>the %1 block on %2 is gone</source>
        <translation>blok %1 op %2 is weg</translation>
    </message>
    <message>
        <source>the %1 block in flight stays at %2</source>
        <translation>vliegend blok %1 blijft op %2 liggen</translation>
    </message>
    <message numerus="yes">
        <source>automatic launch of %1 from %2, %n points off</source>
        <translation>
            <numerusform>automatisch schot: %1 vanaf %2, %n punt aftrek</numerusform>
            <numerusform>automatisch schot: %1 vanaf %2, %n punten aftrek</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 flew off the board</source>
        <translation>%1 vliegt van het speelveld</translation>
    </message>
    <message>
        <source>%1 was lost at a blocked launcher</source>
        <translation>%1 gaat verloren bij een geblokkeerde lanceerder</translation>
    </message>
    <message>
        <source>%1 landed at %2 in front of a vanishing block</source>
        <translation>%1 landt op %2 voor een verdwijnend blok</translation>
    </message>
    <message>
        <source>%1 landed at %2; the %3 it hit turned %4</source>
        <translation>%1 landt op %2; het geraakte %3 wordt %4</translation>
    </message>
    <message>
        <source>%1 vanished</source>
        <translation>%1 verdwenen</translation>
    </message>
    <message numerus="yes">
        <source>%1 vanished, a %n point bonus, score %2</source>
        <translation>
            <numerusform>%1 verdwenen, %n bonuspunt, score %2</numerusform>
            <numerusform>%1 verdwenen, %n bonuspunten, score %2</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 vanished, %n point, score %2</source>
        <translation>
            <numerusform>%1 verdwenen, %n punt, score %2</numerusform>
            <numerusform>%1 verdwenen, %n punten, score %2</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 vanished, %n points, score %2</source>
        <translation>
            <numerusform>%1 verdwenen, %n punt, score %2</numerusform>
            <numerusform>%1 verdwenen, %n punten, score %2</numerusform>
        </translation>
    </message>
    <message>
        <source>Level %1, score %2</source>
        <translation>Level %1, score %2</translation>
    </message>
    <message numerus="yes">
        <source>%n seconds</source>
        <translation>
            <numerusform>%n seconde</numerusform>
            <numerusform>%n seconden</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 left</source>
        <translation>nog %1</translation>
    </message>
    <message>
        <source>no blocks left</source>
        <translation>geen blokken meer</translation>
    </message>
    <message numerus="yes">
        <source>%n %1</source>
        <comment>count and colour</comment>
        <extracomment>A count and a colour: &quot;3 red&quot;.</extracomment>
        <translation>
            <numerusform>%n blok in %1</numerusform>
            <numerusform>%n blokken in %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>hits %1 at %2, a run of %n changes, lands at %3</source>
        <extracomment>A strategic shot&apos;s preview: the first block hit, where, how many blocks change, where it lands.</extracomment>
        <translation>
            <numerusform>raakt %1 op %2, %n blok verandert van kleur, landt op %3</numerusform>
            <numerusform>raakt %1 op %2, %n blokken veranderen van kleur, landt op %3</numerusform>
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
            <numerusform>%1 landt op %2; %n geraakt blok verandert van kleur</numerusform>
            <numerusform>%1 landt op %2; de %n geraakte blokken veranderen van kleur</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>gyrell::Fullscreen</name>
    <message>
        <source>&amp;Full Screen</source>
        <translation>&amp;Volledig scherm</translation>
    </message>
</context>
<context>
    <name>gyrell::TGyrellform</name>
    <message>
        <source>&amp;Game</source>
        <translation>&amp;Spel</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>&amp;Nieuw</translation>
    </message>
    <message>
        <source>&amp;Preferences</source>
        <translation>&amp;Voorkeuren</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Help</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Afsluiten</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Beeld</translation>
    </message>
</context>
<context>
    <name>gyrell::THelpdialog</name>
    <message>
        <source>About</source>
        <translation>Over het spel</translation>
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
        <translation>Voor dit product wordt geen enkele garantie gegeven, uitdrukkelijk noch stilzwijgend. Wij zijn op geen enkele wijze aansprakelijk voor schade aan jou of je computer tijdens het gebruik ervan.</translation>
    </message>
    <message>
        <source>The object of this game is to score points by creating rows of three or more blocks of the same colour.  You can &apos;fire&apos; the block shown in the status box by clicking on one of the turquoise squares around the edge of the screen.</source>
        <translation>Het doel van dit spel is punten te scoren door rijen van drie of meer blokken van dezelfde kleur te maken. Je &apos;vuurt&apos; het blok in het statusvak af door op een van de turquoise vakjes langs de rand van het scherm te klikken.</translation>
    </message>
    <message>
        <source>The catch is that, when a block is hit, it changes colour according to the pattern on the top right side of the screen.</source>
        <translation>Het addertje onder het gras: een geraakt blok verandert van kleur volgens het patroon rechtsboven op het scherm.</translation>
    </message>
    <message>
        <source>In arcade mode, there is a timer running.  If it runs out the current block is fired randomly and you lose points.</source>
        <translation>In de arcadestijl loopt er een aftelling. Is die afgelopen, dan wordt het huidige blok willekeurig afgevuurd en verlies je punten.</translation>
    </message>
    <message>
        <source>The number of blocks is limited; you obtain more by creating rows, but the number obtained is proportional to the number you already have.</source>
        <translation>Het aantal blokken is beperkt; je krijgt er meer door rijen te maken, maar hoeveel is evenredig met het aantal dat je al hebt.</translation>
    </message>
    <message>
        <source>You proceed to the next level by creating a row of the length specified by  the &apos;blocks to next level&apos; display.  This number starts at 3 and increases to a maximum of 5.  At the higher levels you get more points, but the timer is faster.</source>
        <translation>Je gaat naar het volgende level door een rij te maken met de lengte die &apos;Blokken tot level-up&apos; aangeeft. Dit getal begint bij 3 en loopt op tot maximaal 5. In hogere levels krijg je meer punten, maar loopt de aftelling sneller.</translation>
    </message>
    <message>
        <source>In strategic mode, all blocks in a row are cycled on one when hit.</source>
        <translation>In de strategische stijl schuiven bij een treffer alle blokken in een rij één kleur op.</translation>
    </message>
    <message>
        <source>You have a limited number of blocks to complete your task, and receive more on the next level.</source>
        <translation>Je hebt een beperkt aantal blokken voor je opdracht en krijgt er meer in het volgende level.</translation>
    </message>
    <message>
        <source>You proceed to the next level by reducing the number of blocks on the screen below 8.</source>
        <translation>Je gaat naar het volgende level door het aantal blokken op het speelveld onder de 8 te brengen.</translation>
    </message>
    <message>
        <source>Rules, pictures, sounds and tune made for this edition of the game. Written in C++ with Qt, SDL and FluidSynth.</source>
        <translation>Regels, afbeeldingen, geluiden en melodie zijn gemaakt voor deze uitgave van het spel. Geschreven in C++ met Qt, SDL en FluidSynth.</translation>
    </message>
</context>
<context>
    <name>gyrell::TNewhigh</name>
    <message>
        <source>New High Score!</source>
        <translation>Nieuwe topscore!</translation>
    </message>
    <message>
        <source>Enter your name:</source>
        <translation>Voer je naam in:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Your score of %1 takes place %2 of %3 in the high scores.</source>
        <translation>Met je score van %1 sta je op plaats %2 van %3 in de lijst met topscores.</translation>
    </message>
    <message>
        <source>That character cannot be kept in a name.</source>
        <translation>Dat teken kan niet in een naam worden bewaard.</translation>
    </message>
</context>
<context>
    <name>gyrell::TPreferencesdialog</name>
    <message>
        <source>Preferences</source>
        <translation>Voorkeuren</translation>
    </message>
    <message>
        <source>Starting level</source>
        <translation>Startlevel</translation>
    </message>
    <message>
        <source>Level 1</source>
        <translation>Level 1</translation>
    </message>
    <message>
        <source>Level 5</source>
        <translation>Level 5</translation>
    </message>
    <message>
        <source>Level 10</source>
        <translation>Level 10</translation>
    </message>
    <message>
        <source>Sound</source>
        <translation>Geluid</translation>
    </message>
    <message>
        <source>Music</source>
        <translation>Muziek</translation>
    </message>
    <message>
        <source>Training mode</source>
        <translation>Oefenmodus</translation>
    </message>
    <message>
        <source>Game style</source>
        <translation>Spelstijl</translation>
    </message>
    <message>
        <source>Arcade (Timer active, fired block changes the blocks it hits)</source>
        <translation>Arcade (met aftelling, blok verandert het blok dat het raakt)</translation>
    </message>
    <message>
        <source>Strategy (Timer inactive, fired block changes all blocks in its path)</source>
        <translation>Strategisch (zonder aftelling, blok verandert alle blokken op zijn baan)</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>In training mode, the timer does not run and the block limit does not apply, but you do not score any points.  Are you sure you want to enable it?</source>
        <translation>In de oefenmodus loopt de aftelling niet en geldt er geen limiet op blokken, maar je scoort geen punten. Weet je zeker dat je de oefenmodus wilt inschakelen?</translation>
    </message>
</context>
<context>
    <name>gyrell::Viewmenu</name>
    <message>
        <source>Colour &amp;symbols</source>
        <translation>Kleur&amp;symbolen</translation>
    </message>
    <message>
        <source>&amp;Language</source>
        <extracomment>The View menu&apos;s submenu of languages.</extracomment>
        <translation>&amp;Taal</translation>
    </message>
    <message>
        <source>System default</source>
        <extracomment>The language the desktop is set to.</extracomment>
        <translation>Systeemstandaard</translation>
    </message>
</context>
<context>
    <name>gyrell::Zoom</name>
    <message>
        <source>Zoom &amp;In</source>
        <translation>&amp;Inzoomen</translation>
    </message>
    <message>
        <source>Zoom &amp;Out</source>
        <translation>&amp;Uitzoomen</translation>
    </message>
    <message>
        <source>&amp;Actual Size</source>
        <translation>&amp;Ware grootte</translation>
    </message>
</context>
</TS>
