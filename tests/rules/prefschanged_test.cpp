// SPDX-License-Identifier: GPL-3.0-or-later
// What closing the preferences means for the running game: which changes end it, and where its score goes.
#include <gtest/gtest.h>

#include <cstring>

#include "boards.h"
#include "fakefrontend.h"

namespace gyrell {
namespace {

using testing::Table;

// Runs a table of preference changes through one parameterised test. Each row gives the record and
// score before the dialog, the record after it, and the expected outcome. The test starts a game
// under the old record, edits the record in place, then hands the old copy to the game. Rows
// without a new game must keep score and board; the others must restart at the new level, with the
// score offered to the old style's table.
struct Prefscase {
    const char* name;
    std::uint8_t training;
    std::int32_t startlevel;
    std::int32_t style;
    std::int32_t score;
    // The record as the dialog leaves it.
    std::uint8_t trainingAfter;
    std::int32_t startlevelAfter;
    std::int32_t styleAfter;
    bool newGame;
    // In the arcade table 40 beats 30 but neither 50, so it lands in place 3.
    int place;   // where the score lands in the old style's table, 0 for nowhere
};

// The default tables hold 50, 50, 30, 10, 0 (arcade) and 10, 6, 4, 2, 0 (strategy).
const Prefscase Prefscases[] = {
    {"nothing changed", 0, 1, 0, 40, 0, 1, 0, false, 0},
    {"sound and music alone do not count", 0, 1, 1, 40, 0, 1, 1, false, 0},
    {"arcade to strategy", 0, 1, 0, 40, 0, 1, 1, true, 3},
    {"strategy to arcade", 0, 1, 1, 8, 0, 1, 0, true, 2},
    {"training switched off", 1, 5, 1, 35, 0, 5, 1, true, 1},
    {"training switched on", 0, 1, 0, 20, 1, 1, 0, true, 4},
    {"starting level 10", 0, 1, 0, 20, 0, 10, 0, true, 4},
    {"level 7 from the file shown as level 1", 0, 7, 0, 20, 0, 1, 0, true, 4},
    {"style 2 from the file saved as strategy", 0, 1, 2, 45, 0, 1, 1, true, 1},
    {"a score of 0 earns no place", 0, 1, 0, 0, 0, 1, 1, true, 0},
};

class Prefschanged : public ::testing::TestWithParam<Prefscase> {};

TEST_P(Prefschanged, endsTheGameOnlyForTrainingStyleOrLevelAndOffersTheScoreToTheOldStylesTable)
{
    const Prefscase& c = GetParam();
    Table t(c.style, c.startlevel);
    t.prefs.Training = c.training;
    // Restart asks for confirmation only when the score is above 0, so -1 keeps setup free of the
    // question.
    t.game.state.Score = -1;
    t.game.Restart();
    t.game.state.Score = c.score;
    t.front.names.push_back(std::string("Tester"));
    // Dropped so that timer or name events from setup cannot satisfy the counts below.
    t.front.log.clear();
    const Grid board = t.game.grid;

    const Prefsdata before = t.prefs;
    t.prefs.Training = c.trainingAfter;
    t.prefs.Startlevel = c.startlevelAfter;
    t.prefs.Style = c.styleAfter;
    // A copy taken before the call, since the byte comparison at the end needs the untouched
    // state. Any style but 0 pairs with the arcade table.
    const Highscoretable otherTable = t.prefs.tableFor(c.style == 0 ? 1 : 0);
    t.game.Prefschanged(before);

    // Never asked: the dialog's OK was the player's answer.
    EXPECT_EQ(t.front.only("confirm").size(), 0u);
    EXPECT_EQ(t.front.count("timer:on") > 0, c.newGame);
    if (!c.newGame) {
        EXPECT_EQ(t.game.state.Score, c.score);
        EXPECT_PRED_FORMAT2(testing::sameBoard, t.game.grid, board);
        EXPECT_EQ(t.front.count("name"), 0);
        return;
    }
    EXPECT_EQ(t.game.state.Score, 0);
    EXPECT_EQ(t.game.state.Level, c.startlevelAfter);
    EXPECT_EQ(t.front.count("name"), c.place > 0 ? 1 : 0);
    if (c.place > 0) {
        // Looked up by the old style: 45 under style 2 must come first, which only the strategy
        // table gives.
        const Highscoreentry& entry = t.prefs.tableFor(c.style).place(c.place);
        EXPECT_EQ(entry.Points, c.score);
        EXPECT_EQ(entry.name(), "Tester");
    }
    EXPECT_EQ(std::memcmp(&otherTable, &t.prefs.tableFor(c.style == 0 ? 1 : 0), sizeof otherTable), 0);
}

INSTANTIATE_TEST_SUITE_P(Cases, Prefschanged, ::testing::ValuesIn(Prefscases),
                         [](const auto& info) {
                             // GoogleTest accepts only letters, digits and underscores here, so
                             // "arcade to strategy" becomes "arcade_to_strategy".
                             std::string name = info.param.name;
                             for (char& ch : name)
                                 if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
                             return name;
                         });

}  // namespace
}  // namespace gyrell
