<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="tr">
<context>
    <name>Access</name>
    <message>
        <source>%1 %2 to %3</source>
        <extracomment>What changed since the player last asked: &quot;Score 12 to 15&quot;.</extracomment>
        <translation>%1 %2, şimdi %3</translation>
    </message>
    <message>
        <source>No launcher that way</source>
        <translation>O yönde fırlatıcı yok</translation>
    </message>
    <message>
        <source>A board of 16 by 16 cells. 68 launchers round it, 16 a side and 4 corners. Keys: S status, L line, B board, Q queue, R repeat, C changes, K column, A around, W ring. Arrows, Home, End, Page Up, Page Down, O and numbers aim. Space fires. F1 lists every key.</source>
        <extracomment>Said once when a screen-reader user first reaches the board; the key letters stay as they are.</extracomment>
        <translation>16&apos;ya 16 hücrelik bir tahta. Çevresinde 68 fırlatıcı var: her kenarda 16, köşelerde 4. Tuşlar: S durum, L atış hattı, B tahta, Q sıradakiler, R tekrarla, C değişenler, K sütun, A çevresi, W çember. Oklar, Home, End, Page Up, Page Down, O ve rakamlarla nişan alırsınız. Boşluk tuşu fırlatır. F1 tüm tuşları sıralar.</translation>
    </message>
    <message>
        <source>Coming: %1</source>
        <translation>Sıradakiler: %1</translation>
    </message>
    <message>
        <source>Score</source>
        <translation>Skor</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>Seviye</translation>
    </message>
    <message>
        <source>Blocks left</source>
        <translation>Kalan blok</translation>
    </message>
    <message>
        <source>%1, was %2</source>
        <translation>%1, önceden %2</translation>
    </message>
    <message numerus="yes">
        <source>%n more cells changed</source>
        <translation>
            <numerusform>%n hücre daha değişti</numerusform>
        </translation>
    </message>
    <message>
        <source>Nothing changed since you last asked</source>
        <translation>Son sorduğunuzdan beri bir şey değişmedi</translation>
    </message>
    <message>
        <source>. </source>
        <translation>. </translation>
    </message>
    <message>
        <source>Board</source>
        <translation>Tahta</translation>
    </message>
    <message>
        <source>16 rows of 16 cells</source>
        <translation>16 hücrelik 16 satır</translation>
    </message>
    <message>
        <source>column %1</source>
        <translation>sütun %1</translation>
    </message>
    <message>
        <source>row %1</source>
        <translation>satır %1</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Durum</translation>
    </message>
    <message>
        <source>Playfield</source>
        <translation>Oyun alanı</translation>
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
        <translation>Kullanım: %1 [SEÇENEK]...
Bir bulmaca ve arcade oyunu olan The Gyrell&apos;i oynayın: tahtaya renkli bloklar
fırlatın, üç veya daha fazla bloktan oluşan sıraları temizleyin.

      --help     bu yardımı gösterir ve çıkar
      --version  sürüm bilgisini gösterir ve çıkar

-platform NAME, -display DISPLAY ve -style STYLE gibi Qt&apos;nin kendi seçenekleri
Qt&apos;ye iletilir.

Oyun ayarlarını, yüksek skorları ve oyun süresini şu dosyada saklar:
$XDG_DATA_HOME/gyrell/gyrell.cfg (öntanımlı: ~/.local/share/gyrell/gyrell.cfg).
Yakınlaştırma ve renk sembolleri şu dosyada saklanır:
$XDG_CONFIG_HOME/gyrell/view.ini (öntanımlı: ~/.config/gyrell/view.ini).

Hataları şuraya bildirin: &lt;https://github.com/gyrell/gyrell/issues&gt;
The Gyrell ana sayfası: &lt;https://github.com/gyrell/gyrell&gt;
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
Copyright (C) 2026 The Gyrell geliştiricileri
Lisans GPLv3+: GNU GPL sürüm 3 veya sonrası &lt;https://gnu.org/licenses/gpl.html&gt;.
Bu özgür bir yazılımdır: değiştirmekte ve yeniden dağıtmakta özgürsünüz.
Yasaların izin verdiği ölçüde HİÇBİR GARANTİ yoktur.
</translation>
    </message>
    <message>
        <source>%1: write error
</source>
        <translation>%1: yazma hatası
</translation>
    </message>
    <message>
        <source>%1: %2 &apos;%3&apos;
Try &apos;%1 --help&apos; for more information.
</source>
        <translation>%1: %2 &apos;%3&apos;
Daha fazla bilgi için &apos;%1 --help&apos; komutunu deneyin.
</translation>
    </message>
    <message>
        <source>extra operand</source>
        <translation>fazladan işlenen</translation>
    </message>
    <message>
        <source>%1: option &apos;%2&apos; doesn&apos;t allow an argument
Try &apos;%1 --help&apos; for more information.
</source>
        <translation>%1: &apos;%2&apos; seçeneği argüman almaz
Daha fazla bilgi için &apos;%1 --help&apos; komutunu deneyin.
</translation>
    </message>
    <message>
        <source>unrecognized option</source>
        <translation>tanınmayan seçenek</translation>
    </message>
</context>
<context>
    <name>Files</name>
    <message>
        <source>Disk full</source>
        <translation>Disk dolu</translation>
    </message>
    <message>
        <source>Read beyond end of file</source>
        <translation>Dosyanın sonunun ötesi okunmaya çalışıldı</translation>
    </message>
    <message>
        <source>

The old file was kept as &quot;%1&quot;. The game starts with the default settings.</source>
        <translation>

Eski dosya &quot;%1&quot; adıyla saklandı. Oyun öntanımlı ayarlarla başlıyor.</translation>
    </message>
    <message>
        <source>

The file is in use by another program; this game&apos;s results are kept in &quot;%1&quot; and will be added at the next start.</source>
        <translation>

Dosya başka bir program tarafından kullanılıyor; bu oyunun sonuçları &quot;%1&quot; dosyasında saklandı ve bir sonraki açılışta eklenecek.</translation>
    </message>
    <message>
        <source>File not found</source>
        <translation>Dosya bulunamadı</translation>
    </message>
    <message>
        <source>Path not found</source>
        <translation>Yol bulunamadı</translation>
    </message>
    <message>
        <source>File access denied</source>
        <translation>Dosya erişimi reddedildi</translation>
    </message>
    <message>
        <source>Too many open files</source>
        <translation>Çok fazla açık dosya var</translation>
    </message>
    <message>
        <source>I/O error</source>
        <translation>G/Ç hatası</translation>
    </message>
    <message>
        <source>File not open</source>
        <translation>Dosya açık değil</translation>
    </message>
    <message>
        <source>Too many symbolic links</source>
        <translation>Çok fazla sembolik bağlantı</translation>
    </message>
    <message>
        <source>File name too long</source>
        <translation>Dosya adı çok uzun</translation>
    </message>
    <message>
        <source>Not enough memory</source>
        <translation>Yetersiz bellek</translation>
    </message>
    <message>
        <source>I/O error %1</source>
        <translation>G/Ç hatası %1</translation>
    </message>
    <message>
        <source>Too many kept files</source>
        <translation>Saklanan dosya sayısı çok fazla</translation>
    </message>
</context>
<context>
    <name>Game</name>
    <message>
        <source>Are you sure you want to start a new game?</source>
        <translation>Yeni bir oyun başlatmak istediğinizden emin misiniz?</translation>
    </message>
    <message>
        <source>Game Over: You ran out of blocks.</source>
        <translation>Oyun bitti: Bloklarınız tükendi.</translation>
    </message>
    <message numerus="yes">
        <source>%n point bonus!</source>
        <extracomment>The panel&apos;s bonus line; at most 34 characters.</extracomment>
        <translation>
            <numerusform>%n puanlık bonus!</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n point bonus for blocks remaining!</source>
        <extracomment>The panel&apos;s bonus line after a strategic level; at most 34 characters.</extracomment>
        <translation>
            <numerusform>Kalan bloklara %n puan bonus!</numerusform>
        </translation>
    </message>
    <message>
        <source>You are now entering level %1.</source>
        <translation>Seviye %1 başlıyor.</translation>
    </message>
    <message numerus="yes">
        <source>You are now entering level %1, where you will have to simultaneously eliminate %n blocks.</source>
        <translation>
            <numerusform>Seviye %1 başlıyor. Bu seviyede aynı anda %n blok yok etmeniz gerekiyor.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Keylist</name>
    <message>
        <source>Aim and fire</source>
        <translation>Nişan alma ve fırlatma</translation>
    </message>
    <message>
        <source>Arrow keys</source>
        <translation>Ok tuşları</translation>
    </message>
    <message>
        <source>move between launchers</source>
        <translation>fırlatıcılar arasında dolaşır</translation>
    </message>
    <message>
        <source>Space or Enter</source>
        <translation>Boşluk veya Enter</translation>
    </message>
    <message>
        <source>fires</source>
        <translation>fırlatır</translation>
    </message>
    <message>
        <source>Quick moves</source>
        <translation>Hızlı geçişler</translation>
    </message>
    <message>
        <source>, and </source>
        <translation>, ayrıca </translation>
    </message>
    <message>
        <source>Home and End</source>
        <translation>Home ve End</translation>
    </message>
    <message>
        <source> go </source>
        <translation> </translation>
    </message>
    <message>
        <source>to the ends of the side</source>
        <translation>kenarın uçlarına gider</translation>
    </message>
    <message>
        <source>Page Up and Page Down</source>
        <translation>Page Up ve Page Down</translation>
    </message>
    <message>
        <source>to the same number on the side before or after</source>
        <translation>önceki ya da sonraki kenarda aynı numaraya gider</translation>
    </message>
    <message>
        <source>to the launcher opposite</source>
        <translation>karşıdaki fırlatıcıya gider</translation>
    </message>
    <message>
        <source>a number from 1 to 16 (0 for 10)</source>
        <translation>1&apos;den 16&apos;ya bir sayı (10 için 0)</translation>
    </message>
    <message>
        <source>to that launcher on the side</source>
        <translation>kenardaki o fırlatıcıya gider</translation>
    </message>
    <message>
        <source>Review keys, spoken by a screen reader</source>
        <translation>Ekran okuyucunun seslendirdiği inceleme tuşları</translation>
    </message>
    <message>
        <source>status</source>
        <translation>durum</translation>
    </message>
    <message>
        <source>the line in front of the launcher</source>
        <translation>fırlatıcının önündeki atış hattı</translation>
    </message>
    <message>
        <source>the blocks row by row</source>
        <translation>satır satır bloklar</translation>
    </message>
    <message>
        <source>the coming blocks</source>
        <translation>sıradaki bloklar</translation>
    </message>
    <message>
        <source>say the last thing again</source>
        <translation>son söyleneni tekrarlar</translation>
    </message>
    <message>
        <source>what changed since the last C</source>
        <translation>son C&apos;den beri değişenler</translation>
    </message>
    <message>
        <source>the column where the shot would land</source>
        <translation>atılan bloğun duracağı sütun</translation>
    </message>
    <message>
        <source>the cells around it</source>
        <translation>çevresindeki hücreler</translation>
    </message>
    <message>
        <source>the ring&apos;s shape</source>
        <translation>çemberin şekli</translation>
    </message>
    <message>
        <source>help</source>
        <translation>yardım</translation>
    </message>
    <message>
        <source>In full screen</source>
        <translation>Tam ekranda</translation>
    </message>
    <message>
        <source>Escape</source>
        <translation>Esc tuşu</translation>
    </message>
    <message>
        <source>back to the window</source>
        <translation>pencereye döner</translation>
    </message>
    <message>
        <source>Alt</source>
        <translation>Alt tuşu</translation>
    </message>
    <message>
        <source>shows the menu bar</source>
        <translation>menü çubuğunu gösterir</translation>
    </message>
    <message>
        <source>Game pad</source>
        <translation>Oyun kumandası</translation>
    </message>
    <message>
        <source>With a game pad: </source>
        <translation>Oyun kumandasıyla: </translation>
    </message>
    <message>
        <source> and </source>
        <translation> ve </translation>
    </message>
    <message>
        <source>the d-pad or the left stick</source>
        <translation>yön düğmeleri veya sol çubuk</translation>
    </message>
    <message>
        <source>moves between launchers</source>
        <translation>fırlatıcılar arasında dolaşır</translation>
    </message>
    <message>
        <source>the shoulder buttons</source>
        <translation>omuz düğmeleri</translation>
    </message>
    <message>
        <source> are </source>
        <translation> </translation>
    </message>
    <message>
        <source>the triggers</source>
        <translation>tetikler</translation>
    </message>
    <message>
        <source>the stick clicks</source>
        <translation>çubuklara basmak</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Start düğmesi</translation>
    </message>
    <message>
        <source>opens the Game menu</source>
        <translation>Oyun menüsünü açar</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Back düğmesi</translation>
    </message>
    <message>
        <source>the View menu</source>
        <translation>Görünüm menüsünü açar</translation>
    </message>
    <message>
        <source>Game pad in menus, boxes and dialogs</source>
        <translation>Menülerde, kutularda ve pencerelerde oyun kumandası</translation>
    </message>
    <message>
        <source>in boxes </source>
        <translation>menülerde ve pencerelerde </translation>
    </message>
    <message>
        <source>the d-pad</source>
        <translation>yön düğmeleri</translation>
    </message>
    <message>
        <source>moves</source>
        <translation>seçimi taşır</translation>
    </message>
    <message>
        <source>presses</source>
        <translation>düğmeye basar</translation>
    </message>
    <message>
        <source> is </source>
        <translation> </translation>
    </message>
    <message>
        <source>Keys</source>
        <translation>Tuşlar</translation>
    </message>
    <message>
        <source>Key</source>
        <extracomment>The key list&apos;s column headings.</extracomment>
        <translation>Tuş</translation>
    </message>
    <message>
        <source>What it does</source>
        <translation>İşlevi</translation>
    </message>
    <message>
        <source>%1 menu (%2)</source>
        <extracomment>A key list heading: the menu&apos;s name and the key that opens it.</extracomment>
        <translation>%1 menüsü (%2)</translation>
    </message>
    <message>
        <source> or </source>
        <extracomment>Between two keys that do the same, as in &quot;Ctrl++ or Ctrl+=&quot;.</extracomment>
        <translation> veya </translation>
    </message>
    <message>
        <source>&amp;Keys</source>
        <translation>Tuş &amp;listesi</translation>
    </message>
</context>
<context>
    <name>Launcher</name>
    <message>
        <source>The Gyrell cannot start: HOME is not set and user %1 has no home folder.</source>
        <translation>The Gyrell başlatılamıyor: HOME ayarlanmamış ve %1 kullanıcısının ev klasörü yok.</translation>
    </message>
    <message>
        <source>The Gyrell cannot start: its folder %1 for the settings and high scores cannot be made (%2).</source>
        <translation>The Gyrell başlatılamıyor: ayarlar ve yüksek skorlar için %1 klasörü oluşturulamıyor (%2).</translation>
    </message>
    <message>
        <source>The Gyrell cannot start: the sound %1 cannot be linked into %2 (%3).</source>
        <translation>The Gyrell başlatılamıyor: %1 ses dosyası için %2 içinde bağlantı oluşturulamıyor (%3).</translation>
    </message>
</context>
<context>
    <name>Main</name>
    <message>
        <source>Out of memory</source>
        <translation>Bellek yetersiz</translation>
    </message>
</context>
<context>
    <name>Panel</name>
    <message>
        <source>Score:</source>
        <extracomment>The panel&apos;s captions; the number follows each at once, and the line must fit the panel at its width of 27 &quot;0&quot; digits.</extracomment>
        <translation>Skor:</translation>
    </message>
    <message>
        <source>Next block:</source>
        <translation>Sonraki blok:</translation>
    </message>
    <message>
        <source>Training mode active</source>
        <translation>Antrenman modu etkin</translation>
    </message>
    <message>
        <source>Strategic mode active</source>
        <translation>Stratejik mod etkin</translation>
    </message>
    <message>
        <source>Countdown:</source>
        <translation>Geri sayım:</translation>
    </message>
    <message>
        <source>Blocks left:</source>
        <translation>Kalan blok:</translation>
    </message>
    <message>
        <source>Level:</source>
        <translation>Seviye:</translation>
    </message>
    <message>
        <source>Blocks to next level:</source>
        <translation>Sonraki seviyeye:</translation>
    </message>
    <message>
        <source>Blocks to eliminate:</source>
        <translation>Yok edilecek blok:</translation>
    </message>
    <message>
        <source>High score %1 - %2:</source>
        <extracomment>A high-score line: the place, then the name, then &quot;:&quot; and the score.</extracomment>
        <translation>Yüksek skor %1 - %2:</translation>
    </message>
</context>
<context>
    <name>Playtime</name>
    <message>
        <source>You have been playing the Gyrell for %1, %2 and %3.</source>
        <translation>The Gyrell&apos;i %1, %2 ve %3 boyunca oynadınız.</translation>
    </message>
    <message numerus="yes">
        <source>%n hour</source>
        <translation>
            <numerusform>%n saat</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n hours</source>
        <translation>
            <numerusform>%n saat</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n minute</source>
        <translation>
            <numerusform>%n dakika</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n minutes</source>
        <translation>
            <numerusform>%n dakika</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n second</source>
        <translation>
            <numerusform>%n saniye</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n seconds</source>
        <translation>
            <numerusform>%n saniye</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>QLineEdit</name>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Geri al</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Yinele</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>Ke&amp;s</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Kopyala</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>Ya&amp;pıştır</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Sil</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Tümünü Seç</translation>
    </message>
</context>
<context>
    <name>QPlatformTheme</name>
    <message>
        <source>OK</source>
        <translation>Tamam</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;Evet</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;Hayır</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>İptal</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Kapat</translation>
    </message>
</context>
<context>
    <name>Session</name>
    <message>
        <source>There is no configuration file in the current directly, so sound and music have been deactivated.  To activate them, open the GAME menu and select PREFERENCES.</source>
        <translation>Geçerli dizinde yapılandırma dosyası olmadığı için ses ve müzik kapatıldı. Açmak için Oyun menüsünü açıp Tercihler&apos;i seçin.</translation>
    </message>
</context>
<context>
    <name>Sound</name>
    <message>
        <source>%1: the file is empty</source>
        <translation>%1: dosya boş</translation>
    </message>
    <message>
        <source>%1: cannot load the General MIDI soundfont %2</source>
        <translation>%1: General MIDI ses fontu %2 yüklenemiyor</translation>
    </message>
    <message>
        <source>No sound device is available, so the game is played without sound and music.</source>
        <translation>Kullanılabilir ses aygıtı yok; oyun ses ve müzik olmadan oynanacak.</translation>
    </message>
    <message>
        <source>%1: the file is too large for a sound (at most %2 MB)</source>
        <translation>%1: dosya bir ses için çok büyük (en fazla %2 MB)</translation>
    </message>
    <message>
        <source>%1: the file is too large for a sound (%2 MB; at most %3 MB)</source>
        <translation>%1: dosya bir ses için çok büyük (%2 MB; en fazla %3 MB)</translation>
    </message>
    <message>
        <source>%1: not a sound file but a device, pipe or socket</source>
        <translation>%1: ses dosyası değil; bir aygıt, boru ya da soket</translation>
    </message>
    <message>
        <source>%1: the wave file holds no sound</source>
        <translation>%1: wave dosyasında ses yok</translation>
    </message>
    <message>
        <source>%1: the sound is too long (%2 seconds; an effect may last at most %3)</source>
        <translation>%1: ses çok uzun (%2 saniye; bir efekt en fazla %3 saniye sürebilir)</translation>
    </message>
</context>
<context>
    <name>Words</name>
    <message>
        <source>row %1, column %2</source>
        <translation>satır %1, sütun %2</translation>
    </message>
    <message>
        <source>row %1</source>
        <translation>satır %1</translation>
    </message>
    <message>
        <source>column %1</source>
        <translation>sütun %1</translation>
    </message>
    <message>
        <source> and </source>
        <translation> ve </translation>
    </message>
    <message>
        <source>, </source>
        <extracomment>A neighbour of a cell: which way, then what is there (&quot;above teal&quot;).</extracomment>
        <translation>, </translation>
    </message>
    <message numerus="yes">
        <source>%n block</source>
        <translation>
            <numerusform>%n blok</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n blocks</source>
        <translation>
            <numerusform>%n blok</numerusform>
        </translation>
    </message>
    <message>
        <source>a vanishing block</source>
        <translation>kaybolan bir blok</translation>
    </message>
    <message>
        <source>Score: %1</source>
        <translation>Skor: %1</translation>
    </message>
    <message>
        <source>Next block: %1</source>
        <translation>Sonraki blok: %1</translation>
    </message>
    <message>
        <source>Training mode active</source>
        <translation>Antrenman modu etkin</translation>
    </message>
    <message>
        <source>Strategic mode active</source>
        <translation>Stratejik mod etkin</translation>
    </message>
    <message numerus="yes">
        <source>Countdown: %n seconds</source>
        <translation>
            <numerusform>Geri sayım: %n saniye</numerusform>
        </translation>
    </message>
    <message>
        <source>Blocks left: %1</source>
        <translation>Kalan blok: %1</translation>
    </message>
    <message>
        <source>Level: %1</source>
        <translation>Seviye: %1</translation>
    </message>
    <message>
        <source>Blocks to next level: %1</source>
        <translation>Sonraki seviye için blok: %1</translation>
    </message>
    <message>
        <source>Blocks to eliminate: %1</source>
        <translation>Yok edilecek blok: %1</translation>
    </message>
    <message>
        <source>High score %1 - %2: %3</source>
        <extracomment>A high-score line: place, name, score.</extracomment>
        <translation>Yüksek skor %1, %2: %3</translation>
    </message>
    <message>
        <source>green</source>
        <translation>yeşil</translation>
    </message>
    <message>
        <source>teal</source>
        <translation>camgöbeği</translation>
    </message>
    <message>
        <source>blue</source>
        <translation>mavi</translation>
    </message>
    <message>
        <source>purple</source>
        <translation>mor</translation>
    </message>
    <message>
        <source>red</source>
        <translation>kırmızı</translation>
    </message>
    <message>
        <source>orange</source>
        <translation>turuncu</translation>
    </message>
    <message>
        <source>vanishing, %1 of 5</source>
        <translation>kayboluyor, 5 aşamadan %1</translation>
    </message>
    <message>
        <source>launcher, flashing</source>
        <translation>fırlatıcı, yanıp sönüyor</translation>
    </message>
    <message>
        <source>launcher</source>
        <translation>fırlatıcı</translation>
    </message>
    <message>
        <source>empty</source>
        <translation>boş</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Top-left corner</source>
        <translation>Sol üst köşe</translation>
    </message>
    <message>
        <source>Top-right corner</source>
        <translation>Sağ üst köşe</translation>
    </message>
    <message>
        <source>Bottom-left corner</source>
        <translation>Sol alt köşe</translation>
    </message>
    <message>
        <source>Bottom-right corner</source>
        <translation>Sağ alt köşe</translation>
    </message>
    <message>
        <source>Top %1</source>
        <extracomment>A launcher on the top side, by its column.</extracomment>
        <translation>Üst %1</translation>
    </message>
    <message>
        <source>Bottom %1</source>
        <extracomment>A launcher on the bottom side, by its column.</extracomment>
        <translation>Alt %1</translation>
    </message>
    <message>
        <source>Left %1</source>
        <extracomment>A launcher on the left side, by its row.</extracomment>
        <translation>Sol %1</translation>
    </message>
    <message>
        <source>Right %1</source>
        <extracomment>A launcher on the right side, by its row.</extracomment>
        <translation>Sağ %1</translation>
    </message>
    <message>
        <source>blocked by the %1 block in flight</source>
        <translation>önü kapalı: uçan %1 blok</translation>
    </message>
    <message>
        <source>blocked by %1</source>
        <translation>önü kapalı: %1</translation>
    </message>
    <message>
        <source>the level ends before it lands</source>
        <translation>blok durmadan seviye biter</translation>
    </message>
    <message>
        <source>hits %1 at %2, it turns %3, lands at %4</source>
        <extracomment>A shot&apos;s preview: what it hits, where, what that turns into, where the fired block lands.</extracomment>
        <translation>%2 konumundaki %1 bloğa çarpar, o blok %3 olur, %4 konumunda durur</translation>
    </message>
    <message>
        <source>stops at a vanishing block at %1, lands at %2</source>
        <translation>%1 konumundaki kaybolan bloğa takılır, %2 konumunda durur</translation>
    </message>
    <message>
        <source>clear path</source>
        <translation>yol açık</translation>
    </message>
    <message>
        <source>clear path; as it leaves, %1 vanish</source>
        <translation>yol açık; blok çıkarken %1 kaybolur</translation>
    </message>
    <message>
        <source>%1; no line</source>
        <translation>%1; sıra oluşmaz</translation>
    </message>
    <message>
        <source>%1; makes %2, they vanish</source>
        <translation>%1; %2 sıra oluşturup kaybolur</translation>
    </message>
    <message>
        <source>Colour cycle: green, teal, blue, purple, red, orange, then green again</source>
        <translation>Renk döngüsü: yeşil, camgöbeği, mavi, mor, kırmızı, turuncu, sonra yine yeşil</translation>
    </message>
    <message>
        <source>Queue: %1</source>
        <translation>Sıradakiler: %1</translation>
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
            <numerusform>%n boş</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 at %2</source>
        <translation>%2 konumunda %1</translation>
    </message>
    <message>
        <source>%1: all empty</source>
        <translation>%1: tamamen boş</translation>
    </message>
    <message>
        <source>Row %1: %2. </source>
        <translation>Satır %1: %2. </translation>
    </message>
    <message>
        <source>The board is empty.</source>
        <translation>Tahta boş.</translation>
    </message>
    <message>
        <source>%1 on the board.</source>
        <translation>Tahtada %1 var.</translation>
    </message>
    <message>
        <source>Column %1 is outside the board.</source>
        <translation>Sütun %1 tahtanın dışında.</translation>
    </message>
    <message>
        <source>%1 at row %2</source>
        <translation>satır %2 konumunda %1</translation>
    </message>
    <message>
        <source>Column %1: empty.</source>
        <translation>Sütun %1: boş.</translation>
    </message>
    <message>
        <source>Column %1: %2.</source>
        <translation>Sütun %1: %2.</translation>
    </message>
    <message>
        <source>above</source>
        <translation>üstte</translation>
    </message>
    <message>
        <source>above right</source>
        <translation>sağ üstte</translation>
    </message>
    <message>
        <source>right</source>
        <translation>sağda</translation>
    </message>
    <message>
        <source>below right</source>
        <translation>sağ altta</translation>
    </message>
    <message>
        <source>below</source>
        <translation>altta</translation>
    </message>
    <message>
        <source>below left</source>
        <translation>sol altta</translation>
    </message>
    <message>
        <source>left</source>
        <translation>solda</translation>
    </message>
    <message>
        <source>above left</source>
        <translation>sol üstte</translation>
    </message>
    <message>
        <source>off the board</source>
        <translation>tahta dışı</translation>
    </message>
    <message>
        <source>Around %1, %2: %3.</source>
        <translation>%1, %2; çevresinde: %3.</translation>
    </message>
    <message>
        <source>%1 launchers ring the %2 by %2 board, %2 on each side firing straight across and one at each corner firing diagonally; the arrow keys walk along the sides and turn at the corners, and an arrow pointing into the board jumps straight across to the facing launcher.</source>
        <translation>%1 fırlatıcı %2×%2 tahtayı çevreler: her kenarda düz karşıya atan %2 fırlatıcı, her köşede de çapraz atan bir fırlatıcı vardır. Ok tuşları kenarlar boyunca ilerler ve köşelerde döner; tahtanın içini gösteren ok tuşu doğrudan karşıdaki fırlatıcıya atlar.</translation>
    </message>
    <message>
        <source>the %1 block on %2 is gone</source>
        <translation>%2 üzerindeki %1 blok gitti</translation>
    </message>
    <message>
        <source>the %1 block in flight stays at %2</source>
        <translation>uçan %1 blok %2 konumunda kalıyor</translation>
    </message>
    <message numerus="yes">
        <source>automatic launch of %1 from %2, %n points off</source>
        <translation>
            <numerusform>%2 fırlatıcısından %1 blok otomatik fırlatıldı, %n puan kesildi</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 flew off the board</source>
        <translation>%1 blok tahtanın dışına uçtu</translation>
    </message>
    <message>
        <source>%1 was lost at a blocked launcher</source>
        <translation>%1 blok, önü kapalı bir fırlatıcıda kayboldu</translation>
    </message>
    <message>
        <source>%1 landed at %2 in front of a vanishing block</source>
        <translation>%1 blok, kaybolan bir bloğun önünde, %2 konumunda durdu</translation>
    </message>
    <message>
        <source>%1 landed at %2; the %3 it hit turned %4</source>
        <translation>%1 blok %2 konumunda durdu; çarptığı %3 blok %4 oldu</translation>
    </message>
    <message>
        <source>%1 vanished</source>
        <translation>%1 kayboldu</translation>
    </message>
    <message numerus="yes">
        <source>%1 vanished, a %n point bonus, score %2</source>
        <translation>
            <numerusform>%1 kayboldu, %n puan bonus, skor %2</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 vanished, %n point, score %2</source>
        <translation>
            <numerusform>%1 kayboldu, %n puan, skor %2</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 vanished, %n points, score %2</source>
        <translation>
            <numerusform>%1 kayboldu, %n puan, skor %2</numerusform>
        </translation>
    </message>
    <message>
        <source>Level %1, score %2</source>
        <translation>Seviye %1, skor %2</translation>
    </message>
    <message numerus="yes">
        <source>%n seconds</source>
        <translation>
            <numerusform>%n saniye kaldı</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 left</source>
        <translation>%1 kaldı</translation>
    </message>
    <message>
        <source>no blocks left</source>
        <translation>blok kalmadı</translation>
    </message>
    <message numerus="yes">
        <source>%n %1</source>
        <comment>count and colour</comment>
        <extracomment>A count and a colour: &quot;3 red&quot;.</extracomment>
        <translation>
            <numerusform>%n %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>hits %1 at %2, a run of %n changes, lands at %3</source>
        <extracomment>A strategic shot&apos;s preview: the first block hit, where, how many blocks change, where it lands.</extracomment>
        <translation>
            <numerusform>%2 konumundaki %1 bloğa çarpar, art arda %n blok değişir, %3 konumunda durur</numerusform>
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
            <numerusform>%1 blok %2 konumunda durdu; çarptığı art arda %n blok renk değiştirdi</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>gyrell::Fullscreen</name>
    <message>
        <source>&amp;Full Screen</source>
        <translation>&amp;Tam Ekran</translation>
    </message>
</context>
<context>
    <name>gyrell::TGyrellform</name>
    <message>
        <source>&amp;Game</source>
        <translation>&amp;Oyun</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>&amp;Yeni</translation>
    </message>
    <message>
        <source>&amp;Preferences</source>
        <translation>&amp;Tercihler</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>Y&amp;ardım</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Çıkış</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Görünüm</translation>
    </message>
</context>
<context>
    <name>gyrell::THelpdialog</name>
    <message>
        <source>About</source>
        <translation>Hakkında</translation>
    </message>
    <message>
        <source>The Gyrell</source>
        <extracomment>The game&apos;s name as the title of its credits.</extracomment>
        <translation>The Gyrell</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Tamam</translation>
    </message>
    <message>
        <source>No Warrenty is stated or implied for this product.  We are not responsible in any way for any damages incurred to you or your computer while using it.</source>
        <translation>Bu ürün için açık ya da örtük hiçbir garanti verilmez. Ürünü kullanırken size ya da bilgisayarınıza gelebilecek hiçbir zarardan hiçbir şekilde sorumlu değiliz.</translation>
    </message>
    <message>
        <source>The object of this game is to score points by creating rows of three or more blocks of the same colour.  You can &apos;fire&apos; the block shown in the status box by clicking on one of the turquoise squares around the edge of the screen.</source>
        <translation>Bu oyunun amacı, aynı renkte üç veya daha fazla bloktan sıralar oluşturarak puan toplamaktır. Ekranın kenarındaki turkuaz karelerden (fırlatıcılardan) birine tıklayarak durum kutusunda gösterilen bloğu &apos;fırlatabilirsiniz&apos;.</translation>
    </message>
    <message>
        <source>The catch is that, when a block is hit, it changes colour according to the pattern on the top right side of the screen.</source>
        <translation>İşin püf noktası şu: vurulan blok, ekranın sağ üstünde gösterilen sıraya göre renk değiştirir.</translation>
    </message>
    <message>
        <source>In arcade mode, there is a timer running.  If it runs out the current block is fired randomly and you lose points.</source>
        <translation>Arcade modunda bir zamanlayıcı çalışır. Süre dolarsa mevcut blok rastgele fırlatılır ve puan kaybedersiniz.</translation>
    </message>
    <message>
        <source>The number of blocks is limited; you obtain more by creating rows, but the number obtained is proportional to the number you already have.</source>
        <translation>Blok sayısı sınırlıdır; sıra oluşturarak yeni bloklar kazanırsınız, ancak kazanılan sayı elinizdeki blok sayısıyla orantılıdır.</translation>
    </message>
    <message>
        <source>You proceed to the next level by creating a row of the length specified by  the &apos;blocks to next level&apos; display.  This number starts at 3 and increases to a maximum of 5.  At the higher levels you get more points, but the timer is faster.</source>
        <translation>&apos;Sonraki seviyeye&apos; göstergesinde belirtilen uzunlukta bir sıra oluşturarak sonraki seviyeye geçersiniz. Bu sayı 3&apos;ten başlar ve en fazla 5&apos;e çıkar. Yüksek seviyelerde daha çok puan alırsınız, ama zamanlayıcı daha hızlıdır.</translation>
    </message>
    <message>
        <source>In strategic mode, all blocks in a row are cycled on one when hit.</source>
        <translation>Stratejik modda, vurulan bir sıradaki tüm bloklar renk döngüsünde bir adım ilerler.</translation>
    </message>
    <message>
        <source>You have a limited number of blocks to complete your task, and receive more on the next level.</source>
        <translation>Görevinizi tamamlamak için sınırlı sayıda bloğunuz vardır; sonraki seviyede yenilerini alırsınız.</translation>
    </message>
    <message>
        <source>You proceed to the next level by reducing the number of blocks on the screen below 8.</source>
        <translation>Ekrandaki blok sayısını 8&apos;in altına indirerek sonraki seviyeye geçersiniz.</translation>
    </message>
    <message>
        <source>Rules, pictures, sounds and tune made for this edition of the game. Written in C++ with Qt, SDL and FluidSynth.</source>
        <translation>Kurallar, resimler, sesler ve müzik oyunun bu sürümü için yapıldı. Qt, SDL ve FluidSynth kullanılarak C++ ile yazıldı.</translation>
    </message>
</context>
<context>
    <name>gyrell::TNewhigh</name>
    <message>
        <source>New High Score!</source>
        <translation>Yeni Yüksek Skor!</translation>
    </message>
    <message>
        <source>Enter your name:</source>
        <translation>Adınızı girin:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Tamam</translation>
    </message>
    <message>
        <source>Your score of %1 takes place %2 of %3 in the high scores.</source>
        <translation>%1 puanlık skorunuzla yüksek skor tablosunda %3 sıra içinde %2. sıradasınız.</translation>
    </message>
    <message>
        <source>That character cannot be kept in a name.</source>
        <translation>Bu karakter bir adda kullanılamaz.</translation>
    </message>
</context>
<context>
    <name>gyrell::TPreferencesdialog</name>
    <message>
        <source>Preferences</source>
        <translation>Tercihler</translation>
    </message>
    <message>
        <source>Starting level</source>
        <translation>Başlangıç seviyesi</translation>
    </message>
    <message>
        <source>Level 1</source>
        <translation>Seviye 1</translation>
    </message>
    <message>
        <source>Level 5</source>
        <translation>Seviye 5</translation>
    </message>
    <message>
        <source>Level 10</source>
        <translation>Seviye 10</translation>
    </message>
    <message>
        <source>Sound</source>
        <translation>Ses</translation>
    </message>
    <message>
        <source>Music</source>
        <translation>Müzik</translation>
    </message>
    <message>
        <source>Training mode</source>
        <translation>Antrenman modu</translation>
    </message>
    <message>
        <source>Game style</source>
        <translation>Oyun stili</translation>
    </message>
    <message>
        <source>Arcade (Timer active, fired block changes the blocks it hits)</source>
        <translation>Arcade (zamanlayıcı açık, fırlatılan blok çarptığı blokları değiştirir)</translation>
    </message>
    <message>
        <source>Strategy (Timer inactive, fired block changes all blocks in its path)</source>
        <translation>Stratejik (zamanlayıcı kapalı, fırlatılan blok yolundaki tüm blokları değiştirir)</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Tamam</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>İptal</translation>
    </message>
    <message>
        <source>In training mode, the timer does not run and the block limit does not apply, but you do not score any points.  Are you sure you want to enable it?</source>
        <translation>Antrenman modunda zamanlayıcı çalışmaz ve blok sınırı uygulanmaz, ancak hiç puan kazanmazsınız. Etkinleştirmek istediğinizden emin misiniz?</translation>
    </message>
</context>
<context>
    <name>gyrell::Viewmenu</name>
    <message>
        <source>Colour &amp;symbols</source>
        <translation>Renk &amp;sembolleri</translation>
    </message>
    <message>
        <source>&amp;Language</source>
        <extracomment>The View menu&apos;s submenu of languages.</extracomment>
        <translation>&amp;Dil</translation>
    </message>
    <message>
        <source>System default</source>
        <extracomment>The language the desktop is set to.</extracomment>
        <translation>Sistem öntanımlısı</translation>
    </message>
</context>
<context>
    <name>gyrell::Zoom</name>
    <message>
        <source>Zoom &amp;In</source>
        <translation>&amp;Yakınlaştır</translation>
    </message>
    <message>
        <source>Zoom &amp;Out</source>
        <translation>&amp;Uzaklaştır</translation>
    </message>
    <message>
        <source>&amp;Actual Size</source>
        <translation>&amp;Gerçek Boyut</translation>
    </message>
</context>
</TS>
