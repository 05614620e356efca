// SPDX-License-Identifier: GPL-3.0-or-later
// What the status panel says for a given state of the game: texts, colours and the queue column.
#include "panel.h"

#include <algorithm>
#include <charconv>
#include <cstring>

namespace gyrell {

namespace {

void appendNumber(std::string& s, std::int64_t value)
{
    char buffer[24];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    s.append(buffer, result.ptr);
}

Rgb warningColour(const Gamestate& state)
{
    if (state.Blocksleft > 4) return White;
    // A plain remainder would be negative for a negative countdown and give channels outside 0..255.
    const int r = ((state.Countdown % 7) + 7) % 7;
    return rgb(170 + 12 * r, 36 * r, 36 * r);
}

Rgb rankColour(int n)
{
    const int b = 5 - n;
    return rgb(40 * b, 127 + 20 * b, 40 * b);
}

Rgb fadeColour(std::int32_t t)
{
    // Only drawn while the timer is 1..63 in play; clamped so a stray larger value cannot wrap the channels.
    const int c = static_cast<int>(std::clamp<std::int64_t>(2 * static_cast<std::int64_t>(t), 0, 255));
    return rgb(c, c, std::min(127 + c, 255));
}

Panelline& line(Panel& panel, int index, const char* caption, Rgb colour = White)
{
    Panelline& l = panel.lines[static_cast<std::size_t>(index)];
    l.text.assign(caption);
    l.colour = colour;
    l.shown = true;
    return l;
}

}  // namespace

void describePanel(const Gamestate& state, const Prefsdata& prefs, Panel& panel)
{
    appendNumber(line(panel, 0, "Score:").text, state.Score);
    line(panel, 1, "Next block:");
    panel.nextTile = tileFor(state.Blockqueue[0]);

    if (prefs.training())
        line(panel, 2, "Training mode active");
    else if (!prefs.arcade())
        line(panel, 2, "Strategic mode active");
    else
        appendNumber(line(panel, 2, "Countdown:").text, state.Countdown);

    appendNumber(line(panel, 3, "Blocks left:", warningColour(state)).text, state.Blocksleft);
    appendNumber(line(panel, 4, "Level:").text, state.Level);
    appendNumber(line(panel, 5, prefs.arcade() ? "Blocks to next level:" : "Blocks to eliminate:").text, state.Target);

    const Highscoretable& table = prefs.currentTable();
    if (!panel.scoresWritten || std::memcmp(&table, &panel.scoresFrom, sizeof table) != 0) {
        for (int n = 1; n <= Highscoreplaces; ++n) {
            const Highscoreentry& entry = table.place(n);
            std::string& text = line(panel, 5 + n, "High score ", rankColour(n)).text;
            appendNumber(text, n);
            text.append(" - ");
            text.append(entry.name());
            text.push_back(':');
            appendNumber(text, entry.Points);
        }
        panel.scoresFrom = table;
        panel.scoresWritten = true;
    }

    Panelline& message = panel.lines[Messageline];
    message.shown = state.Messagetimer > 0;
    if (message.shown) {
        message.text.assign(state.Messagetext);
        message.colour = fadeColour(state.Messagetimer);
    }

    // The strategic queue shows one tile per block left in slots 1..10; arcade (and any other style)
    // blacks out the whole column, slot 11 included.
    for (int s = 1; s <= Queueslots; ++s) {
        if (!prefs.strategic())
            panel.queue[s] = Slotfilled;
        else if (s == Queueslots)
            panel.queue[s] = Slotuntouched;
        else
            panel.queue[s] = s <= state.Blocksleft ? tileFor(state.Blockqueue[s]) : Slotfilled;
    }
}

}  // namespace gyrell
