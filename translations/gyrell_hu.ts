<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="hu">
<context>
    <name>Access</name>
    <message>
        <source>%1 %2 to %3</source>
        <extracomment>What changed since the player last asked: &quot;Score 12 to 15&quot;.</extracomment>
        <translation>%1: %2 volt, most %3</translation>
    </message>
    <message>
        <source>No launcher that way</source>
        <translation>Arra nincs kilövő</translation>
    </message>
    <message>
        <source>A board of 16 by 16 cells. 68 launchers round it, 16 a side and 4 corners. Keys: S status, L line, B board, Q queue, R repeat, C changes, K column, A around, W ring. Arrows, Home, End, Page Up, Page Down, O and numbers aim. Space fires. F1 lists every key.</source>
        <extracomment>Said once when a screen-reader user first reaches the board; the key letters stay as they are.</extracomment>
        <translation>16-szor 16 mezős tábla, körülötte 68 kilövő: oldalanként 16 és 4 a sarkokban. Billentyűk: S állapot, L vonal, B tábla, Q következő kockák, R ismétlés, C változások, K oszlop, A környék, W keret. Célzás: nyilak, Home, End, Page Up, Page Down, O és a számok. Szóköz: kilövés. F1: az összes billentyű.</translation>
    </message>
    <message>
        <source>Coming: %1</source>
        <translation>Következik: %1</translation>
    </message>
    <message>
        <source>Score</source>
        <translation>Pontszám</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>Szint</translation>
    </message>
    <message>
        <source>Blocks left</source>
        <translation>Hátralévő kockák</translation>
    </message>
    <message>
        <source>%1, was %2</source>
        <translation>%1, korábban %2</translation>
    </message>
    <message numerus="yes">
        <source>%n more cells changed</source>
        <translation>
            <numerusform>még %n mező megváltozott</numerusform>
        </translation>
    </message>
    <message>
        <source>Nothing changed since you last asked</source>
        <translation>Legutóbbi kérdésed óta semmi sem változott</translation>
    </message>
    <message>
        <source>. </source>
        <translation>. </translation>
    </message>
    <message>
        <source>Board</source>
        <translation>Tábla</translation>
    </message>
    <message>
        <source>16 rows of 16 cells</source>
        <translation>16 sor, soronként 16 mező</translation>
    </message>
    <message>
        <source>column %1</source>
        <translation>%1. oszlop</translation>
    </message>
    <message>
        <source>row %1</source>
        <translation>%1. sor</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Állapot</translation>
    </message>
    <message>
        <source>Playfield</source>
        <translation>Játéktér</translation>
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
        <translation>Használat: %1 [KAPCSOLÓ]...
The Gyrell, logikai és ügyességi játék: lőj színes kockákat a táblára,
és tüntesd el a legalább három egyforma kockából álló sorokat.

      --help     kiírja ezt a súgót, és kilép
      --version  kiírja a verzióinformációkat, és kilép

A Qt saját kapcsolóit (például -platform NÉV, -display KIJELZŐ, -style STÍLUS)
a program továbbadja a Qt-nek.

A játék a beállításait, a rekordokat és a játékidőt itt tárolja:
$XDG_DATA_HOME/gyrell/gyrell.cfg (különben ~/.local/share/gyrell/gyrell.cfg).
A nagyítást és a színszimbólumokat itt tárolja:
$XDG_CONFIG_HOME/gyrell/view.ini (különben ~/.config/gyrell/view.ini).

A hibákat itt jelentheted: &lt;https://github.com/gyrell/gyrell/issues&gt;
A The Gyrell honlapja: &lt;https://github.com/gyrell/gyrell&gt;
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
Copyright (C) 2026 A The Gyrell fejlesztői
Licenc GPLv3+: GNU GPL 3-as vagy újabb &lt;https://gnu.org/licenses/gpl.html&gt;.
Ez szabad szoftver: szabadon módosíthatod és terjesztheted.
NINCS GARANCIA, a törvény által megengedett mértékig.
</translation>
    </message>
    <message>
        <source>%1: write error
</source>
        <translation>%1: írási hiba
</translation>
    </message>
    <message>
        <source>%1: %2 &apos;%3&apos;
Try &apos;%1 --help&apos; for more information.
</source>
        <translation>%1: %2: „%3”
További információért add ki a „%1 --help” parancsot.
</translation>
    </message>
    <message>
        <source>extra operand</source>
        <translation>fölösleges operandus</translation>
    </message>
    <message>
        <source>%1: option &apos;%2&apos; doesn&apos;t allow an argument
Try &apos;%1 --help&apos; for more information.
</source>
        <translation>%1: a kapcsoló nem fogad el argumentumot: „%2”
További információért add ki a „%1 --help” parancsot.
</translation>
    </message>
    <message>
        <source>unrecognized option</source>
        <translation>ismeretlen kapcsoló</translation>
    </message>
</context>
<context>
    <name>Files</name>
    <message>
        <source>Disk full</source>
        <translation>Megtelt a lemez</translation>
    </message>
    <message>
        <source>Read beyond end of file</source>
        <translation>Olvasás a fájl végén túl</translation>
    </message>
    <message>
        <source>

The old file was kept as &quot;%1&quot;. The game starts with the default settings.</source>
        <translation>

A régi fájl megmaradt „%1” néven. A játék az alapértelmezett beállításokkal indul.</translation>
    </message>
    <message>
        <source>

The file is in use by another program; this game&apos;s results are kept in &quot;%1&quot; and will be added at the next start.</source>
        <translation>

A fájlt egy másik program használja; a játék eredményei ide kerültek: „%1”, és a következő indításkor bekerülnek a fájlba.</translation>
    </message>
    <message>
        <source>File not found</source>
        <translation>A fájl nem található</translation>
    </message>
    <message>
        <source>Path not found</source>
        <translation>Az útvonal nem található</translation>
    </message>
    <message>
        <source>File access denied</source>
        <translation>A fájlhoz való hozzáférés megtagadva</translation>
    </message>
    <message>
        <source>Too many open files</source>
        <translation>Túl sok megnyitott fájl</translation>
    </message>
    <message>
        <source>I/O error</source>
        <translation>I/O hiba</translation>
    </message>
    <message>
        <source>File not open</source>
        <translation>A fájl nincs megnyitva</translation>
    </message>
    <message>
        <source>Too many symbolic links</source>
        <translation>Túl sok szimbolikus hivatkozás</translation>
    </message>
    <message>
        <source>File name too long</source>
        <translation>Túl hosszú fájlnév</translation>
    </message>
    <message>
        <source>Not enough memory</source>
        <translation>Nincs elég memória</translation>
    </message>
    <message>
        <source>I/O error %1</source>
        <translation>I/O hiba: %1</translation>
    </message>
    <message>
        <source>Too many kept files</source>
        <translation>Túl sok megőrzött fájl</translation>
    </message>
</context>
<context>
    <name>Game</name>
    <message>
        <source>Are you sure you want to start a new game?</source>
        <translation>Biztosan új játékot akarsz kezdeni?</translation>
    </message>
    <message>
        <source>Game Over: You ran out of blocks.</source>
        <translation>Vége a játéknak: elfogytak a kockáid.</translation>
    </message>
    <message numerus="yes">
        <source>%n point bonus!</source>
        <extracomment>The panel&apos;s bonus line; at most 34 characters.</extracomment>
        <translation>
            <numerusform>%n bónuszpont!</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n point bonus for blocks remaining!</source>
        <extracomment>The panel&apos;s bonus line after a strategic level; at most 34 characters.</extracomment>
        <translation>
            <numerusform>%n pont a megmaradt kockákért!</numerusform>
        </translation>
    </message>
    <message>
        <source>You are now entering level %1.</source>
        <translation>Most a következő szintre lépsz: %1. szint.</translation>
    </message>
    <message numerus="yes">
        <source>You are now entering level %1, where you will have to simultaneously eliminate %n blocks.</source>
        <translation>
            <numerusform>Most a következő szintre lépsz: %1. szint. Itt egyszerre %n kockát kell eltüntetned.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Keylist</name>
    <message>
        <source>Aim and fire</source>
        <translation>Célzás és kilövés</translation>
    </message>
    <message>
        <source>Arrow keys</source>
        <translation>A nyilak</translation>
    </message>
    <message>
        <source>move between launchers</source>
        <translation>kilövőről kilövőre lépnek</translation>
    </message>
    <message>
        <source>Space or Enter</source>
        <translation>A szóköz vagy az Enter</translation>
    </message>
    <message>
        <source>fires</source>
        <translation>kilő</translation>
    </message>
    <message>
        <source>Quick moves</source>
        <translation>Gyors ugrások</translation>
    </message>
    <message>
        <source>, and </source>
        <translation>, végül </translation>
    </message>
    <message>
        <source>Home and End</source>
        <translation>A Home és az End</translation>
    </message>
    <message>
        <source> go </source>
        <translation> </translation>
    </message>
    <message>
        <source>to the ends of the side</source>
        <translation>az oldal két végére visz</translation>
    </message>
    <message>
        <source>Page Up and Page Down</source>
        <translation>A Page Up és a Page Down</translation>
    </message>
    <message>
        <source>to the same number on the side before or after</source>
        <translation>az előző vagy a következő oldal azonos számú kilövőjére</translation>
    </message>
    <message>
        <source>to the launcher opposite</source>
        <translation>a szemközti kilövőre</translation>
    </message>
    <message>
        <source>a number from 1 to 16 (0 for 10)</source>
        <translation>egy szám 1-től 16-ig (a 10-hez 0)</translation>
    </message>
    <message>
        <source>to that launcher on the side</source>
        <translation>az oldal annyiadik kilövőjére</translation>
    </message>
    <message>
        <source>Review keys, spoken by a screen reader</source>
        <translation>Lekérdező billentyűk, képernyőolvasóval</translation>
    </message>
    <message>
        <source>status</source>
        <translation>állapot</translation>
    </message>
    <message>
        <source>the line in front of the launcher</source>
        <translation>a kilövő előtti vonal</translation>
    </message>
    <message>
        <source>the blocks row by row</source>
        <translation>a kockák soronként</translation>
    </message>
    <message>
        <source>the coming blocks</source>
        <translation>a következő kockák</translation>
    </message>
    <message>
        <source>say the last thing again</source>
        <translation>az utolsó közlés ismétlése</translation>
    </message>
    <message>
        <source>what changed since the last C</source>
        <translation>mi változott az előző C óta</translation>
    </message>
    <message>
        <source>the column where the shot would land</source>
        <translation>a lövés várható oszlopa</translation>
    </message>
    <message>
        <source>the cells around it</source>
        <translation>a szomszédos mezők</translation>
    </message>
    <message>
        <source>the ring&apos;s shape</source>
        <translation>a keret alakja</translation>
    </message>
    <message>
        <source>help</source>
        <translation>súgó</translation>
    </message>
    <message>
        <source>In full screen</source>
        <translation>Teljes képernyőn</translation>
    </message>
    <message>
        <source>Escape</source>
        <translation>Esc</translation>
    </message>
    <message>
        <source>back to the window</source>
        <translation>vissza az ablakhoz</translation>
    </message>
    <message>
        <source>Alt</source>
        <translation>Alt</translation>
    </message>
    <message>
        <source>shows the menu bar</source>
        <translation>megjeleníti a menüsort</translation>
    </message>
    <message>
        <source>Game pad</source>
        <translation>Játékvezérlő</translation>
    </message>
    <message>
        <source>With a game pad: </source>
        <translation>Játékvezérlővel: </translation>
    </message>
    <message>
        <source> and </source>
        <translation> és </translation>
    </message>
    <message>
        <source>the d-pad or the left stick</source>
        <translation>az iránygomb vagy a bal kar</translation>
    </message>
    <message>
        <source>moves between launchers</source>
        <translation>kilövőről kilövőre lép</translation>
    </message>
    <message>
        <source>the shoulder buttons</source>
        <translation>a vállgombok</translation>
    </message>
    <message>
        <source> are </source>
        <translation> </translation>
    </message>
    <message>
        <source>the triggers</source>
        <translation>a ravaszok</translation>
    </message>
    <message>
        <source>the stick clicks</source>
        <translation>a karok lenyomása</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>a Start gomb</translation>
    </message>
    <message>
        <source>opens the Game menu</source>
        <translation>megnyitja a Játék menüt</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>a Back gomb</translation>
    </message>
    <message>
        <source>the View menu</source>
        <translation>a Nézet menüt</translation>
    </message>
    <message>
        <source>Game pad in menus, boxes and dialogs</source>
        <translation>Játékvezérlő menükben és párbeszédablakokban</translation>
    </message>
    <message>
        <source>in boxes </source>
        <translation>az ablakokban </translation>
    </message>
    <message>
        <source>the d-pad</source>
        <translation>az iránygomb</translation>
    </message>
    <message>
        <source>moves</source>
        <translation>lépteti a kijelölést</translation>
    </message>
    <message>
        <source>presses</source>
        <translation>megnyomja a gombot</translation>
    </message>
    <message>
        <source> is </source>
        <translation> az </translation>
    </message>
    <message>
        <source>Keys</source>
        <translation>Billentyűk</translation>
    </message>
    <message>
        <source>Key</source>
        <extracomment>The key list&apos;s column headings.</extracomment>
        <translation>Billentyű</translation>
    </message>
    <message>
        <source>What it does</source>
        <translation>Mit csinál</translation>
    </message>
    <message>
        <source>%1 menu (%2)</source>
        <extracomment>A key list heading: the menu&apos;s name and the key that opens it.</extracomment>
        <translation>%1 menü (%2)</translation>
    </message>
    <message>
        <source> or </source>
        <extracomment>Between two keys that do the same, as in &quot;Ctrl++ or Ctrl+=&quot;.</extracomment>
        <translation> vagy </translation>
    </message>
    <message>
        <source>&amp;Keys</source>
        <translation>&amp;Billentyűk</translation>
    </message>
</context>
<context>
    <name>Launcher</name>
    <message>
        <source>The Gyrell cannot start: HOME is not set and user %1 has no home folder.</source>
        <translation>A The Gyrell nem tud elindulni: a HOME nincs beállítva, és %1 felhasználónak nincs saját mappája.</translation>
    </message>
    <message>
        <source>The Gyrell cannot start: its folder %1 for the settings and high scores cannot be made (%2).</source>
        <translation>A The Gyrell nem tud elindulni: nem hozható létre a beállításait és a rekordokat tároló %1 mappa (%2).</translation>
    </message>
    <message>
        <source>The Gyrell cannot start: the sound %1 cannot be linked into %2 (%3).</source>
        <translation>A The Gyrell nem tud elindulni: a(z) %1 hangra nem hozható létre hivatkozás itt: %2 (%3).</translation>
    </message>
</context>
<context>
    <name>Main</name>
    <message>
        <source>Out of memory</source>
        <translation>Elfogyott a memória</translation>
    </message>
</context>
<context>
    <name>Panel</name>
    <message>
        <source>Score:</source>
        <extracomment>The panel&apos;s captions; the number follows each at once, and the line must fit the panel at its width of 27 &quot;0&quot; digits.</extracomment>
        <translation>Pontszám:</translation>
    </message>
    <message>
        <source>Next block:</source>
        <translation>Következő kocka:</translation>
    </message>
    <message>
        <source>Training mode active</source>
        <translation>Gyakorló mód aktív</translation>
    </message>
    <message>
        <source>Strategic mode active</source>
        <translation>Stratégiai stílus aktív</translation>
    </message>
    <message>
        <source>Countdown:</source>
        <translation>Visszaszámlálás:</translation>
    </message>
    <message>
        <source>Blocks left:</source>
        <translation>Hátralévő kockák:</translation>
    </message>
    <message>
        <source>Level:</source>
        <translation>Szint:</translation>
    </message>
    <message>
        <source>Blocks to next level:</source>
        <translation>Szintlépéshez kell:</translation>
    </message>
    <message>
        <source>Blocks to eliminate:</source>
        <translation>Eltüntetendő kockák:</translation>
    </message>
    <message>
        <source>High score %1 - %2:</source>
        <extracomment>A high-score line: the place, then the name, then &quot;:&quot; and the score.</extracomment>
        <translation>%1. rekord - %2:</translation>
    </message>
</context>
<context>
    <name>Playtime</name>
    <message>
        <source>You have been playing the Gyrell for %1, %2 and %3.</source>
        <translation>Ennyi ideje játszol a The Gyrell-lel: %1, %2 és %3.</translation>
    </message>
    <message numerus="yes">
        <source>%n hour</source>
        <translation>
            <numerusform>%n óra</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n hours</source>
        <translation>
            <numerusform>%n óra</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n minute</source>
        <translation>
            <numerusform>%n perc</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n minutes</source>
        <translation>
            <numerusform>%n perc</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n second</source>
        <translation>
            <numerusform>%n másodperc</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n seconds</source>
        <translation>
            <numerusform>%n másodperc</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>QLineEdit</name>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Visszavonás</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>Új&amp;ra</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>&amp;Kivágás</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Másolás</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>&amp;Beillesztés</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Törlés</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Összes kijelölése</translation>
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
        <translation>&amp;Igen</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;Nem</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Mégse</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Bezárás</translation>
    </message>
</context>
<context>
    <name>Session</name>
    <message>
        <source>There is no configuration file in the current directly, so sound and music have been deactivated.  To activate them, open the GAME menu and select PREFERENCES.</source>
        <translation>Az aktuális könyvtárban nincs beállítófájl, ezért a hang és a zene ki van kapcsolva. A bekapcsolásukhoz nyisd meg a JÁTÉK menüt, és válaszd a BEÁLLÍTÁSOK pontot.</translation>
    </message>
</context>
<context>
    <name>Sound</name>
    <message>
        <source>%1: the file is empty</source>
        <translation>%1: a fájl üres</translation>
    </message>
    <message>
        <source>%1: cannot load the General MIDI soundfont %2</source>
        <translation>%1: nem tölthető be a General MIDI hangkészlet: %2</translation>
    </message>
    <message>
        <source>No sound device is available, so the game is played without sound and music.</source>
        <translation>Nincs elérhető hangeszköz, ezért a játék hang és zene nélkül fut.</translation>
    </message>
    <message>
        <source>%1: the file is too large for a sound (at most %2 MB)</source>
        <translation>%1: a fájl túl nagy egy hanghoz (legfeljebb %2 MB lehet)</translation>
    </message>
    <message>
        <source>%1: the file is too large for a sound (%2 MB; at most %3 MB)</source>
        <translation>%1: a fájl túl nagy egy hanghoz (%2 MB; legfeljebb %3 MB lehet)</translation>
    </message>
    <message>
        <source>%1: not a sound file but a device, pipe or socket</source>
        <translation>%1: nem hangfájl, hanem eszköz, cső vagy socket</translation>
    </message>
    <message>
        <source>%1: the wave file holds no sound</source>
        <translation>%1: a WAV-fájlban nincs hang</translation>
    </message>
    <message>
        <source>%1: the sound is too long (%2 seconds; an effect may last at most %3)</source>
        <translation>%1: a hang túl hosszú (%2 másodperc; egy effekt legfeljebb %3 lehet)</translation>
    </message>
</context>
<context>
    <name>Words</name>
    <message>
        <source>row %1, column %2</source>
        <translation>%1. sor, %2. oszlop</translation>
    </message>
    <message>
        <source>row %1</source>
        <translation>%1. sor</translation>
    </message>
    <message>
        <source>column %1</source>
        <translation>%1. oszlop</translation>
    </message>
    <message>
        <source> and </source>
        <translation> és </translation>
    </message>
    <message>
        <source>, </source>
        <extracomment>A neighbour of a cell: which way, then what is there (&quot;above teal&quot;).</extracomment>
        <translation>, </translation>
    </message>
    <message numerus="yes">
        <source>%n block</source>
        <translation>
            <numerusform>%n kocka</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n blocks</source>
        <translation>
            <numerusform>%n kocka</numerusform>
        </translation>
    </message>
    <message>
        <source>a vanishing block</source>
        <translation>eltűnő kocka</translation>
    </message>
    <message>
        <source>Score: %1</source>
        <translation>Pontszám: %1</translation>
    </message>
    <message>
        <source>Next block: %1</source>
        <translation>Következő kocka: %1</translation>
    </message>
    <message>
        <source>Training mode active</source>
        <translation>Gyakorló mód aktív</translation>
    </message>
    <message>
        <source>Strategic mode active</source>
        <translation>Stratégiai stílus aktív</translation>
    </message>
    <message numerus="yes">
        <source>Countdown: %n seconds</source>
        <translation>
            <numerusform>Visszaszámlálás: %n másodperc</numerusform>
        </translation>
    </message>
    <message>
        <source>Blocks left: %1</source>
        <translation>Hátralévő kockák: %1</translation>
    </message>
    <message>
        <source>Level: %1</source>
        <translation>Szint: %1</translation>
    </message>
    <message>
        <source>Blocks to next level: %1</source>
        <translation>Szintlépéshez kell: %1</translation>
    </message>
    <message>
        <source>Blocks to eliminate: %1</source>
        <translation>Eltüntetendő kockák: %1</translation>
    </message>
    <message>
        <source>High score %1 - %2: %3</source>
        <extracomment>A high-score line: place, name, score.</extracomment>
        <translation>%1. rekord - %2: %3</translation>
    </message>
    <message>
        <source>green</source>
        <translation>zöld</translation>
    </message>
    <message>
        <source>teal</source>
        <translation>türkiz</translation>
    </message>
    <message>
        <source>blue</source>
        <translation>kék</translation>
    </message>
    <message>
        <source>purple</source>
        <translation>lila</translation>
    </message>
    <message>
        <source>red</source>
        <translation>piros</translation>
    </message>
    <message>
        <source>orange</source>
        <translation>narancs</translation>
    </message>
    <message>
        <source>vanishing, %1 of 5</source>
        <translation>eltűnőben, 5-ből %1</translation>
    </message>
    <message>
        <source>launcher, flashing</source>
        <translation>kilövő, villog</translation>
    </message>
    <message>
        <source>launcher</source>
        <translation>kilövő</translation>
    </message>
    <message>
        <source>empty</source>
        <translation>üres</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Top-left corner</source>
        <translation>Bal felső sarok</translation>
    </message>
    <message>
        <source>Top-right corner</source>
        <translation>Jobb felső sarok</translation>
    </message>
    <message>
        <source>Bottom-left corner</source>
        <translation>Bal alsó sarok</translation>
    </message>
    <message>
        <source>Bottom-right corner</source>
        <translation>Jobb alsó sarok</translation>
    </message>
    <message>
        <source>Top %1</source>
        <extracomment>A launcher on the top side, by its column.</extracomment>
        <translation>Felső %1</translation>
    </message>
    <message>
        <source>Bottom %1</source>
        <extracomment>A launcher on the bottom side, by its column.</extracomment>
        <translation>Alsó %1</translation>
    </message>
    <message>
        <source>Left %1</source>
        <extracomment>A launcher on the left side, by its row.</extracomment>
        <translation>Bal %1</translation>
    </message>
    <message>
        <source>Right %1</source>
        <extracomment>A launcher on the right side, by its row.</extracomment>
        <translation>Jobb %1</translation>
    </message>
    <message>
        <source>blocked by the %1 block in flight</source>
        <translation>akadály: a repülő %1 kocka</translation>
    </message>
    <message>
        <source>blocked by %1</source>
        <translation>akadály: %1</translation>
    </message>
    <message>
        <source>the level ends before it lands</source>
        <translation>a szint véget ér, mielőtt megállna</translation>
    </message>
    <message>
        <source>hits %1 at %2, it turns %3, lands at %4</source>
        <extracomment>A shot&apos;s preview: what it hits, where, what that turns into, where the fired block lands.</extracomment>
        <translation>eltalál egy %1 kockát itt: %2, %3 lesz belőle; megáll itt: %4</translation>
    </message>
    <message>
        <source>stops at a vanishing block at %1, lands at %2</source>
        <translation>eltűnő kockába ütközik itt: %1; megáll itt: %2</translation>
    </message>
    <message>
        <source>clear path</source>
        <translation>szabad az út</translation>
    </message>
    <message>
        <source>clear path; as it leaves, %1 vanish</source>
        <translation>szabad az út; ahogy kirepül, eltűnik %1</translation>
    </message>
    <message>
        <source>%1; no line</source>
        <translation>%1; nincs sor</translation>
    </message>
    <message>
        <source>%1; makes %2, they vanish</source>
        <translation>%1; sort alkot, eltűnik %2</translation>
    </message>
    <message>
        <source>Colour cycle: green, teal, blue, purple, red, orange, then green again</source>
        <translation>Színsorrend: zöld, türkiz, kék, lila, piros, narancs, aztán újra zöld</translation>
    </message>
    <message>
        <source>Queue: %1</source>
        <translation>Következő kockák: %1</translation>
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
            <numerusform>%n üres</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 at %2</source>
        <translation>%2: %1</translation>
    </message>
    <message>
        <source>%1: all empty</source>
        <translation>%1: végig üres</translation>
    </message>
    <message>
        <source>Row %1: %2. </source>
        <translation>%1. sor: %2. </translation>
    </message>
    <message>
        <source>The board is empty.</source>
        <translation>A tábla üres.</translation>
    </message>
    <message>
        <source>%1 on the board.</source>
        <translation>%1 van a táblán.</translation>
    </message>
    <message>
        <source>Column %1 is outside the board.</source>
        <translation>%1. oszlop: a táblán kívül esik.</translation>
    </message>
    <message>
        <source>%1 at row %2</source>
        <translation>%2. sor: %1</translation>
    </message>
    <message>
        <source>Column %1: empty.</source>
        <translation>%1. oszlop: üres.</translation>
    </message>
    <message>
        <source>Column %1: %2.</source>
        <translation>%1. oszlop: %2.</translation>
    </message>
    <message>
        <source>above</source>
        <translation>fent</translation>
    </message>
    <message>
        <source>above right</source>
        <translation>jobbra fent</translation>
    </message>
    <message>
        <source>right</source>
        <translation>jobbra</translation>
    </message>
    <message>
        <source>below right</source>
        <translation>jobbra lent</translation>
    </message>
    <message>
        <source>below</source>
        <translation>lent</translation>
    </message>
    <message>
        <source>below left</source>
        <translation>balra lent</translation>
    </message>
    <message>
        <source>left</source>
        <translation>balra</translation>
    </message>
    <message>
        <source>above left</source>
        <translation>balra fent</translation>
    </message>
    <message>
        <source>off the board</source>
        <translation>a táblán kívül</translation>
    </message>
    <message>
        <source>Around %1, %2: %3.</source>
        <translation>Szomszédok – %1, %2: %3.</translation>
    </message>
    <message>
        <source>%1 launchers ring the %2 by %2 board, %2 on each side firing straight across and one at each corner firing diagonally; the arrow keys walk along the sides and turn at the corners, and an arrow pointing into the board jumps straight across to the facing launcher.</source>
        <translation>%1 kilövő veszi körül a %2 sorból és %2 oszlopból álló táblát: oldalanként %2, amelyek egyenesen lőnek át a táblán, és sarkonként egy, amely átlósan lő. A nyílbillentyűkkel végigmehetsz az oldalakon, a sarkoknál befordulsz, a tábla felé mutató nyíllal pedig egyenesen a szemközti kilövőhöz ugrasz.</translation>
    </message>
    <message>
        <source>the %1 block on %2 is gone</source>
        <translation>eltűnt a %1 kocka erről a kilövőről: %2</translation>
    </message>
    <message>
        <source>the %1 block in flight stays at %2</source>
        <translation>a repülő %1 kocka itt marad: %2</translation>
    </message>
    <message numerus="yes">
        <source>automatic launch of %1 from %2, %n points off</source>
        <translation>
            <numerusform>automatikus kilövés: %1 kocka, kilövő: %2, %n pont levonás</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 flew off the board</source>
        <translation>a %1 kocka lerepült a tábláról</translation>
    </message>
    <message>
        <source>%1 was lost at a blocked launcher</source>
        <translation>a %1 kocka elveszett egy elzárt kilövőnél</translation>
    </message>
    <message>
        <source>%1 landed at %2 in front of a vanishing block</source>
        <translation>a %1 kocka megállt itt: %2, egy eltűnő kocka előtt</translation>
    </message>
    <message>
        <source>%1 landed at %2; the %3 it hit turned %4</source>
        <translation>a %1 kocka megállt itt: %2; az eltalált %3 kocka %4 lett</translation>
    </message>
    <message>
        <source>%1 vanished</source>
        <translation>eltűnt %1</translation>
    </message>
    <message numerus="yes">
        <source>%1 vanished, a %n point bonus, score %2</source>
        <translation>
            <numerusform>eltűnt %1, %n bónuszpont, pontszám: %2</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 vanished, %n point, score %2</source>
        <translation>
            <numerusform>eltűnt %1, %n pont, pontszám: %2</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 vanished, %n points, score %2</source>
        <translation>
            <numerusform>eltűnt %1, %n pont, pontszám: %2</numerusform>
        </translation>
    </message>
    <message>
        <source>Level %1, score %2</source>
        <translation>%1. szint, pontszám: %2</translation>
    </message>
    <message numerus="yes">
        <source>%n seconds</source>
        <translation>
            <numerusform>%n másodperc</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 left</source>
        <translation>még %1 maradt</translation>
    </message>
    <message>
        <source>no blocks left</source>
        <translation>elfogytak a kockák</translation>
    </message>
    <message numerus="yes">
        <source>%n %1</source>
        <comment>count and colour</comment>
        <extracomment>A count and a colour: &quot;3 red&quot;.</extracomment>
        <translation>
            <numerusform>%n %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>hits %1 at %2, a run of %n changes, lands at %3</source>
        <extracomment>A strategic shot&apos;s preview: the first block hit, where, how many blocks change, where it lands.</extracomment>
        <translation>
            <numerusform>eltalál egy %1 kockát itt: %2; egy %n kockából álló sor változik; megáll itt: %3</numerusform>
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
            <numerusform>a %1 kocka megállt itt: %2; az eltalált, %n kockából álló sor színe megváltozott</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>gyrell::Fullscreen</name>
    <message>
        <source>&amp;Full Screen</source>
        <translation>&amp;Teljes képernyő</translation>
    </message>
</context>
<context>
    <name>gyrell::TGyrellform</name>
    <message>
        <source>&amp;Game</source>
        <translation>&amp;Játék</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>Ú&amp;j játék</translation>
    </message>
    <message>
        <source>&amp;Preferences</source>
        <translation>&amp;Beállítások</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Súgó</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Kilépés</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Nézet</translation>
    </message>
</context>
<context>
    <name>gyrell::THelpdialog</name>
    <message>
        <source>About</source>
        <translation>Névjegy</translation>
    </message>
    <message>
        <source>The Gyrell</source>
        <extracomment>The game&apos;s name as the title of its credits.</extracomment>
        <translation>The Gyrell</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Rendben</translation>
    </message>
    <message>
        <source>No Warrenty is stated or implied for this product.  We are not responsible in any way for any damages incurred to you or your computer while using it.</source>
        <translation>Ehhez a termékhez semmilyen kifejezett vagy vélelmezett garancia nem tartozik. Semmilyen felelősséget nem vállalunk a használata közben téged vagy a számítógépedet ért károkért.</translation>
    </message>
    <message>
        <source>The object of this game is to score points by creating rows of three or more blocks of the same colour.  You can &apos;fire&apos; the block shown in the status box by clicking on one of the turquoise squares around the edge of the screen.</source>
        <translation>A játék célja, hogy pontokat szerezz legalább három azonos színű kockából álló sorok kirakásával. Az állapotmezőben látható kockát úgy „lőheted ki”, hogy a képernyő szélén lévő türkiz négyzetek egyikére kattintasz.</translation>
    </message>
    <message>
        <source>The catch is that, when a block is hit, it changes colour according to the pattern on the top right side of the screen.</source>
        <translation>A csavar az, hogy az eltalált kocka színe a képernyő jobb felső részén látható sorrend szerint változik.</translation>
    </message>
    <message>
        <source>In arcade mode, there is a timer running.  If it runs out the current block is fired randomly and you lose points.</source>
        <translation>Ügyességi stílusban visszaszámlálás fut. Ha lejár, a kocka véletlenszerűen kilövődik, és pontokat veszítesz.</translation>
    </message>
    <message>
        <source>The number of blocks is limited; you obtain more by creating rows, but the number obtained is proportional to the number you already have.</source>
        <translation>A kockák száma korlátozott; sorok kirakásával újakat kapsz, de a kapott mennyiség arányos azzal, amennyi már van.</translation>
    </message>
    <message>
        <source>You proceed to the next level by creating a row of the length specified by  the &apos;blocks to next level&apos; display.  This number starts at 3 and increases to a maximum of 5.  At the higher levels you get more points, but the timer is faster.</source>
        <translation>A következő szintre úgy léphetsz, hogy kiraksz egy akkora sort, amekkorát a „Szintlépéshez kell” kijelző mutat. Ez a szám 3-ról indul, és legfeljebb 5-ig nő. A magasabb szinteken több pontot kapsz, de gyorsabb a visszaszámlálás.</translation>
    </message>
    <message>
        <source>In strategic mode, all blocks in a row are cycled on one when hit.</source>
        <translation>Stratégiai stílusban az eltalált sor minden kockája egy színnel továbblép.</translation>
    </message>
    <message>
        <source>You have a limited number of blocks to complete your task, and receive more on the next level.</source>
        <translation>Korlátozott számú kockával kell teljesítened a feladatot, és a következő szinten újakat kapsz.</translation>
    </message>
    <message>
        <source>You proceed to the next level by reducing the number of blocks on the screen below 8.</source>
        <translation>Akkor lépsz a következő szintre, ha a képernyőn lévő kockák számát 8 alá csökkented.</translation>
    </message>
    <message>
        <source>Rules, pictures, sounds and tune made for this edition of the game. Written in C++ with Qt, SDL and FluidSynth.</source>
        <translation>A szabályok, a képek, a hangok és a dallam a játék ezen kiadásához készültek. C++ nyelven íródott, a Qt, az SDL és a FluidSynth felhasználásával.</translation>
    </message>
</context>
<context>
    <name>gyrell::TNewhigh</name>
    <message>
        <source>New High Score!</source>
        <translation>Új rekord!</translation>
    </message>
    <message>
        <source>Enter your name:</source>
        <translation>Add meg a neved:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Rendben</translation>
    </message>
    <message>
        <source>Your score of %1 takes place %2 of %3 in the high scores.</source>
        <translation>Eredményed %1 pont, ezzel a rekordtáblán %3 hely közül %2. lettél.</translation>
    </message>
    <message>
        <source>That character cannot be kept in a name.</source>
        <translation>Ez a karakter nem szerepelhet névben.</translation>
    </message>
</context>
<context>
    <name>gyrell::TPreferencesdialog</name>
    <message>
        <source>Preferences</source>
        <translation>Beállítások</translation>
    </message>
    <message>
        <source>Starting level</source>
        <translation>Kezdőszint</translation>
    </message>
    <message>
        <source>Level 1</source>
        <translation>1. szint</translation>
    </message>
    <message>
        <source>Level 5</source>
        <translation>5. szint</translation>
    </message>
    <message>
        <source>Level 10</source>
        <translation>10. szint</translation>
    </message>
    <message>
        <source>Sound</source>
        <translation>Hang</translation>
    </message>
    <message>
        <source>Music</source>
        <translation>Zene</translation>
    </message>
    <message>
        <source>Training mode</source>
        <translation>Gyakorló mód</translation>
    </message>
    <message>
        <source>Game style</source>
        <translation>Játékstílus</translation>
    </message>
    <message>
        <source>Arcade (Timer active, fired block changes the blocks it hits)</source>
        <translation>Ügyességi (visszaszámlálással; a kilőtt kocka az eltalált kockákat változtatja meg)</translation>
    </message>
    <message>
        <source>Strategy (Timer inactive, fired block changes all blocks in its path)</source>
        <translation>Stratégiai (visszaszámlálás nélkül; a kilőtt kocka az útjába eső összes kockát megváltoztatja)</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Rendben</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Mégse</translation>
    </message>
    <message>
        <source>In training mode, the timer does not run and the block limit does not apply, but you do not score any points.  Are you sure you want to enable it?</source>
        <translation>Gyakorló módban nincs visszaszámlálás és nincs kockakorlát, de pontot sem szerzel. Biztosan bekapcsolod?</translation>
    </message>
</context>
<context>
    <name>gyrell::Viewmenu</name>
    <message>
        <source>Colour &amp;symbols</source>
        <translation>&amp;Színszimbólumok</translation>
    </message>
    <message>
        <source>&amp;Language</source>
        <extracomment>The View menu&apos;s submenu of languages.</extracomment>
        <translation>Nyel&amp;v</translation>
    </message>
    <message>
        <source>System default</source>
        <extracomment>The language the desktop is set to.</extracomment>
        <translation>A rendszer nyelve</translation>
    </message>
</context>
<context>
    <name>gyrell::Zoom</name>
    <message>
        <source>Zoom &amp;In</source>
        <translation>&amp;Nagyítás</translation>
    </message>
    <message>
        <source>Zoom &amp;Out</source>
        <translation>&amp;Kicsinyítés</translation>
    </message>
    <message>
        <source>&amp;Actual Size</source>
        <translation>&amp;Eredeti méret</translation>
    </message>
</context>
</TS>
