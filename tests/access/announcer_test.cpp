// SPDX-License-Identifier: GPL-3.0-or-later
// The game in words: launcher names, what a shot would do, and what the real rules' ticks are told as.
#include <gtest/gtest.h>

#include <set>

#include "announcer.h"
#include "fakefrontend.h"
#include "geometry.h"

namespace gyrell::testing {
namespace {

constexpr int Tick = 16;
constexpr Cell Green = 1, Teal = 2, Blue = 3, Red = 5, Orange = 6;

// What the words make of the report the last tick left.
void tell(const Table& t, std::vector<std::string>& said)
{
    for (Saying& s : describeTick(t.game.report(), t.game.state, t.prefs, Tick)) said.push_back(s.text);
}

// Runs ticks of the real rules and collects what each one is told as, and what a level box's opening is
// told as, which the window says before the box; `press` happens before the first tick. When `boxTicks`,
// the window's ticks behind an arcade level box run one tick while it is open, on the old board, and are
// told too.
std::vector<std::string> told(Table& t, int ticks, Cellpos press = {-1, -1}, bool boxTicks = false)
{
    std::vector<std::string> said;
    t.front.whileOpen = [&](const std::string& kind) {
        if (kind != "level") return;
        tell(t, said);
        if (!boxTicks) return;
        t.tick();
        tell(t, said);
    };
    if (press.column >= 0)
        t.game.pressLauncher(press);
    for (int i = 0; i < ticks; ++i) {
        t.tick();
        tell(t, said);
    }
    t.front.whileOpen = nullptr;
    return said;
}

// A running game on the given interior, with `next` as the block to fire. The new game's report is read
// by a tick before the board is laid, so the ticks told are about this board alone.
void setUp(Table& t, const std::string& picture, Cell next)
{
    t.game.Restart();
    t.tick();
    t.game.grid = Grid::fromPicture(picture);
    t.game.state.Blockqueue[0] = next;
}

TEST(LauncherWords, theRingHas68UniquelyNamedLaunchersClockwiseFromTheTopLeftCorner)
{
    std::set<std::string> names;
    for (const Cellpos& l : launcherRing()) {
        EXPECT_TRUE(isBorder(l.column, l.row));
        names.insert(launcherName(l));
    }
    EXPECT_EQ(names.size(), 68u);
    EXPECT_EQ(launcherName(launcherRing()[0]), "Top-left corner");
    EXPECT_EQ(launcherName({7, 0}), "Top 7");
    EXPECT_EQ(launcherName({0, 13}), "Left 13");
    EXPECT_EQ(launcherName({17, 17}), "Bottom-right corner");
    EXPECT_EQ(launcherIndex({17, 0}), 17);
    EXPECT_EQ(launcherIndex({5, 5}), -1);
}

TEST(LauncherWords, thePreviewSaysWhatAShotWouldDoNow)
{
    Table t;
    // Row 16 keeps the strategic board above its target.
    setUp(t,
          interiorPicture(
              {{1, "5"}, {3, "...........7"}, {4, "..3"}, {6, ".7"}, {9, "......226"}, {16, "1.2.3.4.5.6.1.2."}}),
          Red);
    t.game.grid(1, 1) = Red;
    const struct {
        Cellpos launcher;
        const char* preview;
    } cases[] = {
        {{1, 0}, "blocked by red"},
        {{3, 0}, "hits blue at row 4, it turns purple, lands at row 3, column 3; no line"},
        {{0, 9}, "hits teal at column 7, it turns blue, lands at row 9, column 6; no line"},
        {{12, 0}, "stops at a vanishing block at row 3, lands at row 2, column 12; no line"},
        // The vanishing block in column 2 is gone by the time the shot gets there.
        {{2, 0}, "clear path"},
        {{17, 2}, "clear path"},
        {{17, 17}, "hits orange at row 9, column 9, it turns green, lands at row 10, column 10; no line"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(shotPreview(t.game.grid, t.game.state, t.prefs, c.launcher), c.preview) << launcherName(c.launcher);

    t.prefs.Style = 1;   // strategic: the whole run ahead changes
    EXPECT_EQ(shotPreview(t.game.grid, t.game.state, t.prefs, {0, 9}),
              "hits teal at column 7, a run of 3 changes, lands at row 9, column 6; no line");
}

TEST(LauncherWords, thePreviewSaysWhichLinesTheShotMakes)
{
    const struct {
        const char* name;
        std::int32_t style;
        std::string board;
        Cell next;
        Cellpos launcher;
        const char* preview;
    } cases[] = {
        {"the landed block", 0, interiorPicture({{12, "....55"}, {13, "...1"}}), Red, {4, 0},
         "hits green at row 13, it turns teal, lands at row 12, column 4; makes 3 red, they vanish"},
        {"the block it changed", 0, interiorPicture({{8, ".....611"}}), Blue, {6, 0},
         "hits orange at row 8, it turns green, lands at row 7, column 6; makes 3 green, they vanish"},
        {"the block it changed and the landed one, at once", 0,
         interiorPicture({{11, "........33"}, {12, ".......455"}}), Blue, {8, 0},
         "hits purple at row 12, it turns red, lands at row 11, column 8; makes 3 blue and 3 red, they vanish"},
        {"the strategic run", 1, interiorPicture({{5, "..4"}, {6, ".545"}, {7, "..5"}, {16, "1.2.3.4.5.6.1.2."}}),
         Blue, {3, 0}, "hits purple at row 5, a run of 3 changes, lands at row 4, column 3; makes 3 red, they vanish"},
        {"a corner's diagonal", 0, interiorPicture({{4, "...6"}, {5, "...1"}, {6, "...1"}}), Teal, {0, 0},
         "hits orange at row 4, column 4, it turns green, lands at row 3, column 3; makes 3 green, they vanish"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Table t(c.style, 5);
        setUp(t, c.board, c.next);
        EXPECT_EQ(shotPreview(t.game.grid, t.game.state, t.prefs, c.launcher), c.preview);
    }
}

TEST(ReviewWords, aColumnIsReadTopToBottom)
{
    const Grid grid = Grid::fromPicture(interiorPicture({{3, "....3"}, {7, "....5"}, {9, "....9"}}));
    EXPECT_EQ(columnWords(grid, 5), "Column 5: blue at row 3, red at row 7, vanishing, 3 of 5 at row 9.");
    EXPECT_EQ(columnWords(grid, 4), "Column 4: empty.");
    EXPECT_EQ(columnWords(grid, 0), "Column 0 is outside the board.");
    EXPECT_EQ(columnWords(grid, 17), "Column 17 is outside the board.");
}

TEST(ReviewWords, aroundACellAreItsEightNeighboursClockwiseFromAbove)
{
    const Grid grid = Grid::fromPicture(interiorPicture({{1, "2"}, {4, "..12"}, {5, "...3"}, {6, "..456"}}));
    EXPECT_EQ(aroundWords(grid, {4, 5}),
              "Around row 5, column 4, blue: above teal, above right empty, right empty, below right orange, "
              "below red, below left purple, left empty, above left green.");
    // At the corner of the interior the ring shows; beyond the ring is off the board.
    EXPECT_EQ(aroundWords(grid, {1, 1}),
              "Around row 1, column 1, teal: above launcher, above right launcher, right empty, below right empty, "
              "below empty, below left launcher, left launcher, above left launcher.");
    EXPECT_EQ(aroundWords(grid, {0, 0}),
              "Around row 0, column 0, launcher: above off the board, above right off the board, right launcher, "
              "below right teal, below launcher, below left off the board, left off the board, above left off the "
              "board.");
}

TEST(ReviewWords, theRingsShapeMatchesTheRing)
{
    // What the sentence says of the ring, counted from the ring itself.
    int corners = 0, top = 0;
    for (const Cellpos& l : launcherRing()) {
        const Step step = inwardStep(l);
        corners += step.column != 0 && step.row != 0;
        top += l.row == 0 && step.column == 0;
    }
    ASSERT_EQ(corners, 4);
    EXPECT_EQ(ringShape(), std::to_string(launcherRing().size()) + " launchers ring the 16 by 16 board, " +
                               std::to_string(top) +
                               " on each side firing straight across and one at each corner firing diagonally; the "
                               "arrow keys walk along the sides and turn at the corners, and an arrow pointing into "
                               "the board jumps straight across to the facing launcher.");
    EXPECT_EQ(Ringstep({0, 5}, Ringkey::Right), (Cellpos{17, 5}));   // into the board: across
    EXPECT_EQ(Ringstep({0, 0}, Ringkey::Right), (Cellpos{1, 0}));    // at a corner: round it
}

TEST(TickWords, aLandingSaysTheColoursOfTheShotAndOfTheBlockItHit)
{
    Table t;
    setUp(t, interiorPicture({{6, "....2"}}), Red);
    EXPECT_EQ(told(t, 12, {5, 0}), std::vector<std::string>{"red landed at row 5, column 5; the teal it hit turned blue"});
}

TEST(TickWords, aCompletedLineVanishesWithItsPointsAndTheNewScore)
{
    Table t(0, 5);   // the target is 5, so three do not end the level
    setUp(t, interiorPicture({{5, "...5.5"}, {6, "....4"}}), Red);
    EXPECT_EQ(told(t, 12, {5, 0}),
              (std::vector<std::string>{"red landed at row 5, column 5; the purple it hit turned red",
                                        "3 red vanished, 5 points, score 5"}));
}

// The box opens before the new board is laid, so the line is still there to be told; once, the box came
// first, and the line only from the ticks behind it, or not at all when the box was closed at once.
TEST(TickWords, aLineThatEndsAnArcadeLevelIsToldWithTheNewLevelAsTheLevelBoxOpens)
{
    for (const bool boxTicks : {false, true}) {
        SCOPED_TRACE(boxTicks ? "ticks behind the level box" : "the box closed at once");
        Table t;
        setUp(t, interiorPicture({{5, "...5.5"}, {6, "....4"}}), Red);
        t.game.state.Target = 3;
        EXPECT_EQ(told(t, 12, {5, 0}, boxTicks),
                  (std::vector<std::string>{"red landed at row 5, column 5; the purple it hit turned red",
                                            "3 red vanished, 1 point, score 1", "Level 2, score 1"}));
    }
}

// The bonus text restates the line's points: told apart, "10 points" and "10 point bonus!" once sounded
// like 20.
TEST(TickWords, fourAtOnceBringTheBonusTextOnce)
{
    Table t(0, 5);   // the target is 5, so four do not end the level
    setUp(t, interiorPicture({{5, "...5.55"}, {6, "....4"}}), Red);
    EXPECT_EQ(told(t, 80, {5, 0}),
              (std::vector<std::string>{"red landed at row 5, column 5; the purple it hit turned red",
                                        "4 red vanished, a 10 point bonus, score 10"}));
}

// What the shot did comes before the level it earned, the line's bonus included; once, the bonus came
// after the new level, as if the level had brought it.
TEST(TickWords, theShotsResultComesBeforeTheLevelItEarned)
{
    for (const bool boxTicks : {true, false}) {
        SCOPED_TRACE(boxTicks ? "ticks behind the level box" : "the box closed at once");
        Table t;
        setUp(t, interiorPicture({{5, "...5.55"}, {6, "....4"}}), Red);
        t.game.state.Target = 3;
        EXPECT_EQ(told(t, 12, {5, 0}, boxTicks),
                  (std::vector<std::string>{"red landed at row 5, column 5; the purple it hit turned red",
                                            "4 red vanished, a 2 point bonus, score 2", "Level 2, score 2"}));
    }

    // The strategic level's own bonus follows it.
    Table t(1);
    setUp(t, interiorPicture({{3, "...1"}}), Red);
    t.game.state.Blocksleft = 12;
    EXPECT_EQ(told(t, 1), (std::vector<std::string>{"Level 2, score 12", "12 point bonus for blocks remaining!"}));
}

TEST(TickWords, aRefusedPressIsToldAsBlockedByWhatStandsInFront)
{
    Table t;
    setUp(t, interiorPicture({{1, "...1"}}), Red);
    EXPECT_EQ(told(t, 3, {4, 0}), std::vector<std::string>{"blocked by green"});
}

TEST(TickWords, aBlockThroughAnEmptyLineFliesOffTheBoard)
{
    Table t;
    setUp(t, interiorPicture(), Orange);
    EXPECT_EQ(told(t, 20, {0, 3}), std::vector<std::string>{"orange flew off the board"});
}

TEST(TickWords, theStrategicRunItHitIsToldAsARun)
{
    Table t(1);
    setUp(t, interiorPicture({{3, "..2"}, {4, "..6"}, {5, "..3"}, {13, "4.5.6"}, {15, "1.2.3.4.5.6.1.2."}}), Blue);
    EXPECT_EQ(told(t, 6, {3, 0}),
              std::vector<std::string>{"blue landed at row 2, column 3; the run of 3 it hit changed colour"});
}

TEST(TickWords, theCountdownIsToldAt10And5And3SecondsThenTheAutomaticLaunch)
{
    // Level 1: 1000 ticks of 16 ms, 16 seconds. Nothing else in between, whatever the tick.
    Table t;
    setUp(t, interiorPicture({{8, "1.2.3.4.5.6.1.2."}}), Green);
    const std::vector<std::string> said = told(t, 1001);
    ASSERT_EQ(said.size(), 4u) << ::testing::PrintToString(said);
    EXPECT_EQ(said[0], "10 seconds");
    EXPECT_EQ(said[1], "5 seconds");
    EXPECT_EQ(said[2], "3 seconds");
    EXPECT_EQ(said[3].rfind("automatic launch of green from ", 0), 0u) << said[3];
    EXPECT_NE(said[3].find(", 5 points off"), std::string::npos);
}

// Space just as the countdown ran out: the automatic launch is told though a refused press shares its
// tick, and a launch that leaves a block behind says where that block went.
TEST(TickWords, aPressAtTheAutomaticLaunchSaysWhatBecameOfEachBlock)
{
    Table t;
    setUp(t, interiorPicture({{1, "...1"}}), Green);
    t.game.state.Blockqueue[1] = Teal;
    t.game.state.Blockqueue[2] = Blue;
    t.game.state.Countdown = 1;
    t.random.script = {0, 8, 0};   // Top 8
    EXPECT_EQ(told(t, 1, {4, 0}), std::vector<std::string>{"automatic launch of green from Top 8, 5 points off"});
    EXPECT_EQ(told(t, 2, {12, 0}), std::vector<std::string>{"the green block on Top 8 is gone"});
    EXPECT_EQ(told(t, 1, {0, 9}), std::vector<std::string>{"the teal block in flight stays at row 2, column 12"});
}

TEST(TickWords, fewBlocksLeftAreCountedDown)
{
    Table t;
    setUp(t, interiorPicture({{16, "2"}}), Teal);
    t.game.state.Blocksleft = 6;
    EXPECT_EQ(told(t, 20, {1, 0}),
              (std::vector<std::string>{"5 blocks left", "teal landed at row 15, column 1; the teal it hit turned blue"}));
}

// Game over starts the next game inside the tick the last block landed in: once, that landing and the old
// game's level were then told in the new game, which has no such block.
TEST(TickWords, aNewGameHearsNothingOfTheOldGamesLastTick)
{
    Table t;
    setUp(t, interiorPicture({{6, "....2"}}), Red);
    t.game.state.Level = 3;
    t.game.state.Blocksleft = 1;
    t.game.pressLauncher({5, 0});
    std::vector<std::string> said;
    while (t.front.only("gameover").empty()) {
        said.clear();
        t.tick();
        tell(t, said);
    }
    EXPECT_EQ(said, std::vector<std::string>{});
    EXPECT_EQ(t.game.state.Level, 1);

    // New between two ticks, a refused press before it.
    t.game.state.Level = 3;
    t.game.grid(5, 1) = Teal;
    t.game.pressLauncher({5, 0});
    t.game.state.Score = -1;
    t.game.Restart();
    EXPECT_EQ(told(t, 1), std::vector<std::string>{});
}

TEST(TickWords, theStatusTextsFollowTheGame)
{
    Table t;
    setUp(t, interiorPicture(), Blue);
    t.game.state.Countdown = 750;
    const auto lines = statusTexts(t.game.state, t.prefs, Tick);
    EXPECT_EQ(lines[0], "Score: 0");
    EXPECT_EQ(lines[1], "Next block: blue");
    EXPECT_EQ(lines[2], "Countdown: 12 seconds");
    EXPECT_EQ(lines[4], "Level: 1");
    EXPECT_EQ(lines[11], "");
}

// A name is said as it reads on the panel: UTF-8 as typed, an older file's Windows-1252 as it always was.
TEST(TickWords, theStatusTextsSayNamesOfEveryScript)
{
    Table t;
    setUp(t, interiorPicture(), Blue);
    const char* stored[] = {"\u0414\u043C\u0438\u0442\u0440\u0438\u0439", "\u674E\u5C0F\u9F8D", "J\xFCrgen"};
    for (int k = 1; k <= 3; ++k) {
        t.prefs.currentTable().place(k).setName(stored[k - 1]);
        t.prefs.currentTable().place(k).Points = 40 - k;
    }
    const auto lines = statusTexts(t.game.state, t.prefs, Tick);
    EXPECT_EQ(lines[6], "High score 1 - \u0414\u043C\u0438\u0442\u0440\u0438\u0439: 39");
    EXPECT_EQ(lines[7], "High score 2 - \u674E\u5C0F\u9F8D: 38");
    EXPECT_EQ(lines[8], "High score 3 - J\u00FCrgen: 37");
}

}  // namespace
}  // namespace gyrell::testing
