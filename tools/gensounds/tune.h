// SPDX-License-Identifier: GPL-3.0-or-later
// The background tune "Gyrell1.mid": melody, harmony, arpeggio, bass and drums, 24 bars that loop.
#pragma once

#include "midiwriter.h"

#include <vector>

namespace gyrell::soundgen {

inline constexpr int Tuneticksperquarter = 480;
inline constexpr int Tunebars = 24;
inline constexpr int Tunetempo = 120;   // beats per minute: 24 bars of 4/4 last 48 s

// Every note ends by the last bar line and every track ends exactly there, so the file's length is
// whole bars and the restart at tick 0 falls on the next downbeat.
std::vector<Miditrack> composeTune();

}  // namespace gyrell::soundgen
