// SPDX-License-Identifier: GPL-3.0-or-later
// Laying out a level and advancing the queue.
#include <gtest/gtest.h>

#include "boards.h"
#include "fakefrontend.h"

namespace gyrell::testing {
namespace {

// Lays out boards with Newlevel, shifts the block queue and reads boards from text, checking the
// results cell by cell. Each test works on a Table of its own, whose random source hands out
// scripted draws and, in the layout tests, also records the bounds it was asked for. A board
// starts as a text picture or an empty table, goes through one call and is then compared with
// expected cells or a snapshot taken before.
int countBlocks(const Grid& grid)
{
    int n = 0;
    for (int c = 1; c <= 16; ++c)
        for (int r = 1; r <= 16; ++r) n += grid(c, r) > 0;
    return n;
}

// For sizes 2 to 6 the square runs from 9 - size to 8 + size and holds 2 * size * size blocks:
// size 3 gives columns 6 to 11 and 18 blocks.
struct LayoutCase {
    int size;
    int blocks;
    int first;   // first and last filled column (= row) of the square
    int last;
};

class NewlevelLayout : public ::testing::TestWithParam<LayoutCase> {};

TEST_P(NewlevelLayout, fillsACentredCheckerboardOfTheClampedSize)
{
    const LayoutCase want = GetParam();
    Table t;
    std::string leftovers;
    // The interior starts full of 3s and 7s and one launcher is lit, so a cell that Newlevel
    // forgot to reset would show.
    for (int r = 0; r < 16; ++r) leftovers += std::string(16, r % 2 ? '7' : '3') + "\n";
    t.game.grid = Grid::fromPicture(leftovers);
    t.game.grid(0, 5) = Code::Flash1;
    t.game.Newlevel(static_cast<std::int8_t>(want.size));

    const Grid& g = t.game.grid;
    EXPECT_EQ(countBlocks(g), want.blocks);
    for (int c = 0; c < 18; ++c) {
        for (int r = 0; r < 18; ++r) {
            if (isBorder(c, r)) {
                EXPECT_EQ(g(c, r), Code::Launcher) << c << "," << r;
                continue;
            }
            const bool inSquare = c >= want.first && c <= want.last && r >= want.first && r <= want.last;
            // The square's top left corner has equal column and row, an even sum, so the pattern
            // starts with a block there.
            if (inSquare && (c + r) % 2 == 0)
                EXPECT_TRUE(isColour(g(c, r))) << c << "," << r;
            else
                EXPECT_EQ(g(c, r), 0) << c << "," << r;
            // No two blocks ever touch along an edge in a fresh layout.
            if (c < 16 && g(c, r) > 0) { EXPECT_EQ(g(c + 1, r), 0); }
            if (r < 16 && g(c, r) > 0) { EXPECT_EQ(g(c, r + 1), 0); }
        }
    }
}

// Sizes below 2 lay out as 2 and sizes above 6 as 6, tried out to both ends of the signed byte.
INSTANTIATE_TEST_SUITE_P(Sizes, NewlevelLayout,
                         ::testing::Values(LayoutCase{-128, 8, 7, 10}, LayoutCase{-1, 8, 7, 10}, LayoutCase{0, 8, 7, 10},
                                           LayoutCase{1, 8, 7, 10}, LayoutCase{2, 8, 7, 10}, LayoutCase{3, 18, 6, 11},
                                           LayoutCase{4, 32, 5, 12}, LayoutCase{5, 50, 4, 13},
                                           LayoutCase{6, 72, 3, 14}, LayoutCase{7, 72, 3, 14},
                                           LayoutCase{127, 72, 3, 14}));

TEST(Newlevel, drawsOneColourPerFilledCellInColumnMajorOrder)
{
    Table t;
    t.random.script = {0, 1, 2, 3, 4, 5, 0, 1};
    t.game.Newlevel(2);
    // Eight blocks take eight draws from 0 to 5, and the colour is the draw plus one.
    EXPECT_EQ(t.random.asked, std::vector<int>(8, 6));
    const Cellpos order[] = {{7, 7}, {7, 9}, {8, 8}, {8, 10}, {9, 7}, {9, 9}, {10, 8}, {10, 10}};
    const int colours[] = {1, 2, 3, 4, 5, 6, 1, 2};
    for (int i = 0; i < 8; ++i) EXPECT_EQ(t.game.grid(order[i].column, order[i].row), colours[i]) << i;
}

TEST(Newlevel, touchesNothingButTheBoard)
{
    Table t;
    // Nonzero values throughout, so that a reset to zero would differ from the snapshot.
    t.game.state.Flightblock = 3;
    t.game.state.Flightcolumn = 4;
    t.game.state.Flightrow = 9;
    t.game.state.Blockqueue.fill(2);
    t.game.state.Score = 77;
    t.game.state.Blocksleft = 12;
    const Gamestate before = t.game.state;
    t.game.Newlevel(4);
    EXPECT_EQ(t.game.state, before);
}

TEST(Shiftqueue, movesEntriesUpAndDrawsNewOnesAtTheEnd)
{
    Table t;
    for (int i = 0; i < Queuelength; ++i) t.game.state.Blockqueue[i] = static_cast<std::int8_t>(i % 6 + 1);
    const auto before = t.game.state.Blockqueue;
    for (int k = 1; k <= 30; ++k) {
        // One scripted draw per shift: 5 becomes colour 6 in entry 30.
        t.random.script = {5};
        t.game.Shiftqueue();
        EXPECT_EQ(t.game.state.Blockqueue[0], before[k]) << k;
        EXPECT_EQ(t.game.state.Blockqueue[30], 6);
        for (int i = 0; i + k < Queuelength; ++i) EXPECT_EQ(t.game.state.Blockqueue[i], before[i + k]);
    }
}

TEST(GridPicture, readsTheInteriorInsideARestingRingAndWritesItBack)
{
    // The indentation is skipped, a dot is an empty cell, and a and b stand for 10 and 11.
    const Grid g = Grid::fromPicture(R"(
        1...............
        .2..............
        ..3.............
        ...4............
        ....5...........
        .....6..........
        ......7.........
        .......8........
        ........9.......
        .........a......
        ..........b.....
        ................
        ................
        ................
        ................
        ...............1
    )");
    EXPECT_EQ(g(0, 0), Code::Launcher);
    EXPECT_EQ(g(1, 1), 1);
    EXPECT_EQ(g(11, 11), 11);
    EXPECT_EQ(g(16, 16), 1);
    EXPECT_PRED_FORMAT2(sameBoard, Grid::fromPicture(g.toPicture()), g);
}

}  // namespace
}  // namespace gyrell::testing
