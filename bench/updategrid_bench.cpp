// SPDX-License-Identifier: GPL-3.0-or-later
// One tick of the rules alone, on a mid-game board with a block in flight.
#include <benchmark/benchmark.h>

#include "game.h"
#include "nullfrontend.h"

namespace {

using namespace gyrell;

void Updategrid(benchmark::State& bench)
{
    Prefsdata prefs;
    Defaultprefs(prefs);
    prefs.Startlevel = 5;
    // A window side that does nothing, so only the rules are measured.
    testing::NullFrontend front;
    Random random(1);
    Game game(prefs, front, random);
    game.state.Score = -1;
    game.Restart();
    const Grid board = game.grid;
    const Gamestate state = game.state;
    game.Presslauncher(0, 1);   // row 1 is empty at level 5: a long flight
    const Grid flying = game.grid;
    const Gamestate flyingState = game.state;
    int ticks = 0;
    for (auto _ : bench) {
        game.Updategrid();
        if (++ticks == 12) {   // restart the flight before it leaves the board (a 360-byte copy)
            game.grid = flying;
            game.state.Flightblock = flyingState.Flightblock;
            game.state.Flightcolumn = flyingState.Flightcolumn;
            game.state.Flightrow = flyingState.Flightrow;
            ticks = 0;
        }
    }
    benchmark::DoNotOptimize(board);
    benchmark::DoNotOptimize(state);
}
BENCHMARK(Updategrid)->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace

BENCHMARK_MAIN();
