// SPDX-License-Identifier: GPL-3.0-or-later
// The run a hit changes and the outcome of a shot, for the flight and for whoever previews one; the
// preview plays the shot ahead with the flight and line steps the game itself runs.
#include "shot.h"

#include "steps.h"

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

Outcome playShot(const Grid& board, const Gamestate& now, const Prefsdata& prefs, Cellpos launcher)
{
    Outcome outcome;
    const Step step = inwardStep(launcher);
    const Cellpos first{launcher.column + step.column, launcher.row + step.row};
    if (!isBorder(launcher.column, launcher.row) || board(first.column, first.row) != Code::Empty) return outcome;
    // Firing leaves a block already in flight where it stands; only the new one is followed.
    Grid grid = board;
    Gamestate state = now;
    startFlight(state, state.Blockqueue[0], launcher);
    // The longest flight crosses the 16 cells and leaves on the 17th tick.
    for (int tick = 0; tick <= Lastinterior; ++tick) {
        moveFlight(grid, state, prefs.arcade(), outcome.landing);
        outcome.vanished.clear();
        const std::int32_t eliminated = startVanishing(grid, state, outcome.vanished);
        const bool landed = state.Flightblock == 0;
        if (!landed && levelAdvance(prefs, occupiedInterior(grid), eliminated, state.Target) != Advance::None) {
            outcome.kind = Outcome::Kind::Levelfirst;
            outcome.vanished.clear();
            return outcome;
        }
        if (landed) {
            outcome.kind = Outcome::Kind::Lands;
            return outcome;
        }
    }
    return outcome;
}

}  // namespace gyrell
