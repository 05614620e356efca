// SPDX-License-Identifier: GPL-3.0-or-later
// The game in words for a screen reader: colours, cells and launchers by name, what a shot would do, the
// status lines, and what a tick did. Plain C++ that reads the state the drawing reads and the rules' report.
#pragma once

#include <array>
#include <string>
#include <utility>
#include <vector>

#include "gamestate.h"
#include "grid.h"
#include "prefsdata.h"
#include "ring.h"
#include "tickreport.h"

namespace gyrell {

// "green" .. "orange" for the colours 1..6, "empty" for an empty cell, the vanishing frames and launcher
// codes in words.
std::string cellWords(int code);
// "row 3, column 5: blue": a board cell as the table names it.
std::string cellName(const Grid& grid, int column, int row);
// "Top 7", "Left 13", "Top-left corner".
std::string launcherName(Cellpos launcher);
// What firing from this launcher now would do, as the rules will play it: "hits blue at row 4, it turns
// purple, lands at row 3, column 3; makes 3 purple, they vanish", "…; no line", "blocked by red",
// "clear path".
std::string shotPreview(const Grid& grid, const Gamestate& state, const Prefsdata& prefs, Cellpos launcher);

// The status panel as the screen reader reads it, top to bottom: score, next block, mode, blocks left,
// level, target, five high scores, the bonus line (empty when none shows), the colour cycle and, in the
// strategic style, the queue.
inline constexpr int Statuslines = 14;
std::array<std::string, Statuslines> statusTexts(const Gamestate& state, const Prefsdata& prefs, int tickMilliseconds);

// Review: a short summary of the panel, the cells in front of a launcher, the blocks row by row, the queue.
std::string statusSummary(const Gamestate& state, const Prefsdata& prefs, int tickMilliseconds);
std::string lineAhead(const Grid& grid, Cellpos launcher);
std::string boardOverview(const Grid& grid);
// One column of the board top to bottom: "Column 5: blue at row 3, red at row 7."
std::string columnWords(const Grid& grid, int column);
// The eight cells around one, clockwise from the one above: "Around row 5, column 7, blue: above teal,
// above right empty, …"; beyond the launcher ring is "off the board".
std::string aroundWords(const Grid& grid, Cellpos cell);
// The ring in one sentence: how many launchers, where they fire, how the arrow keys walk it.
std::string ringShape();
std::string queueWords(const Gamestate& state, const Prefsdata& prefs);

// What a player wants to hear about one tick, from the rules' report of it and the game after it: launches
// refused, where a block in flight went when another was launched, the automatic launch, where a block
// landed and what it changed, lines vanishing with their points (called a bonus when the bonus text
// restates them), then a new level with its own bonus, the countdown at 10, 5 and 3 seconds, few blocks
// left. Nothing of a game that ended within the tick.
struct Saying {
    Saying(std::string words, bool critical = false) : text(std::move(words)), timeCritical(critical) {}
    std::string text;
    bool timeCritical;  // a countdown warning or the automatic launch: stale the moment after
};
std::vector<Saying> describeTick(const Tickreport& report, const Gamestate& state, const Prefsdata& prefs,
                                 int tickMilliseconds);

}  // namespace gyrell
