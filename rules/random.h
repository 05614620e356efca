// SPDX-License-Identifier: GPL-3.0-or-later
// The game's one pseudo-random source; tests seed it (and pin its clock) so that a game replays exactly.
#pragma once

#include <cstdint>
#include <functional>
#include <random>

namespace gyrell {

class Random {
public:
    using Seedsource = std::function<std::uint64_t()>;

    explicit Random(std::uint64_t seed = 0);
    virtual ~Random() = default;

    void seed(std::uint64_t value);
    // Reseeds from the seed source, the clock unless a test replaced it.
    void Randomize();
    void setSeedsource(Seedsource source) { seedsource_ = std::move(source); }

    // A uniform integer from 0 to n - 1 (n at least 1).
    virtual int draw(int n);
    int operator()(int n) { return draw(n); }
    int colour() { return 1 + draw(6); }

private:
    std::mt19937_64 engine_;
    Seedsource seedsource_;
};

}  // namespace gyrell
