<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fi">
<context>
    <name>Access</name>
    <message>
        <source>%1 %2 to %3</source>
        <extracomment>What changed since the player last asked: &quot;Score 12 to 15&quot;.</extracomment>
        <translation>%1: %2, nyt %3</translation>
    </message>
    <message>
        <source>No launcher that way</source>
        <translation>Siihen suuntaan ei ole laukaisinta</translation>
    </message>
    <message>
        <source>A board of 16 by 16 cells. 68 launchers round it, 16 a side and 4 corners. Keys: S status, L line, B board, Q queue, R repeat, C changes, K column, A around, W ring. Arrows, Home, End, Page Up, Page Down, O and numbers aim. Space fires. F1 lists every key.</source>
        <extracomment>Said once when a screen-reader user first reaches the board; the key letters stay as they are.</extracomment>
        <translation>Pelilauta, jossa on 16 kertaa 16 ruutua. Ympärillä 68 laukaisinta, 16 kullakin sivulla ja 4 kulmissa. Näppäimet: S tila, L linja, B lauta, Q jono, R toista, C muutokset, K sarake, A ympäristö, W kehä. Nuolet, Home, End, Page Up, Page Down, O ja numerot tähtäävät. Välilyönti laukaisee. F1 luettelee kaikki näppäimet.</translation>
    </message>
    <message>
        <source>Coming: %1</source>
        <translation>Tulossa: %1</translation>
    </message>
    <message>
        <source>Score</source>
        <translation>Pisteet</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>Taso</translation>
    </message>
    <message>
        <source>Blocks left</source>
        <translation>Palikoita jäljellä</translation>
    </message>
    <message>
        <source>%1, was %2</source>
        <translation>%1, oli %2</translation>
    </message>
    <message numerus="yes">
        <source>%n more cells changed</source>
        <translation>
            <numerusform>%n muu ruutu muuttui</numerusform>
            <numerusform>%n muuta ruutua muuttui</numerusform>
        </translation>
    </message>
    <message>
        <source>Nothing changed since you last asked</source>
        <translation>Mikään ei ole muuttunut edellisen kysymyksesi jälkeen</translation>
    </message>
    <message>
        <source>. </source>
        <translation>. </translation>
    </message>
    <message>
        <source>Board</source>
        <translation>Pelilauta</translation>
    </message>
    <message>
        <source>16 rows of 16 cells</source>
        <translation>16 riviä, kussakin 16 ruutua</translation>
    </message>
    <message>
        <source>column %1</source>
        <translation>sarake %1</translation>
    </message>
    <message>
        <source>row %1</source>
        <translation>rivi %1</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Tila</translation>
    </message>
    <message>
        <source>Playfield</source>
        <translation>Pelialue</translation>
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
        <translation>Käyttö: %1 [VALITSIN]...
The Gyrell on pulma- ja arcade-peli: ammu värillisiä palikoita laudalle ja
poista kolmen tai useamman samanvärisen palikan rivit.

      --help     näytä tämä ohje ja poistu
      --version  näytä versiotiedot ja poistu

Qt:n omat valitsimet, kuten -platform NIMI, -display NÄYTTÖ ja -style TYYLI,
välitetään Qt:lle.

Peli tallentaa asetukset, ennätykset ja peliajan tiedostoon
$XDG_DATA_HOME/gyrell/gyrell.cfg (oletus ~/.local/share/gyrell/gyrell.cfg).
Zoomaus ja värisymbolit tallennetaan tiedostoon
$XDG_CONFIG_HOME/gyrell/view.ini (oletus ~/.config/gyrell/view.ini).

Ilmoita virheistä osoitteeseen &lt;https://github.com/gyrell/gyrell/issues&gt;
The Gyrell -pelin kotisivu: &lt;https://github.com/gyrell/gyrell&gt;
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
Copyright (C) 2026 The Gyrell -pelin kehittäjät
Lisenssi GPLv3+: GNU GPL v3 tai uudempi &lt;https://gnu.org/licenses/gpl.html&gt;.
Tämä on vapaa ohjelma: saat muuttaa ja levittää sitä vapaasti.
Ohjelmalla EI OLE TAKUUTA lain sallimissa rajoissa.
</translation>
    </message>
    <message>
        <source>%1: write error
</source>
        <translation>%1: kirjoitusvirhe
</translation>
    </message>
    <message>
        <source>%1: %2 &apos;%3&apos;
Try &apos;%1 --help&apos; for more information.
</source>
        <translation>%1: %2 ”%3”
Lisätietoja saat komennolla ”%1 --help”.
</translation>
    </message>
    <message>
        <source>extra operand</source>
        <translation>ylimääräinen operandi</translation>
    </message>
    <message>
        <source>%1: option &apos;%2&apos; doesn&apos;t allow an argument
Try &apos;%1 --help&apos; for more information.
</source>
        <translation>%1: valitsin ”%2” ei salli argumenttia
Lisätietoja saat komennolla ”%1 --help”.
</translation>
    </message>
    <message>
        <source>unrecognized option</source>
        <translation>tuntematon valitsin</translation>
    </message>
</context>
<context>
    <name>Files</name>
    <message>
        <source>Disk full</source>
        <translation>Levy on täynnä</translation>
    </message>
    <message>
        <source>Read beyond end of file</source>
        <translation>Luku tiedoston lopun yli</translation>
    </message>
    <message>
        <source>

The old file was kept as &quot;%1&quot;. The game starts with the default settings.</source>
        <translation>

Vanha tiedosto säilytettiin nimellä ”%1”. Peli käynnistyy oletusasetuksilla.</translation>
    </message>
    <message>
        <source>

The file is in use by another program; this game&apos;s results are kept in &quot;%1&quot; and will be added at the next start.</source>
        <translation>

Tiedosto on toisen ohjelman käytössä; tämän pelin tulokset on tallennettu tiedostoon ”%1”, ja ne lisätään seuraavalla käynnistyskerralla.</translation>
    </message>
    <message>
        <source>File not found</source>
        <translation>Tiedostoa ei löydy</translation>
    </message>
    <message>
        <source>Path not found</source>
        <translation>Polkua ei löydy</translation>
    </message>
    <message>
        <source>File access denied</source>
        <translation>Pääsy tiedostoon estetty</translation>
    </message>
    <message>
        <source>Too many open files</source>
        <translation>Liian monta avointa tiedostoa</translation>
    </message>
    <message>
        <source>I/O error</source>
        <translation>I/O-virhe</translation>
    </message>
    <message>
        <source>File not open</source>
        <translation>Tiedosto ei ole auki</translation>
    </message>
    <message>
        <source>Too many symbolic links</source>
        <translation>Liian monta symbolista linkkiä</translation>
    </message>
    <message>
        <source>File name too long</source>
        <translation>Liian pitkä tiedostonimi</translation>
    </message>
    <message>
        <source>Not enough memory</source>
        <translation>Muisti ei riitä</translation>
    </message>
    <message>
        <source>I/O error %1</source>
        <translation>I/O-virhe %1</translation>
    </message>
    <message>
        <source>Too many kept files</source>
        <translation>Liian monta säilytettyä tiedostoa</translation>
    </message>
</context>
<context>
    <name>Game</name>
    <message>
        <source>Are you sure you want to start a new game?</source>
        <translation>Haluatko varmasti aloittaa uuden pelin?</translation>
    </message>
    <message>
        <source>Game Over: You ran out of blocks.</source>
        <translation>Peli päättyi: palikat loppuivat.</translation>
    </message>
    <message numerus="yes">
        <source>%n point bonus!</source>
        <extracomment>The panel&apos;s bonus line; at most 34 characters.</extracomment>
        <translation>
            <numerusform>%n bonuspiste!</numerusform>
            <numerusform>%n bonuspistettä!</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n point bonus for blocks remaining!</source>
        <extracomment>The panel&apos;s bonus line after a strategic level; at most 34 characters.</extracomment>
        <translation>
            <numerusform>Palikkabonus: %n piste!</numerusform>
            <numerusform>Palikkabonus: %n pistettä!</numerusform>
        </translation>
    </message>
    <message>
        <source>You are now entering level %1.</source>
        <translation>Siirryt nyt tasolle %1.</translation>
    </message>
    <message numerus="yes">
        <source>You are now entering level %1, where you will have to simultaneously eliminate %n blocks.</source>
        <translation>
            <numerusform>Siirryt nyt tasolle %1, jossa sinun on poistettava %n palikka kerralla.</numerusform>
            <numerusform>Siirryt nyt tasolle %1, jossa sinun on poistettava %n palikkaa kerralla.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Keylist</name>
    <message>
        <source>Aim and fire</source>
        <translation>Tähtäys ja laukaisu</translation>
    </message>
    <message>
        <source>Arrow keys</source>
        <translation>Nuolinäppäimet</translation>
    </message>
    <message>
        <source>move between launchers</source>
        <translation>siirtävät laukaisimesta toiseen</translation>
    </message>
    <message>
        <source>Space or Enter</source>
        <translation>Välilyönti tai Enter</translation>
    </message>
    <message>
        <source>fires</source>
        <translation>laukaisee</translation>
    </message>
    <message>
        <source>Quick moves</source>
        <translation>Pikasiirrot</translation>
    </message>
    <message>
        <source>, and </source>
        <translation>, ja </translation>
    </message>
    <message>
        <source>Home and End</source>
        <translation>Home ja End</translation>
    </message>
    <message>
        <source> go </source>
        <translation> vievät </translation>
    </message>
    <message>
        <source>to the ends of the side</source>
        <translation>sivun päihin</translation>
    </message>
    <message>
        <source>Page Up and Page Down</source>
        <translation>Page Up ja Page Down</translation>
    </message>
    <message>
        <source>to the same number on the side before or after</source>
        <translation>saman numeron kohdalle edellisellä tai seuraavalla sivulla</translation>
    </message>
    <message>
        <source>to the launcher opposite</source>
        <translation>vastakkaiseen laukaisimeen</translation>
    </message>
    <message>
        <source>a number from 1 to 16 (0 for 10)</source>
        <translation>numero 1–16 (0 on 10)</translation>
    </message>
    <message>
        <source>to that launcher on the side</source>
        <translation>sivun vastaavaan laukaisimeen</translation>
    </message>
    <message>
        <source>Review keys, spoken by a screen reader</source>
        <translation>Tarkastelunäppäimet ruudunlukijalle</translation>
    </message>
    <message>
        <source>status</source>
        <translation>tila</translation>
    </message>
    <message>
        <source>the line in front of the launcher</source>
        <translation>laukaisimen edessä oleva linja</translation>
    </message>
    <message>
        <source>the blocks row by row</source>
        <translation>palikat rivi riviltä</translation>
    </message>
    <message>
        <source>the coming blocks</source>
        <translation>tulevat palikat</translation>
    </message>
    <message>
        <source>say the last thing again</source>
        <translation>toistaa viimeisimmän viestin</translation>
    </message>
    <message>
        <source>what changed since the last C</source>
        <translation>mikä on muuttunut edellisen C:n jälkeen</translation>
    </message>
    <message>
        <source>the column where the shot would land</source>
        <translation>pysähtymiskohdan sarake</translation>
    </message>
    <message>
        <source>the cells around it</source>
        <translation>ympäröivät ruudut</translation>
    </message>
    <message>
        <source>the ring&apos;s shape</source>
        <translation>kehän muoto</translation>
    </message>
    <message>
        <source>help</source>
        <translation>ohje</translation>
    </message>
    <message>
        <source>In full screen</source>
        <translation>Koko näytön tilassa</translation>
    </message>
    <message>
        <source>Escape</source>
        <translation>Esc</translation>
    </message>
    <message>
        <source>back to the window</source>
        <translation>palaa ikkunaan</translation>
    </message>
    <message>
        <source>Alt</source>
        <translation>Alt</translation>
    </message>
    <message>
        <source>shows the menu bar</source>
        <translation>näyttää valikkorivin</translation>
    </message>
    <message>
        <source>Game pad</source>
        <translation>Peliohjain</translation>
    </message>
    <message>
        <source>With a game pad: </source>
        <translation>Peliohjaimella: </translation>
    </message>
    <message>
        <source> and </source>
        <translation> ja </translation>
    </message>
    <message>
        <source>the d-pad or the left stick</source>
        <translation>ristiohjain tai vasen sauva</translation>
    </message>
    <message>
        <source>moves between launchers</source>
        <translation>siirtää laukaisimesta toiseen</translation>
    </message>
    <message>
        <source>the shoulder buttons</source>
        <translation>olkanäppäimet</translation>
    </message>
    <message>
        <source> are </source>
        <translation> ovat </translation>
    </message>
    <message>
        <source>the triggers</source>
        <translation>liipaisimet</translation>
    </message>
    <message>
        <source>the stick clicks</source>
        <translation>sauvojen painallukset</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Start-painike</translation>
    </message>
    <message>
        <source>opens the Game menu</source>
        <translation>avaa Peli-valikon</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Back-painike</translation>
    </message>
    <message>
        <source>the View menu</source>
        <translation>Näytä-valikon</translation>
    </message>
    <message>
        <source>Game pad in menus, boxes and dialogs</source>
        <translation>Peliohjain valikoissa ja valintaikkunoissa</translation>
    </message>
    <message>
        <source>in boxes </source>
        <translation>valintaikkunoissa </translation>
    </message>
    <message>
        <source>the d-pad</source>
        <translation>ristiohjain</translation>
    </message>
    <message>
        <source>moves</source>
        <translation>siirtää valintaa</translation>
    </message>
    <message>
        <source>presses</source>
        <translation>painaa painiketta</translation>
    </message>
    <message>
        <source> is </source>
        <translation> on </translation>
    </message>
    <message>
        <source>Keys</source>
        <translation>Näppäimet</translation>
    </message>
    <message>
        <source>Key</source>
        <extracomment>The key list&apos;s column headings.</extracomment>
        <translation>Näppäin</translation>
    </message>
    <message>
        <source>What it does</source>
        <translation>Toiminto</translation>
    </message>
    <message>
        <source>%1 menu (%2)</source>
        <extracomment>A key list heading: the menu&apos;s name and the key that opens it.</extracomment>
        <translation>%1-valikko (%2)</translation>
    </message>
    <message>
        <source> or </source>
        <extracomment>Between two keys that do the same, as in &quot;Ctrl++ or Ctrl+=&quot;.</extracomment>
        <translation> tai </translation>
    </message>
    <message>
        <source>&amp;Keys</source>
        <translation>&amp;Näppäimet</translation>
    </message>
</context>
<context>
    <name>Launcher</name>
    <message>
        <source>The Gyrell cannot start: HOME is not set and user %1 has no home folder.</source>
        <translation>The Gyrell ei voi käynnistyä: HOME-muuttujaa ei ole asetettu, eikä käyttäjällä %1 ole kotikansiota.</translation>
    </message>
    <message>
        <source>The Gyrell cannot start: its folder %1 for the settings and high scores cannot be made (%2).</source>
        <translation>The Gyrell ei voi käynnistyä: sen asetusten ja ennätysten kansiota %1 ei voi luoda (%2).</translation>
    </message>
    <message>
        <source>The Gyrell cannot start: the sound %1 cannot be linked into %2 (%3).</source>
        <translation>The Gyrell ei voi käynnistyä: ääntä %1 ei voi linkittää kansioon %2 (%3).</translation>
    </message>
</context>
<context>
    <name>Main</name>
    <message>
        <source>Out of memory</source>
        <translation>Muisti loppui</translation>
    </message>
</context>
<context>
    <name>Panel</name>
    <message>
        <source>Score:</source>
        <extracomment>The panel&apos;s captions; the number follows each at once, and the line must fit the panel at its width of 27 &quot;0&quot; digits.</extracomment>
        <translation>Pisteet:</translation>
    </message>
    <message>
        <source>Next block:</source>
        <translation>Seuraava palikka:</translation>
    </message>
    <message>
        <source>Training mode active</source>
        <translation>Harjoitustila päällä</translation>
    </message>
    <message>
        <source>Strategic mode active</source>
        <translation>Strateginen tyyli päällä</translation>
    </message>
    <message>
        <source>Countdown:</source>
        <translation>Lähtölaskenta:</translation>
    </message>
    <message>
        <source>Blocks left:</source>
        <translation>Palikoita jäljellä:</translation>
    </message>
    <message>
        <source>Level:</source>
        <translation>Taso:</translation>
    </message>
    <message>
        <source>Blocks to next level:</source>
        <translation>Seuraavaan tasoon:</translation>
    </message>
    <message>
        <source>Blocks to eliminate:</source>
        <translation>Poistettavat palikat:</translation>
    </message>
    <message>
        <source>High score %1 - %2:</source>
        <extracomment>A high-score line: the place, then the name, then &quot;:&quot; and the score.</extracomment>
        <translation>Ennätys %1 - %2:</translation>
    </message>
</context>
<context>
    <name>Playtime</name>
    <message>
        <source>You have been playing the Gyrell for %1, %2 and %3.</source>
        <translation>Peliaikasi The Gyrell -pelin parissa: %1, %2 ja %3.</translation>
    </message>
    <message numerus="yes">
        <source>%n hour</source>
        <translation>
            <numerusform>%n tunti</numerusform>
            <numerusform>%n tuntia</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n hours</source>
        <translation>
            <numerusform>%n tunti</numerusform>
            <numerusform>%n tuntia</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n minute</source>
        <translation>
            <numerusform>%n minuutti</numerusform>
            <numerusform>%n minuuttia</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n minutes</source>
        <translation>
            <numerusform>%n minuutti</numerusform>
            <numerusform>%n minuuttia</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n second</source>
        <translation>
            <numerusform>%n sekunti</numerusform>
            <numerusform>%n sekuntia</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n seconds</source>
        <translation>
            <numerusform>%n sekunti</numerusform>
            <numerusform>%n sekuntia</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>QLineEdit</name>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Kumoa</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Tee uudelleen</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>L&amp;eikkaa</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>K&amp;opioi</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>&amp;Liitä</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Poista</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Valitse kaikki</translation>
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
        <translation>&amp;Kyllä</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;Ei</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Peru</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Sulje</translation>
    </message>
</context>
<context>
    <name>Session</name>
    <message>
        <source>There is no configuration file in the current directly, so sound and music have been deactivated.  To activate them, open the GAME menu and select PREFERENCES.</source>
        <translation>Nykyisessä hakemistossa ei ole asetustiedostoa, joten äänet ja musiikki on poistettu käytöstä. Ota ne käyttöön avaamalla PELI-valikko ja valitsemalla ASETUKSET.</translation>
    </message>
</context>
<context>
    <name>Sound</name>
    <message>
        <source>%1: the file is empty</source>
        <translation>%1: tiedosto on tyhjä</translation>
    </message>
    <message>
        <source>%1: cannot load the General MIDI soundfont %2</source>
        <translation>%1: General MIDI -äänipankkia %2 ei voi ladata</translation>
    </message>
    <message>
        <source>No sound device is available, so the game is played without sound and music.</source>
        <translation>Äänilaitetta ei ole saatavilla, joten peliä pelataan ilman ääniä ja musiikkia.</translation>
    </message>
    <message>
        <source>%1: the file is too large for a sound (at most %2 MB)</source>
        <translation>%1: tiedosto on liian suuri ääneksi (enintään %2 Mt)</translation>
    </message>
    <message>
        <source>%1: the file is too large for a sound (%2 MB; at most %3 MB)</source>
        <translation>%1: tiedosto on liian suuri ääneksi (%2 Mt; enintään %3 Mt)</translation>
    </message>
    <message>
        <source>%1: not a sound file but a device, pipe or socket</source>
        <translation>%1: ei äänitiedosto vaan laite, putki tai pistoke</translation>
    </message>
    <message>
        <source>%1: the wave file holds no sound</source>
        <translation>%1: WAV-tiedostossa ei ole ääntä</translation>
    </message>
    <message>
        <source>%1: the sound is too long (%2 seconds; an effect may last at most %3)</source>
        <translation>%1: ääni on liian pitkä (%2 sekuntia; tehoste saa kestää enintään %3)</translation>
    </message>
</context>
<context>
    <name>Words</name>
    <message>
        <source>row %1, column %2</source>
        <translation>rivi %1, sarake %2</translation>
    </message>
    <message>
        <source>row %1</source>
        <translation>rivi %1</translation>
    </message>
    <message>
        <source>column %1</source>
        <translation>sarake %1</translation>
    </message>
    <message>
        <source> and </source>
        <translation> ja </translation>
    </message>
    <message>
        <source>, </source>
        <extracomment>A neighbour of a cell: which way, then what is there (&quot;above teal&quot;).</extracomment>
        <translation>, </translation>
    </message>
    <message numerus="yes">
        <source>%n block</source>
        <translation>
            <numerusform>%n palikka</numerusform>
            <numerusform>%n palikkaa</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n blocks</source>
        <translation>
            <numerusform>%n palikka</numerusform>
            <numerusform>%n palikkaa</numerusform>
        </translation>
    </message>
    <message>
        <source>a vanishing block</source>
        <translation>katoava palikka</translation>
    </message>
    <message>
        <source>Score: %1</source>
        <translation>Pisteet: %1</translation>
    </message>
    <message>
        <source>Next block: %1</source>
        <translation>Seuraava palikka: %1</translation>
    </message>
    <message>
        <source>Training mode active</source>
        <translation>Harjoitustila päällä</translation>
    </message>
    <message>
        <source>Strategic mode active</source>
        <translation>Strateginen tyyli päällä</translation>
    </message>
    <message numerus="yes">
        <source>Countdown: %n seconds</source>
        <translation>
            <numerusform>Lähtölaskenta: %n sekunti</numerusform>
            <numerusform>Lähtölaskenta: %n sekuntia</numerusform>
        </translation>
    </message>
    <message>
        <source>Blocks left: %1</source>
        <translation>Palikoita jäljellä: %1</translation>
    </message>
    <message>
        <source>Level: %1</source>
        <translation>Taso: %1</translation>
    </message>
    <message>
        <source>Blocks to next level: %1</source>
        <translation>Seuraavaan tasoon: %1</translation>
    </message>
    <message>
        <source>Blocks to eliminate: %1</source>
        <translation>Poistettavat palikat: %1</translation>
    </message>
    <message>
        <source>High score %1 - %2: %3</source>
        <extracomment>A high-score line: place, name, score.</extracomment>
        <translation>Ennätys %1 - %2: %3</translation>
    </message>
    <message>
        <source>green</source>
        <translation>vihreä</translation>
    </message>
    <message>
        <source>teal</source>
        <translation>turkoosi</translation>
    </message>
    <message>
        <source>blue</source>
        <translation>sininen</translation>
    </message>
    <message>
        <source>purple</source>
        <translation>violetti</translation>
    </message>
    <message>
        <source>red</source>
        <translation>punainen</translation>
    </message>
    <message>
        <source>orange</source>
        <translation>oranssi</translation>
    </message>
    <message>
        <source>vanishing, %1 of 5</source>
        <translation>katoamassa, %1 viidestä</translation>
    </message>
    <message>
        <source>launcher, flashing</source>
        <translation>laukaisin, vilkkuu</translation>
    </message>
    <message>
        <source>launcher</source>
        <translation>laukaisin</translation>
    </message>
    <message>
        <source>empty</source>
        <translation>tyhjä</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Top-left corner</source>
        <translation>Vasen yläkulma</translation>
    </message>
    <message>
        <source>Top-right corner</source>
        <translation>Oikea yläkulma</translation>
    </message>
    <message>
        <source>Bottom-left corner</source>
        <translation>Vasen alakulma</translation>
    </message>
    <message>
        <source>Bottom-right corner</source>
        <translation>Oikea alakulma</translation>
    </message>
    <message>
        <source>Top %1</source>
        <extracomment>A launcher on the top side, by its column.</extracomment>
        <translation>Yläreuna %1</translation>
    </message>
    <message>
        <source>Bottom %1</source>
        <extracomment>A launcher on the bottom side, by its column.</extracomment>
        <translation>Alareuna %1</translation>
    </message>
    <message>
        <source>Left %1</source>
        <extracomment>A launcher on the left side, by its row.</extracomment>
        <translation>Vasen reuna %1</translation>
    </message>
    <message>
        <source>Right %1</source>
        <extracomment>A launcher on the right side, by its row.</extracomment>
        <translation>Oikea reuna %1</translation>
    </message>
    <message>
        <source>blocked by the %1 block in flight</source>
        <translation>esteenä lennossa oleva %1 palikka</translation>
    </message>
    <message>
        <source>blocked by %1</source>
        <translation>esteenä %1</translation>
    </message>
    <message>
        <source>the level ends before it lands</source>
        <translation>taso päättyy ennen kuin palikka pysähtyy</translation>
    </message>
    <message>
        <source>hits %1 at %2, it turns %3, lands at %4</source>
        <extracomment>A shot&apos;s preview: what it hits, where, what that turns into, where the fired block lands.</extracomment>
        <translation>osuu: %1 kohdassa %2, uusi väri %3, pysähtyy kohtaan %4</translation>
    </message>
    <message>
        <source>stops at a vanishing block at %1, lands at %2</source>
        <translation>pysähtyy katoavaan palikkaan kohdassa %1, jää kohtaan %2</translation>
    </message>
    <message>
        <source>clear path</source>
        <translation>reitti vapaa</translation>
    </message>
    <message>
        <source>clear path; as it leaves, %1 vanish</source>
        <translation>reitti vapaa; lähtiessä katoaa %1</translation>
    </message>
    <message>
        <source>%1; no line</source>
        <translation>%1; ei riviä</translation>
    </message>
    <message>
        <source>%1; makes %2, they vanish</source>
        <translation>%1; muodostaa rivin, katoaa %2</translation>
    </message>
    <message>
        <source>Colour cycle: green, teal, blue, purple, red, orange, then green again</source>
        <translation>Värikierto: vihreä, turkoosi, sininen, violetti, punainen, oranssi ja taas vihreä</translation>
    </message>
    <message>
        <source>Queue: %1</source>
        <translation>Jono: %1</translation>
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
            <numerusform>%n tyhjä</numerusform>
            <numerusform>%n tyhjää</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 at %2</source>
        <translation>%1 kohdassa %2</translation>
    </message>
    <message>
        <source>%1: all empty</source>
        <translation>%1: kaikki tyhjää</translation>
    </message>
    <message>
        <source>Row %1: %2. </source>
        <translation>Rivi %1: %2. </translation>
    </message>
    <message>
        <source>The board is empty.</source>
        <translation>Lauta on tyhjä.</translation>
    </message>
    <message>
        <source>%1 on the board.</source>
        <translation>Laudalla: %1.</translation>
    </message>
    <message>
        <source>Column %1 is outside the board.</source>
        <translation>Sarake %1 on laudan ulkopuolella.</translation>
    </message>
    <message>
        <source>%1 at row %2</source>
        <translation>%1 rivillä %2</translation>
    </message>
    <message>
        <source>Column %1: empty.</source>
        <translation>Sarake %1: tyhjä.</translation>
    </message>
    <message>
        <source>Column %1: %2.</source>
        <translation>Sarake %1: %2.</translation>
    </message>
    <message>
        <source>above</source>
        <translation>yllä</translation>
    </message>
    <message>
        <source>above right</source>
        <translation>yläoikealla</translation>
    </message>
    <message>
        <source>right</source>
        <translation>oikealla</translation>
    </message>
    <message>
        <source>below right</source>
        <translation>alaoikealla</translation>
    </message>
    <message>
        <source>below</source>
        <translation>alla</translation>
    </message>
    <message>
        <source>below left</source>
        <translation>alavasemmalla</translation>
    </message>
    <message>
        <source>left</source>
        <translation>vasemmalla</translation>
    </message>
    <message>
        <source>above left</source>
        <translation>ylävasemmalla</translation>
    </message>
    <message>
        <source>off the board</source>
        <translation>laudan ulkopuolella</translation>
    </message>
    <message>
        <source>Around %1, %2: %3.</source>
        <translation>Ympäristö: %1, %2; naapurit: %3.</translation>
    </message>
    <message>
        <source>%1 launchers ring the %2 by %2 board, %2 on each side firing straight across and one at each corner firing diagonally; the arrow keys walk along the sides and turn at the corners, and an arrow pointing into the board jumps straight across to the facing launcher.</source>
        <translation>Lautaa, jossa on %2 kertaa %2 ruutua, ympäröi %1 laukaisinta: kullakin sivulla %2, jotka ampuvat suoraan laudan poikki, ja yksi kussakin kulmassa, joka ampuu vinottain. Nuolinäppäimet kulkevat sivuja pitkin ja kääntyvät kulmissa, ja laudan sisään osoittava nuoli hyppää suoraan vastapäiseen laukaisimeen.</translation>
    </message>
    <message>
        <source>the %1 block on %2 is gone</source>
        <translation>laukaisimella %2 ollut %1 palikka katosi</translation>
    </message>
    <message>
        <source>the %1 block in flight stays at %2</source>
        <translation>lennossa ollut %1 palikka jää kohtaan %2</translation>
    </message>
    <message numerus="yes">
        <source>automatic launch of %1 from %2, %n points off</source>
        <translation>
            <numerusform>automaattinen laukaisu: %1 palikka laukaisimesta %2, %n piste pois</numerusform>
            <numerusform>automaattinen laukaisu: %1 palikka laukaisimesta %2, %n pistettä pois</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 flew off the board</source>
        <translation>%1 palikka lensi laudalta</translation>
    </message>
    <message>
        <source>%1 was lost at a blocked launcher</source>
        <translation>%1 palikka hävisi tukitussa laukaisimessa</translation>
    </message>
    <message>
        <source>%1 landed at %2 in front of a vanishing block</source>
        <translation>%1 palikka pysähtyi kohtaan %2 katoavan palikan eteen</translation>
    </message>
    <message>
        <source>%1 landed at %2; the %3 it hit turned %4</source>
        <translation>%1 palikka pysähtyi kohtaan %2; osuttu %3 palikka on nyt %4</translation>
    </message>
    <message>
        <source>%1 vanished</source>
        <translation>katosi %1</translation>
    </message>
    <message numerus="yes">
        <source>%1 vanished, a %n point bonus, score %2</source>
        <translation>
            <numerusform>katosi %1, bonus %n piste, pisteet %2</numerusform>
            <numerusform>katosi %1, bonus %n pistettä, pisteet %2</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 vanished, %n point, score %2</source>
        <translation>
            <numerusform>katosi %1, %n piste, pisteet %2</numerusform>
            <numerusform>katosi %1, %n pistettä, pisteet %2</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 vanished, %n points, score %2</source>
        <translation>
            <numerusform>katosi %1, %n piste, pisteet %2</numerusform>
            <numerusform>katosi %1, %n pistettä, pisteet %2</numerusform>
        </translation>
    </message>
    <message>
        <source>Level %1, score %2</source>
        <translation>Taso %1, pisteet %2</translation>
    </message>
    <message numerus="yes">
        <source>%n seconds</source>
        <translation>
            <numerusform>%n sekunti</numerusform>
            <numerusform>%n sekuntia</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 left</source>
        <translation>jäljellä %1</translation>
    </message>
    <message>
        <source>no blocks left</source>
        <translation>palikat loppuivat</translation>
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
            <numerusform>osuu: %1 kohdassa %2, %n palikka muuttuu, pysähtyy kohtaan %3</numerusform>
            <numerusform>osuu: %1 kohdassa %2, %n palikan jono muuttuu, pysähtyy kohtaan %3</numerusform>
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
            <numerusform>%1 palikka pysähtyi kohtaan %2; osuttu %n palikka vaihtoi väriä</numerusform>
            <numerusform>%1 palikka pysähtyi kohtaan %2; osuttu %n palikan jono vaihtoi väriä</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>gyrell::Fullscreen</name>
    <message>
        <source>&amp;Full Screen</source>
        <translation>&amp;Koko näyttö</translation>
    </message>
</context>
<context>
    <name>gyrell::TGyrellform</name>
    <message>
        <source>&amp;Game</source>
        <translation>&amp;Peli</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>&amp;Uusi peli</translation>
    </message>
    <message>
        <source>&amp;Preferences</source>
        <translation>&amp;Asetukset</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Ohje</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Lopeta</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Näytä</translation>
    </message>
</context>
<context>
    <name>gyrell::THelpdialog</name>
    <message>
        <source>About</source>
        <translation>Tietoja</translation>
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
        <translation>Tuotteelle ei anneta mitään nimenomaista tai oletettua takuuta. Emme ole millään tavalla vastuussa vahingoista, joita sinulle tai tietokoneellesi aiheutuu sitä käytettäessä.</translation>
    </message>
    <message>
        <source>The object of this game is to score points by creating rows of three or more blocks of the same colour.  You can &apos;fire&apos; the block shown in the status box by clicking on one of the turquoise squares around the edge of the screen.</source>
        <translation>Pelin tavoitteena on kerätä pisteitä muodostamalla vähintään kolmen samanvärisen palikan rivejä. Voit ”ampua” tilaruudussa näkyvän palikan napsauttamalla jotakin ruudun reunan turkooseista neliöistä.</translation>
    </message>
    <message>
        <source>The catch is that, when a block is hit, it changes colour according to the pattern on the top right side of the screen.</source>
        <translation>Juju on siinä, että osuman saanut palikka vaihtaa väriä ruudun oikeassa yläkulmassa näkyvän järjestyksen mukaan.</translation>
    </message>
    <message>
        <source>In arcade mode, there is a timer running.  If it runs out the current block is fired randomly and you lose points.</source>
        <translation>Arcade-tyylissä lähtölaskenta on käynnissä. Jos aika loppuu, nykyinen palikka ammutaan satunnaisesti ja menetät pisteitä.</translation>
    </message>
    <message>
        <source>The number of blocks is limited; you obtain more by creating rows, but the number obtained is proportional to the number you already have.</source>
        <translation>Palikoiden määrä on rajallinen; saat lisää muodostamalla rivejä, mutta saatu määrä on suhteessa siihen, montako sinulla jo on.</translation>
    </message>
    <message>
        <source>You proceed to the next level by creating a row of the length specified by  the &apos;blocks to next level&apos; display.  This number starts at 3 and increases to a maximum of 5.  At the higher levels you get more points, but the timer is faster.</source>
        <translation>Pääset seuraavalle tasolle muodostamalla rivin, jonka pituus näkyy kohdassa ”Seuraavaan tasoon”. Luku on aluksi 3 ja kasvaa enintään viiteen. Ylemmillä tasoilla saat enemmän pisteitä, mutta lähtölaskenta on nopeampi.</translation>
    </message>
    <message>
        <source>In strategic mode, all blocks in a row are cycled on one when hit.</source>
        <translation>Strategisessa tyylissä osuman saaneen jonon kaikki palikat siirtyvät värikierrossa yhden askeleen eteenpäin.</translation>
    </message>
    <message>
        <source>You have a limited number of blocks to complete your task, and receive more on the next level.</source>
        <translation>Sinulla on rajallinen määrä palikoita tehtävän suorittamiseen, ja saat lisää seuraavalla tasolla.</translation>
    </message>
    <message>
        <source>You proceed to the next level by reducing the number of blocks on the screen below 8.</source>
        <translation>Pääset seuraavalle tasolle, kun ruudulla on alle 8 palikkaa.</translation>
    </message>
    <message>
        <source>Rules, pictures, sounds and tune made for this edition of the game. Written in C++ with Qt, SDL and FluidSynth.</source>
        <translation>Säännöt, kuvat, äänet ja sävelmä on tehty tätä peliversiota varten. Kirjoitettu C++:lla käyttäen Qt:ta, SDL:ää ja FluidSynthiä.</translation>
    </message>
</context>
<context>
    <name>gyrell::TNewhigh</name>
    <message>
        <source>New High Score!</source>
        <translation>Uusi ennätys!</translation>
    </message>
    <message>
        <source>Enter your name:</source>
        <translation>Kirjoita nimesi:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Your score of %1 takes place %2 of %3 in the high scores.</source>
        <translation>Tuloksesi %1 yltää ennätyslistalla sijalle %2 (sijoja %3).</translation>
    </message>
    <message>
        <source>That character cannot be kept in a name.</source>
        <translation>Tätä merkkiä ei voi käyttää nimessä.</translation>
    </message>
</context>
<context>
    <name>gyrell::TPreferencesdialog</name>
    <message>
        <source>Preferences</source>
        <translation>Asetukset</translation>
    </message>
    <message>
        <source>Starting level</source>
        <translation>Aloitustaso</translation>
    </message>
    <message>
        <source>Level 1</source>
        <translation>Taso 1</translation>
    </message>
    <message>
        <source>Level 5</source>
        <translation>Taso 5</translation>
    </message>
    <message>
        <source>Level 10</source>
        <translation>Taso 10</translation>
    </message>
    <message>
        <source>Sound</source>
        <translation>Äänet</translation>
    </message>
    <message>
        <source>Music</source>
        <translation>Musiikki</translation>
    </message>
    <message>
        <source>Training mode</source>
        <translation>Harjoitustila</translation>
    </message>
    <message>
        <source>Game style</source>
        <translation>Pelityyli</translation>
    </message>
    <message>
        <source>Arcade (Timer active, fired block changes the blocks it hits)</source>
        <translation>Arcade (lähtölaskenta käytössä, ammuttu palikka muuttaa palikat, joihin se osuu)</translation>
    </message>
    <message>
        <source>Strategy (Timer inactive, fired block changes all blocks in its path)</source>
        <translation>Strateginen (ei lähtölaskentaa, ammuttu palikka muuttaa kaikki reitillään olevat palikat)</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Peru</translation>
    </message>
    <message>
        <source>In training mode, the timer does not run and the block limit does not apply, but you do not score any points.  Are you sure you want to enable it?</source>
        <translation>Harjoitustilassa lähtölaskenta ei ole käynnissä eikä palikkarajoitusta ole, mutta et saa pisteitä. Haluatko varmasti ottaa sen käyttöön?</translation>
    </message>
</context>
<context>
    <name>gyrell::Viewmenu</name>
    <message>
        <source>Colour &amp;symbols</source>
        <translation>&amp;Värisymbolit</translation>
    </message>
    <message>
        <source>&amp;Language</source>
        <extracomment>The View menu&apos;s submenu of languages.</extracomment>
        <translation>K&amp;ieli</translation>
    </message>
    <message>
        <source>System default</source>
        <extracomment>The language the desktop is set to.</extracomment>
        <translation>Järjestelmän kieli</translation>
    </message>
</context>
<context>
    <name>gyrell::Zoom</name>
    <message>
        <source>Zoom &amp;In</source>
        <translation>&amp;Suurenna</translation>
    </message>
    <message>
        <source>Zoom &amp;Out</source>
        <translation>&amp;Pienennä</translation>
    </message>
    <message>
        <source>&amp;Actual Size</source>
        <translation>&amp;Todellinen koko</translation>
    </message>
</context>
</TS>
