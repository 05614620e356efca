// SPDX-License-Identifier: GPL-3.0-or-later
// The game in words for a screen reader, from the board, the game record and the rules' report of a tick.
#include "announcer.h"

#include <algorithm>
#include <map>

#include "codepage.h"
#include "panel.h"
#include "shot.h"

namespace gyrell {

namespace {

constexpr int Last = Gridsize - 1;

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

// "3 red and 4 blue": cells by the colour they vanish in, in the order of the colour cycle.
std::string colourCounts(const std::vector<Tickreport::Vanished>& cells)
{
    std::map<int, int> counts;
    for (const Tickreport::Vanished& cell : cells) ++counts[cell.colour];
    std::vector<std::string> groups;
    for (const auto& [code, n] : counts) groups.push_back(std::to_string(n) + " " + cellWords(code));
    return joinList(groups);
}

// What stands in front of a launcher and keeps it from firing.
std::string blockerWords(Cell code) { return isColour(code) ? cellWords(code) : std::string("a vanishing block"); }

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
        return "High score " + std::to_string(line.place) + " - " + nameToUtf8(line.text) + ": " + number;
    case Linekind::Message: return cp1252ToUtf8(line.text);
    }
    return {};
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
    const Shot shot = aimShot(grid, state, prefs.arcade(), launcher);
    if (shot.kind == Shot::Kind::Blocked) {
        if (shot.inFlight) return "blocked by the " + cellWords(shot.code) + " block in flight";
        return "blocked by " + blockerWords(shot.code);
    }
    // Told from the shot as the rules will play it: a vanishing block ahead may be gone when it gets there.
    const Outcome outcome = playShot(grid, state, prefs, launcher);
    if (outcome.kind == Outcome::Kind::Levelfirst) return "the level ends before it lands";
    const Tickreport::Landing& landing = outcome.landing;
    const Step step = inwardStep(launcher);
    const Cellpos met{landing.at.column + step.column, landing.at.row + step.row};
    std::string words;
    switch (landing.how) {
    case Tickreport::Flightend::Hit: {
        const Tickreport::Change& hit = landing.changed.front();
        words = "hits " + cellWords(hit.before) + " at " + placeFrom(launcher, met.column, met.row);
        words += landing.changed.size() == 1 ? ", it turns " + cellWords(hit.after)
                                             : ", a run of " + std::to_string(landing.changed.size()) + " changes";
        words += ", lands at " + place(landing.at.column, landing.at.row);
        break;
    }
    case Tickreport::Flightend::Stopped:
        words = "stops at a vanishing block at " + placeFrom(launcher, met.column, met.row) + ", lands at " +
                place(landing.at.column, landing.at.row);
        break;
    default:
        // Only a block that flies off the board ends otherwise after a press that fires.
        words = "clear path";
        if (outcome.vanished.empty()) return words;
        return words + "; as it leaves, " + colourCounts(outcome.vanished) + " vanish";
    }
    if (outcome.vanished.empty()) return words + "; no line";
    return words + "; makes " + colourCounts(outcome.vanished) + ", they vanish";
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

std::string columnWords(const Grid& grid, int column)
{
    const std::string name = "Column " + std::to_string(column);
    if (column < Firstinterior || column > Lastinterior) return name + " is outside the board.";
    std::vector<std::string> blocks;
    for (int r = Firstinterior; r <= Lastinterior; ++r)
        if (grid(column, r) != Code::Empty)
            blocks.push_back(cellWords(grid(column, r)) + " at row " + std::to_string(r));
    if (blocks.empty()) return name + ": empty.";
    std::string out = name + ": ";
    for (std::size_t i = 0; i < blocks.size(); ++i) out += (i ? ", " : "") + blocks[i];
    return out + ".";
}

std::string aroundWords(const Grid& grid, Cellpos cell)
{
    static const struct {
        const char* name;
        Step step;
    } around[] = {{"above", {0, -1}},  {"above right", {1, -1}}, {"right", {1, 0}}, {"below right", {1, 1}},
                  {"below", {0, 1}},   {"below left", {-1, 1}},  {"left", {-1, 0}}, {"above left", {-1, -1}}};
    const auto inside = [](int c, int r) { return c >= 0 && c < Gridsize && r >= 0 && r < Gridsize; };
    if (!inside(cell.column, cell.row)) return {};
    std::string out = "Around " + place(cell.column, cell.row) + ", " + cellWords(grid(cell.column, cell.row)) + ": ";
    for (std::size_t i = 0; i < std::size(around); ++i) {
        const int c = cell.column + around[i].step.column;
        const int r = cell.row + around[i].step.row;
        out += (i ? ", " : "") + std::string(around[i].name) + " " +
               (inside(c, r) ? cellWords(grid(c, r)) : std::string("off the board"));
    }
    return out + ".";
}

std::string ringShape()
{
    const int side = Lastinterior - Firstinterior + 1;
    return std::to_string(Ringlaunchers) + " launchers ring the " + std::to_string(side) + " by " +
           std::to_string(side) + " board, " + std::to_string(side) +
           " on each side firing straight across and one at each corner firing diagonally; the arrow keys walk "
           "along the sides and turn at the corners, and an arrow pointing into the board jumps straight across "
           "to the facing launcher.";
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

std::vector<std::string> describeTick(const Tickreport& report, const Gamestate& state, const Prefsdata& prefs,
                                      int tickMilliseconds)
{
    using Flightend = Tickreport::Flightend;
    std::vector<std::string> said;
    // After a new game the report holds only the new game's presses, but its counters are the old game's.
    const bool newLevel = !report.newGame && state.Level != report.from.level;
    // A block that left the queue says more than a refused press beside it.
    const bool launched = report.launches > 0;

    if (!launched && !newLevel) {
        // Once for each launcher, clockwise round the ring.
        std::vector<std::pair<int, Cell>> refused;
        for (const Tickreport::Press& press : report.presses)
            if (press.blocker != Code::Empty) refused.emplace_back(launcherIndex(press.launcher), press.blocker);
        std::sort(refused.begin(), refused.end());
        for (std::size_t i = 0; i < refused.size(); ++i)
            if (i == 0 || refused[i].first != refused[i - 1].first)
                said.push_back("blocked by " + blockerWords(refused[i].second));
    }
    for (const Tickreport::Leftbehind& left : report.leftBehind) {
        const std::string block = "the " + cellWords(left.colour) + " block ";
        said.push_back(left.onLauncher ? block + "on " + launcherName(left.at) + " is gone"
                                       : block + "in flight stays at " + place(left.at.column, left.at.row));
    }
    if (report.autolaunch)
        said.push_back("automatic launch of " + cellWords(report.autolaunch->colour) + " from " +
                       launcherName(report.autolaunch->launcher) + ", " + std::to_string(report.autolaunch->penalty) +
                       " points off");

    const Tickreport::Landing& landing = report.landing;
    const std::string colour = cellWords(landing.colour);
    const std::string landed = colour + " landed at " + place(landing.at.column, landing.at.row);
    switch (landing.how) {
    case Flightend::None: break;
    case Flightend::Offboard: said.push_back(colour + " flew off the board"); break;
    case Flightend::Atlauncher: said.push_back(colour + " was lost at a blocked launcher"); break;
    case Flightend::Stopped: said.push_back(landed + " in front of a vanishing block"); break;
    case Flightend::Hit: {
        const Tickreport::Change& hit = landing.changed.front();
        if (landing.changed.size() == 1)
            said.push_back(landed + "; the " + cellWords(hit.before) + " it hit turned " + cellWords(hit.after));
        else
            said.push_back(landed + "; the run of " + std::to_string(landing.changed.size()) + " it hit changed colour");
        break;
    }
    }

    // A bonus text goes up for a line, its points and nothing more, or for the blocks left at a strategic
    // advance, which belongs to the new level.
    const bool bonusShows = report.bonus && state.Messagetimer > 0 && !state.Messagetext.empty();
    const bool levelBonus = bonusShows && newLevel && prefs.strategic();
    const bool lineBonus = bonusShows && !levelBonus;
    if (!report.vanished.empty()) {
        std::string words = colourCounts(report.vanished) + " vanished";
        if (!prefs.training()) {
            if (lineBonus)
                words += ", a " + std::to_string(report.points) + " point bonus";
            else
                words += ", " + std::to_string(report.points) + (report.points == 1 ? " point" : " points");
            words += ", score " + std::to_string(state.Score);
        }
        said.push_back(words);
    } else if (lineBonus) {
        // The new board took the line before a tick showed it vanishing.
        said.push_back(cp1252ToUtf8(state.Messagetext));
    }

    if (newLevel) {
        // The level box says the rest.
        said.push_back("Level " + std::to_string(state.Level) + ", score " + std::to_string(state.Score));
        if (levelBonus) said.push_back(cp1252ToUtf8(state.Messagetext));
    }

    if (!prefs.training() && !report.newGame) {
        if (prefs.arcade() && state.Flightblock == 0 && !launched) {
            const int was = secondsOf(report.from.countdown, tickMilliseconds);
            const int now = secondsOf(state.Countdown, tickMilliseconds);
            for (int mark : {10, 5, 3})
                if (was > mark && now <= mark) {
                    said.push_back(std::to_string(mark) + " seconds");
                    break;
                }
        }
        if (state.Blocksleft < report.from.blocksleft && state.Blocksleft <= 5)
            said.push_back(state.Blocksleft > 0 ? blocksWord(state.Blocksleft) + " left" : "no blocks left");
    }
    return said;
}

}  // namespace gyrell
