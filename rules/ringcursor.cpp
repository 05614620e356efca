// SPDX-License-Identifier: GPL-3.0-or-later
// The keyboard's way round the launcher ring: which launcher an arrow key leads to from the one it is on.
#include "ringcursor.h"

#include <algorithm>

#include "grid.h"

namespace gyrell {

namespace {

constexpr int Last = Gridsize - 1;

bool onEnd(int position) { return position == 0 || position == Last; }

// One step along an axis: -1 or +1, kept on the ring.
int walk(int position, int step) { return std::clamp(position + step, 0, Last); }

}  // namespace

Cellpos Ringstep(Cellpos from, Ringkey key)
{
    const bool horizontal = key == Ringkey::Left || key == Ringkey::Right;
    const int step = key == Ringkey::Left || key == Ringkey::Up ? -1 : 1;
    auto [column, row] = from;
    if (horizontal) {
        if (onEnd(row)) return {walk(column, step), row};            // along the top or bottom row
        // On a side column: inward jumps across, outward stays.
        if ((column == 0) == (step > 0)) return {Last - column, row};
        return from;
    }
    if (onEnd(column)) return {column, walk(row, step)};             // along the left or right column
    if ((row == 0) == (step > 0)) return {column, Last - row};
    return from;
}

}  // namespace gyrell
