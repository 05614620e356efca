// SPDX-License-Identifier: GPL-3.0-or-later
// Play-time accumulation at quit and the play-time message.
#include "playtime.h"

#include <chrono>
#include <cmath>
#include <cstdint>
#include <ctime>

#include "say.h"

namespace gyrell {

namespace {

// CLOCK_BOOTTIME also runs while the machine sleeps, as the wall clock does, yet never jumps.
double monotonicSeconds()
{
#ifdef CLOCK_BOOTTIME
    timespec ts{};
    if (clock_gettime(CLOCK_BOOTTIME, &ts) == 0)
        return static_cast<double>(ts.tv_sec) + static_cast<double>(ts.tv_nsec) * 1e-9;
#endif
    // Reached when CLOCK_BOOTTIME is not defined or reading it fails.
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

// English has one form for 1 and one for the rest; each is its own text, so a language with more forms
// picks them in both.
std::string piece(std::int64_t n, const char* singular, const char* plural)
{
    return say("Playtime", n == 1 ? singular : plural, nullptr, n);
}

}  // namespace

Systemclock::Systemclock()
    : startDays_(std::chrono::duration<double>(std::chrono::system_clock::now().time_since_epoch()).count() / 86400.0),
      startSeconds_(monotonicSeconds())
{
}

double Systemclock::now() const
{
    // The monotonic clock's own origin cancels out in the subtraction, and 86400 turns seconds
    // into days: 43,200 seconds after construction adds 0.5.
    return startDays_ + (monotonicSeconds() - startSeconds_) / 86400.0;
}

Playtimeaccumulation Accumulateplaytime(double playstart, double now, double playtime)
{
    const double playlength = now - playstart;
    return {playlength, playtime + playlength};
}

std::string Playtimemessage(double playlengthDays)
{
    double ms = std::nearbyint(playlengthDays * Millisecondsperday);
    if (!(ms >= 0.0))  // negative or NaN
        ms = 0.0;
    if (ms > Longestshownplaylength)
        ms = Longestshownplaylength;
    const auto l = static_cast<std::int64_t>(ms);
    const std::int64_t h = l / 3'600'000;
    const std::int64_t m = (l / 60'000) % 60;
    const std::int64_t s = (l / 1'000) % 60;
    return fill(say("Playtime", "You have been playing the Gyrell for %1, %2 and %3."),
                {piece(h, GYRELL_N_NOOP("Playtime", "%n hour"), GYRELL_N_NOOP("Playtime", "%n hours")),
                 piece(m, GYRELL_N_NOOP("Playtime", "%n minute"), GYRELL_N_NOOP("Playtime", "%n minutes")),
                 piece(s, GYRELL_N_NOOP("Playtime", "%n second"), GYRELL_N_NOOP("Playtime", "%n seconds"))});
}

}  // namespace gyrell
