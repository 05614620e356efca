// SPDX-License-Identifier: GPL-3.0-or-later
// What the status panel says: its lines with their texts and colours, and what the queue column shows,
// worked out from the game and the record. The drawing only turns this into pixels.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "gamestate.h"
#include "prefsdata.h"

namespace gyrell {

using Rgb = std::uint32_t;   // 0xffRRGGBB

inline constexpr Rgb White = 0xffffffff;
inline constexpr Rgb Black = 0xff000000;
inline constexpr Rgb rgb(int r, int g, int b)
{
    return 0xff000000u | (static_cast<Rgb>(r & 0xff) << 16) | (static_cast<Rgb>(g & 0xff) << 8) |
           static_cast<Rgb>(b & 0xff);
}

// The tile that shows a cell or queue code. Only 1..16 name a tile; anything else (a hand-edited or
// corrupted value) shows as the empty tile rather than reading outside the strip.
inline constexpr int tileFor(int code) { return code >= 1 && code <= 16 ? code : 13; }

inline constexpr int Panellines = 11;   // Score, Next block, mode, Blocks left, Level, target, five high scores
inline constexpr int Messageline = 11;  // the bonus message below them
inline constexpr int Queueslots = 11;   // the queue column beside the lines, slots 1..11

// What a slot of the queue column shows: a tile 1..16, or one of these.
inline constexpr int Slotfilled = 0;      // black
inline constexpr int Slotuntouched = -2;  // nothing is drawn there; whatever the text line left stays

struct Panelline {
    std::string text;   // Windows-1252 bytes
    Rgb colour = White;
    bool shown = false;
};

struct Panel {
    std::array<Panelline, Panellines + 1> lines;   // the eleven lines top to bottom, then the message
    int nextTile = 13;                             // beside "Next block:"
    std::array<int, Queueslots + 1> queue{};       // slots 1..11; index 0 is unused
    // The table the high-score lines were written from: they change only with it, not every tick.
    Highscoretable scoresFrom{};
    bool scoresWritten = false;
};

// Fills `panel` in place, so that a panel kept from tick to tick reuses its strings.
void describePanel(const Gamestate& state, const Prefsdata& prefs, Panel& panel);

}  // namespace gyrell
