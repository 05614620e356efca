// SPDX-License-Identifier: GPL-3.0-or-later
// The five real players together: the switches and the loop on real playback, and the media errors.
#include "soundboard.h"
#include "testsounds.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>

#include <sys/stat.h>

namespace gyrell {
namespace {

using namespace std::chrono_literals;
using testing::switches;
using testing::waitUntil;


// Builds real Soundboards over short generated files, works their switches and requests, and
// watches Position while the audio thread plays. A board takes its reader in the constructor and
// raises MediaError from there, so the files and the audio driver have to be changed before the
// board is built. Two tables of unusable files compare the exact error text: one through a whole
// board reading from memory, the other through Directoryreader on real directory entries. With SDL
// pointed at a driver that does not exist, a board still opens, stays silent and still reports
// broken files.
class Board : public ::testing::Test {
protected:
    testing::Memoryfiles files;
};

TEST_F(Board, opensWithEveryPlayerDisabledAndOnlyTheTuneWithoutAutoRewind)
{
    Soundboard board(files);
    for (Player* p : {static_cast<Player*>(&board.MediaPlayer1), static_cast<Player*>(&board.Firesound),
                      static_cast<Player*>(&board.Eliminatesound), static_cast<Player*>(&board.Nextlevelsound),
                      static_cast<Player*>(&board.Blaatsound)}) {
        EXPECT_FALSE(p->Enabled());
        EXPECT_EQ(p->Position(), 0);
        EXPECT_GT(p->Length(), 0);
    }
    EXPECT_FALSE(board.MediaPlayer1.AutoRewind());
    EXPECT_TRUE(board.Firesound.AutoRewind());
}

TEST_F(Board, musicSwitchedOffAndOnResumesWhereItStopped)
{
    // Eight beats at 120 bpm are four seconds, against one second for the default tune, which
    // leaves enough to play after the stop and again after the resume.
    files.files["Gyrell1.mid"] = testing::shortTune(8);
    Soundboard board(files);
    board.checkprefs(switches(0, 1));
    ASSERT_TRUE(waitUntil([&] { return board.MediaPlayer1.Position() > 200; }));
    board.checkprefs(switches(0, 0));
    const auto stoppedAt = board.MediaPlayer1.Position();
    testing::pause(100ms);
    EXPECT_EQ(board.MediaPlayer1.Position(), stoppedAt);
    board.checkprefs(switches(0, 1));
    // Not an equality: the audio thread may already have moved the tune on between the switch and
    // this read.
    EXPECT_GE(board.MediaPlayer1.Position(), stoppedAt);
    EXPECT_TRUE(waitUntil([&] { return board.MediaPlayer1.Position() > stoppedAt; }));
}

TEST_F(Board, aTuneAtItsEndIsRewoundAndPlayedByTheNextLoopmusic)
{
    Soundboard board(files);
    board.checkprefs(switches(0, 1));
    ASSERT_TRUE(waitUntil([&] { return board.MediaPlayer1.Position() == board.MediaPlayer1.Length(); }));
    testing::pause(50ms);
    EXPECT_EQ(board.MediaPlayer1.Position(), board.MediaPlayer1.Length()) << "the tune restarted by itself";
    board.Loopmusic();
    EXPECT_LT(board.MediaPlayer1.Position(), board.MediaPlayer1.Length());
    // Over the next buffers, while what was rendered before the rewind is still being heard, the tune
    // must not look as if it were at its end again, or the next ticks would rewind it over and over.
    for (int i = 0; i < 15; ++i) {
        testing::pause(10ms);
        ASSERT_LT(board.MediaPlayer1.Position(), board.MediaPlayer1.Length()) << "after " << 10 * (i + 1) << " ms";
    }
    // The checks above would also pass for a tune stuck at 0; this one needs it to really play
    // again.
    EXPECT_TRUE(waitUntil([&] { return board.MediaPlayer1.Position() > 0; }));
}

TEST_F(Board, switchingSoundOffLetsAPlayingEffectFinish)
{
    Soundboard board(files);
    board.checkprefs(switches(1, 0));
    board.request(Sound::Nextlevel);
    // Disabling straight after the request: the flag stops new requests but not a playback already
    // begun, so both waits below must still succeed.
    board.checkprefs(switches(0, 0));
    EXPECT_TRUE(waitUntil([&] { return board.Nextlevelsound.Position() > 0; }));
    EXPECT_TRUE(waitUntil([&] { return board.Nextlevelsound.Position() == board.Nextlevelsound.Length(); }));
    // The effect is now disabled and at its end. Had this request reached the player, Play would
    // have rewound it and Position would have dropped below Length.
    board.request(Sound::Nextlevel);
    testing::pause(30ms);
    EXPECT_EQ(board.Nextlevelsound.Position(), board.Nextlevelsound.Length());
}

TEST_F(Board, shutdownLeavesEveryPlayerClosed)
{
    Soundboard board(files);
    board.checkprefs(switches(1, 1));
    board.request(Sound::Fire);
    board.shutdown();
    EXPECT_EQ(board.MediaPlayer1.Length(), 0);
    EXPECT_EQ(board.Firesound.Length(), 0);
    board.Loopmusic();   // a tick after the quit must not bring anything back
    board.request(Sound::Eliminate);
    EXPECT_EQ(board.Eliminatesound.Position(), 0);
}

struct Failcase {
    const char* name;
    const char* file;
    // An engaged but empty vector is another case: the file exists and holds no bytes, which gives
    // "the file is empty" instead of "No such file or directory".
    std::optional<testing::Bytes> bytes;   // none: the file is missing
    const char* message;
};

class Mediaerror : public ::testing::TestWithParam<Failcase> {};

TEST_P(Mediaerror, namesTheFileAndTheReason)
{
    testing::Memoryfiles files;
    const auto& c = GetParam();
    if (c.bytes)
        files.files[c.file] = *c.bytes;
    else
        files.files.erase(c.file);
    try {
        Soundboard board(files);
        FAIL() << "opened";
    } catch (const MediaError& e) {
        EXPECT_STREQ(e.what(), c.message);
    }
}

testing::Bytes text(const char* s) { return testing::Bytes(s, s + std::strlen(s)); }

// A PCM wave file of 16-bit samples whose data chunk holds dataBytes zero bytes.
testing::Bytes wave(std::uint32_t rate, std::uint16_t channels, std::uint32_t dataBytes)
{
    testing::Bytes b;
    auto tag = [&b](const char* t) {
        for (int i = 0; i < 4; ++i)
            b.push_back(static_cast<std::uint8_t>(t[i]));
    };
    // Writes n bytes of v, lowest first as RIFF requires: 44100 is 0xAC44, so le(44100, 4) gives
    // 44 AC 00 00.
    auto le = [&b](std::uint32_t v, int n) {
        for (int i = 0; i < n; ++i)
            b.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
    };
    tag("RIFF");
    // The RIFF size leaves out the tag and the size field themselves: 44 header bytes less those 8
    // are 36, plus the data.
    le(36 + dataBytes, 4);
    tag("WAVE");
    tag("fmt ");
    le(16, 4);
    le(1, 2);
    le(channels, 2);
    le(rate, 4);
    le(rate * channels * 2, 4);
    le(channels * 2u, 2);
    le(16, 2);
    tag("data");
    le(dataBytes, 4);
    b.resize(b.size() + dataBytes);
    return b;
}

// "MThd..." has the right first four bytes and fails later as truncated, while "hello" already
// fails as no MIDI file. A stereo frame takes 4 bytes, so 2 data bytes hold no whole frame and
// count as no sound. The length follows from the file's own rate: 2 * 61 bytes are 61 samples, at
// 1 Hz 61 seconds, one over the limit of 60; 20000 bytes are 10000 seconds.
INSTANTIATE_TEST_SUITE_P(
    EveryFile, Mediaerror,
    ::testing::Values(
        Failcase{"MissingTune", "Gyrell1.mid", {}, "Gyrell1.mid: No such file or directory"},
        Failcase{"MissingLaunch", "gyrell1.wav", {}, "gyrell1.wav: No such file or directory"},
        Failcase{"MissingElimination", "gyrell2.wav", {}, "gyrell2.wav: No such file or directory"},
        Failcase{"MissingNextlevel", "gyrell3.wav", {}, "gyrell3.wav: No such file or directory"},
        Failcase{"MissingBlocked", "gyrell4.wav", {}, "gyrell4.wav: No such file or directory"},
        Failcase{"TuneNotMidi", "Gyrell1.mid", text("MThd but not really a tune"), "Gyrell1.mid: the file is truncated"},
        Failcase{"TuneIsText", "Gyrell1.mid", text("hello"), "Gyrell1.mid: not a Standard MIDI File"},
        Failcase{"EffectIsText", "gyrell3.wav", text("this is no wave"), "gyrell3.wav: Could not find RIFF or WAVE identifiers (not a Waveform file)"},
        Failcase{"EmptyTune", "Gyrell1.mid", testing::Bytes{}, "Gyrell1.mid: the file is empty"},
        Failcase{"EmptyEffect", "gyrell1.wav", testing::Bytes{}, "gyrell1.wav: the file is empty"},
        Failcase{"EffectWithEmptyData", "gyrell2.wav", wave(44100, 1, 0), "gyrell2.wav: the wave file holds no sound"},
        Failcase{"EffectWithHalfAFrame", "gyrell2.wav", wave(44100, 2, 2), "gyrell2.wav: the wave file holds no sound"},
        // At one sample a second a few bytes would become minutes of sound at the device's rate.
        Failcase{"EffectAtOneHertz", "gyrell4.wav", wave(1, 1, 2 * (Maxwaveseconds + 1)),
                 "gyrell4.wav: the sound is too long (61 seconds; an effect may last at most 60)"},
        Failcase{"EffectAtOneHertzOfTwentyKilobytes", "gyrell4.wav", wave(1, 1, 20000),
                 "gyrell4.wav: the sound is too long (10000 seconds; an effect may last at most 60)"}),
    [](const auto& info) { return std::string(info.param.name); });

struct Diskcase {
    const char* name;
    std::function<void(const std::filesystem::path&)> make;   // puts something at the path
    const char* message;
};

class Mediaerrorfromdisk : public ::testing::TestWithParam<Diskcase> {};

// Each of these once crashed, hung or exhausted memory at start-up instead of showing the error.
TEST_P(Mediaerrorfromdisk, aFileThatCannotBeReadNamesTheFileAndTheReason)
{
    const auto dir = std::filesystem::path(::testing::TempDir()) / "gyrell-unreadable";
    // All rows use the same path; what an interrupted run left there would make mkfifo or
    // create_symlink fail.
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    GetParam().make(dir / "gyrell2.wav");
    try {
        Directoryreader(dir).read("gyrell2.wav");
        // ADD_FAILURE records the failure without returning, so the directory is still removed
        // below.
        ADD_FAILURE() << "read";
    } catch (const MediaError& e) {
        EXPECT_STREQ(e.what(), GetParam().message);
    }
    std::filesystem::remove_all(dir);
}

void sparseFile(const std::filesystem::path& path, std::uintmax_t size)
{
    // resize_file needs an existing file, so an empty one is created and closed first. The added
    // range reads as zeros and, where the file system supports holes, takes almost no disk space
    // even at 4 GB.
    std::ofstream(path).close();
    std::filesystem::resize_file(path, size);
}

// Sizes in the message are in units of 1048576 bytes and rounded up: 4 << 30 bytes are 4096 MB,
// and the limit plus one byte becomes 65 MB, since 64 would read as if the file were allowed.
INSTANTIATE_TEST_SUITE_P(
    Unreadable, Mediaerrorfromdisk,
    ::testing::Values(
        // It opens, but reading fails, whoever runs the test.
        Diskcase{"Directory", [](const auto& p) { std::filesystem::create_directory(p); }, "gyrell2.wav: Is a directory"},
        // Opening a pipe for reading waits for a writer.
        Diskcase{"Pipe", [](const auto& p) { ASSERT_EQ(mkfifo(p.c_str(), 0600), 0); },
                 "gyrell2.wav: not a sound file but a device, pipe or socket"},
        // Endless.
        Diskcase{"LinkToDevZero", [](const auto& p) { std::filesystem::create_symlink("/dev/zero", p); },
                 "gyrell2.wav: not a sound file but a device, pipe or socket"},
        Diskcase{"FourGigabytes", [](const auto& p) { sparseFile(p, 4ull << 30); },
                 "gyrell2.wav: the file is too large for a sound (4096 MB; at most 64 MB)"},
        Diskcase{"OneByteOverTheLimit", [](const auto& p) { sparseFile(p, Maxsoundfilebytes + 1); },
                 "gyrell2.wav: the file is too large for a sound (65 MB; at most 64 MB)"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Soundfilesize, aFileOfTheLimitIsReadWhole)
{
    const auto dir = std::filesystem::path(::testing::TempDir()) / "gyrell-limit";
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    // With the row one byte over, this pins the limit as inclusive. The content is all zeros and
    // no wave, which does not matter because the reader returns bytes without decoding them.
    sparseFile(dir / "gyrell1.wav", Maxsoundfilebytes);
    EXPECT_EQ(Directoryreader(dir).read("gyrell1.wav").size(), Maxsoundfilebytes);
    std::filesystem::remove_all(dir);
}

TEST(Mediaerrorfromcwd, theDefaultBoardReadsTheFilesFromTheCurrentDirectory)
{
    const auto dir = std::filesystem::path(::testing::TempDir()) / "gyrell-cwd";
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    const testing::Memoryfiles files;
    for (const auto& [name, bytes] : files.files)
        if (name != "gyrell4.wav")
            std::ofstream(dir / name, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()),
                                                             static_cast<std::streamsize>(bytes.size()));
    // The current directory belongs to the whole process: it is put back before the removal, and
    // the failure branch does not return, so later tests start where they expect.
    const auto before = std::filesystem::current_path();
    std::filesystem::current_path(dir);
    try {
        Soundboard board;
        ADD_FAILURE() << "opened without gyrell4.wav";
    } catch (const MediaError& e) {
        EXPECT_STREQ(e.what(), "gyrell4.wav: No such file or directory");
    }
    std::filesystem::current_path(before);
    std::filesystem::remove_all(dir);
}

// SDL's driver for as long as it lives, put back afterwards.
class Audiodriver {
public:
    // Has to be built before the Soundboard, since deviceAvailable is already settled when that
    // constructor returns. Declared first in a test, it is also destroyed last, after the board.
    explicit Audiodriver(const char* name)
    {
        // Copied into a string because the setenv below may overwrite what the getenv pointer
        // refers to.
        if (const char* before = std::getenv("SDL_AUDIODRIVER"))
            saved = before;
        setenv("SDL_AUDIODRIVER", name, 1);
    }
    ~Audiodriver()
    {
        if (saved)
            setenv("SDL_AUDIODRIVER", saved->c_str(), 1);
        else
            unsetenv("SDL_AUDIODRIVER");
    }

private:
    std::optional<std::string> saved;
};

// Without an output the game plays silently; it says so once, the first time a switch is on, and the
// tune does not keep the ticks awake for a loop nobody hears.
TEST(Nodevice, theBoardOpensSilentAndSaysSoOnceWhenASwitchIsOn)
{
    const Audiodriver driver("nosuchdriver");
    testing::Memoryfiles files;
    Soundboard board(files);
    EXPECT_FALSE(board.deviceAvailable());
    struct Step {
        std::uint8_t sound, music;
        bool tell;
    };
    // Order counts, as the board remembers that it has told: both off says nothing, the first
    // switch on tells, and later steps stay quiet even when the other switch comes on for the
    // first time.
    for (const Step step : {Step{0, 0, false}, Step{0, 1, true}, Step{1, 0, false}, Step{1, 1, false}}) {
        board.checkprefs(switches(step.sound, step.music));
        EXPECT_EQ(board.tellNoDevice(switches(step.sound, step.music)), step.tell)
            << int(step.sound) << int(step.music);
    }
    EXPECT_TRUE(board.MediaPlayer1.Enabled());
    EXPECT_FALSE(board.musicOn());
    for (int tick = 0; tick < 10; ++tick)
        board.Loopmusic();
    board.request(Sound::Fire);
    board.shutdown();
}

TEST(Nodevice, aBrokenFileIsStillAMediaError)
{
    const Audiodriver driver("nosuchdriver");
    testing::Memoryfiles files;
    // Files are still read and checked without a device, so the silence does not hide a broken
    // one.
    files.files["gyrell3.wav"] = {'R', 'I', 'F', 'F'};
    EXPECT_THROW(Soundboard board(files), MediaError);
    files.files.erase("Gyrell1.mid");
    EXPECT_THROW(Soundboard board(files), MediaError);
}

TEST(Nodevice, aDeviceThatOpensNeedsNoNotice)
{
    testing::Memoryfiles files;
    Soundboard board(files);
    ASSERT_TRUE(board.deviceAvailable());
    EXPECT_FALSE(board.tellNoDevice(switches(1, 1)));
}

}  // namespace
}  // namespace gyrell
