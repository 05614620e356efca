// SPDX-License-Identifier: GPL-3.0-or-later
// The play time of a run: its accumulation at quit and the message that shows it.
#include "playtime.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <limits>

namespace gyrell {
namespace {

// Checks how a length in days becomes the text shown to the player, and how the start and end of a
// run give its own length and a new total. Lengths and clock readings are doubles counting days,
// hence these fractions. The accumulation tests pass their result on to the message, whose
// rounding has to absorb the error of subtracting two large day numbers.
constexpr double Hour = 1.0 / 24;
constexpr double Second = 1.0 / 86400;

class Fixedclock : public Clock {
public:
    double at = 0;
    double now() const override { return at; }
};

std::string message(const char* length) { return std::string("You have been playing the Gyrell for ") + length; }

TEST(Playtimemessage, ShowsHoursMinutesAndSecondsRoundedToTheMillisecond)
{
    // Rounding comes before the split into units, so it can carry: 59.9996 s becomes 60000 ms,
    // shown as one more minute and 0 seconds, not as 60 seconds.
    const struct {
        double days;
        const char* text;
    } cases[] = {
        {Hour + 61 * Second, "1 hour, 1 minute and 1 second."},
        {0.4 * Second, "0 hours, 0 minutes and 0 seconds."},
        {0.9996 * Second, "0 hours, 0 minutes and 1 second."},  // 999.6 ms rounds up to a whole second
        {0.9994 * Second, "0 hours, 0 minutes and 0 seconds."},
        {2 * Hour + 59.9996 * Second, "2 hours, 1 minute and 0 seconds."},
        {26 * Hour, "26 hours, 0 minutes and 0 seconds."},
        {2 * Hour + 2 * 60 * Second + 2 * Second, "2 hours, 2 minutes and 2 seconds."},
        {59 * 60 * Second + 59.999 * Second, "0 hours, 59 minutes and 59 seconds."},  // milliseconds are dropped
        {400 * 24 * Hour, "9600 hours, 0 minutes and 0 seconds."},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Playtimemessage(c.days), message(c.text)) << c.days;
}

// A clock that jumped, or a hand-made value, must neither make the conversion undefined nor show nonsense.
TEST(Playtimemessage, ShowsAbsurdLengthsAsZeroOrTheLongestLength)
{
    const std::string zero = message("0 hours, 0 minutes and 0 seconds.");
    EXPECT_EQ(Playtimemessage(-Hour), zero);
    // NaN compares false with every bound, so a test for less than zero alone would let it
    // through.
    EXPECT_EQ(Playtimemessage(std::numeric_limits<double>::quiet_NaN()), zero);
    EXPECT_EQ(Playtimemessage(-std::numeric_limits<double>::infinity()), zero);
    // The hour count is above 2147483647, so it does not fit a signed 32-bit integer.
    const std::string longest = message("2501999792 hours, 59 minutes and 0 seconds.");
    EXPECT_EQ(Playtimemessage(std::numeric_limits<double>::infinity()), longest);
    EXPECT_EQ(Playtimemessage(1e300), longest);
}

TEST(Accumulateplaytime, CountsTheRealTimeOfARunOverMidnight)
{
    Fixedclock clock;
    const double day = 45000;
    clock.at = day + 23 * Hour;
    const double playstart = clock.now();
    clock.at = day + 1 + 1 * Hour;
    const Playtimeaccumulation result = Accumulateplaytime(playstart, clock.now(), 0.5);
    EXPECT_NEAR(result.Playlength, 2 * Hour, 1e-9);
    EXPECT_NEAR(result.Playtime, 0.5 + 2 * Hour, 1e-9);
    EXPECT_EQ(Playtimemessage(result.Playlength), message("2 hours, 0 minutes and 0 seconds."));
}

// Near day 45000 a double can't hold these times exactly, so the difference may fall just short of
// an hour; cut off instead of rounded, it would show 59 minutes and 59 seconds.
TEST(Accumulateplaytime, AnHourFromHalfPastElevenIsShownAsOneHour)
{
    const double day = 45000;
    const Playtimeaccumulation result = Accumulateplaytime(day + 23.5 * Hour, day + 1 + 0.5 * Hour, 0);
    EXPECT_EQ(Playtimemessage(result.Playlength), message("1 hour, 0 minutes and 0 seconds."));
}

TEST(Systemclock, ReadsDaysSince1970AndNeverRunsBackwards)
{
    const Systemclock clock;
    const double wall =
        std::chrono::duration<double>(std::chrono::system_clock::now().time_since_epoch()).count() / 86400;
    const double first = clock.now();
    // The minute of tolerance allows for a pause between the two readings.
    EXPECT_NEAR(first, wall, 60 * Second);
    EXPECT_GE(clock.now(), first);
}

}  // namespace
}  // namespace gyrell
