// SPDX-License-Identifier: GPL-3.0-or-later
// The audio device rests while nothing plays and wakes when a sound starts, on SDL's dummy driver.
#include "audiodevice.h"
#include "soundboard.h"
#include "testsounds.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cmath>
#include <vector>

namespace gyrell {
namespace {

using testing::switches;
using testing::waitUntil;

// Plays a number of buffers of one constant sample value, then leaves the mix alone.
class Constantvoice final : public Voice {
public:
    explicit Constantvoice(Audiodevice& device) : device_(device) { device_.attach(*this); }
    ~Constantvoice() override { device_.detach(*this); }

    void start(int buffers, float value)
    {
        Audiodevice::Lock lock(device_);
        left_ = buffers;
        value_ = value;
    }
    int played() const { return played_; }

private:
    bool render(float* mix, int frames) override
    {
        if (left_ == 0)
            return false;
        for (int i = 0; i < frames * Audiodevice::Channels; ++i)
            mix[i] += value_;
        --left_;
        ++played_;
        return true;
    }

    Audiodevice& device_;
    int left_ = 0;
    float value_ = 0;
    std::atomic<int> played_ = 0;
};

TEST(Audiodevice, mixTellsWhetherAnyVoiceWroteEvenASilentSample)
{
    Audiodevice device;
    device.pause(true);   // the test calls the mix itself
    Constantvoice voice(device);
    std::vector<std::uint8_t> out(Audiodevice::Bufferframes * Audiodevice::Channels * sizeof(std::int16_t), 0xAA);
    struct Case {
        int buffers;
        float value;
        bool sounding;
    };
    for (const Case c : {Case{0, 0.5f, false}, Case{1, 0.0f, true}, Case{1, 0.25f, true}}) {
        voice.start(c.buffers, c.value);
        EXPECT_EQ(device.mix(out.data(), static_cast<int>(out.size())), c.sounding) << c.value;
        const auto* samples = reinterpret_cast<const std::int16_t*>(out.data());
        EXPECT_EQ(samples[0], c.buffers ? std::lrint(c.value * 32767.0f) : 0) << c.value;
    }
}

// A voice playing digital silence is still playing: resting then would freeze it until the next lock.
TEST(Audiodevice, restsWithNothingToPlayWakesForASoundAndNotBeforeItsSilentPartEnds)
{
    Audiodevice device;
    Constantvoice voice(device);
    ASSERT_TRUE(waitUntil([&] { return device.resting(); }));

    voice.start(3, 0.25f);
    ASSERT_TRUE(waitUntil([&] { return voice.played() == 3; })) << "the sound did not wake the device";
    ASSERT_TRUE(waitUntil([&] { return device.resting(); }));

    voice.start(20, 0.0f);
    EXPECT_TRUE(waitUntil([&] { return voice.played() == 23; })) << "the device rested inside a silent sound";
    EXPECT_TRUE(waitUntil([&] { return device.resting(); }));
    // Going out of scope closes a resting device; a hang here is a deadlock with its thread.
}

TEST(Audiodevice, theGameRestsTheDeviceWhenAnEffectHasPlayedAndTheTuneIsStopped)
{
    testing::Memoryfiles files;
    files.files["gyrell1.wav"] = testing::toneWave(0.05);
    files.files["Gyrell1.mid"] = testing::shortTune(8);
    Soundboard board(files);
    ASSERT_TRUE(waitUntil([&] { return board.device().resting(); }));

    board.checkprefs(switches(1, 0));
    board.request(Sound::Fire);
    ASSERT_TRUE(waitUntil([&] { return board.Firesound.Position() == board.Firesound.Length(); }));
    EXPECT_TRUE(waitUntil([&] { return board.device().resting(); }));

    board.checkprefs(switches(1, 1));
    ASSERT_TRUE(waitUntil([&] { return board.MediaPlayer1.Position() > 100; }));
    EXPECT_FALSE(board.device().resting());
    board.checkprefs(switches(1, 0));
    EXPECT_TRUE(waitUntil([&] { return board.device().resting(); })) << "the stopped tune kept the device awake";
}

}  // namespace
}  // namespace gyrell
