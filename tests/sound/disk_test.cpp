// SPDX-License-Identifier: GPL-3.0-or-later
// What is really heard: the mixed output written by SDL's disk driver, measured as RMS.
#include "soundboard.h"
#include "testsounds.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>

namespace gyrell {
namespace {

using testing::switches;
using testing::waitUntil;

constexpr std::uintmax_t Framebytes = 4;                  // 16-bit stereo
constexpr std::uintmax_t Secondbytes = 44100 * Framebytes;
// The driver writes through a stdio buffer, so the size on disk lags what was mixed; offsets taken
// from the size are moved on by this much (about 90 ms of sound).
constexpr std::uintmax_t Margin = 16384;

class Diskoutput : public ::testing::Test {
protected:
    void SetUp() override
    {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        output = std::filesystem::path(::testing::TempDir()) /
                 (std::string("gyrell-") + info->test_suite_name() + "-" + info->name() + ".raw");
        std::filesystem::remove(output);
        setenv("SDL_AUDIODRIVER", "disk", 1);
        setenv("SDL_DISKAUDIOFILE", output.c_str(), 1);
        // With no delay the driver runs far ahead of the test; 1 ms per buffer is about ten times real time.
        setenv("SDL_DISKAUDIODELAY", "1", 1);
        board = std::make_unique<Soundboard>(Directoryreader(GYRELL_SOUND_DIR));
    }
    void TearDown() override
    {
        board.reset();
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        std::filesystem::remove(output);
    }

    std::uintmax_t size() const
    {
        std::error_code ec;
        const auto n = std::filesystem::file_size(output, ec);
        return ec ? 0 : n / Framebytes * Framebytes;
    }
    std::uintmax_t now() const { return size() + Margin; }

    // Root mean square of the output between two offsets, full scale 1, once it has been written.
    double rms(std::uintmax_t from, std::uintmax_t to) const
    {
        EXPECT_TRUE(waitUntil([&] { return size() >= to + Margin; })) << "the output stopped growing";
        std::ifstream in(output, std::ios::binary);
        in.seekg(static_cast<std::streamoff>(from));
        std::vector<std::int16_t> samples((to - from) / 2);
        in.read(reinterpret_cast<char*>(samples.data()), static_cast<std::streamsize>(samples.size() * 2));
        double sum = 0;
        for (auto s : samples)
            sum += double(s) * s;
        return std::sqrt(sum / static_cast<double>(samples.size())) / 32768.0;
    }

    std::filesystem::path output;
    std::unique_ptr<Soundboard> board;
};


TEST_F(Diskoutput, theTuneIsHeardWhilePlayingAndSilenceFollowsStop)
{
    const auto before = now();
    EXPECT_EQ(rms(before, before + Secondbytes / 4), 0.0) << "a device with nothing playing is silent";

    board->checkprefs(switches(0, 1));
    const auto playing = now();
    EXPECT_GT(rms(playing, playing + Secondbytes), 0.03);

    board->checkprefs(switches(0, 0));
    const auto stopped = now();
    EXPECT_EQ(rms(stopped, stopped + Secondbytes / 2), 0.0);
}

TEST_F(Diskoutput, eachEffectIsHeardWhilePlayingAndIsSilentOnceOver)
{
    board->checkprefs(switches(1, 0));
    const std::pair<Sound, Player*> effects[]{{Sound::Fire, &board->Firesound},
                                              {Sound::Blaat, &board->Blaatsound},
                                              {Sound::Eliminate, &board->Eliminatesound},
                                              {Sound::Nextlevel, &board->Nextlevelsound}};
    for (auto [sound, player] : effects) {
        SCOPED_TRACE(static_cast<int>(sound));
        const auto start = size();
        board->request(sound);
        ASSERT_TRUE(waitUntil([&] { return player->Position() == player->Length(); }));
        const auto end = now();
        EXPECT_GT(rms(start, end), 0.02);
        EXPECT_EQ(rms(end, end + Secondbytes / 5), 0.0);
    }
}

TEST_F(Diskoutput, anEffectStoppedHalfwayFallsSilent)
{
    board->checkprefs(switches(1, 0));
    board->request(Sound::Nextlevel);
    ASSERT_TRUE(waitUntil([&] { return board->Nextlevelsound.Position() > 0; }));
    board->Nextlevelsound.Stop();
    ASSERT_LT(board->Nextlevelsound.Position(), board->Nextlevelsound.Length());
    const auto stopped = now();
    EXPECT_EQ(rms(stopped, stopped + Secondbytes / 2), 0.0);
}

// Every sound at once must not clip: the limiter holds the peaks under full scale.
TEST_F(Diskoutput, everythingAtOnceStaysUnderFullScale)
{
    board->checkprefs(switches(1, 1));
    const auto start = now();
    board->request(Sound::Fire);
    board->request(Sound::Blaat);
    board->request(Sound::Nextlevel);
    board->Eliminatesound.Play();
    const auto end = start + Secondbytes;
    ASSERT_TRUE(waitUntil([&] { return size() >= end + Margin; }));
    std::ifstream in(output, std::ios::binary);
    in.seekg(static_cast<std::streamoff>(start));
    std::vector<std::int16_t> samples((end - start) / 2);
    in.read(reinterpret_cast<char*>(samples.data()), static_cast<std::streamsize>(samples.size() * 2));
    int peak = 0;
    for (auto s : samples)
        peak = std::max(peak, std::abs(int(s)));
    EXPECT_GT(peak, 8000);
    EXPECT_LT(peak, 32767);
}

}  // namespace
}  // namespace gyrell
