<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru">
<context>
    <name>Access</name>
    <message>
        <source>%1 %2 to %3</source>
        <extracomment>What changed since the player last asked: &quot;Score 12 to 15&quot;.</extracomment>
        <translation>%1: было %2, стало %3</translation>
    </message>
    <message>
        <source>No launcher that way</source>
        <translation>В эту сторону пушки нет</translation>
    </message>
    <message>
        <source>A board of 16 by 16 cells. 68 launchers round it, 16 a side and 4 corners. Keys: S status, L line, B board, Q queue, R repeat, C changes, K column, A around, W ring. Arrows, Home, End, Page Up, Page Down, O and numbers aim. Space fires. F1 lists every key.</source>
        <extracomment>Said once when a screen-reader user first reaches the board; the key letters stay as they are.</extracomment>
        <translation>Поле 16 на 16 клеток. Вокруг него 68 пушек: по 16 с каждой стороны и 4 в углах. Клавиши: S — состояние, L — линия, B — поле, Q — очередь, R — повтор, C — изменения, K — столбец, A — вокруг, W — кольцо. Стрелки, Home, End, Page Up, Page Down, O и цифры — прицел. Пробел — выстрел. F1 — список всех клавиш.</translation>
    </message>
    <message>
        <source>Coming: %1</source>
        <translation>Далее: %1</translation>
    </message>
    <message>
        <source>Score</source>
        <translation>Счёт</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>Уровень</translation>
    </message>
    <message>
        <source>Blocks left</source>
        <translation>Осталось блоков</translation>
    </message>
    <message>
        <source>%1, was %2</source>
        <translation>%1, было: %2</translation>
    </message>
    <message numerus="yes">
        <source>%n more cells changed</source>
        <translation>
            <numerusform>изменилась ещё %n клетка</numerusform>
            <numerusform>изменились ещё %n клетки</numerusform>
            <numerusform>изменились ещё %n клеток</numerusform>
        </translation>
    </message>
    <message>
        <source>Nothing changed since you last asked</source>
        <translation>С прошлого запроса ничего не изменилось</translation>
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
        <translation>16 строк по 16 клеток</translation>
    </message>
    <message>
        <source>column %1</source>
        <translation>столбец %1</translation>
    </message>
    <message>
        <source>row %1</source>
        <translation>строка %1</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Состояние</translation>
    </message>
    <message>
        <source>Playfield</source>
        <translation>Игровое поле</translation>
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
        <translation>Использование: %1 [ПАРАМЕТР]...
Игра The Gyrell — головоломка и аркада: стреляйте цветными блоками по полю
и убирайте линии из трёх и более блоков.

      --help     показать эту справку и выйти
      --version  показать информацию о версии и выйти

Собственные параметры Qt, такие как -platform NAME, -display DISPLAY
и -style STYLE, передаются Qt.

Игра хранит настройки, рекорды и время игры в файле
$XDG_DATA_HOME/gyrell/gyrell.cfg (обычно ~/.local/share/gyrell/gyrell.cfg).
Масштаб и символы цветов хранятся в файле
$XDG_CONFIG_HOME/gyrell/view.ini (обычно ~/.config/gyrell/view.ini).

Об ошибках сообщайте по адресу: &lt;https://github.com/gyrell/gyrell/issues&gt;
Домашняя страница The Gyrell: &lt;https://github.com/gyrell/gyrell&gt;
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
Copyright (C) 2026 разработчики The Gyrell
Лицензия GPLv3+: GNU GPL версии 3 или новее &lt;https://gnu.org/licenses/gpl.html&gt;.
Это свободное ПО: вы можете изменять и распространять его.
НИКАКИХ ГАРАНТИЙ не предоставляется в пределах, допускаемых законом.
</translation>
    </message>
    <message>
        <source>%1: write error
</source>
        <translation>%1: ошибка записи
</translation>
    </message>
    <message>
        <source>%1: %2 &apos;%3&apos;
Try &apos;%1 --help&apos; for more information.
</source>
        <translation>%1: %2 «%3»
По команде «%1 --help» можно получить дополнительную информацию.
</translation>
    </message>
    <message>
        <source>extra operand</source>
        <translation>лишний операнд</translation>
    </message>
    <message>
        <source>%1: option &apos;%2&apos; doesn&apos;t allow an argument
Try &apos;%1 --help&apos; for more information.
</source>
        <translation>%1: параметр «%2» должен использоваться без аргумента
По команде «%1 --help» можно получить дополнительную информацию.
</translation>
    </message>
    <message>
        <source>unrecognized option</source>
        <translation>нераспознанный параметр</translation>
    </message>
</context>
<context>
    <name>Files</name>
    <message>
        <source>Disk full</source>
        <translation>Диск заполнен</translation>
    </message>
    <message>
        <source>Read beyond end of file</source>
        <translation>Чтение за концом файла</translation>
    </message>
    <message>
        <source>

The old file was kept as &quot;%1&quot;. The game starts with the default settings.</source>
        <translation>

Старый файл сохранён как «%1». Игра запускается с настройками по умолчанию.</translation>
    </message>
    <message>
        <source>

The file is in use by another program; this game&apos;s results are kept in &quot;%1&quot; and will be added at the next start.</source>
        <translation>

Файл занят другой программой; результаты этой игры сохранены в «%1» и будут добавлены при следующем запуске.</translation>
    </message>
    <message>
        <source>File not found</source>
        <translation>Файл не найден</translation>
    </message>
    <message>
        <source>Path not found</source>
        <translation>Путь не найден</translation>
    </message>
    <message>
        <source>File access denied</source>
        <translation>Доступ к файлу запрещён</translation>
    </message>
    <message>
        <source>Too many open files</source>
        <translation>Слишком много открытых файлов</translation>
    </message>
    <message>
        <source>I/O error</source>
        <translation>Ошибка ввода-вывода</translation>
    </message>
    <message>
        <source>File not open</source>
        <translation>Файл не открыт</translation>
    </message>
    <message>
        <source>Too many symbolic links</source>
        <translation>Слишком много символических ссылок</translation>
    </message>
    <message>
        <source>File name too long</source>
        <translation>Слишком длинное имя файла</translation>
    </message>
    <message>
        <source>Not enough memory</source>
        <translation>Недостаточно памяти</translation>
    </message>
    <message>
        <source>I/O error %1</source>
        <translation>Ошибка ввода-вывода %1</translation>
    </message>
    <message>
        <source>Too many kept files</source>
        <translation>Слишком много сохранённых файлов</translation>
    </message>
</context>
<context>
    <name>Game</name>
    <message>
        <source>Are you sure you want to start a new game?</source>
        <translation>Вы уверены, что хотите начать новую игру?</translation>
    </message>
    <message>
        <source>Game Over: You ran out of blocks.</source>
        <translation>Игра окончена: блоки закончились.</translation>
    </message>
    <message numerus="yes">
        <source>%n point bonus!</source>
        <extracomment>The panel&apos;s bonus line; at most 34 characters.</extracomment>
        <translation>
            <numerusform>Бонус %n очко!</numerusform>
            <numerusform>Бонус %n очка!</numerusform>
            <numerusform>Бонус %n очков!</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n point bonus for blocks remaining!</source>
        <extracomment>The panel&apos;s bonus line after a strategic level; at most 34 characters.</extracomment>
        <translation>
            <numerusform>%n очко за оставшиеся блоки!</numerusform>
            <numerusform>%n очка за оставшиеся блоки!</numerusform>
            <numerusform>%n очков за оставшиеся блоки!</numerusform>
        </translation>
    </message>
    <message>
        <source>You are now entering level %1.</source>
        <translation>Вы переходите на уровень %1.</translation>
    </message>
    <message numerus="yes">
        <source>You are now entering level %1, where you will have to simultaneously eliminate %n blocks.</source>
        <translation>
            <numerusform>Вы переходите на уровень %1, где нужно убрать за один раз %n блок.</numerusform>
            <numerusform>Вы переходите на уровень %1, где нужно убрать за один раз %n блока.</numerusform>
            <numerusform>Вы переходите на уровень %1, где нужно убрать за один раз %n блоков.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Keylist</name>
    <message>
        <source>Aim and fire</source>
        <translation>Прицел и выстрел</translation>
    </message>
    <message>
        <source>Arrow keys</source>
        <translation>Стрелки</translation>
    </message>
    <message>
        <source>move between launchers</source>
        <translation>выбирают пушку</translation>
    </message>
    <message>
        <source>Space or Enter</source>
        <translation>Пробел или Enter</translation>
    </message>
    <message>
        <source>fires</source>
        <translation>стреляет</translation>
    </message>
    <message>
        <source>Quick moves</source>
        <translation>Быстрый переход</translation>
    </message>
    <message>
        <source>, and </source>
        <translation>, а </translation>
    </message>
    <message>
        <source>Home and End</source>
        <translation>Home и End</translation>
    </message>
    <message>
        <source> go </source>
        <translation> — </translation>
    </message>
    <message>
        <source>to the ends of the side</source>
        <translation>к крайним пушкам стороны</translation>
    </message>
    <message>
        <source>Page Up and Page Down</source>
        <translation>Page Up и Page Down</translation>
    </message>
    <message>
        <source>to the same number on the side before or after</source>
        <translation>к пушке с тем же номером на предыдущей или следующей стороне</translation>
    </message>
    <message>
        <source>to the launcher opposite</source>
        <translation>к противоположной пушке</translation>
    </message>
    <message>
        <source>a number from 1 to 16 (0 for 10)</source>
        <translation>число от 1 до 16 (0 вместо 10)</translation>
    </message>
    <message>
        <source>to that launcher on the side</source>
        <translation>к пушке с этим номером на стороне</translation>
    </message>
    <message>
        <source>Review keys, spoken by a screen reader</source>
        <translation>Клавиши обзора для программы чтения с экрана</translation>
    </message>
    <message>
        <source>status</source>
        <translation>состояние</translation>
    </message>
    <message>
        <source>the line in front of the launcher</source>
        <translation>линия перед пушкой</translation>
    </message>
    <message>
        <source>the blocks row by row</source>
        <translation>блоки по строкам</translation>
    </message>
    <message>
        <source>the coming blocks</source>
        <translation>следующие блоки</translation>
    </message>
    <message>
        <source>say the last thing again</source>
        <translation>повторить последнее сообщение</translation>
    </message>
    <message>
        <source>what changed since the last C</source>
        <translation>что изменилось с прошлого нажатия C</translation>
    </message>
    <message>
        <source>the column where the shot would land</source>
        <translation>столбец, куда встанет блок</translation>
    </message>
    <message>
        <source>the cells around it</source>
        <translation>клетки вокруг этого места</translation>
    </message>
    <message>
        <source>the ring&apos;s shape</source>
        <translation>устройство кольца пушек</translation>
    </message>
    <message>
        <source>help</source>
        <translation>справка</translation>
    </message>
    <message>
        <source>In full screen</source>
        <translation>В полноэкранном режиме</translation>
    </message>
    <message>
        <source>Escape</source>
        <translation>Esc</translation>
    </message>
    <message>
        <source>back to the window</source>
        <translation>возврат в оконный режим</translation>
    </message>
    <message>
        <source>Alt</source>
        <translation>Alt</translation>
    </message>
    <message>
        <source>shows the menu bar</source>
        <translation>показывает строку меню</translation>
    </message>
    <message>
        <source>Game pad</source>
        <translation>Геймпад</translation>
    </message>
    <message>
        <source>With a game pad: </source>
        <translation>На геймпаде: </translation>
    </message>
    <message>
        <source> and </source>
        <translation> и </translation>
    </message>
    <message>
        <source>the d-pad or the left stick</source>
        <translation>крестовина или левый стик</translation>
    </message>
    <message>
        <source>moves between launchers</source>
        <translation>выбирает пушку</translation>
    </message>
    <message>
        <source>the shoulder buttons</source>
        <translation>плечевые кнопки</translation>
    </message>
    <message>
        <source> are </source>
        <translation> — </translation>
    </message>
    <message>
        <source>the triggers</source>
        <translation>курки</translation>
    </message>
    <message>
        <source>the stick clicks</source>
        <translation>нажатие на стики</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>opens the Game menu</source>
        <translation>открывает меню «Игра»</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Back</translation>
    </message>
    <message>
        <source>the View menu</source>
        <translation>меню «Вид»</translation>
    </message>
    <message>
        <source>Game pad in menus, boxes and dialogs</source>
        <translation>Геймпад в меню и диалоговых окнах</translation>
    </message>
    <message>
        <source>in boxes </source>
        <translation>в меню и окнах </translation>
    </message>
    <message>
        <source>the d-pad</source>
        <translation>крестовина</translation>
    </message>
    <message>
        <source>moves</source>
        <translation>перемещает выделение</translation>
    </message>
    <message>
        <source>presses</source>
        <translation>нажимает кнопку</translation>
    </message>
    <message>
        <source> is </source>
        <translation> — </translation>
    </message>
    <message>
        <source>Keys</source>
        <translation>Клавиши</translation>
    </message>
    <message>
        <source>Key</source>
        <extracomment>The key list&apos;s column headings.</extracomment>
        <translation>Клавиша</translation>
    </message>
    <message>
        <source>What it does</source>
        <translation>Действие</translation>
    </message>
    <message>
        <source>%1 menu (%2)</source>
        <extracomment>A key list heading: the menu&apos;s name and the key that opens it.</extracomment>
        <translation>Меню «%1» (%2)</translation>
    </message>
    <message>
        <source> or </source>
        <extracomment>Between two keys that do the same, as in &quot;Ctrl++ or Ctrl+=&quot;.</extracomment>
        <translation> или </translation>
    </message>
    <message>
        <source>&amp;Keys</source>
        <translation>&amp;Клавиши</translation>
    </message>
</context>
<context>
    <name>Launcher</name>
    <message>
        <source>The Gyrell cannot start: HOME is not set and user %1 has no home folder.</source>
        <translation>Не удаётся запустить The Gyrell: переменная HOME не задана, а у пользователя с номером %1 нет домашнего каталога.</translation>
    </message>
    <message>
        <source>The Gyrell cannot start: its folder %1 for the settings and high scores cannot be made (%2).</source>
        <translation>Не удаётся запустить The Gyrell: не удаётся создать каталог %1 для настроек и рекордов (%2).</translation>
    </message>
    <message>
        <source>The Gyrell cannot start: the sound %1 cannot be linked into %2 (%3).</source>
        <translation>Не удаётся запустить The Gyrell: не удаётся создать в каталоге %2 ссылку на звук %1 (%3).</translation>
    </message>
</context>
<context>
    <name>Main</name>
    <message>
        <source>Out of memory</source>
        <translation>Недостаточно памяти</translation>
    </message>
</context>
<context>
    <name>Panel</name>
    <message>
        <source>Score:</source>
        <extracomment>The panel&apos;s captions; the number follows each at once, and the line must fit the panel at its width of 27 &quot;0&quot; digits.</extracomment>
        <translation>Счёт:</translation>
    </message>
    <message>
        <source>Next block:</source>
        <translation>Следующий блок:</translation>
    </message>
    <message>
        <source>Training mode active</source>
        <translation>Режим тренировки</translation>
    </message>
    <message>
        <source>Strategic mode active</source>
        <translation>Стратегический стиль</translation>
    </message>
    <message>
        <source>Countdown:</source>
        <translation>Обратный отсчёт:</translation>
    </message>
    <message>
        <source>Blocks left:</source>
        <translation>Осталось блоков:</translation>
    </message>
    <message>
        <source>Level:</source>
        <translation>Уровень:</translation>
    </message>
    <message>
        <source>Blocks to next level:</source>
        <translation>Блоков до уровня:</translation>
    </message>
    <message>
        <source>Blocks to eliminate:</source>
        <translation>Убрать блоков:</translation>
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
        <translation>Вы играете в The Gyrell уже %1, %2 и %3.</translation>
    </message>
    <message numerus="yes">
        <source>%n hour</source>
        <translation>
            <numerusform>%n час</numerusform>
            <numerusform>%n часа</numerusform>
            <numerusform>%n часов</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n hours</source>
        <translation>
            <numerusform>%n час</numerusform>
            <numerusform>%n часа</numerusform>
            <numerusform>%n часов</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n minute</source>
        <translation>
            <numerusform>%n минуту</numerusform>
            <numerusform>%n минуты</numerusform>
            <numerusform>%n минут</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n minutes</source>
        <translation>
            <numerusform>%n минуту</numerusform>
            <numerusform>%n минуты</numerusform>
            <numerusform>%n минут</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n second</source>
        <translation>
            <numerusform>%n секунду</numerusform>
            <numerusform>%n секунды</numerusform>
            <numerusform>%n секунд</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n seconds</source>
        <translation>
            <numerusform>%n секунду</numerusform>
            <numerusform>%n секунды</numerusform>
            <numerusform>%n секунд</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>QLineEdit</name>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Отменить действие</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Повторить действие</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>&amp;Вырезать</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Копировать</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>В&amp;ставить</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Удалить</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Выделить всё</translation>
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
        <translation>&amp;Да</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;Нет</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Закрыть</translation>
    </message>
</context>
<context>
    <name>Session</name>
    <message>
        <source>There is no configuration file in the current directly, so sound and music have been deactivated.  To activate them, open the GAME menu and select PREFERENCES.</source>
        <translation>В текущем каталоге нет файла настроек, поэтому звук и музыка отключены. Чтобы включить их, откройте меню «Игра» и выберите «Параметры».</translation>
    </message>
</context>
<context>
    <name>Sound</name>
    <message>
        <source>%1: the file is empty</source>
        <translation>%1: файл пуст</translation>
    </message>
    <message>
        <source>%1: cannot load the General MIDI soundfont %2</source>
        <translation>%1: не удаётся загрузить звуковой шрифт General MIDI %2</translation>
    </message>
    <message>
        <source>No sound device is available, so the game is played without sound and music.</source>
        <translation>Звуковое устройство недоступно, поэтому игра пойдёт без звука и музыки.</translation>
    </message>
    <message>
        <source>%1: the file is too large for a sound (at most %2 MB)</source>
        <translation>%1: файл слишком велик для звука (не более %2 МБ)</translation>
    </message>
    <message>
        <source>%1: the file is too large for a sound (%2 MB; at most %3 MB)</source>
        <translation>%1: файл слишком велик для звука (%2 МБ; не более %3 МБ)</translation>
    </message>
    <message>
        <source>%1: not a sound file but a device, pipe or socket</source>
        <translation>%1: это не звуковой файл, а устройство, канал или сокет</translation>
    </message>
    <message>
        <source>%1: the wave file holds no sound</source>
        <translation>%1: в WAV-файле нет звука</translation>
    </message>
    <message>
        <source>%1: the sound is too long (%2 seconds; an effect may last at most %3)</source>
        <translation>%1: звук слишком длинный (%2 с; эффект может длиться не более %3 с)</translation>
    </message>
</context>
<context>
    <name>Words</name>
    <message>
        <source>row %1, column %2</source>
        <translation>строка %1, столбец %2</translation>
    </message>
    <message>
        <source>row %1</source>
        <translation>строка %1</translation>
    </message>
    <message>
        <source>column %1</source>
        <translation>столбец %1</translation>
    </message>
    <message>
        <source> and </source>
        <translation> и </translation>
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
            <numerusform>%n блока</numerusform>
            <numerusform>%n блоков</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n blocks</source>
        <translation>
            <numerusform>%n блок</numerusform>
            <numerusform>%n блока</numerusform>
            <numerusform>%n блоков</numerusform>
        </translation>
    </message>
    <message>
        <source>a vanishing block</source>
        <translation>исчезающий блок</translation>
    </message>
    <message>
        <source>Score: %1</source>
        <translation>Счёт: %1</translation>
    </message>
    <message>
        <source>Next block: %1</source>
        <translation>Следующий блок: %1</translation>
    </message>
    <message>
        <source>Training mode active</source>
        <translation>Режим тренировки</translation>
    </message>
    <message>
        <source>Strategic mode active</source>
        <translation>Стратегический стиль</translation>
    </message>
    <message numerus="yes">
        <source>Countdown: %n seconds</source>
        <translation>
            <numerusform>Обратный отсчёт: %n секунда</numerusform>
            <numerusform>Обратный отсчёт: %n секунды</numerusform>
            <numerusform>Обратный отсчёт: %n секунд</numerusform>
        </translation>
    </message>
    <message>
        <source>Blocks left: %1</source>
        <translation>Осталось блоков: %1</translation>
    </message>
    <message>
        <source>Level: %1</source>
        <translation>Уровень: %1</translation>
    </message>
    <message>
        <source>Blocks to next level: %1</source>
        <translation>Блоков до следующего уровня: %1</translation>
    </message>
    <message>
        <source>Blocks to eliminate: %1</source>
        <translation>Убрать блоков: %1</translation>
    </message>
    <message>
        <source>High score %1 - %2: %3</source>
        <extracomment>A high-score line: place, name, score.</extracomment>
        <translation>Рекорд %1, %2: %3</translation>
    </message>
    <message>
        <source>green</source>
        <translation>зелёный</translation>
    </message>
    <message>
        <source>teal</source>
        <translation>бирюзовый</translation>
    </message>
    <message>
        <source>blue</source>
        <translation>синий</translation>
    </message>
    <message>
        <source>purple</source>
        <translation>фиолетовый</translation>
    </message>
    <message>
        <source>red</source>
        <translation>красный</translation>
    </message>
    <message>
        <source>orange</source>
        <translation>оранжевый</translation>
    </message>
    <message>
        <source>vanishing, %1 of 5</source>
        <translation>исчезает, %1 из 5</translation>
    </message>
    <message>
        <source>launcher, flashing</source>
        <translation>пушка, мигает</translation>
    </message>
    <message>
        <source>launcher</source>
        <translation>пушка</translation>
    </message>
    <message>
        <source>empty</source>
        <translation>пусто</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Top-left corner</source>
        <translation>Левый верхний угол</translation>
    </message>
    <message>
        <source>Top-right corner</source>
        <translation>Правый верхний угол</translation>
    </message>
    <message>
        <source>Bottom-left corner</source>
        <translation>Левый нижний угол</translation>
    </message>
    <message>
        <source>Bottom-right corner</source>
        <translation>Правый нижний угол</translation>
    </message>
    <message>
        <source>Top %1</source>
        <extracomment>A launcher on the top side, by its column.</extracomment>
        <translation>Верхняя %1</translation>
    </message>
    <message>
        <source>Bottom %1</source>
        <extracomment>A launcher on the bottom side, by its column.</extracomment>
        <translation>Нижняя %1</translation>
    </message>
    <message>
        <source>Left %1</source>
        <extracomment>A launcher on the left side, by its row.</extracomment>
        <translation>Левая %1</translation>
    </message>
    <message>
        <source>Right %1</source>
        <extracomment>A launcher on the right side, by its row.</extracomment>
        <translation>Правая %1</translation>
    </message>
    <message>
        <source>blocked by the %1 block in flight</source>
        <translation>путь закрыт: летящий %1 блок</translation>
    </message>
    <message>
        <source>blocked by %1</source>
        <translation>путь закрыт: %1</translation>
    </message>
    <message>
        <source>the level ends before it lands</source>
        <translation>уровень закончится раньше, чем блок встанет</translation>
    </message>
    <message>
        <source>hits %1 at %2, it turns %3, lands at %4</source>
        <extracomment>A shot&apos;s preview: what it hits, where, what that turns into, where the fired block lands.</extracomment>
        <translation>попадёт в %1 (%2), тот сменит цвет на %3, блок встанет: %4</translation>
    </message>
    <message>
        <source>stops at a vanishing block at %1, lands at %2</source>
        <translation>упрётся в исчезающий блок (%1), встанет: %2</translation>
    </message>
    <message>
        <source>clear path</source>
        <translation>путь свободен</translation>
    </message>
    <message>
        <source>clear path; as it leaves, %1 vanish</source>
        <translation>путь свободен; когда блок улетит, исчезнут: %1</translation>
    </message>
    <message>
        <source>%1; no line</source>
        <translation>%1; линии нет</translation>
    </message>
    <message>
        <source>%1; makes %2, they vanish</source>
        <translation>%1; сложится линия, исчезнут: %2</translation>
    </message>
    <message>
        <source>Colour cycle: green, teal, blue, purple, red, orange, then green again</source>
        <translation>Порядок цветов: зелёный, бирюзовый, синий, фиолетовый, красный, оранжевый, потом снова зелёный</translation>
    </message>
    <message>
        <source>Queue: %1</source>
        <translation>Очередь: %1</translation>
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
            <numerusform>%n пустая</numerusform>
            <numerusform>%n пустые</numerusform>
            <numerusform>%n пустых</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 at %2</source>
        <translation>%2: %1</translation>
    </message>
    <message>
        <source>%1: all empty</source>
        <translation>%1: всё пусто</translation>
    </message>
    <message>
        <source>Row %1: %2. </source>
        <translation>Строка %1: %2. </translation>
    </message>
    <message>
        <source>The board is empty.</source>
        <translation>Поле пусто.</translation>
    </message>
    <message>
        <source>%1 on the board.</source>
        <translation>%1 на поле.</translation>
    </message>
    <message>
        <source>Column %1 is outside the board.</source>
        <translation>Столбец %1 вне поля.</translation>
    </message>
    <message>
        <source>%1 at row %2</source>
        <translation>строка %2: %1</translation>
    </message>
    <message>
        <source>Column %1: empty.</source>
        <translation>Столбец %1: пусто.</translation>
    </message>
    <message>
        <source>Column %1: %2.</source>
        <translation>Столбец %1: %2.</translation>
    </message>
    <message>
        <source>above</source>
        <translation>сверху</translation>
    </message>
    <message>
        <source>above right</source>
        <translation>сверху справа</translation>
    </message>
    <message>
        <source>right</source>
        <translation>справа</translation>
    </message>
    <message>
        <source>below right</source>
        <translation>снизу справа</translation>
    </message>
    <message>
        <source>below</source>
        <translation>снизу</translation>
    </message>
    <message>
        <source>below left</source>
        <translation>снизу слева</translation>
    </message>
    <message>
        <source>left</source>
        <translation>слева</translation>
    </message>
    <message>
        <source>above left</source>
        <translation>сверху слева</translation>
    </message>
    <message>
        <source>off the board</source>
        <translation>за полем</translation>
    </message>
    <message>
        <source>Around %1, %2: %3.</source>
        <translation>%1, %2; вокруг: %3.</translation>
    </message>
    <message>
        <source>%1 launchers ring the %2 by %2 board, %2 on each side firing straight across and one at each corner firing diagonally; the arrow keys walk along the sides and turn at the corners, and an arrow pointing into the board jumps straight across to the facing launcher.</source>
        <translation>%1 пушек окружают поле %2 на %2: по %2 с каждой стороны стреляют прямо через поле и по одной в каждом углу — по диагонали. Стрелки ведут вдоль сторон и поворачивают на углах, а стрелка, направленная внутрь поля, переносит прямо к пушке напротив.</translation>
    </message>
    <message>
        <source>the %1 block on %2 is gone</source>
        <translation>%2: %1 блок пропал</translation>
    </message>
    <message>
        <source>the %1 block in flight stays at %2</source>
        <translation>летящий %1 блок остановился: %2</translation>
    </message>
    <message numerus="yes">
        <source>automatic launch of %1 from %2, %n points off</source>
        <translation>
            <numerusform>%2: автоматический выстрел, %1, штраф %n очко</numerusform>
            <numerusform>%2: автоматический выстрел, %1, штраф %n очка</numerusform>
            <numerusform>%2: автоматический выстрел, %1, штраф %n очков</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 flew off the board</source>
        <translation>%1 улетел за поле</translation>
    </message>
    <message>
        <source>%1 was lost at a blocked launcher</source>
        <translation>%1 пропал у закрытой пушки</translation>
    </message>
    <message>
        <source>%1 landed at %2 in front of a vanishing block</source>
        <translation>%1 встал перед исчезающим блоком: %2</translation>
    </message>
    <message>
        <source>%1 landed at %2; the %3 it hit turned %4</source>
        <translation>%1 встал: %2; задетый %3 теперь %4</translation>
    </message>
    <message>
        <source>%1 vanished</source>
        <translation>исчезли: %1</translation>
    </message>
    <message numerus="yes">
        <source>%1 vanished, a %n point bonus, score %2</source>
        <translation>
            <numerusform>исчезли: %1, бонус %n очко, счёт %2</numerusform>
            <numerusform>исчезли: %1, бонус %n очка, счёт %2</numerusform>
            <numerusform>исчезли: %1, бонус %n очков, счёт %2</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 vanished, %n point, score %2</source>
        <translation>
            <numerusform>исчезли: %1, %n очко, счёт %2</numerusform>
            <numerusform>исчезли: %1, %n очка, счёт %2</numerusform>
            <numerusform>исчезли: %1, %n очков, счёт %2</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 vanished, %n points, score %2</source>
        <translation>
            <numerusform>исчезли: %1, %n очко, счёт %2</numerusform>
            <numerusform>исчезли: %1, %n очка, счёт %2</numerusform>
            <numerusform>исчезли: %1, %n очков, счёт %2</numerusform>
        </translation>
    </message>
    <message>
        <source>Level %1, score %2</source>
        <translation>Уровень %1, счёт %2</translation>
    </message>
    <message numerus="yes">
        <source>%n seconds</source>
        <translation>
            <numerusform>%n секунда</numerusform>
            <numerusform>%n секунды</numerusform>
            <numerusform>%n секунд</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 left</source>
        <translation>осталось: %1</translation>
    </message>
    <message>
        <source>no blocks left</source>
        <translation>блоков не осталось</translation>
    </message>
    <message numerus="yes">
        <source>%n %1</source>
        <comment>count and colour</comment>
        <extracomment>A count and a colour: &quot;3 red&quot;.</extracomment>
        <translation>
            <numerusform>%1 — %n блок</numerusform>
            <numerusform>%1 — %n блока</numerusform>
            <numerusform>%1 — %n блоков</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>hits %1 at %2, a run of %n changes, lands at %3</source>
        <extracomment>A strategic shot&apos;s preview: the first block hit, where, how many blocks change, where it lands.</extracomment>
        <translation>
            <numerusform>попадёт в %1 (%2), ряд из %n блока сменит цвет, блок встанет: %3</numerusform>
            <numerusform>попадёт в %1 (%2), ряд из %n блоков сменит цвет, блок встанет: %3</numerusform>
            <numerusform>попадёт в %1 (%2), ряд из %n блоков сменит цвет, блок встанет: %3</numerusform>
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
            <numerusform>%1 встал: %2; задетый ряд из %n блока сменил цвет</numerusform>
            <numerusform>%1 встал: %2; задетый ряд из %n блоков сменил цвет</numerusform>
            <numerusform>%1 встал: %2; задетый ряд из %n блоков сменил цвет</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>gyrell::Fullscreen</name>
    <message>
        <source>&amp;Full Screen</source>
        <translation>&amp;Полноэкранный режим</translation>
    </message>
</context>
<context>
    <name>gyrell::TGyrellform</name>
    <message>
        <source>&amp;Game</source>
        <translation>&amp;Игра</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>&amp;Новая игра</translation>
    </message>
    <message>
        <source>&amp;Preferences</source>
        <translation>&amp;Параметры</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Справка</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Выход</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Вид</translation>
    </message>
</context>
<context>
    <name>gyrell::THelpdialog</name>
    <message>
        <source>About</source>
        <translation>О программе</translation>
    </message>
    <message>
        <source>The Gyrell</source>
        <extracomment>The game&apos;s name as the title of its credits.</extracomment>
        <translation>The Gyrell</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>ОК</translation>
    </message>
    <message>
        <source>No Warrenty is stated or implied for this product.  We are not responsible in any way for any damages incurred to you or your computer while using it.</source>
        <translation>На этот продукт не даётся никаких гарантий, ни явных, ни подразумеваемых. Мы не несём никакой ответственности за ущерб, причинённый вам или вашему компьютеру при его использовании.</translation>
    </message>
    <message>
        <source>The object of this game is to score points by creating rows of three or more blocks of the same colour.  You can &apos;fire&apos; the block shown in the status box by clicking on one of the turquoise squares around the edge of the screen.</source>
        <translation>Цель игры — набирать очки, выстраивая ряды из трёх и более блоков одного цвета. Блок, показанный на панели состояния, можно «выстрелить», щёлкнув по одному из бирюзовых квадратов по краю экрана.</translation>
    </message>
    <message>
        <source>The catch is that, when a block is hit, it changes colour according to the pattern on the top right side of the screen.</source>
        <translation>Подвох в том, что блок, в который попали, меняет цвет в порядке, показанном справа вверху экрана.</translation>
    </message>
    <message>
        <source>In arcade mode, there is a timer running.  If it runs out the current block is fired randomly and you lose points.</source>
        <translation>В аркадном стиле идёт обратный отсчёт. Когда время истекает, текущий блок выстреливается в случайном направлении, а вы теряете очки.</translation>
    </message>
    <message>
        <source>The number of blocks is limited; you obtain more by creating rows, but the number obtained is proportional to the number you already have.</source>
        <translation>Количество блоков ограничено; новые вы получаете, выстраивая ряды, но их число пропорционально тому, сколько блоков у вас уже есть.</translation>
    </message>
    <message>
        <source>You proceed to the next level by creating a row of the length specified by  the &apos;blocks to next level&apos; display.  This number starts at 3 and increases to a maximum of 5.  At the higher levels you get more points, but the timer is faster.</source>
        <translation>На следующий уровень вы переходите, выстроив ряд длиной не меньше числа в строке «Блоков до уровня». Это число начинается с 3 и растёт до 5. На высоких уровнях даётся больше очков, но отсчёт идёт быстрее.</translation>
    </message>
    <message>
        <source>In strategic mode, all blocks in a row are cycled on one when hit.</source>
        <translation>В стратегическом стиле при попадании все блоки подряд на пути меняют цвет на следующий.</translation>
    </message>
    <message>
        <source>You have a limited number of blocks to complete your task, and receive more on the next level.</source>
        <translation>На выполнение задачи у вас ограниченное число блоков; на следующем уровне вы получите ещё.</translation>
    </message>
    <message>
        <source>You proceed to the next level by reducing the number of blocks on the screen below 8.</source>
        <translation>На следующий уровень вы переходите, когда на поле останется меньше 8 блоков.</translation>
    </message>
    <message>
        <source>Rules, pictures, sounds and tune made for this edition of the game. Written in C++ with Qt, SDL and FluidSynth.</source>
        <translation>Правила, графика, звуки и мелодия созданы для этого издания игры. Игра написана на C++ с использованием Qt, SDL и FluidSynth.</translation>
    </message>
</context>
<context>
    <name>gyrell::TNewhigh</name>
    <message>
        <source>New High Score!</source>
        <translation>Новый рекорд!</translation>
    </message>
    <message>
        <source>Enter your name:</source>
        <translation>Введите ваше имя:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>ОК</translation>
    </message>
    <message>
        <source>Your score of %1 takes place %2 of %3 in the high scores.</source>
        <translation>Ваш результат %1 занимает %2-е место из %3 в таблице рекордов.</translation>
    </message>
    <message>
        <source>That character cannot be kept in a name.</source>
        <translation>Этот символ нельзя использовать в имени.</translation>
    </message>
</context>
<context>
    <name>gyrell::TPreferencesdialog</name>
    <message>
        <source>Preferences</source>
        <translation>Параметры</translation>
    </message>
    <message>
        <source>Starting level</source>
        <translation>Начальный уровень</translation>
    </message>
    <message>
        <source>Level 1</source>
        <translation>Уровень 1</translation>
    </message>
    <message>
        <source>Level 5</source>
        <translation>Уровень 5</translation>
    </message>
    <message>
        <source>Level 10</source>
        <translation>Уровень 10</translation>
    </message>
    <message>
        <source>Sound</source>
        <translation>Звук</translation>
    </message>
    <message>
        <source>Music</source>
        <translation>Музыка</translation>
    </message>
    <message>
        <source>Training mode</source>
        <translation>Режим тренировки</translation>
    </message>
    <message>
        <source>Game style</source>
        <translation>Стиль игры</translation>
    </message>
    <message>
        <source>Arcade (Timer active, fired block changes the blocks it hits)</source>
        <translation>Аркадный (с таймером, блок меняет те блоки, в которые попал)</translation>
    </message>
    <message>
        <source>Strategy (Timer inactive, fired block changes all blocks in its path)</source>
        <translation>Стратегический (без таймера, блок меняет все блоки на своём пути)</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>ОК</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>In training mode, the timer does not run and the block limit does not apply, but you do not score any points.  Are you sure you want to enable it?</source>
        <translation>В режиме тренировки обратный отсчёт не идёт и число блоков не ограничено, но очки не начисляются. Вы уверены, что хотите его включить?</translation>
    </message>
</context>
<context>
    <name>gyrell::Viewmenu</name>
    <message>
        <source>Colour &amp;symbols</source>
        <translation>&amp;Символы цветов</translation>
    </message>
    <message>
        <source>&amp;Language</source>
        <extracomment>The View menu&apos;s submenu of languages.</extracomment>
        <translation>&amp;Язык</translation>
    </message>
    <message>
        <source>System default</source>
        <extracomment>The language the desktop is set to.</extracomment>
        <translation>Как в системе</translation>
    </message>
</context>
<context>
    <name>gyrell::Zoom</name>
    <message>
        <source>Zoom &amp;In</source>
        <translation>&amp;Увеличить</translation>
    </message>
    <message>
        <source>Zoom &amp;Out</source>
        <translation>У&amp;меньшить</translation>
    </message>
    <message>
        <source>&amp;Actual Size</source>
        <translation>&amp;Исходный размер</translation>
    </message>
</context>
</TS>
