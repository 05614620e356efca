// SPDX-License-Identifier: GPL-3.0-or-later
// What the status panel says, without any pixels: captions, numbers, colours and the queue column.
#include <gtest/gtest.h>

#include "game.h"
#include "panel.h"

namespace gyrell {
namespace {

struct Panelsetup {
    Prefsdata prefs{};
    Gamestate state;
    Panel panel;

    Panelsetup()
    {
        Defaultprefs(prefs);
        state.Score = 12;
        state.Level = 1;
        state.Countdown = 700;
        state.Blocksleft = 20;
        state.Target = 3;
        for (int i = 0; i < Queuelength; ++i) state.Blockqueue[i] = static_cast<std::int8_t>(i % 6 + 1);
    }
    const Panelline& line(int i)
    {
        describePanel(state, prefs, panel);
        return panel.lines[static_cast<std::size_t>(i)];
    }
};

TEST(Panel, modeLineAndTargetCaptionFollowTrainingAndStyle)
{
    const struct {
        std::uint8_t training;
        std::int32_t style;
        const char* mode;
        const char* target;
    } cases[] = {
        {0, 0, "Countdown:700", "Blocks to next level:3"},
        {0, 1, "Strategic mode active", "Blocks to eliminate:3"},
        {0, 2, "Strategic mode active", "Blocks to eliminate:3"},
        {1, 0, "Training mode active", "Blocks to next level:3"},
        {1, 1, "Training mode active", "Blocks to eliminate:3"},
    };
    for (const auto& c : cases) {
        Panelsetup p;
        p.prefs.Training = c.training;
        p.prefs.Style = c.style;
        EXPECT_EQ(p.line(2).text, c.mode) << int(c.training) << " " << c.style;
        EXPECT_EQ(p.line(5).text, c.target) << int(c.training) << " " << c.style;
    }
}

TEST(Panel, numbersFollowTheirCaptionsWithoutASpaceAndKeepTheirSign)
{
    Panelsetup p;
    p.state.Score = -5;
    p.state.Level = -2147483647 - 1;
    EXPECT_EQ(p.line(0).text, "Score:-5");
    EXPECT_EQ(p.line(1).text, "Next block:");
    EXPECT_EQ(p.line(4).text, "Level:-2147483648");
    EXPECT_EQ(p.line(6).text, "High score 1 - Odo Pellwick:50");
    EXPECT_EQ(p.line(10).text, "High score 5 - Petra Quillan:0");
}

TEST(Panel, blocksLeftTurnsToTheWarningShadeAtFourAndHighScoresDarkenByRank)
{
    Panelsetup p;
    EXPECT_EQ(p.line(3).colour, White);
    p.state.Blocksleft = 4;
    p.state.Countdown = 700;   // 700 mod 7 = 0
    EXPECT_EQ(p.line(3).colour, rgb(170, 0, 0));
    p.state.Countdown = -1;    // counts as 6, never a negative channel
    EXPECT_EQ(p.line(3).colour, rgb(242, 216, 216));
    EXPECT_EQ(p.line(6).colour, rgb(160, 207, 160));
    EXPECT_EQ(p.line(10).colour, rgb(0, 127, 0));
}

TEST(Panel, aPanelKeptFromTickToTickFollowsEveryChangeOfTheTableItShows)
{
    Panelsetup p;
    p.prefs.Arcadescores.place(1).setName("Ada");
    p.prefs.Strategicscores.place(1).setName("Bo");
    ASSERT_EQ(p.line(6).text, "High score 1 - Ada:50");
    const struct {
        const char* change;
        void (*apply)(Prefsdata&);
        int line;
        const char* text;
    } cases[] = {
        {"a new name", [](Prefsdata& r) { r.Arcadescores.place(1).setName("Cy"); }, 6, "High score 1 - Cy:50"},
        {"new points", [](Prefsdata& r) { r.Arcadescores.place(5).Points = 7; }, 10, "High score 5 - Petra Quillan:7"},
        {"an entry made", [](Prefsdata& r) { Enterhighscore(r.Arcadescores, 60, "Di"); }, 6, "High score 1 - Di:60"},
        {"the other style", [](Prefsdata& r) { r.Style = 1; }, 6, "High score 1 - Bo:10"},
        {"that table changed", [](Prefsdata& r) { r.Strategicscores.place(1).Points = 51; }, 6, "High score 1 - Bo:51"},
        {"back to arcade", [](Prefsdata& r) { r.Style = 0; }, 6, "High score 1 - Di:60"},
    };
    for (const auto& c : cases) {
        c.apply(p.prefs);
        EXPECT_EQ(p.line(c.line).text, c.text) << c.change;
    }
}

TEST(Panel, theMessageIsShownOnlyWhileItsTimerRunsAndFadesFromBlue)
{
    Panelsetup p;
    p.state.Messagetext = "40 point bonus!";
    EXPECT_FALSE(p.line(Messageline).shown);
    p.state.Messagetimer = 63;
    EXPECT_TRUE(p.line(Messageline).shown);
    EXPECT_EQ(p.panel.lines[Messageline].text, "40 point bonus!");
    EXPECT_EQ(p.panel.lines[Messageline].colour, rgb(126, 126, 253));
    p.state.Messagetimer = 1;
    EXPECT_EQ(p.line(Messageline).colour, rgb(2, 2, 129));
}

TEST(Panel, theQueueColumnShowsOneTilePerBlockLeftOnlyInStrategy)
{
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
        describePanel(p.state, p.prefs, p.panel);
        for (int s = 1; s <= 10; ++s) {
            const int want = s <= c.shown ? tileFor(p.state.Blockqueue[s]) : Slotfilled;
            EXPECT_EQ(p.panel.queue[s], want) << c.style << " " << c.blocksleft << " slot " << s;
        }
        EXPECT_EQ(p.panel.queue[11], c.style == 1 ? Slotuntouched : Slotfilled);
        EXPECT_EQ(p.panel.nextTile, 1);
    }
    EXPECT_EQ(tileFor(99), 13);
}

}  // namespace
}  // namespace gyrell
