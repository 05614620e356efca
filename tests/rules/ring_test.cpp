// SPDX-License-Identifier: GPL-3.0-or-later
// The keyboard cursor's walk round the launcher ring, as key sequences from the starting launcher.
#include <gtest/gtest.h>

#include <cstdio>
#include <deque>
#include <set>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "grid.h"
#include "ring.h"

using namespace gyrell;

namespace {

// "L", "R", "U", "D" for the arrow keys; a digit repeats the key before it that many more times.
Cellpos walk(const std::string& keys, Cellpos from = Ringstart)
{
    Ringkey last = Ringkey::Left;
    auto step = [&](char ch) {
        switch (ch) {
        case 'L': last = Ringkey::Left; break;
        case 'R': last = Ringkey::Right; break;
        case 'U': last = Ringkey::Up; break;
        case 'D': last = Ringkey::Down; break;
        default: ADD_FAILURE() << "unknown key " << ch;
        }
        from = Ringstep(from, last);
    };
    for (std::size_t i = 0; i < keys.size(); ++i) {
        if (keys[i] >= '0' && keys[i] <= '9') {
            std::size_t end = i;
            while (end < keys.size() && keys[end] >= '0' && keys[end] <= '9') ++end;
            const int more = std::stoi(keys.substr(i, end - i)) - 1;
            for (int n = 0; n < more; ++n) from = Ringstep(from, last);
            i = end - 1;
        } else {
            step(keys[i]);
        }
    }
    return from;
}

}  // namespace

TEST(Ringcursor, StartsOnTheTopRowJustLeftOfTheMiddle)
{
    EXPECT_EQ(Ringstart, (Cellpos{8, 0}));
    EXPECT_TRUE(isBorder(Ringstart.column, Ringstart.row));
}

TEST(Ringcursor, KeySequencesLeadToTheseLaunchers)
{
    const std::pair<const char*, Cellpos> cases[] = {
        {"R", {9, 0}},
        {"L", {7, 0}},
        {"U", {8, 0}},               // out of the board: stays
        {"D", {8, 17}},              // into the board: straight across
        {"DU", {8, 0}},
        {"DD", {8, 17}},
        {"DR3", {11, 17}},           // along the bottom row
        {"L8", {0, 0}},              // to the top-left corner
        {"L9", {0, 0}},              // and no further
        {"L8U", {0, 0}},
        {"L8D", {0, 1}},             // the corner turns down the left column
        {"L8D5L", {0, 5}},           // out of the board from the left column: stays
        {"L8D5R", {17, 5}},          // into it: across to the right column
        {"L8D5RL", {0, 5}},
        {"L8D5RD12", {17, 17}},      // down the right column to its corner
        {"L8D5RD12L", {16, 17}},     // which turns along the bottom row
        {"L8D5RD12R", {17, 17}},
        {"L8D5RD12D", {17, 17}},
        {"L8D17", {0, 17}},
        {"L8D17R", {1, 17}},
        {"L8D17U17", {0, 0}},
        {"R9", {17, 0}},
        {"R9L", {16, 0}},
        {"R9D", {17, 1}},
        {"R9D17", {17, 17}},
    };
    for (const auto& [keys, expected] : cases) {
        const Cellpos at = walk(keys);
        EXPECT_EQ(at, expected) << keys << " gave (" << at.column << ", " << at.row << ")";
    }
}

// Clockwise round the ring from the start: every launcher once, back where it began.
TEST(Ringcursor, AWalkRoundTheRingReachesAll68Launchers)
{
    std::set<std::pair<int, int>> reached;
    Cellpos at = Ringstart;
    const std::pair<Ringkey, int> legs[] = {
        {Ringkey::Right, 9}, {Ringkey::Down, 17}, {Ringkey::Left, 17}, {Ringkey::Up, 17}, {Ringkey::Right, 8}};
    for (const auto& [key, count] : legs)
        for (int i = 0; i < count; ++i) {
            at = Ringstep(at, key);
            reached.insert({at.column, at.row});
        }
    EXPECT_EQ(at, Ringstart);
    EXPECT_EQ(reached.size(), 68u);
}

// No key leads off the ring, from any launcher.
TEST(Ringcursor, EveryKeyFromEveryLauncherLandsOnALauncher)
{
    for (int c = 0; c < Gridsize; ++c)
        for (int r = 0; r < Gridsize; ++r) {
            if (!isBorder(c, r)) continue;
            for (Ringkey key : {Ringkey::Left, Ringkey::Right, Ringkey::Up, Ringkey::Down}) {
                const Cellpos to = Ringstep({c, r}, key);
                EXPECT_TRUE(isBorder(to.column, to.row)) << c << "," << r << " key " << static_cast<int>(key);
            }
        }
}

TEST(Ringcursor, QuickAimKeysLeadToTheseLaunchers)
{
    struct Case {
        Cellpos from;
        Ringkey key;
        Cellpos to;
    };
    const Case cases[] = {
        {{7, 0}, Ringkey::Home, {0, 0}},         {{7, 0}, Ringkey::End, {17, 0}},
        {{0, 5}, Ringkey::Home, {0, 0}},         {{0, 5}, Ringkey::End, {0, 17}},
        {{17, 9}, Ringkey::End, {17, 17}},       {{3, 17}, Ringkey::Home, {0, 17}},
        {{0, 0}, Ringkey::End, {17, 0}},         // a corner's side is its row
        {{7, 0}, Ringkey::Pagedown, {17, 7}},    // Top 7, Right 7, Bottom 7, Left 7, Top 7
        {{17, 7}, Ringkey::Pagedown, {7, 17}},   {{7, 17}, Ringkey::Pagedown, {0, 7}},
        {{0, 7}, Ringkey::Pagedown, {7, 0}},     {{7, 0}, Ringkey::Pageup, {0, 7}},
        {{17, 7}, Ringkey::Pageup, {7, 0}},
        {{0, 0}, Ringkey::Pagedown, {17, 0}},    // corners go round the corners
        {{17, 0}, Ringkey::Pagedown, {17, 17}},  {{17, 17}, Ringkey::Pagedown, {0, 17}},
        {{0, 17}, Ringkey::Pagedown, {0, 0}},    {{0, 0}, Ringkey::Pageup, {0, 17}},
        {{7, 0}, Ringkey::Opposite, {7, 17}},    {{0, 12}, Ringkey::Opposite, {17, 12}},
        {{17, 0}, Ringkey::Opposite, {0, 17}},   {{0, 0}, Ringkey::Opposite, {17, 17}},
    };
    for (const auto& [from, key, to] : cases) {
        const Cellpos at = Ringstep(from, key);
        EXPECT_EQ(at, to) << "from (" << from.column << ", " << from.row << ") key " << static_cast<int>(key)
                          << " gave (" << at.column << ", " << at.row << ")";
    }
}

TEST(Ringcursor, NumbersJumpAlongTheCursorsSide)
{
    const std::tuple<Cellpos, int, Cellpos> cases[] = {
        {{7, 0}, 1, {1, 0}},   {{7, 0}, 16, {16, 0}}, {{0, 0}, 5, {5, 0}},  {{17, 17}, 12, {12, 17}},
        {{0, 3}, 9, {0, 9}},   {{17, 3}, 16, {17, 16}},
        {{7, 0}, 0, {7, 0}},   {{7, 0}, 17, {7, 0}},  // no launcher has these numbers
    };
    for (const auto& [from, number, to] : cases) EXPECT_EQ(Ringnumber(from, number), to) << number;
}

namespace {

// The fewest presses from every launcher to every other, averaged: a breadth-first search over the ring
// with each key a press and each number as many presses as it has digits, but 10, which 0 alone types.
double meanPresses(bool quickKeys)
{
    std::vector<Ringkey> keys{Ringkey::Left, Ringkey::Right, Ringkey::Up, Ringkey::Down};
    if (quickKeys)
        keys.insert(keys.end(), {Ringkey::Home, Ringkey::End, Ringkey::Pageup, Ringkey::Pagedown, Ringkey::Opposite});
    long total = 0;
    for (const Cellpos& start : launcherRing()) {
        std::vector<int> presses(Ringlaunchers, -1);
        std::deque<Cellpos> queue{start};
        presses[static_cast<std::size_t>(launcherIndex(start))] = 0;
        // Numbers cost two presses at most, so the queue is kept in order by the cost of each move.
        std::vector<std::pair<Cellpos, int>> moves;
        auto reach = [&](Cellpos to, int cost) {
            int& known = presses[static_cast<std::size_t>(launcherIndex(to))];
            if (known < 0 || cost < known) {
                known = cost;
                queue.push_back(to);
            }
        };
        while (!queue.empty()) {
            const Cellpos at = queue.front();
            queue.pop_front();
            const int here = presses[static_cast<std::size_t>(launcherIndex(at))];
            for (Ringkey key : keys) reach(Ringstep(at, key), here + 1);
            if (quickKeys)
                for (int number = 1; number <= 16; ++number)
                    reach(Ringnumber(at, number), here + (number <= 10 ? 1 : 2));
        }
        for (int p : presses) total += p;
    }
    return static_cast<double>(total) / (Ringlaunchers * (Ringlaunchers - 1));
}

}  // namespace

// Aiming at a chosen launcher and firing must take few presses: the arrows alone need about eight and a
// half on average, the quick-aim keys at most two and the press that fires.
TEST(Ringcursor, TheQuickAimKeysAimAndFireAtAnyLauncherInThreePressesOnAverage)
{
    const double arrows = meanPresses(false);
    const double quick = meanPresses(true);
    std::printf("mean presses to aim: %.4f with the arrows, %.4f with the quick-aim keys\n", arrows, quick);
    EXPECT_GT(arrows, 7.5);
    EXPECT_LE(quick + 1, 3.0);
}
