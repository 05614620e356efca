// SPDX-License-Identifier: GPL-3.0-or-later
// Turning a press or a spent countdown into a block in flight, and moving that block one cell per tick.

#include "game.h"
#include "ring.h"
#include "shot.h"
#include "steps.h"

namespace gyrell {

namespace {

constexpr std::int32_t Autolaunchpenalty = 5;

}  // namespace

void Game::pressLauncher(Cellpos cell)
{
    // Presses anywhere but on the ring are dropped here; pictureCell can hand over interior cells
    // and cells off the board.
    if (isBorder(cell.column, cell.row)) Presslauncher(cell.column, cell.row);
}

void Game::Presslauncher(int column, int row)
{
    const Step step = inwardStep({column, row});
    // The cell just inside the launcher decides: anything in it, a vanishing frame included,
    // refuses the shot, and no block leaves the queue.
    const Cell blocker = grid(column + step.column, row + step.row);
    // Between ticks: told with the tick that follows.
    record().presses.push_back({{column, row}, blocker});
    if (blocker != Code::Empty) {
        frontend_.requestSound(Sound::Blaat);
    } else {
        frontend_.requestSound(Sound::Fire);
        Fireblock(static_cast<std::int8_t>(column), static_cast<std::int8_t>(row));
    }
    // The flash shows for a refused press too. startVanishing steps it on by one code per tick, 14
    // to 15 to 16, which is the resting launcher again.
    grid(column, row) = Code::Flash1;
}

void Game::Fireblock(std::int8_t column, std::int8_t row)
{
    Tickreport& report = record();
    ++report.launches;
    // Only one flight is tracked, so a new launch abandons the current one. A block already in the
    // interior stays in the grid as an ordinary block; one still on its launcher was never written
    // there and is lost, which the last field records.
    if (state.Flightblock != 0) {
        const Cellpos was{state.Flightcolumn, state.Flightrow};
        report.leftBehind.push_back({state.Flightblock, was, !isInterior(was.column, was.row)});
    }
    state.Countdown = countdownFor(state.Level);
    // The colour has to be taken before the queue shifts, as entry 0 is the block being launched.
    const Cell colour = state.Blockqueue[0];
    Shiftqueue();
    startFlight(state, colour, {column, row});
    if (!prefs_.training()) state.Blocksleft = saturate32(static_cast<std::int64_t>(state.Blocksleft) - 1);
}

// Each active tick either moves the flight or runs the countdown, not both. The result tells
// Updategrid whether the state changed.
bool Game::Gamestep(bool active)
{
    if (!active) return false;
    if (state.Flightblock == 0) return Countdownstep();
    // A block in flight always moves on or ends its flight.
    Flightstep();
    return true;
}

void Game::Flightstep()
{
    Tickreport::Landing landing;
    moveFlight(grid, state, prefs_.arcade(), landing);
    if (landing.how != Tickreport::Flightend::None) record().landing = std::move(landing);
}

// The grid is not touched: the block stands on its launcher in the state alone until moveFlight
// first carries it inward.
void startFlight(Gamestate& state, Cell colour, Cellpos launcher)
{
    state.Flightblock = colour;
    state.Flightcolumn = static_cast<std::int8_t>(launcher.column);
    state.Flightrow = static_cast<std::int8_t>(launcher.row);
    const Step step = inwardStep(launcher);
    state.Stepcolumn = static_cast<std::int8_t>(step.column);
    state.Steprow = static_cast<std::int8_t>(step.row);
}

void moveFlight(Grid& grid, Gamestate& state, bool arcade, Tickreport::Landing& landing)
{
    using Flightend = Tickreport::Flightend;
    const int c = state.Flightcolumn;
    const int r = state.Flightrow;
    const int nc = c + state.Stepcolumn;
    const int nr = r + state.Steprow;
    // Ends the flight where the block now stands. The colour is copied before Flightblock is
    // cleared, since 0 means no flight.
    const auto land = [&](Flightend how) {
        landing.how = how;
        landing.colour = state.Flightblock;
        landing.at = {c, r};
        landing.changed.clear();
        state.Flightblock = 0;
    };

    // For example, a block at column 16 moving right would reach 17, which is ring.
    if (!isInterior(nc, nr)) {
        // Flown out through the far side: the block is lost, the launcher beyond is left alone.
        if (isInterior(c, r)) grid(c, r) = Code::Empty;
        land(Flightend::Offboard);
        return;
    }

    if (grid(nc, nr) > Code::Empty) {
        // A block still standing on its launcher hits nothing: only the automatic launch gets there.
        if (!isInterior(c, r)) {
            land(Flightend::Atlauncher);
        } else if (!isColour(grid(nc, nr))) {
            // A vanishing frame stops the block without changing colour. The block stays in the
            // grid, where its last move wrote it.
            land(Flightend::Stopped);
        } else {
            land(Flightend::Hit);
            const Step step{state.Stepcolumn, state.Steprow};
            // The run starts at the struck cell and goes on in the direction of flight. Each
            // cell's old and new colours are noted before it is overwritten; a 6 becomes 1.
            const int run = hitRun(grid, {nc, nr}, step, arcade);
            for (int i = 0; i < run; ++i) {
                const Cellpos at{nc + i * step.column, nr + i * step.row};
                Cell& cell = grid(at.column, at.row);
                landing.changed.push_back({at, cell, nextColour(cell)});
                cell = nextColour(cell);
            }
        }
        return;
    }

    // On the first move the cell behind is a launcher and must keep its code.
    if (isInterior(c, r)) grid(c, r) = Code::Empty;
    state.Flightcolumn = static_cast<std::int8_t>(nc);
    state.Flightrow = static_cast<std::int8_t>(nr);
    // The flying block is a real cell of the board, which is why startVanishing has to leave its
    // row and column out.
    grid(nc, nr) = state.Flightblock;
}

bool Game::Countdownstep()
{
    if (prefs_.training()) return false;
    if (prefs_.arcade()) state.Countdown = saturate32(static_cast<std::int64_t>(state.Countdown) - 1);
    // In arcade a countdown of 1 drops to 0 and launches in this same tick. In the other style a
    // positive countdown stands still, so nothing changed.
    if (state.Countdown > 0) return prefs_.arcade();   // only the arcade counts down

    state.Score = saturate32(static_cast<std::int64_t>(state.Score) - Autolaunchpenalty);
    int column;
    int row;
    // The first draw picks between the top and bottom rows and the side columns. The number and
    // order of draws shape what a seeded game replays.
    if (random_(2) == 0) {
        column = random_(Gridsize);
        row = random_(2) == 0 ? 0 : Gridsize - 1;
    } else {
        column = random_(2) == 0 ? 0 : Gridsize - 1;
        row = random_(Gridsize);
    }
    // Unlike Presslauncher, this does not look at the cell ahead; if it is occupied, the next move
    // ends the flight at the launcher.
    Fireblock(static_cast<std::int8_t>(column), static_cast<std::int8_t>(row));
    // Flightblock holds the launched colour only after Fireblock has run.
    record().autolaunch = {state.Flightblock, {column, row}, Autolaunchpenalty};
    return true;
}

}  // namespace gyrell
