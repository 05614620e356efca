// SPDX-License-Identifier: GPL-3.0-or-later
// The flight and the line search of a tick as plain functions on a board and a game record, so that a
// shot can be played ahead on a copy by the very rules the game runs.
#pragma once

#include <cstdint>
#include <vector>

#include "gamestate.h"
#include "grid.h"
#include "prefsdata.h"
#include "tickreport.h"

namespace gyrell {

// Puts a block of `colour` on `launcher`, aimed into the board; the queue and the counters are the
// caller's.
void startFlight(Gamestate& state, Cell colour, Cellpos launcher);

// Moves the block in flight one cell, or ends its flight; `landing` is filled when it ends.
void moveFlight(Grid& grid, Gamestate& state, bool arcade, Tickreport::Landing& landing);

// The first steps of the board resolution: the animations, then every line of three or more turns into
// the first vanishing frame, each cell added to `vanished` in the colour it had. Answers how many.
std::int32_t startVanishing(Grid& grid, const Gamestate& state, std::vector<Tickreport::Vanished>& vanished);

enum class Advance { None, Strategic, Arcade };
// Whether the resolution that counted `occupied` cells and started `eliminated` vanishing ends the level.
Advance levelAdvance(const Prefsdata& prefs, std::int32_t occupied, std::int32_t eliminated, std::int32_t target);

}  // namespace gyrell
