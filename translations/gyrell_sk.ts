<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="sk">
<context>
    <name>Access</name>
    <message>
        <source>%1 %2 to %3</source>
        <extracomment>What changed since the player last asked: &quot;Score 12 to 15&quot;.</extracomment>
        <translation>%1: bolo %2, je %3</translation>
    </message>
    <message>
        <source>No launcher that way</source>
        <translation>Týmto smerom nie je žiadny vrhač</translation>
    </message>
    <message>
        <source>A board of 16 by 16 cells. 68 launchers round it, 16 a side and 4 corners. Keys: S status, L line, B board, Q queue, R repeat, C changes, K column, A around, W ring. Arrows, Home, End, Page Up, Page Down, O and numbers aim. Space fires. F1 lists every key.</source>
        <extracomment>Said once when a screen-reader user first reaches the board; the key letters stay as they are.</extracomment>
        <translation>Hracia plocha 16 krát 16 políčok. Okolo nej je 68 vrhačov: 16 na každej strane a 4 v rohoch. Klávesy: S — stav, L — línia, B — plocha, Q — front, R — opakovať, C — zmeny, K — stĺpec, A — okolie, W — prstenec. Šípky, Home, End, Page Up, Page Down, O a čísla — mierenie. Medzerník — výstrel. F1 — zoznam všetkých klávesov.</translation>
    </message>
    <message>
        <source>Coming: %1</source>
        <translation>Na rade: %1</translation>
    </message>
    <message>
        <source>Score</source>
        <translation>Skóre</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>Úroveň</translation>
    </message>
    <message>
        <source>Blocks left</source>
        <translation>Zostáva kociek</translation>
    </message>
    <message>
        <source>%1, was %2</source>
        <translation>%1, predtým: %2</translation>
    </message>
    <message numerus="yes">
        <source>%n more cells changed</source>
        <translation>
            <numerusform>zmenilo sa ešte %n políčko</numerusform>
            <numerusform>zmenili sa ešte %n políčka</numerusform>
            <numerusform>zmenilo sa ešte %n políčok</numerusform>
        </translation>
    </message>
    <message>
        <source>Nothing changed since you last asked</source>
        <translation>Od poslednej otázky sa nič nezmenilo</translation>
    </message>
    <message>
        <source>. </source>
        <translation>. </translation>
    </message>
    <message>
        <source>Board</source>
        <translation>Hracia plocha</translation>
    </message>
    <message>
        <source>16 rows of 16 cells</source>
        <translation>16 riadkov po 16 políčok</translation>
    </message>
    <message>
        <source>column %1</source>
        <translation>stĺpec %1</translation>
    </message>
    <message>
        <source>row %1</source>
        <translation>riadok %1</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Stav</translation>
    </message>
    <message>
        <source>Playfield</source>
        <translation>Hracie pole</translation>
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
        <translation>Použitie: %1 [VOĽBA]...
Hrajte The Gyrell, logickú a arkádovú hru: strieľajte farebné kocky na plochu
a odstraňujte rady z troch alebo viacerých kociek.

      --help     zobrazí tohto pomocníka a skončí
      --version  zobrazí informácie o verzii a skončí

Vlastné voľby Qt, napríklad -platform NAME, -display DISPLAY a -style STYLE,
sa odovzdávajú Qt.

Hra ukladá nastavenia, najlepšie skóre a čas hrania do súboru
$XDG_DATA_HOME/gyrell/gyrell.cfg (predvolene ~/.local/share/gyrell/gyrell.cfg).
Priblíženie a symboly farieb sa ukladajú do súboru
$XDG_CONFIG_HOME/gyrell/view.ini (predvolene ~/.config/gyrell/view.ini).

Chyby hláste na: &lt;https://github.com/gyrell/gyrell/issues&gt;
Domovská stránka The Gyrell: &lt;https://github.com/gyrell/gyrell&gt;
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
Copyright (C) 2026 vývojári hry The Gyrell
Licencia GPLv3+: GNU GPL verzie 3 či novšej &lt;https://gnu.org/licenses/gpl.html&gt;.
Toto je slobodný softvér: môžete ho meniť a šíriť.
NEPOSKYTUJE SA ŽIADNA ZÁRUKA v rozsahu povolenom zákonom.
</translation>
    </message>
    <message>
        <source>%1: write error
</source>
        <translation>%1: chyba zápisu
</translation>
    </message>
    <message>
        <source>%1: %2 &apos;%3&apos;
Try &apos;%1 --help&apos; for more information.
</source>
        <translation>%1: %2 „%3“
Viac informácií získate príkazom „%1 --help“.
</translation>
    </message>
    <message>
        <source>extra operand</source>
        <translation>nadbytočný operand</translation>
    </message>
    <message>
        <source>%1: option &apos;%2&apos; doesn&apos;t allow an argument
Try &apos;%1 --help&apos; for more information.
</source>
        <translation>%1: voľba „%2“ nepripúšťa argument
Viac informácií získate príkazom „%1 --help“.
</translation>
    </message>
    <message>
        <source>unrecognized option</source>
        <translation>nerozpoznaná voľba</translation>
    </message>
</context>
<context>
    <name>Files</name>
    <message>
        <source>Disk full</source>
        <translation>Disk je plný</translation>
    </message>
    <message>
        <source>Read beyond end of file</source>
        <translation>Čítanie za koncom súboru</translation>
    </message>
    <message>
        <source>

The old file was kept as &quot;%1&quot;. The game starts with the default settings.</source>
        <translation>

Pôvodný súbor bol odložený ako „%1“. Hra sa spustí s predvolenými nastaveniami.</translation>
    </message>
    <message>
        <source>

The file is in use by another program; this game&apos;s results are kept in &quot;%1&quot; and will be added at the next start.</source>
        <translation>

Súbor používa iný program; výsledky tejto hry sú uložené v „%1“ a pridajú sa pri ďalšom spustení.</translation>
    </message>
    <message>
        <source>File not found</source>
        <translation>Súbor sa nenašiel</translation>
    </message>
    <message>
        <source>Path not found</source>
        <translation>Cesta sa nenašla</translation>
    </message>
    <message>
        <source>File access denied</source>
        <translation>Prístup k súboru bol odmietnutý</translation>
    </message>
    <message>
        <source>Too many open files</source>
        <translation>Priveľa otvorených súborov</translation>
    </message>
    <message>
        <source>I/O error</source>
        <translation>Chyba vstupu/výstupu</translation>
    </message>
    <message>
        <source>File not open</source>
        <translation>Súbor nie je otvorený</translation>
    </message>
    <message>
        <source>Too many symbolic links</source>
        <translation>Priveľa symbolických odkazov</translation>
    </message>
    <message>
        <source>File name too long</source>
        <translation>Názov súboru je pridlhý</translation>
    </message>
    <message>
        <source>Not enough memory</source>
        <translation>Nedostatok pamäte</translation>
    </message>
    <message>
        <source>I/O error %1</source>
        <translation>Chyba vstupu/výstupu %1</translation>
    </message>
    <message>
        <source>Too many kept files</source>
        <translation>Priveľa odložených súborov</translation>
    </message>
</context>
<context>
    <name>Game</name>
    <message>
        <source>Are you sure you want to start a new game?</source>
        <translation>Naozaj chcete začať novú hru?</translation>
    </message>
    <message>
        <source>Game Over: You ran out of blocks.</source>
        <translation>Koniec hry: minuli sa vám kocky.</translation>
    </message>
    <message numerus="yes">
        <source>%n point bonus!</source>
        <extracomment>The panel&apos;s bonus line; at most 34 characters.</extracomment>
        <translation>
            <numerusform>Bonus %n bod!</numerusform>
            <numerusform>Bonus %n body!</numerusform>
            <numerusform>Bonus %n bodov!</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n point bonus for blocks remaining!</source>
        <extracomment>The panel&apos;s bonus line after a strategic level; at most 34 characters.</extracomment>
        <translation>
            <numerusform>Bonus %n bod za zvyšné kocky!</numerusform>
            <numerusform>Bonus %n body za zvyšné kocky!</numerusform>
            <numerusform>Bonus %n bodov za zvyšné kocky!</numerusform>
        </translation>
    </message>
    <message>
        <source>You are now entering level %1.</source>
        <translation>Postupujete na úroveň %1.</translation>
    </message>
    <message numerus="yes">
        <source>You are now entering level %1, where you will have to simultaneously eliminate %n blocks.</source>
        <translation>
            <numerusform>Postupujete na úroveň %1, kde musíte naraz odstrániť %n kocku.</numerusform>
            <numerusform>Postupujete na úroveň %1, kde musíte naraz odstrániť %n kocky.</numerusform>
            <numerusform>Postupujete na úroveň %1, kde musíte naraz odstrániť %n kociek.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Keylist</name>
    <message>
        <source>Aim and fire</source>
        <translation>Mierenie a streľba</translation>
    </message>
    <message>
        <source>Arrow keys</source>
        <translation>Šípky</translation>
    </message>
    <message>
        <source>move between launchers</source>
        <translation>vyberajú vrhač</translation>
    </message>
    <message>
        <source>Space or Enter</source>
        <translation>Medzerník alebo Enter</translation>
    </message>
    <message>
        <source>fires</source>
        <translation>vystrelí</translation>
    </message>
    <message>
        <source>Quick moves</source>
        <translation>Rýchle presuny</translation>
    </message>
    <message>
        <source>, and </source>
        <translation>, a </translation>
    </message>
    <message>
        <source>Home and End</source>
        <translation>Home a End</translation>
    </message>
    <message>
        <source> go </source>
        <translation> — </translation>
    </message>
    <message>
        <source>to the ends of the side</source>
        <translation>na krajné vrhače strany</translation>
    </message>
    <message>
        <source>Page Up and Page Down</source>
        <translation>Page Up a Page Down</translation>
    </message>
    <message>
        <source>to the same number on the side before or after</source>
        <translation>na vrhač s rovnakým číslom na predchádzajúcej alebo nasledujúcej strane</translation>
    </message>
    <message>
        <source>to the launcher opposite</source>
        <translation>na protiľahlý vrhač</translation>
    </message>
    <message>
        <source>a number from 1 to 16 (0 for 10)</source>
        <translation>číslo od 1 do 16 (0 namiesto 10)</translation>
    </message>
    <message>
        <source>to that launcher on the side</source>
        <translation>na vrhač s týmto číslom na strane</translation>
    </message>
    <message>
        <source>Review keys, spoken by a screen reader</source>
        <translation>Klávesy prehľadu pre čítačku obrazovky</translation>
    </message>
    <message>
        <source>status</source>
        <translation>stav</translation>
    </message>
    <message>
        <source>the line in front of the launcher</source>
        <translation>línia pred vrhačom</translation>
    </message>
    <message>
        <source>the blocks row by row</source>
        <translation>kocky po riadkoch</translation>
    </message>
    <message>
        <source>the coming blocks</source>
        <translation>ďalšie kocky</translation>
    </message>
    <message>
        <source>say the last thing again</source>
        <translation>zopakovať posledné hlásenie</translation>
    </message>
    <message>
        <source>what changed since the last C</source>
        <translation>čo sa zmenilo od posledného stlačenia C</translation>
    </message>
    <message>
        <source>the column where the shot would land</source>
        <translation>stĺpec, kam kocka dopadne</translation>
    </message>
    <message>
        <source>the cells around it</source>
        <translation>políčka okolo tohto miesta</translation>
    </message>
    <message>
        <source>the ring&apos;s shape</source>
        <translation>usporiadanie prstenca vrhačov</translation>
    </message>
    <message>
        <source>help</source>
        <translation>pomocník</translation>
    </message>
    <message>
        <source>In full screen</source>
        <translation>Na celej obrazovke</translation>
    </message>
    <message>
        <source>Escape</source>
        <translation>Esc</translation>
    </message>
    <message>
        <source>back to the window</source>
        <translation>návrat do okna</translation>
    </message>
    <message>
        <source>Alt</source>
        <translation>Alt</translation>
    </message>
    <message>
        <source>shows the menu bar</source>
        <translation>zobrazí panel ponúk</translation>
    </message>
    <message>
        <source>Game pad</source>
        <translation>Gamepad</translation>
    </message>
    <message>
        <source>With a game pad: </source>
        <translation>Na gamepade: </translation>
    </message>
    <message>
        <source> and </source>
        <translation> a </translation>
    </message>
    <message>
        <source>the d-pad or the left stick</source>
        <translation>smerový kríž alebo ľavá páčka</translation>
    </message>
    <message>
        <source>moves between launchers</source>
        <translation>vyberá vrhač</translation>
    </message>
    <message>
        <source>the shoulder buttons</source>
        <translation>ramenné tlačidlá</translation>
    </message>
    <message>
        <source> are </source>
        <translation> fungujú ako </translation>
    </message>
    <message>
        <source>the triggers</source>
        <translation>spúšte</translation>
    </message>
    <message>
        <source>the stick clicks</source>
        <translation>stlačenia páčok</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>opens the Game menu</source>
        <translation>otvorí ponuku Hra</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Back</translation>
    </message>
    <message>
        <source>the View menu</source>
        <translation>ponuku Zobraziť</translation>
    </message>
    <message>
        <source>Game pad in menus, boxes and dialogs</source>
        <translation>Gamepad v ponukách a dialógoch</translation>
    </message>
    <message>
        <source>in boxes </source>
        <translation>v ponukách a dialógoch </translation>
    </message>
    <message>
        <source>the d-pad</source>
        <translation>smerový kríž</translation>
    </message>
    <message>
        <source>moves</source>
        <translation>posúva výber</translation>
    </message>
    <message>
        <source>presses</source>
        <translation>stlačí tlačidlo</translation>
    </message>
    <message>
        <source> is </source>
        <translation> funguje ako </translation>
    </message>
    <message>
        <source>Keys</source>
        <translation>Klávesy</translation>
    </message>
    <message>
        <source>Key</source>
        <extracomment>The key list&apos;s column headings.</extracomment>
        <translation>Kláves</translation>
    </message>
    <message>
        <source>What it does</source>
        <translation>Funkcia</translation>
    </message>
    <message>
        <source>%1 menu (%2)</source>
        <extracomment>A key list heading: the menu&apos;s name and the key that opens it.</extracomment>
        <translation>Ponuka %1 (%2)</translation>
    </message>
    <message>
        <source> or </source>
        <extracomment>Between two keys that do the same, as in &quot;Ctrl++ or Ctrl+=&quot;.</extracomment>
        <translation> alebo </translation>
    </message>
    <message>
        <source>&amp;Keys</source>
        <translation>&amp;Klávesy</translation>
    </message>
</context>
<context>
    <name>Launcher</name>
    <message>
        <source>The Gyrell cannot start: HOME is not set and user %1 has no home folder.</source>
        <translation>Hru The Gyrell nemožno spustiť: premenná HOME nie je nastavená a používateľ s číslom %1 nemá domovský adresár.</translation>
    </message>
    <message>
        <source>The Gyrell cannot start: its folder %1 for the settings and high scores cannot be made (%2).</source>
        <translation>Hru The Gyrell nemožno spustiť: nemožno vytvoriť jej adresár %1 pre nastavenia a najlepšie skóre (%2).</translation>
    </message>
    <message>
        <source>The Gyrell cannot start: the sound %1 cannot be linked into %2 (%3).</source>
        <translation>Hru The Gyrell nemožno spustiť: v adresári %2 nemožno vytvoriť odkaz na zvuk %1 (%3).</translation>
    </message>
</context>
<context>
    <name>Main</name>
    <message>
        <source>Out of memory</source>
        <translation>Nedostatok pamäte</translation>
    </message>
</context>
<context>
    <name>Panel</name>
    <message>
        <source>Score:</source>
        <extracomment>The panel&apos;s captions; the number follows each at once, and the line must fit the panel at its width of 27 &quot;0&quot; digits.</extracomment>
        <translation>Skóre:</translation>
    </message>
    <message>
        <source>Next block:</source>
        <translation>Ďalšia kocka:</translation>
    </message>
    <message>
        <source>Training mode active</source>
        <translation>Tréningový režim</translation>
    </message>
    <message>
        <source>Strategic mode active</source>
        <translation>Strategický štýl</translation>
    </message>
    <message>
        <source>Countdown:</source>
        <translation>Odpočítavanie:</translation>
    </message>
    <message>
        <source>Blocks left:</source>
        <translation>Zostáva kociek:</translation>
    </message>
    <message>
        <source>Level:</source>
        <translation>Úroveň:</translation>
    </message>
    <message>
        <source>Blocks to next level:</source>
        <translation>Kociek do úrovne:</translation>
    </message>
    <message>
        <source>Blocks to eliminate:</source>
        <translation>Odstrániť kociek:</translation>
    </message>
    <message>
        <source>High score %1 - %2:</source>
        <extracomment>A high-score line: the place, then the name, then &quot;:&quot; and the score.</extracomment>
        <translation>Najlepšie skóre %1 - %2:</translation>
    </message>
</context>
<context>
    <name>Playtime</name>
    <message>
        <source>You have been playing the Gyrell for %1, %2 and %3.</source>
        <translation>Hru The Gyrell hráte už %1, %2 a %3.</translation>
    </message>
    <message numerus="yes">
        <source>%n hour</source>
        <translation>
            <numerusform>%n hodinu</numerusform>
            <numerusform>%n hodiny</numerusform>
            <numerusform>%n hodín</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n hours</source>
        <translation>
            <numerusform>%n hodinu</numerusform>
            <numerusform>%n hodiny</numerusform>
            <numerusform>%n hodín</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n minute</source>
        <translation>
            <numerusform>%n minútu</numerusform>
            <numerusform>%n minúty</numerusform>
            <numerusform>%n minút</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n minutes</source>
        <translation>
            <numerusform>%n minútu</numerusform>
            <numerusform>%n minúty</numerusform>
            <numerusform>%n minút</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n second</source>
        <translation>
            <numerusform>%n sekundu</numerusform>
            <numerusform>%n sekundy</numerusform>
            <numerusform>%n sekúnd</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n seconds</source>
        <translation>
            <numerusform>%n sekundu</numerusform>
            <numerusform>%n sekundy</numerusform>
            <numerusform>%n sekúnd</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>QLineEdit</name>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Späť</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>Zn&amp;ovu</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>Vys&amp;trihnúť</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Kopírovať</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>V&amp;ložiť</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Odstrániť</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Vybrať všetko</translation>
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
        <translation>Án&amp;o</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;Nie</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Zrušiť</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zavrieť</translation>
    </message>
</context>
<context>
    <name>Session</name>
    <message>
        <source>There is no configuration file in the current directly, so sound and music have been deactivated.  To activate them, open the GAME menu and select PREFERENCES.</source>
        <translation>V aktuálnom adresári nie je konfiguračný súbor, preto boli zvuk a hudba vypnuté. Ak ich chcete zapnúť, otvorte ponuku Hra a vyberte Nastavenia.</translation>
    </message>
</context>
<context>
    <name>Sound</name>
    <message>
        <source>%1: the file is empty</source>
        <translation>%1: súbor je prázdny</translation>
    </message>
    <message>
        <source>%1: cannot load the General MIDI soundfont %2</source>
        <translation>%1: nedá sa načítať zvukový font General MIDI %2</translation>
    </message>
    <message>
        <source>No sound device is available, so the game is played without sound and music.</source>
        <translation>Nie je k dispozícii žiadne zvukové zariadenie, preto sa hrá bez zvuku a hudby.</translation>
    </message>
    <message>
        <source>%1: the file is too large for a sound (at most %2 MB)</source>
        <translation>%1: súbor je na zvuk priveľký (najviac %2 MB)</translation>
    </message>
    <message>
        <source>%1: the file is too large for a sound (%2 MB; at most %3 MB)</source>
        <translation>%1: súbor je na zvuk priveľký (%2 MB; najviac %3 MB)</translation>
    </message>
    <message>
        <source>%1: not a sound file but a device, pipe or socket</source>
        <translation>%1: nejde o zvukový súbor, ale o zariadenie, rúru alebo soket</translation>
    </message>
    <message>
        <source>%1: the wave file holds no sound</source>
        <translation>%1: súbor WAV neobsahuje žiadny zvuk</translation>
    </message>
    <message>
        <source>%1: the sound is too long (%2 seconds; an effect may last at most %3)</source>
        <translation>%1: zvuk je pridlhý (%2 s; efekt môže trvať najviac %3 s)</translation>
    </message>
</context>
<context>
    <name>Words</name>
    <message>
        <source>row %1, column %2</source>
        <translation>riadok %1, stĺpec %2</translation>
    </message>
    <message>
        <source>row %1</source>
        <translation>riadok %1</translation>
    </message>
    <message>
        <source>column %1</source>
        <translation>stĺpec %1</translation>
    </message>
    <message>
        <source> and </source>
        <translation> a </translation>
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
            <numerusform>%n kocky</numerusform>
            <numerusform>%n kociek</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n blocks</source>
        <translation>
            <numerusform>%n kocka</numerusform>
            <numerusform>%n kocky</numerusform>
            <numerusform>%n kociek</numerusform>
        </translation>
    </message>
    <message>
        <source>a vanishing block</source>
        <translation>miznúca kocka</translation>
    </message>
    <message>
        <source>Score: %1</source>
        <translation>Skóre: %1</translation>
    </message>
    <message>
        <source>Next block: %1</source>
        <translation>Ďalšia kocka: %1</translation>
    </message>
    <message>
        <source>Training mode active</source>
        <translation>Tréningový režim zapnutý</translation>
    </message>
    <message>
        <source>Strategic mode active</source>
        <translation>Strategický štýl</translation>
    </message>
    <message numerus="yes">
        <source>Countdown: %n seconds</source>
        <translation>
            <numerusform>Odpočítavanie: %n sekunda</numerusform>
            <numerusform>Odpočítavanie: %n sekundy</numerusform>
            <numerusform>Odpočítavanie: %n sekúnd</numerusform>
        </translation>
    </message>
    <message>
        <source>Blocks left: %1</source>
        <translation>Zostáva kociek: %1</translation>
    </message>
    <message>
        <source>Level: %1</source>
        <translation>Úroveň: %1</translation>
    </message>
    <message>
        <source>Blocks to next level: %1</source>
        <translation>Kociek do ďalšej úrovne: %1</translation>
    </message>
    <message>
        <source>Blocks to eliminate: %1</source>
        <translation>Odstrániť kociek: %1</translation>
    </message>
    <message>
        <source>High score %1 - %2: %3</source>
        <extracomment>A high-score line: place, name, score.</extracomment>
        <translation>Najlepšie skóre %1, %2: %3</translation>
    </message>
    <message>
        <source>green</source>
        <translation>zelená</translation>
    </message>
    <message>
        <source>teal</source>
        <translation>tyrkysová</translation>
    </message>
    <message>
        <source>blue</source>
        <translation>modrá</translation>
    </message>
    <message>
        <source>purple</source>
        <translation>fialová</translation>
    </message>
    <message>
        <source>red</source>
        <translation>červená</translation>
    </message>
    <message>
        <source>orange</source>
        <translation>oranžová</translation>
    </message>
    <message>
        <source>vanishing, %1 of 5</source>
        <translation>mizne, %1 z 5</translation>
    </message>
    <message>
        <source>launcher, flashing</source>
        <translation>vrhač, bliká</translation>
    </message>
    <message>
        <source>launcher</source>
        <translation>vrhač</translation>
    </message>
    <message>
        <source>empty</source>
        <translation>prázdne</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Top-left corner</source>
        <translation>Ľavý horný roh</translation>
    </message>
    <message>
        <source>Top-right corner</source>
        <translation>Pravý horný roh</translation>
    </message>
    <message>
        <source>Bottom-left corner</source>
        <translation>Ľavý dolný roh</translation>
    </message>
    <message>
        <source>Bottom-right corner</source>
        <translation>Pravý dolný roh</translation>
    </message>
    <message>
        <source>Top %1</source>
        <extracomment>A launcher on the top side, by its column.</extracomment>
        <translation>Horný %1</translation>
    </message>
    <message>
        <source>Bottom %1</source>
        <extracomment>A launcher on the bottom side, by its column.</extracomment>
        <translation>Dolný %1</translation>
    </message>
    <message>
        <source>Left %1</source>
        <extracomment>A launcher on the left side, by its row.</extracomment>
        <translation>Ľavý %1</translation>
    </message>
    <message>
        <source>Right %1</source>
        <extracomment>A launcher on the right side, by its row.</extracomment>
        <translation>Pravý %1</translation>
    </message>
    <message>
        <source>blocked by the %1 block in flight</source>
        <translation>blokuje: letiaca %1 kocka</translation>
    </message>
    <message>
        <source>blocked by %1</source>
        <translation>blokuje: %1</translation>
    </message>
    <message>
        <source>the level ends before it lands</source>
        <translation>úroveň skončí skôr, ako kocka dopadne</translation>
    </message>
    <message>
        <source>hits %1 at %2, it turns %3, lands at %4</source>
        <extracomment>A shot&apos;s preview: what it hits, where, what that turns into, where the fired block lands.</extracomment>
        <translation>zásah: %1 (%2), zasiahnutá bude %3, kocka dopadne: %4</translation>
    </message>
    <message>
        <source>stops at a vanishing block at %1, lands at %2</source>
        <translation>zastaví sa o miznúcu kocku (%1), dopadne: %2</translation>
    </message>
    <message>
        <source>clear path</source>
        <translation>voľná dráha</translation>
    </message>
    <message>
        <source>clear path; as it leaves, %1 vanish</source>
        <translation>voľná dráha; keď kocka vyletí, zmiznú: %1</translation>
    </message>
    <message>
        <source>%1; no line</source>
        <translation>%1; žiadny rad</translation>
    </message>
    <message>
        <source>%1; makes %2, they vanish</source>
        <translation>%1; vznikne rad, zmiznú: %2</translation>
    </message>
    <message>
        <source>Colour cycle: green, teal, blue, purple, red, orange, then green again</source>
        <translation>Poradie farieb: zelená, tyrkysová, modrá, fialová, červená, oranžová, potom znova zelená</translation>
    </message>
    <message>
        <source>Queue: %1</source>
        <translation>Front: %1</translation>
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
            <numerusform>%n prázdne</numerusform>
            <numerusform>%n prázdne</numerusform>
            <numerusform>%n prázdnych</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 at %2</source>
        <translation>%2: %1</translation>
    </message>
    <message>
        <source>%1: all empty</source>
        <translation>%1: všetko prázdne</translation>
    </message>
    <message>
        <source>Row %1: %2. </source>
        <translation>Riadok %1: %2. </translation>
    </message>
    <message>
        <source>The board is empty.</source>
        <translation>Hracia plocha je prázdna.</translation>
    </message>
    <message>
        <source>%1 on the board.</source>
        <translation>%1 na hracej ploche.</translation>
    </message>
    <message>
        <source>Column %1 is outside the board.</source>
        <translation>Stĺpec %1 je mimo hracej plochy.</translation>
    </message>
    <message>
        <source>%1 at row %2</source>
        <translation>riadok %2: %1</translation>
    </message>
    <message>
        <source>Column %1: empty.</source>
        <translation>Stĺpec %1: prázdny.</translation>
    </message>
    <message>
        <source>Column %1: %2.</source>
        <translation>Stĺpec %1: %2.</translation>
    </message>
    <message>
        <source>above</source>
        <translation>hore</translation>
    </message>
    <message>
        <source>above right</source>
        <translation>vpravo hore</translation>
    </message>
    <message>
        <source>right</source>
        <translation>vpravo</translation>
    </message>
    <message>
        <source>below right</source>
        <translation>vpravo dole</translation>
    </message>
    <message>
        <source>below</source>
        <translation>dole</translation>
    </message>
    <message>
        <source>below left</source>
        <translation>vľavo dole</translation>
    </message>
    <message>
        <source>left</source>
        <translation>vľavo</translation>
    </message>
    <message>
        <source>above left</source>
        <translation>vľavo hore</translation>
    </message>
    <message>
        <source>off the board</source>
        <translation>mimo plochy</translation>
    </message>
    <message>
        <source>Around %1, %2: %3.</source>
        <translation>%1, %2; okolie: %3.</translation>
    </message>
    <message>
        <source>%1 launchers ring the %2 by %2 board, %2 on each side firing straight across and one at each corner firing diagonally; the arrow keys walk along the sides and turn at the corners, and an arrow pointing into the board jumps straight across to the facing launcher.</source>
        <translation>%1 vrhačov obklopuje hraciu plochu %2 krát %2: po %2 na každej strane strieľa priamo cez plochu a po jednom v každom rohu uhlopriečne. Šípky vedú pozdĺž strán a v rohoch zatáčajú, šípka mieriaca dovnútra plochy preskočí priamo na protiľahlý vrhač.</translation>
    </message>
    <message>
        <source>the %1 block on %2 is gone</source>
        <translation>%2: %1 kocka zmizla</translation>
    </message>
    <message>
        <source>the %1 block in flight stays at %2</source>
        <translation>letiaca %1 kocka zostala: %2</translation>
    </message>
    <message numerus="yes">
        <source>automatic launch of %1 from %2, %n points off</source>
        <translation>
            <numerusform>%2: automatický výstrel, %1, mínus %n bod</numerusform>
            <numerusform>%2: automatický výstrel, %1, mínus %n body</numerusform>
            <numerusform>%2: automatický výstrel, %1, mínus %n bodov</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 flew off the board</source>
        <translation>%1 vyletela z plochy</translation>
    </message>
    <message>
        <source>%1 was lost at a blocked launcher</source>
        <translation>%1 sa stratila pri zablokovanom vrhači</translation>
    </message>
    <message>
        <source>%1 landed at %2 in front of a vanishing block</source>
        <translation>%1 dopadla pred miznúcu kocku: %2</translation>
    </message>
    <message>
        <source>%1 landed at %2; the %3 it hit turned %4</source>
        <translation>%1 dopadla: %2; zasiahnutá %3 je teraz %4</translation>
    </message>
    <message>
        <source>%1 vanished</source>
        <translation>zmizli: %1</translation>
    </message>
    <message numerus="yes">
        <source>%1 vanished, a %n point bonus, score %2</source>
        <translation>
            <numerusform>zmizli: %1, bonus %n bod, skóre %2</numerusform>
            <numerusform>zmizli: %1, bonus %n body, skóre %2</numerusform>
            <numerusform>zmizli: %1, bonus %n bodov, skóre %2</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 vanished, %n point, score %2</source>
        <translation>
            <numerusform>zmizli: %1, %n bod, skóre %2</numerusform>
            <numerusform>zmizli: %1, %n body, skóre %2</numerusform>
            <numerusform>zmizli: %1, %n bodov, skóre %2</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 vanished, %n points, score %2</source>
        <translation>
            <numerusform>zmizli: %1, %n bod, skóre %2</numerusform>
            <numerusform>zmizli: %1, %n body, skóre %2</numerusform>
            <numerusform>zmizli: %1, %n bodov, skóre %2</numerusform>
        </translation>
    </message>
    <message>
        <source>Level %1, score %2</source>
        <translation>Úroveň %1, skóre %2</translation>
    </message>
    <message numerus="yes">
        <source>%n seconds</source>
        <translation>
            <numerusform>%n sekunda</numerusform>
            <numerusform>%n sekundy</numerusform>
            <numerusform>%n sekúnd</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 left</source>
        <translation>zostáva: %1</translation>
    </message>
    <message>
        <source>no blocks left</source>
        <translation>nezostali žiadne kocky</translation>
    </message>
    <message numerus="yes">
        <source>%n %1</source>
        <comment>count and colour</comment>
        <extracomment>A count and a colour: &quot;3 red&quot;.</extracomment>
        <translation>
            <numerusform>%1 — %n kocka</numerusform>
            <numerusform>%1 — %n kocky</numerusform>
            <numerusform>%1 — %n kociek</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>hits %1 at %2, a run of %n changes, lands at %3</source>
        <extracomment>A strategic shot&apos;s preview: the first block hit, where, how many blocks change, where it lands.</extracomment>
        <translation>
            <numerusform>zásah: %1 (%2), %n kocka v rade zmení farbu, kocka dopadne: %3</numerusform>
            <numerusform>zásah: %1 (%2), %n kocky v rade zmenia farbu, kocka dopadne: %3</numerusform>
            <numerusform>zásah: %1 (%2), %n kociek v rade zmení farbu, kocka dopadne: %3</numerusform>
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
            <numerusform>%1 dopadla: %2; %n zasiahnutá kocka v rade zmenila farbu</numerusform>
            <numerusform>%1 dopadla: %2; %n zasiahnuté kocky v rade zmenili farbu</numerusform>
            <numerusform>%1 dopadla: %2; %n zasiahnutých kociek v rade zmenilo farbu</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>gyrell::Fullscreen</name>
    <message>
        <source>&amp;Full Screen</source>
        <translation>&amp;Celá obrazovka</translation>
    </message>
</context>
<context>
    <name>gyrell::TGyrellform</name>
    <message>
        <source>&amp;Game</source>
        <translation>&amp;Hra</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>&amp;Nová hra</translation>
    </message>
    <message>
        <source>&amp;Preferences</source>
        <translation>Nas&amp;tavenia</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Pomocník</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Koniec</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Zobraziť</translation>
    </message>
</context>
<context>
    <name>gyrell::THelpdialog</name>
    <message>
        <source>About</source>
        <translation>O hre</translation>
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
        <translation>Na tento produkt sa neposkytuje žiadna záruka, výslovná ani predpokladaná. Nenesieme žiadnu zodpovednosť za škody, ktoré vám alebo vášmu počítaču vzniknú pri jeho používaní.</translation>
    </message>
    <message>
        <source>The object of this game is to score points by creating rows of three or more blocks of the same colour.  You can &apos;fire&apos; the block shown in the status box by clicking on one of the turquoise squares around the edge of the screen.</source>
        <translation>Cieľom hry je získavať body skladaním radov z troch alebo viacerých kociek rovnakej farby. Kocku zobrazenú na stavovom paneli „vystrelíte“ kliknutím na jeden z tyrkysových štvorčekov po okraji obrazovky.</translation>
    </message>
    <message>
        <source>The catch is that, when a block is hit, it changes colour according to the pattern on the top right side of the screen.</source>
        <translation>Háčik je v tom, že zasiahnutá kocka zmení farbu podľa poradia zobrazeného vpravo hore na obrazovke.</translation>
    </message>
    <message>
        <source>In arcade mode, there is a timer running.  If it runs out the current block is fired randomly and you lose points.</source>
        <translation>V arkádovom štýle beží odpočítavanie. Keď vyprší, aktuálna kocka sa vystrelí náhodne a vy prídete o body.</translation>
    </message>
    <message>
        <source>The number of blocks is limited; you obtain more by creating rows, but the number obtained is proportional to the number you already have.</source>
        <translation>Počet kociek je obmedzený; ďalšie získavate skladaním radov, ich počet je však úmerný tomu, koľko kociek už máte.</translation>
    </message>
    <message>
        <source>You proceed to the next level by creating a row of the length specified by  the &apos;blocks to next level&apos; display.  This number starts at 3 and increases to a maximum of 5.  At the higher levels you get more points, but the timer is faster.</source>
        <translation>Na ďalšiu úroveň postúpite, keď zložíte rad dĺžky uvedenej v riadku „Kociek do úrovne“. Toto číslo začína na 3 a rastie najviac na 5. Na vyšších úrovniach získate viac bodov, ale odpočítavanie beží rýchlejšie.</translation>
    </message>
    <message>
        <source>In strategic mode, all blocks in a row are cycled on one when hit.</source>
        <translation>V strategickom štýle sa pri zásahu posunú o jednu farbu ďalej všetky kocky v rade.</translation>
    </message>
    <message>
        <source>You have a limited number of blocks to complete your task, and receive more on the next level.</source>
        <translation>Na splnenie úlohy máte obmedzený počet kociek; na ďalšej úrovni dostanete ďalšie.</translation>
    </message>
    <message>
        <source>You proceed to the next level by reducing the number of blocks on the screen below 8.</source>
        <translation>Na ďalšiu úroveň postúpite, keď počet kociek na hracej ploche klesne pod 8.</translation>
    </message>
    <message>
        <source>Rules, pictures, sounds and tune made for this edition of the game. Written in C++ with Qt, SDL and FluidSynth.</source>
        <translation>Pravidlá, obrázky, zvuky a melódia vznikli pre toto vydanie hry. Napísané v C++ s Qt, SDL a FluidSynth.</translation>
    </message>
</context>
<context>
    <name>gyrell::TNewhigh</name>
    <message>
        <source>New High Score!</source>
        <translation>Nové najlepšie skóre!</translation>
    </message>
    <message>
        <source>Enter your name:</source>
        <translation>Zadajte svoje meno:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Your score of %1 takes place %2 of %3 in the high scores.</source>
        <translation>Vaše skóre %1 je na %2. mieste z %3 v tabuľke najlepších skóre.</translation>
    </message>
    <message>
        <source>That character cannot be kept in a name.</source>
        <translation>Tento znak nemôže byť súčasťou mena.</translation>
    </message>
</context>
<context>
    <name>gyrell::TPreferencesdialog</name>
    <message>
        <source>Preferences</source>
        <translation>Nastavenia</translation>
    </message>
    <message>
        <source>Starting level</source>
        <translation>Počiatočná úroveň</translation>
    </message>
    <message>
        <source>Level 1</source>
        <translation>Úroveň 1</translation>
    </message>
    <message>
        <source>Level 5</source>
        <translation>Úroveň 5</translation>
    </message>
    <message>
        <source>Level 10</source>
        <translation>Úroveň 10</translation>
    </message>
    <message>
        <source>Sound</source>
        <translation>Zvuk</translation>
    </message>
    <message>
        <source>Music</source>
        <translation>Hudba</translation>
    </message>
    <message>
        <source>Training mode</source>
        <translation>Tréningový režim</translation>
    </message>
    <message>
        <source>Game style</source>
        <translation>Štýl hry</translation>
    </message>
    <message>
        <source>Arcade (Timer active, fired block changes the blocks it hits)</source>
        <translation>Arkádový (s odpočítavaním, kocka mení kocky, ktoré zasiahne)</translation>
    </message>
    <message>
        <source>Strategy (Timer inactive, fired block changes all blocks in its path)</source>
        <translation>Strategický (bez odpočítavania, kocka mení všetky kocky na svojej dráhe)</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Zrušiť</translation>
    </message>
    <message>
        <source>In training mode, the timer does not run and the block limit does not apply, but you do not score any points.  Are you sure you want to enable it?</source>
        <translation>V tréningovom režime nebeží odpočítavanie a počet kociek nie je obmedzený, nezískavate však žiadne body. Naozaj ho chcete zapnúť?</translation>
    </message>
</context>
<context>
    <name>gyrell::Viewmenu</name>
    <message>
        <source>Colour &amp;symbols</source>
        <translation>Symboly &amp;farieb</translation>
    </message>
    <message>
        <source>&amp;Language</source>
        <extracomment>The View menu&apos;s submenu of languages.</extracomment>
        <translation>&amp;Jazyk</translation>
    </message>
    <message>
        <source>System default</source>
        <extracomment>The language the desktop is set to.</extracomment>
        <translation>Podľa systému</translation>
    </message>
</context>
<context>
    <name>gyrell::Zoom</name>
    <message>
        <source>Zoom &amp;In</source>
        <translation>Pr&amp;iblížiť</translation>
    </message>
    <message>
        <source>Zoom &amp;Out</source>
        <translation>&amp;Oddialiť</translation>
    </message>
    <message>
        <source>&amp;Actual Size</source>
        <translation>&amp;Skutočná veľkosť</translation>
    </message>
</context>
</TS>
