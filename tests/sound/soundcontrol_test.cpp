// SPDX-License-Identifier: GPL-3.0-or-later
// The game's calls on its players: the switches, the tune's loop, the effect requests and the shutdown.
#include "recordingplayer.h"
#include "soundcontrol.h"

#include <gtest/gtest.h>

#include <cstring>

namespace gyrell {
namespace {

using testing::Recordingplayer;
using Log = std::vector<std::string>;

// Checks checkprefs, Loopmusic, playSound and shutdownSound on five recording players in place of
// the real ones. The players append the calls they get to one shared log and move only when a test
// calls advance or setAt, so no audio or timing is involved. A test brings the players into a
// state, clears the log where it compares calls, runs the functions under test and then checks the
// log or the state. The two parameterised suites build on the same fixture.
class Gameside : public ::testing::Test {
protected:
    // Declared before the players, which are built with it, and players comes last because it is
    // made from all five: members are initialised in declaration order.
    Log log;
    Recordingplayer tune{"MediaPlayer1", log, 1000, false};
    Recordingplayer fire{"Firesound", log, 100, true};
    Recordingplayer eliminate{"Eliminatesound", log, 100, true};
    Recordingplayer nextlevel{"Nextlevelsound", log, 100, true};
    Recordingplayer blaat{"Blaatsound", log, 100, true};
    Soundplayers players{tune, fire, eliminate, nextlevel, blaat};

    static Prefsdata prefs(std::uint8_t sound, std::uint8_t music)
    {
        Prefsdata p;
        // Zeroes every other setting, so a test depends on the two switches alone.
        std::memset(&p, 0, sizeof p);
        p.Sound = sound;
        p.Music = music;
        return p;
    }
    void enableAll()
    {
        for (Player* p : {&players.MediaPlayer1, &players.Firesound, &players.Eliminatesound, &players.Nextlevelsound,
                          &players.Blaatsound})
            p->setEnabled(true);
        // Drops the Enabled=on entries just made, so that the expected logs start with the
        // function under test.
        log.clear();
    }
};

struct Prefscase {
    const char* name;
    std::uint8_t sound;
    std::uint8_t music;
    bool musicWasEnabled;
    Log calls;
};

class Checkprefs : public Gameside, public ::testing::WithParamInterface<Prefscase> {};

// The four effect flags are written every time, in this order; the tune is only touched on a change.
TEST_P(Checkprefs, makesExactlyTheseCalls)
{
    const auto& c = GetParam();
    tune.setEnabled(c.musicWasEnabled);
    log.clear();
    checkprefs(players, prefs(c.sound, c.music));
    EXPECT_EQ(log, c.calls);
}

const Log EffectsOn{"Eliminatesound.Enabled=on", "Firesound.Enabled=on", "Nextlevelsound.Enabled=on",
                    "Blaatsound.Enabled=on"};
const Log EffectsOff{"Eliminatesound.Enabled=off", "Firesound.Enabled=off", "Nextlevelsound.Enabled=off",
                     "Blaatsound.Enabled=off"};

Log plus(Log a, const Log& b)
{
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// Turning the tune on enables it before Play; turning it off stops it before it is disabled. Where
// the wanted state is the old one, as with music 1 and a tune already enabled, the log ends after
// the four effect flags.
INSTANTIATE_TEST_SUITE_P(
    EveryCombination, Checkprefs,
    ::testing::Values(
        Prefscase{"BothOffMusicWasOff", 0, 0, false, EffectsOff},
        Prefscase{"BothOffMusicWasOn", 0, 0, true, plus(EffectsOff, {"MediaPlayer1.Stop", "MediaPlayer1.Enabled=off"})},
        Prefscase{"SoundOnlyMusicWasOff", 1, 0, false, EffectsOn},
        Prefscase{"SoundOnlyMusicWasOn", 1, 0, true, plus(EffectsOn, {"MediaPlayer1.Stop", "MediaPlayer1.Enabled=off"})},
        Prefscase{"MusicOnlyMusicWasOff", 0, 1, false, plus(EffectsOff, {"MediaPlayer1.Enabled=on", "MediaPlayer1.Play"})},
        Prefscase{"MusicOnlyMusicWasOn", 0, 1, true, EffectsOff},
        Prefscase{"BothOnMusicWasOff", 1, 1, false, plus(EffectsOn, {"MediaPlayer1.Enabled=on", "MediaPlayer1.Play"})},
        Prefscase{"BothOnMusicWasOn", 1, 1, true, EffectsOn},
        // Any non-zero byte is on, as a hand-edited file may hold.
        Prefscase{"Byte255CountsAsOn", 255, 7, false, plus(EffectsOn, {"MediaPlayer1.Enabled=on", "MediaPlayer1.Play"})}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(Gameside, switchingSoundOffLetsAPlayingEffectFinish)
{
    enableAll();
    fire.Play();
    checkprefs(players, prefs(0, 1));
    EXPECT_TRUE(fire.isPlaying());
    fire.advance(1000);
    EXPECT_EQ(fire.at(), fire.Length());
}

TEST_F(Gameside, musicSwitchedOffAndOnAgainCarriesOnWhereItStopped)
{
    checkprefs(players, prefs(1, 1));
    tune.advance(400);
    checkprefs(players, prefs(1, 0));
    tune.advance(100);   // time passes while it is off
    checkprefs(players, prefs(1, 1));
    EXPECT_TRUE(tune.isPlaying());
    // 400, not 0 or 500: the stop keeps the position, and the 100 that passed while off do not
    // count.
    EXPECT_EQ(tune.at(), 400);
}

TEST_F(Gameside, aTuneAtItsEndIsRewoundAndPlayedByTheNextLoopmusic)
{
    checkprefs(players, prefs(0, 1));
    tune.advance(5000);
    ASSERT_FALSE(tune.isPlaying());
    log.clear();
    Loopmusic(players);
    // Position and Length are equal, so the tune is at its end. Rewind has to come before Play,
    // since this player does not go back by itself.
    EXPECT_EQ(log, (Log{"MediaPlayer1.Position", "MediaPlayer1.Length", "MediaPlayer1.Rewind", "MediaPlayer1.Play"}));
    EXPECT_TRUE(tune.isPlaying());
    EXPECT_EQ(tune.at(), 0);
}

TEST_F(Gameside, loopmusicLeavesAPlayingTuneAlone)
{
    checkprefs(players, prefs(0, 1));
    tune.advance(10);
    log.clear();
    Loopmusic(players);
    EXPECT_EQ(log, (Log{"MediaPlayer1.Position", "MediaPlayer1.Length"}));
}

TEST_F(Gameside, loopmusicAsksNothingWhileMusicIsOff)
{
    // At its end, the tune would be rewound if only the position were tested; the empty log shows
    // that the enabled state is tested first.
    tune.setAt(tune.Length());
    log.clear();
    Loopmusic(players);
    EXPECT_TRUE(log.empty());
}

// The tune's player does not rewind itself: switched on at its end, it waits for the next tick's test.
TEST_F(Gameside, aTuneSwitchedOnAtItsEndStartsAtTheNextTick)
{
    tune.setAt(tune.Length());
    checkprefs(players, prefs(0, 1));
    EXPECT_FALSE(tune.isPlaying());
    Loopmusic(players);
    EXPECT_TRUE(tune.isPlaying());
    EXPECT_EQ(tune.at(), 0);
}

struct Requestcase {
    const char* name;
    Sound sound;
    Log calls;
};

class Effectrequest : public Gameside, public ::testing::WithParamInterface<Requestcase> {};

TEST_P(Effectrequest, makesItsSequenceWhenItsPlayerIsEnabled)
{
    enableAll();
    playSound(players, GetParam().sound);
    EXPECT_EQ(log, GetParam().calls);
}

// The guard comes first: a disabled request does not even stop the launch sound.
TEST_P(Effectrequest, doesNothingAtAllWhenItsPlayerIsDisabled)
{
    enableAll();
    // A Sound added to the enum needs a case here, or guard stays null and is dereferenced below.
    // Only the request's own player is disabled: for Eliminate, Firesound stays enabled and its
    // Stop would show in the log if the guard came late.
    Recordingplayer* guard = nullptr;
    switch (GetParam().sound) {
    case Sound::Fire: guard = &fire; break;
    case Sound::Blaat: guard = &blaat; break;
    case Sound::Eliminate: guard = &eliminate; break;
    case Sound::Nextlevel: guard = &nextlevel; break;
    }
    guard->setEnabled(false);
    log.clear();
    playSound(players, GetParam().sound);
    EXPECT_TRUE(log.empty());
}

// Launch and blocked only play. The other two silence the launch sound first and rewind it, so its
// next play starts at 0.
INSTANTIATE_TEST_SUITE_P(
    EveryRequest, Effectrequest,
    ::testing::Values(
        Requestcase{"Launch", Sound::Fire, {"Firesound.Play"}},
        Requestcase{"Blocked", Sound::Blaat, {"Blaatsound.Play"}},
        Requestcase{"Elimination", Sound::Eliminate, {"Firesound.Stop", "Firesound.Rewind", "Eliminatesound.Play"}},
        Requestcase{"Nextlevel", Sound::Nextlevel, {"Firesound.Stop", "Firesound.Rewind", "Nextlevelsound.Play"}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(Gameside, aLaunchThenAnEliminationCutsTheLaunchSoundAndRewindsIt)
{
    enableAll();
    playSound(players, Sound::Fire);
    fire.advance(30);
    playSound(players, Sound::Eliminate);
    EXPECT_FALSE(fire.isPlaying());
    EXPECT_EQ(fire.at(), 0);
    EXPECT_TRUE(eliminate.isPlaying());
}

TEST_F(Gameside, aLaunchSoundPlayedToItsEndStartsAgainFromTheBeginning)
{
    enableAll();
    playSound(players, Sound::Fire);
    // Past the end of the launch sound. The second request makes only Play, so the return to 0 is
    // the player's own rewinding.
    fire.advance(1000);
    playSound(players, Sound::Fire);
    EXPECT_TRUE(fire.isPlaying());
    EXPECT_EQ(fire.at(), 0);
}

TEST_F(Gameside, shutdownStopsAndClosesEveryPlayerInItsOrderWhateverItsSwitch)
{
    // Only the tune is enabled here, and yet all five are stopped and closed: shutdownSound does
    // not go by the flags. Stop comes before Close for each player.
    tune.setEnabled(true);
    log.clear();
    shutdownSound(players);
    EXPECT_EQ(log, (Log{"MediaPlayer1.Stop", "MediaPlayer1.Close", "Firesound.Stop", "Firesound.Close",
                        "Nextlevelsound.Stop", "Nextlevelsound.Close", "Eliminatesound.Stop", "Eliminatesound.Close",
                        "Blaatsound.Stop", "Blaatsound.Close"}));
}

}  // namespace
}  // namespace gyrell
