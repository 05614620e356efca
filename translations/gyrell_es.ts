<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>Access</name>
    <message>
        <source>%1 %2 to %3</source>
        <extracomment>What changed since the player last asked: &quot;Score 12 to 15&quot;.</extracomment>
        <translation>%1: de %2 a %3</translation>
    </message>
    <message>
        <source>No launcher that way</source>
        <translation>No hay ningún lanzador en esa dirección</translation>
    </message>
    <message>
        <source>A board of 16 by 16 cells. 68 launchers round it, 16 a side and 4 corners. Keys: S status, L line, B board, Q queue, R repeat, C changes, K column, A around, W ring. Arrows, Home, End, Page Up, Page Down, O and numbers aim. Space fires. F1 lists every key.</source>
        <extracomment>Said once when a screen-reader user first reaches the board; the key letters stay as they are.</extracomment>
        <translation>Tablero de 16 por 16 casillas, rodeado de 68 lanzadores: 16 por lado y 4 en las esquinas. Teclas: S estado, L línea de tiro, B tablero, Q cola, R repetir, C cambios, K columna, A alrededor, W anillo. Las flechas, Inicio, Fin, Retroceder página, Avanzar página, O y los números apuntan. Espacio dispara. F1 enumera todas las teclas.</translation>
    </message>
    <message>
        <source>Coming: %1</source>
        <translation>Próximos: %1</translation>
    </message>
    <message>
        <source>Score</source>
        <translation>Puntuación</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>Nivel</translation>
    </message>
    <message>
        <source>Blocks left</source>
        <translation>Bloques restantes</translation>
    </message>
    <message>
        <source>%1, was %2</source>
        <translation>%1, antes %2</translation>
    </message>
    <message numerus="yes">
        <source>%n more cells changed</source>
        <translation>
            <numerusform>ha cambiado %n casilla más</numerusform>
            <numerusform>han cambiado %n casillas más</numerusform>
        </translation>
    </message>
    <message>
        <source>Nothing changed since you last asked</source>
        <translation>Nada ha cambiado desde tu última consulta</translation>
    </message>
    <message>
        <source>. </source>
        <translation>. </translation>
    </message>
    <message>
        <source>Board</source>
        <translation>Tablero</translation>
    </message>
    <message>
        <source>16 rows of 16 cells</source>
        <translation>16 filas de 16 casillas</translation>
    </message>
    <message>
        <source>column %1</source>
        <translation>columna %1</translation>
    </message>
    <message>
        <source>row %1</source>
        <translation>fila %1</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Estado</translation>
    </message>
    <message>
        <source>Playfield</source>
        <translation>Zona de juego</translation>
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
        <translation>Uso: %1 [OPCIÓN]...
Juega a The Gyrell, un juego de puzles y arcade: dispara bloques de colores al
tablero y elimina líneas de tres o más.

      --help     muestra esta ayuda y termina
      --version  muestra la información de la versión y termina

Las opciones propias de Qt, como -platform NOMBRE, -display PANTALLA y
-style ESTILO, se pasan a Qt.

El juego guarda su configuración, los récords y el tiempo de juego en
$XDG_DATA_HOME/gyrell/gyrell.cfg (por defecto ~/.local/share/gyrell/gyrell.cfg).
El zoom y los símbolos de colores se guardan en
$XDG_CONFIG_HOME/gyrell/view.ini (por defecto ~/.config/gyrell/view.ini).

Informa de los errores en: &lt;https://github.com/gyrell/gyrell/issues&gt;
Página de inicio de The Gyrell: &lt;https://github.com/gyrell/gyrell&gt;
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
Copyright (C) 2026 Los desarrolladores de The Gyrell
Licencia GPLv3+: GNU GPL versión 3 o posterior
&lt;https://gnu.org/licenses/gpl.html&gt;.
Esto es software libre: eres libre de modificarlo y redistribuirlo.
NO HAY NINGUNA GARANTÍA, en la medida en que lo permita la ley.
</translation>
    </message>
    <message>
        <source>%1: write error
</source>
        <translation>%1: error de escritura
</translation>
    </message>
    <message>
        <source>%1: %2 &apos;%3&apos;
Try &apos;%1 --help&apos; for more information.
</source>
        <translation>%1: %2 &apos;%3&apos;
Prueba &apos;%1 --help&apos; para más información.
</translation>
    </message>
    <message>
        <source>extra operand</source>
        <translation>operando extra</translation>
    </message>
    <message>
        <source>%1: option &apos;%2&apos; doesn&apos;t allow an argument
Try &apos;%1 --help&apos; for more information.
</source>
        <translation>%1: la opción &apos;%2&apos; no admite ningún argumento
Prueba &apos;%1 --help&apos; para más información.
</translation>
    </message>
    <message>
        <source>unrecognized option</source>
        <translation>opción no reconocida</translation>
    </message>
</context>
<context>
    <name>Files</name>
    <message>
        <source>Disk full</source>
        <translation>Disco lleno</translation>
    </message>
    <message>
        <source>Read beyond end of file</source>
        <translation>Lectura más allá del final del archivo</translation>
    </message>
    <message>
        <source>

The old file was kept as &quot;%1&quot;. The game starts with the default settings.</source>
        <translation>

El archivo antiguo se ha guardado como «%1». El juego se inicia con la configuración predeterminada.</translation>
    </message>
    <message>
        <source>

The file is in use by another program; this game&apos;s results are kept in &quot;%1&quot; and will be added at the next start.</source>
        <translation>

Otro programa está usando el archivo; los resultados de esta partida se guardan en «%1» y se añadirán en el próximo inicio.</translation>
    </message>
    <message>
        <source>File not found</source>
        <translation>Archivo no encontrado</translation>
    </message>
    <message>
        <source>Path not found</source>
        <translation>Ruta no encontrada</translation>
    </message>
    <message>
        <source>File access denied</source>
        <translation>Acceso al archivo denegado</translation>
    </message>
    <message>
        <source>Too many open files</source>
        <translation>Demasiados archivos abiertos</translation>
    </message>
    <message>
        <source>I/O error</source>
        <translation>Error de entrada/salida</translation>
    </message>
    <message>
        <source>File not open</source>
        <translation>Archivo no abierto</translation>
    </message>
    <message>
        <source>Too many symbolic links</source>
        <translation>Demasiados enlaces simbólicos</translation>
    </message>
    <message>
        <source>File name too long</source>
        <translation>Nombre de archivo demasiado largo</translation>
    </message>
    <message>
        <source>Not enough memory</source>
        <translation>Memoria insuficiente</translation>
    </message>
    <message>
        <source>I/O error %1</source>
        <translation>Error de entrada/salida %1</translation>
    </message>
    <message>
        <source>Too many kept files</source>
        <translation>Demasiados archivos guardados</translation>
    </message>
</context>
<context>
    <name>Game</name>
    <message>
        <source>Are you sure you want to start a new game?</source>
        <translation>¿Seguro que quieres empezar una partida nueva?</translation>
    </message>
    <message>
        <source>Game Over: You ran out of blocks.</source>
        <translation>Fin de la partida: te has quedado sin bloques.</translation>
    </message>
    <message numerus="yes">
        <source>%n point bonus!</source>
        <extracomment>The panel&apos;s bonus line; at most 34 characters.</extracomment>
        <translation>
            <numerusform>¡Bonificación de %n punto!</numerusform>
            <numerusform>¡Bonificación de %n puntos!</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n point bonus for blocks remaining!</source>
        <extracomment>The panel&apos;s bonus line after a strategic level; at most 34 characters.</extracomment>
        <translation>
            <numerusform>Bloques restantes: ¡+%n punto!</numerusform>
            <numerusform>Bloques restantes: ¡+%n puntos!</numerusform>
        </translation>
    </message>
    <message>
        <source>You are now entering level %1.</source>
        <translation>Pasas al nivel %1.</translation>
    </message>
    <message numerus="yes">
        <source>You are now entering level %1, where you will have to simultaneously eliminate %n blocks.</source>
        <translation>
            <numerusform>Pasas al nivel %1, en el que tendrás que eliminar %n bloque a la vez.</numerusform>
            <numerusform>Pasas al nivel %1, en el que tendrás que eliminar %n bloques a la vez.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Keylist</name>
    <message>
        <source>Aim and fire</source>
        <translation>Apuntar y disparar</translation>
    </message>
    <message>
        <source>Arrow keys</source>
        <translation>Las flechas</translation>
    </message>
    <message>
        <source>move between launchers</source>
        <translation>pasan de un lanzador a otro</translation>
    </message>
    <message>
        <source>Space or Enter</source>
        <translation>Espacio o Intro</translation>
    </message>
    <message>
        <source>fires</source>
        <translation>dispara</translation>
    </message>
    <message>
        <source>Quick moves</source>
        <translation>Movimientos rápidos</translation>
    </message>
    <message>
        <source>, and </source>
        <translation>, y </translation>
    </message>
    <message>
        <source>Home and End</source>
        <translation>Inicio y Fin</translation>
    </message>
    <message>
        <source> go </source>
        <translation> van </translation>
    </message>
    <message>
        <source>to the ends of the side</source>
        <translation>a los extremos del lado</translation>
    </message>
    <message>
        <source>Page Up and Page Down</source>
        <translation>Retroceder página y Avanzar página</translation>
    </message>
    <message>
        <source>to the same number on the side before or after</source>
        <translation>al mismo número del lado anterior o siguiente</translation>
    </message>
    <message>
        <source>to the launcher opposite</source>
        <translation>al lanzador de enfrente</translation>
    </message>
    <message>
        <source>a number from 1 to 16 (0 for 10)</source>
        <translation>un número del 1 al 16 (0 para el 10)</translation>
    </message>
    <message>
        <source>to that launcher on the side</source>
        <translation>al lanzador con ese número en el lado</translation>
    </message>
    <message>
        <source>Review keys, spoken by a screen reader</source>
        <translation>Teclas de consulta, leídas por un lector de pantalla</translation>
    </message>
    <message>
        <source>status</source>
        <translation>estado</translation>
    </message>
    <message>
        <source>the line in front of the launcher</source>
        <translation>la línea delante del lanzador</translation>
    </message>
    <message>
        <source>the blocks row by row</source>
        <translation>los bloques fila por fila</translation>
    </message>
    <message>
        <source>the coming blocks</source>
        <translation>los próximos bloques</translation>
    </message>
    <message>
        <source>say the last thing again</source>
        <translation>repetir el último aviso</translation>
    </message>
    <message>
        <source>what changed since the last C</source>
        <translation>qué ha cambiado desde la última C</translation>
    </message>
    <message>
        <source>the column where the shot would land</source>
        <translation>la columna donde se posaría el bloque disparado</translation>
    </message>
    <message>
        <source>the cells around it</source>
        <translation>las casillas alrededor del punto de llegada</translation>
    </message>
    <message>
        <source>the ring&apos;s shape</source>
        <translation>la forma del anillo</translation>
    </message>
    <message>
        <source>help</source>
        <translation>ayuda</translation>
    </message>
    <message>
        <source>In full screen</source>
        <translation>En pantalla completa</translation>
    </message>
    <message>
        <source>Escape</source>
        <translation>Esc</translation>
    </message>
    <message>
        <source>back to the window</source>
        <translation>volver a la ventana</translation>
    </message>
    <message>
        <source>Alt</source>
        <translation>Alt</translation>
    </message>
    <message>
        <source>shows the menu bar</source>
        <translation>muestra la barra de menús</translation>
    </message>
    <message>
        <source>Game pad</source>
        <translation>Mando</translation>
    </message>
    <message>
        <source>With a game pad: </source>
        <translation>Con un mando: </translation>
    </message>
    <message>
        <source> and </source>
        <translation> y </translation>
    </message>
    <message>
        <source>the d-pad or the left stick</source>
        <translation>la cruceta o el stick izquierdo</translation>
    </message>
    <message>
        <source>moves between launchers</source>
        <translation>pasa de un lanzador a otro</translation>
    </message>
    <message>
        <source>the shoulder buttons</source>
        <translation>los botones superiores</translation>
    </message>
    <message>
        <source> are </source>
        <translation> hacen de </translation>
    </message>
    <message>
        <source>the triggers</source>
        <translation>los gatillos</translation>
    </message>
    <message>
        <source>the stick clicks</source>
        <translation>pulsar los sticks</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>opens the Game menu</source>
        <translation>abre el menú Juego</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Back</translation>
    </message>
    <message>
        <source>the View menu</source>
        <translation>el menú Ver</translation>
    </message>
    <message>
        <source>Game pad in menus, boxes and dialogs</source>
        <translation>Mando en menús y cuadros de diálogo</translation>
    </message>
    <message>
        <source>in boxes </source>
        <translation>en los cuadros de diálogo, </translation>
    </message>
    <message>
        <source>the d-pad</source>
        <translation>la cruceta</translation>
    </message>
    <message>
        <source>moves</source>
        <translation>mueve la selección</translation>
    </message>
    <message>
        <source>presses</source>
        <translation>pulsa el botón</translation>
    </message>
    <message>
        <source> is </source>
        <translation> hace de </translation>
    </message>
    <message>
        <source>Keys</source>
        <translation>Teclas</translation>
    </message>
    <message>
        <source>Key</source>
        <extracomment>The key list&apos;s column headings.</extracomment>
        <translation>Tecla</translation>
    </message>
    <message>
        <source>What it does</source>
        <translation>Función</translation>
    </message>
    <message>
        <source>%1 menu (%2)</source>
        <extracomment>A key list heading: the menu&apos;s name and the key that opens it.</extracomment>
        <translation>Menú %1 (%2)</translation>
    </message>
    <message>
        <source> or </source>
        <extracomment>Between two keys that do the same, as in &quot;Ctrl++ or Ctrl+=&quot;.</extracomment>
        <translation> o </translation>
    </message>
    <message>
        <source>&amp;Keys</source>
        <translation>Te&amp;clas</translation>
    </message>
</context>
<context>
    <name>Launcher</name>
    <message>
        <source>The Gyrell cannot start: HOME is not set and user %1 has no home folder.</source>
        <translation>The Gyrell no puede iniciarse: HOME no está definida y el usuario %1 no tiene carpeta personal.</translation>
    </message>
    <message>
        <source>The Gyrell cannot start: its folder %1 for the settings and high scores cannot be made (%2).</source>
        <translation>The Gyrell no puede iniciarse: no se puede crear su carpeta %1 para la configuración y los récords (%2).</translation>
    </message>
    <message>
        <source>The Gyrell cannot start: the sound %1 cannot be linked into %2 (%3).</source>
        <translation>The Gyrell no puede iniciarse: no se puede crear en %2 el enlace al sonido %1 (%3).</translation>
    </message>
</context>
<context>
    <name>Main</name>
    <message>
        <source>Out of memory</source>
        <translation>Memoria insuficiente</translation>
    </message>
</context>
<context>
    <name>Panel</name>
    <message>
        <source>Score:</source>
        <extracomment>The panel&apos;s captions; the number follows each at once, and the line must fit the panel at its width of 27 &quot;0&quot; digits.</extracomment>
        <translation>Puntuación:</translation>
    </message>
    <message>
        <source>Next block:</source>
        <translation>Bloque siguiente:</translation>
    </message>
    <message>
        <source>Training mode active</source>
        <translation>Modo de entrenamiento</translation>
    </message>
    <message>
        <source>Strategic mode active</source>
        <translation>Estilo estratégico</translation>
    </message>
    <message>
        <source>Countdown:</source>
        <translation>Cuenta atrás:</translation>
    </message>
    <message>
        <source>Blocks left:</source>
        <translation>Bloques restantes:</translation>
    </message>
    <message>
        <source>Level:</source>
        <translation>Nivel:</translation>
    </message>
    <message>
        <source>Blocks to next level:</source>
        <translation>Bloques para subir:</translation>
    </message>
    <message>
        <source>Blocks to eliminate:</source>
        <translation>Bloques a eliminar:</translation>
    </message>
    <message>
        <source>High score %1 - %2:</source>
        <extracomment>A high-score line: the place, then the name, then &quot;:&quot; and the score.</extracomment>
        <translation>Récord %1 - %2:</translation>
    </message>
</context>
<context>
    <name>Playtime</name>
    <message>
        <source>You have been playing the Gyrell for %1, %2 and %3.</source>
        <translation>Has jugado a The Gyrell durante %1, %2 y %3.</translation>
    </message>
    <message numerus="yes">
        <source>%n hour</source>
        <translation>
            <numerusform>%n hora</numerusform>
            <numerusform>%n horas</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n hours</source>
        <translation>
            <numerusform>%n hora</numerusform>
            <numerusform>%n horas</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n minute</source>
        <translation>
            <numerusform>%n minuto</numerusform>
            <numerusform>%n minutos</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n minutes</source>
        <translation>
            <numerusform>%n minuto</numerusform>
            <numerusform>%n minutos</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n second</source>
        <translation>
            <numerusform>%n segundo</numerusform>
            <numerusform>%n segundos</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n seconds</source>
        <translation>
            <numerusform>%n segundo</numerusform>
            <numerusform>%n segundos</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>QLineEdit</name>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Deshacer</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Rehacer</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>Cor&amp;tar</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Copiar</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>&amp;Pegar</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Borrar</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Seleccionar todo</translation>
    </message>
</context>
<context>
    <name>QPlatformTheme</name>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;Sí</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;No</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
</context>
<context>
    <name>Session</name>
    <message>
        <source>There is no configuration file in the current directly, so sound and music have been deactivated.  To activate them, open the GAME menu and select PREFERENCES.</source>
        <translation>No hay ningún archivo de configuración en el directorio actual, así que se han desactivado el sonido y la música. Para activarlos, abre el menú JUEGO y elige PREFERENCIAS.</translation>
    </message>
</context>
<context>
    <name>Sound</name>
    <message>
        <source>%1: the file is empty</source>
        <translation>%1: el archivo está vacío</translation>
    </message>
    <message>
        <source>%1: cannot load the General MIDI soundfont %2</source>
        <translation>%1: no se puede cargar el banco de sonidos General MIDI %2</translation>
    </message>
    <message>
        <source>No sound device is available, so the game is played without sound and music.</source>
        <translation>No hay ningún dispositivo de sonido disponible, así que se juega sin sonido ni música.</translation>
    </message>
    <message>
        <source>%1: the file is too large for a sound (at most %2 MB)</source>
        <translation>%1: el archivo es demasiado grande para un sonido (%2 MB como máximo)</translation>
    </message>
    <message>
        <source>%1: the file is too large for a sound (%2 MB; at most %3 MB)</source>
        <translation>%1: el archivo es demasiado grande para un sonido (%2 MB; %3 MB como máximo)</translation>
    </message>
    <message>
        <source>%1: not a sound file but a device, pipe or socket</source>
        <translation>%1: no es un archivo de sonido, sino un dispositivo, una tubería o un socket</translation>
    </message>
    <message>
        <source>%1: the wave file holds no sound</source>
        <translation>%1: el archivo WAV no contiene ningún sonido</translation>
    </message>
    <message>
        <source>%1: the sound is too long (%2 seconds; an effect may last at most %3)</source>
        <translation>%1: el sonido es demasiado largo (%2 segundos; un efecto puede durar como máximo %3)</translation>
    </message>
</context>
<context>
    <name>Words</name>
    <message>
        <source>row %1, column %2</source>
        <translation>fila %1, columna %2</translation>
    </message>
    <message>
        <source>row %1</source>
        <translation>fila %1</translation>
    </message>
    <message>
        <source>column %1</source>
        <translation>columna %1</translation>
    </message>
    <message>
        <source> and </source>
        <translation> y </translation>
    </message>
    <message>
        <source>, </source>
        <extracomment>A neighbour of a cell: which way, then what is there (&quot;above teal&quot;).</extracomment>
        <translation>, </translation>
    </message>
    <message numerus="yes">
        <source>%n block</source>
        <translation>
            <numerusform>%n bloque</numerusform>
            <numerusform>%n bloques</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n blocks</source>
        <translation>
            <numerusform>%n bloque</numerusform>
            <numerusform>%n bloques</numerusform>
        </translation>
    </message>
    <message>
        <source>a vanishing block</source>
        <translation>un bloque que desaparece</translation>
    </message>
    <message>
        <source>Score: %1</source>
        <translation>Puntuación: %1</translation>
    </message>
    <message>
        <source>Next block: %1</source>
        <translation>Bloque siguiente: %1</translation>
    </message>
    <message>
        <source>Training mode active</source>
        <translation>Modo de entrenamiento activo</translation>
    </message>
    <message>
        <source>Strategic mode active</source>
        <translation>Estilo estratégico activo</translation>
    </message>
    <message numerus="yes">
        <source>Countdown: %n seconds</source>
        <translation>
            <numerusform>Cuenta atrás: %n segundo</numerusform>
            <numerusform>Cuenta atrás: %n segundos</numerusform>
        </translation>
    </message>
    <message>
        <source>Blocks left: %1</source>
        <translation>Bloques restantes: %1</translation>
    </message>
    <message>
        <source>Level: %1</source>
        <translation>Nivel: %1</translation>
    </message>
    <message>
        <source>Blocks to next level: %1</source>
        <translation>Bloques para el siguiente nivel: %1</translation>
    </message>
    <message>
        <source>Blocks to eliminate: %1</source>
        <translation>Bloques a eliminar: %1</translation>
    </message>
    <message>
        <source>High score %1 - %2: %3</source>
        <extracomment>A high-score line: place, name, score.</extracomment>
        <translation>Récord %1 - %2: %3</translation>
    </message>
    <message>
        <source>green</source>
        <translation>verde</translation>
    </message>
    <message>
        <source>teal</source>
        <translation>turquesa</translation>
    </message>
    <message>
        <source>blue</source>
        <translation>azul</translation>
    </message>
    <message>
        <source>purple</source>
        <translation>morado</translation>
    </message>
    <message>
        <source>red</source>
        <translation>rojo</translation>
    </message>
    <message>
        <source>orange</source>
        <translation>naranja</translation>
    </message>
    <message>
        <source>vanishing, %1 of 5</source>
        <translation>desapareciendo, %1 de 5</translation>
    </message>
    <message>
        <source>launcher, flashing</source>
        <translation>lanzador, parpadeando</translation>
    </message>
    <message>
        <source>launcher</source>
        <translation>lanzador</translation>
    </message>
    <message>
        <source>empty</source>
        <translation>vacía</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Top-left corner</source>
        <translation>Esquina superior izquierda</translation>
    </message>
    <message>
        <source>Top-right corner</source>
        <translation>Esquina superior derecha</translation>
    </message>
    <message>
        <source>Bottom-left corner</source>
        <translation>Esquina inferior izquierda</translation>
    </message>
    <message>
        <source>Bottom-right corner</source>
        <translation>Esquina inferior derecha</translation>
    </message>
    <message>
        <source>Top %1</source>
        <extracomment>A launcher on the top side, by its column.</extracomment>
        <translation>Arriba %1</translation>
    </message>
    <message>
        <source>Bottom %1</source>
        <extracomment>A launcher on the bottom side, by its column.</extracomment>
        <translation>Abajo %1</translation>
    </message>
    <message>
        <source>Left %1</source>
        <extracomment>A launcher on the left side, by its row.</extracomment>
        <translation>Izquierda %1</translation>
    </message>
    <message>
        <source>Right %1</source>
        <extracomment>A launcher on the right side, by its row.</extracomment>
        <translation>Derecha %1</translation>
    </message>
    <message>
        <source>blocked by the %1 block in flight</source>
        <translation>bloqueado por el bloque %1 en vuelo</translation>
    </message>
    <message>
        <source>blocked by %1</source>
        <translation>bloqueado: %1</translation>
    </message>
    <message>
        <source>the level ends before it lands</source>
        <translation>el nivel termina antes de que se pose</translation>
    </message>
    <message>
        <source>hits %1 at %2, it turns %3, lands at %4</source>
        <extracomment>A shot&apos;s preview: what it hits, where, what that turns into, where the fired block lands.</extracomment>
        <translation>choca con el %1 en la %2 y lo vuelve %3, se posa en la %4</translation>
    </message>
    <message>
        <source>stops at a vanishing block at %1, lands at %2</source>
        <translation>se detiene ante un bloque que desaparece en la %1, se posa en la %2</translation>
    </message>
    <message>
        <source>clear path</source>
        <translation>vía libre</translation>
    </message>
    <message>
        <source>clear path; as it leaves, %1 vanish</source>
        <translation>vía libre; al salir, desaparecen %1</translation>
    </message>
    <message>
        <source>%1; no line</source>
        <translation>%1; sin línea</translation>
    </message>
    <message>
        <source>%1; makes %2, they vanish</source>
        <translation>%1; forma %2, que desaparecen</translation>
    </message>
    <message>
        <source>Colour cycle: green, teal, blue, purple, red, orange, then green again</source>
        <translation>Ciclo de colores: verde, turquesa, azul, morado, rojo, naranja y de nuevo verde</translation>
    </message>
    <message>
        <source>Queue: %1</source>
        <translation>Cola: %1</translation>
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
            <numerusform>%n casilla vacía</numerusform>
            <numerusform>%n casillas vacías</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 at %2</source>
        <translation>%1 en la %2</translation>
    </message>
    <message>
        <source>%1: all empty</source>
        <translation>%1: todo vacío</translation>
    </message>
    <message>
        <source>Row %1: %2. </source>
        <translation>Fila %1: %2. </translation>
    </message>
    <message>
        <source>The board is empty.</source>
        <translation>El tablero está vacío.</translation>
    </message>
    <message>
        <source>%1 on the board.</source>
        <translation>%1 en el tablero.</translation>
    </message>
    <message>
        <source>Column %1 is outside the board.</source>
        <translation>La columna %1 está fuera del tablero.</translation>
    </message>
    <message>
        <source>%1 at row %2</source>
        <translation>%1 en la fila %2</translation>
    </message>
    <message>
        <source>Column %1: empty.</source>
        <translation>Columna %1: vacía.</translation>
    </message>
    <message>
        <source>Column %1: %2.</source>
        <translation>Columna %1: %2.</translation>
    </message>
    <message>
        <source>above</source>
        <translation>arriba</translation>
    </message>
    <message>
        <source>above right</source>
        <translation>arriba a la derecha</translation>
    </message>
    <message>
        <source>right</source>
        <translation>a la derecha</translation>
    </message>
    <message>
        <source>below right</source>
        <translation>abajo a la derecha</translation>
    </message>
    <message>
        <source>below</source>
        <translation>abajo</translation>
    </message>
    <message>
        <source>below left</source>
        <translation>abajo a la izquierda</translation>
    </message>
    <message>
        <source>left</source>
        <translation>a la izquierda</translation>
    </message>
    <message>
        <source>above left</source>
        <translation>arriba a la izquierda</translation>
    </message>
    <message>
        <source>off the board</source>
        <translation>fuera del tablero</translation>
    </message>
    <message>
        <source>Around %1, %2: %3.</source>
        <translation>Alrededor de la %1, %2: %3.</translation>
    </message>
    <message>
        <source>%1 launchers ring the %2 by %2 board, %2 on each side firing straight across and one at each corner firing diagonally; the arrow keys walk along the sides and turn at the corners, and an arrow pointing into the board jumps straight across to the facing launcher.</source>
        <translation>%1 lanzadores rodean el tablero de %2 por %2: %2 en cada lado, que disparan en línea recta, y uno en cada esquina, que dispara en diagonal; las flechas recorren los lados y giran en las esquinas, y una flecha que apunta hacia el tablero salta en línea recta al lanzador de enfrente.</translation>
    </message>
    <message>
        <source>the %1 block on %2 is gone</source>
        <translation>el bloque %1 del lanzador %2 ha desaparecido</translation>
    </message>
    <message>
        <source>the %1 block in flight stays at %2</source>
        <translation>el bloque %1 en vuelo se queda en la %2</translation>
    </message>
    <message numerus="yes">
        <source>automatic launch of %1 from %2, %n points off</source>
        <translation>
            <numerusform>lanzamiento automático de un bloque %1 desde %2, %n punto menos</numerusform>
            <numerusform>lanzamiento automático de un bloque %1 desde %2, %n puntos menos</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 flew off the board</source>
        <translation>el bloque %1 ha salido del tablero</translation>
    </message>
    <message>
        <source>%1 was lost at a blocked launcher</source>
        <translation>el bloque %1 se ha perdido en un lanzador bloqueado</translation>
    </message>
    <message>
        <source>%1 landed at %2 in front of a vanishing block</source>
        <translation>el bloque %1 se ha posado en la %2 ante un bloque que desaparece</translation>
    </message>
    <message>
        <source>%1 landed at %2; the %3 it hit turned %4</source>
        <translation>el bloque %1 se ha posado en la %2; el %3 alcanzado se ha vuelto %4</translation>
    </message>
    <message>
        <source>%1 vanished</source>
        <translation>han desaparecido %1</translation>
    </message>
    <message numerus="yes">
        <source>%1 vanished, a %n point bonus, score %2</source>
        <translation>
            <numerusform>han desaparecido %1, bonificación de %n punto, puntuación %2</numerusform>
            <numerusform>han desaparecido %1, bonificación de %n puntos, puntuación %2</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 vanished, %n point, score %2</source>
        <translation>
            <numerusform>han desaparecido %1, %n punto, puntuación %2</numerusform>
            <numerusform>han desaparecido %1, %n puntos, puntuación %2</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 vanished, %n points, score %2</source>
        <translation>
            <numerusform>han desaparecido %1, %n punto, puntuación %2</numerusform>
            <numerusform>han desaparecido %1, %n puntos, puntuación %2</numerusform>
        </translation>
    </message>
    <message>
        <source>Level %1, score %2</source>
        <translation>Nivel %1, puntuación %2</translation>
    </message>
    <message numerus="yes">
        <source>%n seconds</source>
        <translation>
            <numerusform>%n segundo</numerusform>
            <numerusform>%n segundos</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 left</source>
        <translation>%1 por lanzar</translation>
    </message>
    <message>
        <source>no blocks left</source>
        <translation>no quedan bloques</translation>
    </message>
    <message numerus="yes">
        <source>%n %1</source>
        <comment>count and colour</comment>
        <extracomment>A count and a colour: &quot;3 red&quot;.</extracomment>
        <translation>
            <numerusform>%n bloque %1</numerusform>
            <numerusform>%n bloques de color %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>hits %1 at %2, a run of %n changes, lands at %3</source>
        <extracomment>A strategic shot&apos;s preview: the first block hit, where, how many blocks change, where it lands.</extracomment>
        <translation>
            <numerusform>choca con el %1 en la %2, cambia %n bloque, se posa en la %3</numerusform>
            <numerusform>choca con el %1 en la %2, cambia una serie de %n, se posa en la %3</numerusform>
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
            <numerusform>el bloque %1 se ha posado en la %2; %n bloque alcanzado ha cambiado de color</numerusform>
            <numerusform>el bloque %1 se ha posado en la %2; la serie de %n alcanzada ha cambiado de color</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>gyrell::Fullscreen</name>
    <message>
        <source>&amp;Full Screen</source>
        <translation>&amp;Pantalla completa</translation>
    </message>
</context>
<context>
    <name>gyrell::TGyrellform</name>
    <message>
        <source>&amp;Game</source>
        <translation>&amp;Juego</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>&amp;Nueva partida</translation>
    </message>
    <message>
        <source>&amp;Preferences</source>
        <translation>&amp;Preferencias</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Ayuda</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Ver</translation>
    </message>
</context>
<context>
    <name>gyrell::THelpdialog</name>
    <message>
        <source>About</source>
        <translation>Acerca de</translation>
    </message>
    <message>
        <source>The Gyrell</source>
        <extracomment>The game&apos;s name as the title of its credits.</extracomment>
        <translation>The Gyrell</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>No Warrenty is stated or implied for this product.  We are not responsible in any way for any damages incurred to you or your computer while using it.</source>
        <translation>Este producto se ofrece sin ninguna garantía, expresa ni implícita. No nos hacemos responsables en modo alguno de los daños que puedan sufrir tú o tu ordenador al usarlo.</translation>
    </message>
    <message>
        <source>The object of this game is to score points by creating rows of three or more blocks of the same colour.  You can &apos;fire&apos; the block shown in the status box by clicking on one of the turquoise squares around the edge of the screen.</source>
        <translation>El objetivo del juego es conseguir puntos formando líneas de tres o más bloques del mismo color. Puedes «disparar» el bloque que se muestra en el panel de estado haciendo clic en uno de los cuadros turquesa del borde de la pantalla.</translation>
    </message>
    <message>
        <source>The catch is that, when a block is hit, it changes colour according to the pattern on the top right side of the screen.</source>
        <translation>La dificultad está en que, cuando un bloque recibe un impacto, cambia de color según la secuencia que aparece arriba a la derecha de la pantalla.</translation>
    </message>
    <message>
        <source>In arcade mode, there is a timer running.  If it runs out the current block is fired randomly and you lose points.</source>
        <translation>En el estilo arcade hay una cuenta atrás en marcha. Si llega a cero, el bloque actual se dispara al azar y pierdes puntos.</translation>
    </message>
    <message>
        <source>The number of blocks is limited; you obtain more by creating rows, but the number obtained is proportional to the number you already have.</source>
        <translation>El número de bloques es limitado; consigues más formando líneas, pero la cantidad que obtienes es proporcional a la que ya tienes.</translation>
    </message>
    <message>
        <source>You proceed to the next level by creating a row of the length specified by  the &apos;blocks to next level&apos; display.  This number starts at 3 and increases to a maximum of 5.  At the higher levels you get more points, but the timer is faster.</source>
        <translation>Pasas al siguiente nivel formando una línea de la longitud que indica «Bloques para subir». Este número empieza en 3 y sube hasta un máximo de 5. En los niveles más altos consigues más puntos, pero la cuenta atrás va más rápido.</translation>
    </message>
    <message>
        <source>In strategic mode, all blocks in a row are cycled on one when hit.</source>
        <translation>En el estilo estratégico, cuando una serie de bloques recibe un impacto, cada uno de sus bloques avanza un color en el ciclo.</translation>
    </message>
    <message>
        <source>You have a limited number of blocks to complete your task, and receive more on the next level.</source>
        <translation>Tienes un número limitado de bloques para cumplir tu objetivo, y recibes más en el siguiente nivel.</translation>
    </message>
    <message>
        <source>You proceed to the next level by reducing the number of blocks on the screen below 8.</source>
        <translation>Pasas al siguiente nivel reduciendo a menos de 8 el número de bloques en pantalla.</translation>
    </message>
    <message>
        <source>Rules, pictures, sounds and tune made for this edition of the game. Written in C++ with Qt, SDL and FluidSynth.</source>
        <translation>Reglas, imágenes, sonidos y música creados para esta edición del juego. Escrito en C++ con Qt, SDL y FluidSynth.</translation>
    </message>
</context>
<context>
    <name>gyrell::TNewhigh</name>
    <message>
        <source>New High Score!</source>
        <translation>¡Nuevo récord!</translation>
    </message>
    <message>
        <source>Enter your name:</source>
        <translation>Escribe tu nombre:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Your score of %1 takes place %2 of %3 in the high scores.</source>
        <translation>Tu puntuación de %1 ocupa el puesto %2 de %3 en la tabla de récords.</translation>
    </message>
    <message>
        <source>That character cannot be kept in a name.</source>
        <translation>Ese carácter no se puede usar en un nombre.</translation>
    </message>
</context>
<context>
    <name>gyrell::TPreferencesdialog</name>
    <message>
        <source>Preferences</source>
        <translation>Preferencias</translation>
    </message>
    <message>
        <source>Starting level</source>
        <translation>Nivel inicial</translation>
    </message>
    <message>
        <source>Level 1</source>
        <translation>Nivel 1</translation>
    </message>
    <message>
        <source>Level 5</source>
        <translation>Nivel 5</translation>
    </message>
    <message>
        <source>Level 10</source>
        <translation>Nivel 10</translation>
    </message>
    <message>
        <source>Sound</source>
        <translation>Sonido</translation>
    </message>
    <message>
        <source>Music</source>
        <translation>Música</translation>
    </message>
    <message>
        <source>Training mode</source>
        <translation>Modo de entrenamiento</translation>
    </message>
    <message>
        <source>Game style</source>
        <translation>Estilo de juego</translation>
    </message>
    <message>
        <source>Arcade (Timer active, fired block changes the blocks it hits)</source>
        <translation>Arcade (con cuenta atrás, el disparo cambia los bloques que alcanza)</translation>
    </message>
    <message>
        <source>Strategy (Timer inactive, fired block changes all blocks in its path)</source>
        <translation>Estratégico (sin cuenta atrás, el disparo cambia todos los bloques de su trayectoria)</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>In training mode, the timer does not run and the block limit does not apply, but you do not score any points.  Are you sure you want to enable it?</source>
        <translation>En el modo de entrenamiento, la cuenta atrás no corre y no hay límite de bloques, pero no consigues puntos. ¿Seguro que quieres activarlo?</translation>
    </message>
</context>
<context>
    <name>gyrell::Viewmenu</name>
    <message>
        <source>Colour &amp;symbols</source>
        <translation>&amp;Símbolos de colores</translation>
    </message>
    <message>
        <source>&amp;Language</source>
        <extracomment>The View menu&apos;s submenu of languages.</extracomment>
        <translation>&amp;Idioma</translation>
    </message>
    <message>
        <source>System default</source>
        <extracomment>The language the desktop is set to.</extracomment>
        <translation>Idioma del sistema</translation>
    </message>
</context>
<context>
    <name>gyrell::Zoom</name>
    <message>
        <source>Zoom &amp;In</source>
        <translation>&amp;Acercar</translation>
    </message>
    <message>
        <source>Zoom &amp;Out</source>
        <translation>A&amp;lejar</translation>
    </message>
    <message>
        <source>&amp;Actual Size</source>
        <translation>&amp;Tamaño real</translation>
    </message>
</context>
</TS>
