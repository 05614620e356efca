// SPDX-License-Identifier: GPL-3.0-or-later
// The clock the play time is measured with, the accumulation at quit and the message that shows a run's length.
#pragma once

#include <string>

namespace gyrell {

inline constexpr double Millisecondsperday = 86'400'000.0;

// The current moment in days. Only differences of two readings are used, so the origin does not matter.
class Clock {
public:
    virtual ~Clock() = default;
    virtual double now() const = 0;
};

// Days since 1970-01-01 UTC at construction, advanced by a clock that neither the time zone, the change to
// summer time nor a setting of the system clock can move: a run over midnight counts its real length.
class Systemclock : public Clock {
public:
    Systemclock();
    double now() const override;

private:
    double startDays_;
    double startSeconds_;  // of the monotonic clock
};

struct Playtimeaccumulation {
    double Playlength;  // days from Playstart to now
    double Playtime;    // the total with this run added
};

// The quit's step: Playlength := now - Playstart, Playtime := Playtime + Playlength.
Playtimeaccumulation Accumulateplaytime(double playstart, double now, double playtime);

// A Playlength beyond this many milliseconds (some 285,000 years) is shown as this many; the number stays
// exact in a double and in a 64-bit integer.
inline constexpr double Longestshownplaylength = 9'007'199'254'740'992.0;

// "You have been playing the Gyrell for H hours, M minutes and S seconds.", the length rounded to the nearest
// millisecond. A negative or NaN length is shown as 0 and an endless one as the longest shown length, so a
// clock that jumped can never make the message undefined.
std::string Playtimemessage(double playlengthDays);

}  // namespace gyrell
