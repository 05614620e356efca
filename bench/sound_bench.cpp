// SPDX-License-Identifier: GPL-3.0-or-later
// The audio callback's cost (percent of one core for the sound it makes) and the start-up cost of the sound.
#include "soundboard.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <ctime>
#include <memory>
#include <vector>

namespace {

using namespace gyrell;

constexpr int Frames = Audiodevice::Bufferframes;
constexpr double Bufferseconds = double(Frames) / Audiodevice::Rate;

void useDummyOutput()
{
    setenv("SDL_AUDIODRIVER", "dummy", 0);
}

Prefsdata prefs(std::uint8_t sound, std::uint8_t music)
{
    Prefsdata p;
    std::memset(&p, 0, sizeof p);
    p.Sound = sound;
    p.Music = music;
    return p;
}

// Start-up as the game sees it: the first open in the process. With the music off nothing of FluidSynth
// is loaded; the soundfont waits for the music's first Play. Registered first so that it runs first.
void Soundboardfirstopen(benchmark::State& state)
{
    useDummyOutput();
    Directoryreader files(GYRELL_SOUND_DIR);
    for (auto _ : state) {
        auto board = std::make_unique<Soundboard>(files);
        benchmark::DoNotOptimize(board.get());
        state.PauseTiming();
        board.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(Soundboardfirstopen)->Unit(benchmark::kMillisecond)->Iterations(1)->UseRealTime();

// Tune is the synthesiser's first pass; Tunefrommemory every pass after it, once the synthesiser rests.
enum Load { Idle, Tune, Everything, Tunefrommemory };

double threadCpuSeconds()
{
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

// The callback driven here directly, with SDL's own thread paused, buffer after buffer.
void Audiocallback(benchmark::State& state)
{
    useDummyOutput();
    Directoryreader files(GYRELL_SOUND_DIR);
    Soundboard board(files);
    board.device().pause(true);
    const auto load = static_cast<Load>(state.range(0));
    board.checkprefs(prefs(load == Everything, load != Idle));
    Waveplayer* effects[]{&board.Firesound, &board.Eliminatesound, &board.Nextlevelsound, &board.Blaatsound};
    std::vector<std::uint8_t> buffer(Frames * Audiodevice::Channels * sizeof(std::int16_t));
    if (load == Tunefrommemory) {
        // The first pass, then the kept tail's few seconds, all before the clock starts.
        auto play = [&] {
            board.Loopmusic();
            board.device().mix(buffer.data(), static_cast<int>(buffer.size()));
        };
        while (!board.MediaPlayer1.fromMemory())
            play();
        for (int i = 0; i < 10 * Audiodevice::Rate / Frames; ++i)
            play();
        state.counters["memory_mb"] = static_cast<double>(board.MediaPlayer1.memoryBytes()) / (1 << 20);
    }
    const std::int64_t synthesisedBefore = board.MediaPlayer1.synthesisedFrames();
    const double cpuBefore = threadCpuSeconds();
    for (auto _ : state) {
        board.Loopmusic();
        if (load == Everything)
            for (auto* e : effects)
                if (e->Position() == e->Length() || e->Position() == 0)
                    e->Play();
        board.device().mix(buffer.data(), static_cast<int>(buffer.size()));
        benchmark::DoNotOptimize(buffer.data());
    }
    // CPU time spent over the duration of the sound made, in percent of one core.
    state.counters["core_percent"] =
        100 * (threadCpuSeconds() - cpuBefore) / (static_cast<double>(state.iterations()) * Bufferseconds);
    // What FluidSynth rendered meanwhile, as a share of the sound made: 0 once the tune plays from memory.
    state.counters["synthesised_share"] = static_cast<double>(board.MediaPlayer1.synthesisedFrames() - synthesisedBefore) /
                                          (static_cast<double>(state.iterations()) * Frames);
}
BENCHMARK(Audiocallback)
    ->Arg(Idle)
    ->Arg(Tune)
    ->Arg(Everything)
    ->Arg(Tunefrommemory)
    ->ArgName("idle0_tune1_all2_memory3")
    ->Unit(benchmark::kMicrosecond);

// Start-up again, with the soundfont's samples cached: the device, the tune checked and the four
// effects converted.
void Soundboardopen(benchmark::State& state)
{
    useDummyOutput();
    Directoryreader files(GYRELL_SOUND_DIR);
    for (auto _ : state) {
        auto board = std::make_unique<Soundboard>(files);
        benchmark::DoNotOptimize(board.get());
        state.PauseTiming();   // closing joins SDL's audio thread, which is not start-up
        board.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(Soundboardopen)->Unit(benchmark::kMillisecond)->Iterations(10)->UseRealTime();

// The tune's player switched on, up to its first buffer: from the synthesiser (the soundfont load
// dominates it) or from the tune's cache, written once beforehand into a folder of the benchmark's own.
void Tunestart(benchmark::State& state)
{
    useDummyOutput();
    Directoryreader files(GYRELL_SOUND_DIR);
    const auto tune = files.read("Gyrell1.mid");
    const bool cached = state.range(0) == 1;
    char folder[] = "/tmp/gyrell-bench-XXXXXX";
    const std::filesystem::path cache = cached && mkdtemp(folder) ? folder : "";
    Audiodevice device;
    device.pause(true);
    std::vector<std::uint8_t> buffer(Frames * Audiodevice::Channels * sizeof(std::int16_t));
    auto mix = [&] { device.mix(buffer.data(), static_cast<int>(buffer.size())); };
    if (cached) {
        Midiplayer first(device, "Gyrell1.mid", tune, 1.0f, Generalmidisoundfont, cache);
        first.Play();
        // The pass and its tail, then the write that the next Position begins.
        for (int i = 0; i < 200 * Audiodevice::Rate / Frames; ++i) {
            mix();
            first.Position();
            if (i % 64 == 0 && first.waitForCache())
                break;
        }
        if (!first.waitForCache())
            state.SkipWithError("the cache was not written");
    }
    for (auto _ : state) {
        auto player = std::make_unique<Midiplayer>(device, "Gyrell1.mid", tune, 1.0f, Generalmidisoundfont, cache);
        player->Play();
        mix();
        benchmark::DoNotOptimize(buffer.data());
        state.PauseTiming();
        state.counters["synthesiser"] = player->synthesiserLoaded();
        player.reset();
        state.ResumeTiming();
    }
    if (cached)
        std::filesystem::remove_all(cache);
}
BENCHMARK(Tunestart)->Arg(0)->Arg(1)->ArgName("synthesiser0_cache1")->Unit(benchmark::kMillisecond)->Iterations(10)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
