// SPDX-License-Identifier: GPL-3.0-or-later
// Prints the fewest launcher presses that score in the first game a seed lays out, so that a test driving
// the real program (started with GYRELL_SEED) reaches a high score in a few clicks instead of by chance.
// Usage: gyrell_winningline <seed> <style> [start level]; prints "column,row" words, or fails.
#include <cstdint>
#include <cstdlib>
#include <iostream>
#include <optional>
#include <string>
#include <vector>

#include "game.h"
#include "nullfrontend.h"
#include "ring.h"

namespace gyrell::testing {
namespace {

// Ticks after a press until the board rests: a flight across and the vanishing take far fewer.
constexpr int Restingticks = 2000;

struct Setup {
    std::uint64_t seed;
    std::int32_t style;
    std::int32_t startlevel;
};

// The score after the presses, each given time to rest, from the first game as the program starts it.
std::int32_t scoreAfter(const Setup& setup, const std::vector<int>& presses)
{
    Prefsdata prefs{};
    prefs.Style = setup.style;
    prefs.Startlevel = setup.startlevel;
    NullFrontend front;
    Random random;
    random.setSeedsource([seed = setup.seed] { return seed; });
    random.seed(setup.seed);
    Game game(prefs, front, random);
    game.state.Score = -1;
    game.Restart();
    const auto rest = [&game] {
        for (int t = 0; t < Restingticks && !game.settled(); ++t) game.Updategrid();
    };
    // The program ticks from its start on, long before the first click.
    rest();
    for (const int press : presses) {
        const Cellpos launcher = launcherRing()[press];
        game.Presslauncher(launcher.column, launcher.row);
        game.Updategrid();
        rest();
    }
    return game.state.Score;
}

// Depth-first over every order of `depth` presses.
bool search(const Setup& setup, std::vector<int>& presses, int depth)
{
    if (static_cast<int>(presses.size()) == depth) return scoreAfter(setup, presses) > 0;
    for (int launcher = 0; launcher < Ringlaunchers; ++launcher) {
        presses.push_back(launcher);
        if (search(setup, presses, depth)) return true;
        presses.pop_back();
    }
    return false;
}

}  // namespace
}  // namespace gyrell::testing

int main(int argc, char** argv)
{
    using namespace gyrell;
    if (argc < 3) {
        std::cerr << "usage: gyrell_winningline <seed> <style> [start level]\n";
        return 2;
    }
    const testing::Setup setup{std::strtoull(argv[1], nullptr, 10), std::atoi(argv[2]),
                               argc > 3 ? std::atoi(argv[3]) : 1};
    for (int depth = 1; depth <= 3; ++depth) {
        std::vector<int> presses;
        if (!testing::search(setup, presses, depth)) continue;
        for (std::size_t i = 0; i < presses.size(); ++i) {
            const Cellpos launcher = launcherRing()[presses[i]];
            std::cout << (i ? " " : "") << launcher.column << ',' << launcher.row;
        }
        std::cout << '\n';
        return 0;
    }
    std::cerr << "no line of three presses or fewer scores\n";
    return 1;
}
