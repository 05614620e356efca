<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="el">
<context>
    <name>Access</name>
    <message>
        <source>%1 %2 to %3</source>
        <extracomment>What changed since the player last asked: &quot;Score 12 to 15&quot;.</extracomment>
        <translation>%1: από %2 σε %3</translation>
    </message>
    <message>
        <source>No launcher that way</source>
        <translation>Δεν υπάρχει εκτοξευτής προς τα εκεί</translation>
    </message>
    <message>
        <source>A board of 16 by 16 cells. 68 launchers round it, 16 a side and 4 corners. Keys: S status, L line, B board, Q queue, R repeat, C changes, K column, A around, W ring. Arrows, Home, End, Page Up, Page Down, O and numbers aim. Space fires. F1 lists every key.</source>
        <extracomment>Said once when a screen-reader user first reaches the board; the key letters stay as they are.</extracomment>
        <translation>Ένα ταμπλό 16 επί 16 κελιών. Γύρω του 68 εκτοξευτές, 16 σε κάθε πλευρά και 4 στις γωνίες. Πλήκτρα: S κατάσταση, L γραμμή, B ταμπλό, Q ουρά, R επανάληψη, C αλλαγές, K στήλη, A γύρω, W δακτύλιος. Τα βέλη, Home, End, Page Up, Page Down, O και οι αριθμοί σημαδεύουν. Το διάστημα εκτοξεύει. Το F1 απαριθμεί όλα τα πλήκτρα.</translation>
    </message>
    <message>
        <source>Coming: %1</source>
        <translation>Επόμενα: %1</translation>
    </message>
    <message>
        <source>Score</source>
        <translation>Βαθμολογία</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>Επίπεδο</translation>
    </message>
    <message>
        <source>Blocks left</source>
        <translation>Υπόλοιπα τουβλάκια</translation>
    </message>
    <message>
        <source>%1, was %2</source>
        <translation>%1, πριν %2</translation>
    </message>
    <message numerus="yes">
        <source>%n more cells changed</source>
        <translation>
            <numerusform>άλλαξε άλλο %n κελί</numerusform>
            <numerusform>άλλαξαν άλλα %n κελιά</numerusform>
        </translation>
    </message>
    <message>
        <source>Nothing changed since you last asked</source>
        <translation>Τίποτα δεν άλλαξε από την τελευταία σας ερώτηση</translation>
    </message>
    <message>
        <source>. </source>
        <translation>. </translation>
    </message>
    <message>
        <source>Board</source>
        <translation>Ταμπλό</translation>
    </message>
    <message>
        <source>16 rows of 16 cells</source>
        <translation>16 σειρές των 16 κελιών</translation>
    </message>
    <message>
        <source>column %1</source>
        <translation>στήλη %1</translation>
    </message>
    <message>
        <source>row %1</source>
        <translation>σειρά %1</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Κατάσταση</translation>
    </message>
    <message>
        <source>Playfield</source>
        <translation>Πεδίο παιχνιδιού</translation>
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
        <translation>Χρήση: %1 [ΕΠΙΛΟΓΗ]...
Παίξτε το The Gyrell, ένα παιχνίδι γρίφων και arcade: εκτοξεύστε χρωματιστά
τουβλάκια στο ταμπλό και εξαφανίστε γραμμές τριών ή περισσότερων.

      --help     εμφάνιση αυτής της βοήθειας και έξοδος
      --version  εμφάνιση πληροφοριών έκδοσης και έξοδος

Οι επιλογές του ίδιου του Qt, όπως -platform ΟΝΟΜΑ, -display ΟΘΟΝΗ και
-style ΣΤΥΛ, μεταβιβάζονται στο Qt.

Το παιχνίδι αποθηκεύει τις ρυθμίσεις, τα ρεκόρ και τον χρόνο παιχνιδιού στο
$XDG_DATA_HOME/gyrell/gyrell.cfg (αλλιώς ~/.local/share/gyrell/gyrell.cfg).
Η μεγέθυνση και τα σύμβολα χρωμάτων αποθηκεύονται στο
$XDG_CONFIG_HOME/gyrell/view.ini (αλλιώς ~/.config/gyrell/view.ini).

Αναφέρετε σφάλματα στο: &lt;https://github.com/gyrell/gyrell/issues&gt;
Ιστοσελίδα του The Gyrell: &lt;https://github.com/gyrell/gyrell&gt;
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
Copyright (C) 2026 Οι προγραμματιστές του The Gyrell
Άδεια GPLv3+: GNU GPL έκδοση 3 ή νεότερη &lt;https://gnu.org/licenses/gpl.html&gt;.
Αυτό είναι ελεύθερο λογισμικό: μπορείτε να το αλλάζετε και να το αναδιανέμετε.
ΔΕΝ ΥΠΑΡΧΕΙ ΚΑΜΙΑ ΕΓΓΥΗΣΗ, στον βαθμό που το επιτρέπει ο νόμος.
</translation>
    </message>
    <message>
        <source>%1: write error
</source>
        <translation>%1: σφάλμα εγγραφής
</translation>
    </message>
    <message>
        <source>%1: %2 &apos;%3&apos;
Try &apos;%1 --help&apos; for more information.
</source>
        <translation>%1: %2 «%3»
Δοκιμάστε «%1 --help» για περισσότερες πληροφορίες.
</translation>
    </message>
    <message>
        <source>extra operand</source>
        <translation>περιττό όρισμα</translation>
    </message>
    <message>
        <source>%1: option &apos;%2&apos; doesn&apos;t allow an argument
Try &apos;%1 --help&apos; for more information.
</source>
        <translation>%1: η επιλογή «%2» δεν δέχεται όρισμα
Δοκιμάστε «%1 --help» για περισσότερες πληροφορίες.
</translation>
    </message>
    <message>
        <source>unrecognized option</source>
        <translation>άγνωστη επιλογή</translation>
    </message>
</context>
<context>
    <name>Files</name>
    <message>
        <source>Disk full</source>
        <translation>Ο δίσκος είναι πλήρης</translation>
    </message>
    <message>
        <source>Read beyond end of file</source>
        <translation>Ανάγνωση πέρα από το τέλος του αρχείου</translation>
    </message>
    <message>
        <source>

The old file was kept as &quot;%1&quot;. The game starts with the default settings.</source>
        <translation>

Το παλιό αρχείο κρατήθηκε ως «%1». Το παιχνίδι ξεκινά με τις προεπιλεγμένες ρυθμίσεις.</translation>
    </message>
    <message>
        <source>

The file is in use by another program; this game&apos;s results are kept in &quot;%1&quot; and will be added at the next start.</source>
        <translation>

Το αρχείο χρησιμοποιείται από άλλο πρόγραμμα· τα αποτελέσματα αυτού του παιχνιδιού κρατήθηκαν στο «%1» και θα προστεθούν στην επόμενη εκκίνηση.</translation>
    </message>
    <message>
        <source>File not found</source>
        <translation>Το αρχείο δεν βρέθηκε</translation>
    </message>
    <message>
        <source>Path not found</source>
        <translation>Η διαδρομή δεν βρέθηκε</translation>
    </message>
    <message>
        <source>File access denied</source>
        <translation>Δεν επιτρέπεται η πρόσβαση στο αρχείο</translation>
    </message>
    <message>
        <source>Too many open files</source>
        <translation>Πάρα πολλά ανοιχτά αρχεία</translation>
    </message>
    <message>
        <source>I/O error</source>
        <translation>Σφάλμα Ε/Ε</translation>
    </message>
    <message>
        <source>File not open</source>
        <translation>Το αρχείο δεν είναι ανοιχτό</translation>
    </message>
    <message>
        <source>Too many symbolic links</source>
        <translation>Πάρα πολλοί συμβολικοί σύνδεσμοι</translation>
    </message>
    <message>
        <source>File name too long</source>
        <translation>Πολύ μεγάλο όνομα αρχείου</translation>
    </message>
    <message>
        <source>Not enough memory</source>
        <translation>Δεν υπάρχει αρκετή μνήμη</translation>
    </message>
    <message>
        <source>I/O error %1</source>
        <translation>Σφάλμα Ε/Ε %1</translation>
    </message>
    <message>
        <source>Too many kept files</source>
        <translation>Πάρα πολλά φυλαγμένα αρχεία</translation>
    </message>
</context>
<context>
    <name>Game</name>
    <message>
        <source>Are you sure you want to start a new game?</source>
        <translation>Θέλετε σίγουρα να ξεκινήσετε νέο παιχνίδι;</translation>
    </message>
    <message>
        <source>Game Over: You ran out of blocks.</source>
        <translation>Τέλος παιχνιδιού: σας τελείωσαν τα τουβλάκια.</translation>
    </message>
    <message numerus="yes">
        <source>%n point bonus!</source>
        <extracomment>The panel&apos;s bonus line; at most 34 characters.</extracomment>
        <translation>
            <numerusform>Μπόνους %n πόντου!</numerusform>
            <numerusform>Μπόνους %n πόντων!</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n point bonus for blocks remaining!</source>
        <extracomment>The panel&apos;s bonus line after a strategic level; at most 34 characters.</extracomment>
        <translation>
            <numerusform>Μπόνους υπολοίπων: %n πόντος!</numerusform>
            <numerusform>Μπόνους υπολοίπων: %n πόντοι!</numerusform>
        </translation>
    </message>
    <message>
        <source>You are now entering level %1.</source>
        <translation>Μπαίνετε τώρα στο επίπεδο %1.</translation>
    </message>
    <message numerus="yes">
        <source>You are now entering level %1, where you will have to simultaneously eliminate %n blocks.</source>
        <translation>
            <numerusform>Μπαίνετε τώρα στο επίπεδο %1, όπου θα πρέπει να εξαφανίσετε ταυτόχρονα %n τουβλάκι.</numerusform>
            <numerusform>Μπαίνετε τώρα στο επίπεδο %1, όπου θα πρέπει να εξαφανίσετε ταυτόχρονα %n τουβλάκια.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Keylist</name>
    <message>
        <source>Aim and fire</source>
        <translation>Σημάδεμα και εκτόξευση</translation>
    </message>
    <message>
        <source>Arrow keys</source>
        <translation>Τα βέλη</translation>
    </message>
    <message>
        <source>move between launchers</source>
        <translation>περνούν από εκτοξευτή σε εκτοξευτή</translation>
    </message>
    <message>
        <source>Space or Enter</source>
        <translation>Το διάστημα ή το Enter</translation>
    </message>
    <message>
        <source>fires</source>
        <translation>εκτοξεύει</translation>
    </message>
    <message>
        <source>Quick moves</source>
        <translation>Γρήγορες μετακινήσεις</translation>
    </message>
    <message>
        <source>, and </source>
        <translation>, και </translation>
    </message>
    <message>
        <source>Home and End</source>
        <translation>Τα Home και End</translation>
    </message>
    <message>
        <source> go </source>
        <translation> πηγαίνουν </translation>
    </message>
    <message>
        <source>to the ends of the side</source>
        <translation>στις άκρες της πλευράς</translation>
    </message>
    <message>
        <source>Page Up and Page Down</source>
        <translation>Τα Page Up και Page Down</translation>
    </message>
    <message>
        <source>to the same number on the side before or after</source>
        <translation>στον ίδιο αριθμό της προηγούμενης ή της επόμενης πλευράς</translation>
    </message>
    <message>
        <source>to the launcher opposite</source>
        <translation>στον απέναντι εκτοξευτή</translation>
    </message>
    <message>
        <source>a number from 1 to 16 (0 for 10)</source>
        <translation>ένας αριθμός από 1 έως 16 (0 για το 10)</translation>
    </message>
    <message>
        <source>to that launcher on the side</source>
        <translation>στον εκτοξευτή με αυτόν τον αριθμό στην πλευρά</translation>
    </message>
    <message>
        <source>Review keys, spoken by a screen reader</source>
        <translation>Πλήκτρα ανασκόπησης, για αναγνώστη οθόνης</translation>
    </message>
    <message>
        <source>status</source>
        <translation>κατάσταση</translation>
    </message>
    <message>
        <source>the line in front of the launcher</source>
        <translation>η γραμμή μπροστά στον εκτοξευτή</translation>
    </message>
    <message>
        <source>the blocks row by row</source>
        <translation>τα τουβλάκια σειρά προς σειρά</translation>
    </message>
    <message>
        <source>the coming blocks</source>
        <translation>τα επόμενα τουβλάκια</translation>
    </message>
    <message>
        <source>say the last thing again</source>
        <translation>επανάληψη του τελευταίου μηνύματος</translation>
    </message>
    <message>
        <source>what changed since the last C</source>
        <translation>τι άλλαξε από το τελευταίο C</translation>
    </message>
    <message>
        <source>the column where the shot would land</source>
        <translation>η στήλη όπου θα σταματούσε η βολή</translation>
    </message>
    <message>
        <source>the cells around it</source>
        <translation>τα γύρω κελιά</translation>
    </message>
    <message>
        <source>the ring&apos;s shape</source>
        <translation>το σχήμα του δακτυλίου</translation>
    </message>
    <message>
        <source>help</source>
        <translation>βοήθεια</translation>
    </message>
    <message>
        <source>In full screen</source>
        <translation>Σε πλήρη οθόνη</translation>
    </message>
    <message>
        <source>Escape</source>
        <translation>Esc</translation>
    </message>
    <message>
        <source>back to the window</source>
        <translation>επιστροφή στο παράθυρο</translation>
    </message>
    <message>
        <source>Alt</source>
        <translation>Alt</translation>
    </message>
    <message>
        <source>shows the menu bar</source>
        <translation>εμφανίζει τη γραμμή μενού</translation>
    </message>
    <message>
        <source>Game pad</source>
        <translation>Χειριστήριο</translation>
    </message>
    <message>
        <source>With a game pad: </source>
        <translation>Με χειριστήριο: </translation>
    </message>
    <message>
        <source> and </source>
        <translation> και </translation>
    </message>
    <message>
        <source>the d-pad or the left stick</source>
        <translation>ο σταυρός κατεύθυνσης ή ο αριστερός μοχλός</translation>
    </message>
    <message>
        <source>moves between launchers</source>
        <translation>περνά από εκτοξευτή σε εκτοξευτή</translation>
    </message>
    <message>
        <source>the shoulder buttons</source>
        <translation>τα πάνω πλαϊνά κουμπιά</translation>
    </message>
    <message>
        <source> are </source>
        <translation> είναι </translation>
    </message>
    <message>
        <source>the triggers</source>
        <translation>οι σκανδάλες</translation>
    </message>
    <message>
        <source>the stick clicks</source>
        <translation>το πάτημα των μοχλών</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>το κουμπί Start</translation>
    </message>
    <message>
        <source>opens the Game menu</source>
        <translation>ανοίγει το μενού Παιχνίδι</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>το κουμπί Back</translation>
    </message>
    <message>
        <source>the View menu</source>
        <translation>το μενού Προβολή</translation>
    </message>
    <message>
        <source>Game pad in menus, boxes and dialogs</source>
        <translation>Χειριστήριο σε μενού, πλαίσια και διαλόγους</translation>
    </message>
    <message>
        <source>in boxes </source>
        <translation>στα πλαίσια </translation>
    </message>
    <message>
        <source>the d-pad</source>
        <translation>ο σταυρός κατεύθυνσης</translation>
    </message>
    <message>
        <source>moves</source>
        <translation>μετακινεί την επιλογή</translation>
    </message>
    <message>
        <source>presses</source>
        <translation>πατά το κουμπί</translation>
    </message>
    <message>
        <source> is </source>
        <translation> είναι </translation>
    </message>
    <message>
        <source>Keys</source>
        <translation>Πλήκτρα</translation>
    </message>
    <message>
        <source>Key</source>
        <extracomment>The key list&apos;s column headings.</extracomment>
        <translation>Πλήκτρο</translation>
    </message>
    <message>
        <source>What it does</source>
        <translation>Λειτουργία</translation>
    </message>
    <message>
        <source>%1 menu (%2)</source>
        <extracomment>A key list heading: the menu&apos;s name and the key that opens it.</extracomment>
        <translation>Μενού %1 (%2)</translation>
    </message>
    <message>
        <source> or </source>
        <extracomment>Between two keys that do the same, as in &quot;Ctrl++ or Ctrl+=&quot;.</extracomment>
        <translation> ή </translation>
    </message>
    <message>
        <source>&amp;Keys</source>
        <translation>Π&amp;λήκτρα</translation>
    </message>
</context>
<context>
    <name>Launcher</name>
    <message>
        <source>The Gyrell cannot start: HOME is not set and user %1 has no home folder.</source>
        <translation>Το The Gyrell δεν μπορεί να ξεκινήσει: η HOME δεν έχει οριστεί και ο χρήστης %1 δεν έχει προσωπικό φάκελο.</translation>
    </message>
    <message>
        <source>The Gyrell cannot start: its folder %1 for the settings and high scores cannot be made (%2).</source>
        <translation>Το The Gyrell δεν μπορεί να ξεκινήσει: ο φάκελός του %1 για τις ρυθμίσεις και τα ρεκόρ δεν μπορεί να δημιουργηθεί (%2).</translation>
    </message>
    <message>
        <source>The Gyrell cannot start: the sound %1 cannot be linked into %2 (%3).</source>
        <translation>Το The Gyrell δεν μπορεί να ξεκινήσει: ο ήχος %1 δεν μπορεί να συνδεθεί στο %2 (%3).</translation>
    </message>
</context>
<context>
    <name>Main</name>
    <message>
        <source>Out of memory</source>
        <translation>Η μνήμη εξαντλήθηκε</translation>
    </message>
</context>
<context>
    <name>Panel</name>
    <message>
        <source>Score:</source>
        <extracomment>The panel&apos;s captions; the number follows each at once, and the line must fit the panel at its width of 27 &quot;0&quot; digits.</extracomment>
        <translation>Βαθμολογία:</translation>
    </message>
    <message>
        <source>Next block:</source>
        <translation>Επόμενο τουβλάκι:</translation>
    </message>
    <message>
        <source>Training mode active</source>
        <translation>Σε λειτουργία εξάσκησης</translation>
    </message>
    <message>
        <source>Strategic mode active</source>
        <translation>Στρατηγικό στυλ ενεργό</translation>
    </message>
    <message>
        <source>Countdown:</source>
        <translation>Αντίστροφη μέτρηση:</translation>
    </message>
    <message>
        <source>Blocks left:</source>
        <translation>Υπόλοιπα τουβλάκια:</translation>
    </message>
    <message>
        <source>Level:</source>
        <translation>Επίπεδο:</translation>
    </message>
    <message>
        <source>Blocks to next level:</source>
        <translation>Τουβλάκια για άνοδο:</translation>
    </message>
    <message>
        <source>Blocks to eliminate:</source>
        <translation>Προς εξαφάνιση:</translation>
    </message>
    <message>
        <source>High score %1 - %2:</source>
        <extracomment>A high-score line: the place, then the name, then &quot;:&quot; and the score.</extracomment>
        <translation>Ρεκόρ %1 - %2:</translation>
    </message>
</context>
<context>
    <name>Playtime</name>
    <message>
        <source>You have been playing the Gyrell for %1, %2 and %3.</source>
        <translation>Παίξατε το The Gyrell για %1, %2 και %3.</translation>
    </message>
    <message numerus="yes">
        <source>%n hour</source>
        <translation>
            <numerusform>%n ώρα</numerusform>
            <numerusform>%n ώρες</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n hours</source>
        <translation>
            <numerusform>%n ώρα</numerusform>
            <numerusform>%n ώρες</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n minute</source>
        <translation>
            <numerusform>%n λεπτό</numerusform>
            <numerusform>%n λεπτά</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n minutes</source>
        <translation>
            <numerusform>%n λεπτό</numerusform>
            <numerusform>%n λεπτά</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n second</source>
        <translation>
            <numerusform>%n δευτερόλεπτο</numerusform>
            <numerusform>%n δευτερόλεπτα</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n seconds</source>
        <translation>
            <numerusform>%n δευτερόλεπτο</numerusform>
            <numerusform>%n δευτερόλεπτα</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>QLineEdit</name>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Αναίρεση</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Επανάληψη</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>Απο&amp;κοπή</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>Αντι&amp;γραφή</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>Ε&amp;πικόλληση</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Διαγραφή</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Επιλογή όλων</translation>
    </message>
</context>
<context>
    <name>QPlatformTheme</name>
    <message>
        <source>OK</source>
        <translation>Εντάξει</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;Ναι</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>Ό&amp;χι</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Ακύρωση</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Κλείσιμο</translation>
    </message>
</context>
<context>
    <name>Session</name>
    <message>
        <source>There is no configuration file in the current directly, so sound and music have been deactivated.  To activate them, open the GAME menu and select PREFERENCES.</source>
        <translation>Δεν υπάρχει αρχείο ρυθμίσεων στον τρέχοντα κατάλογο, γι&apos; αυτό ο ήχος και η μουσική απενεργοποιήθηκαν. Για να τα ενεργοποιήσετε, ανοίξτε το μενού ΠΑΙΧΝΙΔΙ και επιλέξτε ΠΡΟΤΙΜΗΣΕΙΣ.</translation>
    </message>
</context>
<context>
    <name>Sound</name>
    <message>
        <source>%1: the file is empty</source>
        <translation>%1: το αρχείο είναι κενό</translation>
    </message>
    <message>
        <source>%1: cannot load the General MIDI soundfont %2</source>
        <translation>%1: αδυναμία φόρτωσης της τράπεζας ήχων General MIDI %2</translation>
    </message>
    <message>
        <source>No sound device is available, so the game is played without sound and music.</source>
        <translation>Δεν υπάρχει διαθέσιμη συσκευή ήχου, οπότε το παιχνίδι παίζεται χωρίς ήχο και μουσική.</translation>
    </message>
    <message>
        <source>%1: the file is too large for a sound (at most %2 MB)</source>
        <translation>%1: το αρχείο είναι πολύ μεγάλο για ήχο (το πολύ %2 MB)</translation>
    </message>
    <message>
        <source>%1: the file is too large for a sound (%2 MB; at most %3 MB)</source>
        <translation>%1: το αρχείο είναι πολύ μεγάλο για ήχο (%2 MB· το πολύ %3 MB)</translation>
    </message>
    <message>
        <source>%1: not a sound file but a device, pipe or socket</source>
        <translation>%1: δεν είναι αρχείο ήχου αλλά συσκευή, σωλήνας ή υποδοχή</translation>
    </message>
    <message>
        <source>%1: the wave file holds no sound</source>
        <translation>%1: το αρχείο WAV δεν περιέχει ήχο</translation>
    </message>
    <message>
        <source>%1: the sound is too long (%2 seconds; an effect may last at most %3)</source>
        <translation>%1: ο ήχος είναι πολύ μεγάλος (%2 δευτερόλεπτα· ένα εφέ μπορεί να διαρκεί το πολύ %3)</translation>
    </message>
</context>
<context>
    <name>Words</name>
    <message>
        <source>row %1, column %2</source>
        <translation>σειρά %1, στήλη %2</translation>
    </message>
    <message>
        <source>row %1</source>
        <translation>σειρά %1</translation>
    </message>
    <message>
        <source>column %1</source>
        <translation>στήλη %1</translation>
    </message>
    <message>
        <source> and </source>
        <translation> και </translation>
    </message>
    <message>
        <source>, </source>
        <extracomment>A neighbour of a cell: which way, then what is there (&quot;above teal&quot;).</extracomment>
        <translation>, </translation>
    </message>
    <message numerus="yes">
        <source>%n block</source>
        <translation>
            <numerusform>%n τουβλάκι</numerusform>
            <numerusform>%n τουβλάκια</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n blocks</source>
        <translation>
            <numerusform>%n τουβλάκι</numerusform>
            <numerusform>%n τουβλάκια</numerusform>
        </translation>
    </message>
    <message>
        <source>a vanishing block</source>
        <translation>τουβλάκι που εξαφανίζεται</translation>
    </message>
    <message>
        <source>Score: %1</source>
        <translation>Βαθμολογία: %1</translation>
    </message>
    <message>
        <source>Next block: %1</source>
        <translation>Επόμενο τουβλάκι: %1</translation>
    </message>
    <message>
        <source>Training mode active</source>
        <translation>Σε λειτουργία εξάσκησης</translation>
    </message>
    <message>
        <source>Strategic mode active</source>
        <translation>Στρατηγικό στυλ ενεργό</translation>
    </message>
    <message numerus="yes">
        <source>Countdown: %n seconds</source>
        <translation>
            <numerusform>Αντίστροφη μέτρηση: %n δευτερόλεπτο</numerusform>
            <numerusform>Αντίστροφη μέτρηση: %n δευτερόλεπτα</numerusform>
        </translation>
    </message>
    <message>
        <source>Blocks left: %1</source>
        <translation>Υπόλοιπα τουβλάκια: %1</translation>
    </message>
    <message>
        <source>Level: %1</source>
        <translation>Επίπεδο: %1</translation>
    </message>
    <message>
        <source>Blocks to next level: %1</source>
        <translation>Τουβλάκια για άνοδο: %1</translation>
    </message>
    <message>
        <source>Blocks to eliminate: %1</source>
        <translation>Προς εξαφάνιση: %1</translation>
    </message>
    <message>
        <source>High score %1 - %2: %3</source>
        <extracomment>A high-score line: place, name, score.</extracomment>
        <translation>Ρεκόρ %1 - %2: %3</translation>
    </message>
    <message>
        <source>green</source>
        <translation>πράσινο</translation>
    </message>
    <message>
        <source>teal</source>
        <translation>τιρκουάζ</translation>
    </message>
    <message>
        <source>blue</source>
        <translation>μπλε</translation>
    </message>
    <message>
        <source>purple</source>
        <translation>μωβ</translation>
    </message>
    <message>
        <source>red</source>
        <translation>κόκκινο</translation>
    </message>
    <message>
        <source>orange</source>
        <translation>πορτοκαλί</translation>
    </message>
    <message>
        <source>vanishing, %1 of 5</source>
        <translation>εξαφανίζεται, %1 από 5</translation>
    </message>
    <message>
        <source>launcher, flashing</source>
        <translation>εκτοξευτής, αναβοσβήνει</translation>
    </message>
    <message>
        <source>launcher</source>
        <translation>εκτοξευτής</translation>
    </message>
    <message>
        <source>empty</source>
        <translation>κενό</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Top-left corner</source>
        <translation>Πάνω αριστερή γωνία</translation>
    </message>
    <message>
        <source>Top-right corner</source>
        <translation>Πάνω δεξιά γωνία</translation>
    </message>
    <message>
        <source>Bottom-left corner</source>
        <translation>Κάτω αριστερή γωνία</translation>
    </message>
    <message>
        <source>Bottom-right corner</source>
        <translation>Κάτω δεξιά γωνία</translation>
    </message>
    <message>
        <source>Top %1</source>
        <extracomment>A launcher on the top side, by its column.</extracomment>
        <translation>Πάνω %1</translation>
    </message>
    <message>
        <source>Bottom %1</source>
        <extracomment>A launcher on the bottom side, by its column.</extracomment>
        <translation>Κάτω %1</translation>
    </message>
    <message>
        <source>Left %1</source>
        <extracomment>A launcher on the left side, by its row.</extracomment>
        <translation>Αριστερά %1</translation>
    </message>
    <message>
        <source>Right %1</source>
        <extracomment>A launcher on the right side, by its row.</extracomment>
        <translation>Δεξιά %1</translation>
    </message>
    <message>
        <source>blocked by the %1 block in flight</source>
        <translation>εμπόδιο: το %1 τουβλάκι σε πτήση</translation>
    </message>
    <message>
        <source>blocked by %1</source>
        <translation>εμπόδιο: %1</translation>
    </message>
    <message>
        <source>the level ends before it lands</source>
        <translation>το επίπεδο τελειώνει πριν σταματήσει</translation>
    </message>
    <message>
        <source>hits %1 at %2, it turns %3, lands at %4</source>
        <extracomment>A shot&apos;s preview: what it hits, where, what that turns into, where the fired block lands.</extracomment>
        <translation>χτυπά το %1 στη %2, γίνεται %3, σταματά στη %4</translation>
    </message>
    <message>
        <source>stops at a vanishing block at %1, lands at %2</source>
        <translation>προσκρούει σε τουβλάκι που εξαφανίζεται στη %1, σταματά στη %2</translation>
    </message>
    <message>
        <source>clear path</source>
        <translation>ελεύθερη διαδρομή</translation>
    </message>
    <message>
        <source>clear path; as it leaves, %1 vanish</source>
        <translation>ελεύθερη διαδρομή· καθώς φεύγει, εξαφανίζονται %1</translation>
    </message>
    <message>
        <source>%1; no line</source>
        <translation>%1· καμία γραμμή</translation>
    </message>
    <message>
        <source>%1; makes %2, they vanish</source>
        <translation>%1· σχηματίζει %2, που εξαφανίζονται</translation>
    </message>
    <message>
        <source>Colour cycle: green, teal, blue, purple, red, orange, then green again</source>
        <translation>Κύκλος χρωμάτων: πράσινο, τιρκουάζ, μπλε, μωβ, κόκκινο, πορτοκαλί και ξανά πράσινο</translation>
    </message>
    <message>
        <source>Queue: %1</source>
        <translation>Ουρά: %1</translation>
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
            <numerusform>%n κενό</numerusform>
            <numerusform>%n κενά</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 at %2</source>
        <translation>%1 στη %2</translation>
    </message>
    <message>
        <source>%1: all empty</source>
        <translation>%1: όλα κενά</translation>
    </message>
    <message>
        <source>Row %1: %2. </source>
        <translation>Σειρά %1: %2. </translation>
    </message>
    <message>
        <source>The board is empty.</source>
        <translation>Το ταμπλό είναι άδειο.</translation>
    </message>
    <message>
        <source>%1 on the board.</source>
        <translation>%1 στο ταμπλό.</translation>
    </message>
    <message>
        <source>Column %1 is outside the board.</source>
        <translation>Η στήλη %1 είναι εκτός ταμπλό.</translation>
    </message>
    <message>
        <source>%1 at row %2</source>
        <translation>%1 στη σειρά %2</translation>
    </message>
    <message>
        <source>Column %1: empty.</source>
        <translation>Στήλη %1: κενή.</translation>
    </message>
    <message>
        <source>Column %1: %2.</source>
        <translation>Στήλη %1: %2.</translation>
    </message>
    <message>
        <source>above</source>
        <translation>πάνω</translation>
    </message>
    <message>
        <source>above right</source>
        <translation>πάνω δεξιά</translation>
    </message>
    <message>
        <source>right</source>
        <translation>δεξιά</translation>
    </message>
    <message>
        <source>below right</source>
        <translation>κάτω δεξιά</translation>
    </message>
    <message>
        <source>below</source>
        <translation>κάτω</translation>
    </message>
    <message>
        <source>below left</source>
        <translation>κάτω αριστερά</translation>
    </message>
    <message>
        <source>left</source>
        <translation>αριστερά</translation>
    </message>
    <message>
        <source>above left</source>
        <translation>πάνω αριστερά</translation>
    </message>
    <message>
        <source>off the board</source>
        <translation>εκτός ταμπλό</translation>
    </message>
    <message>
        <source>Around %1, %2: %3.</source>
        <translation>Γύρω από τη %1, %2: %3.</translation>
    </message>
    <message>
        <source>%1 launchers ring the %2 by %2 board, %2 on each side firing straight across and one at each corner firing diagonally; the arrow keys walk along the sides and turn at the corners, and an arrow pointing into the board jumps straight across to the facing launcher.</source>
        <translation>%1 εκτοξευτές περιβάλλουν το ταμπλό %2 επί %2: %2 σε κάθε πλευρά, που εκτοξεύουν ευθεία απέναντι, και ένας σε κάθε γωνία, που εκτοξεύει διαγώνια. Τα βέλη κινούνται κατά μήκος των πλευρών και στρίβουν στις γωνίες, ενώ ένα βέλος προς το εσωτερικό του ταμπλό πηδά ευθεία στον απέναντι εκτοξευτή.</translation>
    </message>
    <message>
        <source>the %1 block on %2 is gone</source>
        <translation>το %1 τουβλάκι στον εκτοξευτή %2 χάθηκε</translation>
    </message>
    <message>
        <source>the %1 block in flight stays at %2</source>
        <translation>το %1 τουβλάκι σε πτήση μένει στη %2</translation>
    </message>
    <message numerus="yes">
        <source>automatic launch of %1 from %2, %n points off</source>
        <translation>
            <numerusform>αυτόματη εκτόξευση: %1 τουβλάκι από %2, μείον %n πόντος</numerusform>
            <numerusform>αυτόματη εκτόξευση: %1 τουβλάκι από %2, μείον %n πόντοι</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 flew off the board</source>
        <translation>το %1 τουβλάκι βγήκε από το ταμπλό</translation>
    </message>
    <message>
        <source>%1 was lost at a blocked launcher</source>
        <translation>το %1 τουβλάκι χάθηκε σε φραγμένο εκτοξευτή</translation>
    </message>
    <message>
        <source>%1 landed at %2 in front of a vanishing block</source>
        <translation>το %1 τουβλάκι σταμάτησε στη %2 μπροστά σε τουβλάκι που εξαφανίζεται</translation>
    </message>
    <message>
        <source>%1 landed at %2; the %3 it hit turned %4</source>
        <translation>το %1 τουβλάκι σταμάτησε στη %2· το %3 που χτύπησε έγινε %4</translation>
    </message>
    <message>
        <source>%1 vanished</source>
        <translation>εξαφανίστηκαν %1</translation>
    </message>
    <message numerus="yes">
        <source>%1 vanished, a %n point bonus, score %2</source>
        <translation>
            <numerusform>εξαφανίστηκαν %1, μπόνους %n πόντου, βαθμολογία %2</numerusform>
            <numerusform>εξαφανίστηκαν %1, μπόνους %n πόντων, βαθμολογία %2</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 vanished, %n point, score %2</source>
        <translation>
            <numerusform>εξαφανίστηκαν %1, %n πόντος, βαθμολογία %2</numerusform>
            <numerusform>εξαφανίστηκαν %1, %n πόντοι, βαθμολογία %2</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 vanished, %n points, score %2</source>
        <translation>
            <numerusform>εξαφανίστηκαν %1, %n πόντος, βαθμολογία %2</numerusform>
            <numerusform>εξαφανίστηκαν %1, %n πόντοι, βαθμολογία %2</numerusform>
        </translation>
    </message>
    <message>
        <source>Level %1, score %2</source>
        <translation>Επίπεδο %1, βαθμολογία %2</translation>
    </message>
    <message numerus="yes">
        <source>%n seconds</source>
        <translation>
            <numerusform>%n δευτερόλεπτο</numerusform>
            <numerusform>%n δευτερόλεπτα</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 left</source>
        <translation>υπόλοιπο: %1</translation>
    </message>
    <message>
        <source>no blocks left</source>
        <translation>δεν απομένουν τουβλάκια</translation>
    </message>
    <message numerus="yes">
        <source>%n %1</source>
        <comment>count and colour</comment>
        <extracomment>A count and a colour: &quot;3 red&quot;.</extracomment>
        <translation>
            <numerusform>%1: %n</numerusform>
            <numerusform>%1: %n</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>hits %1 at %2, a run of %n changes, lands at %3</source>
        <extracomment>A strategic shot&apos;s preview: the first block hit, where, how many blocks change, where it lands.</extracomment>
        <translation>
            <numerusform>χτυπά το %1 στη %2, αλλάζει %n τουβλάκι, σταματά στη %3</numerusform>
            <numerusform>χτυπά το %1 στη %2, αλλάζουν %n διαδοχικά τουβλάκια, σταματά στη %3</numerusform>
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
            <numerusform>το %1 τουβλάκι σταμάτησε στη %2· το %n τουβλάκι που χτύπησε άλλαξε χρώμα</numerusform>
            <numerusform>το %1 τουβλάκι σταμάτησε στη %2· τα %n διαδοχικά τουβλάκια που χτύπησε άλλαξαν χρώμα</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>gyrell::Fullscreen</name>
    <message>
        <source>&amp;Full Screen</source>
        <translation>&amp;Πλήρης οθόνη</translation>
    </message>
</context>
<context>
    <name>gyrell::TGyrellform</name>
    <message>
        <source>&amp;Game</source>
        <translation>&amp;Παιχνίδι</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>&amp;Νέο παιχνίδι</translation>
    </message>
    <message>
        <source>&amp;Preferences</source>
        <translation>&amp;Προτιμήσεις</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Βοήθεια</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>Έ&amp;ξοδος</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>Π&amp;ροβολή</translation>
    </message>
</context>
<context>
    <name>gyrell::THelpdialog</name>
    <message>
        <source>About</source>
        <translation>Σχετικά</translation>
    </message>
    <message>
        <source>The Gyrell</source>
        <extracomment>The game&apos;s name as the title of its credits.</extracomment>
        <translation>The Gyrell</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Εντάξει</translation>
    </message>
    <message>
        <source>No Warrenty is stated or implied for this product.  We are not responsible in any way for any damages incurred to you or your computer while using it.</source>
        <translation>Για αυτό το προϊόν δεν παρέχεται καμία εγγύηση, ρητή ή σιωπηρή. Δεν φέρουμε καμία ευθύνη για οποιαδήποτε ζημιά προκληθεί σε εσάς ή στον υπολογιστή σας κατά τη χρήση του.</translation>
    </message>
    <message>
        <source>The object of this game is to score points by creating rows of three or more blocks of the same colour.  You can &apos;fire&apos; the block shown in the status box by clicking on one of the turquoise squares around the edge of the screen.</source>
        <translation>Σκοπός του παιχνιδιού είναι να κερδίσετε πόντους σχηματίζοντας σειρές τριών ή περισσότερων τουβλακιών του ίδιου χρώματος. Μπορείτε να «εκτοξεύσετε» το τουβλάκι που φαίνεται στο πλαίσιο κατάστασης κάνοντας κλικ σε ένα από τα τιρκουάζ τετράγωνα στην άκρη της οθόνης.</translation>
    </message>
    <message>
        <source>The catch is that, when a block is hit, it changes colour according to the pattern on the top right side of the screen.</source>
        <translation>Το δύσκολο είναι ότι, όταν χτυπηθεί ένα τουβλάκι, αλλάζει χρώμα σύμφωνα με τη σειρά που φαίνεται πάνω δεξιά στην οθόνη.</translation>
    </message>
    <message>
        <source>In arcade mode, there is a timer running.  If it runs out the current block is fired randomly and you lose points.</source>
        <translation>Στο στυλ arcade τρέχει αντίστροφη μέτρηση. Αν τελειώσει, το τρέχον τουβλάκι εκτοξεύεται τυχαία και χάνετε πόντους.</translation>
    </message>
    <message>
        <source>The number of blocks is limited; you obtain more by creating rows, but the number obtained is proportional to the number you already have.</source>
        <translation>Ο αριθμός των τουβλακιών είναι περιορισμένος· παίρνετε περισσότερα σχηματίζοντας σειρές, αλλά όσα παίρνετε είναι ανάλογα με όσα έχετε ήδη.</translation>
    </message>
    <message>
        <source>You proceed to the next level by creating a row of the length specified by  the &apos;blocks to next level&apos; display.  This number starts at 3 and increases to a maximum of 5.  At the higher levels you get more points, but the timer is faster.</source>
        <translation>Περνάτε στο επόμενο επίπεδο σχηματίζοντας μια σειρά με το μήκος που δείχνει η ένδειξη «Τουβλάκια για άνοδο». Ο αριθμός αυτός ξεκινά από 3 και αυξάνεται έως το 5. Στα υψηλότερα επίπεδα κερδίζετε περισσότερους πόντους, αλλά η αντίστροφη μέτρηση είναι ταχύτερη.</translation>
    </message>
    <message>
        <source>In strategic mode, all blocks in a row are cycled on one when hit.</source>
        <translation>Στο στρατηγικό στυλ, όταν χτυπηθεί μια αλυσίδα τουβλακιών, όλα της τα τουβλάκια προχωρούν κατά ένα χρώμα στον κύκλο.</translation>
    </message>
    <message>
        <source>You have a limited number of blocks to complete your task, and receive more on the next level.</source>
        <translation>Έχετε περιορισμένο αριθμό τουβλακιών για να ολοκληρώσετε την αποστολή σας και παίρνετε περισσότερα στο επόμενο επίπεδο.</translation>
    </message>
    <message>
        <source>You proceed to the next level by reducing the number of blocks on the screen below 8.</source>
        <translation>Περνάτε στο επόμενο επίπεδο όταν μειώσετε τα τουβλάκια στην οθόνη κάτω από 8.</translation>
    </message>
    <message>
        <source>Rules, pictures, sounds and tune made for this edition of the game. Written in C++ with Qt, SDL and FluidSynth.</source>
        <translation>Οι κανόνες, οι εικόνες, οι ήχοι και η μελωδία δημιουργήθηκαν για αυτή την έκδοση του παιχνιδιού. Γραμμένο σε C++ με Qt, SDL και FluidSynth.</translation>
    </message>
</context>
<context>
    <name>gyrell::TNewhigh</name>
    <message>
        <source>New High Score!</source>
        <translation>Νέο ρεκόρ!</translation>
    </message>
    <message>
        <source>Enter your name:</source>
        <translation>Εισαγάγετε το όνομά σας:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Εντάξει</translation>
    </message>
    <message>
        <source>Your score of %1 takes place %2 of %3 in the high scores.</source>
        <translation>Η βαθμολογία σας, %1, καταλαμβάνει τη θέση %2 από %3 στον πίνακα ρεκόρ.</translation>
    </message>
    <message>
        <source>That character cannot be kept in a name.</source>
        <translation>Αυτός ο χαρακτήρας δεν μπορεί να χρησιμοποιηθεί σε όνομα.</translation>
    </message>
</context>
<context>
    <name>gyrell::TPreferencesdialog</name>
    <message>
        <source>Preferences</source>
        <translation>Προτιμήσεις</translation>
    </message>
    <message>
        <source>Starting level</source>
        <translation>Αρχικό επίπεδο</translation>
    </message>
    <message>
        <source>Level 1</source>
        <translation>Επίπεδο 1</translation>
    </message>
    <message>
        <source>Level 5</source>
        <translation>Επίπεδο 5</translation>
    </message>
    <message>
        <source>Level 10</source>
        <translation>Επίπεδο 10</translation>
    </message>
    <message>
        <source>Sound</source>
        <translation>Ήχος</translation>
    </message>
    <message>
        <source>Music</source>
        <translation>Μουσική</translation>
    </message>
    <message>
        <source>Training mode</source>
        <translation>Λειτουργία εξάσκησης</translation>
    </message>
    <message>
        <source>Game style</source>
        <translation>Στυλ παιχνιδιού</translation>
    </message>
    <message>
        <source>Arcade (Timer active, fired block changes the blocks it hits)</source>
        <translation>Arcade (με αντίστροφη μέτρηση, το τουβλάκι αλλάζει όσα τουβλάκια χτυπά)</translation>
    </message>
    <message>
        <source>Strategy (Timer inactive, fired block changes all blocks in its path)</source>
        <translation>Στρατηγικό (χωρίς αντίστροφη μέτρηση, το τουβλάκι αλλάζει όλα τα τουβλάκια στη διαδρομή του)</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Εντάξει</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Ακύρωση</translation>
    </message>
    <message>
        <source>In training mode, the timer does not run and the block limit does not apply, but you do not score any points.  Are you sure you want to enable it?</source>
        <translation>Στη λειτουργία εξάσκησης η αντίστροφη μέτρηση δεν τρέχει και δεν ισχύει όριο τουβλακιών, αλλά δεν κερδίζετε πόντους. Θέλετε σίγουρα να την ενεργοποιήσετε;</translation>
    </message>
</context>
<context>
    <name>gyrell::Viewmenu</name>
    <message>
        <source>Colour &amp;symbols</source>
        <translation>&amp;Σύμβολα χρωμάτων</translation>
    </message>
    <message>
        <source>&amp;Language</source>
        <extracomment>The View menu&apos;s submenu of languages.</extracomment>
        <translation>&amp;Γλώσσα</translation>
    </message>
    <message>
        <source>System default</source>
        <extracomment>The language the desktop is set to.</extracomment>
        <translation>Γλώσσα συστήματος</translation>
    </message>
</context>
<context>
    <name>gyrell::Zoom</name>
    <message>
        <source>Zoom &amp;In</source>
        <translation>&amp;Μεγέθυνση</translation>
    </message>
    <message>
        <source>Zoom &amp;Out</source>
        <translation>Σμί&amp;κρυνση</translation>
    </message>
    <message>
        <source>&amp;Actual Size</source>
        <translation>Π&amp;ραγματικό μέγεθος</translation>
    </message>
</context>
</TS>
