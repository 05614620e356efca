<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ko">
<context>
    <name>Access</name>
    <message>
        <source>%1 %2 to %3</source>
        <extracomment>What changed since the player last asked: &quot;Score 12 to 15&quot;.</extracomment>
        <translation>%1 %2에서 %3</translation>
    </message>
    <message>
        <source>No launcher that way</source>
        <translation>그쪽에는 발사대가 없습니다</translation>
    </message>
    <message>
        <source>A board of 16 by 16 cells. 68 launchers round it, 16 a side and 4 corners. Keys: S status, L line, B board, Q queue, R repeat, C changes, K column, A around, W ring. Arrows, Home, End, Page Up, Page Down, O and numbers aim. Space fires. F1 lists every key.</source>
        <extracomment>Said once when a screen-reader user first reaches the board; the key letters stay as they are.</extracomment>
        <translation>16×16칸 판입니다. 둘레에 발사대 68개가 있고, 각 변에 16개, 네 모서리에 하나씩 있습니다. 키: S 상태, L 발사 경로, B 판, Q 대기열, R 반복, C 변화, K 열, A 주변, W 둘레. 화살표, Home, End, Page Up, Page Down, O, 숫자로 조준합니다. Space로 발사합니다. F1을 누르면 모든 키를 알려 줍니다.</translation>
    </message>
    <message>
        <source>Coming: %1</source>
        <translation>이어질 블록: %1</translation>
    </message>
    <message>
        <source>Score</source>
        <translation>점수</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>레벨</translation>
    </message>
    <message>
        <source>Blocks left</source>
        <translation>남은 블록</translation>
    </message>
    <message>
        <source>%1, was %2</source>
        <translation>%1, 이전에는 %2</translation>
    </message>
    <message numerus="yes">
        <source>%n more cells changed</source>
        <translation>
            <numerusform>그 밖에 %n칸이 바뀜</numerusform>
        </translation>
    </message>
    <message>
        <source>Nothing changed since you last asked</source>
        <translation>지난번 확인 이후 바뀐 것이 없습니다</translation>
    </message>
    <message>
        <source>. </source>
        <translation>. </translation>
    </message>
    <message>
        <source>Board</source>
        <translation>판</translation>
    </message>
    <message>
        <source>16 rows of 16 cells</source>
        <translation>16칸씩 16행</translation>
    </message>
    <message>
        <source>column %1</source>
        <translation>%1열</translation>
    </message>
    <message>
        <source>row %1</source>
        <translation>%1행</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>상태</translation>
    </message>
    <message>
        <source>Playfield</source>
        <translation>게임 영역</translation>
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
        <translation>사용법: %1 [옵션]...
퍼즐 아케이드 게임 The Gyrell을 실행합니다. 색깔 블록을 판에 쏘아 넣어
같은 색 블록을 세 개 이상 이어 지웁니다.

      --help     이 도움말을 표시하고 끝냅니다
      --version  버전 정보를 출력하고 끝냅니다

-platform NAME, -display DISPLAY, -style STYLE 같은 Qt 자체 옵션은
Qt에 그대로 전달됩니다.

게임 설정, 최고 점수, 플레이 시간은 다음 파일에 저장됩니다:
$XDG_DATA_HOME/gyrell/gyrell.cfg (기본값 ~/.local/share/gyrell/gyrell.cfg)
확대/축소 배율과 색 기호는 다음 파일에 저장됩니다:
$XDG_CONFIG_HOME/gyrell/view.ini (기본값 ~/.config/gyrell/view.ini)

버그 신고: &lt;https://github.com/gyrell/gyrell/issues&gt;
The Gyrell 홈페이지: &lt;https://github.com/gyrell/gyrell&gt;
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
Copyright (C) 2026 The Gyrell 개발자
라이선스 GPLv3+: GNU GPL 버전 3 이상 &lt;https://gnu.org/licenses/gpl.html&gt;
이 프로그램은 자유 소프트웨어입니다. 자유롭게 수정하고 재배포할 수 있습니다.
법률이 허용하는 범위 안에서 어떠한 보증도 하지 않습니다.
</translation>
    </message>
    <message>
        <source>%1: write error
</source>
        <translation>%1: 쓰기 오류
</translation>
    </message>
    <message>
        <source>%1: %2 &apos;%3&apos;
Try &apos;%1 --help&apos; for more information.
</source>
        <translation>%1: %2 &apos;%3&apos;
자세한 내용은 &apos;%1 --help&apos;를 실행해 보세요.
</translation>
    </message>
    <message>
        <source>extra operand</source>
        <translation>불필요한 피연산자</translation>
    </message>
    <message>
        <source>%1: option &apos;%2&apos; doesn&apos;t allow an argument
Try &apos;%1 --help&apos; for more information.
</source>
        <translation>%1: &apos;%2&apos; 옵션은 인수를 받지 않습니다
자세한 내용은 &apos;%1 --help&apos;를 실행해 보세요.
</translation>
    </message>
    <message>
        <source>unrecognized option</source>
        <translation>알 수 없는 옵션</translation>
    </message>
</context>
<context>
    <name>Files</name>
    <message>
        <source>Disk full</source>
        <translation>디스크가 가득 찼습니다</translation>
    </message>
    <message>
        <source>Read beyond end of file</source>
        <translation>파일 끝을 넘어서 읽으려고 했습니다</translation>
    </message>
    <message>
        <source>

The old file was kept as &quot;%1&quot;. The game starts with the default settings.</source>
        <translation>

이전 파일을 다음 이름으로 보관했습니다: &quot;%1&quot;. 기본 설정으로 게임을 시작합니다.</translation>
    </message>
    <message>
        <source>

The file is in use by another program; this game&apos;s results are kept in &quot;%1&quot; and will be added at the next start.</source>
        <translation>

다른 프로그램이 파일을 사용 중입니다. 이번 게임의 결과는 &quot;%1&quot;에 보관했다가 다음에 시작할 때 추가합니다.</translation>
    </message>
    <message>
        <source>File not found</source>
        <translation>파일을 찾을 수 없습니다</translation>
    </message>
    <message>
        <source>Path not found</source>
        <translation>경로를 찾을 수 없습니다</translation>
    </message>
    <message>
        <source>File access denied</source>
        <translation>파일 접근이 거부되었습니다</translation>
    </message>
    <message>
        <source>Too many open files</source>
        <translation>열린 파일이 너무 많습니다</translation>
    </message>
    <message>
        <source>I/O error</source>
        <translation>입출력 오류</translation>
    </message>
    <message>
        <source>File not open</source>
        <translation>파일이 열려 있지 않습니다</translation>
    </message>
    <message>
        <source>Too many symbolic links</source>
        <translation>심볼릭 링크가 너무 많습니다</translation>
    </message>
    <message>
        <source>File name too long</source>
        <translation>파일 이름이 너무 깁니다</translation>
    </message>
    <message>
        <source>Not enough memory</source>
        <translation>메모리가 부족합니다</translation>
    </message>
    <message>
        <source>I/O error %1</source>
        <translation>입출력 오류 %1</translation>
    </message>
    <message>
        <source>Too many kept files</source>
        <translation>보관한 파일이 너무 많습니다</translation>
    </message>
</context>
<context>
    <name>Game</name>
    <message>
        <source>Are you sure you want to start a new game?</source>
        <translation>새 게임을 시작할까요?</translation>
    </message>
    <message>
        <source>Game Over: You ran out of blocks.</source>
        <translation>게임 오버: 블록이 다 떨어졌습니다.</translation>
    </message>
    <message numerus="yes">
        <source>%n point bonus!</source>
        <extracomment>The panel&apos;s bonus line; at most 34 characters.</extracomment>
        <translation>
            <numerusform>%n점 보너스!</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n point bonus for blocks remaining!</source>
        <extracomment>The panel&apos;s bonus line after a strategic level; at most 34 characters.</extracomment>
        <translation>
            <numerusform>남은 블록 보너스 %n점!</numerusform>
        </translation>
    </message>
    <message>
        <source>You are now entering level %1.</source>
        <translation>레벨 %1에 들어갑니다.</translation>
    </message>
    <message numerus="yes">
        <source>You are now entering level %1, where you will have to simultaneously eliminate %n blocks.</source>
        <translation>
            <numerusform>레벨 %1에 들어갑니다. 이 레벨에서는 블록 %n개를 한꺼번에 없애야 합니다.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Keylist</name>
    <message>
        <source>Aim and fire</source>
        <translation>조준과 발사</translation>
    </message>
    <message>
        <source>Arrow keys</source>
        <translation>화살표 키</translation>
    </message>
    <message>
        <source>move between launchers</source>
        <translation>발사대 사이 이동</translation>
    </message>
    <message>
        <source>Space or Enter</source>
        <translation>Space 또는 Enter</translation>
    </message>
    <message>
        <source>fires</source>
        <translation>발사</translation>
    </message>
    <message>
        <source>Quick moves</source>
        <translation>빠른 이동</translation>
    </message>
    <message>
        <source>, and </source>
        <translation>, 그리고 </translation>
    </message>
    <message>
        <source>Home and End</source>
        <translation>Home과 End</translation>
    </message>
    <message>
        <source> go </source>
        <translation> </translation>
    </message>
    <message>
        <source>to the ends of the side</source>
        <translation>변의 양 끝으로 이동</translation>
    </message>
    <message>
        <source>Page Up and Page Down</source>
        <translation>Page Up과 Page Down</translation>
    </message>
    <message>
        <source>to the same number on the side before or after</source>
        <translation>앞뒤 변의 같은 번호로 이동</translation>
    </message>
    <message>
        <source>to the launcher opposite</source>
        <translation>맞은편 발사대로 이동</translation>
    </message>
    <message>
        <source>a number from 1 to 16 (0 for 10)</source>
        <translation>숫자 1~16(10은 0)</translation>
    </message>
    <message>
        <source>to that launcher on the side</source>
        <translation>그 변의 해당 발사대로 이동</translation>
    </message>
    <message>
        <source>Review keys, spoken by a screen reader</source>
        <translation>확인 키(화면 낭독기가 읽어 줌)</translation>
    </message>
    <message>
        <source>status</source>
        <translation>상태</translation>
    </message>
    <message>
        <source>the line in front of the launcher</source>
        <translation>발사대 앞의 발사 경로</translation>
    </message>
    <message>
        <source>the blocks row by row</source>
        <translation>판을 한 행씩</translation>
    </message>
    <message>
        <source>the coming blocks</source>
        <translation>다음에 나올 블록</translation>
    </message>
    <message>
        <source>say the last thing again</source>
        <translation>마지막 말 다시 듣기</translation>
    </message>
    <message>
        <source>what changed since the last C</source>
        <translation>지난번 C 이후 바뀐 것</translation>
    </message>
    <message>
        <source>the column where the shot would land</source>
        <translation>쏜 블록이 멈출 열</translation>
    </message>
    <message>
        <source>the cells around it</source>
        <translation>주변 칸</translation>
    </message>
    <message>
        <source>the ring&apos;s shape</source>
        <translation>둘레 모양</translation>
    </message>
    <message>
        <source>help</source>
        <translation>도움말</translation>
    </message>
    <message>
        <source>In full screen</source>
        <translation>전체 화면에서</translation>
    </message>
    <message>
        <source>Escape</source>
        <translation>Esc 키</translation>
    </message>
    <message>
        <source>back to the window</source>
        <translation>창 모드로 돌아가기</translation>
    </message>
    <message>
        <source>Alt</source>
        <translation>Alt 키</translation>
    </message>
    <message>
        <source>shows the menu bar</source>
        <translation>메뉴 표시줄 표시</translation>
    </message>
    <message>
        <source>Game pad</source>
        <translation>게임패드</translation>
    </message>
    <message>
        <source>With a game pad: </source>
        <translation>게임패드: </translation>
    </message>
    <message>
        <source> and </source>
        <translation> 그리고 </translation>
    </message>
    <message>
        <source>the d-pad or the left stick</source>
        <translation>방향 패드 또는 왼쪽 스틱</translation>
    </message>
    <message>
        <source>moves between launchers</source>
        <translation>발사대 사이 이동</translation>
    </message>
    <message>
        <source>the shoulder buttons</source>
        <translation>숄더 버튼</translation>
    </message>
    <message>
        <source> are </source>
        <translation> </translation>
    </message>
    <message>
        <source>the triggers</source>
        <translation>트리거</translation>
    </message>
    <message>
        <source>the stick clicks</source>
        <translation>스틱 누르기</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Start 버튼</translation>
    </message>
    <message>
        <source>opens the Game menu</source>
        <translation>게임 메뉴 열기</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Back 버튼</translation>
    </message>
    <message>
        <source>the View menu</source>
        <translation>보기 메뉴 열기</translation>
    </message>
    <message>
        <source>Game pad in menus, boxes and dialogs</source>
        <translation>메뉴, 상자, 대화 상자에서 게임패드</translation>
    </message>
    <message>
        <source>in boxes </source>
        <translation>메뉴와 대화 상자에서는 </translation>
    </message>
    <message>
        <source>the d-pad</source>
        <translation>방향 패드</translation>
    </message>
    <message>
        <source>moves</source>
        <translation>선택 이동</translation>
    </message>
    <message>
        <source>presses</source>
        <translation>버튼 누르기</translation>
    </message>
    <message>
        <source> is </source>
        <translation> </translation>
    </message>
    <message>
        <source>Keys</source>
        <translation>키 목록</translation>
    </message>
    <message>
        <source>Key</source>
        <extracomment>The key list&apos;s column headings.</extracomment>
        <translation>키</translation>
    </message>
    <message>
        <source>What it does</source>
        <translation>기능</translation>
    </message>
    <message>
        <source>%1 menu (%2)</source>
        <extracomment>A key list heading: the menu&apos;s name and the key that opens it.</extracomment>
        <translation>%1 메뉴(%2)</translation>
    </message>
    <message>
        <source> or </source>
        <extracomment>Between two keys that do the same, as in &quot;Ctrl++ or Ctrl+=&quot;.</extracomment>
        <translation> 또는 </translation>
    </message>
    <message>
        <source>&amp;Keys</source>
        <translation>키 목록(&amp;K)</translation>
    </message>
</context>
<context>
    <name>Launcher</name>
    <message>
        <source>The Gyrell cannot start: HOME is not set and user %1 has no home folder.</source>
        <translation>The Gyrell을 시작할 수 없습니다: HOME이 설정되지 않았고 사용자 %1에게 홈 폴더가 없습니다.</translation>
    </message>
    <message>
        <source>The Gyrell cannot start: its folder %1 for the settings and high scores cannot be made (%2).</source>
        <translation>The Gyrell을 시작할 수 없습니다: 설정과 최고 점수를 저장할 폴더 %1을(를) 만들 수 없습니다(%2).</translation>
    </message>
    <message>
        <source>The Gyrell cannot start: the sound %1 cannot be linked into %2 (%3).</source>
        <translation>The Gyrell을 시작할 수 없습니다: 소리 %1을(를) %2에 링크할 수 없습니다(%3).</translation>
    </message>
</context>
<context>
    <name>Main</name>
    <message>
        <source>Out of memory</source>
        <translation>메모리가 부족합니다</translation>
    </message>
</context>
<context>
    <name>Panel</name>
    <message>
        <source>Score:</source>
        <extracomment>The panel&apos;s captions; the number follows each at once, and the line must fit the panel at its width of 27 &quot;0&quot; digits.</extracomment>
        <translation>점수:</translation>
    </message>
    <message>
        <source>Next block:</source>
        <translation>다음 블록:</translation>
    </message>
    <message>
        <source>Training mode active</source>
        <translation>연습 모드 켜짐</translation>
    </message>
    <message>
        <source>Strategic mode active</source>
        <translation>전략 모드 켜짐</translation>
    </message>
    <message>
        <source>Countdown:</source>
        <translation>카운트다운:</translation>
    </message>
    <message>
        <source>Blocks left:</source>
        <translation>남은 블록:</translation>
    </message>
    <message>
        <source>Level:</source>
        <translation>레벨:</translation>
    </message>
    <message>
        <source>Blocks to next level:</source>
        <translation>다음 레벨까지:</translation>
    </message>
    <message>
        <source>Blocks to eliminate:</source>
        <translation>없앨 블록:</translation>
    </message>
    <message>
        <source>High score %1 - %2:</source>
        <extracomment>A high-score line: the place, then the name, then &quot;:&quot; and the score.</extracomment>
        <translation>최고 점수 %1 - %2:</translation>
    </message>
</context>
<context>
    <name>Playtime</name>
    <message>
        <source>You have been playing the Gyrell for %1, %2 and %3.</source>
        <translation>The Gyrell을 %1 %2 %3 동안 플레이했습니다.</translation>
    </message>
    <message numerus="yes">
        <source>%n hour</source>
        <translation>
            <numerusform>%n시간</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n hours</source>
        <translation>
            <numerusform>%n시간</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n minute</source>
        <translation>
            <numerusform>%n분</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n minutes</source>
        <translation>
            <numerusform>%n분</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n second</source>
        <translation>
            <numerusform>%n초</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n seconds</source>
        <translation>
            <numerusform>%n초</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>QLineEdit</name>
    <message>
        <source>&amp;Undo</source>
        <translation>실행 취소(&amp;U)</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>다시 실행(&amp;R)</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>잘라내기(&amp;T)</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>복사(&amp;C)</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>붙여넣기(&amp;P)</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>삭제</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>모두 선택</translation>
    </message>
</context>
<context>
    <name>QPlatformTheme</name>
    <message>
        <source>OK</source>
        <translation>확인</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>예(&amp;Y)</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>아니요(&amp;N)</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>닫기</translation>
    </message>
</context>
<context>
    <name>Session</name>
    <message>
        <source>There is no configuration file in the current directly, so sound and music have been deactivated.  To activate them, open the GAME menu and select PREFERENCES.</source>
        <translation>현재 디렉터리에 설정 파일이 없어 효과음과 음악을 껐습니다. 켜려면 [게임] 메뉴를 열고 [설정]을 선택하세요.</translation>
    </message>
</context>
<context>
    <name>Sound</name>
    <message>
        <source>%1: the file is empty</source>
        <translation>%1: 파일이 비어 있습니다</translation>
    </message>
    <message>
        <source>%1: cannot load the General MIDI soundfont %2</source>
        <translation>%1: General MIDI 사운드폰트를 불러올 수 없습니다: %2</translation>
    </message>
    <message>
        <source>No sound device is available, so the game is played without sound and music.</source>
        <translation>사용할 수 있는 사운드 장치가 없어 효과음과 음악 없이 게임을 진행합니다.</translation>
    </message>
    <message>
        <source>%1: the file is too large for a sound (at most %2 MB)</source>
        <translation>%1: 사운드로 쓰기에는 파일이 너무 큽니다(최대 %2MB)</translation>
    </message>
    <message>
        <source>%1: the file is too large for a sound (%2 MB; at most %3 MB)</source>
        <translation>%1: 사운드로 쓰기에는 파일이 너무 큽니다(%2MB, 최대 %3MB)</translation>
    </message>
    <message>
        <source>%1: not a sound file but a device, pipe or socket</source>
        <translation>%1: 사운드 파일이 아니라 장치, 파이프 또는 소켓입니다</translation>
    </message>
    <message>
        <source>%1: the wave file holds no sound</source>
        <translation>%1: WAV 파일에 소리가 없습니다</translation>
    </message>
    <message>
        <source>%1: the sound is too long (%2 seconds; an effect may last at most %3)</source>
        <translation>%1: 소리가 너무 깁니다(%2초, 효과음은 최대 %3초)</translation>
    </message>
</context>
<context>
    <name>Words</name>
    <message>
        <source>row %1, column %2</source>
        <translation>%1행 %2열</translation>
    </message>
    <message>
        <source>row %1</source>
        <translation>%1행</translation>
    </message>
    <message>
        <source>column %1</source>
        <translation>%1열</translation>
    </message>
    <message>
        <source> and </source>
        <translation> 그리고 </translation>
    </message>
    <message>
        <source>, </source>
        <extracomment>A neighbour of a cell: which way, then what is there (&quot;above teal&quot;).</extracomment>
        <translation>, </translation>
    </message>
    <message numerus="yes">
        <source>%n block</source>
        <translation>
            <numerusform>블록 %n개</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n blocks</source>
        <translation>
            <numerusform>블록 %n개</numerusform>
        </translation>
    </message>
    <message>
        <source>a vanishing block</source>
        <translation>사라지는 블록</translation>
    </message>
    <message>
        <source>Score: %1</source>
        <translation>점수: %1</translation>
    </message>
    <message>
        <source>Next block: %1</source>
        <translation>다음 블록: %1</translation>
    </message>
    <message>
        <source>Training mode active</source>
        <translation>연습 모드 켜짐</translation>
    </message>
    <message>
        <source>Strategic mode active</source>
        <translation>전략 모드 켜짐</translation>
    </message>
    <message numerus="yes">
        <source>Countdown: %n seconds</source>
        <translation>
            <numerusform>카운트다운: %n초</numerusform>
        </translation>
    </message>
    <message>
        <source>Blocks left: %1</source>
        <translation>남은 블록: %1</translation>
    </message>
    <message>
        <source>Level: %1</source>
        <translation>레벨: %1</translation>
    </message>
    <message>
        <source>Blocks to next level: %1</source>
        <translation>다음 레벨까지 블록: %1</translation>
    </message>
    <message>
        <source>Blocks to eliminate: %1</source>
        <translation>없앨 블록: %1</translation>
    </message>
    <message>
        <source>High score %1 - %2: %3</source>
        <extracomment>A high-score line: place, name, score.</extracomment>
        <translation>최고 점수 %1위 %2: %3</translation>
    </message>
    <message>
        <source>green</source>
        <translation>초록</translation>
    </message>
    <message>
        <source>teal</source>
        <translation>청록</translation>
    </message>
    <message>
        <source>blue</source>
        <translation>파랑</translation>
    </message>
    <message>
        <source>purple</source>
        <translation>보라</translation>
    </message>
    <message>
        <source>red</source>
        <translation>빨강</translation>
    </message>
    <message>
        <source>orange</source>
        <translation>주황</translation>
    </message>
    <message>
        <source>vanishing, %1 of 5</source>
        <translation>사라지는 중, 5단계 중 %1</translation>
    </message>
    <message>
        <source>launcher, flashing</source>
        <translation>발사대, 깜박이는 중</translation>
    </message>
    <message>
        <source>launcher</source>
        <translation>발사대</translation>
    </message>
    <message>
        <source>empty</source>
        <translation>빈칸</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Top-left corner</source>
        <translation>왼쪽 위 모서리</translation>
    </message>
    <message>
        <source>Top-right corner</source>
        <translation>오른쪽 위 모서리</translation>
    </message>
    <message>
        <source>Bottom-left corner</source>
        <translation>왼쪽 아래 모서리</translation>
    </message>
    <message>
        <source>Bottom-right corner</source>
        <translation>오른쪽 아래 모서리</translation>
    </message>
    <message>
        <source>Top %1</source>
        <extracomment>A launcher on the top side, by its column.</extracomment>
        <translation>위쪽 %1</translation>
    </message>
    <message>
        <source>Bottom %1</source>
        <extracomment>A launcher on the bottom side, by its column.</extracomment>
        <translation>아래쪽 %1</translation>
    </message>
    <message>
        <source>Left %1</source>
        <extracomment>A launcher on the left side, by its row.</extracomment>
        <translation>왼쪽 %1</translation>
    </message>
    <message>
        <source>Right %1</source>
        <extracomment>A launcher on the right side, by its row.</extracomment>
        <translation>오른쪽 %1</translation>
    </message>
    <message>
        <source>blocked by the %1 block in flight</source>
        <translation>날아가는 %1 블록에 막힘</translation>
    </message>
    <message>
        <source>blocked by %1</source>
        <translation>%1에 막힘</translation>
    </message>
    <message>
        <source>the level ends before it lands</source>
        <translation>블록이 멈추기 전에 레벨이 끝납니다</translation>
    </message>
    <message>
        <source>hits %1 at %2, it turns %3, lands at %4</source>
        <extracomment>A shot&apos;s preview: what it hits, where, what that turns into, where the fired block lands.</extracomment>
        <translation>%2의 %1에 맞음, 그 블록이 %3 색으로 바뀜, %4에 멈춤</translation>
    </message>
    <message>
        <source>stops at a vanishing block at %1, lands at %2</source>
        <translation>%1에서 사라지는 블록에 막힘, %2에 멈춤</translation>
    </message>
    <message>
        <source>clear path</source>
        <translation>경로에 막힘 없음</translation>
    </message>
    <message>
        <source>clear path; as it leaves, %1 vanish</source>
        <translation>경로에 막힘 없음, 빠져나가는 동안 %1 사라짐</translation>
    </message>
    <message>
        <source>%1; no line</source>
        <translation>%1, 줄 없음</translation>
    </message>
    <message>
        <source>%1; makes %2, they vanish</source>
        <translation>%1, %2 이어져 사라짐</translation>
    </message>
    <message>
        <source>Colour cycle: green, teal, blue, purple, red, orange, then green again</source>
        <translation>색 순서: 초록, 청록, 파랑, 보라, 빨강, 주황, 다시 초록</translation>
    </message>
    <message>
        <source>Queue: %1</source>
        <translation>이어질 블록: %1</translation>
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
            <numerusform>빈칸 %n개</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 at %2</source>
        <translation>%2에 %1</translation>
    </message>
    <message>
        <source>%1: all empty</source>
        <translation>%1: 모두 빈칸</translation>
    </message>
    <message>
        <source>Row %1: %2. </source>
        <translation>%1행: %2. </translation>
    </message>
    <message>
        <source>The board is empty.</source>
        <translation>판이 비어 있습니다.</translation>
    </message>
    <message>
        <source>%1 on the board.</source>
        <translation>판 위에 %1.</translation>
    </message>
    <message>
        <source>Column %1 is outside the board.</source>
        <translation>%1열은 판 밖입니다.</translation>
    </message>
    <message>
        <source>%1 at row %2</source>
        <translation>%2행에 %1</translation>
    </message>
    <message>
        <source>Column %1: empty.</source>
        <translation>%1열: 비어 있음.</translation>
    </message>
    <message>
        <source>Column %1: %2.</source>
        <translation>%1열: %2.</translation>
    </message>
    <message>
        <source>above</source>
        <translation>위</translation>
    </message>
    <message>
        <source>above right</source>
        <translation>오른쪽 위</translation>
    </message>
    <message>
        <source>right</source>
        <translation>오른쪽</translation>
    </message>
    <message>
        <source>below right</source>
        <translation>오른쪽 아래</translation>
    </message>
    <message>
        <source>below</source>
        <translation>아래</translation>
    </message>
    <message>
        <source>below left</source>
        <translation>왼쪽 아래</translation>
    </message>
    <message>
        <source>left</source>
        <translation>왼쪽</translation>
    </message>
    <message>
        <source>above left</source>
        <translation>왼쪽 위</translation>
    </message>
    <message>
        <source>off the board</source>
        <translation>판 밖</translation>
    </message>
    <message>
        <source>Around %1, %2: %3.</source>
        <translation>%1, %2 주변: %3.</translation>
    </message>
    <message>
        <source>%1 launchers ring the %2 by %2 board, %2 on each side firing straight across and one at each corner firing diagonally; the arrow keys walk along the sides and turn at the corners, and an arrow pointing into the board jumps straight across to the facing launcher.</source>
        <translation>발사대 %1개가 %2×%2 판을 둘러싸고 있습니다. 각 변의 %2개는 맞은편으로 곧게 쏘고, 네 모서리에 하나씩 있는 발사대는 대각선으로 쏩니다. 화살표 키로 변을 따라 이동하고 모서리에서 방향을 바꿉니다. 판 안쪽을 가리키는 화살표 키를 누르면 맞은편 발사대로 곧장 건너뜁니다.</translation>
    </message>
    <message>
        <source>the %1 block on %2 is gone</source>
        <translation>%2에 있던 %1 블록이 사라졌습니다</translation>
    </message>
    <message>
        <source>the %1 block in flight stays at %2</source>
        <translation>날아가던 %1 블록은 %2에 남습니다</translation>
    </message>
    <message numerus="yes">
        <source>automatic launch of %1 from %2, %n points off</source>
        <translation>
            <numerusform>%2에서 %1 자동 발사, %n점 감점</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 flew off the board</source>
        <translation>%1 블록이 판 밖으로 날아갔습니다</translation>
    </message>
    <message>
        <source>%1 was lost at a blocked launcher</source>
        <translation>%1 블록이 막힌 발사대에서 사라졌습니다</translation>
    </message>
    <message>
        <source>%1 landed at %2 in front of a vanishing block</source>
        <translation>%1 블록이 사라지는 블록 앞 %2에 멈췄습니다</translation>
    </message>
    <message>
        <source>%1 landed at %2; the %3 it hit turned %4</source>
        <translation>%1 블록이 %2에 멈춤, 맞은 %3 블록은 %4 색이 됨</translation>
    </message>
    <message>
        <source>%1 vanished</source>
        <translation>%1 사라짐</translation>
    </message>
    <message numerus="yes">
        <source>%1 vanished, a %n point bonus, score %2</source>
        <translation>
            <numerusform>%1 사라짐, 보너스 %n점, 점수 %2</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 vanished, %n point, score %2</source>
        <translation>
            <numerusform>%1 사라짐, %n점, 점수 %2</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 vanished, %n points, score %2</source>
        <translation>
            <numerusform>%1 사라짐, %n점, 점수 %2</numerusform>
        </translation>
    </message>
    <message>
        <source>Level %1, score %2</source>
        <translation>레벨 %1, 점수 %2</translation>
    </message>
    <message numerus="yes">
        <source>%n seconds</source>
        <translation>
            <numerusform>%n초 남음</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 left</source>
        <translation>%1 남음</translation>
    </message>
    <message>
        <source>no blocks left</source>
        <translation>남은 블록 없음</translation>
    </message>
    <message numerus="yes">
        <source>%n %1</source>
        <comment>count and colour</comment>
        <extracomment>A count and a colour: &quot;3 red&quot;.</extracomment>
        <translation>
            <numerusform>%1 %n개</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>hits %1 at %2, a run of %n changes, lands at %3</source>
        <extracomment>A strategic shot&apos;s preview: the first block hit, where, how many blocks change, where it lands.</extracomment>
        <translation>
            <numerusform>%2의 %1에 맞음, 이어진 %n개가 바뀜, %3에 멈춤</numerusform>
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
            <numerusform>%1 블록이 %2에 멈춤, 맞은 블록 %n개의 색이 바뀜</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>gyrell::Fullscreen</name>
    <message>
        <source>&amp;Full Screen</source>
        <translation>전체 화면(&amp;F)</translation>
    </message>
</context>
<context>
    <name>gyrell::TGyrellform</name>
    <message>
        <source>&amp;Game</source>
        <translation>게임(&amp;G)</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>새 게임(&amp;N)</translation>
    </message>
    <message>
        <source>&amp;Preferences</source>
        <translation>설정(&amp;P)</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>도움말(&amp;H)</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>끝내기(&amp;Q)</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>보기(&amp;V)</translation>
    </message>
</context>
<context>
    <name>gyrell::THelpdialog</name>
    <message>
        <source>About</source>
        <translation>정보</translation>
    </message>
    <message>
        <source>The Gyrell</source>
        <extracomment>The game&apos;s name as the title of its credits.</extracomment>
        <translation>The Gyrell</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>확인</translation>
    </message>
    <message>
        <source>No Warrenty is stated or implied for this product.  We are not responsible in any way for any damages incurred to you or your computer while using it.</source>
        <translation>이 제품에 대해서는 명시적이든 묵시적이든 어떠한 보증도 하지 않습니다. 사용 중에 사용자나 사용자의 컴퓨터에 생긴 어떠한 손해에 대해서도 책임지지 않습니다.</translation>
    </message>
    <message>
        <source>The object of this game is to score points by creating rows of three or more blocks of the same colour.  You can &apos;fire&apos; the block shown in the status box by clicking on one of the turquoise squares around the edge of the screen.</source>
        <translation>이 게임의 목표는 같은 색 블록을 세 개 이상 한 줄로 이어 점수를 얻는 것입니다. 화면 가장자리에 있는 옥색 사각형(발사대) 중 하나를 클릭하면 상태 상자에 표시된 블록을 &apos;발사&apos;할 수 있습니다.</translation>
    </message>
    <message>
        <source>The catch is that, when a block is hit, it changes colour according to the pattern on the top right side of the screen.</source>
        <translation>단, 블록은 맞으면 화면 오른쪽 위에 나온 순서에 따라 색이 바뀝니다.</translation>
    </message>
    <message>
        <source>In arcade mode, there is a timer running.  If it runs out the current block is fired randomly and you lose points.</source>
        <translation>아케이드 모드에서는 타이머가 돌아갑니다. 시간이 다 되면 현재 블록이 무작위로 발사되고 점수가 깎입니다.</translation>
    </message>
    <message>
        <source>The number of blocks is limited; you obtain more by creating rows, but the number obtained is proportional to the number you already have.</source>
        <translation>블록 수는 제한되어 있습니다. 줄을 만들면 블록을 더 받지만, 받는 수는 이미 가진 블록 수에 비례합니다.</translation>
    </message>
    <message>
        <source>You proceed to the next level by creating a row of the length specified by  the &apos;blocks to next level&apos; display.  This number starts at 3 and increases to a maximum of 5.  At the higher levels you get more points, but the timer is faster.</source>
        <translation>&apos;다음 레벨까지&apos;에 표시된 길이의 줄을 만들면 다음 레벨로 넘어갑니다. 이 수는 3에서 시작해 최대 5까지 늘어납니다. 레벨이 높을수록 점수를 더 많이 얻지만 타이머도 빨라집니다.</translation>
    </message>
    <message>
        <source>In strategic mode, all blocks in a row are cycled on one when hit.</source>
        <translation>전략 모드에서는 이어진 블록 줄에 맞으면 그 줄의 블록이 모두 한 단계씩 색이 바뀝니다.</translation>
    </message>
    <message>
        <source>You have a limited number of blocks to complete your task, and receive more on the next level.</source>
        <translation>과제를 마치는 데 쓸 수 있는 블록 수는 제한되어 있으며, 다음 레벨에서 더 받습니다.</translation>
    </message>
    <message>
        <source>You proceed to the next level by reducing the number of blocks on the screen below 8.</source>
        <translation>화면의 블록을 8개 미만으로 줄이면 다음 레벨로 넘어갑니다.</translation>
    </message>
    <message>
        <source>Rules, pictures, sounds and tune made for this edition of the game. Written in C++ with Qt, SDL and FluidSynth.</source>
        <translation>규칙, 그림, 소리, 곡은 이 버전을 위해 새로 만들었습니다. Qt, SDL, FluidSynth를 사용해 C++로 작성했습니다.</translation>
    </message>
</context>
<context>
    <name>gyrell::TNewhigh</name>
    <message>
        <source>New High Score!</source>
        <translation>새 최고 점수!</translation>
    </message>
    <message>
        <source>Enter your name:</source>
        <translation>이름을 입력하세요:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>확인</translation>
    </message>
    <message>
        <source>Your score of %1 takes place %2 of %3 in the high scores.</source>
        <translation>%1점으로 최고 점수 %3개 중 %2위에 올랐습니다.</translation>
    </message>
    <message>
        <source>That character cannot be kept in a name.</source>
        <translation>그 문자는 이름에 쓸 수 없습니다.</translation>
    </message>
</context>
<context>
    <name>gyrell::TPreferencesdialog</name>
    <message>
        <source>Preferences</source>
        <translation>설정</translation>
    </message>
    <message>
        <source>Starting level</source>
        <translation>시작 레벨</translation>
    </message>
    <message>
        <source>Level 1</source>
        <translation>레벨 1</translation>
    </message>
    <message>
        <source>Level 5</source>
        <translation>레벨 5</translation>
    </message>
    <message>
        <source>Level 10</source>
        <translation>레벨 10</translation>
    </message>
    <message>
        <source>Sound</source>
        <translation>효과음</translation>
    </message>
    <message>
        <source>Music</source>
        <translation>음악</translation>
    </message>
    <message>
        <source>Training mode</source>
        <translation>연습 모드</translation>
    </message>
    <message>
        <source>Game style</source>
        <translation>게임 스타일</translation>
    </message>
    <message>
        <source>Arcade (Timer active, fired block changes the blocks it hits)</source>
        <translation>아케이드(타이머 켜짐, 쏜 블록이 맞힌 블록을 바꿈)</translation>
    </message>
    <message>
        <source>Strategy (Timer inactive, fired block changes all blocks in its path)</source>
        <translation>전략(타이머 꺼짐, 쏜 블록이 경로의 모든 블록을 바꿈)</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>확인</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>In training mode, the timer does not run and the block limit does not apply, but you do not score any points.  Are you sure you want to enable it?</source>
        <translation>연습 모드에서는 타이머가 돌지 않고 블록 수 제한도 없지만 점수를 전혀 얻지 못합니다. 연습 모드를 켤까요?</translation>
    </message>
</context>
<context>
    <name>gyrell::Viewmenu</name>
    <message>
        <source>Colour &amp;symbols</source>
        <translation>색 기호(&amp;S)</translation>
    </message>
    <message>
        <source>&amp;Language</source>
        <extracomment>The View menu&apos;s submenu of languages.</extracomment>
        <translation>언어(&amp;L)</translation>
    </message>
    <message>
        <source>System default</source>
        <extracomment>The language the desktop is set to.</extracomment>
        <translation>시스템 기본값</translation>
    </message>
</context>
<context>
    <name>gyrell::Zoom</name>
    <message>
        <source>Zoom &amp;In</source>
        <translation>확대(&amp;I)</translation>
    </message>
    <message>
        <source>Zoom &amp;Out</source>
        <translation>축소(&amp;O)</translation>
    </message>
    <message>
        <source>&amp;Actual Size</source>
        <translation>실제 크기(&amp;A)</translation>
    </message>
</context>
</TS>
