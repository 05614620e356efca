// SPDX-License-Identifier: GPL-3.0-or-later
// New game, the order of a tick, game over, and the high-score offer.
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <optional>
#include <vector>

#include "boards.h"
#include "fakefrontend.h"
#include "geometry.h"
#include "ring.h"

namespace gyrell::testing {
namespace {

TEST(Restart, setsUpANewGameByStyleAndStartingLevel)
{
    const struct {
        std::int32_t style, startlevel, blocksleft, countdown, target, blocks;
    } cases[] = {
        {0, 1, 20, 1000, 3, 8},  {0, 5, 20, 600, 5, 50},   {0, 10, 20, 100, 5, 72},
        {1, 1, 45, 1000, 3, 32}, {1, 5, 25, 600, 5, 32},   {1, 10, 20, 100, 5, 32},
        {2, 7, 20, 400, 5, 32},  {0, 0, 20, 1100, 4, 8},   {0, 2147483647, 20, 50, 5, 8},
        {1, -2147483647 - 1, 2147483647, 2147483647, -536870908, 32},
    };
    for (const auto& c : cases) {
        Table t(c.style, c.startlevel);
        t.game.state.Score = -1;
        t.game.state.Flightblock = 4;
        t.game.state.Messagetimer = 20;
        t.game.state.Messagetext = "old";
        t.game.Restart();
        const Gamestate& s = t.game.state;
        EXPECT_EQ(s.Level, c.startlevel);
        EXPECT_EQ(s.Score, 0);
        EXPECT_EQ(s.Blocksleft, c.blocksleft) << c.style << "/" << c.startlevel;
        EXPECT_EQ(s.Countdown, c.countdown) << c.style << "/" << c.startlevel;
        EXPECT_EQ(s.Target, c.target) << c.style << "/" << c.startlevel;
        EXPECT_EQ(s.Flightblock, 0);
        EXPECT_EQ(s.Messagetimer, 20);
        EXPECT_EQ(s.Messagetext, "old");
        for (const auto colour : s.Blockqueue) EXPECT_TRUE(isColour(colour));
        int blocks = 0;
        for (int col = 1; col <= 16; ++col)
            for (int r = 1; r <= 16; ++r) blocks += t.game.grid(col, r) > 0;
        EXPECT_EQ(blocks, c.blocks);
        EXPECT_EQ(t.front.log, (std::vector<std::string>{"timer:on"}));
    }
}

TEST(Restart, drawsTheQueueBeforeTheBoardFromAFreshSeed)
{
    Table t(0, 1);
    t.game.state.Score = -1;
    t.game.Restart();
    EXPECT_EQ(t.random.asked, std::vector<int>(31 + 8, 6));
    const auto first = t.game.state.Blockqueue;
    const Grid board = t.game.grid;
    t.game.Restart();   // the pinned clock seed replays the same game
    EXPECT_EQ(t.game.state.Blockqueue, first);
    EXPECT_PRED_FORMAT2(sameBoard, t.game.grid, board);
}

TEST(Restart, asksOnlyAboveZeroAndNoChangesNothing)
{
    Table t;
    t.game.state.Score = -1;
    t.game.Restart();
    t.front.log.clear();

    t.game.state.Score = 0;
    t.game.Restart();
    EXPECT_EQ(t.front.only("confirm"), std::vector<std::string>{});

    t.game.state.Score = 7;
    t.front.answerYes = false;
    const Grid board = t.game.grid;
    const Gamestate state = t.game.state;
    t.front.log.clear();
    t.game.Restart();
    EXPECT_EQ(t.front.log, std::vector<std::string>{"confirm:Are you sure you want to start a new game?"});
    EXPECT_PRED_FORMAT2(sameBoard, t.game.grid, board);
    EXPECT_EQ(t.game.state, state);
}

TEST(Restart, answeredYesOffersTheScoreBeforeTheNewGame)
{
    Table t;
    t.game.state.Score = 35;
    t.front.names = {std::string("Ann")};
    t.game.Restart();
    EXPECT_EQ(t.front.log, (std::vector<std::string>{"confirm:Are you sure you want to start a new game?", "timer:off",
                                                     "name", "timer:on", "timer:on"}));
    EXPECT_EQ(t.prefs.Arcadescores.place(3).name(), "Ann");
    EXPECT_EQ(t.prefs.Arcadescores.place(3).Points, 35);
    EXPECT_EQ(t.game.state.Score, 0);
}

TEST(Restart, keepsTheGameRunningBehindTheQuestionAndStartsAnotherAfterAGameOverThere)
{
    Table t;
    t.game.state.Score = -1;
    t.game.Restart();
    t.game.state.Score = 3;
    t.game.state.Blocksleft = 0;
    t.front.whileOpen = [&](const std::string& kind) {
        if (kind == "confirm") t.tick();
    };
    t.game.Restart();
    EXPECT_EQ(t.front.count("gameover:Game Over: You ran out of blocks."), 1);
    // Three new games: the first, the one after the game over behind the question, and the one asked for.
    EXPECT_EQ(t.front.log, (std::vector<std::string>{"timer:on", "confirm:Are you sure you want to start a new game?",
                                                     "music", "draw", "timer:off",
                                                     "gameover:Game Over: You ran out of blocks.", "timer:off",
                                                     "name", "timer:on", "timer:on", "timer:on"}));
    EXPECT_EQ(t.game.state.Blocksleft, 20);
}

// Once the block lands, (2, 8) to (2, 10) hold three 2s; the 5 at (3, 8) is what stops it. The
// sound follows the third draw, so the line is resolved after drawing, and code 7 is where its
// cells start to vanish.
TEST(Updategrid, runsMusicGameStepDrawingResolutionInThatOrder)
{
    Table t;
    t.game.state.Score = -1;
    t.game.Restart();
    t.game.state.Target = 9;
    t.game.grid(3, 8) = 5;
    t.game.grid(2, 9) = 2;
    t.game.grid(2, 10) = 2;
    t.game.state.Blockqueue[0] = 2;
    t.game.Presslauncher(0, 8);   // stops at (2, 8) in the third tick and completes a line there
    t.front.log.clear();
    t.tick(3);
    EXPECT_EQ(t.front.log,
              (std::vector<std::string>{"music", "draw", "music", "draw", "music", "draw", "sound:Eliminate"}));
    EXPECT_EQ(t.game.grid(2, 8), 7);
}

// An inactive window holds back the game step, not the tick: the vanishing cell still goes from 9
// to 10 and the board is drawn, while the countdown keeps its value.
TEST(Updategrid, inactiveTicksStillAnimateResolveAndDraw)
{
    Table t(1);
    t.game.state.Score = -1;
    t.game.Restart();
    t.front.active = false;
    t.game.grid(2, 2) = 9;
    t.game.state.Countdown = 1;
    const Gamestate before = t.game.state;
    t.tick();
    EXPECT_EQ(t.game.grid(2, 2), 10);
    EXPECT_EQ(t.game.state.Countdown, before.Countdown);
    EXPECT_EQ(t.front.count("draw"), 1);
}

// The window lets its timer sleep once a tick changes nothing, so such a tick must mean that every later
// one would change nothing too, and anything still moving must keep the ticks coming.
TEST(Updategrid, settlesOnlyOnceNothingMovesAndStaysSettled)
{
    struct Case {
        const char* name;
        std::int32_t style;
        bool active;
        std::function<void(Game&)> setup;
        int ticksToSettle;   // -1: not within 2000 ticks
    };
    // Each count includes the last tick, the first that changes nothing. Message timer 63 takes 63
    // ticks and one more, 64. The block in flight moves four cells, stops before the block at (5,
    // 5) on the fifth tick and rests on the sixth. The due launch takes one tick, then 16 cells,
    // one tick to leave the board and one at rest, 19.
    const std::vector<Case> cases = {
        {"strategic, nothing moving", 1, true, [](Game&) {}, 2},   // the first tick sets the target
        {"arcade, counting down", 0, true, [](Game&) {}, -1},
        {"arcade behind another window", 0, false, [](Game&) {}, 1},
        {"arcade training", 0, true, [](Game& g) { g.prefs().Training = 1; }, 1},
        {"a bonus message fading", 1, true,
         [](Game& g) {
             g.state.Messagetext = "5 point bonus!";
             g.state.Messagetimer = 63;
         },
         64},
        {"a launcher flashing", 1, true, [](Game& g) { g.grid(0, 5) = Code::Flash1; }, 3},
        {"a block in flight", 1, true, [](Game& g) { g.Presslauncher(0, 5); }, 6},   // it flies, lands, the flash ends
        {"the automatic launch due", 1, true, [](Game& g) { g.state.Countdown = 0; }, 19},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Table t(c.style);
        t.game.state.Score = -1;
        t.game.Restart();
        t.front.active = c.active;
        // The setup must follow Restart, which would wipe the flight, ring and countdown it
        // prepares.
        c.setup(t.game);
        int ticks = 0;
        // settled() speaks of the latest tick, so one must run before it is asked. The limit ends
        // the arcade case, whose countdown keeps changing the state.
        do {
            t.tick();
            ++ticks;
        } while (!t.game.settled() && ticks < 2000);
        if (c.ticksToSettle < 0) {
            EXPECT_FALSE(t.game.settled());
            continue;
        }
        EXPECT_EQ(ticks, c.ticksToSettle);
        const Grid grid = t.game.grid;
        const Gamestate state = t.game.state;
        t.front.log.clear();
        t.tick(50);
        EXPECT_TRUE(t.game.settled());
        EXPECT_TRUE(t.game.grid == grid);
        EXPECT_TRUE(t.game.state == state);
        // A settled tick may still log music and drawing, so only sounds and timer calls are
        // required to be absent.
        EXPECT_EQ(t.front.only("sound").size() + t.front.only("timer").size(), 0u);
    }
}

// The rules tell a settled tick from what each step did rather than by comparing copies of the game: over
// whole played games, with presses between ticks and ticks inside the level box, that must agree with the
// comparison every tick.
TEST(Updategrid, settledAgreesWithComparingTheGameBeforeAndAfterEveryTick)
{
    for (const std::int32_t style : {0, 1}) {
        for (const bool training : {false, true}) {
            SCOPED_TRACE(std::to_string(style) + (training ? " training" : ""));
            Table t(style);
            t.prefs.Training = training;
            t.game.state.Score = -1;
            t.game.Restart();
            int wrong = 0;
            const auto tick = [&] {
                const Grid grid = t.game.grid;
                const Gamestate state = t.game.state;
                t.tick();
                wrong += t.game.settled() != (t.game.grid == grid && t.game.state == state);
            };
            int depth = 0;
            t.front.whileOpen = [&](const std::string& kind) {
                if (kind != "level" || depth > 0) return;
                ++depth;
                for (int i = 0; i < 3; ++i) tick();
                --depth;
            };
            for (int i = 0; i < 20000; ++i) {
                if (i % 2000 == 0) {   // a bonus text fading, also on a quiet board
                    t.game.state.Messagetext = "5 point bonus!";
                    t.game.state.Messagetimer = 63;
                }
                if (t.random(40) == 0) {
                    const Cellpos l = launcherRing()[static_cast<std::size_t>(t.random(Ringlaunchers))];
                    t.game.Presslauncher(l.column, l.row);
                }
                t.front.active = t.random(30) != 0;
                tick();
            }
            EXPECT_EQ(wrong, 0);
        }
    }
}

TEST(GameOver, offersTheScoreExactlyOnceAndStartsTheNextGame)
{
    Table t;
    t.game.state.Score = -1;
    t.game.Restart();
    t.game.state.Score = 60;
    t.game.state.Blocksleft = 0;
    t.front.names = {std::string("Bo")};
    t.front.log.clear();
    t.tick();
    EXPECT_EQ(t.front.log, (std::vector<std::string>{"music", "draw", "timer:off", "gameover:Game Over: You ran out of blocks.",
                                                     "timer:off", "name", "timer:on", "timer:on"}));
    EXPECT_EQ(t.prefs.Arcadescores.place(1).name(), "Bo");
    EXPECT_EQ(t.prefs.Arcadescores.place(1).Points, 60);
    EXPECT_EQ(t.prefs.Arcadescores.place(2).name(), "Odo Pellwick");
    EXPECT_EQ(t.game.state.Score, 0);
}

// The press takes the last block off the count at once, but a block in flight holds the end back:
// 16 ticks cross the board, and the 17th removes the block and ends the game.
TEST(GameOver, waitsForTheLastBlockToStop)
{
    Table t;
    t.game.state.Score = -1;
    t.game.Restart();
    t.game.state.Blocksleft = 1;
    t.game.Presslauncher(0, 3);   // empty row: flies 16 cells, then leaves
    ASSERT_EQ(t.game.state.Blocksleft, 0);
    t.tick(16);
    EXPECT_EQ(t.front.only("gameover"), std::vector<std::string>{});
    t.tick();
    EXPECT_EQ(t.front.only("gameover").size(), 1u);
}

// The fifth tick hits (3, 5) and turns its 1 into 2, so (3, 4) to (3, 6) are three 2s. The blocks
// gained for the line must count before the game is judged over; here they lift Blocksleft from 0
// to 8.
TEST(GameOver, isAvertedWhenTheLastArcadeBlockCompletesALine)
{
    Table t;
    t.game.state.Score = -1;
    t.game.Restart();
    t.game.grid = Grid::fromPicture(interiorPicture({{5, "..1"}, {6, "..2"}}));
    t.game.state.Blocksleft = 1;
    t.game.state.Target = 9;
    t.game.state.Blockqueue[0] = 2;
    t.game.Presslauncher(3, 0);   // stops at (3, 4); the hit turns (3, 5) into 2
    t.tick(5);
    EXPECT_EQ(t.front.only("gameover"), std::vector<std::string>{});
    EXPECT_EQ(t.game.state.Blocksleft, 0 + 4 + 4);
}

// A strategic player whose last block makes the line that brings the board to its target has won the
// level: the game over waits for the line to finish vanishing, and the advance comes instead. Once came
// "Game Over" while the winning line was still on the board.
TEST(GameOver, waitsForTheLastBlocksLineWhenItWinsTheStrategicLevel)
{
    Table t(1);
    t.game.state.Score = -1;
    t.game.Restart();
    t.game.grid = Grid::fromPicture(interiorPicture({{1, "....1.1.1.1"}, {3, "....1.1.1.1"}, {6, "..1"}, {7, "..1"}}));
    t.game.state.Blocksleft = 1;
    t.game.state.Blockqueue[0] = 2;
    t.game.Presslauncher(3, 0);   // stops at (3, 5), turns 6 and 7 into 2 and completes a line: 11 occupied
    t.tick(6);
    ASSERT_EQ(t.game.grid(3, 5), Code::Vanish1);
    EXPECT_EQ(t.front.only("gameover"), std::vector<std::string>{});
    t.tick(5);   // the line empties: 8 are left
    EXPECT_EQ(t.front.only("gameover"), std::vector<std::string>{});
    EXPECT_EQ(t.front.only("level"), std::vector<std::string>{"level:You are now entering level 2."});
    EXPECT_EQ(t.game.state.Level, 2);
    EXPECT_EQ(t.game.state.Blocksleft, 40);
}

TEST(GameOver, strategicGameEndsWhenTheLastBlockStopsWithMoreThanEightLeftAfterItsLine)
{
    Table t(1);
    t.game.state.Score = -1;
    t.game.Restart();
    t.game.grid =
        Grid::fromPicture(interiorPicture({{1, "....1.1.1.1.1"}, {3, "....1.1.1.1"}, {6, "..1"}, {7, "..1"}}));
    t.game.state.Blocksleft = 1;
    t.game.state.Blockqueue[0] = 2;
    t.game.Presslauncher(3, 0);   // the same line, but 9 are left once it has gone
    t.tick(6);
    EXPECT_EQ(t.front.only("gameover").size(), 1u);
    EXPECT_EQ(t.front.only("level"), std::vector<std::string>{});
}

struct Placecase {
    std::int32_t score;
    std::int32_t points[5];   // the table afterwards
    int newPlace;             // 0: nothing entered
};

class Highscores : public ::testing::TestWithParam<Placecase> {};

// The default points are 50, 50, 30, 10, 0. A score goes in above the first entry it equals or
// beats and the rest move down: 30 takes place 3 and pushes the 0 out. A score of 0 is not
// entered, although it equals the last place.
TEST_P(Highscores, insertAboveEqualScoresAndDropTheLast)
{
    const Placecase& c = GetParam();
    Table t;
    t.game.state.Score = c.score;
    t.front.names = {std::string("New")};
    t.game.Checkhighscore(t.prefs.Arcadescores);
    for (int k = 1; k <= 5; ++k) EXPECT_EQ(t.prefs.Arcadescores.place(k).Points, c.points[k - 1]) << k;
    if (c.newPlace == 0) {
        EXPECT_TRUE(t.front.log.empty());
    } else {
        EXPECT_EQ(t.prefs.Arcadescores.place(c.newPlace).name(), "New");
        EXPECT_EQ(t.front.log, (std::vector<std::string>{"timer:off", "name", "timer:on"}));
    }
}

INSTANTIATE_TEST_SUITE_P(ArcadeDefaults, Highscores,
                         ::testing::Values(Placecase{50, {50, 50, 50, 30, 10}, 1}, Placecase{30, {50, 50, 30, 30, 10}, 3},
                                           Placecase{5, {50, 50, 30, 10, 5}, 5}, Placecase{0, {50, 50, 30, 10, 0}, 0},
                                           Placecase{-5, {50, 50, 30, 10, 0}, 0},
                                           Placecase{99, {99, 50, 50, 30, 10}, 1}));

TEST(Highscores, nothingEntersWhenEveryPlaceIsHigher)
{
    Table t;
    // Raising the last place from 0 to 8 leaves 5 nothing to equal or beat.
    t.prefs.Arcadescores.place(5).Points = 8;
    t.game.state.Score = 5;
    t.game.Checkhighscore(t.prefs.Arcadescores);
    EXPECT_TRUE(t.front.log.empty());
    EXPECT_EQ(t.prefs.Arcadescores.place(5).Points, 8);
}

TEST(Highscores, moveWholeEntriesAndWriteOnlyTheNameAndPoints)
{
    Table t;
    Highscoreentry& second = t.prefs.Strategicscores.place(2);
    // The x bytes beyond the short name show whether a move carries the whole entry: setName
    // leaves them alone, and byte 119, the last, must arrive at place 3.
    std::memset(second.Name, 'x', sizeof second.Name);
    second.setName("Hollis Frayne");
    second.Gap[1] = 0x5a;
    t.game.state.Score = 8;
    // 130 characters exceed the 120 an entry can hold: the stored name is cut, while Newname keeps
    // the full text.
    t.front.names = {std::string(130, 'N')};
    t.game.Checkhighscore(t.prefs.Strategicscores);
    const Highscoreentry& moved = t.prefs.Strategicscores.place(3);
    EXPECT_EQ(moved.Gap[1], 0x5a);
    EXPECT_EQ(moved.Name[119], 'x');
    EXPECT_EQ(moved.name(), "Hollis Frayne");
    const Highscoreentry& entered = t.prefs.Strategicscores.place(2);
    EXPECT_EQ(entered.Namelength, 120);
    EXPECT_EQ(entered.name(), std::string(120, 'N'));
    EXPECT_EQ(entered.Gap[1], 0x5a);   // the slot kept what it held before
    EXPECT_EQ(t.game.Newname.size(), 130u);
}

TEST(Highscores, aClosedNameEntryStoresTheNameConfirmedLast)
{
    Table t;
    t.game.state.Score = 5;
    t.game.Checkhighscore(t.prefs.Arcadescores);   // closed at the first high score: empty
    EXPECT_EQ(t.prefs.Arcadescores.place(5).name(), "");
    EXPECT_EQ(t.prefs.Arcadescores.place(5).Points, 5);

    t.front.names = {std::string("Cy")};
    t.game.state.Score = 20;
    t.game.Checkhighscore(t.prefs.Arcadescores);
    t.game.state.Score = 40;
    t.game.Checkhighscore(t.prefs.Arcadescores);   // closed again: "Cy" once more
    EXPECT_EQ(t.prefs.Arcadescores.place(3).name(), "Cy");
    EXPECT_EQ(t.prefs.Arcadescores.place(3).Points, 40);
    // The table went from 50, 50, 30, 10, 5 to 50, 50, 30, 20, 10 and then to 50, 50, 40, 30, 20,
    // so the 20 entered earlier now stands last.
    EXPECT_EQ(t.prefs.Arcadescores.place(5).name(), "Cy");
}

// The quit offers the running game first; a game over behind its last box must not offer it again.
TEST(Highscores, aGameOverAfterTheRecordingStoppedEntersNothing)
{
    Table t;
    t.game.state.Score = -1;
    t.game.Restart();
    t.game.state.Score = 11;
    t.front.names = {std::string("Quitter")};
    t.game.Checkhighscore(t.prefs.Arcadescores);
    t.game.Stoprecording();
    const Prefsdata quitRecord = t.prefs;
    t.game.state.Blocksleft = 0;
    // A name stands ready, so an offer made after Stoprecording would show in both the log and the
    // record.
    t.front.names = {std::string("Again")};
    t.front.log.clear();
    t.tick();
    EXPECT_EQ(t.front.count("gameover:Game Over: You ran out of blocks."), 1);
    EXPECT_EQ(t.front.count("name"), 0);
    EXPECT_EQ(std::memcmp(&t.prefs, &quitRecord, sizeof quitRecord), 0);
    EXPECT_EQ(t.game.state.Score, 0);   // the next game is laid out all the same
}

// What a quit without boxes enters, made in a copy of the record; the game's own record stays as it is.
TEST(Highscores, anUnaskedEntryIsTheOneTheQuitWouldMake)
{
    Table running;
    running.game.state.Score = 40;
    running.game.Newname = "Cy";
    Prefsdata copy = running.prefs;
    // The entry goes into the record passed in, under Newname and without opening a box.
    running.game.Enterunasked(copy);
    EXPECT_EQ(copy.Arcadescores.place(3).Points, 40);
    EXPECT_EQ(copy.Arcadescores.place(3).name(), "Cy");
    EXPECT_EQ(copy.Arcadescores.place(4).Points, 30);
    EXPECT_EQ(running.prefs.Arcadescores.place(3).Points, 30);

    Table stopped;
    stopped.game.state.Score = 40;
    stopped.game.Stoprecording();
    copy = stopped.prefs;
    stopped.game.Enterunasked(copy);
    EXPECT_EQ(std::memcmp(&copy, &stopped.prefs, sizeof copy), 0);

    // While the name entry of a change of style is open: the score waiting for its name, once, in the
    // table of the old style, under the name confirmed last; the record itself is untouched until the name is in.
    Table asking(0);
    asking.game.state.Score = 40;
    asking.game.Newname = "Cy";
    const Prefsdata before = asking.prefs;
    // The record already says style 1 when Prefschanged runs; the old style is known only from the
    // copy, which must therefore be taken before this line.
    asking.prefs.Style = 1;
    std::optional<Prefsdata> whileAsked;
    asking.front.whileOpen = [&](const std::string& kind) {
        if (kind != "name") return;
        EXPECT_EQ(std::memcmp(&asking.prefs.Arcadescores, &before.Arcadescores, sizeof before.Arcadescores), 0);
        whileAsked = asking.prefs;
        asking.game.Enterunasked(*whileAsked);
    };
    asking.game.Prefschanged(before);
    ASSERT_TRUE(whileAsked);
    EXPECT_EQ(whileAsked->Arcadescores.place(3).Points, 40);
    EXPECT_EQ(whileAsked->Arcadescores.place(3).name(), "Cy");
    // A score entered twice would put a second 40 here in place of the 30.
    EXPECT_EQ(whileAsked->Arcadescores.place(4).Points, 30);
    EXPECT_EQ(whileAsked->Arcadescores.place(5).Points, 10);
    EXPECT_EQ(std::memcmp(&whileAsked->Strategicscores, &before.Strategicscores, sizeof before.Strategicscores), 0);
}

TEST(HandEditedSettings, extremeValuesPlayWithoutOverflow)
{
    // Run under the sanitizers: any signed overflow or out-of-range access fails the build's test run.
    const std::int32_t levels[] = {2147483647, -2147483647 - 1, 0, -1, 127, 128};
    const std::int32_t styles[] = {0, 1, 2, -1, 2147483647};
    for (const auto level : levels) {
        for (const auto style : styles) {
            Table t(style, level);
            t.prefs.Training = 0x80;
            t.game.state.Score = -1;
            t.game.Restart();
            t.prefs.Training = 0;
            for (int i = 0; i < 400; ++i) {
                if (i % 7 == 0) t.game.pressLauncher(pictureCell(10, 20 + (i * 13) % 360));
                t.tick();
            }
            for (int c = 1; c <= 16; ++c)
                for (int r = 1; r <= 16; ++r) EXPECT_TRUE(t.game.grid(c, r) >= 0 && t.game.grid(c, r) <= 11);
        }
    }
}

}  // namespace
}  // namespace gyrell::testing
