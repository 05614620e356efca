<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja">
<context>
    <name>Access</name>
    <message>
        <source>%1 %2 to %3</source>
        <extracomment>What changed since the player last asked: &quot;Score 12 to 15&quot;.</extracomment>
        <translation>%1 %2から%3</translation>
    </message>
    <message>
        <source>No launcher that way</source>
        <translation>その方向に発射台はありません</translation>
    </message>
    <message>
        <source>A board of 16 by 16 cells. 68 launchers round it, 16 a side and 4 corners. Keys: S status, L line, B board, Q queue, R repeat, C changes, K column, A around, W ring. Arrows, Home, End, Page Up, Page Down, O and numbers aim. Space fires. F1 lists every key.</source>
        <extracomment>Said once when a screen-reader user first reaches the board; the key letters stay as they are.</extracomment>
        <translation>16×16マスの盤面です。周りを68個の発射台が囲み、各辺に16個、四隅に4個あります。キー：S 状況、L 射線、B 盤面、Q この後のブロック、R 繰り返し、C 変化、K 列、A 周囲、W 外周。矢印、Home、End、Page Up、Page Down、O、数字で狙いを変えます。スペースで発射します。F1 ですべてのキーを一覧できます。</translation>
    </message>
    <message>
        <source>Coming: %1</source>
        <translation>この後のブロック：%1</translation>
    </message>
    <message>
        <source>Score</source>
        <translation>スコア</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>レベル</translation>
    </message>
    <message>
        <source>Blocks left</source>
        <translation>残りブロック</translation>
    </message>
    <message>
        <source>%1, was %2</source>
        <translation>%1、前は%2</translation>
    </message>
    <message numerus="yes">
        <source>%n more cells changed</source>
        <translation>
            <numerusform>ほかに%nマスが変化</numerusform>
        </translation>
    </message>
    <message>
        <source>Nothing changed since you last asked</source>
        <translation>前回の確認から変化はありません</translation>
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
        <translation>16行×16列のマス</translation>
    </message>
    <message>
        <source>column %1</source>
        <translation>%1列目</translation>
    </message>
    <message>
        <source>row %1</source>
        <translation>%1行目</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>状況</translation>
    </message>
    <message>
        <source>Playfield</source>
        <translation>プレイエリア</translation>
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
        <translation>使い方: %1 [オプション]...
パズル・アーケードゲーム The Gyrell を遊びます。色付きのブロックを盤面に
撃ち込み、同じ色を3個以上並べて消します。

      --help     このヘルプを表示して終了します
      --version  バージョン情報を表示して終了します

-platform NAME、-display DISPLAY、-style STYLE など、Qt 自身のオプションは
そのまま Qt に渡されます。

ゲームの設定、ハイスコア、プレイ時間の保存先:
$XDG_DATA_HOME/gyrell/gyrell.cfg (既定では ~/.local/share/gyrell/gyrell.cfg)
ズームと色記号の保存先:
$XDG_CONFIG_HOME/gyrell/view.ini (既定では ~/.config/gyrell/view.ini)

バグの報告先: &lt;https://github.com/gyrell/gyrell/issues&gt;
The Gyrell のホームページ: &lt;https://github.com/gyrell/gyrell&gt;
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
Copyright (C) 2026 The Gyrell 開発者
ライセンス GPLv3+: GNU GPL バージョン 3 以降 &lt;https://gnu.org/licenses/gpl.html&gt;
これはフリーソフトウェアです。自由に変更および再配布できます。
法律で認められる範囲で、一切の保証はありません。
</translation>
    </message>
    <message>
        <source>%1: write error
</source>
        <translation>%1: 書き込みエラー
</translation>
    </message>
    <message>
        <source>%1: %2 &apos;%3&apos;
Try &apos;%1 --help&apos; for more information.
</source>
        <translation>%1: %2 &apos;%3&apos;
詳しくは &apos;%1 --help&apos; を実行してください。
</translation>
    </message>
    <message>
        <source>extra operand</source>
        <translation>余分なオペランド</translation>
    </message>
    <message>
        <source>%1: option &apos;%2&apos; doesn&apos;t allow an argument
Try &apos;%1 --help&apos; for more information.
</source>
        <translation>%1: オプション &apos;%2&apos; は引数を取りません
詳しくは &apos;%1 --help&apos; を実行してください。
</translation>
    </message>
    <message>
        <source>unrecognized option</source>
        <translation>認識できないオプション</translation>
    </message>
</context>
<context>
    <name>Files</name>
    <message>
        <source>Disk full</source>
        <translation>ディスクがいっぱいです</translation>
    </message>
    <message>
        <source>Read beyond end of file</source>
        <translation>ファイルの終わりを越えて読み込もうとしました</translation>
    </message>
    <message>
        <source>

The old file was kept as &quot;%1&quot;. The game starts with the default settings.</source>
        <translation>

古いファイルは「%1」として残しました。ゲームは既定の設定で始まります。</translation>
    </message>
    <message>
        <source>

The file is in use by another program; this game&apos;s results are kept in &quot;%1&quot; and will be added at the next start.</source>
        <translation>

ファイルは別のプログラムが使用中です。今回のゲームの結果は「%1」に保存し、次回の起動時に追加します。</translation>
    </message>
    <message>
        <source>File not found</source>
        <translation>ファイルが見つかりません</translation>
    </message>
    <message>
        <source>Path not found</source>
        <translation>パスが見つかりません</translation>
    </message>
    <message>
        <source>File access denied</source>
        <translation>ファイルへのアクセスが拒否されました</translation>
    </message>
    <message>
        <source>Too many open files</source>
        <translation>開いているファイルが多すぎます</translation>
    </message>
    <message>
        <source>I/O error</source>
        <translation>入出力エラー</translation>
    </message>
    <message>
        <source>File not open</source>
        <translation>ファイルが開かれていません</translation>
    </message>
    <message>
        <source>Too many symbolic links</source>
        <translation>シンボリックリンクが多すぎます</translation>
    </message>
    <message>
        <source>File name too long</source>
        <translation>ファイル名が長すぎます</translation>
    </message>
    <message>
        <source>Not enough memory</source>
        <translation>メモリが足りません</translation>
    </message>
    <message>
        <source>I/O error %1</source>
        <translation>入出力エラー %1</translation>
    </message>
    <message>
        <source>Too many kept files</source>
        <translation>退避したファイルが多すぎます</translation>
    </message>
</context>
<context>
    <name>Game</name>
    <message>
        <source>Are you sure you want to start a new game?</source>
        <translation>新しいゲームを始めますか？</translation>
    </message>
    <message>
        <source>Game Over: You ran out of blocks.</source>
        <translation>ゲームオーバー：ブロックがなくなりました。</translation>
    </message>
    <message numerus="yes">
        <source>%n point bonus!</source>
        <extracomment>The panel&apos;s bonus line; at most 34 characters.</extracomment>
        <translation>
            <numerusform>%n点のボーナス！</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n point bonus for blocks remaining!</source>
        <extracomment>The panel&apos;s bonus line after a strategic level; at most 34 characters.</extracomment>
        <translation>
            <numerusform>残りブロックで%n点のボーナス！</numerusform>
        </translation>
    </message>
    <message>
        <source>You are now entering level %1.</source>
        <translation>レベル%1に進みます。</translation>
    </message>
    <message numerus="yes">
        <source>You are now entering level %1, where you will have to simultaneously eliminate %n blocks.</source>
        <translation>
            <numerusform>レベル%1に進みます。このレベルでは%n個のブロックを同時に消す必要があります。</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Keylist</name>
    <message>
        <source>Aim and fire</source>
        <translation>照準と発射</translation>
    </message>
    <message>
        <source>Arrow keys</source>
        <translation>矢印キー</translation>
    </message>
    <message>
        <source>move between launchers</source>
        <translation>発射台の間を移動</translation>
    </message>
    <message>
        <source>Space or Enter</source>
        <translation>スペースまたは Enter</translation>
    </message>
    <message>
        <source>fires</source>
        <translation>発射</translation>
    </message>
    <message>
        <source>Quick moves</source>
        <translation>すばやい移動</translation>
    </message>
    <message>
        <source>, and </source>
        <translation>、そして </translation>
    </message>
    <message>
        <source>Home and End</source>
        <translation>Home と End</translation>
    </message>
    <message>
        <source> go </source>
        <translation> </translation>
    </message>
    <message>
        <source>to the ends of the side</source>
        <translation>辺の両端へ移動</translation>
    </message>
    <message>
        <source>Page Up and Page Down</source>
        <translation>Page Up と Page Down</translation>
    </message>
    <message>
        <source>to the same number on the side before or after</source>
        <translation>前後の辺の同じ番号へ移動</translation>
    </message>
    <message>
        <source>to the launcher opposite</source>
        <translation>向かい側の発射台へ移動</translation>
    </message>
    <message>
        <source>a number from 1 to 16 (0 for 10)</source>
        <translation>1～16の数字（10は0）</translation>
    </message>
    <message>
        <source>to that launcher on the side</source>
        <translation>その辺の該当する発射台へ移動</translation>
    </message>
    <message>
        <source>Review keys, spoken by a screen reader</source>
        <translation>確認用キー（スクリーンリーダーが読み上げ）</translation>
    </message>
    <message>
        <source>status</source>
        <translation>状況</translation>
    </message>
    <message>
        <source>the line in front of the launcher</source>
        <translation>発射台の前の射線</translation>
    </message>
    <message>
        <source>the blocks row by row</source>
        <translation>盤面を1行ずつ</translation>
    </message>
    <message>
        <source>the coming blocks</source>
        <translation>この後のブロック</translation>
    </message>
    <message>
        <source>say the last thing again</source>
        <translation>直前の読み上げを繰り返す</translation>
    </message>
    <message>
        <source>what changed since the last C</source>
        <translation>前回のC以降の変化</translation>
    </message>
    <message>
        <source>the column where the shot would land</source>
        <translation>撃ったブロックが着地する列</translation>
    </message>
    <message>
        <source>the cells around it</source>
        <translation>周囲のマス</translation>
    </message>
    <message>
        <source>the ring&apos;s shape</source>
        <translation>外周の形</translation>
    </message>
    <message>
        <source>help</source>
        <translation>ヘルプ</translation>
    </message>
    <message>
        <source>In full screen</source>
        <translation>全画面表示中</translation>
    </message>
    <message>
        <source>Escape</source>
        <translation>Esc キー</translation>
    </message>
    <message>
        <source>back to the window</source>
        <translation>ウィンドウ表示に戻る</translation>
    </message>
    <message>
        <source>Alt</source>
        <translation>Alt キー</translation>
    </message>
    <message>
        <source>shows the menu bar</source>
        <translation>メニューバーを表示</translation>
    </message>
    <message>
        <source>Game pad</source>
        <translation>ゲームパッド</translation>
    </message>
    <message>
        <source>With a game pad: </source>
        <translation>ゲームパッドでは、 </translation>
    </message>
    <message>
        <source> and </source>
        <translation> そして </translation>
    </message>
    <message>
        <source>the d-pad or the left stick</source>
        <translation>十字キーまたは左スティック</translation>
    </message>
    <message>
        <source>moves between launchers</source>
        <translation>発射台の間を移動</translation>
    </message>
    <message>
        <source>the shoulder buttons</source>
        <translation>ショルダーボタン</translation>
    </message>
    <message>
        <source> are </source>
        <translation> は </translation>
    </message>
    <message>
        <source>the triggers</source>
        <translation>トリガー</translation>
    </message>
    <message>
        <source>the stick clicks</source>
        <translation>スティック押し込み</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Start ボタン</translation>
    </message>
    <message>
        <source>opens the Game menu</source>
        <translation>ゲームメニューを開く</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Back ボタン</translation>
    </message>
    <message>
        <source>the View menu</source>
        <translation>表示メニューを開く</translation>
    </message>
    <message>
        <source>Game pad in menus, boxes and dialogs</source>
        <translation>メニュー・ボックス・ダイアログでのゲームパッド</translation>
    </message>
    <message>
        <source>in boxes </source>
        <translation>メニューやダイアログでは </translation>
    </message>
    <message>
        <source>the d-pad</source>
        <translation>十字キー</translation>
    </message>
    <message>
        <source>moves</source>
        <translation>選択を移動</translation>
    </message>
    <message>
        <source>presses</source>
        <translation>ボタンを押す</translation>
    </message>
    <message>
        <source> is </source>
        <translation> は </translation>
    </message>
    <message>
        <source>Keys</source>
        <translation>キー一覧</translation>
    </message>
    <message>
        <source>Key</source>
        <extracomment>The key list&apos;s column headings.</extracomment>
        <translation>キー</translation>
    </message>
    <message>
        <source>What it does</source>
        <translation>機能</translation>
    </message>
    <message>
        <source>%1 menu (%2)</source>
        <extracomment>A key list heading: the menu&apos;s name and the key that opens it.</extracomment>
        <translation>%1メニュー（%2）</translation>
    </message>
    <message>
        <source> or </source>
        <extracomment>Between two keys that do the same, as in &quot;Ctrl++ or Ctrl+=&quot;.</extracomment>
        <translation> または </translation>
    </message>
    <message>
        <source>&amp;Keys</source>
        <translation>キー一覧(&amp;K)</translation>
    </message>
</context>
<context>
    <name>Launcher</name>
    <message>
        <source>The Gyrell cannot start: HOME is not set and user %1 has no home folder.</source>
        <translation>The Gyrell を起動できません：HOME が設定されておらず、ユーザー %1 にはホームフォルダーがありません。</translation>
    </message>
    <message>
        <source>The Gyrell cannot start: its folder %1 for the settings and high scores cannot be made (%2).</source>
        <translation>The Gyrell を起動できません：設定とハイスコアを保存するフォルダー %1 を作成できません（%2）。</translation>
    </message>
    <message>
        <source>The Gyrell cannot start: the sound %1 cannot be linked into %2 (%3).</source>
        <translation>The Gyrell を起動できません：サウンド %1 を %2 にリンクできません（%3）。</translation>
    </message>
</context>
<context>
    <name>Main</name>
    <message>
        <source>Out of memory</source>
        <translation>メモリが足りません</translation>
    </message>
</context>
<context>
    <name>Panel</name>
    <message>
        <source>Score:</source>
        <extracomment>The panel&apos;s captions; the number follows each at once, and the line must fit the panel at its width of 27 &quot;0&quot; digits.</extracomment>
        <translation>スコア：</translation>
    </message>
    <message>
        <source>Next block:</source>
        <translation>次のブロック：</translation>
    </message>
    <message>
        <source>Training mode active</source>
        <translation>練習モード中</translation>
    </message>
    <message>
        <source>Strategic mode active</source>
        <translation>戦略モード中</translation>
    </message>
    <message>
        <source>Countdown:</source>
        <translation>カウントダウン：</translation>
    </message>
    <message>
        <source>Blocks left:</source>
        <translation>残りブロック：</translation>
    </message>
    <message>
        <source>Level:</source>
        <translation>レベル：</translation>
    </message>
    <message>
        <source>Blocks to next level:</source>
        <translation>次のレベルまで：</translation>
    </message>
    <message>
        <source>Blocks to eliminate:</source>
        <translation>消すブロック：</translation>
    </message>
    <message>
        <source>High score %1 - %2:</source>
        <extracomment>A high-score line: the place, then the name, then &quot;:&quot; and the score.</extracomment>
        <translation>ハイスコア%1位 %2：</translation>
    </message>
</context>
<context>
    <name>Playtime</name>
    <message>
        <source>You have been playing the Gyrell for %1, %2 and %3.</source>
        <translation>The Gyrell を%1%2%3プレイしました。</translation>
    </message>
    <message numerus="yes">
        <source>%n hour</source>
        <translation>
            <numerusform>%n時間</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n hours</source>
        <translation>
            <numerusform>%n時間</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n minute</source>
        <translation>
            <numerusform>%n分</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n minutes</source>
        <translation>
            <numerusform>%n分</numerusform>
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
        <translation>元に戻す(&amp;U)</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>やり直す(&amp;R)</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>切り取り(&amp;T)</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>コピー(&amp;C)</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>貼り付け(&amp;P)</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>削除</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>すべてを選択</translation>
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
        <translation>はい(&amp;Y)</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>いいえ(&amp;N)</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>閉じる</translation>
    </message>
</context>
<context>
    <name>Session</name>
    <message>
        <source>There is no configuration file in the current directly, so sound and music have been deactivated.  To activate them, open the GAME menu and select PREFERENCES.</source>
        <translation>現在のディレクトリに設定ファイルがないため、効果音と音楽をオフにしました。オンにするには、「ゲーム」メニューを開いて「設定」を選んでください。</translation>
    </message>
</context>
<context>
    <name>Sound</name>
    <message>
        <source>%1: the file is empty</source>
        <translation>%1：ファイルが空です</translation>
    </message>
    <message>
        <source>%1: cannot load the General MIDI soundfont %2</source>
        <translation>%1：General MIDI サウンドフォント %2 を読み込めません</translation>
    </message>
    <message>
        <source>No sound device is available, so the game is played without sound and music.</source>
        <translation>使えるサウンドデバイスがないため、効果音と音楽なしでプレイします。</translation>
    </message>
    <message>
        <source>%1: the file is too large for a sound (at most %2 MB)</source>
        <translation>%1：サウンドとしてはファイルが大きすぎます（最大 %2 MB）</translation>
    </message>
    <message>
        <source>%1: the file is too large for a sound (%2 MB; at most %3 MB)</source>
        <translation>%1：サウンドとしてはファイルが大きすぎます（%2 MB、最大 %3 MB）</translation>
    </message>
    <message>
        <source>%1: not a sound file but a device, pipe or socket</source>
        <translation>%1：サウンドファイルではなく、デバイス、パイプ、ソケットのいずれかです</translation>
    </message>
    <message>
        <source>%1: the wave file holds no sound</source>
        <translation>%1：WAVE ファイルに音声が入っていません</translation>
    </message>
    <message>
        <source>%1: the sound is too long (%2 seconds; an effect may last at most %3)</source>
        <translation>%1：サウンドが長すぎます（%2秒。効果音は最長%3秒までです）</translation>
    </message>
</context>
<context>
    <name>Words</name>
    <message>
        <source>row %1, column %2</source>
        <translation>%1行目、%2列目</translation>
    </message>
    <message>
        <source>row %1</source>
        <translation>%1行目</translation>
    </message>
    <message>
        <source>column %1</source>
        <translation>%1列目</translation>
    </message>
    <message>
        <source> and </source>
        <translation> と </translation>
    </message>
    <message>
        <source>, </source>
        <extracomment>A neighbour of a cell: which way, then what is there (&quot;above teal&quot;).</extracomment>
        <translation>、 </translation>
    </message>
    <message numerus="yes">
        <source>%n block</source>
        <translation>
            <numerusform>ブロック%n個</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n blocks</source>
        <translation>
            <numerusform>ブロック%n個</numerusform>
        </translation>
    </message>
    <message>
        <source>a vanishing block</source>
        <translation>消えかけのブロック</translation>
    </message>
    <message>
        <source>Score: %1</source>
        <translation>スコア：%1</translation>
    </message>
    <message>
        <source>Next block: %1</source>
        <translation>次のブロック：%1</translation>
    </message>
    <message>
        <source>Training mode active</source>
        <translation>練習モード中</translation>
    </message>
    <message>
        <source>Strategic mode active</source>
        <translation>戦略モード中</translation>
    </message>
    <message numerus="yes">
        <source>Countdown: %n seconds</source>
        <translation>
            <numerusform>カウントダウン：%n秒</numerusform>
        </translation>
    </message>
    <message>
        <source>Blocks left: %1</source>
        <translation>残りブロック：%1</translation>
    </message>
    <message>
        <source>Level: %1</source>
        <translation>レベル：%1</translation>
    </message>
    <message>
        <source>Blocks to next level: %1</source>
        <translation>次のレベルまでのブロック：%1</translation>
    </message>
    <message>
        <source>Blocks to eliminate: %1</source>
        <translation>消すブロック：%1</translation>
    </message>
    <message>
        <source>High score %1 - %2: %3</source>
        <extracomment>A high-score line: place, name, score.</extracomment>
        <translation>ハイスコア%1位 %2：%3</translation>
    </message>
    <message>
        <source>green</source>
        <translation>緑</translation>
    </message>
    <message>
        <source>teal</source>
        <translation>青緑</translation>
    </message>
    <message>
        <source>blue</source>
        <translation>青</translation>
    </message>
    <message>
        <source>purple</source>
        <translation>紫</translation>
    </message>
    <message>
        <source>red</source>
        <translation>赤</translation>
    </message>
    <message>
        <source>orange</source>
        <translation>オレンジ</translation>
    </message>
    <message>
        <source>vanishing, %1 of 5</source>
        <translation>消えかけ、5段階中%1</translation>
    </message>
    <message>
        <source>launcher, flashing</source>
        <translation>発射台、点滅中</translation>
    </message>
    <message>
        <source>launcher</source>
        <translation>発射台</translation>
    </message>
    <message>
        <source>empty</source>
        <translation>空き</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1：%2</translation>
    </message>
    <message>
        <source>Top-left corner</source>
        <translation>左上の隅</translation>
    </message>
    <message>
        <source>Top-right corner</source>
        <translation>右上の隅</translation>
    </message>
    <message>
        <source>Bottom-left corner</source>
        <translation>左下の隅</translation>
    </message>
    <message>
        <source>Bottom-right corner</source>
        <translation>右下の隅</translation>
    </message>
    <message>
        <source>Top %1</source>
        <extracomment>A launcher on the top side, by its column.</extracomment>
        <translation>上側%1</translation>
    </message>
    <message>
        <source>Bottom %1</source>
        <extracomment>A launcher on the bottom side, by its column.</extracomment>
        <translation>下側%1</translation>
    </message>
    <message>
        <source>Left %1</source>
        <extracomment>A launcher on the left side, by its row.</extracomment>
        <translation>左側%1</translation>
    </message>
    <message>
        <source>Right %1</source>
        <extracomment>A launcher on the right side, by its row.</extracomment>
        <translation>右側%1</translation>
    </message>
    <message>
        <source>blocked by the %1 block in flight</source>
        <translation>飛んでいる%1のブロックでふさがっています</translation>
    </message>
    <message>
        <source>blocked by %1</source>
        <translation>%1でふさがっています</translation>
    </message>
    <message>
        <source>the level ends before it lands</source>
        <translation>着地する前にレベルが終わります</translation>
    </message>
    <message>
        <source>hits %1 at %2, it turns %3, lands at %4</source>
        <extracomment>A shot&apos;s preview: what it hits, where, what that turns into, where the fired block lands.</extracomment>
        <translation>%2の%1に当たって%3に変え、%4に着地</translation>
    </message>
    <message>
        <source>stops at a vanishing block at %1, lands at %2</source>
        <translation>%1の消えかけのブロックで止まり、%2に着地</translation>
    </message>
    <message>
        <source>clear path</source>
        <translation>進路に障害なし</translation>
    </message>
    <message>
        <source>clear path; as it leaves, %1 vanish</source>
        <translation>進路に障害なし、抜ける間に%1が消える</translation>
    </message>
    <message>
        <source>%1; no line</source>
        <translation>%1、そろわない</translation>
    </message>
    <message>
        <source>%1; makes %2, they vanish</source>
        <translation>%1、%2がそろって消える</translation>
    </message>
    <message>
        <source>Colour cycle: green, teal, blue, purple, red, orange, then green again</source>
        <translation>色の順番：緑、青緑、青、紫、赤、オレンジ、そしてまた緑</translation>
    </message>
    <message>
        <source>Queue: %1</source>
        <translation>この後のブロック：%1</translation>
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
            <numerusform>空き%nマス</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 at %2</source>
        <translation>%2に%1</translation>
    </message>
    <message>
        <source>%1: all empty</source>
        <translation>%1：すべて空き</translation>
    </message>
    <message>
        <source>Row %1: %2. </source>
        <translation>%1行目：%2。 </translation>
    </message>
    <message>
        <source>The board is empty.</source>
        <translation>盤面は空です。</translation>
    </message>
    <message>
        <source>%1 on the board.</source>
        <translation>盤面に%1。</translation>
    </message>
    <message>
        <source>Column %1 is outside the board.</source>
        <translation>%1列目は盤面の外です。</translation>
    </message>
    <message>
        <source>%1 at row %2</source>
        <translation>%2行目に%1</translation>
    </message>
    <message>
        <source>Column %1: empty.</source>
        <translation>%1列目：空き。</translation>
    </message>
    <message>
        <source>Column %1: %2.</source>
        <translation>%1列目：%2。</translation>
    </message>
    <message>
        <source>above</source>
        <translation>上</translation>
    </message>
    <message>
        <source>above right</source>
        <translation>右上</translation>
    </message>
    <message>
        <source>right</source>
        <translation>右</translation>
    </message>
    <message>
        <source>below right</source>
        <translation>右下</translation>
    </message>
    <message>
        <source>below</source>
        <translation>下</translation>
    </message>
    <message>
        <source>below left</source>
        <translation>左下</translation>
    </message>
    <message>
        <source>left</source>
        <translation>左</translation>
    </message>
    <message>
        <source>above left</source>
        <translation>左上</translation>
    </message>
    <message>
        <source>off the board</source>
        <translation>盤外</translation>
    </message>
    <message>
        <source>Around %1, %2: %3.</source>
        <translation>%1、%2の周り：%3。</translation>
    </message>
    <message>
        <source>%1 launchers ring the %2 by %2 board, %2 on each side firing straight across and one at each corner firing diagonally; the arrow keys walk along the sides and turn at the corners, and an arrow pointing into the board jumps straight across to the facing launcher.</source>
        <translation>%2×%2の盤面を%1個の発射台が囲んでいます。各辺の%2個はまっすぐ向こう側へ、四隅の1個ずつは斜めに撃ちます。矢印キーで辺に沿って移動し、角で曲がります。盤面の内側を向いた矢印キーを押すと、向かい側の発射台へまっすぐ跳びます。</translation>
    </message>
    <message>
        <source>the %1 block on %2 is gone</source>
        <translation>%2にあった%1のブロックは消えました</translation>
    </message>
    <message>
        <source>the %1 block in flight stays at %2</source>
        <translation>飛んでいた%1のブロックは%2に残ります</translation>
    </message>
    <message numerus="yes">
        <source>automatic launch of %1 from %2, %n points off</source>
        <translation>
            <numerusform>%2から%1を自動発射、%n点減点</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 flew off the board</source>
        <translation>%1は盤外へ飛び出しました</translation>
    </message>
    <message>
        <source>%1 was lost at a blocked launcher</source>
        <translation>%1はふさがった発射台で失われました</translation>
    </message>
    <message>
        <source>%1 landed at %2 in front of a vanishing block</source>
        <translation>%1が消えかけのブロックの手前、%2に着地</translation>
    </message>
    <message>
        <source>%1 landed at %2; the %3 it hit turned %4</source>
        <translation>%1が%2に着地、当たった%3は%4に変化</translation>
    </message>
    <message>
        <source>%1 vanished</source>
        <translation>%1が消えました</translation>
    </message>
    <message numerus="yes">
        <source>%1 vanished, a %n point bonus, score %2</source>
        <translation>
            <numerusform>%1が消え、%n点のボーナス、スコア%2</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 vanished, %n point, score %2</source>
        <translation>
            <numerusform>%1が消え、%n点、スコア%2</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 vanished, %n points, score %2</source>
        <translation>
            <numerusform>%1が消え、%n点、スコア%2</numerusform>
        </translation>
    </message>
    <message>
        <source>Level %1, score %2</source>
        <translation>レベル%1、スコア%2</translation>
    </message>
    <message numerus="yes">
        <source>%n seconds</source>
        <translation>
            <numerusform>残り%n秒</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 left</source>
        <translation>残り%1</translation>
    </message>
    <message>
        <source>no blocks left</source>
        <translation>残りブロックなし</translation>
    </message>
    <message numerus="yes">
        <source>%n %1</source>
        <comment>count and colour</comment>
        <extracomment>A count and a colour: &quot;3 red&quot;.</extracomment>
        <translation>
            <numerusform>%1%n個</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>hits %1 at %2, a run of %n changes, lands at %3</source>
        <extracomment>A strategic shot&apos;s preview: the first block hit, where, how many blocks change, where it lands.</extracomment>
        <translation>
            <numerusform>%2の%1に当たり、連なる%n個が変わり、%3に着地</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 %2</source>
        <comment>colour and column</comment>
        <extracomment>A block in a row of the board: its colour and column.</extracomment>
        <translation>%2列目に%1</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <comment>direction and what is there</comment>
        <translation>%1は%2</translation>
    </message>
    <message numerus="yes">
        <source>%1 landed at %2; the run of %n it hit changed colour</source>
        <translation>
            <numerusform>%1が%2に着地、当たった%n個の連なりの色が変化</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>gyrell::Fullscreen</name>
    <message>
        <source>&amp;Full Screen</source>
        <translation>全画面表示(&amp;F)</translation>
    </message>
</context>
<context>
    <name>gyrell::TGyrellform</name>
    <message>
        <source>&amp;Game</source>
        <translation>ゲーム(&amp;G)</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>新しいゲーム(&amp;N)</translation>
    </message>
    <message>
        <source>&amp;Preferences</source>
        <translation>設定(&amp;P)</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>ヘルプ(&amp;H)</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>終了(&amp;Q)</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>表示(&amp;V)</translation>
    </message>
</context>
<context>
    <name>gyrell::THelpdialog</name>
    <message>
        <source>About</source>
        <translation>このゲームについて</translation>
    </message>
    <message>
        <source>The Gyrell</source>
        <extracomment>The game&apos;s name as the title of its credits.</extracomment>
        <translation>The Gyrell</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>閉じる</translation>
    </message>
    <message>
        <source>No Warrenty is stated or implied for this product.  We are not responsible in any way for any damages incurred to you or your computer while using it.</source>
        <translation>本製品には、明示・黙示を問わず一切の保証はありません。使用中にお客様やお客様のコンピューターに生じたいかなる損害についても、当方は一切の責任を負いません。</translation>
    </message>
    <message>
        <source>The object of this game is to score points by creating rows of three or more blocks of the same colour.  You can &apos;fire&apos; the block shown in the status box by clicking on one of the turquoise squares around the edge of the screen.</source>
        <translation>このゲームの目的は、同じ色のブロックを3個以上並べて得点することです。画面の縁に並ぶターコイズ色の四角（発射台）のどれかをクリックすると、状況欄に表示されているブロックを「発射」できます。</translation>
    </message>
    <message>
        <source>The catch is that, when a block is hit, it changes colour according to the pattern on the top right side of the screen.</source>
        <translation>ただし、ブロックは当たると、画面右上に示された順番に従って色が変わります。</translation>
    </message>
    <message>
        <source>In arcade mode, there is a timer running.  If it runs out the current block is fired randomly and you lose points.</source>
        <translation>アーケードモードではタイマーが動いています。時間切れになると、今のブロックがランダムに発射され、点数が減ります。</translation>
    </message>
    <message>
        <source>The number of blocks is limited; you obtain more by creating rows, but the number obtained is proportional to the number you already have.</source>
        <translation>ブロックの数には限りがあります。並びを作ると補充されますが、補充される数は手持ちの数に比例します。</translation>
    </message>
    <message>
        <source>You proceed to the next level by creating a row of the length specified by  the &apos;blocks to next level&apos; display.  This number starts at 3 and increases to a maximum of 5.  At the higher levels you get more points, but the timer is faster.</source>
        <translation>「次のレベルまで」に表示された長さの並びを作ると、次のレベルに進みます。この数は3から始まり、最大5まで増えます。レベルが上がるほど得点は増えますが、タイマーは速くなります。</translation>
    </message>
    <message>
        <source>In strategic mode, all blocks in a row are cycled on one when hit.</source>
        <translation>戦略モードでは、連なったブロックに当たると、その全部の色が1つ先に進みます。</translation>
    </message>
    <message>
        <source>You have a limited number of blocks to complete your task, and receive more on the next level.</source>
        <translation>課題を達成するために使えるブロックの数には限りがあり、次のレベルで補充されます。</translation>
    </message>
    <message>
        <source>You proceed to the next level by reducing the number of blocks on the screen below 8.</source>
        <translation>画面上のブロックを8個未満に減らすと、次のレベルに進みます。</translation>
    </message>
    <message>
        <source>Rules, pictures, sounds and tune made for this edition of the game. Written in C++ with Qt, SDL and FluidSynth.</source>
        <translation>ルール、画像、効果音、曲はこの版のために作られました。C++ と Qt、SDL、FluidSynth で書かれています。</translation>
    </message>
</context>
<context>
    <name>gyrell::TNewhigh</name>
    <message>
        <source>New High Score!</source>
        <translation>ハイスコア達成！</translation>
    </message>
    <message>
        <source>Enter your name:</source>
        <translation>名前を入力してください：</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>決定</translation>
    </message>
    <message>
        <source>Your score of %1 takes place %2 of %3 in the high scores.</source>
        <translation>スコア%1点で、ハイスコア%3件中の%2位に入りました。</translation>
    </message>
    <message>
        <source>That character cannot be kept in a name.</source>
        <translation>その文字は名前に使えません。</translation>
    </message>
</context>
<context>
    <name>gyrell::TPreferencesdialog</name>
    <message>
        <source>Preferences</source>
        <translation>設定</translation>
    </message>
    <message>
        <source>Starting level</source>
        <translation>開始レベル</translation>
    </message>
    <message>
        <source>Level 1</source>
        <translation>レベル1</translation>
    </message>
    <message>
        <source>Level 5</source>
        <translation>レベル5</translation>
    </message>
    <message>
        <source>Level 10</source>
        <translation>レベル10</translation>
    </message>
    <message>
        <source>Sound</source>
        <translation>効果音</translation>
    </message>
    <message>
        <source>Music</source>
        <translation>音楽</translation>
    </message>
    <message>
        <source>Training mode</source>
        <translation>練習モード</translation>
    </message>
    <message>
        <source>Game style</source>
        <translation>ゲームスタイル</translation>
    </message>
    <message>
        <source>Arcade (Timer active, fired block changes the blocks it hits)</source>
        <translation>アーケード（タイマーあり、撃ったブロックは当たったブロックを変える）</translation>
    </message>
    <message>
        <source>Strategy (Timer inactive, fired block changes all blocks in its path)</source>
        <translation>戦略（タイマーなし、撃ったブロックは進路上のすべてのブロックを変える）</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>In training mode, the timer does not run and the block limit does not apply, but you do not score any points.  Are you sure you want to enable it?</source>
        <translation>練習モードではタイマーが動かず、ブロック数の制限もありませんが、得点は入りません。練習モードをオンにしますか？</translation>
    </message>
</context>
<context>
    <name>gyrell::Viewmenu</name>
    <message>
        <source>Colour &amp;symbols</source>
        <translation>色記号(&amp;S)</translation>
    </message>
    <message>
        <source>&amp;Language</source>
        <extracomment>The View menu&apos;s submenu of languages.</extracomment>
        <translation>言語(&amp;L)</translation>
    </message>
    <message>
        <source>System default</source>
        <extracomment>The language the desktop is set to.</extracomment>
        <translation>システムの既定</translation>
    </message>
</context>
<context>
    <name>gyrell::Zoom</name>
    <message>
        <source>Zoom &amp;In</source>
        <translation>拡大(&amp;I)</translation>
    </message>
    <message>
        <source>Zoom &amp;Out</source>
        <translation>縮小(&amp;O)</translation>
    </message>
    <message>
        <source>&amp;Actual Size</source>
        <translation>実際のサイズ(&amp;A)</translation>
    </message>
</context>
</TS>
