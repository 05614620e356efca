<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>Access</name>
    <message>
        <source>%1 %2 to %3</source>
        <extracomment>What changed since the player last asked: &quot;Score 12 to 15&quot;.</extracomment>
        <translation>%1 von %2 auf %3</translation>
    </message>
    <message>
        <source>No launcher that way</source>
        <translation>In dieser Richtung kein Werfer</translation>
    </message>
    <message>
        <source>A board of 16 by 16 cells. 68 launchers round it, 16 a side and 4 corners. Keys: S status, L line, B board, Q queue, R repeat, C changes, K column, A around, W ring. Arrows, Home, End, Page Up, Page Down, O and numbers aim. Space fires. F1 lists every key.</source>
        <extracomment>Said once when a screen-reader user first reaches the board; the key letters stay as they are.</extracomment>
        <translation>Ein Spielfeld aus 16 mal 16 Feldern. 68 Werfer ringsum, 16 pro Seite und 4 in den Ecken. Tasten: S Status, L Reihe, B Spielfeld, Q Warteschlange, R Wiederholen, C Änderungen, K Spalte, A Umgebung, W Ring. Pfeiltasten, Pos1, Ende, Bild auf, Bild ab, O und Zahlen zielen. Leertaste feuert. F1 nennt alle Tasten.</translation>
    </message>
    <message>
        <source>Coming: %1</source>
        <translation>Als Nächstes: %1</translation>
    </message>
    <message>
        <source>Score</source>
        <translation>Punktestand</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>Level</translation>
    </message>
    <message>
        <source>Blocks left</source>
        <translation>Verbleibende Blöcke</translation>
    </message>
    <message>
        <source>%1, was %2</source>
        <translation>%1, vorher %2</translation>
    </message>
    <message numerus="yes">
        <source>%n more cells changed</source>
        <translation>
            <numerusform>%n weiteres Feld geändert</numerusform>
            <numerusform>%n weitere Felder geändert</numerusform>
        </translation>
    </message>
    <message>
        <source>Nothing changed since you last asked</source>
        <translation>Seit der letzten Abfrage hat sich nichts geändert</translation>
    </message>
    <message>
        <source>. </source>
        <translation>. </translation>
    </message>
    <message>
        <source>Board</source>
        <translation>Spielfeld</translation>
    </message>
    <message>
        <source>16 rows of 16 cells</source>
        <translation>16 Zeilen mit je 16 Feldern</translation>
    </message>
    <message>
        <source>column %1</source>
        <translation>Spalte %1</translation>
    </message>
    <message>
        <source>row %1</source>
        <translation>Zeile %1</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Playfield</source>
        <translation>Spielfläche</translation>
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
        <translation>Aufruf: %1 [OPTION]...
The Gyrell spielen, ein Puzzle- und Arcade-Spiel: Farbige Blöcke ins Spielfeld
schießen und Reihen aus drei oder mehr Blöcken abräumen.

      --help     diese Hilfe anzeigen und beenden
      --version  Versionsinformation anzeigen und beenden

Die eigenen Optionen von Qt wie -platform NAME, -display ANZEIGE und
-style STIL werden an Qt weitergereicht.

Das Spiel speichert Einstellungen, Highscores und Spielzeit in
$XDG_DATA_HOME/gyrell/gyrell.cfg (Standard: ~/.local/share/gyrell/gyrell.cfg).
Zoom und Farbsymbole werden gespeichert in
$XDG_CONFIG_HOME/gyrell/view.ini (Standard: ~/.config/gyrell/view.ini).

Fehler melden an: &lt;https://github.com/gyrell/gyrell/issues&gt;
Homepage von The Gyrell: &lt;https://github.com/gyrell/gyrell&gt;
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
Copyright (C) 2026 Die Gyrell-Entwickler
Lizenz GPLv3+: GNU GPL Version 3 oder neuer &lt;https://gnu.org/licenses/gpl.html&gt;.
Dies ist freie Software: Sie können sie ändern und weitergeben.
Es gibt KEINE GARANTIE, soweit gesetzlich zulässig.
</translation>
    </message>
    <message>
        <source>%1: write error
</source>
        <translation>%1: Schreibfehler
</translation>
    </message>
    <message>
        <source>%1: %2 &apos;%3&apos;
Try &apos;%1 --help&apos; for more information.
</source>
        <translation>%1: %2 „%3“
„%1 --help“ liefert weitere Informationen.
</translation>
    </message>
    <message>
        <source>extra operand</source>
        <translation>zusätzlicher Operand</translation>
    </message>
    <message>
        <source>%1: option &apos;%2&apos; doesn&apos;t allow an argument
Try &apos;%1 --help&apos; for more information.
</source>
        <translation>%1: Option „%2“ erlaubt kein Argument
„%1 --help“ liefert weitere Informationen.
</translation>
    </message>
    <message>
        <source>unrecognized option</source>
        <translation>unbekannte Option</translation>
    </message>
</context>
<context>
    <name>Files</name>
    <message>
        <source>Disk full</source>
        <translation>Datenträger voll</translation>
    </message>
    <message>
        <source>Read beyond end of file</source>
        <translation>Lesen über das Dateiende hinaus</translation>
    </message>
    <message>
        <source>

The old file was kept as &quot;%1&quot;. The game starts with the default settings.</source>
        <translation>

Die alte Datei wurde als „%1“ aufbewahrt. Das Spiel startet mit den Standardeinstellungen.</translation>
    </message>
    <message>
        <source>

The file is in use by another program; this game&apos;s results are kept in &quot;%1&quot; and will be added at the next start.</source>
        <translation>

Die Datei wird von einem anderen Programm verwendet; die Ergebnisse dieses Spiels werden in „%1“ aufbewahrt und beim nächsten Start übernommen.</translation>
    </message>
    <message>
        <source>File not found</source>
        <translation>Datei nicht gefunden</translation>
    </message>
    <message>
        <source>Path not found</source>
        <translation>Pfad nicht gefunden</translation>
    </message>
    <message>
        <source>File access denied</source>
        <translation>Zugriff auf die Datei verweigert</translation>
    </message>
    <message>
        <source>Too many open files</source>
        <translation>Zu viele offene Dateien</translation>
    </message>
    <message>
        <source>I/O error</source>
        <translation>Ein-/Ausgabefehler</translation>
    </message>
    <message>
        <source>File not open</source>
        <translation>Datei nicht geöffnet</translation>
    </message>
    <message>
        <source>Too many symbolic links</source>
        <translation>Zu viele symbolische Verknüpfungen</translation>
    </message>
    <message>
        <source>File name too long</source>
        <translation>Dateiname zu lang</translation>
    </message>
    <message>
        <source>Not enough memory</source>
        <translation>Nicht genügend Arbeitsspeicher</translation>
    </message>
    <message>
        <source>I/O error %1</source>
        <translation>Ein-/Ausgabefehler %1</translation>
    </message>
    <message>
        <source>Too many kept files</source>
        <translation>Zu viele aufbewahrte Dateien</translation>
    </message>
</context>
<context>
    <name>Game</name>
    <message>
        <source>Are you sure you want to start a new game?</source>
        <translation>Möchten Sie wirklich ein neues Spiel beginnen?</translation>
    </message>
    <message>
        <source>Game Over: You ran out of blocks.</source>
        <translation>Spiel vorbei: Sie haben keine Blöcke mehr.</translation>
    </message>
    <message numerus="yes">
        <source>%n point bonus!</source>
        <extracomment>The panel&apos;s bonus line; at most 34 characters.</extracomment>
        <translation>
            <numerusform>%n Bonuspunkt!</numerusform>
            <numerusform>%n Bonuspunkte!</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n point bonus for blocks remaining!</source>
        <extracomment>The panel&apos;s bonus line after a strategic level; at most 34 characters.</extracomment>
        <translation>
            <numerusform>%n Bonuspunkt für Restblöcke!</numerusform>
            <numerusform>%n Bonuspunkte für Restblöcke!</numerusform>
        </translation>
    </message>
    <message>
        <source>You are now entering level %1.</source>
        <translation>Sie erreichen jetzt Level %1.</translation>
    </message>
    <message numerus="yes">
        <source>You are now entering level %1, where you will have to simultaneously eliminate %n blocks.</source>
        <translation>
            <numerusform>Sie erreichen jetzt Level %1. Hier müssen Sie %n Block auf einmal abräumen.</numerusform>
            <numerusform>Sie erreichen jetzt Level %1. Hier müssen Sie %n Blöcke auf einmal abräumen.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Keylist</name>
    <message>
        <source>Aim and fire</source>
        <translation>Zielen und feuern</translation>
    </message>
    <message>
        <source>Arrow keys</source>
        <translation>Pfeiltasten</translation>
    </message>
    <message>
        <source>move between launchers</source>
        <translation>wechseln zwischen den Werfern</translation>
    </message>
    <message>
        <source>Space or Enter</source>
        <translation>Leertaste oder Eingabetaste</translation>
    </message>
    <message>
        <source>fires</source>
        <translation>feuert</translation>
    </message>
    <message>
        <source>Quick moves</source>
        <translation>Schnell springen</translation>
    </message>
    <message>
        <source>, and </source>
        <translation>, und </translation>
    </message>
    <message>
        <source>Home and End</source>
        <translation>Pos1 und Ende</translation>
    </message>
    <message>
        <source> go </source>
        <translation> springen </translation>
    </message>
    <message>
        <source>to the ends of the side</source>
        <translation>an die Enden der Seite</translation>
    </message>
    <message>
        <source>Page Up and Page Down</source>
        <translation>Bild auf und Bild ab</translation>
    </message>
    <message>
        <source>to the same number on the side before or after</source>
        <translation>zur gleichen Nummer auf der vorigen oder nächsten Seite</translation>
    </message>
    <message>
        <source>to the launcher opposite</source>
        <translation>zum gegenüberliegenden Werfer</translation>
    </message>
    <message>
        <source>a number from 1 to 16 (0 for 10)</source>
        <translation>eine Zahl von 1 bis 16 (0 für 10)</translation>
    </message>
    <message>
        <source>to that launcher on the side</source>
        <translation>zum Werfer mit dieser Nummer auf der Seite</translation>
    </message>
    <message>
        <source>Review keys, spoken by a screen reader</source>
        <translation>Abfragetasten für den Bildschirmleser</translation>
    </message>
    <message>
        <source>status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>the line in front of the launcher</source>
        <translation>die Reihe vor dem Werfer</translation>
    </message>
    <message>
        <source>the blocks row by row</source>
        <translation>die Blöcke Zeile für Zeile</translation>
    </message>
    <message>
        <source>the coming blocks</source>
        <translation>die nächsten Blöcke</translation>
    </message>
    <message>
        <source>say the last thing again</source>
        <translation>das zuletzt Gesagte wiederholen</translation>
    </message>
    <message>
        <source>what changed since the last C</source>
        <translation>was sich seit dem letzten C geändert hat</translation>
    </message>
    <message>
        <source>the column where the shot would land</source>
        <translation>die Spalte, in der der Schuss landen würde</translation>
    </message>
    <message>
        <source>the cells around it</source>
        <translation>die Felder ringsum</translation>
    </message>
    <message>
        <source>the ring&apos;s shape</source>
        <translation>die Form des Rings</translation>
    </message>
    <message>
        <source>help</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <source>In full screen</source>
        <translation>Im Vollbild</translation>
    </message>
    <message>
        <source>Escape</source>
        <translation>Esc</translation>
    </message>
    <message>
        <source>back to the window</source>
        <translation>zurück zum Fenster</translation>
    </message>
    <message>
        <source>Alt</source>
        <translation>Alt</translation>
    </message>
    <message>
        <source>shows the menu bar</source>
        <translation>zeigt die Menüleiste</translation>
    </message>
    <message>
        <source>Game pad</source>
        <translation>Gamepad</translation>
    </message>
    <message>
        <source>With a game pad: </source>
        <translation>Mit einem Gamepad: </translation>
    </message>
    <message>
        <source> and </source>
        <translation> und </translation>
    </message>
    <message>
        <source>the d-pad or the left stick</source>
        <translation>das Steuerkreuz oder der linke Stick</translation>
    </message>
    <message>
        <source>moves between launchers</source>
        <translation>wechselt zwischen den Werfern</translation>
    </message>
    <message>
        <source>the shoulder buttons</source>
        <translation>die Schultertasten</translation>
    </message>
    <message>
        <source> are </source>
        <translation> sind </translation>
    </message>
    <message>
        <source>the triggers</source>
        <translation>die Trigger</translation>
    </message>
    <message>
        <source>the stick clicks</source>
        <translation>das Drücken der Sticks</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>die Start-Taste</translation>
    </message>
    <message>
        <source>opens the Game menu</source>
        <translation>öffnet das Menü Spiel</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>die Back-Taste</translation>
    </message>
    <message>
        <source>the View menu</source>
        <translation>das Menü Ansicht</translation>
    </message>
    <message>
        <source>Game pad in menus, boxes and dialogs</source>
        <translation>Gamepad in Menüs, Meldungen und Dialogen</translation>
    </message>
    <message>
        <source>in boxes </source>
        <translation>in Meldungen und Dialogen: </translation>
    </message>
    <message>
        <source>the d-pad</source>
        <translation>das Steuerkreuz</translation>
    </message>
    <message>
        <source>moves</source>
        <translation>bewegt die Auswahl</translation>
    </message>
    <message>
        <source>presses</source>
        <translation>bestätigt</translation>
    </message>
    <message>
        <source> is </source>
        <translation> wirkt wie </translation>
    </message>
    <message>
        <source>Keys</source>
        <translation>Tasten</translation>
    </message>
    <message>
        <source>Key</source>
        <extracomment>The key list&apos;s column headings.</extracomment>
        <translation>Taste</translation>
    </message>
    <message>
        <source>What it does</source>
        <translation>Funktion</translation>
    </message>
    <message>
        <source>%1 menu (%2)</source>
        <extracomment>A key list heading: the menu&apos;s name and the key that opens it.</extracomment>
        <translation>Menü %1 (%2)</translation>
    </message>
    <message>
        <source> or </source>
        <extracomment>Between two keys that do the same, as in &quot;Ctrl++ or Ctrl+=&quot;.</extracomment>
        <translation> oder </translation>
    </message>
    <message>
        <source>&amp;Keys</source>
        <translation>&amp;Tasten</translation>
    </message>
</context>
<context>
    <name>Launcher</name>
    <message>
        <source>The Gyrell cannot start: HOME is not set and user %1 has no home folder.</source>
        <translation>The Gyrell kann nicht starten: HOME ist nicht gesetzt, und der Benutzer mit der Nummer %1 hat keinen Home-Ordner.</translation>
    </message>
    <message>
        <source>The Gyrell cannot start: its folder %1 for the settings and high scores cannot be made (%2).</source>
        <translation>The Gyrell kann nicht starten: Der Ordner %1 für Einstellungen und Highscores kann nicht angelegt werden (%2).</translation>
    </message>
    <message>
        <source>The Gyrell cannot start: the sound %1 cannot be linked into %2 (%3).</source>
        <translation>The Gyrell kann nicht starten: Die Klangdatei %1 kann nicht in %2 verknüpft werden (%3).</translation>
    </message>
</context>
<context>
    <name>Main</name>
    <message>
        <source>Out of memory</source>
        <translation>Speicher erschöpft</translation>
    </message>
</context>
<context>
    <name>Panel</name>
    <message>
        <source>Score:</source>
        <extracomment>The panel&apos;s captions; the number follows each at once, and the line must fit the panel at its width of 27 &quot;0&quot; digits.</extracomment>
        <translation>Punkte:</translation>
    </message>
    <message>
        <source>Next block:</source>
        <translation>Nächster Block:</translation>
    </message>
    <message>
        <source>Training mode active</source>
        <translation>Trainingsmodus aktiv</translation>
    </message>
    <message>
        <source>Strategic mode active</source>
        <translation>Strategischer Stil aktiv</translation>
    </message>
    <message>
        <source>Countdown:</source>
        <translation>Countdown:</translation>
    </message>
    <message>
        <source>Blocks left:</source>
        <translation>Verbleibende Blöcke:</translation>
    </message>
    <message>
        <source>Level:</source>
        <translation>Level:</translation>
    </message>
    <message>
        <source>Blocks to next level:</source>
        <translation>Blöcke fürs Level-Up:</translation>
    </message>
    <message>
        <source>Blocks to eliminate:</source>
        <translation>Blöcke abzuräumen:</translation>
    </message>
    <message>
        <source>High score %1 - %2:</source>
        <extracomment>A high-score line: the place, then the name, then &quot;:&quot; and the score.</extracomment>
        <translation>Highscore %1 - %2:</translation>
    </message>
</context>
<context>
    <name>Playtime</name>
    <message>
        <source>You have been playing the Gyrell for %1, %2 and %3.</source>
        <translation>Sie haben The Gyrell %1, %2 und %3 lang gespielt.</translation>
    </message>
    <message numerus="yes">
        <source>%n hour</source>
        <translation>
            <numerusform>%n Stunde</numerusform>
            <numerusform>%n Stunden</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n hours</source>
        <translation>
            <numerusform>%n Stunde</numerusform>
            <numerusform>%n Stunden</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n minute</source>
        <translation>
            <numerusform>%n Minute</numerusform>
            <numerusform>%n Minuten</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n minutes</source>
        <translation>
            <numerusform>%n Minute</numerusform>
            <numerusform>%n Minuten</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n second</source>
        <translation>
            <numerusform>%n Sekunde</numerusform>
            <numerusform>%n Sekunden</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n seconds</source>
        <translation>
            <numerusform>%n Sekunde</numerusform>
            <numerusform>%n Sekunden</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>QLineEdit</name>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Rückgängig</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>Wieder&amp;herstellen</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>&amp;Ausschneiden</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Kopieren</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>Einf&amp;ügen</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Alles auswählen</translation>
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
        <translation>&amp;Ja</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;Nein</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
</context>
<context>
    <name>Session</name>
    <message>
        <source>There is no configuration file in the current directly, so sound and music have been deactivated.  To activate them, open the GAME menu and select PREFERENCES.</source>
        <translation>Im aktuellen Verzeichnis gibt es keine Konfigurationsdatei, daher sind Ton und Musik abgeschaltet. Um sie einzuschalten, öffnen Sie das Menü SPIEL und wählen Sie EINSTELLUNGEN.</translation>
    </message>
</context>
<context>
    <name>Sound</name>
    <message>
        <source>%1: the file is empty</source>
        <translation>%1: Die Datei ist leer</translation>
    </message>
    <message>
        <source>%1: cannot load the General MIDI soundfont %2</source>
        <translation>%1: Der General-MIDI-Soundfont %2 kann nicht geladen werden</translation>
    </message>
    <message>
        <source>No sound device is available, so the game is played without sound and music.</source>
        <translation>Es ist kein Audiogerät verfügbar, daher läuft das Spiel ohne Ton und Musik.</translation>
    </message>
    <message>
        <source>%1: the file is too large for a sound (at most %2 MB)</source>
        <translation>%1: Die Datei ist zu groß für einen Klang (höchstens %2 MB)</translation>
    </message>
    <message>
        <source>%1: the file is too large for a sound (%2 MB; at most %3 MB)</source>
        <translation>%1: Die Datei ist zu groß für einen Klang (%2 MB; höchstens %3 MB)</translation>
    </message>
    <message>
        <source>%1: not a sound file but a device, pipe or socket</source>
        <translation>%1: Keine Klangdatei, sondern ein Gerät, eine Pipe oder ein Socket</translation>
    </message>
    <message>
        <source>%1: the wave file holds no sound</source>
        <translation>%1: Die WAV-Datei enthält keinen Klang</translation>
    </message>
    <message>
        <source>%1: the sound is too long (%2 seconds; an effect may last at most %3)</source>
        <translation>%1: Der Klang ist zu lang (%2 Sekunden; ein Effekt darf höchstens %3 dauern)</translation>
    </message>
</context>
<context>
    <name>Words</name>
    <message>
        <source>row %1, column %2</source>
        <translation>Zeile %1, Spalte %2</translation>
    </message>
    <message>
        <source>row %1</source>
        <translation>Zeile %1</translation>
    </message>
    <message>
        <source>column %1</source>
        <translation>Spalte %1</translation>
    </message>
    <message>
        <source> and </source>
        <translation> und </translation>
    </message>
    <message>
        <source>, </source>
        <extracomment>A neighbour of a cell: which way, then what is there (&quot;above teal&quot;).</extracomment>
        <translation>, </translation>
    </message>
    <message numerus="yes">
        <source>%n block</source>
        <translation>
            <numerusform>%n Block</numerusform>
            <numerusform>%n Blöcke</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n blocks</source>
        <translation>
            <numerusform>%n Block</numerusform>
            <numerusform>%n Blöcke</numerusform>
        </translation>
    </message>
    <message>
        <source>a vanishing block</source>
        <translation>einen verschwindenden Block</translation>
    </message>
    <message>
        <source>Score: %1</source>
        <translation>Punkte: %1</translation>
    </message>
    <message>
        <source>Next block: %1</source>
        <translation>Nächster Block: %1</translation>
    </message>
    <message>
        <source>Training mode active</source>
        <translation>Trainingsmodus aktiv</translation>
    </message>
    <message>
        <source>Strategic mode active</source>
        <translation>Strategischer Stil aktiv</translation>
    </message>
    <message numerus="yes">
        <source>Countdown: %n seconds</source>
        <translation>
            <numerusform>Countdown: %n Sekunde</numerusform>
            <numerusform>Countdown: %n Sekunden</numerusform>
        </translation>
    </message>
    <message>
        <source>Blocks left: %1</source>
        <translation>Verbleibende Blöcke: %1</translation>
    </message>
    <message>
        <source>Level: %1</source>
        <translation>Level: %1</translation>
    </message>
    <message>
        <source>Blocks to next level: %1</source>
        <translation>Blöcke fürs Level-Up: %1</translation>
    </message>
    <message>
        <source>Blocks to eliminate: %1</source>
        <translation>Blöcke abzuräumen: %1</translation>
    </message>
    <message>
        <source>High score %1 - %2: %3</source>
        <extracomment>A high-score line: place, name, score.</extracomment>
        <translation>Highscore %1 - %2: %3</translation>
    </message>
    <message>
        <source>green</source>
        <translation>Grün</translation>
    </message>
    <message>
        <source>teal</source>
        <translation>Türkis</translation>
    </message>
    <message>
        <source>blue</source>
        <translation>Blau</translation>
    </message>
    <message>
        <source>purple</source>
        <translation>Lila</translation>
    </message>
    <message>
        <source>red</source>
        <translation>Rot</translation>
    </message>
    <message>
        <source>orange</source>
        <translation>Orange</translation>
    </message>
    <message>
        <source>vanishing, %1 of 5</source>
        <translation>verschwindet, %1 von 5</translation>
    </message>
    <message>
        <source>launcher, flashing</source>
        <translation>Werfer, blinkt</translation>
    </message>
    <message>
        <source>launcher</source>
        <translation>Werfer</translation>
    </message>
    <message>
        <source>empty</source>
        <translation>leer</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Top-left corner</source>
        <translation>Ecke oben links</translation>
    </message>
    <message>
        <source>Top-right corner</source>
        <translation>Ecke oben rechts</translation>
    </message>
    <message>
        <source>Bottom-left corner</source>
        <translation>Ecke unten links</translation>
    </message>
    <message>
        <source>Bottom-right corner</source>
        <translation>Ecke unten rechts</translation>
    </message>
    <message>
        <source>Top %1</source>
        <extracomment>A launcher on the top side, by its column.</extracomment>
        <translation>Oben %1</translation>
    </message>
    <message>
        <source>Bottom %1</source>
        <extracomment>A launcher on the bottom side, by its column.</extracomment>
        <translation>Unten %1</translation>
    </message>
    <message>
        <source>Left %1</source>
        <extracomment>A launcher on the left side, by its row.</extracomment>
        <translation>Links %1</translation>
    </message>
    <message>
        <source>Right %1</source>
        <extracomment>A launcher on the right side, by its row.</extracomment>
        <translation>Rechts %1</translation>
    </message>
    <message>
        <source>blocked by the %1 block in flight</source>
        <translation>blockiert, %1 ist noch im Flug</translation>
    </message>
    <message>
        <source>blocked by %1</source>
        <translation>blockiert durch %1</translation>
    </message>
    <message>
        <source>the level ends before it lands</source>
        <translation>das Level endet, bevor er landet</translation>
    </message>
    <message>
        <source>hits %1 at %2, it turns %3, lands at %4</source>
        <extracomment>A shot&apos;s preview: what it hits, where, what that turns into, where the fired block lands.</extracomment>
        <translation>trifft %1 in %2, das wird %3, landet in %4</translation>
    </message>
    <message>
        <source>stops at a vanishing block at %1, lands at %2</source>
        <translation>stoppt an einem verschwindenden Block in %1, landet in %2</translation>
    </message>
    <message>
        <source>clear path</source>
        <translation>freie Bahn</translation>
    </message>
    <message>
        <source>clear path; as it leaves, %1 vanish</source>
        <translation>freie Bahn; beim Abflug verschwinden %1</translation>
    </message>
    <message>
        <source>%1; no line</source>
        <translation>%1; keine Reihe</translation>
    </message>
    <message>
        <source>%1; makes %2, they vanish</source>
        <translation>%1; ergibt %2, die verschwinden</translation>
    </message>
    <message>
        <source>Colour cycle: green, teal, blue, purple, red, orange, then green again</source>
        <translation>Farbfolge: Grün, Türkis, Blau, Lila, Rot, Orange, dann wieder Grün</translation>
    </message>
    <message>
        <source>Queue: %1</source>
        <translation>Warteschlange: %1</translation>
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
            <numerusform>%n leer</numerusform>
            <numerusform>%n leer</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 at %2</source>
        <translation>%1 in %2</translation>
    </message>
    <message>
        <source>%1: all empty</source>
        <translation>%1: alles leer</translation>
    </message>
    <message>
        <source>Row %1: %2. </source>
        <translation>Zeile %1: %2. </translation>
    </message>
    <message>
        <source>The board is empty.</source>
        <translation>Das Spielfeld ist leer.</translation>
    </message>
    <message>
        <source>%1 on the board.</source>
        <translation>%1 auf dem Spielfeld.</translation>
    </message>
    <message>
        <source>Column %1 is outside the board.</source>
        <translation>Spalte %1 liegt außerhalb des Spielfelds.</translation>
    </message>
    <message>
        <source>%1 at row %2</source>
        <translation>%1 in Zeile %2</translation>
    </message>
    <message>
        <source>Column %1: empty.</source>
        <translation>Spalte %1: leer.</translation>
    </message>
    <message>
        <source>Column %1: %2.</source>
        <translation>Spalte %1: %2.</translation>
    </message>
    <message>
        <source>above</source>
        <translation>oben</translation>
    </message>
    <message>
        <source>above right</source>
        <translation>oben rechts</translation>
    </message>
    <message>
        <source>right</source>
        <translation>rechts</translation>
    </message>
    <message>
        <source>below right</source>
        <translation>unten rechts</translation>
    </message>
    <message>
        <source>below</source>
        <translation>unten</translation>
    </message>
    <message>
        <source>below left</source>
        <translation>unten links</translation>
    </message>
    <message>
        <source>left</source>
        <translation>links</translation>
    </message>
    <message>
        <source>above left</source>
        <translation>oben links</translation>
    </message>
    <message>
        <source>off the board</source>
        <translation>außerhalb</translation>
    </message>
    <message>
        <source>Around %1, %2: %3.</source>
        <translation>Rings um %1, %2: %3.</translation>
    </message>
    <message>
        <source>%1 launchers ring the %2 by %2 board, %2 on each side firing straight across and one at each corner firing diagonally; the arrow keys walk along the sides and turn at the corners, and an arrow pointing into the board jumps straight across to the facing launcher.</source>
        <translation>%1 Werfer umgeben das Spielfeld aus %2 mal %2 Feldern, %2 auf jeder Seite, die geradeaus schießen, und einer in jeder Ecke, der diagonal schießt; die Pfeiltasten laufen die Seiten entlang und biegen an den Ecken um, und ein Pfeil, der ins Spielfeld zeigt, springt direkt zum gegenüberliegenden Werfer.</translation>
    </message>
    <message>
        <source>the %1 block on %2 is gone</source>
        <translation>Block %1 auf %2 ist weg</translation>
    </message>
    <message>
        <source>the %1 block in flight stays at %2</source>
        <translation>fliegender Block %1 bleibt in %2 liegen</translation>
    </message>
    <message numerus="yes">
        <source>automatic launch of %1 from %2, %n points off</source>
        <translation>
            <numerusform>automatischer Schuss: %1 von %2, %n Punkt Abzug</numerusform>
            <numerusform>automatischer Schuss: %1 von %2, %n Punkte Abzug</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 flew off the board</source>
        <translation>%1 fliegt aus dem Spielfeld</translation>
    </message>
    <message>
        <source>%1 was lost at a blocked launcher</source>
        <translation>%1 geht an einem blockierten Werfer verloren</translation>
    </message>
    <message>
        <source>%1 landed at %2 in front of a vanishing block</source>
        <translation>%1 landet in %2 vor einem verschwindenden Block</translation>
    </message>
    <message>
        <source>%1 landed at %2; the %3 it hit turned %4</source>
        <translation>%1 landet in %2; das getroffene %3 wird %4</translation>
    </message>
    <message>
        <source>%1 vanished</source>
        <translation>%1 verschwunden</translation>
    </message>
    <message numerus="yes">
        <source>%1 vanished, a %n point bonus, score %2</source>
        <translation>
            <numerusform>%1 verschwunden, %n Bonuspunkt, Punktestand %2</numerusform>
            <numerusform>%1 verschwunden, %n Bonuspunkte, Punktestand %2</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 vanished, %n point, score %2</source>
        <translation>
            <numerusform>%1 verschwunden, %n Punkt, Punktestand %2</numerusform>
            <numerusform>%1 verschwunden, %n Punkte, Punktestand %2</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 vanished, %n points, score %2</source>
        <translation>
            <numerusform>%1 verschwunden, %n Punkt, Punktestand %2</numerusform>
            <numerusform>%1 verschwunden, %n Punkte, Punktestand %2</numerusform>
        </translation>
    </message>
    <message>
        <source>Level %1, score %2</source>
        <translation>Level %1, Punktestand %2</translation>
    </message>
    <message numerus="yes">
        <source>%n seconds</source>
        <translation>
            <numerusform>%n Sekunde</numerusform>
            <numerusform>%n Sekunden</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 left</source>
        <translation>%1 übrig</translation>
    </message>
    <message>
        <source>no blocks left</source>
        <translation>keine Blöcke mehr</translation>
    </message>
    <message numerus="yes">
        <source>%n %1</source>
        <comment>count and colour</comment>
        <extracomment>A count and a colour: &quot;3 red&quot;.</extracomment>
        <translation>
            <numerusform>%n Block in %1</numerusform>
            <numerusform>%n Blöcke in %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>hits %1 at %2, a run of %n changes, lands at %3</source>
        <extracomment>A strategic shot&apos;s preview: the first block hit, where, how many blocks change, where it lands.</extracomment>
        <translation>
            <numerusform>trifft %1 in %2, %n Block wechselt die Farbe, landet in %3</numerusform>
            <numerusform>trifft %1 in %2, %n Blöcke wechseln die Farbe, landet in %3</numerusform>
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
            <numerusform>%1 landet in %2; %n getroffener Block wechselt die Farbe</numerusform>
            <numerusform>%1 landet in %2; die %n getroffenen Blöcke wechseln die Farbe</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>gyrell::Fullscreen</name>
    <message>
        <source>&amp;Full Screen</source>
        <translation>Voll&amp;bild</translation>
    </message>
</context>
<context>
    <name>gyrell::TGyrellform</name>
    <message>
        <source>&amp;Game</source>
        <translation>&amp;Spiel</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>&amp;Neu</translation>
    </message>
    <message>
        <source>&amp;Preferences</source>
        <translation>&amp;Einstellungen</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Ansicht</translation>
    </message>
</context>
<context>
    <name>gyrell::THelpdialog</name>
    <message>
        <source>About</source>
        <translation>Über das Spiel</translation>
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
        <translation>Für dieses Produkt wird keinerlei Gewährleistung übernommen, weder ausdrücklich noch stillschweigend. Wir haften in keiner Weise für Schäden, die Ihnen oder Ihrem Computer bei der Nutzung entstehen.</translation>
    </message>
    <message>
        <source>The object of this game is to score points by creating rows of three or more blocks of the same colour.  You can &apos;fire&apos; the block shown in the status box by clicking on one of the turquoise squares around the edge of the screen.</source>
        <translation>Ziel des Spiels ist es, Punkte zu sammeln, indem Sie Reihen aus drei oder mehr gleichfarbigen Blöcken bilden. Sie „schießen“ den in der Statusanzeige gezeigten Block ab, indem Sie auf eines der türkisfarbenen Felder am Rand klicken.</translation>
    </message>
    <message>
        <source>The catch is that, when a block is hit, it changes colour according to the pattern on the top right side of the screen.</source>
        <translation>Der Haken dabei: Wird ein Block getroffen, wechselt er seine Farbe nach dem Muster oben rechts auf dem Bildschirm.</translation>
    </message>
    <message>
        <source>In arcade mode, there is a timer running.  If it runs out the current block is fired randomly and you lose points.</source>
        <translation>Im Arcade-Stil läuft ein Countdown. Läuft er ab, wird der aktuelle Block von einem zufälligen Werfer abgeschossen, und Sie verlieren Punkte.</translation>
    </message>
    <message>
        <source>The number of blocks is limited; you obtain more by creating rows, but the number obtained is proportional to the number you already have.</source>
        <translation>Die Anzahl der Blöcke ist begrenzt; durch gebildete Reihen erhalten Sie weitere, allerdings im Verhältnis zur Anzahl, die Sie bereits haben.</translation>
    </message>
    <message>
        <source>You proceed to the next level by creating a row of the length specified by  the &apos;blocks to next level&apos; display.  This number starts at 3 and increases to a maximum of 5.  At the higher levels you get more points, but the timer is faster.</source>
        <translation>Ins nächste Level gelangen Sie, indem Sie eine Reihe der Länge bilden, die die Anzeige „Blöcke fürs Level-Up“ angibt. Diese Zahl beginnt bei 3 und steigt bis höchstens 5. In höheren Leveln gibt es mehr Punkte, aber der Countdown läuft schneller.</translation>
    </message>
    <message>
        <source>In strategic mode, all blocks in a row are cycled on one when hit.</source>
        <translation>Im strategischen Stil wechseln bei einem Treffer alle Blöcke einer Reihe zur nächsten Farbe.</translation>
    </message>
    <message>
        <source>You have a limited number of blocks to complete your task, and receive more on the next level.</source>
        <translation>Für Ihre Aufgabe haben Sie nur eine begrenzte Anzahl Blöcke; im nächsten Level erhalten Sie neue.</translation>
    </message>
    <message>
        <source>You proceed to the next level by reducing the number of blocks on the screen below 8.</source>
        <translation>Ins nächste Level gelangen Sie, indem Sie die Anzahl der Blöcke auf dem Spielfeld unter 8 senken.</translation>
    </message>
    <message>
        <source>Rules, pictures, sounds and tune made for this edition of the game. Written in C++ with Qt, SDL and FluidSynth.</source>
        <translation>Regeln, Grafiken, Klänge und Melodie wurden für diese Ausgabe des Spiels geschaffen. Geschrieben in C++ mit Qt, SDL und FluidSynth.</translation>
    </message>
</context>
<context>
    <name>gyrell::TNewhigh</name>
    <message>
        <source>New High Score!</source>
        <translation>Neuer Highscore!</translation>
    </message>
    <message>
        <source>Enter your name:</source>
        <translation>Geben Sie Ihren Namen ein:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Your score of %1 takes place %2 of %3 in the high scores.</source>
        <translation>Mit %1 Punkten belegen Sie Platz %2 von %3 in der Highscore-Liste.</translation>
    </message>
    <message>
        <source>That character cannot be kept in a name.</source>
        <translation>Dieses Zeichen kann in einem Namen nicht gespeichert werden.</translation>
    </message>
</context>
<context>
    <name>gyrell::TPreferencesdialog</name>
    <message>
        <source>Preferences</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>Starting level</source>
        <translation>Startlevel</translation>
    </message>
    <message>
        <source>Level 1</source>
        <translation>Level 1</translation>
    </message>
    <message>
        <source>Level 5</source>
        <translation>Level 5</translation>
    </message>
    <message>
        <source>Level 10</source>
        <translation>Level 10</translation>
    </message>
    <message>
        <source>Sound</source>
        <translation>Ton</translation>
    </message>
    <message>
        <source>Music</source>
        <translation>Musik</translation>
    </message>
    <message>
        <source>Training mode</source>
        <translation>Trainingsmodus</translation>
    </message>
    <message>
        <source>Game style</source>
        <translation>Spielstil</translation>
    </message>
    <message>
        <source>Arcade (Timer active, fired block changes the blocks it hits)</source>
        <translation>Arcade (mit Countdown, der Block ändert den getroffenen Block)</translation>
    </message>
    <message>
        <source>Strategy (Timer inactive, fired block changes all blocks in its path)</source>
        <translation>Strategisch (ohne Countdown, der Block ändert alle Blöcke auf seiner Bahn)</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>In training mode, the timer does not run and the block limit does not apply, but you do not score any points.  Are you sure you want to enable it?</source>
        <translation>Im Trainingsmodus läuft kein Countdown und die Blöcke sind unbegrenzt, aber Sie erhalten keine Punkte. Möchten Sie ihn wirklich einschalten?</translation>
    </message>
</context>
<context>
    <name>gyrell::Viewmenu</name>
    <message>
        <source>Colour &amp;symbols</source>
        <translation>&amp;Farbsymbole</translation>
    </message>
    <message>
        <source>&amp;Language</source>
        <extracomment>The View menu&apos;s submenu of languages.</extracomment>
        <translation>&amp;Sprache</translation>
    </message>
    <message>
        <source>System default</source>
        <extracomment>The language the desktop is set to.</extracomment>
        <translation>Systemstandard</translation>
    </message>
</context>
<context>
    <name>gyrell::Zoom</name>
    <message>
        <source>Zoom &amp;In</source>
        <translation>&amp;Vergrößern</translation>
    </message>
    <message>
        <source>Zoom &amp;Out</source>
        <translation>Ver&amp;kleinern</translation>
    </message>
    <message>
        <source>&amp;Actual Size</source>
        <translation>&amp;Originalgröße</translation>
    </message>
</context>
</TS>
