<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_TW">
<context>
    <name>Access</name>
    <message>
        <source>%1 %2 to %3</source>
        <extracomment>What changed since the player last asked: &quot;Score 12 to 15&quot;.</extracomment>
        <translation>%1從%2變為%3</translation>
    </message>
    <message>
        <source>No launcher that way</source>
        <translation>那個方向沒有發射器</translation>
    </message>
    <message>
        <source>A board of 16 by 16 cells. 68 launchers round it, 16 a side and 4 corners. Keys: S status, L line, B board, Q queue, R repeat, C changes, K column, A around, W ring. Arrows, Home, End, Page Up, Page Down, O and numbers aim. Space fires. F1 lists every key.</source>
        <extracomment>Said once when a screen-reader user first reaches the board; the key letters stay as they are.</extracomment>
        <translation>盤面為16×16格。四周有68個發射器，每邊16個，四角各1個。按鍵：S 狀態，L 彈道，B 盤面，Q 佇列，R 重複，C 變化，K 直行，A 周圍，W 外圈。方向鍵、Home、End、Page Up、Page Down、O 和數字鍵用來瞄準。空白鍵發射。F1 列出所有按鍵。</translation>
    </message>
    <message>
        <source>Coming: %1</source>
        <translation>接下來的方塊：%1</translation>
    </message>
    <message>
        <source>Score</source>
        <translation>分數</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>關卡</translation>
    </message>
    <message>
        <source>Blocks left</source>
        <translation>剩餘方塊</translation>
    </message>
    <message>
        <source>%1, was %2</source>
        <translation>%1，原本是%2</translation>
    </message>
    <message numerus="yes">
        <source>%n more cells changed</source>
        <translation>
            <numerusform>另有%n格有變化</numerusform>
        </translation>
    </message>
    <message>
        <source>Nothing changed since you last asked</source>
        <translation>自上次查詢以來沒有變化</translation>
    </message>
    <message>
        <source>. </source>
        <translation>。 </translation>
    </message>
    <message>
        <source>Board</source>
        <translation>盤面</translation>
    </message>
    <message>
        <source>16 rows of 16 cells</source>
        <translation>16列，每列16格</translation>
    </message>
    <message>
        <source>column %1</source>
        <translation>第%1行</translation>
    </message>
    <message>
        <source>row %1</source>
        <translation>第%1列</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>狀態</translation>
    </message>
    <message>
        <source>Playfield</source>
        <translation>遊戲區</translation>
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
        <translation>用法：%1 [選項]...
玩 The Gyrell，一款益智街機遊戲：向盤面發射彩色方塊，
消除三個以上連成一線的同色方塊。

      --help     顯示這份說明並離開
      --version  顯示版本資訊並離開

Qt 本身的選項，例如 -platform NAME、-display DISPLAY 和 -style STYLE，
會傳給 Qt。

遊戲的設定、最高分和遊戲時間儲存在
$XDG_DATA_HOME/gyrell/gyrell.cfg（預設為 ~/.local/share/gyrell/gyrell.cfg）。
縮放和顏色符號儲存在
$XDG_CONFIG_HOME/gyrell/view.ini（預設為 ~/.config/gyrell/view.ini）。

回報錯誤：&lt;https://github.com/gyrell/gyrell/issues&gt;
The Gyrell 首頁：&lt;https://github.com/gyrell/gyrell&gt;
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
Copyright (C) 2026 The Gyrell 開發者
授權條款 GPLv3+：GNU GPL 第 3 版或更新版本 &lt;https://gnu.org/licenses/gpl.html&gt;。
這是自由軟體：您可以自由修改和重新散布。
在法律允許的範圍內，不提供任何擔保。
</translation>
    </message>
    <message>
        <source>%1: write error
</source>
        <translation>%1：寫入錯誤
</translation>
    </message>
    <message>
        <source>%1: %2 &apos;%3&apos;
Try &apos;%1 --help&apos; for more information.
</source>
        <translation>%1：%2 &apos;%3&apos;
請執行 &apos;%1 --help&apos; 以取得更多資訊。
</translation>
    </message>
    <message>
        <source>extra operand</source>
        <translation>多餘的運算元</translation>
    </message>
    <message>
        <source>%1: option &apos;%2&apos; doesn&apos;t allow an argument
Try &apos;%1 --help&apos; for more information.
</source>
        <translation>%1：選項 &apos;%2&apos; 不接受引數
請執行 &apos;%1 --help&apos; 以取得更多資訊。
</translation>
    </message>
    <message>
        <source>unrecognized option</source>
        <translation>無法辨識的選項</translation>
    </message>
</context>
<context>
    <name>Files</name>
    <message>
        <source>Disk full</source>
        <translation>磁碟已滿</translation>
    </message>
    <message>
        <source>Read beyond end of file</source>
        <translation>讀取超出了檔案結尾</translation>
    </message>
    <message>
        <source>

The old file was kept as &quot;%1&quot;. The game starts with the default settings.</source>
        <translation>

舊檔案已保留為「%1」。遊戲將以預設設定啟動。</translation>
    </message>
    <message>
        <source>

The file is in use by another program; this game&apos;s results are kept in &quot;%1&quot; and will be added at the next start.</source>
        <translation>

這個檔案正由另一個程式使用；本局遊戲的結果已存放在「%1」，下次啟動時會加入。</translation>
    </message>
    <message>
        <source>File not found</source>
        <translation>找不到檔案</translation>
    </message>
    <message>
        <source>Path not found</source>
        <translation>找不到路徑</translation>
    </message>
    <message>
        <source>File access denied</source>
        <translation>檔案存取遭拒</translation>
    </message>
    <message>
        <source>Too many open files</source>
        <translation>開啟的檔案過多</translation>
    </message>
    <message>
        <source>I/O error</source>
        <translation>輸入/輸出錯誤</translation>
    </message>
    <message>
        <source>File not open</source>
        <translation>檔案未開啟</translation>
    </message>
    <message>
        <source>Too many symbolic links</source>
        <translation>符號連結層數過多</translation>
    </message>
    <message>
        <source>File name too long</source>
        <translation>檔案名稱過長</translation>
    </message>
    <message>
        <source>Not enough memory</source>
        <translation>記憶體不足</translation>
    </message>
    <message>
        <source>I/O error %1</source>
        <translation>輸入/輸出錯誤 %1</translation>
    </message>
    <message>
        <source>Too many kept files</source>
        <translation>保留的檔案過多</translation>
    </message>
</context>
<context>
    <name>Game</name>
    <message>
        <source>Are you sure you want to start a new game?</source>
        <translation>確定要開始新遊戲嗎？</translation>
    </message>
    <message>
        <source>Game Over: You ran out of blocks.</source>
        <translation>遊戲結束：方塊已用完。</translation>
    </message>
    <message numerus="yes">
        <source>%n point bonus!</source>
        <extracomment>The panel&apos;s bonus line; at most 34 characters.</extracomment>
        <translation>
            <numerusform>獎勵%n分！</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n point bonus for blocks remaining!</source>
        <extracomment>The panel&apos;s bonus line after a strategic level; at most 34 characters.</extracomment>
        <translation>
            <numerusform>剩餘方塊獎勵%n分！</numerusform>
        </translation>
    </message>
    <message>
        <source>You are now entering level %1.</source>
        <translation>進入第%1關。</translation>
    </message>
    <message numerus="yes">
        <source>You are now entering level %1, where you will have to simultaneously eliminate %n blocks.</source>
        <translation>
            <numerusform>進入第%1關，這一關必須一次同時消除%n個方塊。</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Keylist</name>
    <message>
        <source>Aim and fire</source>
        <translation>瞄準與發射</translation>
    </message>
    <message>
        <source>Arrow keys</source>
        <translation>方向鍵</translation>
    </message>
    <message>
        <source>move between launchers</source>
        <translation>在發射器之間移動</translation>
    </message>
    <message>
        <source>Space or Enter</source>
        <translation>空白鍵或 Enter 鍵</translation>
    </message>
    <message>
        <source>fires</source>
        <translation>發射</translation>
    </message>
    <message>
        <source>Quick moves</source>
        <translation>快速移動</translation>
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
        <translation>跳到這一邊的兩端</translation>
    </message>
    <message>
        <source>Page Up and Page Down</source>
        <translation>Page Up 和 Page Down</translation>
    </message>
    <message>
        <source>to the same number on the side before or after</source>
        <translation>跳到前一邊或後一邊的同一編號</translation>
    </message>
    <message>
        <source>to the launcher opposite</source>
        <translation>跳到對面的發射器</translation>
    </message>
    <message>
        <source>a number from 1 to 16 (0 for 10)</source>
        <translation>數字 1 到 16（0 代表 10）</translation>
    </message>
    <message>
        <source>to that launcher on the side</source>
        <translation>跳到這一邊對應編號的發射器</translation>
    </message>
    <message>
        <source>Review keys, spoken by a screen reader</source>
        <translation>檢視鍵（由螢幕閱讀器朗讀）</translation>
    </message>
    <message>
        <source>status</source>
        <translation>狀態</translation>
    </message>
    <message>
        <source>the line in front of the launcher</source>
        <translation>發射器前方的彈道</translation>
    </message>
    <message>
        <source>the blocks row by row</source>
        <translation>逐列讀出方塊</translation>
    </message>
    <message>
        <source>the coming blocks</source>
        <translation>接下來的方塊</translation>
    </message>
    <message>
        <source>say the last thing again</source>
        <translation>重複上一句</translation>
    </message>
    <message>
        <source>what changed since the last C</source>
        <translation>自上次按 C 以來的變化</translation>
    </message>
    <message>
        <source>the column where the shot would land</source>
        <translation>方塊發射後停下的直行</translation>
    </message>
    <message>
        <source>the cells around it</source>
        <translation>周圍的格子</translation>
    </message>
    <message>
        <source>the ring&apos;s shape</source>
        <translation>外圈的形狀</translation>
    </message>
    <message>
        <source>help</source>
        <translation>說明</translation>
    </message>
    <message>
        <source>In full screen</source>
        <translation>全螢幕時</translation>
    </message>
    <message>
        <source>Escape</source>
        <translation>Esc 鍵</translation>
    </message>
    <message>
        <source>back to the window</source>
        <translation>回到視窗</translation>
    </message>
    <message>
        <source>Alt</source>
        <translation>Alt 鍵</translation>
    </message>
    <message>
        <source>shows the menu bar</source>
        <translation>顯示選單列</translation>
    </message>
    <message>
        <source>Game pad</source>
        <translation>遊戲手把</translation>
    </message>
    <message>
        <source>With a game pad: </source>
        <translation>使用遊戲手把時： </translation>
    </message>
    <message>
        <source> and </source>
        <translation> 以及 </translation>
    </message>
    <message>
        <source>the d-pad or the left stick</source>
        <translation>十字鍵或左搖桿</translation>
    </message>
    <message>
        <source>moves between launchers</source>
        <translation>在發射器之間移動</translation>
    </message>
    <message>
        <source>the shoulder buttons</source>
        <translation>肩鍵</translation>
    </message>
    <message>
        <source> are </source>
        <translation> 相當於 </translation>
    </message>
    <message>
        <source>the triggers</source>
        <translation>扳機鍵</translation>
    </message>
    <message>
        <source>the stick clicks</source>
        <translation>按下搖桿</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Start 鍵</translation>
    </message>
    <message>
        <source>opens the Game menu</source>
        <translation>開啟遊戲選單</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Back 鍵</translation>
    </message>
    <message>
        <source>the View menu</source>
        <translation>開啟檢視選單</translation>
    </message>
    <message>
        <source>Game pad in menus, boxes and dialogs</source>
        <translation>在選單、方框和對話框中使用遊戲手把</translation>
    </message>
    <message>
        <source>in boxes </source>
        <translation>在選單和對話框中， </translation>
    </message>
    <message>
        <source>the d-pad</source>
        <translation>十字鍵</translation>
    </message>
    <message>
        <source>moves</source>
        <translation>移動焦點</translation>
    </message>
    <message>
        <source>presses</source>
        <translation>按下按鈕</translation>
    </message>
    <message>
        <source> is </source>
        <translation> 相當於 </translation>
    </message>
    <message>
        <source>Keys</source>
        <translation>按鍵列表</translation>
    </message>
    <message>
        <source>Key</source>
        <extracomment>The key list&apos;s column headings.</extracomment>
        <translation>按鍵</translation>
    </message>
    <message>
        <source>What it does</source>
        <translation>作用</translation>
    </message>
    <message>
        <source>%1 menu (%2)</source>
        <extracomment>A key list heading: the menu&apos;s name and the key that opens it.</extracomment>
        <translation>%1選單（%2）</translation>
    </message>
    <message>
        <source> or </source>
        <extracomment>Between two keys that do the same, as in &quot;Ctrl++ or Ctrl+=&quot;.</extracomment>
        <translation> 或 </translation>
    </message>
    <message>
        <source>&amp;Keys</source>
        <translation>按鍵列表(&amp;K)</translation>
    </message>
</context>
<context>
    <name>Launcher</name>
    <message>
        <source>The Gyrell cannot start: HOME is not set and user %1 has no home folder.</source>
        <translation>The Gyrell 無法啟動：未設定 HOME，且使用者 %1 沒有主資料夾。</translation>
    </message>
    <message>
        <source>The Gyrell cannot start: its folder %1 for the settings and high scores cannot be made (%2).</source>
        <translation>The Gyrell 無法啟動：無法建立存放設定與最高分的資料夾 %1（%2）。</translation>
    </message>
    <message>
        <source>The Gyrell cannot start: the sound %1 cannot be linked into %2 (%3).</source>
        <translation>The Gyrell 無法啟動：無法將音效檔 %1 連結到 %2（%3）。</translation>
    </message>
</context>
<context>
    <name>Main</name>
    <message>
        <source>Out of memory</source>
        <translation>記憶體不足</translation>
    </message>
</context>
<context>
    <name>Panel</name>
    <message>
        <source>Score:</source>
        <extracomment>The panel&apos;s captions; the number follows each at once, and the line must fit the panel at its width of 27 &quot;0&quot; digits.</extracomment>
        <translation>分數：</translation>
    </message>
    <message>
        <source>Next block:</source>
        <translation>下一個方塊：</translation>
    </message>
    <message>
        <source>Training mode active</source>
        <translation>練習模式已開啟</translation>
    </message>
    <message>
        <source>Strategic mode active</source>
        <translation>策略模式已開啟</translation>
    </message>
    <message>
        <source>Countdown:</source>
        <translation>倒數計時：</translation>
    </message>
    <message>
        <source>Blocks left:</source>
        <translation>剩餘方塊：</translation>
    </message>
    <message>
        <source>Level:</source>
        <translation>關卡：</translation>
    </message>
    <message>
        <source>Blocks to next level:</source>
        <translation>下一關所需：</translation>
    </message>
    <message>
        <source>Blocks to eliminate:</source>
        <translation>待消除方塊：</translation>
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
        <translation>您已經玩了 The Gyrell %1%2%3。</translation>
    </message>
    <message numerus="yes">
        <source>%n hour</source>
        <translation>
            <numerusform>%n小時</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n hours</source>
        <translation>
            <numerusform>%n小時</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n minute</source>
        <translation>
            <numerusform>%n分鐘</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n minutes</source>
        <translation>
            <numerusform>%n分鐘</numerusform>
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
        <translation>復原(&amp;U)</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>重做(&amp;R)</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>剪下(&amp;T)</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>複製(&amp;C)</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>貼上(&amp;P)</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>刪除</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>全部選擇</translation>
    </message>
</context>
<context>
    <name>QPlatformTheme</name>
    <message>
        <source>OK</source>
        <translation>確定</translation>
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
        <translation>關閉</translation>
    </message>
</context>
<context>
    <name>Session</name>
    <message>
        <source>There is no configuration file in the current directly, so sound and music have been deactivated.  To activate them, open the GAME menu and select PREFERENCES.</source>
        <translation>目前的目錄中沒有設定檔，因此音效和音樂已關閉。若要開啟，請開啟「遊戲」選單並選擇「偏好設定」。</translation>
    </message>
</context>
<context>
    <name>Sound</name>
    <message>
        <source>%1: the file is empty</source>
        <translation>%1：檔案是空的</translation>
    </message>
    <message>
        <source>%1: cannot load the General MIDI soundfont %2</source>
        <translation>%1：無法載入 General MIDI 音色庫 %2</translation>
    </message>
    <message>
        <source>No sound device is available, so the game is played without sound and music.</source>
        <translation>沒有可用的音效裝置，遊戲將在沒有音效和音樂的情況下進行。</translation>
    </message>
    <message>
        <source>%1: the file is too large for a sound (at most %2 MB)</source>
        <translation>%1：檔案太大，無法當作音效（上限 %2 MB）</translation>
    </message>
    <message>
        <source>%1: the file is too large for a sound (%2 MB; at most %3 MB)</source>
        <translation>%1：檔案太大，無法當作音效（%2 MB；上限 %3 MB）</translation>
    </message>
    <message>
        <source>%1: not a sound file but a device, pipe or socket</source>
        <translation>%1：不是音效檔，而是裝置、管線或通訊端</translation>
    </message>
    <message>
        <source>%1: the wave file holds no sound</source>
        <translation>%1：這個 WAV 檔中沒有聲音</translation>
    </message>
    <message>
        <source>%1: the sound is too long (%2 seconds; an effect may last at most %3)</source>
        <translation>%1：聲音太長（%2秒；音效最長%3秒）</translation>
    </message>
</context>
<context>
    <name>Words</name>
    <message>
        <source>row %1, column %2</source>
        <translation>第%1橫列，第%2直行</translation>
    </message>
    <message>
        <source>row %1</source>
        <translation>第%1列</translation>
    </message>
    <message>
        <source>column %1</source>
        <translation>第%1行</translation>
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
            <numerusform>%n個方塊</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n blocks</source>
        <translation>
            <numerusform>%n個方塊</numerusform>
        </translation>
    </message>
    <message>
        <source>a vanishing block</source>
        <translation>正在消失的方塊</translation>
    </message>
    <message>
        <source>Score: %1</source>
        <translation>分數：%1</translation>
    </message>
    <message>
        <source>Next block: %1</source>
        <translation>下一個方塊：%1</translation>
    </message>
    <message>
        <source>Training mode active</source>
        <translation>練習模式已開啟</translation>
    </message>
    <message>
        <source>Strategic mode active</source>
        <translation>策略模式已開啟</translation>
    </message>
    <message numerus="yes">
        <source>Countdown: %n seconds</source>
        <translation>
            <numerusform>倒數計時：%n秒</numerusform>
        </translation>
    </message>
    <message>
        <source>Blocks left: %1</source>
        <translation>剩餘方塊：%1</translation>
    </message>
    <message>
        <source>Level: %1</source>
        <translation>關卡：%1</translation>
    </message>
    <message>
        <source>Blocks to next level: %1</source>
        <translation>下一關所需方塊：%1</translation>
    </message>
    <message>
        <source>Blocks to eliminate: %1</source>
        <translation>待消除方塊：%1</translation>
    </message>
    <message>
        <source>High score %1 - %2: %3</source>
        <extracomment>A high-score line: place, name, score.</extracomment>
        <translation>最高分第%1名 %2：%3</translation>
    </message>
    <message>
        <source>green</source>
        <translation>綠色</translation>
    </message>
    <message>
        <source>teal</source>
        <translation>藍綠色</translation>
    </message>
    <message>
        <source>blue</source>
        <translation>藍色</translation>
    </message>
    <message>
        <source>purple</source>
        <translation>紫色</translation>
    </message>
    <message>
        <source>red</source>
        <translation>紅色</translation>
    </message>
    <message>
        <source>orange</source>
        <translation>橘色</translation>
    </message>
    <message>
        <source>vanishing, %1 of 5</source>
        <translation>正在消失，第%1階段，共5階段</translation>
    </message>
    <message>
        <source>launcher, flashing</source>
        <translation>發射器，閃爍中</translation>
    </message>
    <message>
        <source>launcher</source>
        <translation>發射器</translation>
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
        <translation>上邊%1</translation>
    </message>
    <message>
        <source>Bottom %1</source>
        <extracomment>A launcher on the bottom side, by its column.</extracomment>
        <translation>下邊%1</translation>
    </message>
    <message>
        <source>Left %1</source>
        <extracomment>A launcher on the left side, by its row.</extracomment>
        <translation>左邊%1</translation>
    </message>
    <message>
        <source>Right %1</source>
        <extracomment>A launcher on the right side, by its row.</extracomment>
        <translation>右邊%1</translation>
    </message>
    <message>
        <source>blocked by the %1 block in flight</source>
        <translation>被飛行中的%1方塊擋住</translation>
    </message>
    <message>
        <source>blocked by %1</source>
        <translation>被%1擋住</translation>
    </message>
    <message>
        <source>the level ends before it lands</source>
        <translation>方塊停下之前這一關就會結束</translation>
    </message>
    <message>
        <source>hits %1 at %2, it turns %3, lands at %4</source>
        <extracomment>A shot&apos;s preview: what it hits, where, what that turns into, where the fired block lands.</extracomment>
        <translation>擊中%2的%1，使它變成%3，停在%4</translation>
    </message>
    <message>
        <source>stops at a vanishing block at %1, lands at %2</source>
        <translation>被%1正在消失的方塊擋下，停在%2</translation>
    </message>
    <message>
        <source>clear path</source>
        <translation>路徑暢通</translation>
    </message>
    <message>
        <source>clear path; as it leaves, %1 vanish</source>
        <translation>路徑暢通，飛出時%1消失</translation>
    </message>
    <message>
        <source>%1; no line</source>
        <translation>%1，不成線</translation>
    </message>
    <message>
        <source>%1; makes %2, they vanish</source>
        <translation>%1，%2連成一線後消失</translation>
    </message>
    <message>
        <source>Colour cycle: green, teal, blue, purple, red, orange, then green again</source>
        <translation>顏色循環：綠色、藍綠色、藍色、紫色、紅色、橘色，然後回到綠色</translation>
    </message>
    <message>
        <source>Queue: %1</source>
        <translation>接下來的方塊：%1</translation>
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
        <translation>%1：全部是空的</translation>
    </message>
    <message>
        <source>Row %1: %2. </source>
        <translation>第%1列：%2。 </translation>
    </message>
    <message>
        <source>The board is empty.</source>
        <translation>盤面是空的。</translation>
    </message>
    <message>
        <source>%1 on the board.</source>
        <translation>盤面上共有%1。</translation>
    </message>
    <message>
        <source>Column %1 is outside the board.</source>
        <translation>第%1行在盤面之外。</translation>
    </message>
    <message>
        <source>%1 at row %2</source>
        <translation>第%2列有%1</translation>
    </message>
    <message>
        <source>Column %1: empty.</source>
        <translation>第%1行：空。</translation>
    </message>
    <message>
        <source>Column %1: %2.</source>
        <translation>第%1行：%2。</translation>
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
        <translation>盤面外</translation>
    </message>
    <message>
        <source>Around %1, %2: %3.</source>
        <translation>%1，%2，周圍：%3。</translation>
    </message>
    <message>
        <source>%1 launchers ring the %2 by %2 board, %2 on each side firing straight across and one at each corner firing diagonally; the arrow keys walk along the sides and turn at the corners, and an arrow pointing into the board jumps straight across to the facing launcher.</source>
        <translation>%1個發射器環繞著%2×%2的盤面：每邊%2個，筆直射向對面，四角各1個，沿對角線發射。方向鍵沿著各邊移動，到角落時轉彎；指向盤面內部的方向鍵會直接跳到正對面的發射器。</translation>
    </message>
    <message>
        <source>the %1 block on %2 is gone</source>
        <translation>%2上的%1方塊已消失</translation>
    </message>
    <message>
        <source>the %1 block in flight stays at %2</source>
        <translation>飛行中的%1方塊停在%2</translation>
    </message>
    <message numerus="yes">
        <source>automatic launch of %1 from %2, %n points off</source>
        <translation>
            <numerusform>從%2自動發射%1，扣%n分</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 flew off the board</source>
        <translation>%1飛出了盤面</translation>
    </message>
    <message>
        <source>%1 was lost at a blocked launcher</source>
        <translation>%1在被堵住的發射器處遺失</translation>
    </message>
    <message>
        <source>%1 landed at %2 in front of a vanishing block</source>
        <translation>%1停在%2，前方是正在消失的方塊</translation>
    </message>
    <message>
        <source>%1 landed at %2; the %3 it hit turned %4</source>
        <translation>%1停在%2，被擊中的%3變成%4</translation>
    </message>
    <message>
        <source>%1 vanished</source>
        <translation>%1消失</translation>
    </message>
    <message numerus="yes">
        <source>%1 vanished, a %n point bonus, score %2</source>
        <translation>
            <numerusform>%1消失，獎勵%n分，分數%2</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 vanished, %n point, score %2</source>
        <translation>
            <numerusform>%1消失，%n分，分數%2</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 vanished, %n points, score %2</source>
        <translation>
            <numerusform>%1消失，%n分，分數%2</numerusform>
        </translation>
    </message>
    <message>
        <source>Level %1, score %2</source>
        <translation>第%1關，分數%2</translation>
    </message>
    <message numerus="yes">
        <source>%n seconds</source>
        <translation>
            <numerusform>還剩%n秒</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 left</source>
        <translation>剩下%1</translation>
    </message>
    <message>
        <source>no blocks left</source>
        <translation>方塊已用完</translation>
    </message>
    <message numerus="yes">
        <source>%n %1</source>
        <comment>count and colour</comment>
        <extracomment>A count and a colour: &quot;3 red&quot;.</extracomment>
        <translation>
            <numerusform>%n個%1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>hits %1 at %2, a run of %n changes, lands at %3</source>
        <extracomment>A strategic shot&apos;s preview: the first block hit, where, how many blocks change, where it lands.</extracomment>
        <translation>
            <numerusform>擊中%2的%1，連續%n個方塊變色，停在%3</numerusform>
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
            <numerusform>%1停在%2，被擊中的連續%n個方塊變色</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>gyrell::Fullscreen</name>
    <message>
        <source>&amp;Full Screen</source>
        <translation>全螢幕(&amp;F)</translation>
    </message>
</context>
<context>
    <name>gyrell::TGyrellform</name>
    <message>
        <source>&amp;Game</source>
        <translation>遊戲(&amp;G)</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>新遊戲(&amp;N)</translation>
    </message>
    <message>
        <source>&amp;Preferences</source>
        <translation>偏好設定(&amp;P)</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>說明(&amp;H)</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>結束(&amp;Q)</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>檢視(&amp;V)</translation>
    </message>
</context>
<context>
    <name>gyrell::THelpdialog</name>
    <message>
        <source>About</source>
        <translation>關於</translation>
    </message>
    <message>
        <source>The Gyrell</source>
        <extracomment>The game&apos;s name as the title of its credits.</extracomment>
        <translation>The Gyrell</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>確定</translation>
    </message>
    <message>
        <source>No Warrenty is stated or implied for this product.  We are not responsible in any way for any damages incurred to you or your computer while using it.</source>
        <translation>本產品不提供任何明示或默示的擔保。對於使用期間對您或您的電腦造成的任何損害，我們概不負責。</translation>
    </message>
    <message>
        <source>The object of this game is to score points by creating rows of three or more blocks of the same colour.  You can &apos;fire&apos; the block shown in the status box by clicking on one of the turquoise squares around the edge of the screen.</source>
        <translation>這個遊戲的目標是讓三個以上同色方塊連成一線來得分。點一下畫面邊緣任一個土耳其藍方格（發射器），就能「發射」狀態欄中顯示的方塊。</translation>
    </message>
    <message>
        <source>The catch is that, when a block is hit, it changes colour according to the pattern on the top right side of the screen.</source>
        <translation>難處在於：方塊被擊中後，會依照畫面右上方顯示的順序改變顏色。</translation>
    </message>
    <message>
        <source>In arcade mode, there is a timer running.  If it runs out the current block is fired randomly and you lose points.</source>
        <translation>在街機模式中，計時器會一直走。時間用完時，目前的方塊會被隨機發射，而且會扣分。</translation>
    </message>
    <message>
        <source>The number of blocks is limited; you obtain more by creating rows, but the number obtained is proportional to the number you already have.</source>
        <translation>方塊數量有限；連成一線可以得到更多方塊，但得到的數量與您現有的數量成正比。</translation>
    </message>
    <message>
        <source>You proceed to the next level by creating a row of the length specified by  the &apos;blocks to next level&apos; display.  This number starts at 3 and increases to a maximum of 5.  At the higher levels you get more points, but the timer is faster.</source>
        <translation>連成的一線達到「下一關所需」顯示的長度，就能進入下一關。這個數字從3開始，最多增加到5。關卡越高，得分越多，但計時器也越快。</translation>
    </message>
    <message>
        <source>In strategic mode, all blocks in a row are cycled on one when hit.</source>
        <translation>在策略模式中，一串相連的方塊被擊中時，其中所有方塊都會變成下一種顏色。</translation>
    </message>
    <message>
        <source>You have a limited number of blocks to complete your task, and receive more on the next level.</source>
        <translation>完成任務可用的方塊數量有限，進入下一關時會再補充。</translation>
    </message>
    <message>
        <source>You proceed to the next level by reducing the number of blocks on the screen below 8.</source>
        <translation>把畫面上的方塊減少到8個以下，就能進入下一關。</translation>
    </message>
    <message>
        <source>Rules, pictures, sounds and tune made for this edition of the game. Written in C++ with Qt, SDL and FluidSynth.</source>
        <translation>規則、圖片、音效和樂曲都是為這個版本的遊戲專門製作。以 C++ 搭配 Qt、SDL 和 FluidSynth 撰寫。</translation>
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
        <translation>請輸入您的名字：</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>確定</translation>
    </message>
    <message>
        <source>Your score of %1 takes place %2 of %3 in the high scores.</source>
        <translation>您的分數%1在最高分排行榜%3個名次中排第%2名。</translation>
    </message>
    <message>
        <source>That character cannot be kept in a name.</source>
        <translation>名字中不能使用這個字元。</translation>
    </message>
</context>
<context>
    <name>gyrell::TPreferencesdialog</name>
    <message>
        <source>Preferences</source>
        <translation>偏好設定</translation>
    </message>
    <message>
        <source>Starting level</source>
        <translation>起始關卡</translation>
    </message>
    <message>
        <source>Level 1</source>
        <translation>第1關</translation>
    </message>
    <message>
        <source>Level 5</source>
        <translation>第5關</translation>
    </message>
    <message>
        <source>Level 10</source>
        <translation>第10關</translation>
    </message>
    <message>
        <source>Sound</source>
        <translation>音效</translation>
    </message>
    <message>
        <source>Music</source>
        <translation>音樂</translation>
    </message>
    <message>
        <source>Training mode</source>
        <translation>練習模式</translation>
    </message>
    <message>
        <source>Game style</source>
        <translation>遊戲風格</translation>
    </message>
    <message>
        <source>Arcade (Timer active, fired block changes the blocks it hits)</source>
        <translation>街機（計時器開啟，發射的方塊改變被它擊中的方塊）</translation>
    </message>
    <message>
        <source>Strategy (Timer inactive, fired block changes all blocks in its path)</source>
        <translation>策略（計時器關閉，發射的方塊改變路徑上的所有方塊）</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>確定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>In training mode, the timer does not run and the block limit does not apply, but you do not score any points.  Are you sure you want to enable it?</source>
        <translation>在練習模式中，計時器不會走，方塊數量也不受限制，但您不會得到任何分數。確定要開啟練習模式嗎？</translation>
    </message>
</context>
<context>
    <name>gyrell::Viewmenu</name>
    <message>
        <source>Colour &amp;symbols</source>
        <translation>顏色符號(&amp;S)</translation>
    </message>
    <message>
        <source>&amp;Language</source>
        <extracomment>The View menu&apos;s submenu of languages.</extracomment>
        <translation>語言(&amp;L)</translation>
    </message>
    <message>
        <source>System default</source>
        <extracomment>The language the desktop is set to.</extracomment>
        <translation>系統預設</translation>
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
        <translation>縮小(&amp;O)</translation>
    </message>
    <message>
        <source>&amp;Actual Size</source>
        <translation>實際大小(&amp;A)</translation>
    </message>
</context>
</TS>
