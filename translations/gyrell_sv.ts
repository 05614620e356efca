<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="sv">
<context>
    <name>Access</name>
    <message>
        <source>%1 %2 to %3</source>
        <extracomment>What changed since the player last asked: &quot;Score 12 to 15&quot;.</extracomment>
        <translation>%1 från %2 till %3</translation>
    </message>
    <message>
        <source>No launcher that way</source>
        <translation>Ingen kastare åt det hållet</translation>
    </message>
    <message>
        <source>A board of 16 by 16 cells. 68 launchers round it, 16 a side and 4 corners. Keys: S status, L line, B board, Q queue, R repeat, C changes, K column, A around, W ring. Arrows, Home, End, Page Up, Page Down, O and numbers aim. Space fires. F1 lists every key.</source>
        <extracomment>Said once when a screen-reader user first reaches the board; the key letters stay as they are.</extracomment>
        <translation>En spelplan med 16 gånger 16 rutor. 68 kastare runt om, 16 per sida och 4 i hörnen. Tangenter: S status, L linje, B spelplan, Q kö, R upprepa, C ändringar, K kolumn, A omgivning, W ring. Piltangenter, Home, End, Page Up, Page Down, O och siffror siktar. Blanksteg skjuter. F1 listar alla tangenter.</translation>
    </message>
    <message>
        <source>Coming: %1</source>
        <translation>Härnäst: %1</translation>
    </message>
    <message>
        <source>Score</source>
        <translation>Poäng</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>Nivå</translation>
    </message>
    <message>
        <source>Blocks left</source>
        <translation>Block kvar</translation>
    </message>
    <message>
        <source>%1, was %2</source>
        <translation>%1, var %2</translation>
    </message>
    <message numerus="yes">
        <source>%n more cells changed</source>
        <translation>
            <numerusform>ytterligare %n ruta ändrad</numerusform>
            <numerusform>ytterligare %n rutor ändrade</numerusform>
        </translation>
    </message>
    <message>
        <source>Nothing changed since you last asked</source>
        <translation>Inget har ändrats sedan du frågade senast</translation>
    </message>
    <message>
        <source>. </source>
        <translation>. </translation>
    </message>
    <message>
        <source>Board</source>
        <translation>Spelplan</translation>
    </message>
    <message>
        <source>16 rows of 16 cells</source>
        <translation>16 rader med 16 rutor</translation>
    </message>
    <message>
        <source>column %1</source>
        <translation>kolumn %1</translation>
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
        <translation>Spelyta</translation>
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
        <translation>Användning: %1 [FLAGGA]...
Spela The Gyrell, ett pussel- och arkadspel: skjut in färgade block på
spelplanen och rensa rader om tre eller fler.

      --help     visa denna hjälp och avsluta
      --version  visa versionsinformation och avsluta

Qt:s egna flaggor, som -platform NAMN, -display SKÄRM och -style STIL,
skickas vidare till Qt.

Spelet sparar sina inställningar, rekord och speltid i
$XDG_DATA_HOME/gyrell/gyrell.cfg (standard ~/.local/share/gyrell/gyrell.cfg).
Zoomen och färgsymbolerna sparas i
$XDG_CONFIG_HOME/gyrell/view.ini (standard ~/.config/gyrell/view.ini).

Rapportera fel till: &lt;https://github.com/gyrell/gyrell/issues&gt;
Hemsida för The Gyrell: &lt;https://github.com/gyrell/gyrell&gt;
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
Copyright (C) 2026 Utvecklarna av The Gyrell
Licens GPLv3+: GNU GPL v3 eller senare &lt;https://gnu.org/licenses/gpl.html&gt;.
Detta är fri programvara: du får fritt ändra och vidaredistribuera den.
Det finns INGEN GARANTI, så långt lagen tillåter.
</translation>
    </message>
    <message>
        <source>%1: write error
</source>
        <translation>%1: skrivfel
</translation>
    </message>
    <message>
        <source>%1: %2 &apos;%3&apos;
Try &apos;%1 --help&apos; for more information.
</source>
        <translation>%1: %2 &quot;%3&quot;
Försök med &quot;%1 --help&quot; för mer information.
</translation>
    </message>
    <message>
        <source>extra operand</source>
        <translation>överflödig operand</translation>
    </message>
    <message>
        <source>%1: option &apos;%2&apos; doesn&apos;t allow an argument
Try &apos;%1 --help&apos; for more information.
</source>
        <translation>%1: flaggan &quot;%2&quot; tar inget argument
Försök med &quot;%1 --help&quot; för mer information.
</translation>
    </message>
    <message>
        <source>unrecognized option</source>
        <translation>okänd flagga</translation>
    </message>
</context>
<context>
    <name>Files</name>
    <message>
        <source>Disk full</source>
        <translation>Disken är full</translation>
    </message>
    <message>
        <source>Read beyond end of file</source>
        <translation>Läsning bortom filens slut</translation>
    </message>
    <message>
        <source>

The old file was kept as &quot;%1&quot;. The game starts with the default settings.</source>
        <translation>

Den gamla filen sparades som &quot;%1&quot;. Spelet startar med standardinställningarna.</translation>
    </message>
    <message>
        <source>

The file is in use by another program; this game&apos;s results are kept in &quot;%1&quot; and will be added at the next start.</source>
        <translation>

Filen används av ett annat program; det här spelets resultat sparas i &quot;%1&quot; och läggs till vid nästa start.</translation>
    </message>
    <message>
        <source>File not found</source>
        <translation>Filen hittades inte</translation>
    </message>
    <message>
        <source>Path not found</source>
        <translation>Sökvägen hittades inte</translation>
    </message>
    <message>
        <source>File access denied</source>
        <translation>Åtkomst till filen nekades</translation>
    </message>
    <message>
        <source>Too many open files</source>
        <translation>För många öppna filer</translation>
    </message>
    <message>
        <source>I/O error</source>
        <translation>In-/utmatningsfel</translation>
    </message>
    <message>
        <source>File not open</source>
        <translation>Filen är inte öppen</translation>
    </message>
    <message>
        <source>Too many symbolic links</source>
        <translation>För många symboliska länkar</translation>
    </message>
    <message>
        <source>File name too long</source>
        <translation>Filnamnet är för långt</translation>
    </message>
    <message>
        <source>Not enough memory</source>
        <translation>Inte tillräckligt med minne</translation>
    </message>
    <message>
        <source>I/O error %1</source>
        <translation>In-/utmatningsfel %1</translation>
    </message>
    <message>
        <source>Too many kept files</source>
        <translation>För många sparade filer</translation>
    </message>
</context>
<context>
    <name>Game</name>
    <message>
        <source>Are you sure you want to start a new game?</source>
        <translation>Vill du verkligen starta ett nytt spel?</translation>
    </message>
    <message>
        <source>Game Over: You ran out of blocks.</source>
        <translation>Spelet är slut: Du har inga block kvar.</translation>
    </message>
    <message numerus="yes">
        <source>%n point bonus!</source>
        <extracomment>The panel&apos;s bonus line; at most 34 characters.</extracomment>
        <translation>
            <numerusform>%n bonuspoäng!</numerusform>
            <numerusform>%n bonuspoäng!</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n point bonus for blocks remaining!</source>
        <extracomment>The panel&apos;s bonus line after a strategic level; at most 34 characters.</extracomment>
        <translation>
            <numerusform>%n bonuspoäng för block kvar!</numerusform>
            <numerusform>%n bonuspoäng för block kvar!</numerusform>
        </translation>
    </message>
    <message>
        <source>You are now entering level %1.</source>
        <translation>Du går nu in på nivå %1.</translation>
    </message>
    <message numerus="yes">
        <source>You are now entering level %1, where you will have to simultaneously eliminate %n blocks.</source>
        <translation>
            <numerusform>Du går nu in på nivå %1, där du måste rensa bort %n block på en gång.</numerusform>
            <numerusform>Du går nu in på nivå %1, där du måste rensa bort %n block på en gång.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Keylist</name>
    <message>
        <source>Aim and fire</source>
        <translation>Sikta och skjut</translation>
    </message>
    <message>
        <source>Arrow keys</source>
        <translation>Piltangenterna</translation>
    </message>
    <message>
        <source>move between launchers</source>
        <translation>flyttar mellan kastarna</translation>
    </message>
    <message>
        <source>Space or Enter</source>
        <translation>Blanksteg eller Enter</translation>
    </message>
    <message>
        <source>fires</source>
        <translation>skjuter</translation>
    </message>
    <message>
        <source>Quick moves</source>
        <translation>Snabba förflyttningar</translation>
    </message>
    <message>
        <source>, and </source>
        <translation>, och </translation>
    </message>
    <message>
        <source>Home and End</source>
        <translation>Home och End</translation>
    </message>
    <message>
        <source> go </source>
        <translation> går </translation>
    </message>
    <message>
        <source>to the ends of the side</source>
        <translation>till sidans ändar</translation>
    </message>
    <message>
        <source>Page Up and Page Down</source>
        <translation>Page Up och Page Down</translation>
    </message>
    <message>
        <source>to the same number on the side before or after</source>
        <translation>till samma nummer på föregående eller nästa sida</translation>
    </message>
    <message>
        <source>to the launcher opposite</source>
        <translation>till kastaren mitt emot</translation>
    </message>
    <message>
        <source>a number from 1 to 16 (0 for 10)</source>
        <translation>ett tal från 1 till 16 (0 för 10)</translation>
    </message>
    <message>
        <source>to that launcher on the side</source>
        <translation>till kastaren med det numret på sidan</translation>
    </message>
    <message>
        <source>Review keys, spoken by a screen reader</source>
        <translation>Översiktstangenter, upplästa av skärmläsaren</translation>
    </message>
    <message>
        <source>status</source>
        <translation>status</translation>
    </message>
    <message>
        <source>the line in front of the launcher</source>
        <translation>linjen framför kastaren</translation>
    </message>
    <message>
        <source>the blocks row by row</source>
        <translation>blocken rad för rad</translation>
    </message>
    <message>
        <source>the coming blocks</source>
        <translation>de kommande blocken</translation>
    </message>
    <message>
        <source>say the last thing again</source>
        <translation>upprepa det senaste</translation>
    </message>
    <message>
        <source>what changed since the last C</source>
        <translation>vad som har ändrats sedan senaste C</translation>
    </message>
    <message>
        <source>the column where the shot would land</source>
        <translation>kolumnen där skottet skulle landa</translation>
    </message>
    <message>
        <source>the cells around it</source>
        <translation>rutorna runt omkring</translation>
    </message>
    <message>
        <source>the ring&apos;s shape</source>
        <translation>ringens form</translation>
    </message>
    <message>
        <source>help</source>
        <translation>hjälp</translation>
    </message>
    <message>
        <source>In full screen</source>
        <translation>I helskärm</translation>
    </message>
    <message>
        <source>Escape</source>
        <translation>Esc</translation>
    </message>
    <message>
        <source>back to the window</source>
        <translation>tillbaka till fönstret</translation>
    </message>
    <message>
        <source>Alt</source>
        <translation>Alt</translation>
    </message>
    <message>
        <source>shows the menu bar</source>
        <translation>visar menyraden</translation>
    </message>
    <message>
        <source>Game pad</source>
        <translation>Handkontroll</translation>
    </message>
    <message>
        <source>With a game pad: </source>
        <translation>Med en handkontroll: </translation>
    </message>
    <message>
        <source> and </source>
        <translation> och </translation>
    </message>
    <message>
        <source>the d-pad or the left stick</source>
        <translation>styrkorset eller vänster styrspak</translation>
    </message>
    <message>
        <source>moves between launchers</source>
        <translation>flyttar mellan kastarna</translation>
    </message>
    <message>
        <source>the shoulder buttons</source>
        <translation>axelknapparna</translation>
    </message>
    <message>
        <source> are </source>
        <translation> är </translation>
    </message>
    <message>
        <source>the triggers</source>
        <translation>avtryckarna</translation>
    </message>
    <message>
        <source>the stick clicks</source>
        <translation>tryck på styrspakarna</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Start-knappen</translation>
    </message>
    <message>
        <source>opens the Game menu</source>
        <translation>öppnar menyn Spel</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Back-knappen</translation>
    </message>
    <message>
        <source>the View menu</source>
        <translation>menyn Visa</translation>
    </message>
    <message>
        <source>Game pad in menus, boxes and dialogs</source>
        <translation>Handkontroll i menyer, rutor och dialoger</translation>
    </message>
    <message>
        <source>in boxes </source>
        <translation>i rutor och dialoger: </translation>
    </message>
    <message>
        <source>the d-pad</source>
        <translation>styrkorset</translation>
    </message>
    <message>
        <source>moves</source>
        <translation>flyttar markeringen</translation>
    </message>
    <message>
        <source>presses</source>
        <translation>bekräftar</translation>
    </message>
    <message>
        <source> is </source>
        <translation> fungerar som </translation>
    </message>
    <message>
        <source>Keys</source>
        <translation>Tangenter</translation>
    </message>
    <message>
        <source>Key</source>
        <extracomment>The key list&apos;s column headings.</extracomment>
        <translation>Tangent</translation>
    </message>
    <message>
        <source>What it does</source>
        <translation>Funktion</translation>
    </message>
    <message>
        <source>%1 menu (%2)</source>
        <extracomment>A key list heading: the menu&apos;s name and the key that opens it.</extracomment>
        <translation>Menyn %1 (%2)</translation>
    </message>
    <message>
        <source> or </source>
        <extracomment>Between two keys that do the same, as in &quot;Ctrl++ or Ctrl+=&quot;.</extracomment>
        <translation> eller </translation>
    </message>
    <message>
        <source>&amp;Keys</source>
        <translation>&amp;Tangenter</translation>
    </message>
</context>
<context>
    <name>Launcher</name>
    <message>
        <source>The Gyrell cannot start: HOME is not set and user %1 has no home folder.</source>
        <translation>The Gyrell kan inte starta: HOME är inte satt och användare %1 har ingen hemmapp.</translation>
    </message>
    <message>
        <source>The Gyrell cannot start: its folder %1 for the settings and high scores cannot be made (%2).</source>
        <translation>The Gyrell kan inte starta: mappen %1 för inställningar och rekord kan inte skapas (%2).</translation>
    </message>
    <message>
        <source>The Gyrell cannot start: the sound %1 cannot be linked into %2 (%3).</source>
        <translation>The Gyrell kan inte starta: ljudet %1 kan inte länkas in i %2 (%3).</translation>
    </message>
</context>
<context>
    <name>Main</name>
    <message>
        <source>Out of memory</source>
        <translation>Slut på minne</translation>
    </message>
</context>
<context>
    <name>Panel</name>
    <message>
        <source>Score:</source>
        <extracomment>The panel&apos;s captions; the number follows each at once, and the line must fit the panel at its width of 27 &quot;0&quot; digits.</extracomment>
        <translation>Poäng:</translation>
    </message>
    <message>
        <source>Next block:</source>
        <translation>Nästa block:</translation>
    </message>
    <message>
        <source>Training mode active</source>
        <translation>Träningsläge aktivt</translation>
    </message>
    <message>
        <source>Strategic mode active</source>
        <translation>Strategisk stil aktiv</translation>
    </message>
    <message>
        <source>Countdown:</source>
        <translation>Nedräkning:</translation>
    </message>
    <message>
        <source>Blocks left:</source>
        <translation>Block kvar:</translation>
    </message>
    <message>
        <source>Level:</source>
        <translation>Nivå:</translation>
    </message>
    <message>
        <source>Blocks to next level:</source>
        <translation>Block till ny nivå:</translation>
    </message>
    <message>
        <source>Blocks to eliminate:</source>
        <translation>Block att rensa:</translation>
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
        <translation>Du har spelat The Gyrell i %1, %2 och %3.</translation>
    </message>
    <message numerus="yes">
        <source>%n hour</source>
        <translation>
            <numerusform>%n timme</numerusform>
            <numerusform>%n timmar</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n hours</source>
        <translation>
            <numerusform>%n timme</numerusform>
            <numerusform>%n timmar</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n minute</source>
        <translation>
            <numerusform>%n minut</numerusform>
            <numerusform>%n minuter</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n minutes</source>
        <translation>
            <numerusform>%n minut</numerusform>
            <numerusform>%n minuter</numerusform>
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
        <translation>&amp;Ångra</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Gör om</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>Klipp &amp;ut</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Kopiera</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>Klistra &amp;in</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Ta bort</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Markera allt</translation>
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
        <translation>Avbryt</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Stäng</translation>
    </message>
</context>
<context>
    <name>Session</name>
    <message>
        <source>There is no configuration file in the current directly, so sound and music have been deactivated.  To activate them, open the GAME menu and select PREFERENCES.</source>
        <translation>Det finns ingen konfigurationsfil i den aktuella katalogen, så ljud och musik har stängts av. Öppna menyn SPEL och välj INSTÄLLNINGAR för att slå på dem.</translation>
    </message>
</context>
<context>
    <name>Sound</name>
    <message>
        <source>%1: the file is empty</source>
        <translation>%1: filen är tom</translation>
    </message>
    <message>
        <source>%1: cannot load the General MIDI soundfont %2</source>
        <translation>%1: kan inte läsa in General MIDI-ljudbanken %2</translation>
    </message>
    <message>
        <source>No sound device is available, so the game is played without sound and music.</source>
        <translation>Ingen ljudenhet är tillgänglig, så spelet spelas utan ljud och musik.</translation>
    </message>
    <message>
        <source>%1: the file is too large for a sound (at most %2 MB)</source>
        <translation>%1: filen är för stor för ett ljud (högst %2 MB)</translation>
    </message>
    <message>
        <source>%1: the file is too large for a sound (%2 MB; at most %3 MB)</source>
        <translation>%1: filen är för stor för ett ljud (%2 MB; högst %3 MB)</translation>
    </message>
    <message>
        <source>%1: not a sound file but a device, pipe or socket</source>
        <translation>%1: ingen ljudfil utan en enhet, ett rör eller en socket</translation>
    </message>
    <message>
        <source>%1: the wave file holds no sound</source>
        <translation>%1: wave-filen innehåller inget ljud</translation>
    </message>
    <message>
        <source>%1: the sound is too long (%2 seconds; an effect may last at most %3)</source>
        <translation>%1: ljudet är för långt (%2 sekunder; en effekt får vara högst %3)</translation>
    </message>
</context>
<context>
    <name>Words</name>
    <message>
        <source>row %1, column %2</source>
        <translation>rad %1, kolumn %2</translation>
    </message>
    <message>
        <source>row %1</source>
        <translation>rad %1</translation>
    </message>
    <message>
        <source>column %1</source>
        <translation>kolumn %1</translation>
    </message>
    <message>
        <source> and </source>
        <translation> och </translation>
    </message>
    <message>
        <source>, </source>
        <extracomment>A neighbour of a cell: which way, then what is there (&quot;above teal&quot;).</extracomment>
        <translation>, </translation>
    </message>
    <message numerus="yes">
        <source>%n block</source>
        <translation>
            <numerusform>%n block</numerusform>
            <numerusform>%n block</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n blocks</source>
        <translation>
            <numerusform>%n block</numerusform>
            <numerusform>%n block</numerusform>
        </translation>
    </message>
    <message>
        <source>a vanishing block</source>
        <translation>ett försvinnande block</translation>
    </message>
    <message>
        <source>Score: %1</source>
        <translation>Poäng: %1</translation>
    </message>
    <message>
        <source>Next block: %1</source>
        <translation>Nästa block: %1</translation>
    </message>
    <message>
        <source>Training mode active</source>
        <translation>Träningsläge aktivt</translation>
    </message>
    <message>
        <source>Strategic mode active</source>
        <translation>Strategisk stil aktiv</translation>
    </message>
    <message numerus="yes">
        <source>Countdown: %n seconds</source>
        <translation>
            <numerusform>Nedräkning: %n sekund</numerusform>
            <numerusform>Nedräkning: %n sekunder</numerusform>
        </translation>
    </message>
    <message>
        <source>Blocks left: %1</source>
        <translation>Block kvar: %1</translation>
    </message>
    <message>
        <source>Level: %1</source>
        <translation>Nivå: %1</translation>
    </message>
    <message>
        <source>Blocks to next level: %1</source>
        <translation>Block till ny nivå: %1</translation>
    </message>
    <message>
        <source>Blocks to eliminate: %1</source>
        <translation>Block att rensa: %1</translation>
    </message>
    <message>
        <source>High score %1 - %2: %3</source>
        <extracomment>A high-score line: place, name, score.</extracomment>
        <translation>Rekord %1 - %2: %3</translation>
    </message>
    <message>
        <source>green</source>
        <translation>grön</translation>
    </message>
    <message>
        <source>teal</source>
        <translation>turkos</translation>
    </message>
    <message>
        <source>blue</source>
        <translation>blå</translation>
    </message>
    <message>
        <source>purple</source>
        <translation>lila</translation>
    </message>
    <message>
        <source>red</source>
        <translation>röd</translation>
    </message>
    <message>
        <source>orange</source>
        <translation>orange</translation>
    </message>
    <message>
        <source>vanishing, %1 of 5</source>
        <translation>försvinner, %1 av 5</translation>
    </message>
    <message>
        <source>launcher, flashing</source>
        <translation>kastare, blinkar</translation>
    </message>
    <message>
        <source>launcher</source>
        <translation>kastare</translation>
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
        <translation>Övre vänstra hörnet</translation>
    </message>
    <message>
        <source>Top-right corner</source>
        <translation>Övre högra hörnet</translation>
    </message>
    <message>
        <source>Bottom-left corner</source>
        <translation>Nedre vänstra hörnet</translation>
    </message>
    <message>
        <source>Bottom-right corner</source>
        <translation>Nedre högra hörnet</translation>
    </message>
    <message>
        <source>Top %1</source>
        <extracomment>A launcher on the top side, by its column.</extracomment>
        <translation>Övre %1</translation>
    </message>
    <message>
        <source>Bottom %1</source>
        <extracomment>A launcher on the bottom side, by its column.</extracomment>
        <translation>Nedre %1</translation>
    </message>
    <message>
        <source>Left %1</source>
        <extracomment>A launcher on the left side, by its row.</extracomment>
        <translation>Vänster %1</translation>
    </message>
    <message>
        <source>Right %1</source>
        <extracomment>A launcher on the right side, by its row.</extracomment>
        <translation>Höger %1</translation>
    </message>
    <message>
        <source>blocked by the %1 block in flight</source>
        <translation>blockerad, %1 är fortfarande i luften</translation>
    </message>
    <message>
        <source>blocked by %1</source>
        <translation>blockerad av %1</translation>
    </message>
    <message>
        <source>the level ends before it lands</source>
        <translation>nivån tar slut innan det landar</translation>
    </message>
    <message>
        <source>hits %1 at %2, it turns %3, lands at %4</source>
        <extracomment>A shot&apos;s preview: what it hits, where, what that turns into, where the fired block lands.</extracomment>
        <translation>träffar %1 på %2, som blir %3, landar på %4</translation>
    </message>
    <message>
        <source>stops at a vanishing block at %1, lands at %2</source>
        <translation>stannar vid ett försvinnande block på %1, landar på %2</translation>
    </message>
    <message>
        <source>clear path</source>
        <translation>fri bana</translation>
    </message>
    <message>
        <source>clear path; as it leaves, %1 vanish</source>
        <translation>fri bana; medan det flyger ut försvinner %1</translation>
    </message>
    <message>
        <source>%1; no line</source>
        <translation>%1; ingen rad</translation>
    </message>
    <message>
        <source>%1; makes %2, they vanish</source>
        <translation>%1; bildar %2, som försvinner</translation>
    </message>
    <message>
        <source>Colour cycle: green, teal, blue, purple, red, orange, then green again</source>
        <translation>Färgcykel: grön, turkos, blå, lila, röd, orange, sedan grön igen</translation>
    </message>
    <message>
        <source>Queue: %1</source>
        <translation>Kö: %1</translation>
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
            <numerusform>%n tomma</numerusform>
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
        <translation>Spelplanen är tom.</translation>
    </message>
    <message>
        <source>%1 on the board.</source>
        <translation>%1 på spelplanen.</translation>
    </message>
    <message>
        <source>Column %1 is outside the board.</source>
        <translation>Kolumn %1 ligger utanför spelplanen.</translation>
    </message>
    <message>
        <source>%1 at row %2</source>
        <translation>%1 på rad %2</translation>
    </message>
    <message>
        <source>Column %1: empty.</source>
        <translation>Kolumn %1: tom.</translation>
    </message>
    <message>
        <source>Column %1: %2.</source>
        <translation>Kolumn %1: %2.</translation>
    </message>
    <message>
        <source>above</source>
        <translation>uppe</translation>
    </message>
    <message>
        <source>above right</source>
        <translation>uppe till höger</translation>
    </message>
    <message>
        <source>right</source>
        <translation>till höger</translation>
    </message>
    <message>
        <source>below right</source>
        <translation>nere till höger</translation>
    </message>
    <message>
        <source>below</source>
        <translation>nere</translation>
    </message>
    <message>
        <source>below left</source>
        <translation>nere till vänster</translation>
    </message>
    <message>
        <source>left</source>
        <translation>till vänster</translation>
    </message>
    <message>
        <source>above left</source>
        <translation>uppe till vänster</translation>
    </message>
    <message>
        <source>off the board</source>
        <translation>utanför planen</translation>
    </message>
    <message>
        <source>Around %1, %2: %3.</source>
        <translation>Runt %1, %2: %3.</translation>
    </message>
    <message>
        <source>%1 launchers ring the %2 by %2 board, %2 on each side firing straight across and one at each corner firing diagonally; the arrow keys walk along the sides and turn at the corners, and an arrow pointing into the board jumps straight across to the facing launcher.</source>
        <translation>%1 kastare omger spelplanen på %2 gånger %2 rutor, %2 på varje sida som skjuter rakt över och en i varje hörn som skjuter diagonalt; piltangenterna går längs sidorna och svänger i hörnen, och en pil som pekar in mot spelplanen hoppar rakt över till kastaren mittemot.</translation>
    </message>
    <message>
        <source>the %1 block on %2 is gone</source>
        <translation>%1 på %2 är borta</translation>
    </message>
    <message>
        <source>the %1 block in flight stays at %2</source>
        <translation>%1 i luften blir kvar på %2</translation>
    </message>
    <message numerus="yes">
        <source>automatic launch of %1 from %2, %n points off</source>
        <translation>
            <numerusform>automatiskt skott: %1 från %2, %n poäng avdrag</numerusform>
            <numerusform>automatiskt skott: %1 från %2, %n poäng avdrag</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 flew off the board</source>
        <translation>%1 flyger av spelplanen</translation>
    </message>
    <message>
        <source>%1 was lost at a blocked launcher</source>
        <translation>%1 går förlorad vid en blockerad kastare</translation>
    </message>
    <message>
        <source>%1 landed at %2 in front of a vanishing block</source>
        <translation>%1 landar på %2 framför ett försvinnande block</translation>
    </message>
    <message>
        <source>%1 landed at %2; the %3 it hit turned %4</source>
        <translation>%1 landar på %2; den träffade %3 blir %4</translation>
    </message>
    <message>
        <source>%1 vanished</source>
        <translation>%1 försvann</translation>
    </message>
    <message numerus="yes">
        <source>%1 vanished, a %n point bonus, score %2</source>
        <translation>
            <numerusform>%1 försvann, %n bonuspoäng, totalt %2</numerusform>
            <numerusform>%1 försvann, %n bonuspoäng, totalt %2</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 vanished, %n point, score %2</source>
        <translation>
            <numerusform>%1 försvann, %n poäng, totalt %2</numerusform>
            <numerusform>%1 försvann, %n poäng, totalt %2</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 vanished, %n points, score %2</source>
        <translation>
            <numerusform>%1 försvann, %n poäng, totalt %2</numerusform>
            <numerusform>%1 försvann, %n poäng, totalt %2</numerusform>
        </translation>
    </message>
    <message>
        <source>Level %1, score %2</source>
        <translation>Nivå %1, poäng %2</translation>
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
        <translation>%1 kvar</translation>
    </message>
    <message>
        <source>no blocks left</source>
        <translation>inga block kvar</translation>
    </message>
    <message numerus="yes">
        <source>%n %1</source>
        <comment>count and colour</comment>
        <extracomment>A count and a colour: &quot;3 red&quot;.</extracomment>
        <translation>
            <numerusform>%n block i färgen %1</numerusform>
            <numerusform>%n block i färgen %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>hits %1 at %2, a run of %n changes, lands at %3</source>
        <extracomment>A strategic shot&apos;s preview: the first block hit, where, how many blocks change, where it lands.</extracomment>
        <translation>
            <numerusform>träffar %1 på %2, %n block byter färg, landar på %3</numerusform>
            <numerusform>träffar %1 på %2, %n block byter färg, landar på %3</numerusform>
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
            <numerusform>%1 landar på %2; %n träffat block byter färg</numerusform>
            <numerusform>%1 landar på %2; de %n träffade blocken byter färg</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>gyrell::Fullscreen</name>
    <message>
        <source>&amp;Full Screen</source>
        <translation>&amp;Helskärm</translation>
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
        <translation>&amp;Nytt</translation>
    </message>
    <message>
        <source>&amp;Preferences</source>
        <translation>&amp;Inställningar</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hjälp</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Avsluta</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Visa</translation>
    </message>
</context>
<context>
    <name>gyrell::THelpdialog</name>
    <message>
        <source>About</source>
        <translation>Om spelet</translation>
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
        <translation>Ingen garanti lämnas för denna produkt, vare sig uttryckligen eller underförstått. Vi ansvarar inte på något sätt för skador som drabbar dig eller din dator när du använder den.</translation>
    </message>
    <message>
        <source>The object of this game is to score points by creating rows of three or more blocks of the same colour.  You can &apos;fire&apos; the block shown in the status box by clicking on one of the turquoise squares around the edge of the screen.</source>
        <translation>Målet med spelet är att samla poäng genom att bilda rader med tre eller fler block av samma färg. Du &quot;skjuter&quot; blocket som visas i statusrutan genom att klicka på en av de turkosa rutorna längs skärmens kant.</translation>
    </message>
    <message>
        <source>The catch is that, when a block is hit, it changes colour according to the pattern on the top right side of the screen.</source>
        <translation>Haken är att ett block som träffas byter färg enligt mönstret uppe till höger på skärmen.</translation>
    </message>
    <message>
        <source>In arcade mode, there is a timer running.  If it runs out the current block is fired randomly and you lose points.</source>
        <translation>I arkadstilen pågår en nedräkning. När den tar slut skjuts det aktuella blocket iväg slumpmässigt och du förlorar poäng.</translation>
    </message>
    <message>
        <source>The number of blocks is limited; you obtain more by creating rows, but the number obtained is proportional to the number you already have.</source>
        <translation>Antalet block är begränsat; du får fler genom att bilda rader, men hur många du får står i proportion till hur många du redan har.</translation>
    </message>
    <message>
        <source>You proceed to the next level by creating a row of the length specified by  the &apos;blocks to next level&apos; display.  This number starts at 3 and increases to a maximum of 5.  At the higher levels you get more points, but the timer is faster.</source>
        <translation>Du går vidare till nästa nivå genom att bilda en rad av den längd som visas vid &quot;Block till ny nivå&quot;. Talet börjar på 3 och ökar till högst 5. På högre nivåer får du mer poäng, men nedräkningen går fortare.</translation>
    </message>
    <message>
        <source>In strategic mode, all blocks in a row are cycled on one when hit.</source>
        <translation>I den strategiska stilen byter alla block i en rad till nästa färg när de träffas.</translation>
    </message>
    <message>
        <source>You have a limited number of blocks to complete your task, and receive more on the next level.</source>
        <translation>Du har ett begränsat antal block för att klara uppgiften och får fler på nästa nivå.</translation>
    </message>
    <message>
        <source>You proceed to the next level by reducing the number of blocks on the screen below 8.</source>
        <translation>Du går vidare till nästa nivå genom att få ner antalet block på spelplanen under 8.</translation>
    </message>
    <message>
        <source>Rules, pictures, sounds and tune made for this edition of the game. Written in C++ with Qt, SDL and FluidSynth.</source>
        <translation>Regler, bilder, ljud och melodi är gjorda för den här utgåvan av spelet. Skrivet i C++ med Qt, SDL och FluidSynth.</translation>
    </message>
</context>
<context>
    <name>gyrell::TNewhigh</name>
    <message>
        <source>New High Score!</source>
        <translation>Nytt rekord!</translation>
    </message>
    <message>
        <source>Enter your name:</source>
        <translation>Skriv ditt namn:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Your score of %1 takes place %2 of %3 in the high scores.</source>
        <translation>Med %1 poäng hamnar du på plats %2 av %3 på topplistan.</translation>
    </message>
    <message>
        <source>That character cannot be kept in a name.</source>
        <translation>Det tecknet kan inte sparas i ett namn.</translation>
    </message>
</context>
<context>
    <name>gyrell::TPreferencesdialog</name>
    <message>
        <source>Preferences</source>
        <translation>Inställningar</translation>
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
        <translation>Ljud</translation>
    </message>
    <message>
        <source>Music</source>
        <translation>Musik</translation>
    </message>
    <message>
        <source>Training mode</source>
        <translation>Träningsläge</translation>
    </message>
    <message>
        <source>Game style</source>
        <translation>Spelstil</translation>
    </message>
    <message>
        <source>Arcade (Timer active, fired block changes the blocks it hits)</source>
        <translation>Arkad (med nedräkning, blocket ändrar blocket det träffar)</translation>
    </message>
    <message>
        <source>Strategy (Timer inactive, fired block changes all blocks in its path)</source>
        <translation>Strategisk (ingen nedräkning, blocket ändrar alla block i sin bana)</translation>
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
        <translation>I träningsläget går ingen nedräkning och antalet block är obegränsat, men du får inga poäng. Vill du verkligen slå på träningsläget?</translation>
    </message>
</context>
<context>
    <name>gyrell::Viewmenu</name>
    <message>
        <source>Colour &amp;symbols</source>
        <translation>Färg&amp;symboler</translation>
    </message>
    <message>
        <source>&amp;Language</source>
        <extracomment>The View menu&apos;s submenu of languages.</extracomment>
        <translation>S&amp;pråk</translation>
    </message>
    <message>
        <source>System default</source>
        <extracomment>The language the desktop is set to.</extracomment>
        <translation>Systemets standard</translation>
    </message>
</context>
<context>
    <name>gyrell::Zoom</name>
    <message>
        <source>Zoom &amp;In</source>
        <translation>Zooma &amp;in</translation>
    </message>
    <message>
        <source>Zoom &amp;Out</source>
        <translation>Zooma &amp;ut</translation>
    </message>
    <message>
        <source>&amp;Actual Size</source>
        <translation>&amp;Verklig storlek</translation>
    </message>
</context>
</TS>
