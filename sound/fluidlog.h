// SPDX-License-Identifier: GPL-3.0-or-later
// FluidSynth's log, routed through the game: a few messages of each level, then only a count now and then.
#pragma once

#include <cstdint>
#include <string>

namespace gyrell::fluidlog {

// Messages of one level shown in full before the rest are only counted.
inline constexpr int Shownperlevel = 5;

// Where the lines go: standard error unless a test gives its own sink. Called with FluidSynth's
// messages from any thread, one line at a time, under the log's own lock.
using Sink = void (*)(const std::string& line);

// Takes every level of FluidSynth's log; every player calls it before it makes its synthesiser.
void route();
// Sends the lines to a sink of the caller's (standard error when null) and starts the counts afresh.
void install(Sink sink);

struct Counts {
    std::uint64_t messages = 0;   // as FluidSynth sent them, every level
    std::uint64_t lines = 0;      // as written to the sink
    std::uint64_t bytes = 0;
};
Counts counts();

}  // namespace gyrell::fluidlog
