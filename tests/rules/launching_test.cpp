// SPDX-License-Identifier: GPL-3.0-or-later
// Presses on the launcher ring, the flight of a block, hits, and the arcade countdown's automatic launch.
#include <gtest/gtest.h>

#include <map>

#include "boards.h"
#include "fakefrontend.h"
#include "geometry.h"

namespace gyrell::testing {
namespace {

// An empty interior inside a resting ring, with a known queue.
struct Launchtable : Table {
    // The queue repeats 1 to 6, so the first launch fires a 1 and the second a 2. Countdown starts
    // at 500, which differs from the 1000 a launch sets at level 1 and is too long to run out
    // within the flights tested here.
    explicit Launchtable(std::int32_t style = 0, const std::string& interior = interiorPicture()) : Table(style)
    {
        game.grid = Grid::fromPicture(interior);
        for (int i = 0; i < Queuelength; ++i) game.state.Blockqueue[i] = static_cast<std::int8_t>(i % 6 + 1);
        game.state.Level = 1;
        game.state.Blocksleft = 20;
        game.state.Countdown = 500;
    }
};

TEST(PictureCell, truncatesTowardZero)
{
    // The cases fit (pixel - 20) / 20 in integer division. Pixels 1 to 19 give a negative fraction
    // that truncates to 0, so cell 0 is 39 pixels wide, from 1 to 39, and the others 20. Rounding
    // down instead would put 1 to 19 outside the ring.
    const struct {
        int pixel;
        int cell;
    } cases[] = {{0, -1}, {1, 0}, {19, 0}, {20, 0}, {39, 0}, {40, 1}, {359, 16}, {360, 17}, {379, 17},
                 {380, 18}, {399, 18}, {400, 19}, {639, 30}};
    for (const auto& c : cases) {
        EXPECT_EQ(pictureCell(c.pixel, 200).column, c.cell) << c.pixel;
        EXPECT_EQ(pictureCell(200, c.pixel).row, c.cell) << c.pixel;
    }
}

TEST(Press, onTheTopLeftCornerFiresDiagonallyAndOutsideTheRingDoesNothing)
{
    // Pixel 0 maps to cell -1 and 385 to cell 18, both off the ring, while (200, 200) is the
    // interior cell (9, 9). The step points inward: (370, 200) is cell (17, 9) and fires with step
    // (-1, 0), and a corner steps along both axes.
    const struct {
        int x, y;
        bool fires;
        int column, row, stepc, stepr;
    } cases[] = {
        {10, 10, true, 0, 0, 1, 1},    {1, 1, true, 0, 0, 1, 1},       {0, 10, false, 0, 0, 0, 0},
        {10, 0, false, 0, 0, 0, 0},    {385, 200, false, 0, 0, 0, 0},  {370, 200, true, 17, 9, -1, 0},
        {200, 200, false, 0, 0, 0, 0}, {500, 200, false, 0, 0, 0, 0},  {200, 375, true, 9, 17, 0, -1},
        {200, 385, false, 0, 0, 0, 0}, {375, 375, true, 17, 17, -1, -1}, {25, 375, true, 0, 17, 1, -1},
    };
    for (const auto& c : cases) {
        Launchtable t;
        const Grid before = t.game.grid;
        t.game.pressLauncher(pictureCell(c.x, c.y));
        if (!c.fires) {
            EXPECT_PRED_FORMAT2(sameBoard, t.game.grid, before) << c.x << "," << c.y;
            EXPECT_EQ(t.game.state.Flightblock, 0);
            EXPECT_TRUE(t.front.log.empty());
            continue;
        }
        EXPECT_EQ(t.front.log, std::vector<std::string>{"sound:Fire"}) << c.x << "," << c.y;
        // A launch takes the 1 from the front of the queue, moves the 2 up, uses one of the 20
        // blocks and reloads the countdown.
        EXPECT_EQ(t.game.state.Flightblock, 1);
        EXPECT_EQ(t.game.state.Flightcolumn, c.column);
        EXPECT_EQ(t.game.state.Flightrow, c.row);
        EXPECT_EQ(t.game.state.Stepcolumn, c.stepc);
        EXPECT_EQ(t.game.state.Steprow, c.stepr);
        EXPECT_EQ(t.game.grid(c.column, c.row), Code::Flash1);
        EXPECT_EQ(t.game.state.Blocksleft, 19);
        EXPECT_EQ(t.game.state.Countdown, 1000);
        EXPECT_EQ(t.game.state.Blockqueue[0], 2);
    }
}

TEST(Press, onALauncherFacingAnOccupiedCellIsRefusedAndFlashes)
{
    for (const Cell ahead : {Cell{3}, Cell{7}, Cell{11}}) {
        Launchtable t;
        t.game.grid(1, 5) = ahead;
        // The whole state is compared afterwards, so a refused press must leave the queue, the
        // block count and the countdown alone; what changes is the launcher's cell on the board.
        const Gamestate before = t.game.state;
        t.game.Presslauncher(0, 5);
        EXPECT_EQ(t.front.log, std::vector<std::string>{"sound:Blaat"});
        EXPECT_EQ(t.game.grid(0, 5), Code::Flash1);
        EXPECT_EQ(t.game.state, before);
    }
}

TEST(Press, refusesWhenTheBlockInFlightStandsInTheFirstCell)
{
    Launchtable t;
    t.game.Presslauncher(0, 5);
    // Once it has moved, the flying block is written into the grid, so the launcher finds its
    // first cell taken just as it would by a resting block.
    t.game.Flightstep();   // now in (1, 5)
    const int left = t.game.state.Blocksleft;
    t.game.Presslauncher(0, 5);
    EXPECT_EQ(t.front.log.back(), "sound:Blaat");
    EXPECT_EQ(t.game.state.Blocksleft, left);
}

TEST(Flight, crossesAnEmptyRowOneCellPerStepAndIsLostBeyondIt)
{
    Launchtable t;
    const Grid before = t.game.grid;
    t.game.Presslauncher(0, 5);
    // The first step takes the block from the ring to column 1, so crossing takes 16 steps. The
    // 17th meets the far ring, clears the block from column 16 and ends the flight.
    for (int c = 1; c <= 16; ++c) {
        t.game.Gamestep(true);
        EXPECT_EQ(t.game.grid(c, 5), 1) << c;
        if (c > 1) { EXPECT_EQ(t.game.grid(c - 1, 5), 0); }
    }
    t.game.Gamestep(true);
    EXPECT_EQ(t.game.state.Flightblock, 0);
    Grid expected = before;
    // The pressed launcher is still lit after 17 game steps, as they do not put it back to rest;
    // otherwise the board is as before the press.
    expected(0, 5) = Code::Flash1;
    EXPECT_PRED_FORMAT2(sameBoard, t.game.grid, expected);
    EXPECT_EQ(t.game.state.Blocksleft, 19);
}

TEST(Flight, diagonalIsStoppedOnlyByTheCellDiagonallyAhead)
{
    // Blocks on both sides of the path (2,1)/(1,2) and (4,3)/(3,4); a block at (6,6) ahead.
    Launchtable t(0, interiorPicture({{1, ".4"}, {2, "4"}, {3, "...4"}, {4, "..4"}, {6, ".....2"}}));
    t.game.Presslauncher(0, 0);
    // Five steps bring the block to (5, 5); the sixth finds (6, 6) occupied, ends the flight there
    // and turns the 2 into a 3.
    for (int i = 0; i < 6; ++i) t.game.Gamestep(true);
    EXPECT_EQ(t.game.state.Flightblock, 0);
    EXPECT_EQ(t.game.grid(5, 5), 1);
    EXPECT_EQ(t.game.grid(6, 6), 3);
    EXPECT_EQ(t.game.grid(2, 1), 4);
    EXPECT_EQ(t.game.grid(3, 4), 4);
}

TEST(Flight, arcadeHitCyclesOnlyTheBlockHitAndSixBecomesOne)
{
    // The text fills row 5 from column 1, so the 6 is in column 6 and the 2 in column 7. Five
    // steps reach column 5 and the sixth is the hit.
    Launchtable t(0, interiorPicture({{5, ".....62"}}));
    t.game.Presslauncher(0, 5);
    for (int i = 0; i < 6; ++i) t.game.Gamestep(true);
    EXPECT_EQ(t.game.state.Flightblock, 0);
    EXPECT_EQ(t.game.grid(5, 5), 1);   // the block rests in front
    EXPECT_EQ(t.game.grid(6, 5), 1);
    EXPECT_EQ(t.game.grid(7, 5), 2);
}

TEST(Flight, strategicHitCyclesTheWholeRunUpToAnEmptyCellOrTheRing)
{
    {
        // The run 2, 6, 3 in columns 6 to 8 becomes 3, 1, 4. The gap in column 9 ends it, so the 5
        // in column 10 stays.
        Launchtable t(1, interiorPicture({{5, ".....263.5"}}));
        t.game.Presslauncher(0, 5);
        for (int i = 0; i < 6; ++i) t.game.Gamestep(true);
        EXPECT_EQ(t.game.grid(6, 5), 3);
        EXPECT_EQ(t.game.grid(7, 5), 1);
        EXPECT_EQ(t.game.grid(8, 5), 4);
        EXPECT_EQ(t.game.grid(9, 5), 0);
        EXPECT_EQ(t.game.grid(10, 5), 5);
    }
    {
        // The run fills columns 3 to 16, so it must end at the ring: going one cell further would
        // change the launcher in column 17.
        Launchtable t(2, interiorPicture({{5, "..11111111111111"}}));   // any style but 0 plays strategically here
        t.game.Presslauncher(0, 5);
        for (int i = 0; i < 3; ++i) t.game.Gamestep(true);
        for (int c = 3; c <= 16; ++c) EXPECT_EQ(t.game.grid(c, 5), 2) << c;
        EXPECT_EQ(t.game.grid(17, 5), Code::Launcher);
    }
}

TEST(Flight, stopsInFrontOfAVanishingCellWithoutChangingIt)
{
    Launchtable t;
    t.game.grid(4, 5) = 8;
    t.game.Presslauncher(0, 5);
    // Three steps to column 3 and a fourth that ends the flight. A hit on a colour would have
    // cycled it, but the 8 must stay an 8.
    for (int i = 0; i < 4; ++i) t.game.Gamestep(true);
    EXPECT_EQ(t.game.state.Flightblock, 0);
    EXPECT_EQ(t.game.grid(3, 5), 1);
    EXPECT_EQ(t.game.grid(4, 5), 8);
}

TEST(Flight, aSecondPressFreezesTheFirstBlockWhereItStands)
{
    Launchtable t;
    t.game.Presslauncher(0, 5);
    t.game.Gamestep(true);
    t.game.Gamestep(true);
    // The state holds a single flight, so the new launch overwrites it, and the first block stays
    // in the grid as a resting one.
    t.game.Presslauncher(9, 0);
    EXPECT_EQ(t.game.state.Flightblock, 2);
    EXPECT_EQ(t.game.grid(2, 5), 1);
    EXPECT_EQ(t.game.state.Blocksleft, 18);
    // Twenty steps are more than the 17 the second block needs to cross column 9 and be lost, so
    // nothing moves the first one even after that flight ends.
    for (int i = 0; i < 20; ++i) t.game.Gamestep(true);
    EXPECT_EQ(t.game.grid(2, 5), 1);
}

TEST(Flight, pressingTheSameLauncherAgainBeforeTheBlockMovedReplacesIt)
{
    Launchtable t;
    t.game.Presslauncher(0, 5);
    // Before its first step the block exists in the flight fields alone, not in the grid, so (1,
    // 5) is still empty and the second press is accepted. The 1 is gone without a trace, yet both
    // launches count against Blocksleft.
    t.game.Presslauncher(0, 5);
    EXPECT_EQ(t.game.state.Flightblock, 2);
    t.game.Gamestep(true);
    EXPECT_EQ(t.game.grid(1, 5), 2);
    EXPECT_EQ(t.game.state.Blocksleft, 18);
}

TEST(Flight, standsStillWhileTheGameIsInactiveButPressesStillLaunch)
{
    Launchtable t;
    t.game.Presslauncher(0, 5);
    t.game.Gamestep(true);
    const Grid board = t.game.grid;
    const Gamestate state = t.game.state;
    // An inactive step must change neither the board nor any state, the countdown included.
    t.game.Gamestep(false);
    EXPECT_PRED_FORMAT2(sameBoard, t.game.grid, board);
    EXPECT_EQ(t.game.state, state);
    t.game.Presslauncher(0, 8);
    EXPECT_EQ(t.game.state.Flightrow, 8);
}

TEST(Countdown, afterALaunchDependsOnTheLevel)
{
    // The value is 1100 - 100 * level, held between 50 and the largest 32-bit number: level 10
    // gives 100, and level 11 would give 0 and gets 50. At the lowest level the product does not
    // fit in 32 bits, so the limit has to apply before anything wraps.
    const struct {
        std::int32_t level, countdown;
    } cases[] = {{1, 1000}, {2, 900}, {10, 100}, {11, 50}, {40, 50}, {0, 1100}, {-5, 1600},
                 {2147483647, 50}, {-2147483647 - 1, 2147483647}};
    for (const auto& c : cases) {
        Launchtable t;
        t.game.state.Level = c.level;
        t.game.Fireblock(0, 3);
        EXPECT_EQ(t.game.state.Countdown, c.countdown) << c.level;
    }
}

TEST(Countdown, runningOutFiresFromARandomLauncherWithPenaltyButNoSoundOrFlash)
{
    Launchtable t;
    t.game.state.Score = 0;
    t.game.state.Countdown = 1;
    t.game.grid(5, 16) = 3;   // the first inward cell of (5, 17) is occupied
    t.random.script = {0, 5, 1};   // top/bottom side, column 5, bottom
    const Grid before = t.game.grid;
    t.game.Gamestep(true);
    EXPECT_EQ(t.random.asked, (std::vector<int>{2, 18, 2, 6}));   // three picks, then the queue's draw
    // An automatic launch costs 5 points on top of the block, and unlike a press it does not look
    // whether the first cell is free.
    EXPECT_EQ(t.game.state.Score, -5);
    EXPECT_EQ(t.game.state.Blocksleft, 19);
    EXPECT_EQ(t.game.state.Flightcolumn, 5);
    EXPECT_EQ(t.game.state.Flightrow, 17);
    EXPECT_EQ(t.game.state.Blockqueue[0], 2);
    EXPECT_TRUE(t.front.log.empty());
    EXPECT_PRED_FORMAT2(sameBoard, t.game.grid, before);
    // A block stopped while still on the ring vanishes and does not cycle what stopped it: the 3
    // stays a 3.
    t.game.Gamestep(true);   // lost against the occupied cell
    EXPECT_EQ(t.game.state.Flightblock, 0);
    EXPECT_PRED_FORMAT2(sameBoard, t.game.grid, before);

    t.random.script = {1, 1, 4};   // left/right side, right, row 4
    t.game.state.Countdown = 1;
    t.game.Gamestep(true);
    // The way is free here and the block is still on its launcher, so the step that fires a block
    // does not move it as well.
    EXPECT_EQ(t.game.state.Flightcolumn, 17);
    EXPECT_EQ(t.game.state.Flightrow, 4);
}

TEST(Countdown, picksCornersTwiceAsOftenAsOtherLaunchers)
{
    Launchtable t;
    t.random.seed(1234);
    std::map<std::pair<int, int>, int> hits;
    const int draws = 72000;
    for (int i = 0; i < draws; ++i) {
        t.game.state.Countdown = 1;
        // Clearing the flight starts each draw alike, and calling Countdownstep directly keeps the
        // block on its launcher, where its cell can be counted.
        t.game.state.Flightblock = 0;
        t.game.Countdownstep();
        ++hits[{t.game.state.Flightcolumn, t.game.state.Flightrow}];
    }
    // The ring has 4 * 17 = 68 cells, but the picks have 2 * 18 * 2 = 72 equally likely outcomes.
    // A corner belongs to two sides and so is reached in two ways: about 2000 of 72000 draws
    // against 1000 for another launcher. The tolerances are between five and six standard
    // deviations, and the seed is fixed.
    ASSERT_EQ(hits.size(), 68u);
    for (const auto& [cell, n] : hits) {
        const bool corner = (cell.first == 0 || cell.first == 17) && (cell.second == 0 || cell.second == 17);
        const int expected = corner ? draws / 36 : draws / 72;
        EXPECT_NEAR(n, expected, corner ? 250 : 180) << cell.first << "," << cell.second;
    }
}

TEST(Countdown, standsStillInTrainingAndInTheStrategicStyle)
{
    Launchtable training;
    training.prefs.Training = 1;
    // At 1 the next counted step would fire, so a single step is enough to show that training does
    // not count.
    training.game.state.Countdown = 1;
    training.game.Gamestep(true);
    EXPECT_EQ(training.game.state.Countdown, 1);
    EXPECT_EQ(training.game.state.Flightblock, 0);
    training.game.Presslauncher(0, 5);
    // A press in training launches without using up a block.
    EXPECT_EQ(training.game.state.Blocksleft, 20);

    Launchtable strategic(1);
    strategic.game.state.Countdown = 50;
    // Twice as many steps as the countdown has left, so a running one would have fired.
    for (int i = 0; i < 100; ++i) strategic.game.Gamestep(true);
    EXPECT_EQ(strategic.game.state.Countdown, 50);
    EXPECT_EQ(strategic.game.state.Flightblock, 0);
}

}  // namespace
}  // namespace gyrell::testing
