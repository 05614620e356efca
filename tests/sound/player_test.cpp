// SPDX-License-Identifier: GPL-3.0-or-later
// The contract the game relies on, checked on both real kinds of player with SDL's dummy output.
#include "mediaerror.h"
#include "midiplayer.h"
#include "testsounds.h"
#include "waveplayer.h"

#include <gtest/gtest.h>

#include <memory>

namespace gyrell {
namespace {

using namespace std::chrono_literals;
using testing::waitUntil;

// Runs the same table of step sequences against a wave player and a MIDI player, both driven by a
// real audio device. Each case performs its steps, takes one reading of position and length, and
// then watches whether the position changes without further calls. Playback advances independently
// of the test, so the checks wait for conditions and allow ranges wherever an exact position
// cannot be known. Separate tests below cover the tune's length, its release tail and a soundfont
// that cannot be loaded.
enum class Kind { Wave, Midi };

enum class Step { Play, Stop, Rewind, Close, Enable, Disable, WaitMoving, WaitEnd, Remember };

// What the player must show after the steps: where it stands, and whether it moves on by itself.
enum class Where { Start, Between, End, Remembered, NotAtEnd };
enum class Motion { Still, Moving };

// One row of the table. The steps run in order on a newly built player, after autoRewind has been
// set.
struct Contractcase {
    const char* name;
    bool autoRewind;
    std::vector<Step> steps;
    Where where;
    Motion motion;
};

class Playercontract : public ::testing::TestWithParam<std::tuple<Kind, Contractcase>> {
protected:
    void SetUp() override
    {
        if (std::get<Kind>(GetParam()) == Kind::Wave)
            player = std::make_unique<Waveplayer>(device, "test.wav", testing::toneWave(0.4), 1.0f);
        else
            player = std::make_unique<Midiplayer>(device, "test.mid", testing::shortTune(1), 1.0f);
    }

    // Declared before the player so that it is destroyed after it; the player is built on this
    // device and must not outlive it.
    Audiodevice device;
    std::unique_ptr<Player> player;
};

TEST_P(Playercontract, holds)
{
    const auto& c = std::get<Contractcase>(GetParam());
    Player& p = *player;
    p.setAutoRewind(c.autoRewind);
    // Only a case with a Remember step gives this a meaning, so Where::Remembered needs that step
    // among its own.
    std::int64_t remembered = -1;
    for (Step step : c.steps) {
        switch (step) {
        case Step::Play: p.Play(); break;
        case Step::Stop: p.Stop(); break;
        case Step::Rewind: p.Rewind(); break;
        case Step::Close: p.Close(); break;
        case Step::Enable: p.setEnabled(true); break;
        case Step::Disable: p.setEnabled(false); break;
        // Waits until some sound has really been rendered, as Play alone may return with the
        // position still at 0. Cases that expect Between rely on this before they stop or disable
        // the player.
        case Step::WaitMoving: ASSERT_TRUE(waitUntil([&] { return p.Position() > 0; })); break;
        case Step::WaitEnd: ASSERT_TRUE(waitUntil([&] { return p.Position() == p.Length(); })); break;
        case Step::Remember: remembered = p.Position(); break;
        }
    }

    const auto position = p.Position();
    const auto length = p.Length();
    switch (c.where) {
    case Where::Start: EXPECT_EQ(position, 0); break;
    case Where::Between: EXPECT_GT(position, 0); EXPECT_LT(position, length); break;
    case Where::End: EXPECT_EQ(position, length); break;
    // The device may render more between the resuming Play and this reading, so the position may
    // already be past the remembered one. A smaller value would mean that playback had started
    // over.
    case Where::Remembered: EXPECT_GE(position, remembered); EXPECT_LT(position, length); break;
    // Used right after a Play from the start, when the position may still be 0 or may have moved
    // on; both are right, and only the end is excluded.
    case Where::NotAtEnd: EXPECT_LT(position, length); break;
    }
    if (c.motion == Motion::Moving) {
        EXPECT_TRUE(waitUntil([&] { return p.Position() != position; }, 2s)) << "stands still at " << position;
    } else {
        // One equal reading straight away would prove nothing, since the device advances in whole
        // buffers; the pause gives a player that is still running time to move.
        testing::pause(60ms);
        EXPECT_EQ(p.Position(), position) << "moved on by itself";
    }
}

using enum Step;

// Combines two kinds with thirteen cases into 26 tests. Cases that wait for the end and expect to
// find the player there have AutoRewind off.
INSTANTIATE_TEST_SUITE_P(
    BothKinds, Playercontract,
    ::testing::Combine(
        ::testing::Values(Kind::Wave, Kind::Midi),
        ::testing::Values(
            Contractcase{"AFreshPlayerStandsAtTheStart", true, {}, Where::Start, Motion::Still},
            Contractcase{"PlayGoesOnByItself", true, {Play}, Where::NotAtEnd, Motion::Moving},
            Contractcase{"PlaybackStopsAtTheEndWithPositionEqualToLength", false, {Play, WaitEnd}, Where::End, Motion::Still},
            Contractcase{"StopKeepsThePosition", true, {Play, WaitMoving, Stop}, Where::Between, Motion::Still},
            Contractcase{"PlayAfterStopResumesWhereItStopped", true, {Play, WaitMoving, Stop, Remember, Play},
                         Where::Remembered, Motion::Moving},
            Contractcase{"RewindGoesToTheStartWithoutPlaying", true, {Play, WaitMoving, Rewind}, Where::Start, Motion::Still},
            Contractcase{"RewindAtTheEndGoesToTheStart", false, {Play, WaitEnd, Rewind}, Where::Start, Motion::Still},
            Contractcase{"PlayAfterRewindAtTheEndStartsOver", false, {Play, WaitEnd, Rewind, Play}, Where::NotAtEnd, Motion::Moving},
            Contractcase{"PlayAtTheEndWithAutoRewindStartsOver", true, {Play, WaitEnd, Play}, Where::NotAtEnd, Motion::Moving},
            Contractcase{"PlayAtTheEndWithoutAutoRewindStaysAtTheEnd", false, {Play, WaitEnd, Play}, Where::End, Motion::Still},
            Contractcase{"EnablingDoesNotPlay", true, {Enable}, Where::Start, Motion::Still},
            Contractcase{"DisablingDoesNotStop", true, {Play, WaitMoving, Disable}, Where::Between, Motion::Moving},
            // Length 0 too, so position and length are equal.
            Contractcase{"AClosedPlayerAnswersZeroAndStaysSilent", true, {Play, WaitMoving, Close, Play, Rewind, Play},
                         Where::End, Motion::Still})),
    [](const auto& info) {
        // Both kinds share the case names, and GoogleTest needs unique ones, hence the prefix, as
        // in Wave_StopKeepsThePosition and Midi_StopKeepsThePosition.
        return std::string(std::get<Kind>(info.param) == Kind::Wave ? "Wave_" : "Midi_") +
               std::get<Contractcase>(info.param).name;
    });

TEST(Midiplayertiming, knowsItsLengthBeforeTheFirstRender)
{
    Audiodevice device;
    // With the device paused nothing is rendered, so the length has to be known from construction:
    // three units of 480 ticks, 1440 in all.
    device.pause(true);
    Midiplayer tune(device, "test.mid", testing::shortTune(3), 1.0f);
    EXPECT_EQ(tune.Length(), 3 * 480);
    EXPECT_EQ(tune.Position(), 0);
}

// Stopping in the release tail past the last tick and playing on must not start the player at a
// negative tick: the tune stays at its end until it is rewound, and then plays from the start.
TEST(Midiplayertiming, stopInTheReleaseTailThenRewindAndPlayStartsAgain)
{
    Audiodevice device;
    Midiplayer tune(device, "test.mid", testing::shortTune(1), 1.0f);
    tune.setAutoRewind(false);
    tune.Play();
    ASSERT_TRUE(waitUntil([&] { return tune.Position() == tune.Length(); }));
    // The position already equals the length here, but the last note may still be fading; the
    // pause puts the Stop inside that tail.
    testing::pause(100ms);
    tune.Stop();
    tune.Play();
    EXPECT_EQ(tune.Position(), tune.Length());
    tune.Rewind();
    tune.Play();
    // A position strictly between the two ends can only come from a tune that started over, since
    // it stood at its length before the Rewind.
    EXPECT_TRUE(waitUntil([&] { return tune.Position() > 0 && tune.Position() < tune.Length(); }));
}

TEST(Midiplayeropen, aMissingSoundfontIsAMediaErrorOfTheTune)
{
    Audiodevice device;
    try {
        // The constructor itself has to throw, and the message checked below must begin with the
        // tune's name rather than the soundfont's.
        Midiplayer tune(device, "Gyrell1.mid", testing::shortTune(1), 1.0f, "/nonexistent/TimGM6mb.sf2");
        FAIL() << "opened";
    } catch (const MediaError& e) {
        EXPECT_STREQ(e.what(), "Gyrell1.mid: cannot load the General MIDI soundfont /nonexistent/TimGM6mb.sf2");
    }
}

}  // namespace
}  // namespace gyrell
