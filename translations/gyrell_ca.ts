<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ca">
<context>
    <name>Access</name>
    <message>
        <source>%1 %2 to %3</source>
        <extracomment>What changed since the player last asked: &quot;Score 12 to 15&quot;.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No launcher that way</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A board of 16 by 16 cells. 68 launchers round it, 16 a side and 4 corners. Keys: S status, L line, B board, Q queue, R repeat, C changes, K column, A around, W ring. Arrows, Home, End, Page Up, Page Down, O and numbers aim. Space fires. F1 lists every key.</source>
        <extracomment>Said once when a screen-reader user first reaches the board; the key letters stay as they are.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Coming: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Score</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Level</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Blocks left</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1, was %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%n more cells changed</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>Nothing changed since you last asked</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>. </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Board</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>16 rows of 16 cells</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>column %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>row %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Status</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Playfield</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Boxes</name>
    <message>
        <source>The Gyrell</source>
        <extracomment>The game&apos;s name: the window&apos;s and every box&apos;s title.</extracomment>
        <translation type="unfinished"></translation>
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
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 (The Gyrell) %2
Copyright (C) 2026 The Gyrell developers
License GPLv3+: GNU GPL version 3 or later &lt;https://gnu.org/licenses/gpl.html&gt;.
This is free software: you are free to change and redistribute it.
There is NO WARRANTY, to the extent permitted by law.
</source>
        <extracomment>The answer to --version: the program, its version, and the licence as GNU programs word it.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: write error
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: %2 &apos;%3&apos;
Try &apos;%1 --help&apos; for more information.
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>extra operand</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: option &apos;%2&apos; doesn&apos;t allow an argument
Try &apos;%1 --help&apos; for more information.
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>unrecognized option</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Files</name>
    <message>
        <source>Disk full</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Read beyond end of file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>

The old file was kept as &quot;%1&quot;. The game starts with the default settings.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>

The file is in use by another program; this game&apos;s results are kept in &quot;%1&quot; and will be added at the next start.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File not found</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Path not found</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File access denied</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Too many open files</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>I/O error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File not open</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Too many symbolic links</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File name too long</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not enough memory</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>I/O error %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Too many kept files</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Game</name>
    <message>
        <source>Are you sure you want to start a new game?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Game Over: You ran out of blocks.</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%n point bonus!</source>
        <extracomment>The panel&apos;s bonus line; at most 34 characters.</extracomment>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n point bonus for blocks remaining!</source>
        <extracomment>The panel&apos;s bonus line after a strategic level; at most 34 characters.</extracomment>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>You are now entering level %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You are now entering level %1, where you will have to simultaneously eliminate %2 blocks.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Main</name>
    <message>
        <source>Out of memory</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Panel</name>
    <message>
        <source>Score:</source>
        <extracomment>The panel&apos;s captions; the number follows each at once, and the line must fit the panel at its width of 27 &quot;0&quot; digits.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Next block:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Training mode active</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Strategic mode active</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Countdown:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Blocks left:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Level:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Blocks to next level:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Blocks to eliminate:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>High score %1 - %2:</source>
        <extracomment>A high-score line: the place, then the name, then &quot;:&quot; and the score.</extracomment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Playtime</name>
    <message>
        <source>You have been playing the Gyrell for %1, %2 and %3.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%n hour</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%n hours</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%n minute</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%n minutes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%n second</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%n seconds</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Session</name>
    <message>
        <source>There is no configuration file in the current directly, so sound and music have been deactivated.  To activate them, open the GAME menu and select PREFERENCES.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Sound</name>
    <message>
        <source>%1: the file is empty</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: cannot load the General MIDI soundfont %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No sound device is available, so the game is played without sound and music.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: the file is too large for a sound (at most %2 MB)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: the file is too large for a sound (%2 MB; at most %3 MB)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: not a sound file but a device, pipe or socket</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: the wave file holds no sound</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: the sound is too long (%2 seconds; an effect may last at most %3)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Words</name>
    <message>
        <source>row %1, column %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>row %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>column %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> and </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>, </source>
        <extracomment>A neighbour of a cell: which way, then what is there (&quot;above teal&quot;).</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%n block</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n blocks</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>%1 %2</source>
        <extracomment>A count and a colour: &quot;3 red&quot;.
----------
A block in a row of the board: its colour and column.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a vanishing block</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Score: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Next block: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Training mode active</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Strategic mode active</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>Countdown: %n seconds</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>Blocks left: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Level: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Blocks to next level: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Blocks to eliminate: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>High score %1 - %2: %3</source>
        <extracomment>A high-score line: place, name, score.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>green</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>teal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>blue</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>purple</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>red</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>orange</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>vanishing, %1 of 5</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>launcher, flashing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>launcher</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>empty</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Top-left corner</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Top-right corner</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bottom-left corner</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bottom-right corner</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Top %1</source>
        <extracomment>A launcher on the top side, by its column.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bottom %1</source>
        <extracomment>A launcher on the bottom side, by its column.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Left %1</source>
        <extracomment>A launcher on the left side, by its row.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Right %1</source>
        <extracomment>A launcher on the right side, by its row.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>blocked by the %1 block in flight</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>blocked by %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the level ends before it lands</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>hits %1 at %2, it turns %3, lands at %4</source>
        <extracomment>A shot&apos;s preview: what it hits, where, what that turns into, where the fired block lands.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>hits %1 at %2, a run of %3 changes, lands at %4</source>
        <extracomment>A strategic shot&apos;s preview: the first block hit, where, how many blocks change, where it lands.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>stops at a vanishing block at %1, lands at %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>clear path</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>clear path; as it leaves, %1 vanish</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1; no line</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1; makes %2, they vanish</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Colour cycle: green, teal, blue, purple, red, orange, then green again</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Queue: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1. %2. %3. %4. %5. %6.</source>
        <extracomment>The panel&apos;s first six lines as sentences.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%n empty</source>
        <extracomment>How many empty cells follow one another in front of a launcher.</extracomment>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>%1 at %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: all empty</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Row %1: %2. </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The board is empty.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 on the board.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Column %1 is outside the board.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 at row %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Column %1: empty.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Column %1: %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>above</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>above right</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>right</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>below right</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>below</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>below left</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>left</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>above left</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>off the board</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Around %1, %2: %3.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 launchers ring the %2 by %2 board, %2 on each side firing straight across and one at each corner firing diagonally; the arrow keys walk along the sides and turn at the corners, and an arrow pointing into the board jumps straight across to the facing launcher.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the %1 block on %2 is gone</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the %1 block in flight stays at %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>automatic launch of %1 from %2, %n points off</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>%1 flew off the board</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 was lost at a blocked launcher</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 landed at %2 in front of a vanishing block</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 landed at %2; the %3 it hit turned %4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 landed at %2; the run of %3 it hit changed colour</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 vanished</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%1 vanished, a %n point bonus, score %2</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 vanished, %n point, score %2</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 vanished, %n points, score %2</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>Level %1, score %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%n seconds</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>%1 left</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no blocks left</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>gyrell::Fullscreen</name>
    <message>
        <source>&amp;Full Screen</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>gyrell::TGyrellform</name>
    <message>
        <source>&amp;Game</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Preferences</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>gyrell::THelpdialog</name>
    <message>
        <source>About</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The Gyrell</source>
        <extracomment>The game&apos;s name as the title of its credits.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No Warrenty is stated or implied for this product.  We are not responsible in any way for any damages incurred to you or your computer while using it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The object of this game is to score points by creating rows of three or more blocks of the same colour.  You can &apos;fire&apos; the block shown in the status box by clicking on one of the turquoise squares around the edge of the screen.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The catch is that, when a block is hit, it changes colour according to the pattern on the top right side of the screen.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>In arcade mode, there is a timer running.  If it runs out the current block is fired randomly and you lose points.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The number of blocks is limited; you obtain more by creating rows, but the number obtained is proportional to the number you already have.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You proceed to the next level by creating a row of the length specified by  the &apos;blocks to next level&apos; display.  This number starts at 3 and increases to a maximum of 5.  At the higher levels you get more points, but the timer is faster.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>In strategic mode, all blocks in a row are cycled on one when hit.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You have a limited number of blocks to complete your task, and receive more on the next level.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You proceed to the next level by reducing the number of blocks on the screen below 8.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rules, pictures, sounds and tune made for this edition of the game. Written in C++ with Qt, SDL and FluidSynth.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>gyrell::TNewhigh</name>
    <message>
        <source>New High Score!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter your name:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your score of %1 takes place %2 of %3 in the high scores.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>That character cannot be kept in a name.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>gyrell::TPreferencesdialog</name>
    <message>
        <source>Preferences</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Starting level</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Level 1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Level 5</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Level 10</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sound</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Music</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Training mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Game style</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Arcade (Timer active, fired block changes the blocks it hits)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Strategy (Timer inactive, fired block changes all blocks in its path)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>In training mode, the timer does not run and the block limit does not apply, but you do not score any points.  Are you sure you want to enable it?</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>gyrell::Viewmenu</name>
    <message>
        <source>Colour &amp;symbols</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Language</source>
        <extracomment>The View menu&apos;s submenu of languages.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>System default</source>
        <extracomment>The language the desktop is set to.</extracomment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>gyrell::Zoom</name>
    <message>
        <source>Zoom &amp;In</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zoom &amp;Out</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Actual Size</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
