// SPDX-License-Identifier: GPL-3.0-or-later
// The keyboard's way round the launcher ring: which launcher an arrow key leads to from the one it is on.
#pragma once

#include "game.h"

namespace gyrell {

enum class Ringkey { Left, Right, Up, Down };

// Where the cursor stands before the first key: the top row, just left of the middle.
inline constexpr Cellpos Ringstart{8, 0};

// Left and Right walk the top and bottom rows, Up and Down the left and right columns; at a corner both
// of its sides' keys walk on, so the cursor turns there. An arrow pointing into the board from a side jumps
// straight across to the facing launcher; one pointing out of the board stays put. `from` must be a
// launcher; the result always is one.
Cellpos Ringstep(Cellpos from, Ringkey key);

}  // namespace gyrell
