// SPDX-License-Identifier: GPL-3.0-or-later
// The launcher ring's order and the keyboard's way round it.
#include "ring.h"

#include <algorithm>

namespace gyrell {

namespace {

constexpr int Last = Gridsize - 1;

bool onEnd(int position) { return position == 0 || position == Last; }

// One step along an axis: -1 or +1, kept on the ring.
int walk(int position, int step) { return std::clamp(position + step, 0, Last); }

}  // namespace

const std::array<Cellpos, Ringlaunchers>& launcherRing()
{
    static const std::array<Cellpos, Ringlaunchers> ring = [] {
        std::array<Cellpos, Ringlaunchers> cells{};
        std::size_t i = 0;
        for (int c = 0; c <= Last; ++c) cells[i++] = {c, 0};
        for (int r = 1; r <= Last; ++r) cells[i++] = {Last, r};
        for (int c = Last - 1; c >= 0; --c) cells[i++] = {c, Last};
        for (int r = Last - 1; r >= 1; --r) cells[i++] = {0, r};
        return cells;
    }();
    return ring;
}

int launcherIndex(Cellpos launcher)
{
    const auto& ring = launcherRing();
    const auto found = std::find(ring.begin(), ring.end(), launcher);
    return found == ring.end() ? -1 : static_cast<int>(found - ring.begin());
}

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
