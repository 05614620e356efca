// SPDX-License-Identifier: GPL-3.0-or-later
// What the status panel says, without any pixels or words: which lines, their numbers, names and colours,
// and the queue column.
#include <gtest/gtest.h>
#include <vector>

#include "game.h"
#include "panel.h"

namespace gyrell {
namespace {

// Builds a game state and a settings record in memory, has describePanel turn them into a Panel
// value, and compares its lines, queue slots and next tile with expected ones. Each test starts
// from its own Panelsetup and changes state or prefs directly. panel() and line() describe the
// panel afresh on every call, so a change shows in the next call, while a Panel already held in a
// variable keeps the old answer.
struct Panelsetup {
    Prefsdata prefs{};
    Gamestate state;

    Panelsetup()
    {
        Defaultprefs(prefs);
        state.Score = 12;
        state.Level = 1;
        state.Countdown = 700;
        state.Blocksleft = 20;
        state.Target = 3;
        // The codes run 1 to 6 and start over: slot 0 holds 1, slot 5 holds 6, slot 6 holds 1
        // again. Neighbouring slots therefore differ, and a column read one slot off would not
        // match.
        for (int i = 0; i < Queuelength; ++i) state.Blockqueue[i] = static_cast<std::int8_t>(i % 6 + 1);
    }
    Panel panel() const { return describePanel(state, prefs); }
    // Returns a copy because panel() yields a temporary; a reference into its lines would dangle
    // once the call returned.
    Panelline line(int i) const { return panel().lines[static_cast<std::size_t>(i)]; }
};

TEST(Panel, modeLineAndTargetFollowTrainingAndStyle)
{
    const struct {
        std::uint8_t training;
        std::int32_t style;
        Linekind mode;
        Linekind target;
    } cases[] = {
        {0, 0, Linekind::Countdown, Linekind::Nextlevel},
        {0, 1, Linekind::Strategicmode, Linekind::Eliminate},
        {0, 2, Linekind::Strategicmode, Linekind::Eliminate},
        {1, 0, Linekind::Trainingmode, Linekind::Nextlevel},
        {1, 1, Linekind::Trainingmode, Linekind::Eliminate},
    };
    for (const auto& c : cases) {
        Panelsetup p;
        p.prefs.Training = c.training;
        p.prefs.Style = c.style;
        const Panel panel = p.panel();
        EXPECT_EQ(panel.lines[2].kind, c.mode) << int(c.training) << " " << c.style;
        EXPECT_EQ(panel.lines[2].number, c.mode == Linekind::Countdown ? 700 : 0) << int(c.training) << " " << c.style;
        EXPECT_EQ(panel.lines[5].kind, c.target) << int(c.training) << " " << c.style;
        EXPECT_EQ(panel.lines[5].number, 3) << int(c.training) << " " << c.style;
    }
}

TEST(Panel, everyLineCarriesItsNumberAsStoredWithItsSign)
{
    Panelsetup p;
    p.state.Score = -5;
    // Written as a subtraction because 2147483648 does not fit a 32-bit int, so the smallest value
    // cannot be a plain negated literal.
    p.state.Level = -2147483647 - 1;
    p.state.Blocksleft = 7;
    p.state.Blockqueue[0] = 99;   // the words name the code as stored; only the tile is cut to the strip
    const Panel panel = p.panel();
    const struct {
        int line;
        Linekind kind;
        std::int32_t number;
        int place;
        std::string_view text;
    } cases[] = {
        {0, Linekind::Score, -5, 0, ""},
        {1, Linekind::Nextblock, 99, 0, ""},
        {3, Linekind::Blocksleft, 7, 0, ""},
        {4, Linekind::Level, -2147483647 - 1, 0, ""},
        {6, Linekind::Highscore, 50, 1, "Odo Pellwick"},
        {10, Linekind::Highscore, 0, 5, "Petra Quillan"},
    };
    for (const auto& c : cases) {
        const Panelline& l = panel.lines[static_cast<std::size_t>(c.line)];
        EXPECT_EQ(l.kind, c.kind) << "line " << c.line;
        EXPECT_EQ(l.number, c.number) << "line " << c.line;
        EXPECT_EQ(l.place, c.place) << "line " << c.line;
        EXPECT_EQ(l.text, c.text) << "line " << c.line;
        EXPECT_TRUE(l.shown) << "line " << c.line;
    }
    EXPECT_EQ(panel.nextTile, 13);
}

TEST(Panel, blocksLeftTurnsToTheWarningShadeAtFourAndHighScoresDarkenByRank)
{
    Panelsetup p;
    EXPECT_EQ(p.line(3).colour, White);
    p.state.Blocksleft = 4;
    p.state.Countdown = 700;   // 700 mod 7 = 0
    EXPECT_EQ(p.line(3).colour, rgb(170, 0, 0));
    // In C++ -1 % 7 is -1, so the remainder has to be brought up to 6. The shade then lies 72
    // above the phase 0 red and 216 above its green and blue, or 12 and 36 a step.
    p.state.Countdown = -1;    // counts as 6, never a negative channel
    EXPECT_EQ(p.line(3).colour, rgb(242, 216, 216));
    EXPECT_EQ(p.line(6).colour, rgb(160, 207, 160));
    EXPECT_EQ(p.line(10).colour, rgb(0, 127, 0));
}

TEST(Panel, highScoreLinesFollowEveryChangeOfTheTableOfTheStyle)
{
    Panelsetup p;
    p.prefs.Arcadescores.place(1).setName("Ada");
    p.prefs.Strategicscores.place(1).setName("Bo");
    ASSERT_EQ(p.line(6).text, "Ada");
    // The rows build on one another and must stay in this order: all act on the same record, so
    // the last row finds the 60 points entered by the third once the style is back to 0.
    const struct {
        const char* change;
        void (*apply)(Prefsdata&);
        int line;
        const char* name;
        std::int32_t points;
    } cases[] = {
        {"a new name", [](Prefsdata& r) { r.Arcadescores.place(1).setName("Cy"); }, 6, "Cy", 50},
        {"new points", [](Prefsdata& r) { r.Arcadescores.place(5).Points = 7; }, 10, "Petra Quillan", 7},
        {"an entry made", [](Prefsdata& r) { Enterhighscore(r.Arcadescores, 60, "Di"); }, 6, "Di", 60},
        {"the other style", [](Prefsdata& r) { r.Style = 1; }, 6, "Bo", 10},
        {"that table changed", [](Prefsdata& r) { r.Strategicscores.place(1).Points = 51; }, 6, "Bo", 51},
        {"back to arcade", [](Prefsdata& r) { r.Style = 0; }, 6, "Di", 60},
    };
    for (const auto& c : cases) {
        c.apply(p.prefs);
        const Panelline l = p.line(c.line);
        EXPECT_EQ(l.text, c.name) << c.change;
        EXPECT_EQ(l.number, c.points) << c.change;
        EXPECT_EQ(l.place, c.line - 5) << c.change;
    }
}

TEST(Panel, theMessageIsShownOnlyWhileItsTimerRunsAndFadesFromBlue)
{
    Panelsetup p;
    p.state.Messagetext = "40 point bonus!";
    // The text alone does not show the line; no timer has been set yet.
    EXPECT_FALSE(p.line(Messageline).shown);
    p.state.Messagetimer = 63;
    const Panelline shown = p.line(Messageline);
    EXPECT_TRUE(shown.shown);
    EXPECT_EQ(shown.kind, Linekind::Message);
    EXPECT_EQ(shown.text, "40 point bonus!");
    // Both shades fit red and green at twice the timer and blue at 127 more: 63 gives 126, 126,
    // 253 and 1 gives 2, 2, 129.
    EXPECT_EQ(shown.colour, rgb(126, 126, 253));
    p.state.Messagetimer = 1;
    EXPECT_EQ(p.line(Messageline).colour, rgb(2, 2, 129));
}

TEST(Panel, theQueueColumnShowsOneTilePerBlockLeftOnlyInStrategy)
{
    // Unlike the mode line, the column treats style 2 as not strategic. Counts below zero show
    // nothing, and 25 stops at the ten slots.
    const struct {
        std::int32_t style;
        std::int32_t blocksleft;
        int shown;   // slots 1..shown hold queue tiles, the rest up to 10 are black
    } cases[] = {{1, 3, 3}, {1, 0, 0}, {1, -4, 0}, {1, 10, 10}, {1, 25, 10}, {0, 25, 0}, {2, 25, 0}};
    for (const auto& c : cases) {
        Panelsetup p;
        p.prefs.Style = c.style;
        p.state.Blocksleft = c.blocksleft;
        p.state.Blockqueue[2] = 99;   // an impossible code shows as the empty tile
        const Panel panel = p.panel();
        for (int s = 1; s <= 10; ++s) {
            // Slot 0 is the next block and has its own tile, so the column starts at slot 1.
            const int want = s <= c.shown ? tileFor(p.state.Blockqueue[s]) : Slotfilled;
            EXPECT_EQ(panel.queue[s], want) << c.style << " " << c.blocksleft << " slot " << s;
        }
        EXPECT_EQ(panel.queue[11], c.style == 1 ? Slotuntouched : Slotfilled);
        EXPECT_EQ(panel.nextTile, 1);
    }
    // The loop compares against tileFor itself and would accept whatever it returned, so the tile
    // for an impossible code is pinned here.
    EXPECT_EQ(tileFor(99), 13);
}

// The panel used to keep the table it last wrote inside itself; whatever is remembered between ticks now
// belongs to the drawing, so the same inputs must give the same panel in any order of calls.
TEST(Panel, isAFunctionOfTheGameAndTheRecordAlone)
{
    Panelsetup arcade;
    arcade.state.Messagetext = "5 point bonus!";
    arcade.state.Messagetimer = 30;
    Panelsetup strategic;
    strategic.prefs.Style = 1;
    strategic.prefs.Strategicscores.place(3).setName("Zed");
    strategic.state.Blocksleft = 3;
    // Differs from strategic in Training alone, so the second inequality below shows that this
    // flag by itself changes the panel.
    Panelsetup training = strategic;
    training.prefs.Training = 1;
    const Panelsetup* inputs[] = {&arcade, &strategic, &training};

    std::vector<Panel> first;
    for (const Panelsetup* in : inputs) first.push_back(in->panel());
    // Without these, a panel that ignored its inputs would pass the comparisons that follow.
    EXPECT_NE(first[0], first[1]);
    EXPECT_NE(first[1], first[2]);
    // Each input comes twice, input 1 back to back and the others with different inputs in
    // between, so state carried over from an earlier call would show.
    for (int order : {2, 0, 1, 1, 0, 2}) {
        // Copies, so that the panel cannot lean on where its inputs live.
        const Panelsetup again = *inputs[order];
        EXPECT_EQ(again.panel(), first[static_cast<std::size_t>(order)]) << "input " << order;
    }
}

}  // namespace
}  // namespace gyrell
