// SPDX-License-Identifier: GPL-3.0-or-later
// The one random source: a 64-bit Mersenne Twister, seeded from the clock at every new game.
#include "random.h"

#include <chrono>

namespace gyrell {

Random::Random(std::uint64_t seed)
    : engine_(seed),
      seedsource_([] { return static_cast<std::uint64_t>(std::chrono::system_clock::now().time_since_epoch().count()); })
{
}

void Random::seed(std::uint64_t value) { engine_.seed(value); }

void Random::Randomize() { engine_.seed(seedsource_()); }

int Random::draw(int n)
{
    if (n <= 1) return 0;
    // Rejection sampling keeps every value equally likely, and the sequence is the same on every library.
    const std::uint64_t range = static_cast<std::uint64_t>(n);
    const std::uint64_t limit = engine_.max() - (engine_.max() % range);
    std::uint64_t value;
    do {
        value = engine_();
    } while (value >= limit);
    return static_cast<int>(value % range);
}

}  // namespace gyrell
