// The five real players together: the switches and the loop on real playback, and the media errors.
#include "soundboard.h"
#include "testsounds.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>

namespace gyrell {
namespace {

using namespace std::chrono_literals;
using testing::switches;
using testing::waitUntil;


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
    files.files["Gyrell1.mid"] = testing::shortTune(8);
    Soundboard board(files);
    board.checkprefs(switches(0, 1));
    ASSERT_TRUE(waitUntil([&] { return board.MediaPlayer1.Position() > 200; }));
    board.checkprefs(switches(0, 0));
    const auto stoppedAt = board.MediaPlayer1.Position();
    testing::pause(100ms);
    EXPECT_EQ(board.MediaPlayer1.Position(), stoppedAt);
    board.checkprefs(switches(0, 1));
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
    EXPECT_TRUE(waitUntil([&] { return board.MediaPlayer1.Position() > 0; }));
}

TEST_F(Board, switchingSoundOffLetsAPlayingEffectFinish)
{
    Soundboard board(files);
    board.checkprefs(switches(1, 0));
    board.request(Sound::Nextlevel);
    board.checkprefs(switches(0, 0));
    EXPECT_TRUE(waitUntil([&] { return board.Nextlevelsound.Position() > 0; }));
    EXPECT_TRUE(waitUntil([&] { return board.Nextlevelsound.Position() == board.Nextlevelsound.Length(); }));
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
    testing::Bytes bytes;   // empty: the file is missing
    const char* message;
};

class Mediaerror : public ::testing::TestWithParam<Failcase> {};

TEST_P(Mediaerror, namesTheFileAndTheReason)
{
    testing::Memoryfiles files;
    const auto& c = GetParam();
    if (c.bytes.empty())
        files.files.erase(c.file);
    else
        files.files[c.file] = c.bytes;
    try {
        Soundboard board(files);
        FAIL() << "opened";
    } catch (const MediaError& e) {
        EXPECT_STREQ(e.what(), c.message);
    }
}

testing::Bytes text(const char* s) { return testing::Bytes(s, s + std::strlen(s)); }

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
        Failcase{"EffectIsText", "gyrell3.wav", text("this is no wave"), "gyrell3.wav: Could not find RIFF or WAVE identifiers (not a Waveform file)"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Mediaerrorfromdisk, aFileThatCannotBeReadNamesTheFileAndTheSystemsReason)
{
    const auto dir = std::filesystem::path(::testing::TempDir()) / "gyrell-unreadable";
    std::filesystem::remove_all(dir);
    // A directory under the file's name: it opens, but reading fails, whoever runs the test.
    std::filesystem::create_directories(dir / "gyrell2.wav");
    try {
        Directoryreader(dir).read("gyrell2.wav");
        FAIL() << "read";
    } catch (const MediaError& e) {
        EXPECT_STREQ(e.what(), "gyrell2.wav: Is a directory");
    }
    std::filesystem::remove_all(dir);
}

TEST(Mediaerrorfromdisk, theDefaultBoardReadsTheFilesFromTheCurrentDirectory)
{
    const auto dir = std::filesystem::path(::testing::TempDir()) / "gyrell-cwd";
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    const testing::Memoryfiles files;
    for (const auto& [name, bytes] : files.files)
        if (name != "gyrell4.wav")
            std::ofstream(dir / name, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()),
                                                             static_cast<std::streamsize>(bytes.size()));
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

TEST(Mediaerrorfromdevice, noSuitableOutputIsAMediaError)
{
    const char* before = std::getenv("SDL_AUDIODRIVER");
    const std::string saved = before ? before : "";
    setenv("SDL_AUDIODRIVER", "nosuchdriver", 1);
    testing::Memoryfiles files;
    try {
        Soundboard board(files);
        ADD_FAILURE() << "opened";
    } catch (const MediaError& e) {
        EXPECT_EQ(std::string(e.what()).rfind("Gyrell1.mid: no suitable sound device (", 0), 0u) << e.what();
    }
    if (before)
        setenv("SDL_AUDIODRIVER", saved.c_str(), 1);
    else
        unsetenv("SDL_AUDIODRIVER");
}

}  // namespace
}  // namespace gyrell
