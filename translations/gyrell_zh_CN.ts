<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>Access</name>
    <message>
        <source>%1 %2 to %3</source>
        <extracomment>What changed since the player last asked: &quot;Score 12 to 15&quot;.</extracomment>
        <translation>%1从%2变为%3</translation>
    </message>
    <message>
        <source>No launcher that way</source>
        <translation>那个方向没有发射器</translation>
    </message>
    <message>
        <source>A board of 16 by 16 cells. 68 launchers round it, 16 a side and 4 corners. Keys: S status, L line, B board, Q queue, R repeat, C changes, K column, A around, W ring. Arrows, Home, End, Page Up, Page Down, O and numbers aim. Space fires. F1 lists every key.</source>
        <extracomment>Said once when a screen-reader user first reaches the board; the key letters stay as they are.</extracomment>
        <translation>盘面为16×16格。四周有68个发射器，每边16个，四角各1个。按键：S 状态，L 弹道，B 盘面，Q 队列，R 重复，C 变化，K 列，A 周围，W 外圈。方向键、Home、End、Page Up、Page Down、O 和数字键用于瞄准。空格键发射。F1 列出所有按键。</translation>
    </message>
    <message>
        <source>Coming: %1</source>
        <translation>接下来的方块：%1</translation>
    </message>
    <message>
        <source>Score</source>
        <translation>得分</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>关卡</translation>
    </message>
    <message>
        <source>Blocks left</source>
        <translation>剩余方块</translation>
    </message>
    <message>
        <source>%1, was %2</source>
        <translation>%1，原为%2</translation>
    </message>
    <message numerus="yes">
        <source>%n more cells changed</source>
        <translation>
            <numerusform>另有%n格发生变化</numerusform>
        </translation>
    </message>
    <message>
        <source>Nothing changed since you last asked</source>
        <translation>自上次查询以来没有变化</translation>
    </message>
    <message>
        <source>. </source>
        <translation>。 </translation>
    </message>
    <message>
        <source>Board</source>
        <translation>盘面</translation>
    </message>
    <message>
        <source>16 rows of 16 cells</source>
        <translation>16行，每行16格</translation>
    </message>
    <message>
        <source>column %1</source>
        <translation>第%1列</translation>
    </message>
    <message>
        <source>row %1</source>
        <translation>第%1行</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>状态</translation>
    </message>
    <message>
        <source>Playfield</source>
        <translation>游戏区</translation>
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
        <translation>用法：%1 [选项]...
玩 The Gyrell，一款益智街机游戏：向盘面发射彩色方块，
消除三个或更多连成一线的同色方块。

      --help     显示此帮助信息并退出
      --version  显示版本信息并退出

Qt 自身的选项，如 -platform NAME、-display DISPLAY 和 -style STYLE，
会传递给 Qt。

游戏的设置、最高分和游戏时间保存在
$XDG_DATA_HOME/gyrell/gyrell.cfg（默认为 ~/.local/share/gyrell/gyrell.cfg）。
缩放和颜色符号保存在
$XDG_CONFIG_HOME/gyrell/view.ini（默认为 ~/.config/gyrell/view.ini）。

报告错误：&lt;https://github.com/gyrell/gyrell/issues&gt;
The Gyrell 主页：&lt;https://github.com/gyrell/gyrell&gt;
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
Copyright (C) 2026 The Gyrell 开发者
许可证 GPLv3+：GNU GPL 第 3 版或更新版本 &lt;https://gnu.org/licenses/gpl.html&gt;。
本软件是自由软件：你可以自由修改和重新发布它。
在法律允许的范围内，不提供任何担保。
</translation>
    </message>
    <message>
        <source>%1: write error
</source>
        <translation>%1：写入错误
</translation>
    </message>
    <message>
        <source>%1: %2 &apos;%3&apos;
Try &apos;%1 --help&apos; for more information.
</source>
        <translation>%1：%2 &apos;%3&apos;
请尝试执行 &apos;%1 --help&apos; 来获取更多信息。
</translation>
    </message>
    <message>
        <source>extra operand</source>
        <translation>多余的操作数</translation>
    </message>
    <message>
        <source>%1: option &apos;%2&apos; doesn&apos;t allow an argument
Try &apos;%1 --help&apos; for more information.
</source>
        <translation>%1：选项 &apos;%2&apos; 不允许有参数
请尝试执行 &apos;%1 --help&apos; 来获取更多信息。
</translation>
    </message>
    <message>
        <source>unrecognized option</source>
        <translation>无法识别的选项</translation>
    </message>
</context>
<context>
    <name>Files</name>
    <message>
        <source>Disk full</source>
        <translation>磁盘已满</translation>
    </message>
    <message>
        <source>Read beyond end of file</source>
        <translation>读取超出了文件末尾</translation>
    </message>
    <message>
        <source>

The old file was kept as &quot;%1&quot;. The game starts with the default settings.</source>
        <translation>

旧文件已保留为“%1”。游戏将使用默认设置启动。</translation>
    </message>
    <message>
        <source>

The file is in use by another program; this game&apos;s results are kept in &quot;%1&quot; and will be added at the next start.</source>
        <translation>

该文件正被另一个程序使用；本局游戏的结果已保存在“%1”中，将在下次启动时加入。</translation>
    </message>
    <message>
        <source>File not found</source>
        <translation>找不到文件</translation>
    </message>
    <message>
        <source>Path not found</source>
        <translation>找不到路径</translation>
    </message>
    <message>
        <source>File access denied</source>
        <translation>文件访问被拒绝</translation>
    </message>
    <message>
        <source>Too many open files</source>
        <translation>打开的文件过多</translation>
    </message>
    <message>
        <source>I/O error</source>
        <translation>输入/输出错误</translation>
    </message>
    <message>
        <source>File not open</source>
        <translation>文件未打开</translation>
    </message>
    <message>
        <source>Too many symbolic links</source>
        <translation>符号链接层数过多</translation>
    </message>
    <message>
        <source>File name too long</source>
        <translation>文件名过长</translation>
    </message>
    <message>
        <source>Not enough memory</source>
        <translation>内存不足</translation>
    </message>
    <message>
        <source>I/O error %1</source>
        <translation>输入/输出错误 %1</translation>
    </message>
    <message>
        <source>Too many kept files</source>
        <translation>保留的文件过多</translation>
    </message>
</context>
<context>
    <name>Game</name>
    <message>
        <source>Are you sure you want to start a new game?</source>
        <translation>确定要开始新游戏吗？</translation>
    </message>
    <message>
        <source>Game Over: You ran out of blocks.</source>
        <translation>游戏结束：方块已用完。</translation>
    </message>
    <message numerus="yes">
        <source>%n point bonus!</source>
        <extracomment>The panel&apos;s bonus line; at most 34 characters.</extracomment>
        <translation>
            <numerusform>奖励%n分！</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n point bonus for blocks remaining!</source>
        <extracomment>The panel&apos;s bonus line after a strategic level; at most 34 characters.</extracomment>
        <translation>
            <numerusform>剩余方块奖励%n分！</numerusform>
        </translation>
    </message>
    <message>
        <source>You are now entering level %1.</source>
        <translation>进入第%1关。</translation>
    </message>
    <message numerus="yes">
        <source>You are now entering level %1, where you will have to simultaneously eliminate %n blocks.</source>
        <translation>
            <numerusform>进入第%1关，本关需要一次同时消除%n个方块。</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Keylist</name>
    <message>
        <source>Aim and fire</source>
        <translation>瞄准与发射</translation>
    </message>
    <message>
        <source>Arrow keys</source>
        <translation>方向键</translation>
    </message>
    <message>
        <source>move between launchers</source>
        <translation>在发射器之间移动</translation>
    </message>
    <message>
        <source>Space or Enter</source>
        <translation>空格键或回车键</translation>
    </message>
    <message>
        <source>fires</source>
        <translation>发射</translation>
    </message>
    <message>
        <source>Quick moves</source>
        <translation>快速移动</translation>
    </message>
    <message>
        <source>, and </source>
        <translation>，以及 </translation>
    </message>
    <message>
        <source>Home and End</source>
        <translation>Home 和 End</translation>
    </message>
    <message>
        <source> go </source>
        <translation> </translation>
    </message>
    <message>
        <source>to the ends of the side</source>
        <translation>跳到这一边的两端</translation>
    </message>
    <message>
        <source>Page Up and Page Down</source>
        <translation>Page Up 和 Page Down</translation>
    </message>
    <message>
        <source>to the same number on the side before or after</source>
        <translation>跳到前一边或后一边的同一编号</translation>
    </message>
    <message>
        <source>to the launcher opposite</source>
        <translation>跳到对面的发射器</translation>
    </message>
    <message>
        <source>a number from 1 to 16 (0 for 10)</source>
        <translation>数字 1 到 16（0 代表 10）</translation>
    </message>
    <message>
        <source>to that launcher on the side</source>
        <translation>跳到这一边对应编号的发射器</translation>
    </message>
    <message>
        <source>Review keys, spoken by a screen reader</source>
        <translation>查看键（由屏幕阅读器朗读）</translation>
    </message>
    <message>
        <source>status</source>
        <translation>状态</translation>
    </message>
    <message>
        <source>the line in front of the launcher</source>
        <translation>发射器前方的弹道</translation>
    </message>
    <message>
        <source>the blocks row by row</source>
        <translation>逐行读出方块</translation>
    </message>
    <message>
        <source>the coming blocks</source>
        <translation>接下来的方块</translation>
    </message>
    <message>
        <source>say the last thing again</source>
        <translation>重复上一句</translation>
    </message>
    <message>
        <source>what changed since the last C</source>
        <translation>自上次按 C 以来的变化</translation>
    </message>
    <message>
        <source>the column where the shot would land</source>
        <translation>方块发射后停下的列</translation>
    </message>
    <message>
        <source>the cells around it</source>
        <translation>周围的格子</translation>
    </message>
    <message>
        <source>the ring&apos;s shape</source>
        <translation>外圈的形状</translation>
    </message>
    <message>
        <source>help</source>
        <translation>帮助</translation>
    </message>
    <message>
        <source>In full screen</source>
        <translation>全屏时</translation>
    </message>
    <message>
        <source>Escape</source>
        <translation>Esc 键</translation>
    </message>
    <message>
        <source>back to the window</source>
        <translation>返回窗口</translation>
    </message>
    <message>
        <source>Alt</source>
        <translation>Alt 键</translation>
    </message>
    <message>
        <source>shows the menu bar</source>
        <translation>显示菜单栏</translation>
    </message>
    <message>
        <source>Game pad</source>
        <translation>游戏手柄</translation>
    </message>
    <message>
        <source>With a game pad: </source>
        <translation>使用游戏手柄时： </translation>
    </message>
    <message>
        <source> and </source>
        <translation> 以及 </translation>
    </message>
    <message>
        <source>the d-pad or the left stick</source>
        <translation>十字键或左摇杆</translation>
    </message>
    <message>
        <source>moves between launchers</source>
        <translation>在发射器之间移动</translation>
    </message>
    <message>
        <source>the shoulder buttons</source>
        <translation>肩键</translation>
    </message>
    <message>
        <source> are </source>
        <translation> 相当于 </translation>
    </message>
    <message>
        <source>the triggers</source>
        <translation>扳机键</translation>
    </message>
    <message>
        <source>the stick clicks</source>
        <translation>按下摇杆</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Start 键</translation>
    </message>
    <message>
        <source>opens the Game menu</source>
        <translation>打开游戏菜单</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Back 键</translation>
    </message>
    <message>
        <source>the View menu</source>
        <translation>打开视图菜单</translation>
    </message>
    <message>
        <source>Game pad in menus, boxes and dialogs</source>
        <translation>在菜单、方框和对话框中使用游戏手柄</translation>
    </message>
    <message>
        <source>in boxes </source>
        <translation>在菜单和对话框中， </translation>
    </message>
    <message>
        <source>the d-pad</source>
        <translation>十字键</translation>
    </message>
    <message>
        <source>moves</source>
        <translation>移动焦点</translation>
    </message>
    <message>
        <source>presses</source>
        <translation>按下按钮</translation>
    </message>
    <message>
        <source> is </source>
        <translation> 相当于 </translation>
    </message>
    <message>
        <source>Keys</source>
        <translation>按键列表</translation>
    </message>
    <message>
        <source>Key</source>
        <extracomment>The key list&apos;s column headings.</extracomment>
        <translation>按键</translation>
    </message>
    <message>
        <source>What it does</source>
        <translation>作用</translation>
    </message>
    <message>
        <source>%1 menu (%2)</source>
        <extracomment>A key list heading: the menu&apos;s name and the key that opens it.</extracomment>
        <translation>%1菜单（%2）</translation>
    </message>
    <message>
        <source> or </source>
        <extracomment>Between two keys that do the same, as in &quot;Ctrl++ or Ctrl+=&quot;.</extracomment>
        <translation> 或 </translation>
    </message>
    <message>
        <source>&amp;Keys</source>
        <translation>按键列表(&amp;K)</translation>
    </message>
</context>
<context>
    <name>Launcher</name>
    <message>
        <source>The Gyrell cannot start: HOME is not set and user %1 has no home folder.</source>
        <translation>The Gyrell 无法启动：未设置 HOME，且用户 %1 没有主文件夹。</translation>
    </message>
    <message>
        <source>The Gyrell cannot start: its folder %1 for the settings and high scores cannot be made (%2).</source>
        <translation>The Gyrell 无法启动：无法创建用于保存设置和最高分的文件夹 %1（%2）。</translation>
    </message>
    <message>
        <source>The Gyrell cannot start: the sound %1 cannot be linked into %2 (%3).</source>
        <translation>The Gyrell 无法启动：无法将声音文件 %1 链接到 %2（%3）。</translation>
    </message>
</context>
<context>
    <name>Main</name>
    <message>
        <source>Out of memory</source>
        <translation>内存不足</translation>
    </message>
</context>
<context>
    <name>Panel</name>
    <message>
        <source>Score:</source>
        <extracomment>The panel&apos;s captions; the number follows each at once, and the line must fit the panel at its width of 27 &quot;0&quot; digits.</extracomment>
        <translation>得分：</translation>
    </message>
    <message>
        <source>Next block:</source>
        <translation>下一个方块：</translation>
    </message>
    <message>
        <source>Training mode active</source>
        <translation>训练模式已开启</translation>
    </message>
    <message>
        <source>Strategic mode active</source>
        <translation>策略模式已开启</translation>
    </message>
    <message>
        <source>Countdown:</source>
        <translation>倒计时：</translation>
    </message>
    <message>
        <source>Blocks left:</source>
        <translation>剩余方块：</translation>
    </message>
    <message>
        <source>Level:</source>
        <translation>关卡：</translation>
    </message>
    <message>
        <source>Blocks to next level:</source>
        <translation>下一关所需：</translation>
    </message>
    <message>
        <source>Blocks to eliminate:</source>
        <translation>待消除方块：</translation>
    </message>
    <message>
        <source>High score %1 - %2:</source>
        <extracomment>A high-score line: the place, then the name, then &quot;:&quot; and the score.</extracomment>
        <translation>最高分%1 - %2：</translation>
    </message>
</context>
<context>
    <name>Playtime</name>
    <message>
        <source>You have been playing the Gyrell for %1, %2 and %3.</source>
        <translation>你已经玩了 The Gyrell %1%2%3。</translation>
    </message>
    <message numerus="yes">
        <source>%n hour</source>
        <translation>
            <numerusform>%n小时</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n hours</source>
        <translation>
            <numerusform>%n小时</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n minute</source>
        <translation>
            <numerusform>%n分钟</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n minutes</source>
        <translation>
            <numerusform>%n分钟</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n second</source>
        <translation>
            <numerusform>%n秒</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n seconds</source>
        <translation>
            <numerusform>%n秒</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>QLineEdit</name>
    <message>
        <source>&amp;Undo</source>
        <translation>撤消(&amp;U)</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>重做(&amp;R)</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>剪切(&amp;T)</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>复制(&amp;C)</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>粘贴(&amp;P)</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>删除</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>全选</translation>
    </message>
</context>
<context>
    <name>QPlatformTheme</name>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>是(&amp;Y)</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>否(&amp;N)</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
</context>
<context>
    <name>Session</name>
    <message>
        <source>There is no configuration file in the current directly, so sound and music have been deactivated.  To activate them, open the GAME menu and select PREFERENCES.</source>
        <translation>当前目录中没有配置文件，因此音效和音乐已关闭。要开启它们，请打开“游戏”菜单并选择“首选项”。</translation>
    </message>
</context>
<context>
    <name>Sound</name>
    <message>
        <source>%1: the file is empty</source>
        <translation>%1：文件为空</translation>
    </message>
    <message>
        <source>%1: cannot load the General MIDI soundfont %2</source>
        <translation>%1：无法加载 General MIDI 音色库 %2</translation>
    </message>
    <message>
        <source>No sound device is available, so the game is played without sound and music.</source>
        <translation>没有可用的声音设备，游戏将在没有音效和音乐的情况下进行。</translation>
    </message>
    <message>
        <source>%1: the file is too large for a sound (at most %2 MB)</source>
        <translation>%1：文件太大，无法作为声音使用（最大 %2 MB）</translation>
    </message>
    <message>
        <source>%1: the file is too large for a sound (%2 MB; at most %3 MB)</source>
        <translation>%1：文件太大，无法作为声音使用（%2 MB；最大 %3 MB）</translation>
    </message>
    <message>
        <source>%1: not a sound file but a device, pipe or socket</source>
        <translation>%1：不是声音文件，而是设备、管道或套接字</translation>
    </message>
    <message>
        <source>%1: the wave file holds no sound</source>
        <translation>%1：该 WAV 文件中没有声音</translation>
    </message>
    <message>
        <source>%1: the sound is too long (%2 seconds; an effect may last at most %3)</source>
        <translation>%1：声音太长（%2秒；音效最长%3秒）</translation>
    </message>
</context>
<context>
    <name>Words</name>
    <message>
        <source>row %1, column %2</source>
        <translation>第%1行，第%2列</translation>
    </message>
    <message>
        <source>row %1</source>
        <translation>第%1行</translation>
    </message>
    <message>
        <source>column %1</source>
        <translation>第%1列</translation>
    </message>
    <message>
        <source> and </source>
        <translation> 和 </translation>
    </message>
    <message>
        <source>, </source>
        <extracomment>A neighbour of a cell: which way, then what is there (&quot;above teal&quot;).</extracomment>
        <translation>、 </translation>
    </message>
    <message numerus="yes">
        <source>%n block</source>
        <translation>
            <numerusform>%n个方块</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n blocks</source>
        <translation>
            <numerusform>%n个方块</numerusform>
        </translation>
    </message>
    <message>
        <source>a vanishing block</source>
        <translation>正在消失的方块</translation>
    </message>
    <message>
        <source>Score: %1</source>
        <translation>得分：%1</translation>
    </message>
    <message>
        <source>Next block: %1</source>
        <translation>下一个方块：%1</translation>
    </message>
    <message>
        <source>Training mode active</source>
        <translation>训练模式已开启</translation>
    </message>
    <message>
        <source>Strategic mode active</source>
        <translation>策略模式已开启</translation>
    </message>
    <message numerus="yes">
        <source>Countdown: %n seconds</source>
        <translation>
            <numerusform>倒计时：%n秒</numerusform>
        </translation>
    </message>
    <message>
        <source>Blocks left: %1</source>
        <translation>剩余方块：%1</translation>
    </message>
    <message>
        <source>Level: %1</source>
        <translation>关卡：%1</translation>
    </message>
    <message>
        <source>Blocks to next level: %1</source>
        <translation>下一关所需方块：%1</translation>
    </message>
    <message>
        <source>Blocks to eliminate: %1</source>
        <translation>待消除方块：%1</translation>
    </message>
    <message>
        <source>High score %1 - %2: %3</source>
        <extracomment>A high-score line: place, name, score.</extracomment>
        <translation>最高分第%1名 %2：%3</translation>
    </message>
    <message>
        <source>green</source>
        <translation>绿色</translation>
    </message>
    <message>
        <source>teal</source>
        <translation>青色</translation>
    </message>
    <message>
        <source>blue</source>
        <translation>蓝色</translation>
    </message>
    <message>
        <source>purple</source>
        <translation>紫色</translation>
    </message>
    <message>
        <source>red</source>
        <translation>红色</translation>
    </message>
    <message>
        <source>orange</source>
        <translation>橙色</translation>
    </message>
    <message>
        <source>vanishing, %1 of 5</source>
        <translation>正在消失，第%1阶段，共5阶段</translation>
    </message>
    <message>
        <source>launcher, flashing</source>
        <translation>发射器，闪烁中</translation>
    </message>
    <message>
        <source>launcher</source>
        <translation>发射器</translation>
    </message>
    <message>
        <source>empty</source>
        <translation>空</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1：%2</translation>
    </message>
    <message>
        <source>Top-left corner</source>
        <translation>左上角</translation>
    </message>
    <message>
        <source>Top-right corner</source>
        <translation>右上角</translation>
    </message>
    <message>
        <source>Bottom-left corner</source>
        <translation>左下角</translation>
    </message>
    <message>
        <source>Bottom-right corner</source>
        <translation>右下角</translation>
    </message>
    <message>
        <source>Top %1</source>
        <extracomment>A launcher on the top side, by its column.</extracomment>
        <translation>上边%1</translation>
    </message>
    <message>
        <source>Bottom %1</source>
        <extracomment>A launcher on the bottom side, by its column.</extracomment>
        <translation>下边%1</translation>
    </message>
    <message>
        <source>Left %1</source>
        <extracomment>A launcher on the left side, by its row.</extracomment>
        <translation>左边%1</translation>
    </message>
    <message>
        <source>Right %1</source>
        <extracomment>A launcher on the right side, by its row.</extracomment>
        <translation>右边%1</translation>
    </message>
    <message>
        <source>blocked by the %1 block in flight</source>
        <translation>被飞行中的%1方块挡住</translation>
    </message>
    <message>
        <source>blocked by %1</source>
        <translation>被%1挡住</translation>
    </message>
    <message>
        <source>the level ends before it lands</source>
        <translation>方块停下之前本关就会结束</translation>
    </message>
    <message>
        <source>hits %1 at %2, it turns %3, lands at %4</source>
        <extracomment>A shot&apos;s preview: what it hits, where, what that turns into, where the fired block lands.</extracomment>
        <translation>击中%2的%1，使其变为%3，停在%4</translation>
    </message>
    <message>
        <source>stops at a vanishing block at %1, lands at %2</source>
        <translation>被%1正在消失的方块挡下，停在%2</translation>
    </message>
    <message>
        <source>clear path</source>
        <translation>路径畅通</translation>
    </message>
    <message>
        <source>clear path; as it leaves, %1 vanish</source>
        <translation>路径畅通，飞出时%1消失</translation>
    </message>
    <message>
        <source>%1; no line</source>
        <translation>%1，不成线</translation>
    </message>
    <message>
        <source>%1; makes %2, they vanish</source>
        <translation>%1，%2连成一线后消失</translation>
    </message>
    <message>
        <source>Colour cycle: green, teal, blue, purple, red, orange, then green again</source>
        <translation>颜色循环：绿色、青色、蓝色、紫色、红色、橙色，然后回到绿色</translation>
    </message>
    <message>
        <source>Queue: %1</source>
        <translation>接下来的方块：%1</translation>
    </message>
    <message>
        <source>%1. %2. %3. %4. %5. %6.</source>
        <extracomment>The panel&apos;s first six lines as sentences.</extracomment>
        <translation>%1。%2。%3。%4。%5。%6。</translation>
    </message>
    <message>
        <source> %1</source>
        <translation> %1</translation>
    </message>
    <message numerus="yes">
        <source>%n empty</source>
        <extracomment>How many empty cells follow one another in front of a launcher.</extracomment>
        <translation>
            <numerusform>空%n格</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 at %2</source>
        <translation>%2有%1</translation>
    </message>
    <message>
        <source>%1: all empty</source>
        <translation>%1：全部为空</translation>
    </message>
    <message>
        <source>Row %1: %2. </source>
        <translation>第%1行：%2。 </translation>
    </message>
    <message>
        <source>The board is empty.</source>
        <translation>盘面为空。</translation>
    </message>
    <message>
        <source>%1 on the board.</source>
        <translation>盘面上共有%1。</translation>
    </message>
    <message>
        <source>Column %1 is outside the board.</source>
        <translation>第%1列在盘面之外。</translation>
    </message>
    <message>
        <source>%1 at row %2</source>
        <translation>第%2行有%1</translation>
    </message>
    <message>
        <source>Column %1: empty.</source>
        <translation>第%1列：空。</translation>
    </message>
    <message>
        <source>Column %1: %2.</source>
        <translation>第%1列：%2。</translation>
    </message>
    <message>
        <source>above</source>
        <translation>上方</translation>
    </message>
    <message>
        <source>above right</source>
        <translation>右上</translation>
    </message>
    <message>
        <source>right</source>
        <translation>右方</translation>
    </message>
    <message>
        <source>below right</source>
        <translation>右下</translation>
    </message>
    <message>
        <source>below</source>
        <translation>下方</translation>
    </message>
    <message>
        <source>below left</source>
        <translation>左下</translation>
    </message>
    <message>
        <source>left</source>
        <translation>左方</translation>
    </message>
    <message>
        <source>above left</source>
        <translation>左上</translation>
    </message>
    <message>
        <source>off the board</source>
        <translation>盘面外</translation>
    </message>
    <message>
        <source>Around %1, %2: %3.</source>
        <translation>%1，%2，周围：%3。</translation>
    </message>
    <message>
        <source>%1 launchers ring the %2 by %2 board, %2 on each side firing straight across and one at each corner firing diagonally; the arrow keys walk along the sides and turn at the corners, and an arrow pointing into the board jumps straight across to the facing launcher.</source>
        <translation>%1个发射器环绕着%2×%2的盘面：每边%2个，笔直射向对面，四角各1个，沿对角线发射。方向键沿各边移动，在角上转弯；指向盘面内部的方向键会直接跳到正对面的发射器。</translation>
    </message>
    <message>
        <source>the %1 block on %2 is gone</source>
        <translation>%2上的%1方块已消失</translation>
    </message>
    <message>
        <source>the %1 block in flight stays at %2</source>
        <translation>飞行中的%1方块停在%2</translation>
    </message>
    <message numerus="yes">
        <source>automatic launch of %1 from %2, %n points off</source>
        <translation>
            <numerusform>从%2自动发射%1，扣%n分</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 flew off the board</source>
        <translation>%1飞出了盘面</translation>
    </message>
    <message>
        <source>%1 was lost at a blocked launcher</source>
        <translation>%1在被堵住的发射器处丢失</translation>
    </message>
    <message>
        <source>%1 landed at %2 in front of a vanishing block</source>
        <translation>%1停在%2，前方是正在消失的方块</translation>
    </message>
    <message>
        <source>%1 landed at %2; the %3 it hit turned %4</source>
        <translation>%1停在%2，被击中的%3变为%4</translation>
    </message>
    <message>
        <source>%1 vanished</source>
        <translation>%1消失</translation>
    </message>
    <message numerus="yes">
        <source>%1 vanished, a %n point bonus, score %2</source>
        <translation>
            <numerusform>%1消失，奖励%n分，得分%2</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 vanished, %n point, score %2</source>
        <translation>
            <numerusform>%1消失，%n分，得分%2</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 vanished, %n points, score %2</source>
        <translation>
            <numerusform>%1消失，%n分，得分%2</numerusform>
        </translation>
    </message>
    <message>
        <source>Level %1, score %2</source>
        <translation>第%1关，得分%2</translation>
    </message>
    <message numerus="yes">
        <source>%n seconds</source>
        <translation>
            <numerusform>还剩%n秒</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 left</source>
        <translation>剩余%1</translation>
    </message>
    <message>
        <source>no blocks left</source>
        <translation>方块已用完</translation>
    </message>
    <message numerus="yes">
        <source>%n %1</source>
        <comment>count and colour</comment>
        <extracomment>A count and a colour: &quot;3 red&quot;.</extracomment>
        <translation>
            <numerusform>%n个%1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>hits %1 at %2, a run of %n changes, lands at %3</source>
        <extracomment>A strategic shot&apos;s preview: the first block hit, where, how many blocks change, where it lands.</extracomment>
        <translation>
            <numerusform>击中%2的%1，连续%n个方块变色，停在%3</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 %2</source>
        <comment>colour and column</comment>
        <extracomment>A block in a row of the board: its colour and column.</extracomment>
        <translation>%1%2</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <comment>direction and what is there</comment>
        <translation>%1%2</translation>
    </message>
    <message numerus="yes">
        <source>%1 landed at %2; the run of %n it hit changed colour</source>
        <translation>
            <numerusform>%1停在%2，被击中的连续%n个方块变色</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>gyrell::Fullscreen</name>
    <message>
        <source>&amp;Full Screen</source>
        <translation>全屏(&amp;F)</translation>
    </message>
</context>
<context>
    <name>gyrell::TGyrellform</name>
    <message>
        <source>&amp;Game</source>
        <translation>游戏(&amp;G)</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>新游戏(&amp;N)</translation>
    </message>
    <message>
        <source>&amp;Preferences</source>
        <translation>首选项(&amp;P)</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>帮助(&amp;H)</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>退出(&amp;Q)</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>视图(&amp;V)</translation>
    </message>
</context>
<context>
    <name>gyrell::THelpdialog</name>
    <message>
        <source>About</source>
        <translation>关于</translation>
    </message>
    <message>
        <source>The Gyrell</source>
        <extracomment>The game&apos;s name as the title of its credits.</extracomment>
        <translation>The Gyrell</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>No Warrenty is stated or implied for this product.  We are not responsible in any way for any damages incurred to you or your computer while using it.</source>
        <translation>本产品不提供任何明示或暗示的担保。对于使用本产品期间给你或你的计算机造成的任何损害，我们概不负责。</translation>
    </message>
    <message>
        <source>The object of this game is to score points by creating rows of three or more blocks of the same colour.  You can &apos;fire&apos; the block shown in the status box by clicking on one of the turquoise squares around the edge of the screen.</source>
        <translation>本游戏的目标是让三个或更多同色方块连成一线来得分。点击屏幕边缘的绿松石色方格（发射器）之一，即可“发射”状态栏中显示的方块。</translation>
    </message>
    <message>
        <source>The catch is that, when a block is hit, it changes colour according to the pattern on the top right side of the screen.</source>
        <translation>难点在于：方块被击中后，会按照屏幕右上方所示的顺序改变颜色。</translation>
    </message>
    <message>
        <source>In arcade mode, there is a timer running.  If it runs out the current block is fired randomly and you lose points.</source>
        <translation>在街机模式下，计时器一直在走。时间耗尽时，当前方块会被随机发射，并扣除分数。</translation>
    </message>
    <message>
        <source>The number of blocks is limited; you obtain more by creating rows, but the number obtained is proportional to the number you already have.</source>
        <translation>方块数量有限；连成一线可以获得更多方块，但获得的数量与你现有的数量成比例。</translation>
    </message>
    <message>
        <source>You proceed to the next level by creating a row of the length specified by  the &apos;blocks to next level&apos; display.  This number starts at 3 and increases to a maximum of 5.  At the higher levels you get more points, but the timer is faster.</source>
        <translation>连成的一线达到“下一关所需”所显示的长度，即可进入下一关。这个数字从3开始，最多增加到5。关卡越高，得分越多，但计时器也越快。</translation>
    </message>
    <message>
        <source>In strategic mode, all blocks in a row are cycled on one when hit.</source>
        <translation>在策略模式下，一串相连的方块被击中时，其中所有方块都会变为下一种颜色。</translation>
    </message>
    <message>
        <source>You have a limited number of blocks to complete your task, and receive more on the next level.</source>
        <translation>完成任务可用的方块数量有限，进入下一关时会得到补充。</translation>
    </message>
    <message>
        <source>You proceed to the next level by reducing the number of blocks on the screen below 8.</source>
        <translation>将屏幕上的方块减少到8个以下，即可进入下一关。</translation>
    </message>
    <message>
        <source>Rules, pictures, sounds and tune made for this edition of the game. Written in C++ with Qt, SDL and FluidSynth.</source>
        <translation>规则、图像、音效和乐曲均为本版游戏专门制作。使用 C++ 编写，采用 Qt、SDL 和 FluidSynth。</translation>
    </message>
</context>
<context>
    <name>gyrell::TNewhigh</name>
    <message>
        <source>New High Score!</source>
        <translation>新的最高分！</translation>
    </message>
    <message>
        <source>Enter your name:</source>
        <translation>请输入你的名字：</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Your score of %1 takes place %2 of %3 in the high scores.</source>
        <translation>你的得分%1在最高分榜%3个名次中排第%2名。</translation>
    </message>
    <message>
        <source>That character cannot be kept in a name.</source>
        <translation>名字中不能使用这个字符。</translation>
    </message>
</context>
<context>
    <name>gyrell::TPreferencesdialog</name>
    <message>
        <source>Preferences</source>
        <translation>首选项</translation>
    </message>
    <message>
        <source>Starting level</source>
        <translation>起始关卡</translation>
    </message>
    <message>
        <source>Level 1</source>
        <translation>第1关</translation>
    </message>
    <message>
        <source>Level 5</source>
        <translation>第5关</translation>
    </message>
    <message>
        <source>Level 10</source>
        <translation>第10关</translation>
    </message>
    <message>
        <source>Sound</source>
        <translation>音效</translation>
    </message>
    <message>
        <source>Music</source>
        <translation>音乐</translation>
    </message>
    <message>
        <source>Training mode</source>
        <translation>训练模式</translation>
    </message>
    <message>
        <source>Game style</source>
        <translation>游戏风格</translation>
    </message>
    <message>
        <source>Arcade (Timer active, fired block changes the blocks it hits)</source>
        <translation>街机（计时器开启，发射的方块改变被它击中的方块）</translation>
    </message>
    <message>
        <source>Strategy (Timer inactive, fired block changes all blocks in its path)</source>
        <translation>策略（计时器关闭，发射的方块改变路径上的所有方块）</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>In training mode, the timer does not run and the block limit does not apply, but you do not score any points.  Are you sure you want to enable it?</source>
        <translation>在训练模式下，计时器不会运行，方块数量也不受限制，但你不会得到任何分数。确定要开启训练模式吗？</translation>
    </message>
</context>
<context>
    <name>gyrell::Viewmenu</name>
    <message>
        <source>Colour &amp;symbols</source>
        <translation>颜色符号(&amp;S)</translation>
    </message>
    <message>
        <source>&amp;Language</source>
        <extracomment>The View menu&apos;s submenu of languages.</extracomment>
        <translation>语言(&amp;L)</translation>
    </message>
    <message>
        <source>System default</source>
        <extracomment>The language the desktop is set to.</extracomment>
        <translation>系统默认</translation>
    </message>
</context>
<context>
    <name>gyrell::Zoom</name>
    <message>
        <source>Zoom &amp;In</source>
        <translation>放大(&amp;I)</translation>
    </message>
    <message>
        <source>Zoom &amp;Out</source>
        <translation>缩小(&amp;O)</translation>
    </message>
    <message>
        <source>&amp;Actual Size</source>
        <translation>实际大小(&amp;A)</translation>
    </message>
</context>
</TS>
