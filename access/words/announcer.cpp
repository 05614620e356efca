// SPDX-License-Identifier: GPL-3.0-or-later
// The game in words for a screen reader, from the board, the game record and the rules' report of a tick.
#include "announcer.h"

#include <algorithm>
#include <map>

#include "codepage.h"
#include "panel.h"
#include "say.h"
#include "shot.h"

namespace gyrell {

namespace {

constexpr int Last = Gridsize - 1;

std::string place(int column, int row)
{
    return fill(say("Words", "row %1, column %2"), {std::to_string(row), std::to_string(column)});
}

// A cell as the player would point at it from the launcher's side: a top launcher's block lies at a row.
std::string placeFrom(Cellpos launcher, int column, int row)
{
    const Step step = inwardStep(launcher);
    if (step.column == 0) return fill(say("Words", "row %1"), {std::to_string(row)});
    if (step.row == 0) return fill(say("Words", "column %1"), {std::to_string(column)});
    return place(column, row);
}

std::string joinList(const std::vector<std::string>& parts)
{
    std::string out;
    for (std::size_t i = 0; i < parts.size(); ++i) {
        if (i > 0) out += i + 1 == parts.size() ? say("Words", " and ") : say("Words", ", ");
        out += parts[i];
    }
    return out;
}

int secondsOf(std::int32_t countdown, int tickMilliseconds)
{
    const std::int64_t ms = static_cast<std::int64_t>(std::max<std::int32_t>(countdown, 0)) * tickMilliseconds;
    return static_cast<int>((ms + 999) / 1000);
}

std::string blocksWord(std::int64_t n)
{
    return n == 1 ? say("Words", "%n block", nullptr, n) : say("Words", "%n blocks", nullptr, n);
}

// "3 red and 4 blue": cells by the colour they vanish in, in the order of the colour cycle.
std::string colourCounts(const std::vector<Tickreport::Vanished>& cells)
{
    std::map<int, int> counts;
    for (const Tickreport::Vanished& cell : cells) ++counts[cell.colour];
    std::vector<std::string> groups;
    //: A count and a colour: "3 red".
    for (const auto& [code, n] : counts) groups.push_back(fill(say("Words", "%n %1", "count and colour", n), {cellWords(code)}));
    return joinList(groups);
}

// What stands in front of a launcher and keeps it from firing.
std::string blockerWords(Cell code) { return isColour(code) ? cellWords(code) : say("Words", "a vanishing block"); }

// A panel line as a sentence: the picture's caption with a space before the number, seconds for the countdown.
std::string lineWords(const Panelline& line, int tickMilliseconds)
{
    const std::string number = std::to_string(line.number);
    switch (line.kind) {
    case Linekind::Score: return fill(say("Words", "Score: %1"), {number});
    case Linekind::Nextblock: return fill(say("Words", "Next block: %1"), {cellWords(line.number)});
    case Linekind::Trainingmode: return say("Words", "Training mode active");
    case Linekind::Strategicmode: return say("Words", "Strategic mode active");
    case Linekind::Countdown: {
        const int seconds = secondsOf(line.number, tickMilliseconds);
        return say("Words", "Countdown: %n seconds", nullptr, seconds);
    }
    case Linekind::Blocksleft: return fill(say("Words", "Blocks left: %1"), {number});
    case Linekind::Level: return fill(say("Words", "Level: %1"), {number});
    case Linekind::Nextlevel: return fill(say("Words", "Blocks to next level: %1"), {number});
    case Linekind::Eliminate: return fill(say("Words", "Blocks to eliminate: %1"), {number});
    case Linekind::Highscore:
        //: A high-score line: place, name, score.
        return fill(say("Words", "High score %1 - %2: %3"), {std::to_string(line.place), nameToUtf8(line.text), number});
    case Linekind::Message: return std::string(line.text);
    }
    return {};
}

}  // namespace

std::string cellWords(int code)
{
    static const char* const colours[] = {GYRELL_NOOP("Words", "green"), GYRELL_NOOP("Words", "teal"),
                                          GYRELL_NOOP("Words", "blue"),  GYRELL_NOOP("Words", "purple"),
                                          GYRELL_NOOP("Words", "red"),   GYRELL_NOOP("Words", "orange")};
    if (isColour(code)) return say("Words", colours[code - 1]);
    if (code >= Code::Vanish1 && code <= Code::Vanish5)
        return fill(say("Words", "vanishing, %1 of 5"), {std::to_string(code - Code::Vanish1 + 1)});
    if (code == Code::Flash1 || code == Code::Flash2) return say("Words", "launcher, flashing");
    if (code == Code::Launcher) return say("Words", "launcher");
    return say("Words", "empty");
}

std::string cellName(const Grid& grid, int column, int row)
{
    return fill(say("Words", "%1: %2"), {place(column, row), cellWords(grid(column, row))});
}

std::string launcherName(Cellpos launcher)
{
    const auto [c, r] = launcher;
    if (c == 0 && r == 0) return say("Words", "Top-left corner");
    if (c == Last && r == 0) return say("Words", "Top-right corner");
    if (c == 0 && r == Last) return say("Words", "Bottom-left corner");
    if (c == Last && r == Last) return say("Words", "Bottom-right corner");
    //: A launcher on the top side, by its column.
    if (r == 0) return fill(say("Words", "Top %1"), {std::to_string(c)});
    //: A launcher on the bottom side, by its column.
    if (r == Last) return fill(say("Words", "Bottom %1"), {std::to_string(c)});
    //: A launcher on the left side, by its row.
    if (c == 0) return fill(say("Words", "Left %1"), {std::to_string(r)});
    //: A launcher on the right side, by its row.
    return fill(say("Words", "Right %1"), {std::to_string(r)});
}

std::string shotPreview(const Grid& grid, const Gamestate& state, const Prefsdata& prefs, Cellpos launcher)
{
    const Shot shot = aimShot(grid, state, prefs.arcade(), launcher);
    if (shot.kind == Shot::Kind::Blocked) {
        if (shot.inFlight) return fill(say("Words", "blocked by the %1 block in flight"), {cellWords(shot.code)});
        return fill(say("Words", "blocked by %1"), {blockerWords(shot.code)});
    }
    // Told from the shot as the rules will play it: a vanishing block ahead may be gone when it gets there.
    const Outcome outcome = playShot(grid, state, prefs, launcher);
    if (outcome.kind == Outcome::Kind::Levelfirst) return say("Words", "the level ends before it lands");
    const Tickreport::Landing& landing = outcome.landing;
    const Step step = inwardStep(launcher);
    const Cellpos met{landing.at.column + step.column, landing.at.row + step.row};
    std::string words;
    switch (landing.how) {
    case Tickreport::Flightend::Hit: {
        const Tickreport::Change& hit = landing.changed.front();
        const std::string where = placeFrom(launcher, met.column, met.row);
        const auto runLength = static_cast<std::int64_t>(landing.changed.size());
        const std::string lands = place(landing.at.column, landing.at.row);
        if (landing.changed.size() == 1)
            //: A shot's preview: what it hits, where, what that turns into, where the fired block lands.
            words = fill(say("Words", "hits %1 at %2, it turns %3, lands at %4"),
                         {cellWords(hit.before), where, cellWords(hit.after), lands});
        else
            //: A strategic shot's preview: the first block hit, where, how many blocks change, where it lands.
            words = fill(say("Words", "hits %1 at %2, a run of %n changes, lands at %3", nullptr, runLength),
                         {cellWords(hit.before), where, lands});
        break;
    }
    case Tickreport::Flightend::Stopped:
        words = fill(say("Words", "stops at a vanishing block at %1, lands at %2"),
                     {placeFrom(launcher, met.column, met.row), place(landing.at.column, landing.at.row)});
        break;
    default:
        // Only a block that flies off the board ends otherwise after a press that fires.
        if (outcome.vanished.empty()) return say("Words", "clear path");
        return fill(say("Words", "clear path; as it leaves, %1 vanish"), {colourCounts(outcome.vanished)});
    }
    if (outcome.vanished.empty()) return fill(say("Words", "%1; no line"), {words});
    return fill(say("Words", "%1; makes %2, they vanish"), {words, colourCounts(outcome.vanished)});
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
    lines[12] = say("Words", "Colour cycle: green, teal, blue, purple, red, orange, then green again");
    if (prefs.strategic()) {
        lines[13] = fill(say("Words", "Queue: %1"), {queueWords(state, prefs)});
    }
    return lines;
}

std::string statusSummary(const Gamestate& state, const Prefsdata& prefs, int tickMilliseconds)
{
    const auto lines = statusTexts(state, prefs, tickMilliseconds);
    //: The panel's first six lines as sentences.
    std::string out = fill(say("Words", "%1. %2. %3. %4. %5. %6."), {lines[0], lines[1], lines[2], lines[3], lines[4], lines[5]});
    if (!lines[11].empty()) out += fill(say("Words", " %1"), {lines[11]});
    return out;
}

namespace {

//: How many empty cells follow one another in front of a launcher.
std::string emptyRun(int gap) { return say("Words", "%n empty", nullptr, gap); }

}  // namespace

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
        if (gap > 0) parts.push_back(emptyRun(gap));
        gap = 0;
        parts.push_back(fill(say("Words", "%1 at %2"), {cellWords(code), placeFrom(launcher, c, r)}));
    }
    if (parts.empty()) return fill(say("Words", "%1: all empty"), {launcherName(launcher)});
    if (gap > 0) parts.push_back(emptyRun(gap));
    std::string out = launcherName(launcher) + ": ";
    for (std::size_t i = 0; i < parts.size(); ++i) out += (i ? say("Words", ", ") : "") + parts[i];
    return out;
}

std::string boardOverview(const Grid& grid)
{
    std::string out;
    for (int r = Firstinterior; r <= Lastinterior; ++r) {
        std::vector<std::string> blocks;
        for (int c = Firstinterior; c <= Lastinterior; ++c)
            //: A block in a row of the board: its colour and column.
            if (grid(c, r) != Code::Empty)
                blocks.push_back(fill(say("Words", "%1 %2", "colour and column"), {cellWords(grid(c, r)), std::to_string(c)}));
        if (blocks.empty()) continue;
        std::string row;
        for (std::size_t i = 0; i < blocks.size(); ++i) row += (i ? say("Words", ", ") : "") + blocks[i];
        out += fill(say("Words", "Row %1: %2. "), {std::to_string(r), row});
    }
    if (out.empty()) return say("Words", "The board is empty.");
    return out + fill(say("Words", "%1 on the board."), {blocksWord(occupiedInterior(grid))});
}

std::string columnWords(const Grid& grid, int column)
{
    const std::string number = std::to_string(column);
    if (column < Firstinterior || column > Lastinterior) return fill(say("Words", "Column %1 is outside the board."), {number});
    std::vector<std::string> blocks;
    for (int r = Firstinterior; r <= Lastinterior; ++r)
        if (grid(column, r) != Code::Empty)
            blocks.push_back(fill(say("Words", "%1 at row %2"), {cellWords(grid(column, r)), std::to_string(r)}));
    if (blocks.empty()) return fill(say("Words", "Column %1: empty."), {number});
    std::string list;
    for (std::size_t i = 0; i < blocks.size(); ++i) list += (i ? say("Words", ", ") : "") + blocks[i];
    return fill(say("Words", "Column %1: %2."), {number, list});
}

std::string aroundWords(const Grid& grid, Cellpos cell)
{
    static const struct {
        const char* name;
        Step step;
    } around[] = {{GYRELL_NOOP("Words", "above"), {0, -1}},      {GYRELL_NOOP("Words", "above right"), {1, -1}},
                  {GYRELL_NOOP("Words", "right"), {1, 0}},       {GYRELL_NOOP("Words", "below right"), {1, 1}},
                  {GYRELL_NOOP("Words", "below"), {0, 1}},       {GYRELL_NOOP("Words", "below left"), {-1, 1}},
                  {GYRELL_NOOP("Words", "left"), {-1, 0}},       {GYRELL_NOOP("Words", "above left"), {-1, -1}}};
    const auto inside = [](int c, int r) { return c >= 0 && c < Gridsize && r >= 0 && r < Gridsize; };
    if (!inside(cell.column, cell.row)) return {};
    std::string list;
    for (std::size_t i = 0; i < std::size(around); ++i) {
        const int c = cell.column + around[i].step.column;
        const int r = cell.row + around[i].step.row;
        //: A neighbour of a cell: which way, then what is there ("above teal").
        list += (i ? say("Words", ", ") : "") +
                fill(say("Words", "%1 %2", "direction and what is there"), {say("Words", around[i].name),
                                             inside(c, r) ? cellWords(grid(c, r)) : say("Words", "off the board")});
    }
    return fill(say("Words", "Around %1, %2: %3."),
                {place(cell.column, cell.row), cellWords(grid(cell.column, cell.row)), list});
}

std::string ringShape()
{
    const int side = Lastinterior - Firstinterior + 1;
    const std::string n = std::to_string(side);
    return fill(say("Words", "%1 launchers ring the %2 by %2 board, %2 on each side firing straight across and one at "
                             "each corner firing diagonally; the arrow keys walk along the sides and turn at the "
                             "corners, and an arrow pointing into the board jumps straight across to the facing "
                             "launcher."),
                {std::to_string(Ringlaunchers), n});
}

std::string queueWords(const Gamestate& state, const Prefsdata& prefs)
{
    // A sighted player sees the next block, and in the strategic style the ten after it while blocks last.
    std::vector<std::string> colours{cellWords(state.Blockqueue[0])};
    if (prefs.strategic())
        for (int i = 1; i <= 10 && i <= state.Blocksleft; ++i) colours.push_back(cellWords(state.Blockqueue[i]));
    std::string out;
    for (std::size_t i = 0; i < colours.size(); ++i) out += (i ? say("Words", ", ") : "") + colours[i];
    return out;
}

std::vector<Saying> describeTick(const Tickreport& report, const Gamestate& state, const Prefsdata& prefs,
                                 int tickMilliseconds)
{
    using Flightend = Tickreport::Flightend;
    std::vector<Saying> said;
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
                said.push_back(fill(say("Words", "blocked by %1"), {blockerWords(refused[i].second)}));
    }
    for (const Tickreport::Leftbehind& left : report.leftBehind) {
        said.push_back(left.onLauncher
                           ? fill(say("Words", "the %1 block on %2 is gone"), {cellWords(left.colour), launcherName(left.at)})
                           : fill(say("Words", "the %1 block in flight stays at %2"),
                                  {cellWords(left.colour), place(left.at.column, left.at.row)}));
    }
    if (report.autolaunch)
        said.push_back({fill(say("Words", "automatic launch of %1 from %2, %n points off", nullptr,
                                 report.autolaunch->penalty),
                             {cellWords(report.autolaunch->colour), launcherName(report.autolaunch->launcher)}),
                        true});

    const Tickreport::Landing& landing = report.landing;
    const std::string colour = cellWords(landing.colour);
    const std::string at = place(landing.at.column, landing.at.row);
    switch (landing.how) {
    case Flightend::None: break;
    case Flightend::Offboard: said.push_back(fill(say("Words", "%1 flew off the board"), {colour})); break;
    case Flightend::Atlauncher: said.push_back(fill(say("Words", "%1 was lost at a blocked launcher"), {colour})); break;
    case Flightend::Stopped:
        said.push_back(fill(say("Words", "%1 landed at %2 in front of a vanishing block"), {colour, at}));
        break;
    case Flightend::Hit: {
        const Tickreport::Change& hit = landing.changed.front();
        if (landing.changed.size() == 1)
            said.push_back(fill(say("Words", "%1 landed at %2; the %3 it hit turned %4"),
                                {colour, at, cellWords(hit.before), cellWords(hit.after)}));
        else
        {
            const auto runLength = static_cast<std::int64_t>(landing.changed.size());
            said.push_back(fill(say("Words", "%1 landed at %2; the run of %n it hit changed colour", nullptr, runLength),
                                {colour, at}));
        }
        break;
    }
    }

    // A bonus text goes up for a line, its points and nothing more, or for the blocks left at a strategic
    // advance, which belongs to the new level.
    const bool bonusShows = report.bonus && state.Messagetimer > 0 && !state.Messagetext.empty();
    const bool levelBonus = bonusShows && newLevel && prefs.strategic();
    const bool lineBonus = bonusShows && !levelBonus;
    if (!report.vanished.empty()) {
        const std::string counts = colourCounts(report.vanished);
        const std::string score = std::to_string(state.Score);
        const int points = report.points;
        if (prefs.training())
            said.push_back(fill(say("Words", "%1 vanished"), {counts}));
        else if (lineBonus)
            said.push_back(fill(say("Words", "%1 vanished, a %n point bonus, score %2", nullptr, points), {counts, score}));
        else if (points == 1)
            said.push_back(fill(say("Words", "%1 vanished, %n point, score %2", nullptr, points), {counts, score}));
        else
            said.push_back(fill(say("Words", "%1 vanished, %n points, score %2", nullptr, points), {counts, score}));
    } else if (lineBonus) {
        // The new board took the line before a tick showed it vanishing.
        said.push_back(state.Messagetext);
    }

    if (newLevel) {
        // The level box says the rest.
        said.push_back(fill(say("Words", "Level %1, score %2"), {std::to_string(state.Level), std::to_string(state.Score)}));
        if (levelBonus) said.push_back(state.Messagetext);
    }

    if (!prefs.training() && !report.newGame) {
        if (prefs.arcade() && state.Flightblock == 0 && !launched) {
            const int was = secondsOf(report.from.countdown, tickMilliseconds);
            const int now = secondsOf(state.Countdown, tickMilliseconds);
            for (int mark : {10, 5, 3})
                if (was > mark && now <= mark) {
                    said.push_back({say("Words", "%n seconds", nullptr, mark), true});
                    break;
                }
        }
        if (state.Blocksleft < report.from.blocksleft && state.Blocksleft <= 5)
            said.push_back(state.Blocksleft > 0 ? fill(say("Words", "%1 left"), {blocksWord(state.Blocksleft)})
                                                : say("Words", "no blocks left"));
    }
    return said;
}

}  // namespace gyrell
