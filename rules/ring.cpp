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

// The four sides clockwise; a corner counts to the top or bottom row it stands in.
enum class Side { Top, Right, Bottom, Left };

Side sideOf(Cellpos at)
{
    if (at.row == 0) return Side::Top;
    if (at.row == Last) return Side::Bottom;
    return at.column == 0 ? Side::Left : Side::Right;
}

// The place along a side, 0 to 17: the column on the top and bottom rows, the row on the side columns.
int placeOn(Cellpos at) { return at.row == 0 || at.row == Last ? at.column : at.row; }

Cellpos cellAt(Side side, int place)
{
    switch (side) {
    case Side::Top: return {place, 0};
    case Side::Bottom: return {place, Last};
    case Side::Left: return {0, place};
    case Side::Right: break;
    }
    return {Last, place};
}

Side turned(Side side, int quarters) { return static_cast<Side>((static_cast<int>(side) + quarters + 4) % 4); }

Cellpos arrowStep(Cellpos from, Ringkey key)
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
    const Side side = sideOf(from);
    const bool corner = onEnd(from.column) && onEnd(from.row);
    switch (key) {
    case Ringkey::Left:
    case Ringkey::Right:
    case Ringkey::Up:
    case Ringkey::Down: return arrowStep(from, key);
    case Ringkey::Home: return cellAt(side, 0);
    case Ringkey::End: return cellAt(side, Last);
    case Ringkey::Pageup:
    case Ringkey::Pagedown: {
        const int quarter = key == Ringkey::Pagedown ? 1 : -1;
        // A corner goes to the next corner: it stands on both sides, and either one's place would be the
        // same corner again one way round.
        if (corner) {
            const int next = (launcherIndex(from) + quarter * Last + Ringlaunchers) % Ringlaunchers;
            return launcherRing()[static_cast<std::size_t>(next)];
        }
        return cellAt(turned(side, quarter), placeOn(from));
    }
    case Ringkey::Opposite: break;
    }
    return {onEnd(from.column) ? Last - from.column : from.column, onEnd(from.row) ? Last - from.row : from.row};
}

Cellpos Ringnumber(Cellpos from, int number)
{
    if (number < 1 || number > Last - 1) return from;
    return cellAt(sideOf(from), number);
}

}  // namespace gyrell
