// SPDX-License-Identifier: GPL-3.0-or-later
// FluidSynth's log through the game's handler: a few lines of each level, then a count at every power of ten.
#include "fluidlog.h"

#include <gtest/gtest.h>

#include <fluidsynth.h>

#include <string>
#include <vector>

namespace gyrell {
namespace {

// Sends messages through FluidSynth's own fluid_log and compares what reaches an installed handler
// with the lines expected for that level and number. The handler is a plain function that carries
// no state, so it appends to this vector at namespace scope. Each test therefore clears the vector
// and installs the handler before it logs anything.
std::vector<std::string> lines;

void keep(const std::string& line) { lines.push_back(line); }

struct Flood {
    const char* name;
    int level;
    int messages;
    std::vector<std::string> expected;   // the lines written, in order
};

class Fluidlogflood : public ::testing::TestWithParam<Flood> {};

TEST_P(Fluidlogflood, showsTheFirstFewThenCountsAtEveryPowerOfTen)
{
    lines.clear();
    fluidlog::install(keep);
    const Flood& flood = GetParam();
    for (int i = 1; i <= flood.messages; ++i)
        fluid_log(flood.level, "message %d", i);
    EXPECT_EQ(lines, flood.expected);
    // The message count includes what was held back: 1000 information messages give 1000 here but
    // 0 lines. Both counts must cover this run alone, so the test also relies on install starting
    // them from zero.
    EXPECT_EQ(fluidlog::counts().messages, static_cast<std::uint64_t>(flood.messages));
    EXPECT_EQ(fluidlog::counts().lines, flood.expected.size());
    fluidlog::install(nullptr);
}

const std::vector<std::string> firstFive = {
    "fluidsynth: warning: message 1", "fluidsynth: warning: message 2", "fluidsynth: warning: message 3",
    "fluidsynth: warning: message 4", "fluidsynth: warning: message 5"};

std::vector<std::string> firstFiveThen(std::vector<std::string> more)
{
    std::vector<std::string> all = firstFive;
    all.insert(all.end(), more.begin(), more.end());
    return all;
}

// A count line is due when the number held back reaches 1, 10, 100 and so on. With 14 warnings, 5
// are shown and 9 held back, so only the line for 1 appears. With 100005, 100000 are held back,
// which gives six count lines after the first five.
INSTANTIATE_TEST_SUITE_P(
    Levels, Fluidlogflood,
    ::testing::Values(
        Flood{"TwoWarnings", FLUID_WARN, 2, {"fluidsynth: warning: message 1", "fluidsynth: warning: message 2"}},
        Flood{"FiveWarnings", FLUID_WARN, 5, firstFive},
        Flood{"SixWarnings", FLUID_WARN, 6, firstFiveThen({"fluidsynth: 1 more warnings not shown"})},
        Flood{"FourteenWarnings", FLUID_WARN, 14, firstFiveThen({"fluidsynth: 1 more warnings not shown"})},
        Flood{"AHundredThousandWarnings", FLUID_WARN, 100'005,
              firstFiveThen({"fluidsynth: 1 more warnings not shown", "fluidsynth: 10 more warnings not shown",
                             "fluidsynth: 100 more warnings not shown", "fluidsynth: 1000 more warnings not shown",
                             "fluidsynth: 10000 more warnings not shown",
                             "fluidsynth: 100000 more warnings not shown"})},
        Flood{"AnError", FLUID_ERR, 1, {"fluidsynth: error: message 1"}},
        Flood{"APanic", FLUID_PANIC, 1, {"fluidsynth: panic: message 1"}},
        Flood{"Information", FLUID_INFO, 1000, {}},
        Flood{"Debugging", FLUID_DBG, 1000, {}}),
    [](const auto& info) { return std::string(info.param.name); });

// A flood of warnings leaves room for the first error.
TEST(Fluidlog, eachLevelHasItsOwnAllowance)
{
    lines.clear();
    fluidlog::install(keep);
    // Fifty warnings are well past the five shown in full, so an allowance shared between levels
    // would already be used up when the error comes.
    for (int i = 0; i < 50; ++i)
        fluid_log(FLUID_WARN, "flood");
    fluid_log(FLUID_ERR, "the one that matters");
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines.back(), "fluidsynth: error: the one that matters");
    fluidlog::install(nullptr);
}

}  // namespace
}  // namespace gyrell
