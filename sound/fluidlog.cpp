// SPDX-License-Identifier: GPL-3.0-or-later
// A tune can make FluidSynth repeat one warning for every block it renders (368 MB of log in a minute
// at an absurd tempo), so each level is cut short and the rest summed up at every power of ten.
#include "fluidlog.h"

#include "fluidlib.h"

#include <fluidsynth.h>

#include <array>
#include <cstdio>
#include <mutex>

namespace gyrell::fluidlog {

namespace {

struct State {
    std::mutex mutex;
    Sink sink = nullptr;
    std::array<std::uint64_t, FLUID_DBG + 1> perLevel{};
    Counts counts;
};

State& state()
{
    static State s;
    return s;
}

const char* levelName(int level)
{
    switch (level) {
    case FLUID_PANIC: return "panic: ";
    case FLUID_ERR: return "error: ";
    case FLUID_WARN: return "warning: ";
    default: return "";
    }
}

const char* levelNoun(int level)
{
    switch (level) {
    case FLUID_PANIC: return "panics";
    case FLUID_ERR: return "errors";
    default: return "warnings";
    }
}

void write(State& s, const std::string& line)
{
    ++s.counts.lines;
    s.counts.bytes += line.size() + 1;
    if (s.sink != nullptr)
        s.sink(line);
    else
        std::fprintf(stderr, "%s\n", line.c_str());
}

bool powerOfTen(std::uint64_t n)
{
    while (n >= 10 && n % 10 == 0)
        n /= 10;
    return n == 1;
}

void handle(int level, const char* message, void*)
{
    State& s = state();
    std::lock_guard lock(s.mutex);
    ++s.counts.messages;
    // Information and debugging are of no use to a player.
    if (level != FLUID_PANIC && level != FLUID_ERR && level != FLUID_WARN)
        return;
    // Panic, error and warning are levels 0 to 2, each with its own counter.
    const std::uint64_t seen = ++s.perLevel[static_cast<std::size_t>(level)];
    if (seen <= Shownperlevel) {
        write(s, std::string("fluidsynth: ") + levelName(level) + (message ? message : ""));
        return;
    }
    const std::uint64_t hidden = seen - Shownperlevel;
    if (powerOfTen(hidden))
        write(s, "fluidsynth: " + std::to_string(hidden) + " more " + levelNoun(level) + " not shown");
}

}  // namespace

void route()
{
    const fluid::Library* fluid = fluid::library();
    if (fluid == nullptr) return;
    for (int level = FLUID_PANIC; level <= FLUID_DBG; ++level)
        fluid->fluid_set_log_function(level, handle, nullptr);
}

void install(Sink sink)
{
    {
        State& s = state();
        std::lock_guard lock(s.mutex);
        s.sink = sink;
        s.perLevel.fill(0);
        s.counts = {};
    }
    route();
}

Counts counts()
{
    State& s = state();
    std::lock_guard lock(s.mutex);
    return s.counts;
}

}  // namespace gyrell::fluidlog
