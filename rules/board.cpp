// SPDX-License-Identifier: GPL-3.0-or-later
// Laying out a level's board, advancing the queue, and the counter arithmetic shared by the rules.
#include <algorithm>
#include <limits>

#include "game.h"

namespace gyrell {

std::int32_t saturate32(std::int64_t value)
{
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(value, std::numeric_limits<std::int32_t>::min(),
                                                              std::numeric_limits<std::int32_t>::max()));
}

std::int32_t countdownFor(std::int32_t level)
{
    // The product is taken in 64 bits so an extreme level cannot overflow; level 3 gives 800, and
    // from level 11 on the floor of 50 holds.
    return saturate32(std::max<std::int64_t>(1100 - 100 * static_cast<std::int64_t>(level), 50));
}

std::int32_t strategicBlocksFor(std::int32_t level)
{
    return saturate32(std::max<std::int64_t>(50 - 5 * static_cast<std::int64_t>(level), 20));
}

std::int32_t arcadeTargetFor(std::int32_t level)
{
    // Division truncates toward zero: levels 0 to 3 give 4, level 4 and up give 5, and a level of
    // -4 gives 3, as there is no lower bound.
    return std::min(level / 4 + 4, 5);
}

Game::Game(Prefsdata& prefs, Frontend& frontend, Random& random)
    : prefs_(prefs), frontend_(frontend), random_(random)
{
}

void Game::Newlevel(std::int8_t size)
{
    const int s = std::clamp<int>(size, 2, 6);
    record().boardLaid();
    grid.layRing();
    for (int c = Firstinterior; c <= Lastinterior; ++c) {
        for (int r = Firstinterior; r <= Lastinterior; ++r) {
            grid(c, r) = Code::Empty;
            // The open lower and closed upper bound make the square 2 * s cells wide: s = 2 spans
            // 7 to 10, of which the parity test fills 8 of 16 cells, checkerboard fashion.
            const bool inSquare = -s < c - 8 && c - 8 <= s && -s < r - 8 && r - 8 <= s;
            if (inSquare && (c + r) % 2 == 0) grid(c, r) = static_cast<Cell>(random_.colour());
        }
    }
}

void Game::Shiftqueue()
{
    // The front block is lost here, so it must be read before the call.
    std::copy(state.Blockqueue.begin() + 1, state.Blockqueue.end(), state.Blockqueue.begin());
    state.Blockqueue.back() = static_cast<std::int8_t>(random_.colour());
}

}  // namespace gyrell
