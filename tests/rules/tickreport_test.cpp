// SPDX-License-Identifier: GPL-3.0-or-later
// The rules' report of a tick: what each kind of event writes, and which presses and nested ticks one
// report covers.
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <iostream>
#include <random>
#include <set>
#include <sstream>

#include "fakefrontend.h"
#include "shot.h"

namespace gyrell {
void PrintTo(const Shot& shot, std::ostream* out)
{
    *out << "kind " << static_cast<int>(shot.kind) << " code " << int{shot.code} << (shot.inFlight ? " in flight" : "")
         << " at " << shot.at.column << "," << shot.at.row << " run " << shot.run;
}
}  // namespace gyrell

namespace gyrell::testing {
namespace {

std::string at(Cellpos cell) { return std::to_string(cell.column) + "," + std::to_string(cell.row); }

// The report in one line, only what it holds, so that a case reads as what the tick did.
std::string summary(const Tickreport& report)
{
    using Flightend = Tickreport::Flightend;
    std::ostringstream out;
    for (const auto& press : report.presses) {
        out << "press " << at(press.launcher);
        if (press.blocker != Code::Empty) out << " refused by " << int{press.blocker};
        out << "; ";
    }
    if (report.autolaunch)
        out << "auto " << int{report.autolaunch->colour} << " from " << at(report.autolaunch->launcher) << " -"
            << report.autolaunch->penalty << "; ";
    if (report.launches > 0) out << "launches " << report.launches << "; ";
    for (const auto& left : report.leftBehind)
        out << (left.onLauncher ? "dropped " : "left ") << int{left.colour} << " at " << at(left.at) << "; ";
    if (report.newGame) out << "new game; ";
    const auto& landing = report.landing;
    const char* how[] = {"", "off board", "lost at launcher", "hit", "stopped"};
    if (landing.how != Flightend::None) {
        out << how[static_cast<int>(landing.how)] << " " << int{landing.colour} << " at " << at(landing.at);
        for (const auto& change : landing.changed)
            out << " " << at(change.cell) << ":" << int{change.before} << ">" << int{change.after};
        out << "; ";
    }
    if (!report.vanished.empty()) {
        out << "vanished";
        for (const auto& cell : report.vanished) out << " " << at(cell.cell) << ":" << int{cell.colour};
        out << " for " << report.points << "; ";
    }
    if (report.bonus) out << "bonus; ";
    out << "from " << report.from.level << "/" << report.from.blocksleft << "/" << report.from.countdown;
    return out.str();
}

// How a flight ended and what started vanishing in that tick, in one line.
std::string ending(const Tickreport::Landing& landing, const std::vector<Tickreport::Vanished>& vanished)
{
    Tickreport report;
    report.landing = landing;
    report.vanished = vanished;
    return summary(report);
}

// A running game on a known board and queue (colours 1, 2, 3, ...), level 1, 20 blocks, countdown 500.
struct Reporttable : Table {
    Reporttable(std::int32_t style, const std::string& interior) : Table(style)
    {
        game.grid = Grid::fromPicture(interior);
        for (int i = 0; i < Queuelength; ++i) game.state.Blockqueue[i] = static_cast<std::int8_t>(i % 6 + 1);
        game.state.Level = 1;
        game.state.Blocksleft = 20;
        game.state.Countdown = 500;
        game.state.Target = 99;
    }
};

TEST(Tickreport, saysWhatTheTickDidWhereTheRulesActed)
{
    struct Case {
        const char* name;
        std::int32_t style;
        std::string board;
        std::function<void(Reporttable&)> before;   // between the ticks, before the first
        int ticks;
        const char* report;   // of the last tick
    };
    // The strategic style advances at 8 blocks or fewer: its boards keep a ninth or more on row 16.
    const char* filler = "1.2.3.4.5.6.1.2.";
    const Case cases[] = {
        {"a refused press", 0, interiorPicture({{1, "...1"}}), [](Reporttable& t) { t.game.Presslauncher(4, 0); }, 1,
         "press 4,0 refused by 1; from 1/20/500"},
        {"the automatic launch", 0, interiorPicture(),
         [](Reporttable& t) {
             t.game.state.Countdown = 1;
             t.random.script = {0, 5, 0};   // a top launcher, column 5
         },
         1, "auto 1 from 5,0 -5; launches 1; from 1/20/1"},
        {"an arcade hit changes the block hit alone", 0, interiorPicture({{6, "....2"}, {7, "....2"}}),
         [](Reporttable& t) { t.game.Presslauncher(5, 0); }, 6, "hit 1 at 5,5 5,6:2>3; from 1/19/1000"},
        {"a strategic hit from a corner changes the run along the diagonal", 1,
         interiorPicture({{3, "..2"}, {4, "...6"}, {5, "....3"}, {7, "......5"}, {16, filler}}),
         [](Reporttable& t) { t.game.Presslauncher(0, 0); }, 3,
         "hit 1 at 2,2 3,3:2>3 4,4:6>1 5,5:3>4; from 1/19/1000"},
        {"a block lost off the far side", 0, interiorPicture(), [](Reporttable& t) { t.game.Presslauncher(0, 3); },
         17, "off board 1 at 16,3; from 1/19/1000"},
        {"a block lost at a blocked launcher", 0, interiorPicture({{5, "3"}}),
         [](Reporttable& t) { t.game.Fireblock(0, 5); }, 1, "launches 1; lost at launcher 1 at 0,5; from 1/20/500"},
        {"a block stopped by a vanishing one", 0, interiorPicture({{2, "9"}}),
         [](Reporttable& t) { t.game.Presslauncher(1, 0); }, 2, "stopped 1 at 1,1; from 1/19/1000"},
        {"four in a line vanish with their points and the bonus text", 0, interiorPicture({{1, "2222"}}),
         [](Reporttable&) {}, 1, "vanished 1,1:2 2,1:2 3,1:2 4,1:2 for 2; bonus; from 1/20/500"},
        {"a line the hit completes vanishes in the colour the hit gave", 0,
         interiorPicture({{6, "....4"}, {7, "....5"}, {8, "....5"}}), [](Reporttable& t) { t.game.Presslauncher(5, 0); },
         6, "hit 1 at 5,5 5,6:4>5; vanished 5,6:5 5,7:5 5,8:5 for 1; from 1/19/1000"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Reporttable t(c.style, c.board);
        c.before(t);
        t.tick(c.ticks);
        EXPECT_EQ(summary(t.game.report()), c.report);
    }
}

// A press comes between ticks; it must reach the report of the tick after it, and no later one.
TEST(Tickreport, coversThePressesSinceTheLastTickAndEndsWithTheNextOne)
{
    Reporttable t(0, interiorPicture({{1, "...1"}}));
    t.tick();
    EXPECT_EQ(summary(t.game.report()), "from 1/20/500");
    t.game.Presslauncher(4, 0);
    t.tick();
    EXPECT_EQ(summary(t.game.report()), "press 4,0 refused by 1; from 1/20/499");
    t.tick();
    EXPECT_EQ(summary(t.game.report()), "from 1/20/498");

    // A new game between ticks is reported with the counters of the game it ended.
    t.game.state.Level = 4;
    t.game.state.Score = -1;
    t.game.Restart();
    t.tick();
    EXPECT_EQ(summary(t.game.report()), "new game; from 4/20/497");
    EXPECT_EQ(t.game.state.Level, 1);
}

// Game over lays the next game's board within the tick the last block landed in; the report then holds
// what the new game did, and still the old game's counters.
TEST(Tickreport, aNewGameLeavesOutWhatTheOldGameDid)
{
    Reporttable t(0, interiorPicture({{6, "....2"}}));
    t.game.state.Blocksleft = 1;
    t.game.Presslauncher(5, 0);
    t.tick(6);
    EXPECT_EQ(summary(t.game.report()), "new game; from 1/0/1000");
    EXPECT_EQ(t.front.only("gameover").size(), 1u);
}

// Space pressed just as the countdown ran out: the automatic launch and the press share a tick, or the
// press comes right after it. A new launch leaves the block in flight behind, standing where it is in the
// board, or gone with nothing on the board when it still stood on its launcher; the report says which.
// Once a block was left standing mid-board so, and nothing said where it went.
TEST(Tickreport, aPressAtTheAutomaticLaunchSaysWhatBecameOfTheBlockItLeftBehind)
{
    // A refused press before the tick in which the countdown runs out.
    Reporttable t(0, interiorPicture({{1, "...1"}}));
    t.game.state.Countdown = 1;
    t.random.script = {0, 8, 0};   // Top 8
    t.game.Presslauncher(4, 0);
    t.tick();
    EXPECT_EQ(summary(t.game.report()), "press 4,0 refused by 1; auto 1 from 8,0 -5; launches 1; from 1/20/1");

    // Fired before the automatic block left its launcher: that one is gone.
    t.game.Presslauncher(12, 0);
    EXPECT_EQ(t.game.state.Blocksleft, 18);
    t.tick();
    EXPECT_EQ(summary(t.game.report()), "press 12,0; launches 1; dropped 1 at 8,0; from 1/19/1000");
    EXPECT_EQ(t.game.grid(8, 1), Code::Empty);

    // Fired after the block flew two cells: it stays there, an ordinary block.
    t.tick();
    t.game.Presslauncher(0, 9);
    t.tick();
    EXPECT_EQ(summary(t.game.report()), "press 0,9; launches 1; left 2 at 12,2; from 1/18/1000");
    t.tick(30);
    EXPECT_EQ(t.game.grid(12, 2), 2);
}

// The arcade level box runs ticks on the old board while it is open. The report ends as the box opens, so
// that the window tells the line that earned the level before the box is read; the ticks inside the box and
// the rest of the outer tick then report only what each did. Once, the first tick inside the box reported
// the outer tick's line, and the line was heard after the box.
TEST(Tickreport, theLevelBoxEndsTheReportSoTheTicksInsideItAndTheOuterTickReportOnlyWhatFollowed)
{
    Reporttable t(0, interiorPicture({{1, "111"}}));
    t.game.state.Target = 3;
    std::string atBox;
    std::vector<std::string> inside;
    t.front.whileOpen = [&](const std::string& kind) {
        if (kind != "level") return;
        atBox = summary(t.game.report()) + " at level " + std::to_string(t.game.state.Level);
        for (int i = 0; i < 2; ++i) {
            t.tick();
            inside.push_back(summary(t.game.report()) + " at level " + std::to_string(t.game.state.Level));
        }
    };
    t.tick();
    EXPECT_EQ(atBox, "vanished 1,1:1 2,1:1 3,1:1 for 1; from 1/20/500 at level 2");
    EXPECT_EQ(inside, (std::vector<std::string>{"from 2/20/499 at level 2", "from 2/20/498 at level 2"}));
    EXPECT_EQ(summary(t.game.report()), "from 2/20/497");
}

// The preview and the flight share one walk: the run a preview promises is the run a hit changes.
TEST(Shot, previewsWhatTheFlightThenDoes)
{
    const std::string board =
        interiorPicture({{1, ".9"}, {3, "..2"}, {4, "...6"}, {5, "....3"}, {8, ".......4"}, {16, "1.2.3.4.5.6.1.2."}});
    const struct {
        Cellpos launcher;
        Shot strategic;
        Shot arcade;
    } cases[] = {
        {{2, 0}, {Shot::Kind::Blocked, 9, false, {}, 0}, {Shot::Kind::Blocked, 9, false, {}, 0}},
        {{0, 0}, {Shot::Kind::Hits, 2, false, {3, 3}, 3}, {Shot::Kind::Hits, 2, false, {3, 3}, 1}},
        {{17, 8}, {Shot::Kind::Hits, 4, false, {8, 8}, 1}, {Shot::Kind::Hits, 4, false, {8, 8}, 1}},
        {{0, 2}, {}, {}},
        {{17, 1}, {Shot::Kind::Stops, 9, false, {2, 1}, 0}, {Shot::Kind::Stops, 9, false, {2, 1}, 0}},
    };
    for (const auto& c : cases) {
        for (const std::int32_t style : {0, 1}) {
            SCOPED_TRACE(at(c.launcher) + (style ? " strategic" : " arcade"));
            Reporttable t(style, board);
            const Shot shot = aimShot(t.game.grid, t.game.state, style == 0, c.launcher);
            EXPECT_EQ(shot, style ? c.strategic : c.arcade);
            if (shot.kind != Shot::Kind::Hits) continue;
            t.game.Presslauncher(c.launcher.column, c.launcher.row);
            while (t.game.state.Flightblock != 0) t.game.Flightstep();
            EXPECT_EQ(t.game.report().landing.changed.size(), static_cast<std::size_t>(shot.run));
            EXPECT_EQ(t.game.report().landing.changed.front().cell, shot.at);
        }
    }
    // The block in flight standing in front is named as such.
    Reporttable t(0, interiorPicture());
    t.game.Presslauncher(0, 5);
    t.game.Flightstep();
    EXPECT_EQ(aimShot(t.game.grid, t.game.state, true, {0, 5}), (Shot{Shot::Kind::Blocked, 1, true, {}, 0}));
}

// A shot played ahead must end as firing it then ends, on boards as play leaves them: blocks in flight
// (which a new shot leaves standing), lines held back by them, cells still vanishing when the shot is fired
// but gone when it gets there, strategic runs, the corners' diagonals, several lines at once, and the
// arcade level ending while the shot flies.
TEST(Shot, playedAheadEndsAsFiringItThenDoes)
{
    std::mt19937 draw(2027);
    const auto below = [&](int n) { return static_cast<int>(draw() % static_cast<unsigned>(n)); };
    int shots = 0, hits = 0, withLines = 0, severalColours = 0, levelFirst = 0, passedVanishing = 0;
    for (int round = 0; round < 80; ++round) {
        for (const std::int32_t style : {0, 1}) {
            Table t(style);
            t.game.state.Score = -1;
            t.game.Restart();
            // Few colours and a dense board make lines; vanishing frames sit among the blocks.
            const int colours = 2 + below(3);
            const int density = 25 + below(50);
            Grid board;
            board.layRing();
            for (int c = Firstinterior; c <= Lastinterior; ++c)
                for (int r = Firstinterior; r <= Lastinterior; ++r)
                    if (below(100) < density)
                        board(c, r) = static_cast<Cell>(below(12) == 0 ? Code::Vanish1 + below(5) : 1 + below(colours));
            t.game.grid = board;
            t.game.state.Blocksleft = 20;
            t.game.state.Target = 3 + below(4);
            // Play on a little: lines vanish, and a block may be left in flight.
            for (int i = below(3); i > 0; --i) {
                t.game.pressLauncher(launcherRing()[static_cast<std::size_t>(below(Ringlaunchers))]);
                t.tick(below(8));
            }
            const std::int32_t level = t.game.state.Level;
            for (const Cellpos& launcher : launcherRing()) {
                SCOPED_TRACE(at(launcher) + (style ? " strategic" : " arcade") + " in round " + std::to_string(round) +
                             "\n" + t.game.grid.toPicture());
                const Outcome foretold = playShot(t.game.grid, t.game.state, t.prefs, launcher);

                Table u(style);
                u.game.grid = t.game.grid;
                u.game.state = t.game.state;
                // The arcade level box opens before the new board is laid: what the tick did is still there.
                std::optional<Tickreport> atBox;
                u.front.whileOpen = [&](const std::string& kind) {
                    if (kind == "level" && !atBox) atBox = u.game.report();
                };
                u.game.pressLauncher(launcher);
                if (u.game.report().presses.back().blocker != Code::Empty) {
                    EXPECT_EQ(foretold.kind, Outcome::Kind::Refused);
                    continue;
                }
                ++shots;
                for (int tick = 0; tick < 20; ++tick) {
                    u.tick();
                    const Tickreport& real = atBox ? *atBox : u.game.report();
                    if (real.landing.how == Tickreport::Flightend::None && !atBox) continue;
                    if (real.landing.how == Tickreport::Flightend::None) {
                        EXPECT_EQ(foretold.kind, Outcome::Kind::Levelfirst);
                        ++levelFirst;
                        break;
                    }
                    // A strategic level won in the landing tick would lay its board before the box.
                    ASSERT_TRUE(style == 0 || u.game.state.Level == level);
                    EXPECT_EQ(foretold.kind, Outcome::Kind::Lands);
                    EXPECT_EQ(ending(foretold.landing, foretold.vanished), ending(real.landing, real.vanished));
                    hits += real.landing.how == Tickreport::Flightend::Hit;
                    withLines += !real.vanished.empty();
                    std::set<int> lineColours;
                    for (const auto& cell : real.vanished) lineColours.insert(cell.colour);
                    severalColours += lineColours.size() > 1;
                    break;
                }
                // The shot crossed a cell that was vanishing when it was fired.
                const Step step = inwardStep(launcher);
                for (int c = launcher.column + step.column, r = launcher.row + step.row;
                     isInterior(c, r) && !(Cellpos{c, r} == foretold.landing.at); c += step.column, r += step.row)
                    if (foretold.kind == Outcome::Kind::Lands && t.game.grid(c, r) >= Code::Vanish1) {
                        ++passedVanishing;
                        break;
                    }
            }
        }
    }
    // The boards must have shown every kind of ending the comparison is about.
    EXPECT_GT(shots, 5000);
    EXPECT_GT(hits, 2000);
    EXPECT_GT(withLines, 200);
    EXPECT_GT(severalColours, 5);
    EXPECT_GT(levelFirst, 5);
    EXPECT_GT(passedVanishing, 20);
    std::cout << shots << " shots, " << hits << " hits, " << withLines << " with lines, " << severalColours
              << " of several colours, " << levelFirst << " with the level ending first, " << passedVanishing
              << " through a vanishing cell\n";
}

}  // namespace
}  // namespace gyrell::testing
