<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="cs">
<context>
    <name>Access</name>
    <message>
        <source>%1 %2 to %3</source>
        <extracomment>What changed since the player last asked: &quot;Score 12 to 15&quot;.</extracomment>
        <translation>%1: bylo %2, je %3</translation>
    </message>
    <message>
        <source>No launcher that way</source>
        <translation>Tímto směrem žádný vrhač není</translation>
    </message>
    <message>
        <source>A board of 16 by 16 cells. 68 launchers round it, 16 a side and 4 corners. Keys: S status, L line, B board, Q queue, R repeat, C changes, K column, A around, W ring. Arrows, Home, End, Page Up, Page Down, O and numbers aim. Space fires. F1 lists every key.</source>
        <extracomment>Said once when a screen-reader user first reaches the board; the key letters stay as they are.</extracomment>
        <translation>Hrací plocha 16 krát 16 polí. Kolem ní je 68 vrhačů: 16 na každé straně a 4 v rozích. Klávesy: S — stav, L — linie, B — plocha, Q — fronta, R — opakovat, C — změny, K — sloupec, A — okolí, W — prstenec. Šipky, Home, End, Page Up, Page Down, O a čísla — míření. Mezerník — výstřel. F1 — seznam všech kláves.</translation>
    </message>
    <message>
        <source>Coming: %1</source>
        <translation>Na řadě: %1</translation>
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
        <translation>Zbývá kostek</translation>
    </message>
    <message>
        <source>%1, was %2</source>
        <translation>%1, předtím: %2</translation>
    </message>
    <message numerus="yes">
        <source>%n more cells changed</source>
        <translation>
            <numerusform>změnilo se ještě %n pole</numerusform>
            <numerusform>změnila se ještě %n pole</numerusform>
            <numerusform>změnilo se ještě %n polí</numerusform>
        </translation>
    </message>
    <message>
        <source>Nothing changed since you last asked</source>
        <translation>Od posledního dotazu se nic nezměnilo</translation>
    </message>
    <message>
        <source>. </source>
        <translation>. </translation>
    </message>
    <message>
        <source>Board</source>
        <translation>Hrací plocha</translation>
    </message>
    <message>
        <source>16 rows of 16 cells</source>
        <translation>16 řádků po 16 polích</translation>
    </message>
    <message>
        <source>column %1</source>
        <translation>sloupec %1</translation>
    </message>
    <message>
        <source>row %1</source>
        <translation>řádek %1</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Stav</translation>
    </message>
    <message>
        <source>Playfield</source>
        <translation>Hrací pole</translation>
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
        <translation>Použití: %1 [PŘEPÍNAČ]...
Hrajte The Gyrell, logickou a arkádovou hru: střílejte barevné kostky na plochu
a odstraňujte řady ze tří nebo více kostek.

      --help     vypíše tuto nápovědu a skončí
      --version  vypíše informace o verzi a skončí

Vlastní přepínače Qt, například -platform NAME, -display DISPLAY a -style STYLE,
se předávají Qt.

Hra ukládá nastavení, nejlepší skóre a dobu hraní do souboru
$XDG_DATA_HOME/gyrell/gyrell.cfg (výchozí ~/.local/share/gyrell/gyrell.cfg).
Přiblížení a symboly barev se ukládají do souboru
$XDG_CONFIG_HOME/gyrell/view.ini (výchozí ~/.config/gyrell/view.ini).

Chyby hlaste na: &lt;https://github.com/gyrell/gyrell/issues&gt;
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
Copyright (C) 2026 vývojáři hry The Gyrell
Licence GPLv3+: GNU GPL verze 3 či novější &lt;https://gnu.org/licenses/gpl.html&gt;.
Toto je svobodný software: můžete jej měnit a šířit.
NEJSOU POSKYTOVÁNY ŽÁDNÉ ZÁRUKY, v rozsahu povoleném zákonem.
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
Více informací získáte příkazem „%1 --help“.
</translation>
    </message>
    <message>
        <source>extra operand</source>
        <translation>nadbytečný operand</translation>
    </message>
    <message>
        <source>%1: option &apos;%2&apos; doesn&apos;t allow an argument
Try &apos;%1 --help&apos; for more information.
</source>
        <translation>%1: přepínač „%2“ nepřipouští argument
Více informací získáte příkazem „%1 --help“.
</translation>
    </message>
    <message>
        <source>unrecognized option</source>
        <translation>neznámý přepínač</translation>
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
        <translation>Čtení za koncem souboru</translation>
    </message>
    <message>
        <source>

The old file was kept as &quot;%1&quot;. The game starts with the default settings.</source>
        <translation>

Původní soubor byl uschován jako „%1“. Hra se spustí s výchozím nastavením.</translation>
    </message>
    <message>
        <source>

The file is in use by another program; this game&apos;s results are kept in &quot;%1&quot; and will be added at the next start.</source>
        <translation>

Soubor používá jiný program; výsledky této hry jsou uloženy v „%1“ a budou přidány při příštím spuštění.</translation>
    </message>
    <message>
        <source>File not found</source>
        <translation>Soubor nenalezen</translation>
    </message>
    <message>
        <source>Path not found</source>
        <translation>Cesta nenalezena</translation>
    </message>
    <message>
        <source>File access denied</source>
        <translation>Přístup k souboru odepřen</translation>
    </message>
    <message>
        <source>Too many open files</source>
        <translation>Příliš mnoho otevřených souborů</translation>
    </message>
    <message>
        <source>I/O error</source>
        <translation>Chyba vstupu/výstupu</translation>
    </message>
    <message>
        <source>File not open</source>
        <translation>Soubor není otevřen</translation>
    </message>
    <message>
        <source>Too many symbolic links</source>
        <translation>Příliš mnoho symbolických odkazů</translation>
    </message>
    <message>
        <source>File name too long</source>
        <translation>Název souboru je příliš dlouhý</translation>
    </message>
    <message>
        <source>Not enough memory</source>
        <translation>Nedostatek paměti</translation>
    </message>
    <message>
        <source>I/O error %1</source>
        <translation>Chyba vstupu/výstupu %1</translation>
    </message>
    <message>
        <source>Too many kept files</source>
        <translation>Příliš mnoho uschovaných souborů</translation>
    </message>
</context>
<context>
    <name>Game</name>
    <message>
        <source>Are you sure you want to start a new game?</source>
        <translation>Opravdu chcete začít novou hru?</translation>
    </message>
    <message>
        <source>Game Over: You ran out of blocks.</source>
        <translation>Konec hry: došly vám kostky.</translation>
    </message>
    <message numerus="yes">
        <source>%n point bonus!</source>
        <extracomment>The panel&apos;s bonus line; at most 34 characters.</extracomment>
        <translation>
            <numerusform>Bonus %n bod!</numerusform>
            <numerusform>Bonus %n body!</numerusform>
            <numerusform>Bonus %n bodů!</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n point bonus for blocks remaining!</source>
        <extracomment>The panel&apos;s bonus line after a strategic level; at most 34 characters.</extracomment>
        <translation>
            <numerusform>Bonus %n bod za zbylé kostky!</numerusform>
            <numerusform>Bonus %n body za zbylé kostky!</numerusform>
            <numerusform>Bonus %n bodů za zbylé kostky!</numerusform>
        </translation>
    </message>
    <message>
        <source>You are now entering level %1.</source>
        <translation>Postupujete do úrovně %1.</translation>
    </message>
    <message numerus="yes">
        <source>You are now entering level %1, where you will have to simultaneously eliminate %n blocks.</source>
        <translation>
            <numerusform>Postupujete do úrovně %1, kde musíte najednou odstranit %n kostku.</numerusform>
            <numerusform>Postupujete do úrovně %1, kde musíte najednou odstranit %n kostky.</numerusform>
            <numerusform>Postupujete do úrovně %1, kde musíte najednou odstranit %n kostek.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Keylist</name>
    <message>
        <source>Aim and fire</source>
        <translation>Míření a střelba</translation>
    </message>
    <message>
        <source>Arrow keys</source>
        <translation>Šipky</translation>
    </message>
    <message>
        <source>move between launchers</source>
        <translation>vybírají vrhač</translation>
    </message>
    <message>
        <source>Space or Enter</source>
        <translation>Mezerník nebo Enter</translation>
    </message>
    <message>
        <source>fires</source>
        <translation>vystřelí</translation>
    </message>
    <message>
        <source>Quick moves</source>
        <translation>Rychlé přesuny</translation>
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
        <translation>na krajní vrhače strany</translation>
    </message>
    <message>
        <source>Page Up and Page Down</source>
        <translation>Page Up a Page Down</translation>
    </message>
    <message>
        <source>to the same number on the side before or after</source>
        <translation>na vrhač se stejným číslem na předchozí nebo další straně</translation>
    </message>
    <message>
        <source>to the launcher opposite</source>
        <translation>na protější vrhač</translation>
    </message>
    <message>
        <source>a number from 1 to 16 (0 for 10)</source>
        <translation>číslo od 1 do 16 (0 místo 10)</translation>
    </message>
    <message>
        <source>to that launcher on the side</source>
        <translation>na vrhač s tímto číslem na straně</translation>
    </message>
    <message>
        <source>Review keys, spoken by a screen reader</source>
        <translation>Klávesy přehledu pro čtečku obrazovky</translation>
    </message>
    <message>
        <source>status</source>
        <translation>stav</translation>
    </message>
    <message>
        <source>the line in front of the launcher</source>
        <translation>linie před vrhačem</translation>
    </message>
    <message>
        <source>the blocks row by row</source>
        <translation>kostky po řádcích</translation>
    </message>
    <message>
        <source>the coming blocks</source>
        <translation>další kostky</translation>
    </message>
    <message>
        <source>say the last thing again</source>
        <translation>zopakovat poslední hlášení</translation>
    </message>
    <message>
        <source>what changed since the last C</source>
        <translation>co se změnilo od posledního stisku C</translation>
    </message>
    <message>
        <source>the column where the shot would land</source>
        <translation>sloupec, kam kostka dopadne</translation>
    </message>
    <message>
        <source>the cells around it</source>
        <translation>pole kolem tohoto místa</translation>
    </message>
    <message>
        <source>the ring&apos;s shape</source>
        <translation>uspořádání prstence vrhačů</translation>
    </message>
    <message>
        <source>help</source>
        <translation>nápověda</translation>
    </message>
    <message>
        <source>In full screen</source>
        <translation>Na celé obrazovce</translation>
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
        <translation>zobrazí pruh nabídek</translation>
    </message>
    <message>
        <source>Game pad</source>
        <translation>Gamepad</translation>
    </message>
    <message>
        <source>With a game pad: </source>
        <translation>Na gamepadu: </translation>
    </message>
    <message>
        <source> and </source>
        <translation> a </translation>
    </message>
    <message>
        <source>the d-pad or the left stick</source>
        <translation>směrový kříž nebo levá páčka</translation>
    </message>
    <message>
        <source>moves between launchers</source>
        <translation>vybírá vrhač</translation>
    </message>
    <message>
        <source>the shoulder buttons</source>
        <translation>ramenní tlačítka</translation>
    </message>
    <message>
        <source> are </source>
        <translation> fungují jako </translation>
    </message>
    <message>
        <source>the triggers</source>
        <translation>spouště</translation>
    </message>
    <message>
        <source>the stick clicks</source>
        <translation>stisky páček</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>opens the Game menu</source>
        <translation>otevře nabídku Hra</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Back</translation>
    </message>
    <message>
        <source>the View menu</source>
        <translation>nabídku Zobrazení</translation>
    </message>
    <message>
        <source>Game pad in menus, boxes and dialogs</source>
        <translation>Gamepad v nabídkách a dialozích</translation>
    </message>
    <message>
        <source>in boxes </source>
        <translation>v nabídkách a dialozích </translation>
    </message>
    <message>
        <source>the d-pad</source>
        <translation>směrový kříž</translation>
    </message>
    <message>
        <source>moves</source>
        <translation>posouvá výběr</translation>
    </message>
    <message>
        <source>presses</source>
        <translation>stiskne tlačítko</translation>
    </message>
    <message>
        <source> is </source>
        <translation> funguje jako </translation>
    </message>
    <message>
        <source>Keys</source>
        <translation>Klávesy</translation>
    </message>
    <message>
        <source>Key</source>
        <extracomment>The key list&apos;s column headings.</extracomment>
        <translation>Klávesa</translation>
    </message>
    <message>
        <source>What it does</source>
        <translation>Funkce</translation>
    </message>
    <message>
        <source>%1 menu (%2)</source>
        <extracomment>A key list heading: the menu&apos;s name and the key that opens it.</extracomment>
        <translation>Nabídka %1 (%2)</translation>
    </message>
    <message>
        <source> or </source>
        <extracomment>Between two keys that do the same, as in &quot;Ctrl++ or Ctrl+=&quot;.</extracomment>
        <translation> nebo </translation>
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
        <translation>Hru The Gyrell nelze spustit: proměnná HOME není nastavena a uživatel s číslem %1 nemá domovský adresář.</translation>
    </message>
    <message>
        <source>The Gyrell cannot start: its folder %1 for the settings and high scores cannot be made (%2).</source>
        <translation>Hru The Gyrell nelze spustit: nelze vytvořit její adresář %1 pro nastavení a nejlepší skóre (%2).</translation>
    </message>
    <message>
        <source>The Gyrell cannot start: the sound %1 cannot be linked into %2 (%3).</source>
        <translation>Hru The Gyrell nelze spustit: v adresáři %2 nelze vytvořit odkaz na zvuk %1 (%3).</translation>
    </message>
</context>
<context>
    <name>Main</name>
    <message>
        <source>Out of memory</source>
        <translation>Nedostatek paměti</translation>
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
        <translation>Další kostka:</translation>
    </message>
    <message>
        <source>Training mode active</source>
        <translation>Tréninkový režim</translation>
    </message>
    <message>
        <source>Strategic mode active</source>
        <translation>Strategický styl</translation>
    </message>
    <message>
        <source>Countdown:</source>
        <translation>Odpočet:</translation>
    </message>
    <message>
        <source>Blocks left:</source>
        <translation>Zbývá kostek:</translation>
    </message>
    <message>
        <source>Level:</source>
        <translation>Úroveň:</translation>
    </message>
    <message>
        <source>Blocks to next level:</source>
        <translation>Kostek do úrovně:</translation>
    </message>
    <message>
        <source>Blocks to eliminate:</source>
        <translation>Kostek k odstranění:</translation>
    </message>
    <message>
        <source>High score %1 - %2:</source>
        <extracomment>A high-score line: the place, then the name, then &quot;:&quot; and the score.</extracomment>
        <translation>Nejlepší skóre %1 - %2:</translation>
    </message>
</context>
<context>
    <name>Playtime</name>
    <message>
        <source>You have been playing the Gyrell for %1, %2 and %3.</source>
        <translation>Hru The Gyrell hrajete už %1, %2 a %3.</translation>
    </message>
    <message numerus="yes">
        <source>%n hour</source>
        <translation>
            <numerusform>%n hodinu</numerusform>
            <numerusform>%n hodiny</numerusform>
            <numerusform>%n hodin</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n hours</source>
        <translation>
            <numerusform>%n hodinu</numerusform>
            <numerusform>%n hodiny</numerusform>
            <numerusform>%n hodin</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n minute</source>
        <translation>
            <numerusform>%n minutu</numerusform>
            <numerusform>%n minuty</numerusform>
            <numerusform>%n minut</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n minutes</source>
        <translation>
            <numerusform>%n minutu</numerusform>
            <numerusform>%n minuty</numerusform>
            <numerusform>%n minut</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n second</source>
        <translation>
            <numerusform>%n sekundu</numerusform>
            <numerusform>%n sekundy</numerusform>
            <numerusform>%n sekund</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n seconds</source>
        <translation>
            <numerusform>%n sekundu</numerusform>
            <numerusform>%n sekundy</numerusform>
            <numerusform>%n sekund</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>QLineEdit</name>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Zpět</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Znovu</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>&amp;Vyjmout</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Kopírovat</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>&amp;Vložit</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Smazat</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Vybrat vše</translation>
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
        <translation>&amp;Ano</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;Ne</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Zrušit</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zavřít</translation>
    </message>
</context>
<context>
    <name>Session</name>
    <message>
        <source>There is no configuration file in the current directly, so sound and music have been deactivated.  To activate them, open the GAME menu and select PREFERENCES.</source>
        <translation>V aktuálním adresáři není konfigurační soubor, proto byly zvuk a hudba vypnuty. Chcete-li je zapnout, otevřete nabídku Hra a vyberte Nastavení.</translation>
    </message>
</context>
<context>
    <name>Sound</name>
    <message>
        <source>%1: the file is empty</source>
        <translation>%1: soubor je prázdný</translation>
    </message>
    <message>
        <source>%1: cannot load the General MIDI soundfont %2</source>
        <translation>%1: nelze načíst zvukový font General MIDI %2</translation>
    </message>
    <message>
        <source>No sound device is available, so the game is played without sound and music.</source>
        <translation>Není k dispozici žádné zvukové zařízení, proto se hraje bez zvuku a hudby.</translation>
    </message>
    <message>
        <source>%1: the file is too large for a sound (at most %2 MB)</source>
        <translation>%1: soubor je na zvuk příliš velký (nejvýše %2 MB)</translation>
    </message>
    <message>
        <source>%1: the file is too large for a sound (%2 MB; at most %3 MB)</source>
        <translation>%1: soubor je na zvuk příliš velký (%2 MB; nejvýše %3 MB)</translation>
    </message>
    <message>
        <source>%1: not a sound file but a device, pipe or socket</source>
        <translation>%1: nejde o zvukový soubor, ale o zařízení, rouru nebo soket</translation>
    </message>
    <message>
        <source>%1: the wave file holds no sound</source>
        <translation>%1: soubor WAV neobsahuje žádný zvuk</translation>
    </message>
    <message>
        <source>%1: the sound is too long (%2 seconds; an effect may last at most %3)</source>
        <translation>%1: zvuk je příliš dlouhý (%2 s; efekt smí trvat nejvýše %3 s)</translation>
    </message>
</context>
<context>
    <name>Words</name>
    <message>
        <source>row %1, column %2</source>
        <translation>řádek %1, sloupec %2</translation>
    </message>
    <message>
        <source>row %1</source>
        <translation>řádek %1</translation>
    </message>
    <message>
        <source>column %1</source>
        <translation>sloupec %1</translation>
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
            <numerusform>%n kostka</numerusform>
            <numerusform>%n kostky</numerusform>
            <numerusform>%n kostek</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n blocks</source>
        <translation>
            <numerusform>%n kostka</numerusform>
            <numerusform>%n kostky</numerusform>
            <numerusform>%n kostek</numerusform>
        </translation>
    </message>
    <message>
        <source>a vanishing block</source>
        <translation>mizející kostka</translation>
    </message>
    <message>
        <source>Score: %1</source>
        <translation>Skóre: %1</translation>
    </message>
    <message>
        <source>Next block: %1</source>
        <translation>Další kostka: %1</translation>
    </message>
    <message>
        <source>Training mode active</source>
        <translation>Tréninkový režim zapnut</translation>
    </message>
    <message>
        <source>Strategic mode active</source>
        <translation>Strategický styl</translation>
    </message>
    <message numerus="yes">
        <source>Countdown: %n seconds</source>
        <translation>
            <numerusform>Odpočet: %n sekunda</numerusform>
            <numerusform>Odpočet: %n sekundy</numerusform>
            <numerusform>Odpočet: %n sekund</numerusform>
        </translation>
    </message>
    <message>
        <source>Blocks left: %1</source>
        <translation>Zbývá kostek: %1</translation>
    </message>
    <message>
        <source>Level: %1</source>
        <translation>Úroveň: %1</translation>
    </message>
    <message>
        <source>Blocks to next level: %1</source>
        <translation>Kostek do další úrovně: %1</translation>
    </message>
    <message>
        <source>Blocks to eliminate: %1</source>
        <translation>Kostek k odstranění: %1</translation>
    </message>
    <message>
        <source>High score %1 - %2: %3</source>
        <extracomment>A high-score line: place, name, score.</extracomment>
        <translation>Nejlepší skóre %1, %2: %3</translation>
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
        <translation>mizí, %1 z 5</translation>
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
        <translation>prázdné</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Top-left corner</source>
        <translation>Levý horní roh</translation>
    </message>
    <message>
        <source>Top-right corner</source>
        <translation>Pravý horní roh</translation>
    </message>
    <message>
        <source>Bottom-left corner</source>
        <translation>Levý dolní roh</translation>
    </message>
    <message>
        <source>Bottom-right corner</source>
        <translation>Pravý dolní roh</translation>
    </message>
    <message>
        <source>Top %1</source>
        <extracomment>A launcher on the top side, by its column.</extracomment>
        <translation>Horní %1</translation>
    </message>
    <message>
        <source>Bottom %1</source>
        <extracomment>A launcher on the bottom side, by its column.</extracomment>
        <translation>Dolní %1</translation>
    </message>
    <message>
        <source>Left %1</source>
        <extracomment>A launcher on the left side, by its row.</extracomment>
        <translation>Levý %1</translation>
    </message>
    <message>
        <source>Right %1</source>
        <extracomment>A launcher on the right side, by its row.</extracomment>
        <translation>Pravý %1</translation>
    </message>
    <message>
        <source>blocked by the %1 block in flight</source>
        <translation>blokuje: letící %1 kostka</translation>
    </message>
    <message>
        <source>blocked by %1</source>
        <translation>blokuje: %1</translation>
    </message>
    <message>
        <source>the level ends before it lands</source>
        <translation>úroveň skončí dřív, než kostka dopadne</translation>
    </message>
    <message>
        <source>hits %1 at %2, it turns %3, lands at %4</source>
        <extracomment>A shot&apos;s preview: what it hits, where, what that turns into, where the fired block lands.</extracomment>
        <translation>zásah: %1 (%2), zasažená bude %3, kostka dopadne: %4</translation>
    </message>
    <message>
        <source>stops at a vanishing block at %1, lands at %2</source>
        <translation>zastaví se o mizející kostku (%1), dopadne: %2</translation>
    </message>
    <message>
        <source>clear path</source>
        <translation>volná dráha</translation>
    </message>
    <message>
        <source>clear path; as it leaves, %1 vanish</source>
        <translation>volná dráha; až kostka vyletí, zmizí: %1</translation>
    </message>
    <message>
        <source>%1; no line</source>
        <translation>%1; žádná řada</translation>
    </message>
    <message>
        <source>%1; makes %2, they vanish</source>
        <translation>%1; vznikne řada, zmizí: %2</translation>
    </message>
    <message>
        <source>Colour cycle: green, teal, blue, purple, red, orange, then green again</source>
        <translation>Pořadí barev: zelená, tyrkysová, modrá, fialová, červená, oranžová, pak znovu zelená</translation>
    </message>
    <message>
        <source>Queue: %1</source>
        <translation>Fronta: %1</translation>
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
            <numerusform>%n prázdné</numerusform>
            <numerusform>%n prázdná</numerusform>
            <numerusform>%n prázdných</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 at %2</source>
        <translation>%2: %1</translation>
    </message>
    <message>
        <source>%1: all empty</source>
        <translation>%1: vše prázdné</translation>
    </message>
    <message>
        <source>Row %1: %2. </source>
        <translation>Řádek %1: %2. </translation>
    </message>
    <message>
        <source>The board is empty.</source>
        <translation>Hrací plocha je prázdná.</translation>
    </message>
    <message>
        <source>%1 on the board.</source>
        <translation>%1 na hrací ploše.</translation>
    </message>
    <message>
        <source>Column %1 is outside the board.</source>
        <translation>Sloupec %1 je mimo hrací plochu.</translation>
    </message>
    <message>
        <source>%1 at row %2</source>
        <translation>řádek %2: %1</translation>
    </message>
    <message>
        <source>Column %1: empty.</source>
        <translation>Sloupec %1: prázdný.</translation>
    </message>
    <message>
        <source>Column %1: %2.</source>
        <translation>Sloupec %1: %2.</translation>
    </message>
    <message>
        <source>above</source>
        <translation>nahoře</translation>
    </message>
    <message>
        <source>above right</source>
        <translation>vpravo nahoře</translation>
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
        <translation>vlevo dole</translation>
    </message>
    <message>
        <source>left</source>
        <translation>vlevo</translation>
    </message>
    <message>
        <source>above left</source>
        <translation>vlevo nahoře</translation>
    </message>
    <message>
        <source>off the board</source>
        <translation>mimo plochu</translation>
    </message>
    <message>
        <source>Around %1, %2: %3.</source>
        <translation>%1, %2; okolí: %3.</translation>
    </message>
    <message>
        <source>%1 launchers ring the %2 by %2 board, %2 on each side firing straight across and one at each corner firing diagonally; the arrow keys walk along the sides and turn at the corners, and an arrow pointing into the board jumps straight across to the facing launcher.</source>
        <translation>%1 vrhačů obklopuje hrací plochu %2 krát %2: po %2 na každé straně střílí přímo přes plochu a po jednom v každém rohu úhlopříčně. Šipky vedou podél stran a v rozích zatáčejí, šipka mířící dovnitř plochy přeskočí přímo na protější vrhač.</translation>
    </message>
    <message>
        <source>the %1 block on %2 is gone</source>
        <translation>%2: %1 kostka zmizela</translation>
    </message>
    <message>
        <source>the %1 block in flight stays at %2</source>
        <translation>letící %1 kostka zůstala: %2</translation>
    </message>
    <message numerus="yes">
        <source>automatic launch of %1 from %2, %n points off</source>
        <translation>
            <numerusform>%2: automatický výstřel, %1, minus %n bod</numerusform>
            <numerusform>%2: automatický výstřel, %1, minus %n body</numerusform>
            <numerusform>%2: automatický výstřel, %1, minus %n bodů</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 flew off the board</source>
        <translation>%1 vyletěla z plochy</translation>
    </message>
    <message>
        <source>%1 was lost at a blocked launcher</source>
        <translation>%1 se ztratila u zablokovaného vrhače</translation>
    </message>
    <message>
        <source>%1 landed at %2 in front of a vanishing block</source>
        <translation>%1 dopadla před mizející kostku: %2</translation>
    </message>
    <message>
        <source>%1 landed at %2; the %3 it hit turned %4</source>
        <translation>%1 dopadla: %2; zasažená %3 je teď %4</translation>
    </message>
    <message>
        <source>%1 vanished</source>
        <translation>zmizely: %1</translation>
    </message>
    <message numerus="yes">
        <source>%1 vanished, a %n point bonus, score %2</source>
        <translation>
            <numerusform>zmizely: %1, bonus %n bod, skóre %2</numerusform>
            <numerusform>zmizely: %1, bonus %n body, skóre %2</numerusform>
            <numerusform>zmizely: %1, bonus %n bodů, skóre %2</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 vanished, %n point, score %2</source>
        <translation>
            <numerusform>zmizely: %1, %n bod, skóre %2</numerusform>
            <numerusform>zmizely: %1, %n body, skóre %2</numerusform>
            <numerusform>zmizely: %1, %n bodů, skóre %2</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 vanished, %n points, score %2</source>
        <translation>
            <numerusform>zmizely: %1, %n bod, skóre %2</numerusform>
            <numerusform>zmizely: %1, %n body, skóre %2</numerusform>
            <numerusform>zmizely: %1, %n bodů, skóre %2</numerusform>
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
            <numerusform>%n sekund</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 left</source>
        <translation>zbývá: %1</translation>
    </message>
    <message>
        <source>no blocks left</source>
        <translation>žádné kostky nezbývají</translation>
    </message>
    <message numerus="yes">
        <source>%n %1</source>
        <comment>count and colour</comment>
        <extracomment>A count and a colour: &quot;3 red&quot;.</extracomment>
        <translation>
            <numerusform>%1 — %n kostka</numerusform>
            <numerusform>%1 — %n kostky</numerusform>
            <numerusform>%1 — %n kostek</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>hits %1 at %2, a run of %n changes, lands at %3</source>
        <extracomment>A strategic shot&apos;s preview: the first block hit, where, how many blocks change, where it lands.</extracomment>
        <translation>
            <numerusform>zásah: %1 (%2), %n kostka v řadě změní barvu, kostka dopadne: %3</numerusform>
            <numerusform>zásah: %1 (%2), %n kostky v řadě změní barvu, kostka dopadne: %3</numerusform>
            <numerusform>zásah: %1 (%2), %n kostek v řadě změní barvu, kostka dopadne: %3</numerusform>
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
            <numerusform>%1 dopadla: %2; %n zasažená kostka v řadě změnila barvu</numerusform>
            <numerusform>%1 dopadla: %2; %n zasažené kostky v řadě změnily barvu</numerusform>
            <numerusform>%1 dopadla: %2; %n zasažených kostek v řadě změnilo barvu</numerusform>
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
        <translation>N&amp;astavení</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>Nápo&amp;věda</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Konec</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Zobrazení</translation>
    </message>
</context>
<context>
    <name>gyrell::THelpdialog</name>
    <message>
        <source>About</source>
        <translation>O hře</translation>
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
        <translation>Na tento produkt se neposkytuje žádná záruka, výslovná ani předpokládaná. Neneseme žádnou odpovědnost za škody, které vám nebo vašemu počítači vzniknou při jeho používání.</translation>
    </message>
    <message>
        <source>The object of this game is to score points by creating rows of three or more blocks of the same colour.  You can &apos;fire&apos; the block shown in the status box by clicking on one of the turquoise squares around the edge of the screen.</source>
        <translation>Cílem hry je získávat body skládáním řad ze tří nebo více kostek stejné barvy. Kostku zobrazenou na stavovém panelu „vystřelíte“ kliknutím na jeden z tyrkysových čtverečků po okraji obrazovky.</translation>
    </message>
    <message>
        <source>The catch is that, when a block is hit, it changes colour according to the pattern on the top right side of the screen.</source>
        <translation>Háček je v tom, že zasažená kostka změní barvu podle pořadí zobrazeného vpravo nahoře na obrazovce.</translation>
    </message>
    <message>
        <source>In arcade mode, there is a timer running.  If it runs out the current block is fired randomly and you lose points.</source>
        <translation>V arkádovém stylu běží odpočet. Když vyprší, aktuální kostka se vystřelí náhodně a vy přijdete o body.</translation>
    </message>
    <message>
        <source>The number of blocks is limited; you obtain more by creating rows, but the number obtained is proportional to the number you already have.</source>
        <translation>Počet kostek je omezený; další získáváte skládáním řad, jejich počet je ale úměrný tomu, kolik kostek už máte.</translation>
    </message>
    <message>
        <source>You proceed to the next level by creating a row of the length specified by  the &apos;blocks to next level&apos; display.  This number starts at 3 and increases to a maximum of 5.  At the higher levels you get more points, but the timer is faster.</source>
        <translation>Do další úrovně postoupíte, když složíte řadu délky uvedené v řádku „Kostek do úrovně“. Toto číslo začíná na 3 a roste nejvýše na 5. Ve vyšších úrovních získáte více bodů, ale odpočet běží rychleji.</translation>
    </message>
    <message>
        <source>In strategic mode, all blocks in a row are cycled on one when hit.</source>
        <translation>Ve strategickém stylu se při zásahu posunou o jednu barvu dál všechny kostky v řadě.</translation>
    </message>
    <message>
        <source>You have a limited number of blocks to complete your task, and receive more on the next level.</source>
        <translation>Ke splnění úkolu máte omezený počet kostek; v další úrovni dostanete další.</translation>
    </message>
    <message>
        <source>You proceed to the next level by reducing the number of blocks on the screen below 8.</source>
        <translation>Do další úrovně postoupíte, když počet kostek na hrací ploše klesne pod 8.</translation>
    </message>
    <message>
        <source>Rules, pictures, sounds and tune made for this edition of the game. Written in C++ with Qt, SDL and FluidSynth.</source>
        <translation>Pravidla, obrázky, zvuky a melodie vznikly pro toto vydání hry. Napsáno v C++ s Qt, SDL a FluidSynth.</translation>
    </message>
</context>
<context>
    <name>gyrell::TNewhigh</name>
    <message>
        <source>New High Score!</source>
        <translation>Nové nejlepší skóre!</translation>
    </message>
    <message>
        <source>Enter your name:</source>
        <translation>Zadejte své jméno:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Your score of %1 takes place %2 of %3 in the high scores.</source>
        <translation>Vaše skóre %1 je na %2. místě z %3 v tabulce nejlepších skóre.</translation>
    </message>
    <message>
        <source>That character cannot be kept in a name.</source>
        <translation>Tento znak nemůže být součástí jména.</translation>
    </message>
</context>
<context>
    <name>gyrell::TPreferencesdialog</name>
    <message>
        <source>Preferences</source>
        <translation>Nastavení</translation>
    </message>
    <message>
        <source>Starting level</source>
        <translation>Počáteční úroveň</translation>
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
        <translation>Tréninkový režim</translation>
    </message>
    <message>
        <source>Game style</source>
        <translation>Styl hry</translation>
    </message>
    <message>
        <source>Arcade (Timer active, fired block changes the blocks it hits)</source>
        <translation>Arkádový (s odpočtem, kostka mění kostky, které zasáhne)</translation>
    </message>
    <message>
        <source>Strategy (Timer inactive, fired block changes all blocks in its path)</source>
        <translation>Strategický (bez odpočtu, kostka mění všechny kostky na své dráze)</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Zrušit</translation>
    </message>
    <message>
        <source>In training mode, the timer does not run and the block limit does not apply, but you do not score any points.  Are you sure you want to enable it?</source>
        <translation>V tréninkovém režimu neběží odpočet a počet kostek není omezen, nezískáváte však žádné body. Opravdu jej chcete zapnout?</translation>
    </message>
</context>
<context>
    <name>gyrell::Viewmenu</name>
    <message>
        <source>Colour &amp;symbols</source>
        <translation>Symboly &amp;barev</translation>
    </message>
    <message>
        <source>&amp;Language</source>
        <extracomment>The View menu&apos;s submenu of languages.</extracomment>
        <translation>&amp;Jazyk</translation>
    </message>
    <message>
        <source>System default</source>
        <extracomment>The language the desktop is set to.</extracomment>
        <translation>Podle systému</translation>
    </message>
</context>
<context>
    <name>gyrell::Zoom</name>
    <message>
        <source>Zoom &amp;In</source>
        <translation>Př&amp;iblížit</translation>
    </message>
    <message>
        <source>Zoom &amp;Out</source>
        <translation>&amp;Oddálit</translation>
    </message>
    <message>
        <source>&amp;Actual Size</source>
        <translation>&amp;Skutečná velikost</translation>
    </message>
</context>
</TS>
