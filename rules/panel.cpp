// SPDX-License-Identifier: GPL-3.0-or-later
// What the status panel says for a given state of the game: its lines, their colours and the queue column.
#include "panel.h"

#include <algorithm>

namespace gyrell {

namespace {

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

Panelline& line(Panel& panel, int index, Linekind kind, std::int32_t number = 0, Rgb colour = White)
{
    Panelline& l = panel.lines[static_cast<std::size_t>(index)];
    l.kind = kind;
    l.number = number;
    l.colour = colour;
    l.shown = true;
    return l;
}

}  // namespace

Panel describePanel(const Gamestate& state, const Prefsdata& prefs)
{
    Panel panel;
    line(panel, 0, Linekind::Score, state.Score);
    line(panel, 1, Linekind::Nextblock, state.Blockqueue[0]);
    panel.nextTile = tileFor(state.Blockqueue[0]);

    if (prefs.training())
        line(panel, 2, Linekind::Trainingmode);
    else if (!prefs.arcade())
        line(panel, 2, Linekind::Strategicmode);
    else
        line(panel, 2, Linekind::Countdown, state.Countdown);

    line(panel, 3, Linekind::Blocksleft, state.Blocksleft, warningColour(state));
    line(panel, 4, Linekind::Level, state.Level);
    line(panel, 5, prefs.arcade() ? Linekind::Nextlevel : Linekind::Eliminate, state.Target);

    const Highscoretable& table = prefs.currentTable();
    for (int n = 1; n <= Highscoreplaces; ++n) {
        const Highscoreentry& entry = table.place(n);
        Panelline& l = line(panel, 5 + n, Linekind::Highscore, entry.Points, rankColour(n));
        l.place = n;
        l.text = entry.name();
    }

    Panelline& message = panel.lines[Messageline];
    message.kind = Linekind::Message;
    message.shown = state.Messagetimer > 0;
    if (message.shown) {
        message.text = state.Messagetext;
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
    return panel;
}

}  // namespace gyrell
