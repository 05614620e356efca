// SPDX-License-Identifier: GPL-3.0-or-later
// Prints launcher presses for the first game a seed lays out, so that a test driving the real program
// (started with GYRELL_SEED) reaches a high score or a won level in a few presses instead of by chance.
// Usage: gyrell_winningline <seed> <style> [start level] [--level] [--pad]
//   the fewest presses that score, or with --level presses that win the strategic level;
//   printed as "column,row" words, or with --pad one line per shot of the pad's buttons that aim it from
//   the ring cursor's start (the A that fires is the caller's).
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <deque>
#include <iostream>
#include <optional>
#include <string>
#include <vector>

#include "game.h"
#include "nullfrontend.h"
#include "ring.h"
#include "shot.h"

namespace gyrell::testing {
namespace {

// Ticks after a press until the board rests: a flight across and the vanishing take far fewer.
constexpr int Restingticks = 2000;
// Positions kept at each shot of the level search: enough for the seeds the tests use, in about a second.
constexpr std::size_t Beam = 60;

struct Setup {
    std::uint64_t seed;
    std::int32_t style;
    std::int32_t startlevel;
};

// A game between presses, as the program holds it: what a copy needs to play on.
struct Position {
    Grid grid;
    Gamestate state;
    Random random;
    std::vector<int> presses;
};

// Plays on `at` inside a game of its own; Game keeps references, so it cannot be copied itself.
template <typename Play>
void playOn(const Setup& setup, Position& at, Play play)
{
    Prefsdata prefs{};
    prefs.Style = setup.style;
    prefs.Startlevel = setup.startlevel;
    NullFrontend front;
    Game game(prefs, front, at.random);
    game.grid = at.grid;
    game.state = at.state;
    play(game);
    at.grid = game.grid;
    at.state = game.state;
}

void rest(Game& game)
{
    for (int t = 0; t < Restingticks && !game.settled(); ++t) game.Updategrid();
}

// The first game as the program starts it, resting as it does long before the first press.
Position firstGame(const Setup& setup)
{
    Position at;
    at.random.setSeedsource([seed = setup.seed] { return seed; });
    at.random.seed(setup.seed);
    playOn(setup, at, [](Game& game) {
        game.state.Score = -1;
        game.Restart();
        rest(game);
    });
    return at;
}

void press(const Setup& setup, Position& at, int launcher)
{
    playOn(setup, at, [launcher](Game& game) {
        const Cellpos cell = launcherRing()[launcher];
        game.Presslauncher(cell.column, cell.row);
        game.Updategrid();
        rest(game);
    });
    at.presses.push_back(launcher);
}

// Depth-first over every order of `depth` presses.
bool searchScore(const Setup& setup, const Position& at, std::vector<int>& found, int depth)
{
    if (static_cast<int>(at.presses.size()) == depth) {
        if (at.state.Score <= 0) return false;
        found = at.presses;
        return true;
    }
    for (int launcher = 0; launcher < Ringlaunchers; ++launcher) {
        Position next = at;
        press(setup, next, launcher);
        if (searchScore(setup, next, found, depth)) return true;
    }
    return false;
}

std::optional<std::vector<int>> scoringLine(const Setup& setup)
{
    const Position start = firstGame(setup);
    for (int depth = 1; depth <= 3; ++depth)
        if (std::vector<int> found; searchScore(setup, start, found, depth)) return found;
    return std::nullopt;
}

// Fewer blocks is better; pairs of one colour side by side are lines half made.
int standing(const Grid& grid)
{
    int pairs = 0;
    for (int c = Firstinterior; c <= Lastinterior; ++c)
        for (int r = Firstinterior; r <= Lastinterior; ++r) {
            const Cell code = grid(c, r);
            if (!isColour(code)) continue;
            pairs += c < Lastinterior && grid(c + 1, r) == code;
            pairs += r < Lastinterior && grid(c, r + 1) == code;
        }
    return 4 * occupiedInterior(grid) - pairs;
}

// A beam search over the shots that fire, each kept position ranked by what stands on its board; the
// first that reaches the next level wins.
std::optional<std::vector<int>> levelLine(const Setup& setup, std::size_t beam)
{
    std::vector<Position> positions{firstGame(setup)};
    const std::int32_t level = positions.front().state.Level;
    // The last block spent ends the game, and the rules start the next one at once.
    const std::size_t blocks = static_cast<std::size_t>(positions.front().state.Blocksleft);
    for (std::size_t shot = 0; shot < blocks && !positions.empty(); ++shot) {
        std::vector<std::pair<int, Position>> next;
        for (const Position& at : positions) {
            for (int launcher = 0; launcher < Ringlaunchers; ++launcher) {
                const Shot shot = aimShot(at.grid, at.state, false, launcherRing()[launcher]);
                if (shot.kind != Shot::Kind::Hits) continue;
                Position after = at;
                press(setup, after, launcher);
                if (after.state.Level != level) return after.presses;
                next.emplace_back(standing(after.grid), std::move(after));
            }
        }
        std::stable_sort(next.begin(), next.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
        positions.clear();
        for (std::size_t i = 0; i < next.size() && positions.size() < beam; ++i) {
            // The same board reached by other presses is no new way on.
            const bool seen = std::any_of(positions.begin(), positions.end(),
                                          [&](const Position& p) { return p.grid == next[i].second.grid; });
            if (!seen) positions.push_back(std::move(next[i].second));
        }
    }
    return std::nullopt;
}

struct Padmove {
    Ringkey key;
    const char* button;
};
// The ring keys the pad's buttons send on the playfield (O has no button).
constexpr Padmove Padmoves[] = {
    {Ringkey::Left, "dpleft"},          {Ringkey::Right, "dpright"},        {Ringkey::Up, "dpup"},
    {Ringkey::Down, "dpdown"},          {Ringkey::Home, "lefttrigger"},     {Ringkey::End, "righttrigger"},
    {Ringkey::Pageup, "leftshoulder"}, {Ringkey::Pagedown, "rightshoulder"},
};

// The fewest pad buttons from one launcher to another, breadth first over the ring keys.
std::vector<const char*> padPath(Cellpos from, Cellpos to)
{
    struct Visit {
        int before = -1;
        const char* button = nullptr;
    };
    std::vector<Visit> visits(Ringlaunchers);
    std::vector<bool> reached(Ringlaunchers);
    std::deque<int> queue{launcherIndex(from)};
    reached[static_cast<std::size_t>(queue.front())] = true;
    while (!queue.empty()) {
        const int at = queue.front();
        queue.pop_front();
        for (const Padmove& move : Padmoves) {
            const int next = launcherIndex(Ringstep(launcherRing()[at], move.key));
            if (reached[static_cast<std::size_t>(next)]) continue;
            reached[static_cast<std::size_t>(next)] = true;
            visits[static_cast<std::size_t>(next)] = {at, move.button};
            queue.push_back(next);
        }
    }
    std::vector<const char*> path;
    for (int at = launcherIndex(to); at != launcherIndex(from); at = visits[static_cast<std::size_t>(at)].before)
        path.insert(path.begin(), visits[static_cast<std::size_t>(at)].button);
    return path;
}

}  // namespace
}  // namespace gyrell::testing

int main(int argc, char** argv)
{
    using namespace gyrell;
    std::vector<const char*> words;
    bool level = false;
    bool pad = false;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--level") == 0)
            level = true;
        else if (std::strcmp(argv[i], "--pad") == 0)
            pad = true;
        else
            words.push_back(argv[i]);
    }
    if (words.size() < 2 || words.size() > 3) {
        std::cerr << "usage: gyrell_winningline <seed> <style> [start level] [--level] [--pad]\n";
        return 2;
    }
    const testing::Setup setup{std::strtoull(words[0], nullptr, 10), std::atoi(words[1]),
                               words.size() > 2 ? std::atoi(words[2]) : 1};
    const std::optional<std::vector<int>> line = level ? testing::levelLine(setup, testing::Beam) : testing::scoringLine(setup);
    if (!line) {
        std::cerr << (level ? "no line found wins the level\n" : "no line of three presses or fewer scores\n");
        return 1;
    }
    Cellpos cursor = Ringstart;
    for (std::size_t i = 0; i < line->size(); ++i) {
        const Cellpos launcher = launcherRing()[(*line)[i]];
        if (pad) {
            const std::vector<const char*> path = testing::padPath(cursor, launcher);
            for (std::size_t b = 0; b < path.size(); ++b) std::cout << (b ? " " : "") << path[b];
            std::cout << '\n';
            cursor = launcher;
        } else {
            std::cout << (i ? " " : "") << launcher.column << ',' << launcher.row;
        }
    }
    if (!pad) std::cout << '\n';
    return 0;
}
