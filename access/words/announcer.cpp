// SPDX-License-Identifier: GPL-3.0-or-later
// The game in words for a screen reader, worked out from the board and the game record alone.
#include "announcer.h"

#include <algorithm>
#include <map>

#include "codepage.h"
#include "panel.h"

namespace gyrell {

namespace {

constexpr int Last = Gridsize - 1;

bool vanishing(int code) { return code >= Code::Vanish1 && code <= Code::Vanish5; }

// A cell as the player would point at it from the launcher's side: a top launcher's block lies at a row.
std::string placeFrom(Cellpos launcher, int column, int row)
{
    const Step step = inwardStep(launcher);
    if (step.column == 0) return "row " + std::to_string(row);
    if (step.row == 0) return "column " + std::to_string(column);
    return "row " + std::to_string(row) + ", column " + std::to_string(column);
}

std::string place(int column, int row) { return "row " + std::to_string(row) + ", column " + std::to_string(column); }

std::string joinList(const std::vector<std::string>& parts)
{
    std::string out;
    for (std::size_t i = 0; i < parts.size(); ++i) {
        if (i > 0) out += i + 1 == parts.size() ? " and " : ", ";
        out += parts[i];
    }
    return out;
}

int secondsOf(std::int32_t countdown, int tickMilliseconds)
{
    const std::int64_t ms = static_cast<std::int64_t>(std::max<std::int32_t>(countdown, 0)) * tickMilliseconds;
    return static_cast<int>((ms + 999) / 1000);
}

std::string blocksWord(std::int64_t n) { return std::to_string(n) + (n == 1 ? " block" : " blocks"); }

// A panel line as a sentence: the picture's caption with a space before the number, seconds for the countdown.
std::string lineWords(const Panelline& line, int tickMilliseconds)
{
    const std::string number = std::to_string(line.number);
    switch (line.kind) {
    case Linekind::Score: return "Score: " + number;
    case Linekind::Nextblock: return "Next block: " + cellWords(line.number);
    case Linekind::Trainingmode: return "Training mode active";
    case Linekind::Strategicmode: return "Strategic mode active";
    case Linekind::Countdown:
        return "Countdown: " + std::to_string(secondsOf(line.number, tickMilliseconds)) + " seconds";
    case Linekind::Blocksleft: return "Blocks left: " + number;
    case Linekind::Level: return "Level: " + number;
    case Linekind::Nextlevel: return "Blocks to next level: " + number;
    case Linekind::Eliminate: return "Blocks to eliminate: " + number;
    case Linekind::Highscore:
        return "High score " + std::to_string(line.place) + " - " + cp1252ToUtf8(line.text) + ": " + number;
    case Linekind::Message: return cp1252ToUtf8(line.text);
    }
    return {};
}

int occupiedInterior(const Grid& grid)
{
    int n = 0;
    for (int c = Firstinterior; c <= Lastinterior; ++c)
        for (int r = Firstinterior; r <= Lastinterior; ++r)
            if (grid(c, r) > 0) ++n;
    return n;
}

}  // namespace

std::string cellWords(int code)
{
    static const char* const colours[] = {"green", "teal", "blue", "purple", "red", "orange"};
    if (isColour(code)) return colours[code - 1];
    if (code >= Code::Vanish1 && code <= Code::Vanish5)
        return "vanishing, " + std::to_string(code - Code::Vanish1 + 1) + " of 5";
    if (code == Code::Flash1 || code == Code::Flash2) return "launcher, flashing";
    if (code == Code::Launcher) return "launcher";
    return "empty";
}

std::string cellName(const Grid& grid, int column, int row)
{
    return place(column, row) + ": " + cellWords(grid(column, row));
}

std::string launcherName(Cellpos launcher)
{
    const auto [c, r] = launcher;
    if (c == 0 && r == 0) return "Top-left corner";
    if (c == Last && r == 0) return "Top-right corner";
    if (c == 0 && r == Last) return "Bottom-left corner";
    if (c == Last && r == Last) return "Bottom-right corner";
    if (r == 0) return "Top " + std::to_string(c);
    if (r == Last) return "Bottom " + std::to_string(c);
    if (c == 0) return "Left " + std::to_string(r);
    return "Right " + std::to_string(r);
}

std::string shotPreview(const Grid& grid, const Gamestate& state, const Prefsdata& prefs, Cellpos launcher)
{
    const Step step = inwardStep(launcher);
    int c = launcher.column + step.column, r = launcher.row + step.row;
    if (!isInterior(c, r)) return "clear path";
    if (const int first = grid(c, r); first != Code::Empty) {
        const bool flying = state.Flightblock > 0 && state.Flightcolumn == c && state.Flightrow == r;
        if (flying) return "blocked by the " + cellWords(first) + " block in flight";
        if (isColour(first)) return "blocked by " + cellWords(first);
        return "blocked by a vanishing block";
    }
    while (isInterior(c + step.column, r + step.row) && grid(c + step.column, r + step.row) == Code::Empty) {
        c += step.column;
        r += step.row;
    }
    const int hc = c + step.column, hr = r + step.row;
    if (!isInterior(hc, hr)) return "clear path";
    const int hit = grid(hc, hr);
    const std::string where = placeFrom(launcher, hc, hr);
    if (!isColour(hit)) return "stops at a vanishing block at " + where;
    std::string words = "hits " + cellWords(hit) + " at " + where;
    int run = 1;
    if (!prefs.arcade())
        while (isInterior(hc + run * step.column, hr + run * step.row) &&
               isColour(grid(hc + run * step.column, hr + run * step.row)))
            ++run;
    if (run == 1) return words + ", it turns " + cellWords(nextColour(hit));
    return words + ", a run of " + std::to_string(run) + " changes";
}

std::array<std::string, Statuslines> statusTexts(const Gamestate& state, const Prefsdata& prefs, int tickMilliseconds)
{
    // The same lines the picture shows, read from the same description of the panel.
    const Panel panel = describePanel(state, prefs);
    std::array<std::string, Statuslines> lines;
    for (int i = 0; i <= Messageline; ++i) {
        const Panelline& line = panel.lines[static_cast<std::size_t>(i)];
        if (line.shown) lines[static_cast<std::size_t>(i)] = lineWords(line, tickMilliseconds);
    }
    lines[12] = "Colour cycle: green, teal, blue, purple, red, orange, then green again";
    if (prefs.strategic()) {
        lines[13] = "Queue: " + queueWords(state, prefs);
    }
    return lines;
}

std::string statusSummary(const Gamestate& state, const Prefsdata& prefs, int tickMilliseconds)
{
    const auto lines = statusTexts(state, prefs, tickMilliseconds);
    std::string out = lines[0] + ". " + lines[1] + ". " + lines[2] + ". " + lines[3] + ". " + lines[4] + ". " + lines[5] + ".";
    if (!lines[11].empty()) out += " " + lines[11];
    return out;
}

std::string lineAhead(const Grid& grid, Cellpos launcher)
{
    const Step step = inwardStep(launcher);
    std::vector<std::string> parts;
    int gap = 0;
    int c = launcher.column + step.column, r = launcher.row + step.row;
    for (; isInterior(c, r); c += step.column, r += step.row) {
        const int code = grid(c, r);
        if (code == Code::Empty) {
            ++gap;
            continue;
        }
        if (gap > 0) parts.push_back(std::to_string(gap) + " empty");
        gap = 0;
        parts.push_back(cellWords(code) + " at " + placeFrom(launcher, c, r));
    }
    if (parts.empty()) return launcherName(launcher) + ": all empty";
    if (gap > 0) parts.push_back(std::to_string(gap) + " empty");
    std::string out = launcherName(launcher) + ": ";
    for (std::size_t i = 0; i < parts.size(); ++i) out += (i ? ", " : "") + parts[i];
    return out;
}

std::string boardOverview(const Grid& grid)
{
    std::string out;
    for (int r = Firstinterior; r <= Lastinterior; ++r) {
        std::vector<std::string> blocks;
        for (int c = Firstinterior; c <= Lastinterior; ++c)
            if (grid(c, r) != Code::Empty) blocks.push_back(cellWords(grid(c, r)) + " " + std::to_string(c));
        if (blocks.empty()) continue;
        out += "Row " + std::to_string(r) + ": ";
        for (std::size_t i = 0; i < blocks.size(); ++i) out += (i ? ", " : "") + blocks[i];
        out += ". ";
    }
    if (out.empty()) return "The board is empty.";
    return out + blocksWord(occupiedInterior(grid)) + " on the board.";
}

std::string queueWords(const Gamestate& state, const Prefsdata& prefs)
{
    // A sighted player sees the next block, and in the strategic style the ten after it while blocks last.
    std::vector<std::string> colours{cellWords(state.Blockqueue[0])};
    if (prefs.strategic())
        for (int i = 1; i <= 10 && i <= state.Blocksleft; ++i) colours.push_back(cellWords(state.Blockqueue[i]));
    std::string out;
    for (std::size_t i = 0; i < colours.size(); ++i) out += (i ? ", " : "") + colours[i];
    return out;
}

std::vector<std::string> describeTick(const Grid& beforeGrid, const Gamestate& before, const Grid& grid,
                                      const Gamestate& state, const Prefsdata& prefs, int tickMilliseconds)
{
    std::vector<std::string> said;
    const bool newLevel = state.Level != before.Level;
    const bool shifted = state.Blockqueue != before.Blockqueue;

    // A press leaves its launcher in the second flash frame by the end of the tick that follows it.
    std::vector<Cellpos> pressed;
    for (const Cellpos& l : launcherRing())
        if (grid(l.column, l.row) == Code::Flash2) pressed.push_back(l);
    if (!shifted && !newLevel)
        for (const Cellpos& l : pressed) {
            const Step step = inwardStep(l);
            const int first = beforeGrid(l.column + step.column, l.row + step.row);
            said.push_back("blocked" + (first > 0 ? " by " + (isColour(first) ? cellWords(first) : std::string("a vanishing block")) : std::string()));
        }
    if (shifted && pressed.empty() && state.Flightblock > 0 && isBorder(state.Flightcolumn, state.Flightrow) &&
        state.Score < before.Score)
        said.push_back("automatic launch of " + cellWords(state.Flightblock) + " from " +
                       launcherName({state.Flightcolumn, state.Flightrow}) + ", 5 points off");

    // The block that flew before this tick, if its flight ended in it, and the blocks its hit changed.
    std::vector<Cellpos> changedByHit;
    if (before.Flightblock > 0 && state.Flightblock == 0) {
        const int c = before.Flightcolumn, r = before.Flightrow;
        const int nc = c + before.Stepcolumn, nr = r + before.Steprow;
        const std::string colour = cellWords(before.Flightblock);
        if (!isInterior(nc, nr)) {
            said.push_back(colour + " flew off the board");
        } else if (!isInterior(c, r)) {
            said.push_back(colour + " was lost at a blocked launcher");
        } else {
            const int hit = beforeGrid(nc, nr);
            std::string words = colour + " landed at " + place(c, r);
            if (isColour(hit)) {
                changedByHit.push_back({nc, nr});
                if (prefs.arcade()) {
                    words += "; the " + cellWords(hit) + " it hit turned " + cellWords(nextColour(hit));
                } else {
                    int run = 0;
                    while (isInterior(nc + run * before.Stepcolumn, nr + run * before.Steprow) &&
                           isColour(beforeGrid(nc + run * before.Stepcolumn, nr + run * before.Steprow)))
                        ++run;
                    for (int i = 1; i < run; ++i)
                        changedByHit.push_back({nc + i * before.Stepcolumn, nr + i * before.Steprow});
                    if (run == 1)
                        words += "; the " + cellWords(hit) + " it hit turned " + cellWords(nextColour(hit));
                    else
                        words += "; the run of " + std::to_string(run) + " it hit changed colour";
                }
            } else {
                words += " in front of a vanishing block";
            }
            said.push_back(words);
        }
    }

    // Lines that began to vanish: each cell's colour is the one it had just before. A tick run behind the
    // arcade level box has already moved them on a frame.
    std::map<int, int> vanished;
    int vanishedCount = 0;
    for (int c = Firstinterior; c <= Lastinterior; ++c)
            for (int r = Firstinterior; r <= Lastinterior; ++r)
                if (vanishing(grid(c, r)) && !vanishing(beforeGrid(c, r))) {
                    int colour = beforeGrid(c, r);
                    // A block the hit changed in this same tick vanished in its new colour.
                    if (std::find(changedByHit.begin(), changedByHit.end(), Cellpos{c, r}) != changedByHit.end())
                        colour = nextColour(colour);
                    ++vanished[colour];
                    ++vanishedCount;
                }
    const std::int64_t gained = static_cast<std::int64_t>(state.Score) - before.Score;
    if (vanishedCount > 0) {
        std::vector<std::string> groups;
        for (const auto& [colour, n] : vanished) groups.push_back(std::to_string(n) + " " + cellWords(colour));
        std::string words = joinList(groups) + " vanished";
        if (!prefs.training()) words += ", " + std::to_string(gained) + (gained == 1 ? " point" : " points") + ", score " + std::to_string(state.Score);
        said.push_back(words);
    }

    if (newLevel) {
        // The level box says the rest.
        said.push_back("Level " + std::to_string(state.Level) + ", score " + std::to_string(state.Score));
    }

    if (state.Messagetimer > before.Messagetimer && state.Messagetimer > 0 && !state.Messagetext.empty())
        said.push_back(cp1252ToUtf8(state.Messagetext));

    if (!prefs.training()) {
        if (prefs.arcade() && state.Flightblock == 0 && !shifted) {
            const int was = secondsOf(before.Countdown, tickMilliseconds);
            const int now = secondsOf(state.Countdown, tickMilliseconds);
            for (int mark : {10, 5, 3})
                if (was > mark && now <= mark) {
                    said.push_back(std::to_string(mark) + " seconds");
                    break;
                }
        }
        if (state.Blocksleft < before.Blocksleft && state.Blocksleft <= 5)
            said.push_back(state.Blocksleft > 0 ? blocksWord(state.Blocksleft) + " left" : "no blocks left");
    }
    return said;
}

}  // namespace gyrell
