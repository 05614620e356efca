<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR">
<context>
    <name>Access</name>
    <message>
        <source>%1 %2 to %3</source>
        <extracomment>What changed since the player last asked: &quot;Score 12 to 15&quot;.</extracomment>
        <translation>%1: de %2 para %3</translation>
    </message>
    <message>
        <source>No launcher that way</source>
        <translation>Nenhum lançador nessa direção</translation>
    </message>
    <message>
        <source>A board of 16 by 16 cells. 68 launchers round it, 16 a side and 4 corners. Keys: S status, L line, B board, Q queue, R repeat, C changes, K column, A around, W ring. Arrows, Home, End, Page Up, Page Down, O and numbers aim. Space fires. F1 lists every key.</source>
        <extracomment>Said once when a screen-reader user first reaches the board; the key letters stay as they are.</extracomment>
        <translation>Tabuleiro de 16 por 16 casas, cercado por 68 lançadores: 16 de cada lado e 4 nos cantos. Teclas: S status, L linha de tiro, B tabuleiro, Q fila, R repetir, C mudanças, K coluna, A ao redor, W anel. As setas, Home, End, Page Up, Page Down, O e os números miram. Espaço dispara. F1 lista todas as teclas.</translation>
    </message>
    <message>
        <source>Coming: %1</source>
        <translation>A seguir: %1</translation>
    </message>
    <message>
        <source>Score</source>
        <translation>Pontuação</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>Nível</translation>
    </message>
    <message>
        <source>Blocks left</source>
        <translation>Blocos restantes</translation>
    </message>
    <message>
        <source>%1, was %2</source>
        <translation>%1, antes %2</translation>
    </message>
    <message numerus="yes">
        <source>%n more cells changed</source>
        <translation>
            <numerusform>mais %n casa mudou</numerusform>
            <numerusform>mais %n casas mudaram</numerusform>
        </translation>
    </message>
    <message>
        <source>Nothing changed since you last asked</source>
        <translation>Nada mudou desde a última consulta</translation>
    </message>
    <message>
        <source>. </source>
        <translation>. </translation>
    </message>
    <message>
        <source>Board</source>
        <translation>Tabuleiro</translation>
    </message>
    <message>
        <source>16 rows of 16 cells</source>
        <translation>16 linhas de 16 casas</translation>
    </message>
    <message>
        <source>column %1</source>
        <translation>coluna %1</translation>
    </message>
    <message>
        <source>row %1</source>
        <translation>linha %1</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Playfield</source>
        <translation>Área de jogo</translation>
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
        <translation>Uso: %1 [OPÇÃO]...
Jogue The Gyrell, um jogo de quebra-cabeça e arcade: dispare blocos coloridos
no tabuleiro e elimine linhas de três ou mais.

      --help     exibe esta ajuda e sai
      --version  exibe as informações de versão e sai

As opções próprias do Qt, como -platform NOME, -display TELA e -style ESTILO,
são repassadas ao Qt.

O jogo guarda as configurações, os recordes e o tempo de jogo em
$XDG_DATA_HOME/gyrell/gyrell.cfg (por padrão ~/.local/share/gyrell/gyrell.cfg).
O zoom e os símbolos das cores são guardados em
$XDG_CONFIG_HOME/gyrell/view.ini (por padrão ~/.config/gyrell/view.ini).

Relate erros em: &lt;https://github.com/gyrell/gyrell/issues&gt;
Página inicial de The Gyrell: &lt;https://github.com/gyrell/gyrell&gt;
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
Copyright (C) 2026 Os desenvolvedores de The Gyrell
Licença GPLv3+: GNU GPL versão 3 ou posterior
&lt;https://gnu.org/licenses/gpl.html&gt;.
Este é um software livre: você é livre para alterá-lo e redistribuí-lo.
NÃO HÁ QUALQUER GARANTIA, na máxima extensão permitida em lei.
</translation>
    </message>
    <message>
        <source>%1: write error
</source>
        <translation>%1: erro de escrita
</translation>
    </message>
    <message>
        <source>%1: %2 &apos;%3&apos;
Try &apos;%1 --help&apos; for more information.
</source>
        <translation>%1: %2 &apos;%3&apos;
Tente &apos;%1 --help&apos; para mais informações.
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
        <translation>%1: a opção &apos;%2&apos; não aceita argumentos
Tente &apos;%1 --help&apos; para mais informações.
</translation>
    </message>
    <message>
        <source>unrecognized option</source>
        <translation>opção não reconhecida</translation>
    </message>
</context>
<context>
    <name>Files</name>
    <message>
        <source>Disk full</source>
        <translation>Disco cheio</translation>
    </message>
    <message>
        <source>Read beyond end of file</source>
        <translation>Leitura além do fim do arquivo</translation>
    </message>
    <message>
        <source>

The old file was kept as &quot;%1&quot;. The game starts with the default settings.</source>
        <translation>

O arquivo antigo foi guardado como “%1”. O jogo começa com as configurações padrão.</translation>
    </message>
    <message>
        <source>

The file is in use by another program; this game&apos;s results are kept in &quot;%1&quot; and will be added at the next start.</source>
        <translation>

O arquivo está sendo usado por outro programa; os resultados desta partida ficam guardados em “%1” e serão adicionados na próxima inicialização.</translation>
    </message>
    <message>
        <source>File not found</source>
        <translation>Arquivo não encontrado</translation>
    </message>
    <message>
        <source>Path not found</source>
        <translation>Caminho não encontrado</translation>
    </message>
    <message>
        <source>File access denied</source>
        <translation>Acesso ao arquivo negado</translation>
    </message>
    <message>
        <source>Too many open files</source>
        <translation>Muitos arquivos abertos</translation>
    </message>
    <message>
        <source>I/O error</source>
        <translation>Erro de E/S</translation>
    </message>
    <message>
        <source>File not open</source>
        <translation>Arquivo não aberto</translation>
    </message>
    <message>
        <source>Too many symbolic links</source>
        <translation>Muitos links simbólicos</translation>
    </message>
    <message>
        <source>File name too long</source>
        <translation>Nome de arquivo muito longo</translation>
    </message>
    <message>
        <source>Not enough memory</source>
        <translation>Memória insuficiente</translation>
    </message>
    <message>
        <source>I/O error %1</source>
        <translation>Erro de E/S %1</translation>
    </message>
    <message>
        <source>Too many kept files</source>
        <translation>Muitos arquivos guardados</translation>
    </message>
</context>
<context>
    <name>Game</name>
    <message>
        <source>Are you sure you want to start a new game?</source>
        <translation>Tem certeza de que deseja começar uma nova partida?</translation>
    </message>
    <message>
        <source>Game Over: You ran out of blocks.</source>
        <translation>Fim de jogo: você ficou sem blocos.</translation>
    </message>
    <message numerus="yes">
        <source>%n point bonus!</source>
        <extracomment>The panel&apos;s bonus line; at most 34 characters.</extracomment>
        <translation>
            <numerusform>Bônus de %n ponto!</numerusform>
            <numerusform>Bônus de %n pontos!</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n point bonus for blocks remaining!</source>
        <extracomment>The panel&apos;s bonus line after a strategic level; at most 34 characters.</extracomment>
        <translation>
            <numerusform>Blocos restantes: +%n ponto!</numerusform>
            <numerusform>Blocos restantes: +%n pontos!</numerusform>
        </translation>
    </message>
    <message>
        <source>You are now entering level %1.</source>
        <translation>Agora você passa para o nível %1.</translation>
    </message>
    <message numerus="yes">
        <source>You are now entering level %1, where you will have to simultaneously eliminate %n blocks.</source>
        <translation>
            <numerusform>Agora você passa para o nível %1, no qual terá de eliminar %n bloco ao mesmo tempo.</numerusform>
            <numerusform>Agora você passa para o nível %1, no qual terá de eliminar %n blocos ao mesmo tempo.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Keylist</name>
    <message>
        <source>Aim and fire</source>
        <translation>Mirar e disparar</translation>
    </message>
    <message>
        <source>Arrow keys</source>
        <translation>As setas</translation>
    </message>
    <message>
        <source>move between launchers</source>
        <translation>passam de um lançador para outro</translation>
    </message>
    <message>
        <source>Space or Enter</source>
        <translation>Espaço ou Enter</translation>
    </message>
    <message>
        <source>fires</source>
        <translation>dispara</translation>
    </message>
    <message>
        <source>Quick moves</source>
        <translation>Movimentos rápidos</translation>
    </message>
    <message>
        <source>, and </source>
        <translation>, e </translation>
    </message>
    <message>
        <source>Home and End</source>
        <translation>Home e End</translation>
    </message>
    <message>
        <source> go </source>
        <translation> vão </translation>
    </message>
    <message>
        <source>to the ends of the side</source>
        <translation>para as pontas do lado</translation>
    </message>
    <message>
        <source>Page Up and Page Down</source>
        <translation>Page Up e Page Down</translation>
    </message>
    <message>
        <source>to the same number on the side before or after</source>
        <translation>para o mesmo número no lado anterior ou seguinte</translation>
    </message>
    <message>
        <source>to the launcher opposite</source>
        <translation>para o lançador do lado oposto</translation>
    </message>
    <message>
        <source>a number from 1 to 16 (0 for 10)</source>
        <translation>um número de 1 a 16 (0 para 10)</translation>
    </message>
    <message>
        <source>to that launcher on the side</source>
        <translation>para o lançador com esse número no lado</translation>
    </message>
    <message>
        <source>Review keys, spoken by a screen reader</source>
        <translation>Teclas de consulta, lidas por um leitor de tela</translation>
    </message>
    <message>
        <source>status</source>
        <translation>status</translation>
    </message>
    <message>
        <source>the line in front of the launcher</source>
        <translation>a linha de tiro à frente do lançador</translation>
    </message>
    <message>
        <source>the blocks row by row</source>
        <translation>os blocos linha por linha</translation>
    </message>
    <message>
        <source>the coming blocks</source>
        <translation>os próximos blocos</translation>
    </message>
    <message>
        <source>say the last thing again</source>
        <translation>repetir o último aviso</translation>
    </message>
    <message>
        <source>what changed since the last C</source>
        <translation>o que mudou desde o último C</translation>
    </message>
    <message>
        <source>the column where the shot would land</source>
        <translation>a coluna onde o bloco disparado pousaria</translation>
    </message>
    <message>
        <source>the cells around it</source>
        <translation>as casas ao redor do ponto de chegada</translation>
    </message>
    <message>
        <source>the ring&apos;s shape</source>
        <translation>o formato do anel</translation>
    </message>
    <message>
        <source>help</source>
        <translation>ajuda</translation>
    </message>
    <message>
        <source>In full screen</source>
        <translation>Em tela cheia</translation>
    </message>
    <message>
        <source>Escape</source>
        <translation>Esc</translation>
    </message>
    <message>
        <source>back to the window</source>
        <translation>volta para a janela</translation>
    </message>
    <message>
        <source>Alt</source>
        <translation>Alt</translation>
    </message>
    <message>
        <source>shows the menu bar</source>
        <translation>mostra a barra de menus</translation>
    </message>
    <message>
        <source>Game pad</source>
        <translation>Controle</translation>
    </message>
    <message>
        <source>With a game pad: </source>
        <translation>Com um controle: </translation>
    </message>
    <message>
        <source> and </source>
        <translation> e </translation>
    </message>
    <message>
        <source>the d-pad or the left stick</source>
        <translation>o direcional ou o analógico esquerdo</translation>
    </message>
    <message>
        <source>moves between launchers</source>
        <translation>passa de um lançador para outro</translation>
    </message>
    <message>
        <source>the shoulder buttons</source>
        <translation>os botões de ombro</translation>
    </message>
    <message>
        <source> are </source>
        <translation> funcionam como </translation>
    </message>
    <message>
        <source>the triggers</source>
        <translation>os gatilhos</translation>
    </message>
    <message>
        <source>the stick clicks</source>
        <translation>apertar os analógicos</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>opens the Game menu</source>
        <translation>abre o menu Jogo</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Back</translation>
    </message>
    <message>
        <source>the View menu</source>
        <translation>o menu Exibir</translation>
    </message>
    <message>
        <source>Game pad in menus, boxes and dialogs</source>
        <translation>Controle em menus e caixas de diálogo</translation>
    </message>
    <message>
        <source>in boxes </source>
        <translation>nas caixas de diálogo, </translation>
    </message>
    <message>
        <source>the d-pad</source>
        <translation>o direcional</translation>
    </message>
    <message>
        <source>moves</source>
        <translation>move a seleção</translation>
    </message>
    <message>
        <source>presses</source>
        <translation>aperta o botão</translation>
    </message>
    <message>
        <source> is </source>
        <translation> funciona como </translation>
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
        <translation>Função</translation>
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
        <translation>Te&amp;clas</translation>
    </message>
</context>
<context>
    <name>Launcher</name>
    <message>
        <source>The Gyrell cannot start: HOME is not set and user %1 has no home folder.</source>
        <translation>Não foi possível iniciar The Gyrell: HOME não está definida e o usuário %1 não tem pasta pessoal.</translation>
    </message>
    <message>
        <source>The Gyrell cannot start: its folder %1 for the settings and high scores cannot be made (%2).</source>
        <translation>Não foi possível iniciar The Gyrell: a pasta %1 para as configurações e os recordes não pôde ser criada (%2).</translation>
    </message>
    <message>
        <source>The Gyrell cannot start: the sound %1 cannot be linked into %2 (%3).</source>
        <translation>Não foi possível iniciar The Gyrell: não foi possível criar em %2 o link para o som %1 (%3).</translation>
    </message>
</context>
<context>
    <name>Main</name>
    <message>
        <source>Out of memory</source>
        <translation>Memória esgotada</translation>
    </message>
</context>
<context>
    <name>Panel</name>
    <message>
        <source>Score:</source>
        <extracomment>The panel&apos;s captions; the number follows each at once, and the line must fit the panel at its width of 27 &quot;0&quot; digits.</extracomment>
        <translation>Pontuação:</translation>
    </message>
    <message>
        <source>Next block:</source>
        <translation>Próximo bloco:</translation>
    </message>
    <message>
        <source>Training mode active</source>
        <translation>Modo de treino ativo</translation>
    </message>
    <message>
        <source>Strategic mode active</source>
        <translation>Estilo estratégico ativo</translation>
    </message>
    <message>
        <source>Countdown:</source>
        <translation>Contagem regressiva:</translation>
    </message>
    <message>
        <source>Blocks left:</source>
        <translation>Blocos restantes:</translation>
    </message>
    <message>
        <source>Level:</source>
        <translation>Nível:</translation>
    </message>
    <message>
        <source>Blocks to next level:</source>
        <translation>Blocos para subir:</translation>
    </message>
    <message>
        <source>Blocks to eliminate:</source>
        <translation>Blocos a eliminar:</translation>
    </message>
    <message>
        <source>High score %1 - %2:</source>
        <extracomment>A high-score line: the place, then the name, then &quot;:&quot; and the score.</extracomment>
        <translation>Recorde %1 - %2:</translation>
    </message>
</context>
<context>
    <name>Playtime</name>
    <message>
        <source>You have been playing the Gyrell for %1, %2 and %3.</source>
        <translation>Você jogou The Gyrell por %1, %2 e %3.</translation>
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
        <translation>&amp;Desfazer</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Refazer</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>Recor&amp;tar</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Copiar</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>C&amp;olar</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Excluir</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Selecionar tudo</translation>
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
        <translation>&amp;Sim</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;Não</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fechar</translation>
    </message>
</context>
<context>
    <name>Session</name>
    <message>
        <source>There is no configuration file in the current directly, so sound and music have been deactivated.  To activate them, open the GAME menu and select PREFERENCES.</source>
        <translation>Não há nenhum arquivo de configuração no diretório atual, por isso o som e a música foram desativados. Para ativá-los, abra o menu JOGO e escolha PREFERÊNCIAS.</translation>
    </message>
</context>
<context>
    <name>Sound</name>
    <message>
        <source>%1: the file is empty</source>
        <translation>%1: o arquivo está vazio</translation>
    </message>
    <message>
        <source>%1: cannot load the General MIDI soundfont %2</source>
        <translation>%1: não foi possível carregar o banco de sons General MIDI %2</translation>
    </message>
    <message>
        <source>No sound device is available, so the game is played without sound and music.</source>
        <translation>Nenhum dispositivo de som está disponível, por isso o jogo roda sem som e sem música.</translation>
    </message>
    <message>
        <source>%1: the file is too large for a sound (at most %2 MB)</source>
        <translation>%1: o arquivo é grande demais para um som (no máximo %2 MB)</translation>
    </message>
    <message>
        <source>%1: the file is too large for a sound (%2 MB; at most %3 MB)</source>
        <translation>%1: o arquivo é grande demais para um som (%2 MB; no máximo %3 MB)</translation>
    </message>
    <message>
        <source>%1: not a sound file but a device, pipe or socket</source>
        <translation>%1: não é um arquivo de som, mas um dispositivo, um pipe ou um socket</translation>
    </message>
    <message>
        <source>%1: the wave file holds no sound</source>
        <translation>%1: o arquivo WAV não contém nenhum som</translation>
    </message>
    <message>
        <source>%1: the sound is too long (%2 seconds; an effect may last at most %3)</source>
        <translation>%1: o som é longo demais (%2 segundos; um efeito pode durar no máximo %3)</translation>
    </message>
</context>
<context>
    <name>Words</name>
    <message>
        <source>row %1, column %2</source>
        <translation>linha %1, coluna %2</translation>
    </message>
    <message>
        <source>row %1</source>
        <translation>linha %1</translation>
    </message>
    <message>
        <source>column %1</source>
        <translation>coluna %1</translation>
    </message>
    <message>
        <source> and </source>
        <translation> e </translation>
    </message>
    <message>
        <source>, </source>
        <extracomment>A neighbour of a cell: which way, then what is there (&quot;above teal&quot;).</extracomment>
        <translation>, </translation>
    </message>
    <message numerus="yes">
        <source>%n block</source>
        <translation>
            <numerusform>%n bloco</numerusform>
            <numerusform>%n blocos</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n blocks</source>
        <translation>
            <numerusform>%n bloco</numerusform>
            <numerusform>%n blocos</numerusform>
        </translation>
    </message>
    <message>
        <source>a vanishing block</source>
        <translation>um bloco desaparecendo</translation>
    </message>
    <message>
        <source>Score: %1</source>
        <translation>Pontuação: %1</translation>
    </message>
    <message>
        <source>Next block: %1</source>
        <translation>Próximo bloco: %1</translation>
    </message>
    <message>
        <source>Training mode active</source>
        <translation>Modo de treino ativo</translation>
    </message>
    <message>
        <source>Strategic mode active</source>
        <translation>Estilo estratégico ativo</translation>
    </message>
    <message numerus="yes">
        <source>Countdown: %n seconds</source>
        <translation>
            <numerusform>Contagem regressiva: %n segundo</numerusform>
            <numerusform>Contagem regressiva: %n segundos</numerusform>
        </translation>
    </message>
    <message>
        <source>Blocks left: %1</source>
        <translation>Blocos restantes: %1</translation>
    </message>
    <message>
        <source>Level: %1</source>
        <translation>Nível: %1</translation>
    </message>
    <message>
        <source>Blocks to next level: %1</source>
        <translation>Blocos para o próximo nível: %1</translation>
    </message>
    <message>
        <source>Blocks to eliminate: %1</source>
        <translation>Blocos a eliminar: %1</translation>
    </message>
    <message>
        <source>High score %1 - %2: %3</source>
        <extracomment>A high-score line: place, name, score.</extracomment>
        <translation>Recorde %1 - %2: %3</translation>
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
        <translation>roxo</translation>
    </message>
    <message>
        <source>red</source>
        <translation>vermelho</translation>
    </message>
    <message>
        <source>orange</source>
        <translation>laranja</translation>
    </message>
    <message>
        <source>vanishing, %1 of 5</source>
        <translation>desaparecendo, %1 de 5</translation>
    </message>
    <message>
        <source>launcher, flashing</source>
        <translation>lançador, piscando</translation>
    </message>
    <message>
        <source>launcher</source>
        <translation>lançador</translation>
    </message>
    <message>
        <source>empty</source>
        <translation>vazia</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Top-left corner</source>
        <translation>Canto superior esquerdo</translation>
    </message>
    <message>
        <source>Top-right corner</source>
        <translation>Canto superior direito</translation>
    </message>
    <message>
        <source>Bottom-left corner</source>
        <translation>Canto inferior esquerdo</translation>
    </message>
    <message>
        <source>Bottom-right corner</source>
        <translation>Canto inferior direito</translation>
    </message>
    <message>
        <source>Top %1</source>
        <extracomment>A launcher on the top side, by its column.</extracomment>
        <translation>Topo %1</translation>
    </message>
    <message>
        <source>Bottom %1</source>
        <extracomment>A launcher on the bottom side, by its column.</extracomment>
        <translation>Fundo %1</translation>
    </message>
    <message>
        <source>Left %1</source>
        <extracomment>A launcher on the left side, by its row.</extracomment>
        <translation>Esquerda %1</translation>
    </message>
    <message>
        <source>Right %1</source>
        <extracomment>A launcher on the right side, by its row.</extracomment>
        <translation>Direita %1</translation>
    </message>
    <message>
        <source>blocked by the %1 block in flight</source>
        <translation>bloqueado pelo bloco %1 em voo</translation>
    </message>
    <message>
        <source>blocked by %1</source>
        <translation>bloqueado: %1</translation>
    </message>
    <message>
        <source>the level ends before it lands</source>
        <translation>o nível termina antes de ele pousar</translation>
    </message>
    <message>
        <source>hits %1 at %2, it turns %3, lands at %4</source>
        <extracomment>A shot&apos;s preview: what it hits, where, what that turns into, where the fired block lands.</extracomment>
        <translation>atinge o %1 na %2 e o deixa %3, pousa na %4</translation>
    </message>
    <message>
        <source>stops at a vanishing block at %1, lands at %2</source>
        <translation>é barrado por um bloco desaparecendo na %1, pousa na %2</translation>
    </message>
    <message>
        <source>clear path</source>
        <translation>caminho livre</translation>
    </message>
    <message>
        <source>clear path; as it leaves, %1 vanish</source>
        <translation>caminho livre; ao sair, desaparecem %1</translation>
    </message>
    <message>
        <source>%1; no line</source>
        <translation>%1; sem alinhamento</translation>
    </message>
    <message>
        <source>%1; makes %2, they vanish</source>
        <translation>%1; alinha %2, que desaparecem</translation>
    </message>
    <message>
        <source>Colour cycle: green, teal, blue, purple, red, orange, then green again</source>
        <translation>Ciclo das cores: verde, turquesa, azul, roxo, vermelho, laranja e de novo verde</translation>
    </message>
    <message>
        <source>Queue: %1</source>
        <translation>Fila: %1</translation>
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
            <numerusform>%n casa vazia</numerusform>
            <numerusform>%n casas vazias</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 at %2</source>
        <translation>%1 na %2</translation>
    </message>
    <message>
        <source>%1: all empty</source>
        <translation>%1: tudo vazio</translation>
    </message>
    <message>
        <source>Row %1: %2. </source>
        <translation>Linha %1: %2. </translation>
    </message>
    <message>
        <source>The board is empty.</source>
        <translation>O tabuleiro está vazio.</translation>
    </message>
    <message>
        <source>%1 on the board.</source>
        <translation>%1 no tabuleiro.</translation>
    </message>
    <message>
        <source>Column %1 is outside the board.</source>
        <translation>A coluna %1 está fora do tabuleiro.</translation>
    </message>
    <message>
        <source>%1 at row %2</source>
        <translation>%1 na linha %2</translation>
    </message>
    <message>
        <source>Column %1: empty.</source>
        <translation>Coluna %1: vazia.</translation>
    </message>
    <message>
        <source>Column %1: %2.</source>
        <translation>Coluna %1: %2.</translation>
    </message>
    <message>
        <source>above</source>
        <translation>acima</translation>
    </message>
    <message>
        <source>above right</source>
        <translation>acima à direita</translation>
    </message>
    <message>
        <source>right</source>
        <translation>à direita</translation>
    </message>
    <message>
        <source>below right</source>
        <translation>abaixo à direita</translation>
    </message>
    <message>
        <source>below</source>
        <translation>abaixo</translation>
    </message>
    <message>
        <source>below left</source>
        <translation>abaixo à esquerda</translation>
    </message>
    <message>
        <source>left</source>
        <translation>à esquerda</translation>
    </message>
    <message>
        <source>above left</source>
        <translation>acima à esquerda</translation>
    </message>
    <message>
        <source>off the board</source>
        <translation>fora do tabuleiro</translation>
    </message>
    <message>
        <source>Around %1, %2: %3.</source>
        <translation>Ao redor da %1, %2: %3.</translation>
    </message>
    <message>
        <source>%1 launchers ring the %2 by %2 board, %2 on each side firing straight across and one at each corner firing diagonally; the arrow keys walk along the sides and turn at the corners, and an arrow pointing into the board jumps straight across to the facing launcher.</source>
        <translation>%1 lançadores cercam o tabuleiro de %2 por %2: %2 em cada lado, que disparam em linha reta, e um em cada canto, que dispara na diagonal; as setas percorrem os lados e viram nos cantos, e uma seta que aponta para dentro do tabuleiro salta em linha reta para o lançador do lado oposto.</translation>
    </message>
    <message>
        <source>the %1 block on %2 is gone</source>
        <translation>o bloco %1 no lançador %2 desapareceu</translation>
    </message>
    <message>
        <source>the %1 block in flight stays at %2</source>
        <translation>o bloco %1 em voo fica na %2</translation>
    </message>
    <message numerus="yes">
        <source>automatic launch of %1 from %2, %n points off</source>
        <translation>
            <numerusform>lançamento automático de um bloco %1 a partir de %2, menos %n ponto</numerusform>
            <numerusform>lançamento automático de um bloco %1 a partir de %2, menos %n pontos</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 flew off the board</source>
        <translation>o bloco %1 saiu do tabuleiro</translation>
    </message>
    <message>
        <source>%1 was lost at a blocked launcher</source>
        <translation>o bloco %1 se perdeu em um lançador bloqueado</translation>
    </message>
    <message>
        <source>%1 landed at %2 in front of a vanishing block</source>
        <translation>o bloco %1 pousou na %2 diante de um bloco desaparecendo</translation>
    </message>
    <message>
        <source>%1 landed at %2; the %3 it hit turned %4</source>
        <translation>o bloco %1 pousou na %2; o %3 atingido ficou %4</translation>
    </message>
    <message>
        <source>%1 vanished</source>
        <translation>desapareceram %1</translation>
    </message>
    <message numerus="yes">
        <source>%1 vanished, a %n point bonus, score %2</source>
        <translation>
            <numerusform>desapareceram %1, bônus de %n ponto, pontuação %2</numerusform>
            <numerusform>desapareceram %1, bônus de %n pontos, pontuação %2</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 vanished, %n point, score %2</source>
        <translation>
            <numerusform>desapareceram %1, %n ponto, pontuação %2</numerusform>
            <numerusform>desapareceram %1, %n pontos, pontuação %2</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 vanished, %n points, score %2</source>
        <translation>
            <numerusform>desapareceram %1, %n ponto, pontuação %2</numerusform>
            <numerusform>desapareceram %1, %n pontos, pontuação %2</numerusform>
        </translation>
    </message>
    <message>
        <source>Level %1, score %2</source>
        <translation>Nível %1, pontuação %2</translation>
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
        <translation>ainda há %1</translation>
    </message>
    <message>
        <source>no blocks left</source>
        <translation>não há mais blocos</translation>
    </message>
    <message numerus="yes">
        <source>%n %1</source>
        <comment>count and colour</comment>
        <extracomment>A count and a colour: &quot;3 red&quot;.</extracomment>
        <translation>
            <numerusform>%n bloco %1</numerusform>
            <numerusform>%n blocos em %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>hits %1 at %2, a run of %n changes, lands at %3</source>
        <extracomment>A strategic shot&apos;s preview: the first block hit, where, how many blocks change, where it lands.</extracomment>
        <translation>
            <numerusform>atinge o %1 na %2, muda %n bloco, pousa na %3</numerusform>
            <numerusform>atinge o %1 na %2, muda uma série de %n, pousa na %3</numerusform>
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
            <numerusform>o bloco %1 pousou na %2; %n bloco atingido mudou de cor</numerusform>
            <numerusform>o bloco %1 pousou na %2; a série de %n atingida mudou de cor</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>gyrell::Fullscreen</name>
    <message>
        <source>&amp;Full Screen</source>
        <translation>&amp;Tela cheia</translation>
    </message>
</context>
<context>
    <name>gyrell::TGyrellform</name>
    <message>
        <source>&amp;Game</source>
        <translation>&amp;Jogo</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>&amp;Novo jogo</translation>
    </message>
    <message>
        <source>&amp;Preferences</source>
        <translation>&amp;Preferências</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Ajuda</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Sair</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Exibir</translation>
    </message>
</context>
<context>
    <name>gyrell::THelpdialog</name>
    <message>
        <source>About</source>
        <translation>Sobre</translation>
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
        <translation>Este produto é fornecido sem qualquer garantia, expressa ou implícita. Não nos responsabilizamos de forma alguma por danos causados a você ou ao seu computador durante o uso.</translation>
    </message>
    <message>
        <source>The object of this game is to score points by creating rows of three or more blocks of the same colour.  You can &apos;fire&apos; the block shown in the status box by clicking on one of the turquoise squares around the edge of the screen.</source>
        <translation>O objetivo do jogo é marcar pontos formando linhas de três ou mais blocos da mesma cor. Você pode “disparar” o bloco mostrado no painel de status clicando em um dos quadrados turquesa ao redor da tela.</translation>
    </message>
    <message>
        <source>The catch is that, when a block is hit, it changes colour according to the pattern on the top right side of the screen.</source>
        <translation>A dificuldade é que, quando um bloco é atingido, ele muda de cor de acordo com a sequência mostrada no canto superior direito da tela.</translation>
    </message>
    <message>
        <source>In arcade mode, there is a timer running.  If it runs out the current block is fired randomly and you lose points.</source>
        <translation>No estilo arcade, há uma contagem regressiva em andamento. Se ela chegar ao fim, o bloco atual é disparado ao acaso e você perde pontos.</translation>
    </message>
    <message>
        <source>The number of blocks is limited; you obtain more by creating rows, but the number obtained is proportional to the number you already have.</source>
        <translation>O número de blocos é limitado; você ganha mais formando linhas, mas a quantidade obtida é proporcional à que você já tem.</translation>
    </message>
    <message>
        <source>You proceed to the next level by creating a row of the length specified by  the &apos;blocks to next level&apos; display.  This number starts at 3 and increases to a maximum of 5.  At the higher levels you get more points, but the timer is faster.</source>
        <translation>Você passa para o próximo nível formando uma linha do comprimento indicado em “Blocos para subir”. Esse número começa em 3 e sobe até no máximo 5. Nos níveis mais altos você ganha mais pontos, mas a contagem regressiva é mais rápida.</translation>
    </message>
    <message>
        <source>In strategic mode, all blocks in a row are cycled on one when hit.</source>
        <translation>No estilo estratégico, quando uma série de blocos é atingida, cada um dos seus blocos avança uma cor no ciclo.</translation>
    </message>
    <message>
        <source>You have a limited number of blocks to complete your task, and receive more on the next level.</source>
        <translation>Você tem um número limitado de blocos para cumprir sua tarefa e recebe mais no próximo nível.</translation>
    </message>
    <message>
        <source>You proceed to the next level by reducing the number of blocks on the screen below 8.</source>
        <translation>Você passa para o próximo nível reduzindo para menos de 8 o número de blocos na tela.</translation>
    </message>
    <message>
        <source>Rules, pictures, sounds and tune made for this edition of the game. Written in C++ with Qt, SDL and FluidSynth.</source>
        <translation>Regras, imagens, sons e música feitos para esta edição do jogo. Escrito em C++ com Qt, SDL e FluidSynth.</translation>
    </message>
</context>
<context>
    <name>gyrell::TNewhigh</name>
    <message>
        <source>New High Score!</source>
        <translation>Novo recorde!</translation>
    </message>
    <message>
        <source>Enter your name:</source>
        <translation>Digite seu nome:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Your score of %1 takes place %2 of %3 in the high scores.</source>
        <translation>Sua pontuação de %1 fica em %2º lugar de %3 na tabela de recordes.</translation>
    </message>
    <message>
        <source>That character cannot be kept in a name.</source>
        <translation>Esse caractere não pode ser usado em um nome.</translation>
    </message>
</context>
<context>
    <name>gyrell::TPreferencesdialog</name>
    <message>
        <source>Preferences</source>
        <translation>Preferências</translation>
    </message>
    <message>
        <source>Starting level</source>
        <translation>Nível inicial</translation>
    </message>
    <message>
        <source>Level 1</source>
        <translation>Nível 1</translation>
    </message>
    <message>
        <source>Level 5</source>
        <translation>Nível 5</translation>
    </message>
    <message>
        <source>Level 10</source>
        <translation>Nível 10</translation>
    </message>
    <message>
        <source>Sound</source>
        <translation>Som</translation>
    </message>
    <message>
        <source>Music</source>
        <translation>Música</translation>
    </message>
    <message>
        <source>Training mode</source>
        <translation>Modo de treino</translation>
    </message>
    <message>
        <source>Game style</source>
        <translation>Estilo de jogo</translation>
    </message>
    <message>
        <source>Arcade (Timer active, fired block changes the blocks it hits)</source>
        <translation>Arcade (com contagem regressiva, o disparo muda os blocos que atinge)</translation>
    </message>
    <message>
        <source>Strategy (Timer inactive, fired block changes all blocks in its path)</source>
        <translation>Estratégico (sem contagem regressiva, o disparo muda todos os blocos no seu caminho)</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>In training mode, the timer does not run and the block limit does not apply, but you do not score any points.  Are you sure you want to enable it?</source>
        <translation>No modo de treino, a contagem regressiva não corre e não há limite de blocos, mas você não marca pontos. Tem certeza de que deseja ativá-lo?</translation>
    </message>
</context>
<context>
    <name>gyrell::Viewmenu</name>
    <message>
        <source>Colour &amp;symbols</source>
        <translation>&amp;Símbolos das cores</translation>
    </message>
    <message>
        <source>&amp;Language</source>
        <extracomment>The View menu&apos;s submenu of languages.</extracomment>
        <translation>&amp;Idioma</translation>
    </message>
    <message>
        <source>System default</source>
        <extracomment>The language the desktop is set to.</extracomment>
        <translation>Idioma do sistema</translation>
    </message>
</context>
<context>
    <name>gyrell::Zoom</name>
    <message>
        <source>Zoom &amp;In</source>
        <translation>&amp;Ampliar</translation>
    </message>
    <message>
        <source>Zoom &amp;Out</source>
        <translation>&amp;Reduzir</translation>
    </message>
    <message>
        <source>&amp;Actual Size</source>
        <translation>Tamanho &amp;normal</translation>
    </message>
</context>
</TS>
