// SPDX-License-Identifier: GPL-3.0-or-later
// What the status panel says: which lines it shows with which numbers, names and colours, and what the
// queue column shows, worked out from the game and the record. The drawing and the words put it in words.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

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

// Which line it is, and so which caption goes before its number. The mode line and the target line each
// read as one of several.
enum class Linekind : std::uint8_t {
    Score,
    Nextblock,      // number: the next block's code as stored (the tile is Panel::nextTile)
    Trainingmode,
    Strategicmode,
    Countdown,      // number: ticks
    Blocksleft,
    Level,
    Nextlevel,      // the arcade target: blocks to the next level
    Eliminate,      // the strategic target: blocks to eliminate
    Highscore,      // place, name and points
    Message,        // the game's bonus text
};

struct Panelline {
    Linekind kind = Linekind::Score;
    std::int32_t number = 0;
    int place = 0;            // a high score's place, 1..5
    // A high score's name (UTF-8, or Windows-1252 from an older file) or the message, viewed in the record or
    // the game, so valid only while they are unchanged.
    std::string_view text;
    Rgb colour = White;
    bool shown = false;

    bool operator==(const Panelline&) const = default;
};

struct Panel {
    std::array<Panelline, Panellines + 1> lines;   // the eleven lines top to bottom, then the message
    int nextTile = 13;                             // beside "Next block:"
    std::array<int, Queueslots + 1> queue{};       // slots 1..11; index 0 is unused

    bool operator==(const Panel&) const = default;
};

// A function of its two inputs alone; what changed since the last tick is the drawing's business.
Panel describePanel(const Gamestate& state, const Prefsdata& prefs);

}  // namespace gyrell
