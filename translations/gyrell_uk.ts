<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="uk">
<context>
    <name>Access</name>
    <message>
        <source>%1 %2 to %3</source>
        <extracomment>What changed since the player last asked: &quot;Score 12 to 15&quot;.</extracomment>
        <translation>%1: було %2, стало %3</translation>
    </message>
    <message>
        <source>No launcher that way</source>
        <translation>У цей бік гармати немає</translation>
    </message>
    <message>
        <source>A board of 16 by 16 cells. 68 launchers round it, 16 a side and 4 corners. Keys: S status, L line, B board, Q queue, R repeat, C changes, K column, A around, W ring. Arrows, Home, End, Page Up, Page Down, O and numbers aim. Space fires. F1 lists every key.</source>
        <extracomment>Said once when a screen-reader user first reaches the board; the key letters stay as they are.</extracomment>
        <translation>Поле 16 на 16 клітинок. Навколо нього 68 гармат: по 16 з кожного боку і 4 в кутах. Клавіші: S — стан, L — лінія, B — поле, Q — черга, R — повтор, C — зміни, K — стовпець, A — навколо, W — кільце. Стрілки, Home, End, Page Up, Page Down, O і цифри — приціл. Пробіл — постріл. F1 — список усіх клавіш.</translation>
    </message>
    <message>
        <source>Coming: %1</source>
        <translation>Далі: %1</translation>
    </message>
    <message>
        <source>Score</source>
        <translation>Рахунок</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>Рівень</translation>
    </message>
    <message>
        <source>Blocks left</source>
        <translation>Залишилося блоків</translation>
    </message>
    <message>
        <source>%1, was %2</source>
        <translation>%1, було: %2</translation>
    </message>
    <message numerus="yes">
        <source>%n more cells changed</source>
        <translation>
            <numerusform>змінилася ще %n клітинка</numerusform>
            <numerusform>змінилися ще %n клітинки</numerusform>
            <numerusform>змінилися ще %n клітинок</numerusform>
        </translation>
    </message>
    <message>
        <source>Nothing changed since you last asked</source>
        <translation>Від попереднього запиту нічого не змінилося</translation>
    </message>
    <message>
        <source>. </source>
        <translation>. </translation>
    </message>
    <message>
        <source>Board</source>
        <translation>Поле</translation>
    </message>
    <message>
        <source>16 rows of 16 cells</source>
        <translation>16 рядків по 16 клітинок</translation>
    </message>
    <message>
        <source>column %1</source>
        <translation>стовпець %1</translation>
    </message>
    <message>
        <source>row %1</source>
        <translation>рядок %1</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Стан</translation>
    </message>
    <message>
        <source>Playfield</source>
        <translation>Ігрове поле</translation>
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
        <translation>Використання: %1 [ПАРАМЕТР]...
Гра The Gyrell — головоломка й аркада: стріляйте кольоровими блоками по полю
і прибирайте лінії з трьох і більше блоків.

      --help     показати цю довідку і вийти
      --version  показати відомості про версію і вийти

Власні параметри Qt, такі як -platform NAME, -display DISPLAY
і -style STYLE, передаються Qt.

Гра зберігає параметри, рекорди і час гри у файлі
$XDG_DATA_HOME/gyrell/gyrell.cfg (типово ~/.local/share/gyrell/gyrell.cfg).
Масштаб і символи кольорів зберігаються у файлі
$XDG_CONFIG_HOME/gyrell/view.ini (типово ~/.config/gyrell/view.ini).

Про помилки повідомляйте на адресу: &lt;https://github.com/gyrell/gyrell/issues&gt;
Домашня сторінка The Gyrell: &lt;https://github.com/gyrell/gyrell&gt;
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
Copyright (C) 2026 розробники The Gyrell
Ліцензія GPLv3+: GNU GPL версії 3 і новіших &lt;https://gnu.org/licenses/gpl.html&gt;.
Це вільне програмне забезпечення: ви можете змінювати і поширювати його.
НЕМАЄ ЖОДНИХ ГАРАНТІЙ у межах, дозволених законом.
</translation>
    </message>
    <message>
        <source>%1: write error
</source>
        <translation>%1: помилка запису
</translation>
    </message>
    <message>
        <source>%1: %2 &apos;%3&apos;
Try &apos;%1 --help&apos; for more information.
</source>
        <translation>%1: %2 «%3»
Спробуйте «%1 --help», щоб дізнатися більше.
</translation>
    </message>
    <message>
        <source>extra operand</source>
        <translation>зайвий операнд</translation>
    </message>
    <message>
        <source>%1: option &apos;%2&apos; doesn&apos;t allow an argument
Try &apos;%1 --help&apos; for more information.
</source>
        <translation>%1: параметр «%2» не приймає аргументу
Спробуйте «%1 --help», щоб дізнатися більше.
</translation>
    </message>
    <message>
        <source>unrecognized option</source>
        <translation>нерозпізнаний параметр</translation>
    </message>
</context>
<context>
    <name>Files</name>
    <message>
        <source>Disk full</source>
        <translation>Диск заповнено</translation>
    </message>
    <message>
        <source>Read beyond end of file</source>
        <translation>Читання за кінцем файла</translation>
    </message>
    <message>
        <source>

The old file was kept as &quot;%1&quot;. The game starts with the default settings.</source>
        <translation>

Старий файл збережено як «%1». Гра запускається з типовими параметрами.</translation>
    </message>
    <message>
        <source>

The file is in use by another program; this game&apos;s results are kept in &quot;%1&quot; and will be added at the next start.</source>
        <translation>

Файл використовує інша програма; результати цієї гри збережено в «%1», їх буде додано під час наступного запуску.</translation>
    </message>
    <message>
        <source>File not found</source>
        <translation>Файл не знайдено</translation>
    </message>
    <message>
        <source>Path not found</source>
        <translation>Шлях не знайдено</translation>
    </message>
    <message>
        <source>File access denied</source>
        <translation>Доступ до файла заборонено</translation>
    </message>
    <message>
        <source>Too many open files</source>
        <translation>Забагато відкритих файлів</translation>
    </message>
    <message>
        <source>I/O error</source>
        <translation>Помилка введення-виведення</translation>
    </message>
    <message>
        <source>File not open</source>
        <translation>Файл не відкрито</translation>
    </message>
    <message>
        <source>Too many symbolic links</source>
        <translation>Забагато символічних посилань</translation>
    </message>
    <message>
        <source>File name too long</source>
        <translation>Задовга назва файла</translation>
    </message>
    <message>
        <source>Not enough memory</source>
        <translation>Недостатньо пам’яті</translation>
    </message>
    <message>
        <source>I/O error %1</source>
        <translation>Помилка введення-виведення %1</translation>
    </message>
    <message>
        <source>Too many kept files</source>
        <translation>Забагато збережених файлів</translation>
    </message>
</context>
<context>
    <name>Game</name>
    <message>
        <source>Are you sure you want to start a new game?</source>
        <translation>Ви справді хочете почати нову гру?</translation>
    </message>
    <message>
        <source>Game Over: You ran out of blocks.</source>
        <translation>Гру закінчено: блоки скінчилися.</translation>
    </message>
    <message numerus="yes">
        <source>%n point bonus!</source>
        <extracomment>The panel&apos;s bonus line; at most 34 characters.</extracomment>
        <translation>
            <numerusform>Бонус %n очко!</numerusform>
            <numerusform>Бонус %n очки!</numerusform>
            <numerusform>Бонус %n очок!</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n point bonus for blocks remaining!</source>
        <extracomment>The panel&apos;s bonus line after a strategic level; at most 34 characters.</extracomment>
        <translation>
            <numerusform>%n очко за блоки, що лишилися!</numerusform>
            <numerusform>%n очки за блоки, що лишилися!</numerusform>
            <numerusform>%n очок за блоки, що лишилися!</numerusform>
        </translation>
    </message>
    <message>
        <source>You are now entering level %1.</source>
        <translation>Ви переходите на рівень %1.</translation>
    </message>
    <message numerus="yes">
        <source>You are now entering level %1, where you will have to simultaneously eliminate %n blocks.</source>
        <translation>
            <numerusform>Ви переходите на рівень %1, де треба прибрати за один раз %n блок.</numerusform>
            <numerusform>Ви переходите на рівень %1, де треба прибрати за один раз %n блоки.</numerusform>
            <numerusform>Ви переходите на рівень %1, де треба прибрати за один раз %n блоків.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Keylist</name>
    <message>
        <source>Aim and fire</source>
        <translation>Приціл і постріл</translation>
    </message>
    <message>
        <source>Arrow keys</source>
        <translation>Стрілки</translation>
    </message>
    <message>
        <source>move between launchers</source>
        <translation>вибирають гармату</translation>
    </message>
    <message>
        <source>Space or Enter</source>
        <translation>Пробіл або Enter</translation>
    </message>
    <message>
        <source>fires</source>
        <translation>стріляє</translation>
    </message>
    <message>
        <source>Quick moves</source>
        <translation>Швидкий перехід</translation>
    </message>
    <message>
        <source>, and </source>
        <translation>, а </translation>
    </message>
    <message>
        <source>Home and End</source>
        <translation>Home і End</translation>
    </message>
    <message>
        <source> go </source>
        <translation> — </translation>
    </message>
    <message>
        <source>to the ends of the side</source>
        <translation>до крайніх гармат сторони</translation>
    </message>
    <message>
        <source>Page Up and Page Down</source>
        <translation>Page Up і Page Down</translation>
    </message>
    <message>
        <source>to the same number on the side before or after</source>
        <translation>до гармати з тим самим номером на попередній або наступній стороні</translation>
    </message>
    <message>
        <source>to the launcher opposite</source>
        <translation>до протилежної гармати</translation>
    </message>
    <message>
        <source>a number from 1 to 16 (0 for 10)</source>
        <translation>число від 1 до 16 (0 замість 10)</translation>
    </message>
    <message>
        <source>to that launcher on the side</source>
        <translation>до гармати з цим номером на стороні</translation>
    </message>
    <message>
        <source>Review keys, spoken by a screen reader</source>
        <translation>Клавіші огляду для програми читання з екрана</translation>
    </message>
    <message>
        <source>status</source>
        <translation>стан</translation>
    </message>
    <message>
        <source>the line in front of the launcher</source>
        <translation>лінія перед гарматою</translation>
    </message>
    <message>
        <source>the blocks row by row</source>
        <translation>блоки по рядках</translation>
    </message>
    <message>
        <source>the coming blocks</source>
        <translation>наступні блоки</translation>
    </message>
    <message>
        <source>say the last thing again</source>
        <translation>повторити останнє повідомлення</translation>
    </message>
    <message>
        <source>what changed since the last C</source>
        <translation>що змінилося після попереднього натискання C</translation>
    </message>
    <message>
        <source>the column where the shot would land</source>
        <translation>стовпець, куди ляже блок</translation>
    </message>
    <message>
        <source>the cells around it</source>
        <translation>клітинки навколо цього місця</translation>
    </message>
    <message>
        <source>the ring&apos;s shape</source>
        <translation>будова кільця гармат</translation>
    </message>
    <message>
        <source>help</source>
        <translation>довідка</translation>
    </message>
    <message>
        <source>In full screen</source>
        <translation>У повноекранному режимі</translation>
    </message>
    <message>
        <source>Escape</source>
        <translation>Esc</translation>
    </message>
    <message>
        <source>back to the window</source>
        <translation>повернення до віконного режиму</translation>
    </message>
    <message>
        <source>Alt</source>
        <translation>Alt</translation>
    </message>
    <message>
        <source>shows the menu bar</source>
        <translation>показує смугу меню</translation>
    </message>
    <message>
        <source>Game pad</source>
        <translation>Геймпад</translation>
    </message>
    <message>
        <source>With a game pad: </source>
        <translation>На геймпаді: </translation>
    </message>
    <message>
        <source> and </source>
        <translation> і </translation>
    </message>
    <message>
        <source>the d-pad or the left stick</source>
        <translation>хрестовина або лівий стік</translation>
    </message>
    <message>
        <source>moves between launchers</source>
        <translation>вибирає гармату</translation>
    </message>
    <message>
        <source>the shoulder buttons</source>
        <translation>плечові кнопки</translation>
    </message>
    <message>
        <source> are </source>
        <translation> — </translation>
    </message>
    <message>
        <source>the triggers</source>
        <translation>тригери</translation>
    </message>
    <message>
        <source>the stick clicks</source>
        <translation>натискання стіків</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>opens the Game menu</source>
        <translation>відкриває меню «Гра»</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Back</translation>
    </message>
    <message>
        <source>the View menu</source>
        <translation>меню «Вигляд»</translation>
    </message>
    <message>
        <source>Game pad in menus, boxes and dialogs</source>
        <translation>Геймпад у меню та діалогових вікнах</translation>
    </message>
    <message>
        <source>in boxes </source>
        <translation>у меню та вікнах </translation>
    </message>
    <message>
        <source>the d-pad</source>
        <translation>хрестовина</translation>
    </message>
    <message>
        <source>moves</source>
        <translation>переміщує виділення</translation>
    </message>
    <message>
        <source>presses</source>
        <translation>натискає кнопку</translation>
    </message>
    <message>
        <source> is </source>
        <translation> — </translation>
    </message>
    <message>
        <source>Keys</source>
        <translation>Клавіші</translation>
    </message>
    <message>
        <source>Key</source>
        <extracomment>The key list&apos;s column headings.</extracomment>
        <translation>Клавіша</translation>
    </message>
    <message>
        <source>What it does</source>
        <translation>Дія</translation>
    </message>
    <message>
        <source>%1 menu (%2)</source>
        <extracomment>A key list heading: the menu&apos;s name and the key that opens it.</extracomment>
        <translation>Меню «%1» (%2)</translation>
    </message>
    <message>
        <source> or </source>
        <extracomment>Between two keys that do the same, as in &quot;Ctrl++ or Ctrl+=&quot;.</extracomment>
        <translation> або </translation>
    </message>
    <message>
        <source>&amp;Keys</source>
        <translation>&amp;Клавіші</translation>
    </message>
</context>
<context>
    <name>Launcher</name>
    <message>
        <source>The Gyrell cannot start: HOME is not set and user %1 has no home folder.</source>
        <translation>Не вдається запустити The Gyrell: змінну HOME не задано, а користувач із номером %1 не має домашнього каталогу.</translation>
    </message>
    <message>
        <source>The Gyrell cannot start: its folder %1 for the settings and high scores cannot be made (%2).</source>
        <translation>Не вдається запустити The Gyrell: не вдається створити каталог %1 для налаштувань і рекордів (%2).</translation>
    </message>
    <message>
        <source>The Gyrell cannot start: the sound %1 cannot be linked into %2 (%3).</source>
        <translation>Не вдається запустити The Gyrell: не вдається створити в каталозі %2 посилання на звук %1 (%3).</translation>
    </message>
</context>
<context>
    <name>Main</name>
    <message>
        <source>Out of memory</source>
        <translation>Недостатньо пам’яті</translation>
    </message>
</context>
<context>
    <name>Panel</name>
    <message>
        <source>Score:</source>
        <extracomment>The panel&apos;s captions; the number follows each at once, and the line must fit the panel at its width of 27 &quot;0&quot; digits.</extracomment>
        <translation>Рахунок:</translation>
    </message>
    <message>
        <source>Next block:</source>
        <translation>Наступний блок:</translation>
    </message>
    <message>
        <source>Training mode active</source>
        <translation>Режим тренування</translation>
    </message>
    <message>
        <source>Strategic mode active</source>
        <translation>Стратегічний стиль</translation>
    </message>
    <message>
        <source>Countdown:</source>
        <translation>Зворотний відлік:</translation>
    </message>
    <message>
        <source>Blocks left:</source>
        <translation>Залишилося блоків:</translation>
    </message>
    <message>
        <source>Level:</source>
        <translation>Рівень:</translation>
    </message>
    <message>
        <source>Blocks to next level:</source>
        <translation>Блоків до рівня:</translation>
    </message>
    <message>
        <source>Blocks to eliminate:</source>
        <translation>Прибрати блоків:</translation>
    </message>
    <message>
        <source>High score %1 - %2:</source>
        <extracomment>A high-score line: the place, then the name, then &quot;:&quot; and the score.</extracomment>
        <translation>Рекорд %1 - %2:</translation>
    </message>
</context>
<context>
    <name>Playtime</name>
    <message>
        <source>You have been playing the Gyrell for %1, %2 and %3.</source>
        <translation>Ви граєте в The Gyrell уже %1, %2 і %3.</translation>
    </message>
    <message numerus="yes">
        <source>%n hour</source>
        <translation>
            <numerusform>%n годину</numerusform>
            <numerusform>%n години</numerusform>
            <numerusform>%n годин</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n hours</source>
        <translation>
            <numerusform>%n годину</numerusform>
            <numerusform>%n години</numerusform>
            <numerusform>%n годин</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n minute</source>
        <translation>
            <numerusform>%n хвилину</numerusform>
            <numerusform>%n хвилини</numerusform>
            <numerusform>%n хвилин</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n minutes</source>
        <translation>
            <numerusform>%n хвилину</numerusform>
            <numerusform>%n хвилини</numerusform>
            <numerusform>%n хвилин</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n second</source>
        <translation>
            <numerusform>%n секунду</numerusform>
            <numerusform>%n секунди</numerusform>
            <numerusform>%n секунд</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n seconds</source>
        <translation>
            <numerusform>%n секунду</numerusform>
            <numerusform>%n секунди</numerusform>
            <numerusform>%n секунд</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>QLineEdit</name>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Повернути</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>П&amp;овторити</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>Ви&amp;різати</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Копіювати</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>&amp;Вставити</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Видалити</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Виділити все</translation>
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
        <translation>Т&amp;ак</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;Ні</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Скасувати</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Закрити</translation>
    </message>
</context>
<context>
    <name>Session</name>
    <message>
        <source>There is no configuration file in the current directly, so sound and music have been deactivated.  To activate them, open the GAME menu and select PREFERENCES.</source>
        <translation>У поточному каталозі немає файла налаштувань, тому звук і музику вимкнено. Щоб увімкнути їх, відкрийте меню «Гра» і виберіть «Параметри».</translation>
    </message>
</context>
<context>
    <name>Sound</name>
    <message>
        <source>%1: the file is empty</source>
        <translation>%1: файл порожній</translation>
    </message>
    <message>
        <source>%1: cannot load the General MIDI soundfont %2</source>
        <translation>%1: не вдалося завантажити звуковий шрифт General MIDI %2</translation>
    </message>
    <message>
        <source>No sound device is available, so the game is played without sound and music.</source>
        <translation>Звуковий пристрій недоступний, тому гра йтиме без звуку і музики.</translation>
    </message>
    <message>
        <source>%1: the file is too large for a sound (at most %2 MB)</source>
        <translation>%1: файл завеликий для звуку (щонайбільше %2 МБ)</translation>
    </message>
    <message>
        <source>%1: the file is too large for a sound (%2 MB; at most %3 MB)</source>
        <translation>%1: файл завеликий для звуку (%2 МБ; щонайбільше %3 МБ)</translation>
    </message>
    <message>
        <source>%1: not a sound file but a device, pipe or socket</source>
        <translation>%1: це не звуковий файл, а пристрій, канал або сокет</translation>
    </message>
    <message>
        <source>%1: the wave file holds no sound</source>
        <translation>%1: у WAV-файлі немає звуку</translation>
    </message>
    <message>
        <source>%1: the sound is too long (%2 seconds; an effect may last at most %3)</source>
        <translation>%1: звук задовгий (%2 с; ефект може тривати щонайбільше %3 с)</translation>
    </message>
</context>
<context>
    <name>Words</name>
    <message>
        <source>row %1, column %2</source>
        <translation>рядок %1, стовпець %2</translation>
    </message>
    <message>
        <source>row %1</source>
        <translation>рядок %1</translation>
    </message>
    <message>
        <source>column %1</source>
        <translation>стовпець %1</translation>
    </message>
    <message>
        <source> and </source>
        <translation> і </translation>
    </message>
    <message>
        <source>, </source>
        <extracomment>A neighbour of a cell: which way, then what is there (&quot;above teal&quot;).</extracomment>
        <translation>, </translation>
    </message>
    <message numerus="yes">
        <source>%n block</source>
        <translation>
            <numerusform>%n блок</numerusform>
            <numerusform>%n блоки</numerusform>
            <numerusform>%n блоків</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n blocks</source>
        <translation>
            <numerusform>%n блок</numerusform>
            <numerusform>%n блоки</numerusform>
            <numerusform>%n блоків</numerusform>
        </translation>
    </message>
    <message>
        <source>a vanishing block</source>
        <translation>блок, що зникає</translation>
    </message>
    <message>
        <source>Score: %1</source>
        <translation>Рахунок: %1</translation>
    </message>
    <message>
        <source>Next block: %1</source>
        <translation>Наступний блок: %1</translation>
    </message>
    <message>
        <source>Training mode active</source>
        <translation>Режим тренування</translation>
    </message>
    <message>
        <source>Strategic mode active</source>
        <translation>Стратегічний стиль</translation>
    </message>
    <message numerus="yes">
        <source>Countdown: %n seconds</source>
        <translation>
            <numerusform>Зворотний відлік: %n секунда</numerusform>
            <numerusform>Зворотний відлік: %n секунди</numerusform>
            <numerusform>Зворотний відлік: %n секунд</numerusform>
        </translation>
    </message>
    <message>
        <source>Blocks left: %1</source>
        <translation>Залишилося блоків: %1</translation>
    </message>
    <message>
        <source>Level: %1</source>
        <translation>Рівень: %1</translation>
    </message>
    <message>
        <source>Blocks to next level: %1</source>
        <translation>Блоків до наступного рівня: %1</translation>
    </message>
    <message>
        <source>Blocks to eliminate: %1</source>
        <translation>Прибрати блоків: %1</translation>
    </message>
    <message>
        <source>High score %1 - %2: %3</source>
        <extracomment>A high-score line: place, name, score.</extracomment>
        <translation>Рекорд %1, %2: %3</translation>
    </message>
    <message>
        <source>green</source>
        <translation>зелений</translation>
    </message>
    <message>
        <source>teal</source>
        <translation>бірюзовий</translation>
    </message>
    <message>
        <source>blue</source>
        <translation>синій</translation>
    </message>
    <message>
        <source>purple</source>
        <translation>фіолетовий</translation>
    </message>
    <message>
        <source>red</source>
        <translation>червоний</translation>
    </message>
    <message>
        <source>orange</source>
        <translation>помаранчевий</translation>
    </message>
    <message>
        <source>vanishing, %1 of 5</source>
        <translation>зникає, %1 з 5</translation>
    </message>
    <message>
        <source>launcher, flashing</source>
        <translation>гармата, блимає</translation>
    </message>
    <message>
        <source>launcher</source>
        <translation>гармата</translation>
    </message>
    <message>
        <source>empty</source>
        <translation>порожньо</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Top-left corner</source>
        <translation>Лівий верхній кут</translation>
    </message>
    <message>
        <source>Top-right corner</source>
        <translation>Правий верхній кут</translation>
    </message>
    <message>
        <source>Bottom-left corner</source>
        <translation>Лівий нижній кут</translation>
    </message>
    <message>
        <source>Bottom-right corner</source>
        <translation>Правий нижній кут</translation>
    </message>
    <message>
        <source>Top %1</source>
        <extracomment>A launcher on the top side, by its column.</extracomment>
        <translation>Верхня %1</translation>
    </message>
    <message>
        <source>Bottom %1</source>
        <extracomment>A launcher on the bottom side, by its column.</extracomment>
        <translation>Нижня %1</translation>
    </message>
    <message>
        <source>Left %1</source>
        <extracomment>A launcher on the left side, by its row.</extracomment>
        <translation>Ліва %1</translation>
    </message>
    <message>
        <source>Right %1</source>
        <extracomment>A launcher on the right side, by its row.</extracomment>
        <translation>Права %1</translation>
    </message>
    <message>
        <source>blocked by the %1 block in flight</source>
        <translation>шлях закрито: летить %1 блок</translation>
    </message>
    <message>
        <source>blocked by %1</source>
        <translation>шлях закрито: %1</translation>
    </message>
    <message>
        <source>the level ends before it lands</source>
        <translation>рівень закінчиться раніше, ніж блок ляже</translation>
    </message>
    <message>
        <source>hits %1 at %2, it turns %3, lands at %4</source>
        <extracomment>A shot&apos;s preview: what it hits, where, what that turns into, where the fired block lands.</extracomment>
        <translation>влучить у %1 (%2), той змінить колір на %3, блок ляже: %4</translation>
    </message>
    <message>
        <source>stops at a vanishing block at %1, lands at %2</source>
        <translation>упреться в блок, що зникає (%1), ляже: %2</translation>
    </message>
    <message>
        <source>clear path</source>
        <translation>шлях вільний</translation>
    </message>
    <message>
        <source>clear path; as it leaves, %1 vanish</source>
        <translation>шлях вільний; коли блок вилетить, зникнуть: %1</translation>
    </message>
    <message>
        <source>%1; no line</source>
        <translation>%1; лінії немає</translation>
    </message>
    <message>
        <source>%1; makes %2, they vanish</source>
        <translation>%1; складеться лінія, зникнуть: %2</translation>
    </message>
    <message>
        <source>Colour cycle: green, teal, blue, purple, red, orange, then green again</source>
        <translation>Порядок кольорів: зелений, бірюзовий, синій, фіолетовий, червоний, помаранчевий, потім знову зелений</translation>
    </message>
    <message>
        <source>Queue: %1</source>
        <translation>Черга: %1</translation>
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
            <numerusform>%n порожня</numerusform>
            <numerusform>%n порожні</numerusform>
            <numerusform>%n порожніх</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 at %2</source>
        <translation>%2: %1</translation>
    </message>
    <message>
        <source>%1: all empty</source>
        <translation>%1: усе порожньо</translation>
    </message>
    <message>
        <source>Row %1: %2. </source>
        <translation>Рядок %1: %2. </translation>
    </message>
    <message>
        <source>The board is empty.</source>
        <translation>Поле порожнє.</translation>
    </message>
    <message>
        <source>%1 on the board.</source>
        <translation>%1 на полі.</translation>
    </message>
    <message>
        <source>Column %1 is outside the board.</source>
        <translation>Стовпець %1 поза полем.</translation>
    </message>
    <message>
        <source>%1 at row %2</source>
        <translation>рядок %2: %1</translation>
    </message>
    <message>
        <source>Column %1: empty.</source>
        <translation>Стовпець %1: порожньо.</translation>
    </message>
    <message>
        <source>Column %1: %2.</source>
        <translation>Стовпець %1: %2.</translation>
    </message>
    <message>
        <source>above</source>
        <translation>згори</translation>
    </message>
    <message>
        <source>above right</source>
        <translation>згори праворуч</translation>
    </message>
    <message>
        <source>right</source>
        <translation>праворуч</translation>
    </message>
    <message>
        <source>below right</source>
        <translation>знизу праворуч</translation>
    </message>
    <message>
        <source>below</source>
        <translation>знизу</translation>
    </message>
    <message>
        <source>below left</source>
        <translation>знизу ліворуч</translation>
    </message>
    <message>
        <source>left</source>
        <translation>ліворуч</translation>
    </message>
    <message>
        <source>above left</source>
        <translation>згори ліворуч</translation>
    </message>
    <message>
        <source>off the board</source>
        <translation>за полем</translation>
    </message>
    <message>
        <source>Around %1, %2: %3.</source>
        <translation>%1, %2; навколо: %3.</translation>
    </message>
    <message>
        <source>%1 launchers ring the %2 by %2 board, %2 on each side firing straight across and one at each corner firing diagonally; the arrow keys walk along the sides and turn at the corners, and an arrow pointing into the board jumps straight across to the facing launcher.</source>
        <translation>%1 гармат оточують поле %2 на %2: по %2 з кожного боку стріляють прямо через поле і по одній у кожному куті — по діагоналі. Стрілки ведуть уздовж боків і повертають на кутах, а стрілка, спрямована всередину поля, переносить прямо до гармати навпроти.</translation>
    </message>
    <message>
        <source>the %1 block on %2 is gone</source>
        <translation>%2: %1 блок зник</translation>
    </message>
    <message>
        <source>the %1 block in flight stays at %2</source>
        <translation>летючий %1 блок зупинився: %2</translation>
    </message>
    <message numerus="yes">
        <source>automatic launch of %1 from %2, %n points off</source>
        <translation>
            <numerusform>%2: автоматичний постріл, %1, штраф %n очко</numerusform>
            <numerusform>%2: автоматичний постріл, %1, штраф %n очки</numerusform>
            <numerusform>%2: автоматичний постріл, %1, штраф %n очок</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 flew off the board</source>
        <translation>%1 вилетів за поле</translation>
    </message>
    <message>
        <source>%1 was lost at a blocked launcher</source>
        <translation>%1 пропав біля закритої гармати</translation>
    </message>
    <message>
        <source>%1 landed at %2 in front of a vanishing block</source>
        <translation>%1 ліг перед блоком, що зникає: %2</translation>
    </message>
    <message>
        <source>%1 landed at %2; the %3 it hit turned %4</source>
        <translation>%1 ліг: %2; зачеплений %3 тепер %4</translation>
    </message>
    <message>
        <source>%1 vanished</source>
        <translation>зникли: %1</translation>
    </message>
    <message numerus="yes">
        <source>%1 vanished, a %n point bonus, score %2</source>
        <translation>
            <numerusform>зникли: %1, бонус %n очко, рахунок %2</numerusform>
            <numerusform>зникли: %1, бонус %n очки, рахунок %2</numerusform>
            <numerusform>зникли: %1, бонус %n очок, рахунок %2</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 vanished, %n point, score %2</source>
        <translation>
            <numerusform>зникли: %1, %n очко, рахунок %2</numerusform>
            <numerusform>зникли: %1, %n очки, рахунок %2</numerusform>
            <numerusform>зникли: %1, %n очок, рахунок %2</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 vanished, %n points, score %2</source>
        <translation>
            <numerusform>зникли: %1, %n очко, рахунок %2</numerusform>
            <numerusform>зникли: %1, %n очки, рахунок %2</numerusform>
            <numerusform>зникли: %1, %n очок, рахунок %2</numerusform>
        </translation>
    </message>
    <message>
        <source>Level %1, score %2</source>
        <translation>Рівень %1, рахунок %2</translation>
    </message>
    <message numerus="yes">
        <source>%n seconds</source>
        <translation>
            <numerusform>%n секунда</numerusform>
            <numerusform>%n секунди</numerusform>
            <numerusform>%n секунд</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 left</source>
        <translation>залишилося: %1</translation>
    </message>
    <message>
        <source>no blocks left</source>
        <translation>блоків не залишилося</translation>
    </message>
    <message numerus="yes">
        <source>%n %1</source>
        <comment>count and colour</comment>
        <extracomment>A count and a colour: &quot;3 red&quot;.</extracomment>
        <translation>
            <numerusform>%1 — %n блок</numerusform>
            <numerusform>%1 — %n блоки</numerusform>
            <numerusform>%1 — %n блоків</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>hits %1 at %2, a run of %n changes, lands at %3</source>
        <extracomment>A strategic shot&apos;s preview: the first block hit, where, how many blocks change, where it lands.</extracomment>
        <translation>
            <numerusform>влучить у %1 (%2), ряд із %n блока змінить колір, блок ляже: %3</numerusform>
            <numerusform>влучить у %1 (%2), ряд із %n блоків змінить колір, блок ляже: %3</numerusform>
            <numerusform>влучить у %1 (%2), ряд із %n блоків змінить колір, блок ляже: %3</numerusform>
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
            <numerusform>%1 ліг: %2; зачеплений ряд із %n блока змінив колір</numerusform>
            <numerusform>%1 ліг: %2; зачеплений ряд із %n блоків змінив колір</numerusform>
            <numerusform>%1 ліг: %2; зачеплений ряд із %n блоків змінив колір</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>gyrell::Fullscreen</name>
    <message>
        <source>&amp;Full Screen</source>
        <translation>&amp;Повноекранний режим</translation>
    </message>
</context>
<context>
    <name>gyrell::TGyrellform</name>
    <message>
        <source>&amp;Game</source>
        <translation>&amp;Гра</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>&amp;Нова гра</translation>
    </message>
    <message>
        <source>&amp;Preferences</source>
        <translation>&amp;Параметри</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Довідка</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Вийти</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Вигляд</translation>
    </message>
</context>
<context>
    <name>gyrell::THelpdialog</name>
    <message>
        <source>About</source>
        <translation>Про програму</translation>
    </message>
    <message>
        <source>The Gyrell</source>
        <extracomment>The game&apos;s name as the title of its credits.</extracomment>
        <translation>The Gyrell</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Гаразд</translation>
    </message>
    <message>
        <source>No Warrenty is stated or implied for this product.  We are not responsible in any way for any damages incurred to you or your computer while using it.</source>
        <translation>На цей продукт не надається жодних гарантій, ні явних, ні неявних. Ми не несемо жодної відповідальності за будь-яку шкоду, завдану вам або вашому комп’ютеру під час його використання.</translation>
    </message>
    <message>
        <source>The object of this game is to score points by creating rows of three or more blocks of the same colour.  You can &apos;fire&apos; the block shown in the status box by clicking on one of the turquoise squares around the edge of the screen.</source>
        <translation>Мета гри — набирати очки, складаючи ряди з трьох і більше блоків одного кольору. Блок, показаний на панелі стану, можна «вистрелити», клацнувши один із бірюзових квадратів по краю екрана.</translation>
    </message>
    <message>
        <source>The catch is that, when a block is hit, it changes colour according to the pattern on the top right side of the screen.</source>
        <translation>Хитрість у тому, що блок, у який влучили, змінює колір у порядку, показаному праворуч угорі екрана.</translation>
    </message>
    <message>
        <source>In arcade mode, there is a timer running.  If it runs out the current block is fired randomly and you lose points.</source>
        <translation>В аркадному стилі йде зворотний відлік. Коли час спливає, поточний блок вилітає у випадковому напрямку, а ви втрачаєте очки.</translation>
    </message>
    <message>
        <source>The number of blocks is limited; you obtain more by creating rows, but the number obtained is proportional to the number you already have.</source>
        <translation>Кількість блоків обмежена; нові ви отримуєте, складаючи ряди, але їх кількість пропорційна тому, скільки блоків у вас уже є.</translation>
    </message>
    <message>
        <source>You proceed to the next level by creating a row of the length specified by  the &apos;blocks to next level&apos; display.  This number starts at 3 and increases to a maximum of 5.  At the higher levels you get more points, but the timer is faster.</source>
        <translation>На наступний рівень ви переходите, склавши ряд завдовжки не менше за число в рядку «Блоків до рівня». Це число починається з 3 і зростає до 5. На вищих рівнях дають більше очок, але відлік іде швидше.</translation>
    </message>
    <message>
        <source>In strategic mode, all blocks in a row are cycled on one when hit.</source>
        <translation>У стратегічному стилі під час влучання всі блоки поспіль на шляху змінюють колір на наступний.</translation>
    </message>
    <message>
        <source>You have a limited number of blocks to complete your task, and receive more on the next level.</source>
        <translation>Для виконання завдання у вас обмежена кількість блоків; на наступному рівні ви отримаєте ще.</translation>
    </message>
    <message>
        <source>You proceed to the next level by reducing the number of blocks on the screen below 8.</source>
        <translation>На наступний рівень ви переходите, коли на полі залишиться менше 8 блоків.</translation>
    </message>
    <message>
        <source>Rules, pictures, sounds and tune made for this edition of the game. Written in C++ with Qt, SDL and FluidSynth.</source>
        <translation>Правила, графіку, звуки і мелодію створено для цього видання гри. Гру написано мовою C++ з використанням Qt, SDL і FluidSynth.</translation>
    </message>
</context>
<context>
    <name>gyrell::TNewhigh</name>
    <message>
        <source>New High Score!</source>
        <translation>Новий рекорд!</translation>
    </message>
    <message>
        <source>Enter your name:</source>
        <translation>Введіть ваше ім’я:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Гаразд</translation>
    </message>
    <message>
        <source>Your score of %1 takes place %2 of %3 in the high scores.</source>
        <translation>Ваш результат %1 посідає %2 місце з %3 у таблиці рекордів.</translation>
    </message>
    <message>
        <source>That character cannot be kept in a name.</source>
        <translation>Цей символ не можна використати в імені.</translation>
    </message>
</context>
<context>
    <name>gyrell::TPreferencesdialog</name>
    <message>
        <source>Preferences</source>
        <translation>Параметри</translation>
    </message>
    <message>
        <source>Starting level</source>
        <translation>Початковий рівень</translation>
    </message>
    <message>
        <source>Level 1</source>
        <translation>Рівень 1</translation>
    </message>
    <message>
        <source>Level 5</source>
        <translation>Рівень 5</translation>
    </message>
    <message>
        <source>Level 10</source>
        <translation>Рівень 10</translation>
    </message>
    <message>
        <source>Sound</source>
        <translation>Звук</translation>
    </message>
    <message>
        <source>Music</source>
        <translation>Музика</translation>
    </message>
    <message>
        <source>Training mode</source>
        <translation>Режим тренування</translation>
    </message>
    <message>
        <source>Game style</source>
        <translation>Стиль гри</translation>
    </message>
    <message>
        <source>Arcade (Timer active, fired block changes the blocks it hits)</source>
        <translation>Аркадний (з таймером, блок змінює ті блоки, у які влучив)</translation>
    </message>
    <message>
        <source>Strategy (Timer inactive, fired block changes all blocks in its path)</source>
        <translation>Стратегічний (без таймера, блок змінює всі блоки на своєму шляху)</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Гаразд</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Скасувати</translation>
    </message>
    <message>
        <source>In training mode, the timer does not run and the block limit does not apply, but you do not score any points.  Are you sure you want to enable it?</source>
        <translation>У режимі тренування зворотний відлік не йде і кількість блоків не обмежена, але очки не нараховуються. Ви справді хочете його увімкнути?</translation>
    </message>
</context>
<context>
    <name>gyrell::Viewmenu</name>
    <message>
        <source>Colour &amp;symbols</source>
        <translation>&amp;Символи кольорів</translation>
    </message>
    <message>
        <source>&amp;Language</source>
        <extracomment>The View menu&apos;s submenu of languages.</extracomment>
        <translation>&amp;Мова</translation>
    </message>
    <message>
        <source>System default</source>
        <extracomment>The language the desktop is set to.</extracomment>
        <translation>Як у системі</translation>
    </message>
</context>
<context>
    <name>gyrell::Zoom</name>
    <message>
        <source>Zoom &amp;In</source>
        <translation>З&amp;більшити</translation>
    </message>
    <message>
        <source>Zoom &amp;Out</source>
        <translation>Змен&amp;шити</translation>
    </message>
    <message>
        <source>&amp;Actual Size</source>
        <translation>&amp;Звичайний розмір</translation>
    </message>
</context>
</TS>
