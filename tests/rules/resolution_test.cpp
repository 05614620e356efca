// SPDX-License-Identifier: GPL-3.0-or-later
// The board resolution: animations, line finding with the in-flight exclusion, scoring and level advances.
#include <gtest/gtest.h>

#include <functional>

#include "fakefrontend.h"

namespace gyrell::testing {
namespace {

// Drives Checkrows, and in places Scorerows, on boards drawn as text, and compares the grid, the
// score state and the front end's log. One Checkrows call is one tick of the resolution: it steps
// the animations, looks for lines, scores them and may advance the level. The log keeps sounds,
// messages and timer changes in order, so it also proves what happened first. Tests that put code
// in whileOpen run ticks while a message is still open, which makes an advance nest inside
// another. State is set by hand, so a test has to override whatever default would trigger an
// unwanted advance.
struct Resolutiontable : Table {
    explicit Resolutiontable(std::int32_t style = 0, std::string_view interior = "") : Table(style)
    {
        game.grid = Grid::fromPicture(interior.empty() ? std::string_view(interiorPicture()) : interior);
        game.state.Level = 1;
        game.state.Blocksleft = 20;
        // One line of three meets this target and advances an arcade game. Tests that want to look
        // at the board after a line raise it to 99, because an advance would replace the board.
        game.state.Target = 3;
        game.state.Countdown = 500;
        game.state.Blockqueue.fill(1);
    }
};

TEST(Animation, stepsVanishingFramesAndLauncherFlashesOncePerTick)
{
    Resolutiontable t(0, R"(
        789ab...........
        ................
        ................
        ................
        ................
        ................
        ................
        ................
        ................
        ................
        ................
        ................
        ................
        ................
        ................
        ................
    )");
    // Column 0 and column 17 are the launcher ring, outside the 16 by 16 interior that the picture
    // describes.
    t.game.grid(0, 3) = Code::Flash1;
    t.game.grid(17, 3) = Code::Flash2;
    // One row per tick, one column per cell: the 7 becomes 8, 9, 10, 11 and then 0, so a cell that
    // starts vanishing is empty five ticks later.
    const int expected[][5] = {{8, 9, 10, 11, 0}, {9, 10, 11, 0, 0}, {10, 11, 0, 0, 0}, {11, 0, 0, 0, 0}, {0, 0, 0, 0, 0}};
    for (int tick = 0; tick < 5; ++tick) {
        t.game.Checkrows();
        for (int c = 0; c < 5; ++c) EXPECT_EQ(t.game.grid(c + 1, 1), expected[tick][c]) << tick << "," << c;
        if (tick == 0) {
            // A flash takes one step per tick: Flash1 has to pass through Flash2 and is a plain
            // launcher again only on the second tick.
            EXPECT_EQ(t.game.grid(0, 3), Code::Flash2);
            EXPECT_EQ(t.game.grid(17, 3), Code::Launcher);
        }
    }
    EXPECT_EQ(t.game.grid(0, 3), Code::Launcher);
    // Animation frames move without a sound or a message; those come from lines and level changes.
    EXPECT_TRUE(t.front.log.empty());
}

struct ScoreCase {
    const char* name;
    const char* interior;
    int eliminated;
    int points;   // at level 3
    const char* message;
};

class Lines : public ::testing::TestWithParam<ScoreCase> {};

TEST_P(Lines, vanishAndScoreByTheNumberOfCells)
{
    const ScoreCase& c = GetParam();
    Resolutiontable t(0, c.interior);
    t.game.state.Level = 3;
    // Out of reach for these shapes, so the vanishing cells are still on the board to be counted.
    t.game.state.Target = 99;
    t.game.Checkrows();
    int vanishing = 0;
    // A matched cell turns into the first vanishing frame in the same call. The cross has 5 such
    // cells, since the centre belongs to both lines but is counted once.
    for (const Cell code : t.game.grid.Cells) vanishing += code == Code::Vanish1;
    EXPECT_EQ(vanishing, c.eliminated);
    EXPECT_EQ(t.game.state.Score, c.points);
    EXPECT_EQ(t.game.state.Messagetext, c.message);
    // Three cells score without a message, so the timer stays at 0.
    EXPECT_EQ(t.game.state.Messagetimer, *c.message ? 63 : 0);
    // A tick plays one elimination sound, however many lines it finds.
    EXPECT_EQ(t.front.only("sound:"), std::vector<std::string>{"sound:Eliminate"});
}

// Points are the level times the cells beyond two: at level 3, four cells give 3 × 2 = 6 and seven
// give 3 × 5 = 15. Lines found in one tick are added up before scoring, so two lines of three give
// 3 × 4 = 12 and not 3 + 3.
INSTANTIATE_TEST_SUITE_P(
    Shapes, Lines,
    ::testing::Values(
        ScoreCase{"three", "................\n.111............\n" "................\n................\n"
                           "................\n................\n................\n................\n"
                           "................\n................\n................\n................\n"
                           "................\n................\n................\n................\n",
                  3, 3, ""},
        ScoreCase{"four", ".2..............\n.2..............\n.2..............\n.2..............\n"
                          "................\n................\n................\n................\n"
                          "................\n................\n................\n................\n"
                          "................\n................\n................\n................\n",
                  4, 6, "6 point bonus!"},
        ScoreCase{"seven", "................\n................\n................\n................\n"
                           "................\n................\n................\n................\n"
                           "................\n................\n................\n................\n"
                           "................\n................\n................\n.........5555555\n",
                  7, 15, "15 point bonus!"},
        ScoreCase{"cross", "................\n..4.............\n.444............\n..4.............\n"
                           "................\n................\n................\n................\n"
                           "................\n................\n................\n................\n"
                           "................\n................\n................\n................\n",
                  5, 9, "9 point bonus!"},
        ScoreCase{"twoLines", "666.............\n................\n................\n................\n"
                              "................\n................\n................\n................\n"
                              "................\n................\n................\n................\n"
                              "................\n................\n................\n.............333\n",
                  6, 12, "12 point bonus!"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Lines, vanishingFramesEmptyCellsAndMixedColoursNeverMatch)
{
    // The 8s are equal but already vanishing, and a second match would score them again. The 1s
    // stand two deep in columns 1 and 3, one short of a line.
    Resolutiontable t(0, R"(
        888.............
        121.............
        1.1.............
        ................
        ................
        ................
        ................
        ................
        ................
        ................
        ................
        ................
        ................
        ................
        ................
        ................
    )");
    t.game.Checkrows();
    EXPECT_EQ(t.game.state.Score, 0);
    EXPECT_TRUE(t.front.log.empty());
}

TEST(InFlightExclusion, holdsBackCandidatesStartingInTheFlightsColumnOrRow)
{
    // Block in flight at column 5, row 9 (its colour stands there).
    Resolutiontable t(0, R"(
        ................
        ................
        ...3333.........
        ................
        ................
        ................
        ......4.........
        ......4.........
        ....2.4.........
        ....2.4.........
        ....2...........
        ................
        ................
        ................
        ................
        ................
    )");
    // What counts is where a candidate starts, not which cells it covers. In row 3 the candidate
    // 4..6 crosses column 5 and goes, while 5..7 starts in that column and is held back, which
    // leaves the cell at column 7.
    t.game.state.Flightblock = 2;
    t.game.state.Flightcolumn = 5;
    t.game.state.Flightrow = 9;
    t.game.state.Target = 99;
    t.game.Checkrows();
    // Row 3 over columns 4..7: only 4, 5 and 6 go.
    EXPECT_EQ(t.game.grid(4, 3), 7);
    EXPECT_EQ(t.game.grid(6, 3), 7);
    EXPECT_EQ(t.game.grid(7, 3), 3);
    // Column 7 over rows 7..10: the candidate 7..9 is found, 8..10 too, 9..11 would be skipped.
    EXPECT_EQ(t.game.grid(7, 7), 7);
    EXPECT_EQ(t.game.grid(7, 10), 7);
    // Column 5 holds the flying block: nothing in it vanishes.
    EXPECT_EQ(t.game.grid(5, 9), 2);
    EXPECT_EQ(t.game.grid(5, 11), 2);

    // When the flight ends, the held-back line goes.
    t.game.state.Flightblock = 0;
    t.game.Checkrows();
    EXPECT_EQ(t.game.grid(5, 9), 7);
    // This 3 is alone by now: its neighbours are vanishing frames and no longer match it.
    EXPECT_EQ(t.game.grid(7, 3), 3);
}

TEST(InFlightExclusion, appliesWhileTheBlockStillWaitsOnItsLauncher)
{
    Resolutiontable t(0, interiorPicture({{6, "..111"}}));
    // The launcher at (0, 6) shares row 6 with the waiting line at columns 3 to 5, so the line is
    // held back before the block has entered the board.
    t.game.Presslauncher(0, 6);
    t.game.Checkrows();
    EXPECT_EQ(t.game.grid(3, 6), 1);
}

TEST(Scoring, lineCompletedByTheStoppingBlockScoresInTheSameTick)
{
    // The hit turns the 6 into a 1, making a column of three with the block that stops above it.
    Resolutiontable t(0, interiorPicture({{6, "..6"}, {7, "..1"}}));
    t.game.state.Target = 99;
    t.game.state.Blockqueue.fill(1);
    t.game.Presslauncher(3, 0);   // flies down column 3 and stops at row 5
    // The loop ends on the tick that scores, so the cell at (3, 5) still shows the first vanishing
    // frame; one tick more would make it 8. The bound of 10 ends the test if no score ever comes.
    for (int i = 0; i < 10 && t.game.state.Score == 0; ++i) t.tick();
    EXPECT_EQ(t.game.state.Score, 1);
    EXPECT_EQ(t.game.grid(3, 5), 7);
}

TEST(Scoring, arcadeAwardDependsOnBlocksLeftAndLevel)
{
    // The award is a fifth of what is missing to 20, rounded down, plus 4 at level 1 and nothing
    // from level 5 on; the result is capped at 20. At level 5, 1 block left gives 19 / 5 = 3 and
    // so 4; at level 1, 12 left gives 1 + 4 and so 17. For the lowest value the distance to 20 is
    // 2147483668, which does not fit 32 bits, so the sum has to be done in a wider type.
    const struct {
        std::int32_t before, level, after;
    } cases[] = {
        {-9, 5, -4}, {-5, 5, 0}, {-4, 5, 0}, {-1, 5, 3}, {0, 5, 4}, {1, 5, 4}, {5, 5, 8}, {6, 5, 8}, {10, 5, 12},
        {11, 5, 12}, {15, 5, 16}, {16, 5, 16}, {20, 5, 20}, {12, 1, 17}, {3, 6, 6}, {18, 2, 20}, {25, 7, 20},
        {-2147483647 - 1, 1, -1717986911}, {2147483647, 5, 20},
    };
    for (const auto& c : cases) {
        Resolutiontable t(0);
        t.game.state.Blocksleft = c.before;
        t.game.state.Level = c.level;
        t.game.Scorerows(3);
        EXPECT_EQ(t.game.state.Blocksleft, c.after) << c.before << " at level " << c.level;
    }
}

TEST(Scoring, trainingScoresNothingAndStrategicAwardsNoBlocks)
{
    Resolutiontable training(0);
    training.prefs.Training = 1;
    training.game.state.Blocksleft = 3;
    // Outside training six cells at level 1 would be worth 4 points, a message and new blocks.
    training.game.Scorerows(6);
    EXPECT_EQ(training.game.state.Score, 0);
    EXPECT_EQ(training.game.state.Blocksleft, 3);
    EXPECT_EQ(training.game.state.Messagetimer, 0);

    Resolutiontable strategic(1);
    strategic.game.state.Blocksleft = 3;
    strategic.game.Scorerows(4);
    // Four cells at level 1 score 1 × 2, as in arcade; the styles differ in the block award.
    EXPECT_EQ(strategic.game.state.Score, 2);
    EXPECT_EQ(strategic.game.state.Blocksleft, 3);
}

// Nine occupied cells, three of which form a line.
constexpr const char* Nineblocks = R"(
    111.............
    ................
    2.3.4...........
    ................
    5.6.2...........
    ................
    ................
    ................
    ................
    ................
    ................
    ................
    ................
    ................
    ................
    ................
)";

TEST(StrategicAdvance, comesWhenTheVanishingCellsAreEmptiedFiveTicksLater)
{
    Resolutiontable t(1, Nineblocks);
    t.game.state.Level = 1;
    t.game.state.Blocksleft = 12;
    t.random.script = std::deque<int>(32, 0);
    // The first call marks the three cells and the next four step them through their frames.
    // Vanishing cells still count as occupied, and the target is the occupied cells less 8, so it
    // stays at 9 - 8 = 1.
    for (int tick = 0; tick < 5; ++tick) {
        t.game.Checkrows();
        EXPECT_EQ(t.game.state.Target, 1) << tick;
        EXPECT_EQ(t.game.state.Level, 1);
    }
    t.game.Checkrows();
    // The sixth call empties the cells before it counts, which gives 6 - 8 = -2 and the advance.
    // The target keeps this value from the old board although the new one is already laid out.
    EXPECT_EQ(t.game.state.Target, -2);
    EXPECT_EQ(t.game.state.Level, 2);
    // The line earned 1 point at level 1; the 12 blocks left are added on the advance, before the
    // allowance is reset to 40.
    EXPECT_EQ(t.game.state.Score, 1 + 12);
    EXPECT_EQ(t.game.state.Messagetext, "12 point bonus for blocks remaining!");
    EXPECT_EQ(t.game.state.Messagetimer, 63);
    EXPECT_EQ(t.game.state.Blocksleft, 40);
    // The new board is laid out before the sound and the message; the timer is off around the message.
    const std::vector<std::string> tail(t.front.log.end() - 4, t.front.log.end());
    EXPECT_EQ(tail, (std::vector<std::string>{"timer:off", "sound:Nextlevel", "level:You are now entering level 2.",
                                              "timer:on"}));
    int blocks = 0;
    for (int c = 1; c <= 16; ++c)
        for (int r = 1; r <= 16; ++r) blocks += t.game.grid(c, r) > 0;
    EXPECT_EQ(blocks, 32);
}

TEST(StrategicAdvance, inTrainingStillAdvancesAndANegativeAllowanceCostsPoints)
{
    const struct {
        std::uint8_t training;
        std::int32_t blocksleft, score;
        bool message;
    } cases[] = {{1, 45, 46, true}, {0, -3, -2, false}, {0, 0, 1, false}};
    // A single block is far below the limit, so the first call advances. The blocks left are added
    // to the score of 1 with their sign: 45 gives 46 and -3 gives -2. Unlike points for lines,
    // this bonus is paid in training too, and its message appears only when it is above 0.
    for (const auto& c : cases) {
        Resolutiontable t(1, interiorPicture({{3, "...1"}}));
        t.prefs.Training = c.training;
        t.game.state.Blocksleft = c.blocksleft;
        t.game.state.Score = 1;
        t.game.Checkrows();
        EXPECT_EQ(t.game.state.Level, 2);
        EXPECT_EQ(t.game.state.Score, c.score) << c.blocksleft;
        EXPECT_EQ(t.game.state.Messagetimer, c.message ? 63 : 0);
    }
}

TEST(StrategicAdvance, countsTheBlockInFlightAsOccupied)
{
    // Five blocks in row 1 and four in row 8 make nine, a target of 1. Leaving out the flying
    // block would give eight, a target of 0, and end the level while it is still in the air.
    Resolutiontable t(1, interiorPicture({{1, "1.1.1.1.1"}, {8, "....3.1.1.1"}}));
    t.game.state.Flightblock = 3;   // the 3 at (5, 8)
    t.game.state.Flightcolumn = 5;
    t.game.state.Flightrow = 8;
    t.game.Checkrows();
    EXPECT_EQ(t.game.state.Target, 1);
    EXPECT_EQ(t.game.state.Level, 1);
}

TEST(ArcadeAdvance, sixCellsAtLevelOneScoreAwardAndAdvanceWithoutTheEliminationSound)
{
    Resolutiontable t(0, interiorPicture({{1, "111"}, {16, ".............222"}}));
    t.game.state.Blocksleft = 10;
    t.game.Checkrows();
    EXPECT_EQ(t.game.state.Score, 4);
    EXPECT_EQ(t.game.state.Messagetext, "4 point bonus!");
    // The award is worked out at the old level: (20 - 10) / 5 = 2, plus 4 for level 1. At level 2
    // the second part would be smaller.
    EXPECT_EQ(t.game.state.Blocksleft, 10 + 2 + 4);
    EXPECT_EQ(t.game.state.Level, 2);
    EXPECT_EQ(t.game.state.Target, 4);
    // The whole log is compared, which also proves that no elimination sound was played. The timer
    // is slowed to 250 for the message instead of being stopped, so ticks go on underneath it, and
    // returns to 1 afterwards.
    EXPECT_EQ(t.front.log,
              (std::vector<std::string>{"interval:250", "sound:Nextlevel",
                                        "level:You are now entering level 2, where you will have to simultaneously "
                                        "eliminate 4 blocks.",
                                        "interval:1"}));
    int blocks = 0;
    for (int c = 1; c <= 16; ++c)
        for (int r = 1; r <= 16; ++r) blocks += t.game.grid(c, r) > 0 && t.game.grid(c, r) <= 6;
    EXPECT_EQ(blocks, 8);
}

TEST(ArcadeAdvance, targetGrowsToFiveAndStaysThere)
{
    const struct {
        std::int32_t newLevel, target;
    } cases[] = {{2, 4}, {3, 4}, {4, 5}, {8, 5}, {100, 5}};
    // The target rises between levels 3 and 4, and level 100 shows that it does not grow past 5.
    for (const auto& c : cases) EXPECT_EQ(arcadeTargetFor(c.newLevel), c.target) << c.newLevel;
}

// A hand-edited starting level of -16 or below gives a target of 0 or less, and INT_MAX wraps to such a level
// on its first advance: the level must still wait for a line, or every tick of the slowed message would
// open one more message inside it.
TEST(ArcadeAdvance, neverComesWithoutALineWhateverTheTarget)
{
    const struct {
        const char* what;
        std::int32_t level;
        const char* line;   // row 1 of the board
        int messages;
    } cases[] = {
        {"level -16, target 0, no line", -16, "", 0},
        {"level -1000, no line", -1000, "", 0},
        {"lowest level, no line", -2147483647 - 1, "", 0},
        {"level -16 still advances on a line", -16, "111", 1},
        {"highest level wraps to the lowest once", 2147483647, "22222", 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Resolutiontable t(0, interiorPicture({{1, c.line}}));
        t.game.state.Level = c.level;
        // The fixture's target of 3 would hide the problem. At level -16 the target is 0, which a
        // tick that eliminates nothing already reaches, so comparing counts alone is not enough.
        t.game.state.Target = arcadeTargetFor(c.level);
        int depth = 0;
        t.front.whileOpen = [&](const std::string& kind) {
            if (kind != "level" || depth >= 3) return;   // deep enough to show the fault without the stack
            ++depth;
            // Ticks inside the open message give a level that advances without a line the chance
            // to open another one, which the count below would catch.
            t.tick(5);
            --depth;
        };
        t.tick(5);
        // The highest level needs the line of five once; after the wrap its target is far below 0,
        // yet no second message may follow.
        EXPECT_EQ(t.front.only("level:").size(), static_cast<std::size_t>(c.messages));
    }
}

TEST(ArcadeAdvance, inTrainingNeedsNoPointsToAdvance)
{
    Resolutiontable t(0, interiorPicture({{1, "111"}}));
    t.prefs.Training = 1;
    t.game.state.Blocksleft = 7;
    // The advance looks at the number of cells eliminated, three against a target of 3, and not at
    // the points, which stay at 0 in training.
    t.game.Checkrows();
    EXPECT_EQ(t.game.state.Score, 0);
    EXPECT_EQ(t.game.state.Blocksleft, 7);
    EXPECT_EQ(t.game.state.Level, 2);
}

TEST(ArcadeAdvance, ticksRunOnTheOldBoardWhileTheMessageIsOpenAndMayAdvanceAgain)
{
    // Two lines of three far apart: the first tick finds one (level 1 wants 3), the nested ticks find
    // nothing more, until we add a line of five for the next advance (level 2 wants 4).
    Resolutiontable t(0, interiorPicture({{1, "111"}}));
    int nested = 0;
    t.front.whileOpen = [&](const std::string& kind) {
        // The nested advance opens a message of its own; without this guard it would add lines and
        // tick again inside that one.
        if (kind != "level" || nested > 0) return;
        nested = 1;
        EXPECT_EQ(t.front.timerInterval, 250);
        for (int c = 1; c <= 5; ++c) t.game.grid(c, 10) = 5;
        // Level and target already stand at 2 and 4 while the message is open, so the five cells
        // are enough. The nested advance runs to its end, message and board included, before the
        // outer message closes.
        t.tick(3);
    };
    t.game.Checkrows();
    EXPECT_EQ(t.game.state.Level, 3);
    EXPECT_EQ(t.front.count("sound:Nextlevel"), 2);
    EXPECT_EQ(t.front.timerInterval, 1);
    EXPECT_EQ(t.front.log.back(), "interval:1");
    // The outer advance lays out the board for the level of the moment: size 3, 18 blocks.
    int blocks = 0;
    for (int c = 1; c <= 16; ++c)
        for (int r = 1; r <= 16; ++r) blocks += t.game.grid(c, r) > 0 && t.game.grid(c, r) <= 6;
    // A layout for level 2, the level the outer advance announced, would have 8 blocks.
    EXPECT_EQ(blocks, 18);
}

TEST(ArcadeAdvance, aGameOverInsideTheMessageStartsTheNextGameAndTheOuterAdvanceStillLaysOutItsBoard)
{
    Resolutiontable t(0, interiorPicture({{1, "111"}}));
    t.game.state.Blocksleft = 0;   // the award brings it to 4 + 4 = 8
    t.front.whileOpen = [&](const std::string& kind) {
        if (kind != "level") return;
        // The award was paid before the message opened, so the blocks have to be taken away again
        // here for the next tick to end the game.
        t.game.state.Blocksleft = 0;
        t.tick();
    };
    t.game.Checkrows();
    EXPECT_EQ(t.front.count("gameover:Game Over: You ran out of blocks."), 1);
    EXPECT_EQ(t.game.state.Level, 1);   // the new game's level
    // The new game keeps its 20 blocks: the outer advance changes the board when it resumes, but
    // not the new game's level or allowance.
    EXPECT_EQ(t.game.state.Blocksleft, 20);
    EXPECT_EQ(t.front.log.back(), "interval:1");
}


// A resolution that found nothing is not run again on the same inputs; whatever changes one of them
// between ticks must still be resolved on the next.
struct QuietCase {
    const char* name;
    // A change may run resolutions itself, so that the board falls quiet again and its last
    // statement is the one thing that differs.
    std::function<void(Resolutiontable&)> change;
    const char* expected;   // what the next resolution logs
};

class Quietboard : public ::testing::TestWithParam<QuietCase> {};

TEST_P(Quietboard, aChangeAfterQuietTicksIsResolvedOnTheNextTick)
{
    // Twelve blocks, no line: a quiet arcade board.
    Resolutiontable t(0, interiorPicture({{2, "12121212"}, {9, "34343434"}}));
    // Keeps the arcade cases from advancing, so a found line logs its elimination sound.
    t.game.state.Target = 99;
    // The first call finds nothing; the repeats are the ones that may skip the search.
    for (int i = 0; i < 3; ++i) t.game.Checkrows();
    EXPECT_TRUE(t.front.log.empty());
    const Grid quiet = t.game.grid;
    GetParam().change(t);
    t.game.Checkrows();
    ASSERT_FALSE(t.front.log.empty());
    // The first entry is compared, so anything logged earlier, by the change itself included,
    // fails the case.
    EXPECT_EQ(t.front.log.front(), GetParam().expected);
    EXPECT_NE(t.game.grid, quiet);
}

INSTANTIATE_TEST_SUITE_P(Resolution, Quietboard, ::testing::Values(
    QuietCase{"aLineWrittenIntoTheBoard", [](Resolutiontable& t) {
        t.game.grid(5, 5) = 2; t.game.grid(6, 5) = 2; t.game.grid(7, 5) = 2; }, "sound:Eliminate"},
    QuietCase{"theBlockInFlightLands", [](Resolutiontable& t) {
        // The flying block stood in the line's column; once it is gone the waiting line counts.
        t.game.grid(5, 5) = 2; t.game.grid(5, 6) = 2; t.game.grid(5, 7) = 2;
        t.game.state.Flightblock = 2; t.game.state.Flightcolumn = 5; t.game.state.Flightrow = 7;
        // The line starts in the flight's column and is held back, which leaves two quiet runs.
        // After that just Flightblock changes and not one cell of the grid, so comparing grids
        // alone would miss it.
        t.game.Checkrows();
        t.game.Checkrows();
        t.game.state.Flightblock = 0; }, "sound:Eliminate"},
    QuietCase{"theStyleBecomesStrategicWithFewBlocksLeft", [](Resolutiontable& t) {
        for (int c = 1; c <= 16; ++c) t.game.grid(c, 9) = 0;   // six blocks left
        t.game.Checkrows();
        t.game.Checkrows();
        // Neither the grid nor the game state changes here, only the preferences, so the style has
        // to count as an input too. With no line on the board, the strategic advance logs its
        // timer stop first.
        t.prefs.Style = 1; }, "timer:off"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace gyrell::testing
