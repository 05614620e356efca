// SPDX-License-Identifier: GPL-3.0-or-later
// The panel's captions: each typed line worded as the bytes the picture shows.
#include <gtest/gtest.h>

#include "paneltext.h"
#include "typedline.h"

namespace gyrell {
namespace {

TEST(Paneltext, numbersFollowTheirCaptionsWithoutASpaceAndKeepTheirSign)
{
    const struct {
        Panelline line;
        const char* text;
    } cases[] = {
        {typed(Linekind::Highscore, 50, 1, "Odo Pellwick"), "High score 1 - Odo Pellwick:50"},
        {typed(Linekind::Score, -5), "Score:-5"},
        {typed(Linekind::Nextblock, 3), "Next block:"},
        {typed(Linekind::Countdown, 700), "Countdown:700"},
        {typed(Linekind::Trainingmode), "Training mode active"},
        {typed(Linekind::Strategicmode), "Strategic mode active"},
        {typed(Linekind::Blocksleft, 20), "Blocks left:20"},
        {typed(Linekind::Level, -2147483647 - 1), "Level:-2147483648"},
        {typed(Linekind::Nextlevel, 3), "Blocks to next level:3"},
        {typed(Linekind::Eliminate, 3), "Blocks to eliminate:3"},
        // An old Windows-1252 name comes out in UTF-8, as every line does once a caption is translated.
        {typed(Linekind::Highscore, 0, 5, "Zo\xEB Marrick"), "High score 5 - Zo\xC3\xAB Marrick:0"},
        {typed(Linekind::Message, 0, 0, "40 point bonus!"), "40 point bonus!"},
    };
    // One string for them all, as the drawing keeps it: a shorter text must leave nothing of a longer one.
    std::string out;
    for (const auto& c : cases) {
        panelText(c.line, out);
        EXPECT_EQ(out, c.text);
    }
}

TEST(Paneltext, theDefaultRecordWordsItsHighScoresAsTheRulesDescribeThem)
{
    Prefsdata prefs{};
    Defaultprefs(prefs);
    const Panel panel = describePanel(Gamestate{}, prefs);
    std::string out;
    panelText(panel.lines[6], out);
    EXPECT_EQ(out, "High score 1 - Odo Pellwick:50");
    panelText(panel.lines[10], out);
    EXPECT_EQ(out, "High score 5 - Petra Quillan:0");
}

}  // namespace
}  // namespace gyrell
