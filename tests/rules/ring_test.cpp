// SPDX-License-Identifier: GPL-3.0-or-later
// The keyboard cursor's walk round the launcher ring, as key sequences from the starting launcher.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <utility>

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
