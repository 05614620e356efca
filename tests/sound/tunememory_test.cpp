// SPDX-License-Identifier: GPL-3.0-or-later
// The tune from memory: later passes sound as the first, report the same positions and loop the same,
// with the synthesiser resting; a tune at an absurd tempo loops without a flood of log or renders.
#include "fluidlog.h"
#include "soundboard.h"
#include "testsounds.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <vector>

namespace gyrell {
namespace {

constexpr int Frames = Audiodevice::Bufferframes;

// The game's side of the tune without SDL's thread: Loopmusic once per buffer, each buffer mixed here.
struct Pass {
    std::vector<std::int16_t> sound;     // interleaved stereo as the device wrote it
    std::vector<std::int64_t> positions; // Position after each buffer
};

class Drivenboard {
public:
    explicit Drivenboard(testing::Bytes tune)
    {
        files.files["Gyrell1.mid"] = std::move(tune);
        board = std::make_unique<Soundboard>(files);
        board->device().pause(true);
        board->checkprefs(testing::switches(0, 1));
    }

    // One buffer; true when the Loopmusic before it started the tune again.
    bool buffer(std::vector<std::int16_t>& into)
    {
        const bool rewinds = board->MediaPlayer1.Position() == board->MediaPlayer1.Length();
        board->Loopmusic();
        const std::size_t at = into.size();
        into.resize(at + 2 * Frames);
        board->device().mix(reinterpret_cast<std::uint8_t*>(into.data() + at), 2 * Frames * sizeof(std::int16_t));
        return rewinds;
    }

    // Buffers up to (not including) the one the next rewind comes before, from the first that plays the
    // tune's start: until then the rest of the last chunk plays out with Position already 0.
    Pass pass()
    {
        Pass p = rawPass();
        std::size_t start = 0;
        while (start < p.positions.size() && p.positions[start] == 0)
            ++start;
        p.positions.erase(p.positions.begin(), p.positions.begin() + std::ptrdiff_t(start));
        p.sound.erase(p.sound.begin(), p.sound.begin() + std::ptrdiff_t(start * 2 * Frames));
        return p;
    }

    Pass rawPass()
    {
        Pass p;
        std::vector<std::int16_t> next;
        for (int guard = 0; guard < 100'000; ++guard) {
            next.clear();
            if (buffer(next) && !p.positions.empty())
                return p;
            p.sound.insert(p.sound.end(), next.begin(), next.end());
            p.positions.push_back(board->MediaPlayer1.Position());
        }
        ADD_FAILURE() << "the tune never looped";
        return p;
    }

    testing::Memoryfiles files;
    std::unique_ptr<Soundboard> board;
};

double rms(const std::vector<std::int16_t>& s, std::size_t from, std::size_t to)
{
    double sum = 0;
    for (std::size_t i = from; i < to; ++i)
        sum += double(s[i]) * s[i];
    return std::sqrt(sum / double(to - from));
}

TEST(Tunememory, laterPassesSoundAndLoopAsTheFirstWithTheSynthesiserResting)
{
    Drivenboard driven(testing::heldToTheEnd(12));
    Midiplayer& tune = driven.board->MediaPlayer1;
    const Pass first = driven.pass();
    ASSERT_TRUE(tune.fromMemory());
    const Pass second = driven.pass();
    const std::int64_t synthesised = tune.synthesisedFrames();
    const Pass third = driven.pass();
    const Pass fourth = driven.pass();
    EXPECT_EQ(tune.synthesisedFrames(), synthesised) << "the synthesiser rendered after the first loop";

    // Position, Length and the loop point stay the synthesiser's.
    EXPECT_EQ(second.positions, first.positions);
    EXPECT_EQ(third.positions, first.positions);
    EXPECT_EQ(first.positions.back(), tune.Length());
    EXPECT_EQ(std::count(first.positions.begin(), first.positions.end(), tune.Length()), 1);

    // From memory the passes are the same sample for sample; the first differs only where the last
    // pass's release tail rings under the start of the next, and sounds as loud there.
    ASSERT_EQ(second.sound.size(), first.sound.size());
    EXPECT_EQ(third.sound, second.sound);
    EXPECT_EQ(fourth.sound, second.sound);
    const std::size_t tail = 2 * std::size_t(Tunememory::Maxtailseconds) * Audiodevice::Rate;
    ASSERT_LT(tail, first.sound.size());
    EXPECT_TRUE(std::equal(first.sound.begin() + tail, first.sound.end(), second.sound.begin() + tail));
    for (std::size_t from = 0; from < tail; from += 2 * Audiodevice::Rate / 2) {
        const double a = rms(first.sound, from, from + Audiodevice::Rate);
        const double b = rms(second.sound, from, from + Audiodevice::Rate);
        EXPECT_GT(b, 0.8 * a) << from;
        EXPECT_LT(b, 1.5 * a + 30) << from;
    }
    // The first pass starts in silence; the next starts with the last note still ringing, as the
    // synthesiser's own notes did when it was rewound.
    const std::size_t ms10 = 2 * Audiodevice::Rate / 100;
    EXPECT_LT(rms(first.sound, 0, ms10), 1.0);
    const double lastHeard = rms(first.sound, first.sound.size() - ms10, first.sound.size());
    ASSERT_GT(lastHeard, 100.0);
    EXPECT_GT(rms(second.sound, 0, ms10), 0.2 * lastHeard);
    // A pass is kept whole in 16-bit stereo, its tail included and nothing more.
    const std::size_t passBytes = first.sound.size() * sizeof(std::int16_t);
    EXPECT_GE(tune.memoryBytes(), passBytes);
    EXPECT_LE(tune.memoryBytes(), passBytes + 4 * (Tunememory::Maxtailseconds * Audiodevice::Rate + 2 * Tunememory::Chunkframes));
}

// Music off and on again from memory keeps the position and goes on from there, still from memory.
TEST(Tunememory, stopAndPlayFromMemoryResumeWhereTheTuneStopped)
{
    Drivenboard driven(testing::shortTune(8));
    Midiplayer& tune = driven.board->MediaPlayer1;
    const Pass first = driven.pass();
    driven.pass();
    std::vector<std::int16_t> scratch;
    for (int i = 0; i < 40; ++i)
        driven.buffer(scratch);
    const std::int64_t synthesised = tune.synthesisedFrames();
    driven.board->checkprefs(testing::switches(0, 0));
    const std::int64_t stopped = tune.Position();
    ASSERT_GT(stopped, 0);
    ASSERT_LT(stopped, tune.Length());
    for (int i = 0; i < 20; ++i)
        driven.buffer(scratch);
    EXPECT_EQ(tune.Position(), stopped);
    driven.board->checkprefs(testing::switches(0, 1));
    driven.buffer(scratch);
    EXPECT_GT(tune.Position(), stopped);
    const Pass rest = driven.pass();
    EXPECT_EQ(rest.positions.back(), tune.Length());
    EXPECT_EQ(driven.pass().positions, first.positions);
    EXPECT_EQ(tune.synthesisedFrames(), synthesised);
}

std::uint64_t logBytes = 0;
void countLog(const std::string& line) { logBytes += line.size() + 1; }

// At one microsecond a beat the tune ends within a buffer and is started again at every tick: the log
// stays a few lines long and a rewind renders nothing.
TEST(Tunememory, anExtremeTempoLoopsWithABoundedLogAndCheapRewinds)
{
    logBytes = 0;
    fluidlog::install(countLog);
    Drivenboard driven(testing::extremeTempoTune());
    Midiplayer& tune = driven.board->MediaPlayer1;
    std::vector<std::int16_t> scratch;
    int rewinds = 0;
    for (int i = 0; i < 4000; ++i) {
        scratch.clear();
        rewinds += driven.buffer(scratch);
    }
    const fluidlog::Counts counts = fluidlog::counts();
    fluidlog::install(nullptr);
    EXPECT_GT(rewinds, 900);
    EXPECT_GT(counts.messages, 0u);
    EXPECT_LT(logBytes, 2000u);
    EXPECT_EQ(counts.bytes, logBytes);
    // One chunk of the pass and at most the longest tail, however many rewinds.
    EXPECT_LE(tune.synthesisedFrames(),
              std::int64_t(Tunememory::Chunkframes) * (2 + Tunememory::Maxtailseconds * Audiodevice::Rate / Tunememory::Chunkframes));
}

}  // namespace
}  // namespace gyrell
