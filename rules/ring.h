// SPDX-License-Identifier: GPL-3.0-or-later
// The launcher ring: its 68 launchers in order, the way each fires into the board, and the keyboard's way
// round it.
#pragma once

#include <array>

#include "grid.h"

namespace gyrell {

inline constexpr int Ringlaunchers = 68;

// The launchers clockwise from the top-left corner.
const std::array<Cellpos, Ringlaunchers>& launcherRing();
// Where a launcher stands in launcherRing(), or -1 for a cell that is not one.
int launcherIndex(Cellpos launcher);

// The column and row step of a launcher's block: inward from whichever edge it stands on, so a corner fires
// along the diagonal. Zero on an axis the launcher is not at an end of.
struct Step {
    int column;
    int row;
    bool operator==(const Step&) const = default;
};
inline constexpr int inwardOn(int position) { return position == 0 ? 1 : position == Gridsize - 1 ? -1 : 0; }
inline constexpr Step inwardStep(Cellpos launcher) { return {inwardOn(launcher.column), inwardOn(launcher.row)}; }

// The arrows; Home and End to the ends of the cursor's side, Page Up and Page Down to the same number on
// the side before or after it clockwise, Opposite to the launcher facing it across the board.
enum class Ringkey { Left, Right, Up, Down, Home, End, Pageup, Pagedown, Opposite };

// Where the cursor stands before the first key: the top row, just left of the middle.
inline constexpr Cellpos Ringstart{8, 0};

// Left and Right walk the top and bottom rows, Up and Down the left and right columns; at a corner both
// of its sides' keys walk on, so the cursor turns there. An arrow pointing into the board from a side jumps
// straight across to the facing launcher; one pointing out of the board stays put. `from` must be a
// launcher; the result always is one.
Cellpos Ringstep(Cellpos from, Ringkey key);

// The launcher numbered 1 to 16 on the cursor's side, as the launchers' names count them; `from` itself for
// any other number. A corner's side is the top or bottom row it stands in; Page Up and Page Down take a
// corner to the next corner.
Cellpos Ringnumber(Cellpos from, int number);

}  // namespace gyrell
