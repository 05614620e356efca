// SPDX-License-Identifier: GPL-3.0-or-later
// Times one Drawscreen on a full board with a message and the queue column, hot and with the CPU caches cold.
#include <QGuiApplication>
#include <algorithm>
#include <benchmark/benchmark.h>
#include <chrono>
#include <vector>

#include "drawscreen.h"

using namespace gyrell;

namespace {

// What changes from one tick to the next.
enum class Load {
    Steady,    // a fading message; the block in flight moves one cell
    Arcade,    // the same in arcade, with the countdown line changing every tick
    Fresh,     // the same, every countdown value one the text cache has not seen (nothing launched)
    Everything // every cell, every line and every slot differ from the tick before
};

struct Game {
    Grid grid;
    Gamestate state;
    Prefsdata prefs;

    explicit Game(int style)
    {
        Defaultprefs(prefs);
        prefs.Style = style;
        for (int c = 0; c < Gridsize; ++c)
            for (int r = 0; r < Gridsize; ++r)
                grid(c, r) = isInterior(c, r) ? static_cast<Cell>(1 + (c * 7 + r * 3) % 6) : Code::Launcher;
        for (int i = 0; i < Queuelength; ++i)
            state.Blockqueue[i] = static_cast<std::int8_t>(1 + i % 6);
        state.Score = 1234;
        state.Level = 3;
        state.Countdown = 700;
        state.Blocksleft = 10;
        state.Target = 24;
        state.Messagetext = "24 point bonus for blocks remaining!";
        state.Messagetimer = 63;
    }

    void advance(Load load, long tick)
    {
        if (state.Messagetimer <= 0)
            state.Messagetimer = 63;
        // The block in flight: one cell goes back to its colour, the next takes the flying one.
        const int c = 1 + tick % 16;
        grid(c, 8) = static_cast<Cell>(1 + (c * 7 + 8 * 3) % 6);
        grid(1 + (tick + 1) % 16, 8) = 6;
        if (load == Load::Arcade && --state.Countdown < 1)
            state.Countdown = 700;
        if (load == Load::Fresh)
            state.Countdown = static_cast<std::int32_t>(900000 - tick);
        if (load == Load::Everything) {
            const int phase = tick % 2;
            for (int col = 1; col <= 16; ++col)
                for (int row = 1; row <= 16; ++row)
                    grid(col, row) = static_cast<Cell>(phase ? 0 : 7 + (col + row) % 5);
            state.Score = phase ? 1234 : 1240;
            state.Blocksleft = phase ? 10 : 4;
            state.Countdown = phase ? 700 : 699;
            state.Level = phase ? 3 : 4;
            state.Target = phase ? 24 : 23;
            state.Blockqueue[0] = static_cast<std::int8_t>(1 + phase);
            for (int i = 1; i <= 10; ++i)
                state.Blockqueue[i] = static_cast<std::int8_t>(1 + (i + phase) % 6);
            prefs.Arcadescores.place(1).Points = 50 + phase;
            prefs.Strategicscores = prefs.Arcadescores;
        }
    }
};

// Larger than the last-level cache, so the picture, strip and text cache are all out of it afterwards.
void evictCaches()
{
    static std::vector<char> sweep(64 << 20);
    for (std::size_t i = 0; i < sweep.size(); i += 64)
        sweep[i] = static_cast<char>(sweep[i] + 1);
    benchmark::ClobberMemory();
}

void drawscreen(benchmark::State& bench, int style, Load load, bool cold, double zoom = 1.0)
{
    Game game(style);
    Playfield field{Scale(zoom)};
    // Warm the text cache as a running game would have it; the CPU caches are another matter.
    for (long tick = 0; tick < 1500; ++tick) {
        game.advance(load, tick);
        field.Drawscreen(game.grid, game.state, game.prefs);
    }
    std::vector<double> times;
    long tick = 1500;
    for (auto _ : bench) {
        game.advance(load, tick++);
        if (cold)
            evictCaches();
        const auto start = std::chrono::steady_clock::now();
        field.Drawscreen(game.grid, game.state, game.prefs);
        const auto end = std::chrono::steady_clock::now();
        const double seconds = std::chrono::duration<double>(end - start).count();
        bench.SetIterationTime(seconds);
        times.push_back(seconds);
        benchmark::DoNotOptimize(field.image().constBits());
    }
    std::nth_element(times.begin(), times.begin() + times.size() / 2, times.end());
    bench.counters["median_us"] = times[times.size() / 2] * 1e6;
}

void BM_Strategic_Steady(benchmark::State& s) { drawscreen(s, 1, Load::Steady, false); }
void BM_Strategic_Steady_Cold(benchmark::State& s) { drawscreen(s, 1, Load::Steady, true); }
void BM_Arcade_Countdown(benchmark::State& s) { drawscreen(s, 0, Load::Arcade, false); }
void BM_Arcade_Countdown_Cold(benchmark::State& s) { drawscreen(s, 0, Load::Arcade, true); }
void BM_Arcade_Fresh(benchmark::State& s) { drawscreen(s, 0, Load::Fresh, false); }
// A zoom step empties the text cache: at 2 every countdown value is new again.
void BM_Arcade_Fresh_Zoomed(benchmark::State& s) { drawscreen(s, 0, Load::Fresh, false, 2.0); }
void BM_Strategic_Everything(benchmark::State& s) { drawscreen(s, 1, Load::Everything, false); }
void BM_Strategic_Everything_Cold(benchmark::State& s) { drawscreen(s, 1, Load::Everything, true); }

}  // namespace

BENCHMARK(BM_Strategic_Steady)->UseManualTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Strategic_Steady_Cold)->UseManualTime()->Unit(benchmark::kMicrosecond)->Iterations(400);
BENCHMARK(BM_Arcade_Countdown)->UseManualTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Arcade_Countdown_Cold)->UseManualTime()->Unit(benchmark::kMicrosecond)->Iterations(400);
BENCHMARK(BM_Arcade_Fresh)->UseManualTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Arcade_Fresh_Zoomed)->UseManualTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Strategic_Everything)->UseManualTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Strategic_Everything_Cold)->UseManualTime()->Unit(benchmark::kMicrosecond)->Iterations(400);

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
