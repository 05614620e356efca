<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>Access</name>
    <message>
        <source>%1 %2 to %3</source>
        <extracomment>What changed since the player last asked: &quot;Score 12 to 15&quot;.</extracomment>
        <translation>%1&#xa0;: de %2 à %3</translation>
    </message>
    <message>
        <source>No launcher that way</source>
        <translation>Aucun lanceur dans cette direction</translation>
    </message>
    <message>
        <source>A board of 16 by 16 cells. 68 launchers round it, 16 a side and 4 corners. Keys: S status, L line, B board, Q queue, R repeat, C changes, K column, A around, W ring. Arrows, Home, End, Page Up, Page Down, O and numbers aim. Space fires. F1 lists every key.</source>
        <extracomment>Said once when a screen-reader user first reaches the board; the key letters stay as they are.</extracomment>
        <translation>Plateau de 16 cases sur 16, entouré de 68 lanceurs&#xa0;: 16 par côté et 4 aux coins. Touches&#xa0;: S état, L ligne de tir, B plateau, Q file, R répéter, C changements, K colonne, A alentours, W anneau. Les flèches, Début, Fin, Page précédente, Page suivante, O et les chiffres visent. Espace tire. F1 donne la liste de toutes les touches.</translation>
    </message>
    <message>
        <source>Coming: %1</source>
        <translation>À venir&#xa0;: %1</translation>
    </message>
    <message>
        <source>Score</source>
        <translation>Score</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>Niveau</translation>
    </message>
    <message>
        <source>Blocks left</source>
        <translation>Blocs restants</translation>
    </message>
    <message>
        <source>%1, was %2</source>
        <translation>%1, auparavant %2</translation>
    </message>
    <message numerus="yes">
        <source>%n more cells changed</source>
        <translation>
            <numerusform>%n autre case a changé</numerusform>
            <numerusform>%n autres cases ont changé</numerusform>
        </translation>
    </message>
    <message>
        <source>Nothing changed since you last asked</source>
        <translation>Rien n&apos;a changé depuis votre dernière demande</translation>
    </message>
    <message>
        <source>. </source>
        <translation>. </translation>
    </message>
    <message>
        <source>Board</source>
        <translation>Plateau</translation>
    </message>
    <message>
        <source>16 rows of 16 cells</source>
        <translation>16 lignes de 16 cases</translation>
    </message>
    <message>
        <source>column %1</source>
        <translation>colonne %1</translation>
    </message>
    <message>
        <source>row %1</source>
        <translation>ligne %1</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>État</translation>
    </message>
    <message>
        <source>Playfield</source>
        <translation>Aire de jeu</translation>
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
        <translation>Usage&#xa0;: %1 [OPTION]...
Jouez à The Gyrell, un jeu de réflexion et d&apos;arcade&#xa0;: tirez des blocs colorés
dans le plateau et éliminez des lignes de trois blocs ou plus.

      --help     afficher cette aide et quitter
      --version  afficher les informations de version et quitter

Les options propres à Qt, comme -platform NOM, -display ÉCRAN et -style STYLE,
sont transmises à Qt.

Le jeu conserve ses réglages, ses meilleurs scores et son temps de jeu dans
$XDG_DATA_HOME/gyrell/gyrell.cfg (par défaut ~/.local/share/gyrell/gyrell.cfg).
Le zoom et les symboles des couleurs sont conservés dans
$XDG_CONFIG_HOME/gyrell/view.ini (par défaut ~/.config/gyrell/view.ini).

Signalez les bogues à&#xa0;: &lt;https://github.com/gyrell/gyrell/issues&gt;
Page d&apos;accueil de The Gyrell&#xa0;: &lt;https://github.com/gyrell/gyrell&gt;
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
Copyright (C) 2026 Les développeurs de The Gyrell
Licence GPLv3+&#xa0;: GNU GPL version 3 ou ultérieure
&lt;https://gnu.org/licenses/gpl.html&gt;.
Ceci est un logiciel libre&#xa0;: vous pouvez le modifier et le redistribuer.
Il n&apos;y a AUCUNE GARANTIE, dans les limites permises par la loi.
</translation>
    </message>
    <message>
        <source>%1: write error
</source>
        <translation>%1&#xa0;: erreur d&apos;écriture
</translation>
    </message>
    <message>
        <source>%1: %2 &apos;%3&apos;
Try &apos;%1 --help&apos; for more information.
</source>
        <translation>%1&#xa0;: %2 «&#xa0;%3&#xa0;»
Saisissez «&#xa0;%1 --help&#xa0;» pour plus d&apos;informations.
</translation>
    </message>
    <message>
        <source>extra operand</source>
        <translation>opérande superflu</translation>
    </message>
    <message>
        <source>%1: option &apos;%2&apos; doesn&apos;t allow an argument
Try &apos;%1 --help&apos; for more information.
</source>
        <translation>%1&#xa0;: l&apos;option «&#xa0;%2&#xa0;» ne prend pas d&apos;argument
Saisissez «&#xa0;%1 --help&#xa0;» pour plus d&apos;informations.
</translation>
    </message>
    <message>
        <source>unrecognized option</source>
        <translation>option non reconnue</translation>
    </message>
</context>
<context>
    <name>Files</name>
    <message>
        <source>Disk full</source>
        <translation>Disque plein</translation>
    </message>
    <message>
        <source>Read beyond end of file</source>
        <translation>Lecture au-delà de la fin du fichier</translation>
    </message>
    <message>
        <source>

The old file was kept as &quot;%1&quot;. The game starts with the default settings.</source>
        <translation>

L&apos;ancien fichier a été conservé sous le nom «&#xa0;%1&#xa0;». Le jeu démarre avec les réglages par défaut.</translation>
    </message>
    <message>
        <source>

The file is in use by another program; this game&apos;s results are kept in &quot;%1&quot; and will be added at the next start.</source>
        <translation>

Le fichier est utilisé par un autre programme&#x202f;; les résultats de cette partie sont conservés dans «&#xa0;%1&#xa0;» et seront ajoutés au prochain démarrage.</translation>
    </message>
    <message>
        <source>File not found</source>
        <translation>Fichier introuvable</translation>
    </message>
    <message>
        <source>Path not found</source>
        <translation>Chemin introuvable</translation>
    </message>
    <message>
        <source>File access denied</source>
        <translation>Accès au fichier refusé</translation>
    </message>
    <message>
        <source>Too many open files</source>
        <translation>Trop de fichiers ouverts</translation>
    </message>
    <message>
        <source>I/O error</source>
        <translation>Erreur d&apos;entrée-sortie</translation>
    </message>
    <message>
        <source>File not open</source>
        <translation>Fichier non ouvert</translation>
    </message>
    <message>
        <source>Too many symbolic links</source>
        <translation>Trop de liens symboliques</translation>
    </message>
    <message>
        <source>File name too long</source>
        <translation>Nom de fichier trop long</translation>
    </message>
    <message>
        <source>Not enough memory</source>
        <translation>Mémoire insuffisante</translation>
    </message>
    <message>
        <source>I/O error %1</source>
        <translation>Erreur d&apos;entrée-sortie %1</translation>
    </message>
    <message>
        <source>Too many kept files</source>
        <translation>Trop de fichiers conservés</translation>
    </message>
</context>
<context>
    <name>Game</name>
    <message>
        <source>Are you sure you want to start a new game?</source>
        <translation>Voulez-vous vraiment commencer une nouvelle partie&#x202f;?</translation>
    </message>
    <message>
        <source>Game Over: You ran out of blocks.</source>
        <translation>Partie terminée&#xa0;: vous n&apos;avez plus de blocs.</translation>
    </message>
    <message numerus="yes">
        <source>%n point bonus!</source>
        <extracomment>The panel&apos;s bonus line; at most 34 characters.</extracomment>
        <translation>
            <numerusform>Bonus de %n point&#x202f;!</numerusform>
            <numerusform>Bonus de %n points&#x202f;!</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n point bonus for blocks remaining!</source>
        <extracomment>The panel&apos;s bonus line after a strategic level; at most 34 characters.</extracomment>
        <translation>
            <numerusform>Blocs restants&#xa0;: +%n point&#x202f;!</numerusform>
            <numerusform>Blocs restants&#xa0;: +%n points&#x202f;!</numerusform>
        </translation>
    </message>
    <message>
        <source>You are now entering level %1.</source>
        <translation>Vous passez au niveau %1.</translation>
    </message>
    <message numerus="yes">
        <source>You are now entering level %1, where you will have to simultaneously eliminate %n blocks.</source>
        <translation>
            <numerusform>Vous passez au niveau %1, où vous devrez éliminer %n bloc à la fois.</numerusform>
            <numerusform>Vous passez au niveau %1, où vous devrez éliminer %n blocs à la fois.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Keylist</name>
    <message>
        <source>Aim and fire</source>
        <translation>Viser et tirer</translation>
    </message>
    <message>
        <source>Arrow keys</source>
        <translation>Les flèches</translation>
    </message>
    <message>
        <source>move between launchers</source>
        <translation>passent d&apos;un lanceur à l&apos;autre</translation>
    </message>
    <message>
        <source>Space or Enter</source>
        <translation>Espace ou Entrée</translation>
    </message>
    <message>
        <source>fires</source>
        <translation>tire</translation>
    </message>
    <message>
        <source>Quick moves</source>
        <translation>Déplacements rapides</translation>
    </message>
    <message>
        <source>, and </source>
        <translation>, et </translation>
    </message>
    <message>
        <source>Home and End</source>
        <translation>Début et Fin</translation>
    </message>
    <message>
        <source> go </source>
        <translation> vont </translation>
    </message>
    <message>
        <source>to the ends of the side</source>
        <translation>aux deux bouts du côté</translation>
    </message>
    <message>
        <source>Page Up and Page Down</source>
        <translation>Page précédente et Page suivante</translation>
    </message>
    <message>
        <source>to the same number on the side before or after</source>
        <translation>au même numéro du côté précédent ou suivant</translation>
    </message>
    <message>
        <source>to the launcher opposite</source>
        <translation>au lanceur d&apos;en face</translation>
    </message>
    <message>
        <source>a number from 1 to 16 (0 for 10)</source>
        <translation>un nombre de 1 à 16 (0 pour 10)</translation>
    </message>
    <message>
        <source>to that launcher on the side</source>
        <translation>au lanceur de ce numéro sur le côté</translation>
    </message>
    <message>
        <source>Review keys, spoken by a screen reader</source>
        <translation>Touches de consultation, lues par un lecteur d&apos;écran</translation>
    </message>
    <message>
        <source>status</source>
        <translation>état</translation>
    </message>
    <message>
        <source>the line in front of the launcher</source>
        <translation>la ligne de tir devant le lanceur</translation>
    </message>
    <message>
        <source>the blocks row by row</source>
        <translation>les blocs ligne par ligne</translation>
    </message>
    <message>
        <source>the coming blocks</source>
        <translation>les prochains blocs</translation>
    </message>
    <message>
        <source>say the last thing again</source>
        <translation>répéter la dernière annonce</translation>
    </message>
    <message>
        <source>what changed since the last C</source>
        <translation>ce qui a changé depuis le dernier C</translation>
    </message>
    <message>
        <source>the column where the shot would land</source>
        <translation>la colonne où le bloc tiré se poserait</translation>
    </message>
    <message>
        <source>the cells around it</source>
        <translation>les cases autour du point d&apos;arrivée</translation>
    </message>
    <message>
        <source>the ring&apos;s shape</source>
        <translation>la forme de l&apos;anneau</translation>
    </message>
    <message>
        <source>help</source>
        <translation>aide</translation>
    </message>
    <message>
        <source>In full screen</source>
        <translation>En plein écran</translation>
    </message>
    <message>
        <source>Escape</source>
        <translation>Échap</translation>
    </message>
    <message>
        <source>back to the window</source>
        <translation>retour à la fenêtre</translation>
    </message>
    <message>
        <source>Alt</source>
        <translation>Alt</translation>
    </message>
    <message>
        <source>shows the menu bar</source>
        <translation>affiche la barre de menus</translation>
    </message>
    <message>
        <source>Game pad</source>
        <translation>Manette</translation>
    </message>
    <message>
        <source>With a game pad: </source>
        <translation>Avec une manette&#xa0;: </translation>
    </message>
    <message>
        <source> and </source>
        <translation> et </translation>
    </message>
    <message>
        <source>the d-pad or the left stick</source>
        <translation>la croix directionnelle ou le stick gauche</translation>
    </message>
    <message>
        <source>moves between launchers</source>
        <translation>passe d&apos;un lanceur à l&apos;autre</translation>
    </message>
    <message>
        <source>the shoulder buttons</source>
        <translation>les gâchettes hautes</translation>
    </message>
    <message>
        <source> are </source>
        <translation> font </translation>
    </message>
    <message>
        <source>the triggers</source>
        <translation>les gâchettes basses</translation>
    </message>
    <message>
        <source>the stick clicks</source>
        <translation>l&apos;appui sur les sticks</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>opens the Game menu</source>
        <translation>ouvre le menu Jeu</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Back</translation>
    </message>
    <message>
        <source>the View menu</source>
        <translation>le menu Affichage</translation>
    </message>
    <message>
        <source>Game pad in menus, boxes and dialogs</source>
        <translation>Manette dans les menus et les boîtes de dialogue</translation>
    </message>
    <message>
        <source>in boxes </source>
        <translation>dans les boîtes de dialogue, </translation>
    </message>
    <message>
        <source>the d-pad</source>
        <translation>la croix directionnelle</translation>
    </message>
    <message>
        <source>moves</source>
        <translation>déplace la sélection</translation>
    </message>
    <message>
        <source>presses</source>
        <translation>valide</translation>
    </message>
    <message>
        <source> is </source>
        <translation> fait </translation>
    </message>
    <message>
        <source>Keys</source>
        <translation>Touches</translation>
    </message>
    <message>
        <source>Key</source>
        <extracomment>The key list&apos;s column headings.</extracomment>
        <translation>Touche</translation>
    </message>
    <message>
        <source>What it does</source>
        <translation>Action</translation>
    </message>
    <message>
        <source>%1 menu (%2)</source>
        <extracomment>A key list heading: the menu&apos;s name and the key that opens it.</extracomment>
        <translation>Menu %1 (%2)</translation>
    </message>
    <message>
        <source> or </source>
        <extracomment>Between two keys that do the same, as in &quot;Ctrl++ or Ctrl+=&quot;.</extracomment>
        <translation> ou </translation>
    </message>
    <message>
        <source>&amp;Keys</source>
        <translation>T&amp;ouches</translation>
    </message>
</context>
<context>
    <name>Launcher</name>
    <message>
        <source>The Gyrell cannot start: HOME is not set and user %1 has no home folder.</source>
        <translation>The Gyrell ne peut pas démarrer&#xa0;: HOME n&apos;est pas défini et l&apos;utilisateur %1 n&apos;a pas de dossier personnel.</translation>
    </message>
    <message>
        <source>The Gyrell cannot start: its folder %1 for the settings and high scores cannot be made (%2).</source>
        <translation>The Gyrell ne peut pas démarrer&#xa0;: impossible de créer son dossier %1 pour les réglages et les meilleurs scores (%2).</translation>
    </message>
    <message>
        <source>The Gyrell cannot start: the sound %1 cannot be linked into %2 (%3).</source>
        <translation>The Gyrell ne peut pas démarrer&#xa0;: impossible de créer dans %2 le lien vers le son %1 (%3).</translation>
    </message>
</context>
<context>
    <name>Main</name>
    <message>
        <source>Out of memory</source>
        <translation>Mémoire insuffisante</translation>
    </message>
</context>
<context>
    <name>Panel</name>
    <message>
        <source>Score:</source>
        <extracomment>The panel&apos;s captions; the number follows each at once, and the line must fit the panel at its width of 27 &quot;0&quot; digits.</extracomment>
        <translation>Score&#xa0;:</translation>
    </message>
    <message>
        <source>Next block:</source>
        <translation>Bloc suivant&#xa0;:</translation>
    </message>
    <message>
        <source>Training mode active</source>
        <translation>Mode entraînement actif</translation>
    </message>
    <message>
        <source>Strategic mode active</source>
        <translation>Style stratégique actif</translation>
    </message>
    <message>
        <source>Countdown:</source>
        <translation>Compte à rebours&#xa0;:</translation>
    </message>
    <message>
        <source>Blocks left:</source>
        <translation>Blocs restants&#xa0;:</translation>
    </message>
    <message>
        <source>Level:</source>
        <translation>Niveau&#xa0;:</translation>
    </message>
    <message>
        <source>Blocks to next level:</source>
        <translation>Blocs niv. suivant&#xa0;:</translation>
    </message>
    <message>
        <source>Blocks to eliminate:</source>
        <translation>Blocs à éliminer&#xa0;:</translation>
    </message>
    <message>
        <source>High score %1 - %2:</source>
        <extracomment>A high-score line: the place, then the name, then &quot;:&quot; and the score.</extracomment>
        <translation>Meilleur score %1 - %2&#xa0;:</translation>
    </message>
</context>
<context>
    <name>Playtime</name>
    <message>
        <source>You have been playing the Gyrell for %1, %2 and %3.</source>
        <translation>Vous avez joué à The Gyrell pendant %1, %2 et %3.</translation>
    </message>
    <message numerus="yes">
        <source>%n hour</source>
        <translation>
            <numerusform>%n heure</numerusform>
            <numerusform>%n heures</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n hours</source>
        <translation>
            <numerusform>%n heure</numerusform>
            <numerusform>%n heures</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n minute</source>
        <translation>
            <numerusform>%n minute</numerusform>
            <numerusform>%n minutes</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n minutes</source>
        <translation>
            <numerusform>%n minute</numerusform>
            <numerusform>%n minutes</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n second</source>
        <translation>
            <numerusform>%n seconde</numerusform>
            <numerusform>%n secondes</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n seconds</source>
        <translation>
            <numerusform>%n seconde</numerusform>
            <numerusform>%n secondes</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>QLineEdit</name>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Annuler</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Rétablir</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>Co&amp;uper</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>Cop&amp;ier</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>Co&amp;ller</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Tout sélectionner</translation>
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
        <translation>&amp;Oui</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;Non</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
</context>
<context>
    <name>Session</name>
    <message>
        <source>There is no configuration file in the current directly, so sound and music have been deactivated.  To activate them, open the GAME menu and select PREFERENCES.</source>
        <translation>Il n&apos;y a pas de fichier de configuration dans le répertoire courant&#x202f;; le son et la musique ont donc été désactivés. Pour les activer, ouvrez le menu JEU et choisissez PRÉFÉRENCES.</translation>
    </message>
</context>
<context>
    <name>Sound</name>
    <message>
        <source>%1: the file is empty</source>
        <translation>%1&#xa0;: le fichier est vide</translation>
    </message>
    <message>
        <source>%1: cannot load the General MIDI soundfont %2</source>
        <translation>%1&#xa0;: impossible de charger la banque de sons General MIDI %2</translation>
    </message>
    <message>
        <source>No sound device is available, so the game is played without sound and music.</source>
        <translation>Aucun périphérique audio n&apos;est disponible&#x202f;; le jeu se joue donc sans son ni musique.</translation>
    </message>
    <message>
        <source>%1: the file is too large for a sound (at most %2 MB)</source>
        <translation>%1&#xa0;: le fichier est trop volumineux pour un son (%2 Mo au maximum)</translation>
    </message>
    <message>
        <source>%1: the file is too large for a sound (%2 MB; at most %3 MB)</source>
        <translation>%1&#xa0;: le fichier est trop volumineux pour un son (%2 Mo&#x202f;; %3 Mo au maximum)</translation>
    </message>
    <message>
        <source>%1: not a sound file but a device, pipe or socket</source>
        <translation>%1&#xa0;: ce n&apos;est pas un fichier son mais un périphérique, un tube ou une socket</translation>
    </message>
    <message>
        <source>%1: the wave file holds no sound</source>
        <translation>%1&#xa0;: le fichier WAV ne contient aucun son</translation>
    </message>
    <message>
        <source>%1: the sound is too long (%2 seconds; an effect may last at most %3)</source>
        <translation>%1&#xa0;: le son est trop long (%2 secondes&#x202f;; un effet peut durer au plus %3)</translation>
    </message>
</context>
<context>
    <name>Words</name>
    <message>
        <source>row %1, column %2</source>
        <translation>ligne %1, colonne %2</translation>
    </message>
    <message>
        <source>row %1</source>
        <translation>ligne %1</translation>
    </message>
    <message>
        <source>column %1</source>
        <translation>colonne %1</translation>
    </message>
    <message>
        <source> and </source>
        <translation> et </translation>
    </message>
    <message>
        <source>, </source>
        <extracomment>A neighbour of a cell: which way, then what is there (&quot;above teal&quot;).</extracomment>
        <translation>, </translation>
    </message>
    <message numerus="yes">
        <source>%n block</source>
        <translation>
            <numerusform>%n bloc</numerusform>
            <numerusform>%n blocs</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n blocks</source>
        <translation>
            <numerusform>%n bloc</numerusform>
            <numerusform>%n blocs</numerusform>
        </translation>
    </message>
    <message>
        <source>a vanishing block</source>
        <translation>un bloc qui disparaît</translation>
    </message>
    <message>
        <source>Score: %1</source>
        <translation>Score&#xa0;: %1</translation>
    </message>
    <message>
        <source>Next block: %1</source>
        <translation>Bloc suivant&#xa0;: %1</translation>
    </message>
    <message>
        <source>Training mode active</source>
        <translation>Mode entraînement actif</translation>
    </message>
    <message>
        <source>Strategic mode active</source>
        <translation>Style stratégique actif</translation>
    </message>
    <message numerus="yes">
        <source>Countdown: %n seconds</source>
        <translation>
            <numerusform>Compte à rebours&#xa0;: %n seconde</numerusform>
            <numerusform>Compte à rebours&#xa0;: %n secondes</numerusform>
        </translation>
    </message>
    <message>
        <source>Blocks left: %1</source>
        <translation>Blocs restants&#xa0;: %1</translation>
    </message>
    <message>
        <source>Level: %1</source>
        <translation>Niveau&#xa0;: %1</translation>
    </message>
    <message>
        <source>Blocks to next level: %1</source>
        <translation>Blocs pour le niveau suivant&#xa0;: %1</translation>
    </message>
    <message>
        <source>Blocks to eliminate: %1</source>
        <translation>Blocs à éliminer&#xa0;: %1</translation>
    </message>
    <message>
        <source>High score %1 - %2: %3</source>
        <extracomment>A high-score line: place, name, score.</extracomment>
        <translation>Meilleur score %1 - %2&#xa0;: %3</translation>
    </message>
    <message>
        <source>green</source>
        <translation>vert</translation>
    </message>
    <message>
        <source>teal</source>
        <translation>turquoise</translation>
    </message>
    <message>
        <source>blue</source>
        <translation>bleu</translation>
    </message>
    <message>
        <source>purple</source>
        <translation>violet</translation>
    </message>
    <message>
        <source>red</source>
        <translation>rouge</translation>
    </message>
    <message>
        <source>orange</source>
        <translation>orange</translation>
    </message>
    <message>
        <source>vanishing, %1 of 5</source>
        <translation>en train de disparaître, %1 sur 5</translation>
    </message>
    <message>
        <source>launcher, flashing</source>
        <translation>lanceur, clignotant</translation>
    </message>
    <message>
        <source>launcher</source>
        <translation>lanceur</translation>
    </message>
    <message>
        <source>empty</source>
        <translation>vide</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1&#xa0;: %2</translation>
    </message>
    <message>
        <source>Top-left corner</source>
        <translation>Coin supérieur gauche</translation>
    </message>
    <message>
        <source>Top-right corner</source>
        <translation>Coin supérieur droit</translation>
    </message>
    <message>
        <source>Bottom-left corner</source>
        <translation>Coin inférieur gauche</translation>
    </message>
    <message>
        <source>Bottom-right corner</source>
        <translation>Coin inférieur droit</translation>
    </message>
    <message>
        <source>Top %1</source>
        <extracomment>A launcher on the top side, by its column.</extracomment>
        <translation>Haut %1</translation>
    </message>
    <message>
        <source>Bottom %1</source>
        <extracomment>A launcher on the bottom side, by its column.</extracomment>
        <translation>Bas %1</translation>
    </message>
    <message>
        <source>Left %1</source>
        <extracomment>A launcher on the left side, by its row.</extracomment>
        <translation>Gauche %1</translation>
    </message>
    <message>
        <source>Right %1</source>
        <extracomment>A launcher on the right side, by its row.</extracomment>
        <translation>Droite %1</translation>
    </message>
    <message>
        <source>blocked by the %1 block in flight</source>
        <translation>bloqué par le bloc %1 en vol</translation>
    </message>
    <message>
        <source>blocked by %1</source>
        <translation>bloqué&#xa0;: %1</translation>
    </message>
    <message>
        <source>the level ends before it lands</source>
        <translation>le niveau se termine avant qu&apos;il se pose</translation>
    </message>
    <message>
        <source>hits %1 at %2, it turns %3, lands at %4</source>
        <extracomment>A shot&apos;s preview: what it hits, where, what that turns into, where the fired block lands.</extracomment>
        <translation>touche un bloc %1 à la %2 et le rend %3, se pose à la %4</translation>
    </message>
    <message>
        <source>stops at a vanishing block at %1, lands at %2</source>
        <translation>s&apos;arrête devant un bloc qui disparaît à la %1, se pose à la %2</translation>
    </message>
    <message>
        <source>clear path</source>
        <translation>voie libre</translation>
    </message>
    <message>
        <source>clear path; as it leaves, %1 vanish</source>
        <translation>voie libre&#x202f;; à sa sortie, %1 disparaissent</translation>
    </message>
    <message>
        <source>%1; no line</source>
        <translation>%1&#x202f;; aucun alignement</translation>
    </message>
    <message>
        <source>%1; makes %2, they vanish</source>
        <translation>%1&#x202f;; aligne %2, qui disparaissent</translation>
    </message>
    <message>
        <source>Colour cycle: green, teal, blue, purple, red, orange, then green again</source>
        <translation>Cycle des couleurs&#xa0;: vert, turquoise, bleu, violet, rouge, orange, puis de nouveau vert</translation>
    </message>
    <message>
        <source>Queue: %1</source>
        <translation>File&#xa0;: %1</translation>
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
            <numerusform>%n case vide</numerusform>
            <numerusform>%n cases vides</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 at %2</source>
        <translation>%1 à la %2</translation>
    </message>
    <message>
        <source>%1: all empty</source>
        <translation>%1&#xa0;: tout est vide</translation>
    </message>
    <message>
        <source>Row %1: %2. </source>
        <translation>Ligne %1&#xa0;: %2. </translation>
    </message>
    <message>
        <source>The board is empty.</source>
        <translation>Le plateau est vide.</translation>
    </message>
    <message>
        <source>%1 on the board.</source>
        <translation>%1 sur le plateau.</translation>
    </message>
    <message>
        <source>Column %1 is outside the board.</source>
        <translation>La colonne %1 est hors du plateau.</translation>
    </message>
    <message>
        <source>%1 at row %2</source>
        <translation>%1 à la ligne %2</translation>
    </message>
    <message>
        <source>Column %1: empty.</source>
        <translation>Colonne %1&#xa0;: vide.</translation>
    </message>
    <message>
        <source>Column %1: %2.</source>
        <translation>Colonne %1&#xa0;: %2.</translation>
    </message>
    <message>
        <source>above</source>
        <translation>en haut</translation>
    </message>
    <message>
        <source>above right</source>
        <translation>en haut à droite</translation>
    </message>
    <message>
        <source>right</source>
        <translation>à droite</translation>
    </message>
    <message>
        <source>below right</source>
        <translation>en bas à droite</translation>
    </message>
    <message>
        <source>below</source>
        <translation>en bas</translation>
    </message>
    <message>
        <source>below left</source>
        <translation>en bas à gauche</translation>
    </message>
    <message>
        <source>left</source>
        <translation>à gauche</translation>
    </message>
    <message>
        <source>above left</source>
        <translation>en haut à gauche</translation>
    </message>
    <message>
        <source>off the board</source>
        <translation>hors du plateau</translation>
    </message>
    <message>
        <source>Around %1, %2: %3.</source>
        <translation>Autour de la %1, %2&#xa0;: %3.</translation>
    </message>
    <message>
        <source>%1 launchers ring the %2 by %2 board, %2 on each side firing straight across and one at each corner firing diagonally; the arrow keys walk along the sides and turn at the corners, and an arrow pointing into the board jumps straight across to the facing launcher.</source>
        <translation>%1 lanceurs entourent le plateau de %2 sur %2&#xa0;: %2 de chaque côté, qui tirent tout droit, et un à chaque coin, qui tire en diagonale&#x202f;; les flèches parcourent les côtés et tournent aux coins, et une flèche pointée vers le plateau saute tout droit jusqu&apos;au lanceur d&apos;en face.</translation>
    </message>
    <message>
        <source>the %1 block on %2 is gone</source>
        <translation>le bloc %1 du lanceur %2 a disparu</translation>
    </message>
    <message>
        <source>the %1 block in flight stays at %2</source>
        <translation>le bloc %1 en vol reste à la %2</translation>
    </message>
    <message numerus="yes">
        <source>automatic launch of %1 from %2, %n points off</source>
        <translation>
            <numerusform>tir automatique d&apos;un bloc %1 depuis %2, %n point en moins</numerusform>
            <numerusform>tir automatique d&apos;un bloc %1 depuis %2, %n points en moins</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 flew off the board</source>
        <translation>le bloc %1 est sorti du plateau</translation>
    </message>
    <message>
        <source>%1 was lost at a blocked launcher</source>
        <translation>le bloc %1 s&apos;est perdu contre un lanceur bloqué</translation>
    </message>
    <message>
        <source>%1 landed at %2 in front of a vanishing block</source>
        <translation>le bloc %1 s&apos;est posé à la %2 devant un bloc qui disparaît</translation>
    </message>
    <message>
        <source>%1 landed at %2; the %3 it hit turned %4</source>
        <translation>le bloc %1 s&apos;est posé à la %2&#x202f;; le bloc %3 touché est devenu %4</translation>
    </message>
    <message>
        <source>%1 vanished</source>
        <translation>%1 ont disparu</translation>
    </message>
    <message numerus="yes">
        <source>%1 vanished, a %n point bonus, score %2</source>
        <translation>
            <numerusform>%1 ont disparu, bonus de %n point, score %2</numerusform>
            <numerusform>%1 ont disparu, bonus de %n points, score %2</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 vanished, %n point, score %2</source>
        <translation>
            <numerusform>%1 ont disparu, %n point, score %2</numerusform>
            <numerusform>%1 ont disparu, %n points, score %2</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 vanished, %n points, score %2</source>
        <translation>
            <numerusform>%1 ont disparu, %n point, score %2</numerusform>
            <numerusform>%1 ont disparu, %n points, score %2</numerusform>
        </translation>
    </message>
    <message>
        <source>Level %1, score %2</source>
        <translation>Niveau %1, score %2</translation>
    </message>
    <message numerus="yes">
        <source>%n seconds</source>
        <translation>
            <numerusform>%n seconde</numerusform>
            <numerusform>%n secondes</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 left</source>
        <translation>il reste %1</translation>
    </message>
    <message>
        <source>no blocks left</source>
        <translation>plus aucun bloc</translation>
    </message>
    <message numerus="yes">
        <source>%n %1</source>
        <comment>count and colour</comment>
        <extracomment>A count and a colour: &quot;3 red&quot;.</extracomment>
        <translation>
            <numerusform>%n %1</numerusform>
            <numerusform>%n %1s</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>hits %1 at %2, a run of %n changes, lands at %3</source>
        <extracomment>A strategic shot&apos;s preview: the first block hit, where, how many blocks change, where it lands.</extracomment>
        <translation>
            <numerusform>touche un bloc %1 à la %2, %n bloc change de couleur, se pose à la %3</numerusform>
            <numerusform>touche un bloc %1 à la %2, une série de %n change de couleur, se pose à la %3</numerusform>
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
        <translation>%2 %1</translation>
    </message>
    <message numerus="yes">
        <source>%1 landed at %2; the run of %n it hit changed colour</source>
        <translation>
            <numerusform>le bloc %1 s&apos;est posé à la %2&#x202f;; %n bloc touché a changé de couleur</numerusform>
            <numerusform>le bloc %1 s&apos;est posé à la %2&#x202f;; la série de %n touchée a changé de couleur</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>gyrell::Fullscreen</name>
    <message>
        <source>&amp;Full Screen</source>
        <translation>&amp;Plein écran</translation>
    </message>
</context>
<context>
    <name>gyrell::TGyrellform</name>
    <message>
        <source>&amp;Game</source>
        <translation>&amp;Jeu</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>&amp;Nouvelle partie</translation>
    </message>
    <message>
        <source>&amp;Preferences</source>
        <translation>&amp;Préférences</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Aide</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Affichage</translation>
    </message>
</context>
<context>
    <name>gyrell::THelpdialog</name>
    <message>
        <source>About</source>
        <translation>À propos</translation>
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
        <translation>Ce produit est fourni sans aucune garantie, expresse ou implicite. Nous déclinons toute responsabilité pour les dommages que vous ou votre ordinateur pourriez subir en l&apos;utilisant.</translation>
    </message>
    <message>
        <source>The object of this game is to score points by creating rows of three or more blocks of the same colour.  You can &apos;fire&apos; the block shown in the status box by clicking on one of the turquoise squares around the edge of the screen.</source>
        <translation>Le but du jeu est de marquer des points en formant des lignes de trois blocs ou plus de la même couleur. Vous pouvez «&#xa0;tirer&#xa0;» le bloc affiché dans le panneau d&apos;état en cliquant sur l&apos;une des cases turquoise qui bordent l&apos;écran.</translation>
    </message>
    <message>
        <source>The catch is that, when a block is hit, it changes colour according to the pattern on the top right side of the screen.</source>
        <translation>La difficulté&#xa0;: quand un bloc est touché, il change de couleur selon le cycle affiché en haut à droite de l&apos;écran.</translation>
    </message>
    <message>
        <source>In arcade mode, there is a timer running.  If it runs out the current block is fired randomly and you lose points.</source>
        <translation>En style arcade, un compte à rebours tourne. Quand il arrive à zéro, le bloc en cours est tiré au hasard et vous perdez des points.</translation>
    </message>
    <message>
        <source>The number of blocks is limited; you obtain more by creating rows, but the number obtained is proportional to the number you already have.</source>
        <translation>Le nombre de blocs est limité&#x202f;; vous en obtenez davantage en formant des lignes, mais le nombre obtenu est proportionnel à celui que vous avez déjà.</translation>
    </message>
    <message>
        <source>You proceed to the next level by creating a row of the length specified by  the &apos;blocks to next level&apos; display.  This number starts at 3 and increases to a maximum of 5.  At the higher levels you get more points, but the timer is faster.</source>
        <translation>Vous passez au niveau suivant en formant une ligne de la longueur indiquée par «&#xa0;Blocs niv. suivant&#xa0;». Ce nombre commence à 3 et monte jusqu&apos;à 5 au maximum. Aux niveaux supérieurs, vous gagnez plus de points, mais le compte à rebours est plus rapide.</translation>
    </message>
    <message>
        <source>In strategic mode, all blocks in a row are cycled on one when hit.</source>
        <translation>En style stratégique, quand une série de blocs est touchée, chacun de ses blocs avance d&apos;une couleur dans le cycle.</translation>
    </message>
    <message>
        <source>You have a limited number of blocks to complete your task, and receive more on the next level.</source>
        <translation>Vous disposez d&apos;un nombre limité de blocs pour accomplir votre tâche, et vous en recevez d&apos;autres au niveau suivant.</translation>
    </message>
    <message>
        <source>You proceed to the next level by reducing the number of blocks on the screen below 8.</source>
        <translation>Vous passez au niveau suivant en ramenant le nombre de blocs à l&apos;écran en dessous de 8.</translation>
    </message>
    <message>
        <source>Rules, pictures, sounds and tune made for this edition of the game. Written in C++ with Qt, SDL and FluidSynth.</source>
        <translation>Règles, images, sons et musique créés pour cette édition du jeu. Écrit en C++ avec Qt, SDL et FluidSynth.</translation>
    </message>
</context>
<context>
    <name>gyrell::TNewhigh</name>
    <message>
        <source>New High Score!</source>
        <translation>Nouveau meilleur score&#x202f;!</translation>
    </message>
    <message>
        <source>Enter your name:</source>
        <translation>Entrez votre nom&#xa0;:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Your score of %1 takes place %2 of %3 in the high scores.</source>
        <translation>Votre score de %1 prend la place %2 sur %3 parmi les meilleurs scores.</translation>
    </message>
    <message>
        <source>That character cannot be kept in a name.</source>
        <translation>Ce caractère ne peut pas figurer dans un nom.</translation>
    </message>
</context>
<context>
    <name>gyrell::TPreferencesdialog</name>
    <message>
        <source>Preferences</source>
        <translation>Préférences</translation>
    </message>
    <message>
        <source>Starting level</source>
        <translation>Niveau de départ</translation>
    </message>
    <message>
        <source>Level 1</source>
        <translation>Niveau 1</translation>
    </message>
    <message>
        <source>Level 5</source>
        <translation>Niveau 5</translation>
    </message>
    <message>
        <source>Level 10</source>
        <translation>Niveau 10</translation>
    </message>
    <message>
        <source>Sound</source>
        <translation>Son</translation>
    </message>
    <message>
        <source>Music</source>
        <translation>Musique</translation>
    </message>
    <message>
        <source>Training mode</source>
        <translation>Mode entraînement</translation>
    </message>
    <message>
        <source>Game style</source>
        <translation>Style de jeu</translation>
    </message>
    <message>
        <source>Arcade (Timer active, fired block changes the blocks it hits)</source>
        <translation>Arcade (compte à rebours actif, le tir change les blocs touchés)</translation>
    </message>
    <message>
        <source>Strategy (Timer inactive, fired block changes all blocks in its path)</source>
        <translation>Stratégique (sans compte à rebours, le tir change tous les blocs sur son passage)</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>In training mode, the timer does not run and the block limit does not apply, but you do not score any points.  Are you sure you want to enable it?</source>
        <translation>En mode entraînement, le compte à rebours ne tourne pas et le nombre de blocs n&apos;est pas limité, mais vous ne marquez aucun point. Voulez-vous vraiment l&apos;activer&#x202f;?</translation>
    </message>
</context>
<context>
    <name>gyrell::Viewmenu</name>
    <message>
        <source>Colour &amp;symbols</source>
        <translation>&amp;Symboles des couleurs</translation>
    </message>
    <message>
        <source>&amp;Language</source>
        <extracomment>The View menu&apos;s submenu of languages.</extracomment>
        <translation>&amp;Langue</translation>
    </message>
    <message>
        <source>System default</source>
        <extracomment>The language the desktop is set to.</extracomment>
        <translation>Langue du système</translation>
    </message>
</context>
<context>
    <name>gyrell::Zoom</name>
    <message>
        <source>Zoom &amp;In</source>
        <translation>Zoom &amp;avant</translation>
    </message>
    <message>
        <source>Zoom &amp;Out</source>
        <translation>Zoom a&amp;rrière</translation>
    </message>
    <message>
        <source>&amp;Actual Size</source>
        <translation>&amp;Taille réelle</translation>
    </message>
</context>
</TS>
