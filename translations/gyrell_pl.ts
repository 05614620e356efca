<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl">
<context>
    <name>Access</name>
    <message>
        <source>%1 %2 to %3</source>
        <extracomment>What changed since the player last asked: &quot;Score 12 to 15&quot;.</extracomment>
        <translation>%1: było %2, jest %3</translation>
    </message>
    <message>
        <source>No launcher that way</source>
        <translation>W tę stronę nie ma wyrzutni</translation>
    </message>
    <message>
        <source>A board of 16 by 16 cells. 68 launchers round it, 16 a side and 4 corners. Keys: S status, L line, B board, Q queue, R repeat, C changes, K column, A around, W ring. Arrows, Home, End, Page Up, Page Down, O and numbers aim. Space fires. F1 lists every key.</source>
        <extracomment>Said once when a screen-reader user first reaches the board; the key letters stay as they are.</extracomment>
        <translation>Plansza 16 na 16 pól. Dookoła 68 wyrzutni: po 16 z każdej strony i 4 w rogach. Klawisze: S — stan, L — linia, B — plansza, Q — kolejka, R — powtórz, C — zmiany, K — kolumna, A — dookoła, W — pierścień. Strzałki, Home, End, Page Up, Page Down, O i cyfry — celowanie. Spacja — strzał. F1 — lista wszystkich klawiszy.</translation>
    </message>
    <message>
        <source>Coming: %1</source>
        <translation>Następne: %1</translation>
    </message>
    <message>
        <source>Score</source>
        <translation>Wynik</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>Poziom</translation>
    </message>
    <message>
        <source>Blocks left</source>
        <translation>Zostało klocków</translation>
    </message>
    <message>
        <source>%1, was %2</source>
        <translation>%1, było: %2</translation>
    </message>
    <message numerus="yes">
        <source>%n more cells changed</source>
        <translation>
            <numerusform>zmieniło się jeszcze %n pole</numerusform>
            <numerusform>zmieniły się jeszcze %n pola</numerusform>
            <numerusform>zmieniło się jeszcze %n pól</numerusform>
        </translation>
    </message>
    <message>
        <source>Nothing changed since you last asked</source>
        <translation>Od ostatniego pytania nic się nie zmieniło</translation>
    </message>
    <message>
        <source>. </source>
        <translation>. </translation>
    </message>
    <message>
        <source>Board</source>
        <translation>Plansza</translation>
    </message>
    <message>
        <source>16 rows of 16 cells</source>
        <translation>16 wierszy po 16 pól</translation>
    </message>
    <message>
        <source>column %1</source>
        <translation>kolumna %1</translation>
    </message>
    <message>
        <source>row %1</source>
        <translation>wiersz %1</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Stan</translation>
    </message>
    <message>
        <source>Playfield</source>
        <translation>Pole gry</translation>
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
        <translation>Składnia: %1 [OPCJA]...
Gra The Gyrell, logiczna i zręcznościowa: wystrzeliwanie kolorowych klocków
na planszę i usuwanie linii z trzech lub więcej klocków.

      --help     wyświetlenie tego opisu i zakończenie
      --version  wyświetlenie informacji o wersji i zakończenie

Własne opcje Qt, takie jak -platform NAME, -display DISPLAY i -style STYLE,
są przekazywane do Qt.

Gra przechowuje ustawienia, najlepsze wyniki i czas gry w pliku
$XDG_DATA_HOME/gyrell/gyrell.cfg (domyślnie ~/.local/share/gyrell/gyrell.cfg).
Powiększenie i symbole kolorów są przechowywane w pliku
$XDG_CONFIG_HOME/gyrell/view.ini (domyślnie ~/.config/gyrell/view.ini).

Błędy prosimy zgłaszać na: &lt;https://github.com/gyrell/gyrell/issues&gt;
Strona domowa The Gyrell: &lt;https://github.com/gyrell/gyrell&gt;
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
Copyright (C) 2026 twórcy gry The Gyrell
Licencja GPLv3+: GNU GPL 3 lub nowsza &lt;https://gnu.org/licenses/gpl.html&gt;.
To jest wolne oprogramowanie: można je zmieniać i rozpowszechniać.
Nie ma ŻADNEJ GWARANCJI w granicach dopuszczanych przez prawo.
</translation>
    </message>
    <message>
        <source>%1: write error
</source>
        <translation>%1: błąd zapisu
</translation>
    </message>
    <message>
        <source>%1: %2 &apos;%3&apos;
Try &apos;%1 --help&apos; for more information.
</source>
        <translation>%1: %2 &apos;%3&apos;
Polecenie &apos;%1 --help&apos; wyświetli więcej informacji.
</translation>
    </message>
    <message>
        <source>extra operand</source>
        <translation>nadmiarowy argument</translation>
    </message>
    <message>
        <source>%1: option &apos;%2&apos; doesn&apos;t allow an argument
Try &apos;%1 --help&apos; for more information.
</source>
        <translation>%1: opcja &apos;%2&apos; nie może mieć argumentu
Polecenie &apos;%1 --help&apos; wyświetli więcej informacji.
</translation>
    </message>
    <message>
        <source>unrecognized option</source>
        <translation>nierozpoznana opcja</translation>
    </message>
</context>
<context>
    <name>Files</name>
    <message>
        <source>Disk full</source>
        <translation>Dysk jest pełny</translation>
    </message>
    <message>
        <source>Read beyond end of file</source>
        <translation>Odczyt poza końcem pliku</translation>
    </message>
    <message>
        <source>

The old file was kept as &quot;%1&quot;. The game starts with the default settings.</source>
        <translation>

Stary plik zachowano jako „%1”. Gra rozpocznie się z ustawieniami domyślnymi.</translation>
    </message>
    <message>
        <source>

The file is in use by another program; this game&apos;s results are kept in &quot;%1&quot; and will be added at the next start.</source>
        <translation>

Plik jest używany przez inny program; wyniki tej gry zapisano w „%1” i zostaną dodane przy następnym uruchomieniu.</translation>
    </message>
    <message>
        <source>File not found</source>
        <translation>Nie znaleziono pliku</translation>
    </message>
    <message>
        <source>Path not found</source>
        <translation>Nie znaleziono ścieżki</translation>
    </message>
    <message>
        <source>File access denied</source>
        <translation>Odmowa dostępu do pliku</translation>
    </message>
    <message>
        <source>Too many open files</source>
        <translation>Zbyt wiele otwartych plików</translation>
    </message>
    <message>
        <source>I/O error</source>
        <translation>Błąd wejścia/wyjścia</translation>
    </message>
    <message>
        <source>File not open</source>
        <translation>Plik nie jest otwarty</translation>
    </message>
    <message>
        <source>Too many symbolic links</source>
        <translation>Zbyt wiele dowiązań symbolicznych</translation>
    </message>
    <message>
        <source>File name too long</source>
        <translation>Zbyt długa nazwa pliku</translation>
    </message>
    <message>
        <source>Not enough memory</source>
        <translation>Za mało pamięci</translation>
    </message>
    <message>
        <source>I/O error %1</source>
        <translation>Błąd wejścia/wyjścia %1</translation>
    </message>
    <message>
        <source>Too many kept files</source>
        <translation>Zbyt wiele zachowanych plików</translation>
    </message>
</context>
<context>
    <name>Game</name>
    <message>
        <source>Are you sure you want to start a new game?</source>
        <translation>Czy na pewno rozpocząć nową grę?</translation>
    </message>
    <message>
        <source>Game Over: You ran out of blocks.</source>
        <translation>Koniec gry: skończyły się klocki.</translation>
    </message>
    <message numerus="yes">
        <source>%n point bonus!</source>
        <extracomment>The panel&apos;s bonus line; at most 34 characters.</extracomment>
        <translation>
            <numerusform>Premia %n punkt!</numerusform>
            <numerusform>Premia %n punkty!</numerusform>
            <numerusform>Premia %n punktów!</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n point bonus for blocks remaining!</source>
        <extracomment>The panel&apos;s bonus line after a strategic level; at most 34 characters.</extracomment>
        <translation>
            <numerusform>%n punkt za pozostałe klocki!</numerusform>
            <numerusform>%n punkty za pozostałe klocki!</numerusform>
            <numerusform>%n punktów za pozostałe klocki!</numerusform>
        </translation>
    </message>
    <message>
        <source>You are now entering level %1.</source>
        <translation>Rozpoczyna się poziom %1.</translation>
    </message>
    <message numerus="yes">
        <source>You are now entering level %1, where you will have to simultaneously eliminate %n blocks.</source>
        <translation>
            <numerusform>Rozpoczyna się poziom %1; trzeba usunąć naraz %n klocek.</numerusform>
            <numerusform>Rozpoczyna się poziom %1; trzeba usunąć naraz %n klocki.</numerusform>
            <numerusform>Rozpoczyna się poziom %1; trzeba usunąć naraz %n klocków.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Keylist</name>
    <message>
        <source>Aim and fire</source>
        <translation>Celowanie i strzał</translation>
    </message>
    <message>
        <source>Arrow keys</source>
        <translation>Strzałki</translation>
    </message>
    <message>
        <source>move between launchers</source>
        <translation>wybierają wyrzutnię</translation>
    </message>
    <message>
        <source>Space or Enter</source>
        <translation>Spacja lub Enter</translation>
    </message>
    <message>
        <source>fires</source>
        <translation>oddaje strzał</translation>
    </message>
    <message>
        <source>Quick moves</source>
        <translation>Szybkie przejścia</translation>
    </message>
    <message>
        <source>, and </source>
        <translation>, a </translation>
    </message>
    <message>
        <source>Home and End</source>
        <translation>Home i End</translation>
    </message>
    <message>
        <source> go </source>
        <translation> — </translation>
    </message>
    <message>
        <source>to the ends of the side</source>
        <translation>do skrajnych wyrzutni na boku</translation>
    </message>
    <message>
        <source>Page Up and Page Down</source>
        <translation>Page Up i Page Down</translation>
    </message>
    <message>
        <source>to the same number on the side before or after</source>
        <translation>do wyrzutni o tym samym numerze na poprzednim lub następnym boku</translation>
    </message>
    <message>
        <source>to the launcher opposite</source>
        <translation>do przeciwległej wyrzutni</translation>
    </message>
    <message>
        <source>a number from 1 to 16 (0 for 10)</source>
        <translation>liczba od 1 do 16 (0 zamiast 10)</translation>
    </message>
    <message>
        <source>to that launcher on the side</source>
        <translation>do wyrzutni o tym numerze na boku</translation>
    </message>
    <message>
        <source>Review keys, spoken by a screen reader</source>
        <translation>Klawisze przeglądu dla czytnika ekranu</translation>
    </message>
    <message>
        <source>status</source>
        <translation>stan</translation>
    </message>
    <message>
        <source>the line in front of the launcher</source>
        <translation>linia przed wyrzutnią</translation>
    </message>
    <message>
        <source>the blocks row by row</source>
        <translation>klocki rząd po rzędzie</translation>
    </message>
    <message>
        <source>the coming blocks</source>
        <translation>następne klocki</translation>
    </message>
    <message>
        <source>say the last thing again</source>
        <translation>powtórzenie ostatniego komunikatu</translation>
    </message>
    <message>
        <source>what changed since the last C</source>
        <translation>zmiany od ostatniego naciśnięcia C</translation>
    </message>
    <message>
        <source>the column where the shot would land</source>
        <translation>kolumna, w której wyląduje klocek</translation>
    </message>
    <message>
        <source>the cells around it</source>
        <translation>pola wokół tego miejsca</translation>
    </message>
    <message>
        <source>the ring&apos;s shape</source>
        <translation>układ pierścienia wyrzutni</translation>
    </message>
    <message>
        <source>help</source>
        <translation>pomoc</translation>
    </message>
    <message>
        <source>In full screen</source>
        <translation>W trybie pełnoekranowym</translation>
    </message>
    <message>
        <source>Escape</source>
        <translation>Esc</translation>
    </message>
    <message>
        <source>back to the window</source>
        <translation>powrót do okna</translation>
    </message>
    <message>
        <source>Alt</source>
        <translation>Alt</translation>
    </message>
    <message>
        <source>shows the menu bar</source>
        <translation>pokazuje pasek menu</translation>
    </message>
    <message>
        <source>Game pad</source>
        <translation>Pad</translation>
    </message>
    <message>
        <source>With a game pad: </source>
        <translation>Na padzie: </translation>
    </message>
    <message>
        <source> and </source>
        <translation> i </translation>
    </message>
    <message>
        <source>the d-pad or the left stick</source>
        <translation>krzyżak lub lewa gałka</translation>
    </message>
    <message>
        <source>moves between launchers</source>
        <translation>wybiera wyrzutnię</translation>
    </message>
    <message>
        <source>the shoulder buttons</source>
        <translation>bumpery</translation>
    </message>
    <message>
        <source> are </source>
        <translation> to </translation>
    </message>
    <message>
        <source>the triggers</source>
        <translation>spusty</translation>
    </message>
    <message>
        <source>the stick clicks</source>
        <translation>wciśnięcia gałek</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>opens the Game menu</source>
        <translation>otwiera menu „Gra”</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Back</translation>
    </message>
    <message>
        <source>the View menu</source>
        <translation>menu „Widok”</translation>
    </message>
    <message>
        <source>Game pad in menus, boxes and dialogs</source>
        <translation>Pad w menu i oknach dialogowych</translation>
    </message>
    <message>
        <source>in boxes </source>
        <translation>w menu i oknach </translation>
    </message>
    <message>
        <source>the d-pad</source>
        <translation>krzyżak</translation>
    </message>
    <message>
        <source>moves</source>
        <translation>przesuwa zaznaczenie</translation>
    </message>
    <message>
        <source>presses</source>
        <translation>naciska przycisk</translation>
    </message>
    <message>
        <source> is </source>
        <translation> to </translation>
    </message>
    <message>
        <source>Keys</source>
        <translation>Klawisze</translation>
    </message>
    <message>
        <source>Key</source>
        <extracomment>The key list&apos;s column headings.</extracomment>
        <translation>Klawisz</translation>
    </message>
    <message>
        <source>What it does</source>
        <translation>Działanie</translation>
    </message>
    <message>
        <source>%1 menu (%2)</source>
        <extracomment>A key list heading: the menu&apos;s name and the key that opens it.</extracomment>
        <translation>Menu „%1” (%2)</translation>
    </message>
    <message>
        <source> or </source>
        <extracomment>Between two keys that do the same, as in &quot;Ctrl++ or Ctrl+=&quot;.</extracomment>
        <translation> lub </translation>
    </message>
    <message>
        <source>&amp;Keys</source>
        <translation>&amp;Klawisze</translation>
    </message>
</context>
<context>
    <name>Launcher</name>
    <message>
        <source>The Gyrell cannot start: HOME is not set and user %1 has no home folder.</source>
        <translation>Nie można uruchomić The Gyrell: zmienna HOME nie jest ustawiona, a użytkownik o numerze %1 nie ma katalogu domowego.</translation>
    </message>
    <message>
        <source>The Gyrell cannot start: its folder %1 for the settings and high scores cannot be made (%2).</source>
        <translation>Nie można uruchomić The Gyrell: nie można utworzyć katalogu %1 na ustawienia i najlepsze wyniki (%2).</translation>
    </message>
    <message>
        <source>The Gyrell cannot start: the sound %1 cannot be linked into %2 (%3).</source>
        <translation>Nie można uruchomić The Gyrell: nie można utworzyć w katalogu %2 dowiązania do dźwięku %1 (%3).</translation>
    </message>
</context>
<context>
    <name>Main</name>
    <message>
        <source>Out of memory</source>
        <translation>Brak pamięci</translation>
    </message>
</context>
<context>
    <name>Panel</name>
    <message>
        <source>Score:</source>
        <extracomment>The panel&apos;s captions; the number follows each at once, and the line must fit the panel at its width of 27 &quot;0&quot; digits.</extracomment>
        <translation>Wynik:</translation>
    </message>
    <message>
        <source>Next block:</source>
        <translation>Następny klocek:</translation>
    </message>
    <message>
        <source>Training mode active</source>
        <translation>Tryb treningowy</translation>
    </message>
    <message>
        <source>Strategic mode active</source>
        <translation>Styl strategiczny</translation>
    </message>
    <message>
        <source>Countdown:</source>
        <translation>Odliczanie:</translation>
    </message>
    <message>
        <source>Blocks left:</source>
        <translation>Zostało klocków:</translation>
    </message>
    <message>
        <source>Level:</source>
        <translation>Poziom:</translation>
    </message>
    <message>
        <source>Blocks to next level:</source>
        <translation>Klocków do poziomu:</translation>
    </message>
    <message>
        <source>Blocks to eliminate:</source>
        <translation>Klocków do usunięcia:</translation>
    </message>
    <message>
        <source>High score %1 - %2:</source>
        <extracomment>A high-score line: the place, then the name, then &quot;:&quot; and the score.</extracomment>
        <translation>Najlepszy wynik %1 - %2:</translation>
    </message>
</context>
<context>
    <name>Playtime</name>
    <message>
        <source>You have been playing the Gyrell for %1, %2 and %3.</source>
        <translation>Czas gry w The Gyrell: %1, %2 i %3.</translation>
    </message>
    <message numerus="yes">
        <source>%n hour</source>
        <translation>
            <numerusform>%n godzina</numerusform>
            <numerusform>%n godziny</numerusform>
            <numerusform>%n godzin</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n hours</source>
        <translation>
            <numerusform>%n godzina</numerusform>
            <numerusform>%n godziny</numerusform>
            <numerusform>%n godzin</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n minute</source>
        <translation>
            <numerusform>%n minuta</numerusform>
            <numerusform>%n minuty</numerusform>
            <numerusform>%n minut</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n minutes</source>
        <translation>
            <numerusform>%n minuta</numerusform>
            <numerusform>%n minuty</numerusform>
            <numerusform>%n minut</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n second</source>
        <translation>
            <numerusform>%n sekunda</numerusform>
            <numerusform>%n sekundy</numerusform>
            <numerusform>%n sekund</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n seconds</source>
        <translation>
            <numerusform>%n sekunda</numerusform>
            <numerusform>%n sekundy</numerusform>
            <numerusform>%n sekund</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>QLineEdit</name>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Cofnij</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Przywróć</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>W&amp;ytnij</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>S&amp;kopiuj</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>&amp;Wklej</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Usuń</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Zaznacz wszystko</translation>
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
        <translation>&amp;Tak</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;Nie</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zamknij</translation>
    </message>
</context>
<context>
    <name>Session</name>
    <message>
        <source>There is no configuration file in the current directly, so sound and music have been deactivated.  To activate them, open the GAME menu and select PREFERENCES.</source>
        <translation>W bieżącym katalogu nie ma pliku konfiguracyjnego, więc dźwięk i muzykę wyłączono. Aby je włączyć, należy otworzyć menu „Gra” i wybrać „Ustawienia”.</translation>
    </message>
</context>
<context>
    <name>Sound</name>
    <message>
        <source>%1: the file is empty</source>
        <translation>%1: plik jest pusty</translation>
    </message>
    <message>
        <source>%1: cannot load the General MIDI soundfont %2</source>
        <translation>%1: nie można wczytać banku brzmień General MIDI %2</translation>
    </message>
    <message>
        <source>No sound device is available, so the game is played without sound and music.</source>
        <translation>Brak urządzenia dźwiękowego, więc gra toczy się bez dźwięku i muzyki.</translation>
    </message>
    <message>
        <source>%1: the file is too large for a sound (at most %2 MB)</source>
        <translation>%1: plik jest za duży na dźwięk (najwyżej %2 MB)</translation>
    </message>
    <message>
        <source>%1: the file is too large for a sound (%2 MB; at most %3 MB)</source>
        <translation>%1: plik jest za duży na dźwięk (%2 MB; najwyżej %3 MB)</translation>
    </message>
    <message>
        <source>%1: not a sound file but a device, pipe or socket</source>
        <translation>%1: to nie plik dźwiękowy, lecz urządzenie, potok lub gniazdo</translation>
    </message>
    <message>
        <source>%1: the wave file holds no sound</source>
        <translation>%1: plik WAV nie zawiera dźwięku</translation>
    </message>
    <message>
        <source>%1: the sound is too long (%2 seconds; an effect may last at most %3)</source>
        <translation>%1: dźwięk jest za długi (%2 s; efekt może trwać najwyżej %3 s)</translation>
    </message>
</context>
<context>
    <name>Words</name>
    <message>
        <source>row %1, column %2</source>
        <translation>wiersz %1, kolumna %2</translation>
    </message>
    <message>
        <source>row %1</source>
        <translation>wiersz %1</translation>
    </message>
    <message>
        <source>column %1</source>
        <translation>kolumna %1</translation>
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
            <numerusform>%n klocek</numerusform>
            <numerusform>%n klocki</numerusform>
            <numerusform>%n klocków</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n blocks</source>
        <translation>
            <numerusform>%n klocek</numerusform>
            <numerusform>%n klocki</numerusform>
            <numerusform>%n klocków</numerusform>
        </translation>
    </message>
    <message>
        <source>a vanishing block</source>
        <translation>znikający klocek</translation>
    </message>
    <message>
        <source>Score: %1</source>
        <translation>Wynik: %1</translation>
    </message>
    <message>
        <source>Next block: %1</source>
        <translation>Następny klocek: %1</translation>
    </message>
    <message>
        <source>Training mode active</source>
        <translation>Tryb treningowy</translation>
    </message>
    <message>
        <source>Strategic mode active</source>
        <translation>Styl strategiczny</translation>
    </message>
    <message numerus="yes">
        <source>Countdown: %n seconds</source>
        <translation>
            <numerusform>Odliczanie: %n sekunda</numerusform>
            <numerusform>Odliczanie: %n sekundy</numerusform>
            <numerusform>Odliczanie: %n sekund</numerusform>
        </translation>
    </message>
    <message>
        <source>Blocks left: %1</source>
        <translation>Zostało klocków: %1</translation>
    </message>
    <message>
        <source>Level: %1</source>
        <translation>Poziom: %1</translation>
    </message>
    <message>
        <source>Blocks to next level: %1</source>
        <translation>Klocków do następnego poziomu: %1</translation>
    </message>
    <message>
        <source>Blocks to eliminate: %1</source>
        <translation>Klocków do usunięcia: %1</translation>
    </message>
    <message>
        <source>High score %1 - %2: %3</source>
        <extracomment>A high-score line: place, name, score.</extracomment>
        <translation>Najlepszy wynik %1, %2: %3</translation>
    </message>
    <message>
        <source>green</source>
        <translation>zielony</translation>
    </message>
    <message>
        <source>teal</source>
        <translation>turkusowy</translation>
    </message>
    <message>
        <source>blue</source>
        <translation>niebieski</translation>
    </message>
    <message>
        <source>purple</source>
        <translation>fioletowy</translation>
    </message>
    <message>
        <source>red</source>
        <translation>czerwony</translation>
    </message>
    <message>
        <source>orange</source>
        <translation>pomarańczowy</translation>
    </message>
    <message>
        <source>vanishing, %1 of 5</source>
        <translation>znika, %1 z 5</translation>
    </message>
    <message>
        <source>launcher, flashing</source>
        <translation>wyrzutnia, miga</translation>
    </message>
    <message>
        <source>launcher</source>
        <translation>wyrzutnia</translation>
    </message>
    <message>
        <source>empty</source>
        <translation>pusto</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Top-left corner</source>
        <translation>Lewy górny róg</translation>
    </message>
    <message>
        <source>Top-right corner</source>
        <translation>Prawy górny róg</translation>
    </message>
    <message>
        <source>Bottom-left corner</source>
        <translation>Lewy dolny róg</translation>
    </message>
    <message>
        <source>Bottom-right corner</source>
        <translation>Prawy dolny róg</translation>
    </message>
    <message>
        <source>Top %1</source>
        <extracomment>A launcher on the top side, by its column.</extracomment>
        <translation>Górna %1</translation>
    </message>
    <message>
        <source>Bottom %1</source>
        <extracomment>A launcher on the bottom side, by its column.</extracomment>
        <translation>Dolna %1</translation>
    </message>
    <message>
        <source>Left %1</source>
        <extracomment>A launcher on the left side, by its row.</extracomment>
        <translation>Lewa %1</translation>
    </message>
    <message>
        <source>Right %1</source>
        <extracomment>A launcher on the right side, by its row.</extracomment>
        <translation>Prawa %1</translation>
    </message>
    <message>
        <source>blocked by the %1 block in flight</source>
        <translation>blokuje: lecący %1 klocek</translation>
    </message>
    <message>
        <source>blocked by %1</source>
        <translation>blokuje: %1</translation>
    </message>
    <message>
        <source>the level ends before it lands</source>
        <translation>poziom skończy się, zanim klocek wyląduje</translation>
    </message>
    <message>
        <source>hits %1 at %2, it turns %3, lands at %4</source>
        <extracomment>A shot&apos;s preview: what it hits, where, what that turns into, where the fired block lands.</extracomment>
        <translation>trafi w %1 (%2), ten zmieni kolor na %3, klocek wyląduje: %4</translation>
    </message>
    <message>
        <source>stops at a vanishing block at %1, lands at %2</source>
        <translation>zatrzyma się na znikającym klocku (%1), wyląduje: %2</translation>
    </message>
    <message>
        <source>clear path</source>
        <translation>droga wolna</translation>
    </message>
    <message>
        <source>clear path; as it leaves, %1 vanish</source>
        <translation>droga wolna; gdy klocek wyleci, znikną: %1</translation>
    </message>
    <message>
        <source>%1; no line</source>
        <translation>%1; bez linii</translation>
    </message>
    <message>
        <source>%1; makes %2, they vanish</source>
        <translation>%1; powstanie linia, znikną: %2</translation>
    </message>
    <message>
        <source>Colour cycle: green, teal, blue, purple, red, orange, then green again</source>
        <translation>Kolejność kolorów: zielony, turkusowy, niebieski, fioletowy, czerwony, pomarańczowy, potem znów zielony</translation>
    </message>
    <message>
        <source>Queue: %1</source>
        <translation>Kolejka: %1</translation>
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
            <numerusform>%n puste</numerusform>
            <numerusform>%n puste</numerusform>
            <numerusform>%n pustych</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 at %2</source>
        <translation>%2: %1</translation>
    </message>
    <message>
        <source>%1: all empty</source>
        <translation>%1: wszystko puste</translation>
    </message>
    <message>
        <source>Row %1: %2. </source>
        <translation>Wiersz %1: %2. </translation>
    </message>
    <message>
        <source>The board is empty.</source>
        <translation>Plansza jest pusta.</translation>
    </message>
    <message>
        <source>%1 on the board.</source>
        <translation>%1 na planszy.</translation>
    </message>
    <message>
        <source>Column %1 is outside the board.</source>
        <translation>Kolumna %1 jest poza planszą.</translation>
    </message>
    <message>
        <source>%1 at row %2</source>
        <translation>wiersz %2: %1</translation>
    </message>
    <message>
        <source>Column %1: empty.</source>
        <translation>Kolumna %1: pusta.</translation>
    </message>
    <message>
        <source>Column %1: %2.</source>
        <translation>Kolumna %1: %2.</translation>
    </message>
    <message>
        <source>above</source>
        <translation>u góry</translation>
    </message>
    <message>
        <source>above right</source>
        <translation>u góry po prawej</translation>
    </message>
    <message>
        <source>right</source>
        <translation>po prawej</translation>
    </message>
    <message>
        <source>below right</source>
        <translation>u dołu po prawej</translation>
    </message>
    <message>
        <source>below</source>
        <translation>u dołu</translation>
    </message>
    <message>
        <source>below left</source>
        <translation>u dołu po lewej</translation>
    </message>
    <message>
        <source>left</source>
        <translation>po lewej</translation>
    </message>
    <message>
        <source>above left</source>
        <translation>u góry po lewej</translation>
    </message>
    <message>
        <source>off the board</source>
        <translation>poza planszą</translation>
    </message>
    <message>
        <source>Around %1, %2: %3.</source>
        <translation>%1, %2; dookoła: %3.</translation>
    </message>
    <message>
        <source>%1 launchers ring the %2 by %2 board, %2 on each side firing straight across and one at each corner firing diagonally; the arrow keys walk along the sides and turn at the corners, and an arrow pointing into the board jumps straight across to the facing launcher.</source>
        <translation>%1 wyrzutni otacza planszę %2 na %2: po %2 z każdej strony strzela prosto przez planszę, a po jednej w każdym rogu — po przekątnej. Strzałki prowadzą wzdłuż boków i skręcają w rogach, a strzałka skierowana w głąb planszy przenosi prosto do wyrzutni naprzeciwko.</translation>
    </message>
    <message>
        <source>the %1 block on %2 is gone</source>
        <translation>%2: %1 klocek zniknął</translation>
    </message>
    <message>
        <source>the %1 block in flight stays at %2</source>
        <translation>lecący %1 klocek zatrzymał się: %2</translation>
    </message>
    <message numerus="yes">
        <source>automatic launch of %1 from %2, %n points off</source>
        <translation>
            <numerusform>%2: strzał automatyczny, %1, kara %n punkt</numerusform>
            <numerusform>%2: strzał automatyczny, %1, kara %n punkty</numerusform>
            <numerusform>%2: strzał automatyczny, %1, kara %n punktów</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 flew off the board</source>
        <translation>%1 wyleciał poza planszę</translation>
    </message>
    <message>
        <source>%1 was lost at a blocked launcher</source>
        <translation>%1 przepadł przy zablokowanej wyrzutni</translation>
    </message>
    <message>
        <source>%1 landed at %2 in front of a vanishing block</source>
        <translation>%1 wylądował przed znikającym klockiem: %2</translation>
    </message>
    <message>
        <source>%1 landed at %2; the %3 it hit turned %4</source>
        <translation>%1 wylądował: %2; trafiony %3 jest teraz %4</translation>
    </message>
    <message>
        <source>%1 vanished</source>
        <translation>zniknęły: %1</translation>
    </message>
    <message numerus="yes">
        <source>%1 vanished, a %n point bonus, score %2</source>
        <translation>
            <numerusform>zniknęły: %1, premia %n punkt, wynik %2</numerusform>
            <numerusform>zniknęły: %1, premia %n punkty, wynik %2</numerusform>
            <numerusform>zniknęły: %1, premia %n punktów, wynik %2</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 vanished, %n point, score %2</source>
        <translation>
            <numerusform>zniknęły: %1, %n punkt, wynik %2</numerusform>
            <numerusform>zniknęły: %1, %n punkty, wynik %2</numerusform>
            <numerusform>zniknęły: %1, %n punktów, wynik %2</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 vanished, %n points, score %2</source>
        <translation>
            <numerusform>zniknęły: %1, %n punkt, wynik %2</numerusform>
            <numerusform>zniknęły: %1, %n punkty, wynik %2</numerusform>
            <numerusform>zniknęły: %1, %n punktów, wynik %2</numerusform>
        </translation>
    </message>
    <message>
        <source>Level %1, score %2</source>
        <translation>Poziom %1, wynik %2</translation>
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
        <translation>zostało: %1</translation>
    </message>
    <message>
        <source>no blocks left</source>
        <translation>brak klocków</translation>
    </message>
    <message numerus="yes">
        <source>%n %1</source>
        <comment>count and colour</comment>
        <extracomment>A count and a colour: &quot;3 red&quot;.</extracomment>
        <translation>
            <numerusform>%1 — %n klocek</numerusform>
            <numerusform>%1 — %n klocki</numerusform>
            <numerusform>%1 — %n klocków</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>hits %1 at %2, a run of %n changes, lands at %3</source>
        <extracomment>A strategic shot&apos;s preview: the first block hit, where, how many blocks change, where it lands.</extracomment>
        <translation>
            <numerusform>trafi w %1 (%2), %n klocek w ciągu zmieni kolor, klocek wyląduje: %3</numerusform>
            <numerusform>trafi w %1 (%2), %n klocki w ciągu zmienią kolor, klocek wyląduje: %3</numerusform>
            <numerusform>trafi w %1 (%2), %n klocków w ciągu zmieni kolor, klocek wyląduje: %3</numerusform>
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
            <numerusform>%1 wylądował: %2; %n trafiony klocek w ciągu zmienił kolor</numerusform>
            <numerusform>%1 wylądował: %2; %n trafione klocki w ciągu zmieniły kolor</numerusform>
            <numerusform>%1 wylądował: %2; %n trafionych klocków w ciągu zmieniło kolor</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>gyrell::Fullscreen</name>
    <message>
        <source>&amp;Full Screen</source>
        <translation>&amp;Pełny ekran</translation>
    </message>
</context>
<context>
    <name>gyrell::TGyrellform</name>
    <message>
        <source>&amp;Game</source>
        <translation>&amp;Gra</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>&amp;Nowa gra</translation>
    </message>
    <message>
        <source>&amp;Preferences</source>
        <translation>&amp;Ustawienia</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Pomoc</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Zakończ</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Widok</translation>
    </message>
</context>
<context>
    <name>gyrell::THelpdialog</name>
    <message>
        <source>About</source>
        <translation>O grze</translation>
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
        <translation>Ten produkt nie jest objęty żadną gwarancją, ani wyraźną, ani dorozumianą. Autorzy nie ponoszą żadnej odpowiedzialności za szkody wyrządzone użytkownikowi lub jego komputerowi podczas korzystania z gry.</translation>
    </message>
    <message>
        <source>The object of this game is to score points by creating rows of three or more blocks of the same colour.  You can &apos;fire&apos; the block shown in the status box by clicking on one of the turquoise squares around the edge of the screen.</source>
        <translation>Celem gry jest zdobywanie punktów przez układanie rzędów z trzech lub więcej klocków tego samego koloru. Aby „wystrzelić” klocek widoczny w panelu stanu, należy kliknąć jeden z turkusowych kwadratów na krawędzi ekranu.</translation>
    </message>
    <message>
        <source>The catch is that, when a block is hit, it changes colour according to the pattern on the top right side of the screen.</source>
        <translation>Haczyk polega na tym, że trafiony klocek zmienia kolor według kolejności pokazanej w prawym górnym rogu ekranu.</translation>
    </message>
    <message>
        <source>In arcade mode, there is a timer running.  If it runs out the current block is fired randomly and you lose points.</source>
        <translation>W stylu zręcznościowym trwa odliczanie. Gdy czas się skończy, bieżący klocek zostaje wystrzelony losowo, a gracz traci punkty.</translation>
    </message>
    <message>
        <source>The number of blocks is limited; you obtain more by creating rows, but the number obtained is proportional to the number you already have.</source>
        <translation>Liczba klocków jest ograniczona; kolejne zdobywa się, układając rzędy, ale ich liczba jest proporcjonalna do liczby już posiadanych.</translation>
    </message>
    <message>
        <source>You proceed to the next level by creating a row of the length specified by  the &apos;blocks to next level&apos; display.  This number starts at 3 and increases to a maximum of 5.  At the higher levels you get more points, but the timer is faster.</source>
        <translation>Na następny poziom przechodzi się, układając rząd o długości podanej w wierszu „Klocków do poziomu”. Ta liczba wynosi na początku 3 i rośnie najwyżej do 5. Na wyższych poziomach zdobywa się więcej punktów, ale odliczanie biegnie szybciej.</translation>
    </message>
    <message>
        <source>In strategic mode, all blocks in a row are cycled on one when hit.</source>
        <translation>W stylu strategicznym trafienie zmienia na następny kolor wszystkie klocki w rzędzie na drodze strzału.</translation>
    </message>
    <message>
        <source>You have a limited number of blocks to complete your task, and receive more on the next level.</source>
        <translation>Do wykonania zadania jest ograniczona liczba klocków; na następnym poziomie dostaje się kolejne.</translation>
    </message>
    <message>
        <source>You proceed to the next level by reducing the number of blocks on the screen below 8.</source>
        <translation>Na następny poziom przechodzi się, gdy na planszy zostanie mniej niż 8 klocków.</translation>
    </message>
    <message>
        <source>Rules, pictures, sounds and tune made for this edition of the game. Written in C++ with Qt, SDL and FluidSynth.</source>
        <translation>Zasady, grafika, dźwięki i melodia powstały dla tego wydania gry. Gra została napisana w C++ z użyciem Qt, SDL i FluidSynth.</translation>
    </message>
</context>
<context>
    <name>gyrell::TNewhigh</name>
    <message>
        <source>New High Score!</source>
        <translation>Nowy najlepszy wynik!</translation>
    </message>
    <message>
        <source>Enter your name:</source>
        <translation>Imię gracza:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Your score of %1 takes place %2 of %3 in the high scores.</source>
        <translation>Wynik %1 zajmuje %2. miejsce z %3 w tabeli najlepszych wyników.</translation>
    </message>
    <message>
        <source>That character cannot be kept in a name.</source>
        <translation>Tego znaku nie można użyć w imieniu.</translation>
    </message>
</context>
<context>
    <name>gyrell::TPreferencesdialog</name>
    <message>
        <source>Preferences</source>
        <translation>Ustawienia</translation>
    </message>
    <message>
        <source>Starting level</source>
        <translation>Poziom początkowy</translation>
    </message>
    <message>
        <source>Level 1</source>
        <translation>Poziom 1</translation>
    </message>
    <message>
        <source>Level 5</source>
        <translation>Poziom 5</translation>
    </message>
    <message>
        <source>Level 10</source>
        <translation>Poziom 10</translation>
    </message>
    <message>
        <source>Sound</source>
        <translation>Dźwięk</translation>
    </message>
    <message>
        <source>Music</source>
        <translation>Muzyka</translation>
    </message>
    <message>
        <source>Training mode</source>
        <translation>Tryb treningowy</translation>
    </message>
    <message>
        <source>Game style</source>
        <translation>Styl gry</translation>
    </message>
    <message>
        <source>Arcade (Timer active, fired block changes the blocks it hits)</source>
        <translation>Zręcznościowy (z odliczaniem, klocek zmienia klocki, w które trafi)</translation>
    </message>
    <message>
        <source>Strategy (Timer inactive, fired block changes all blocks in its path)</source>
        <translation>Strategiczny (bez odliczania, klocek zmienia wszystkie klocki na swojej drodze)</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>In training mode, the timer does not run and the block limit does not apply, but you do not score any points.  Are you sure you want to enable it?</source>
        <translation>W trybie treningowym odliczanie nie biegnie, a liczba klocków nie jest ograniczona, ale nie zdobywa się punktów. Czy na pewno go włączyć?</translation>
    </message>
</context>
<context>
    <name>gyrell::Viewmenu</name>
    <message>
        <source>Colour &amp;symbols</source>
        <translation>&amp;Symbole kolorów</translation>
    </message>
    <message>
        <source>&amp;Language</source>
        <extracomment>The View menu&apos;s submenu of languages.</extracomment>
        <translation>&amp;Język</translation>
    </message>
    <message>
        <source>System default</source>
        <extracomment>The language the desktop is set to.</extracomment>
        <translation>Jak w systemie</translation>
    </message>
</context>
<context>
    <name>gyrell::Zoom</name>
    <message>
        <source>Zoom &amp;In</source>
        <translation>Po&amp;większ</translation>
    </message>
    <message>
        <source>Zoom &amp;Out</source>
        <translation>Po&amp;mniejsz</translation>
    </message>
    <message>
        <source>&amp;Actual Size</source>
        <translation>&amp;Rzeczywisty rozmiar</translation>
    </message>
</context>
</TS>
