// SPDX-License-Identifier: GPL-3.0-or-later
// The run a hit changes and the outcome of a shot, for the flight and for whoever previews one.
#include "shot.h"

namespace gyrell {

int hitRun(const Grid& grid, Cellpos hit, Step step, bool arcade)
{
    if (arcade) return 1;
    // The launcher ring always ends the run, so it never leaves the board.
    int run = 0;
    for (int c = hit.column, r = hit.row; isInterior(c, r) && isColour(grid(c, r)); c += step.column, r += step.row)
        ++run;
    return run;
}

Shot aimShot(const Grid& grid, const Gamestate& state, bool arcade, Cellpos launcher)
{
    const Step step = inwardStep(launcher);
    int c = launcher.column + step.column;
    int r = launcher.row + step.row;
    if (!isInterior(c, r)) return {};
    if (const Cell first = grid(c, r); first != Code::Empty) {
        const bool flying = state.Flightblock > 0 && state.Flightcolumn == c && state.Flightrow == r;
        return {Shot::Kind::Blocked, first, flying, {}, 0};
    }
    while (isInterior(c + step.column, r + step.row) && grid(c + step.column, r + step.row) == Code::Empty) {
        c += step.column;
        r += step.row;
    }
    const Cellpos at{c + step.column, r + step.row};
    if (!isInterior(at.column, at.row)) return {};
    const Cell met = grid(at.column, at.row);
    if (!isColour(met)) return {Shot::Kind::Stops, met, false, at, 0};
    return {Shot::Kind::Hits, met, false, at, hitRun(grid, at, step, arcade)};
}

}  // namespace gyrell
