// SPDX-License-Identifier: GPL-3.0-or-later
// The playfield picture and the drawing step that redraws the board and status panel on every tick.
#pragma once

#include <QFont>
#include <QImage>
#include <QRect>
#include <QRegion>
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "digitpieces.h"
#include "gamestate.h"
#include "grid.h"
#include "panel.h"
#include "prefsdata.h"
#include "scale.h"

namespace gyrell {

// Owns the persistent 640 by 400 picture (`mainpic`), in device pixels at its scale. Drawscreen gives exactly the pixels of a full redraw,
// but copies and renders only what differs from the previous tick, and reports where the picture changed.
class Playfield {
public:
    // Starts as the built-in background picture, with tiles from the built-in strip, drawn at the scale.
    explicit Playfield(const Scale& scale = Scale());
    // The same with given pictures (640 by 400 and 320 by 21 at the scale of 1, as Scale gives at another).
    Playfield(const QImage& background, const QImage& strip, const Scale& scale = Scale());

    // Starts afresh at another scale: the background picture again, and the next Drawscreen draws it all.
    void setScale(const Scale& scale);
    const Scale& scale() const { return scale_; }

    // One drawing step; it only reads the game.
    void Drawscreen(const Grid& grid, const Gamestate& state, const Prefsdata& prefs);
    // Brush black and text white, as at the start of every game.
    // Draws a symbol on every colour block (board, next block, queue and the colour-cycle strip), or not;
    // the next Drawscreen shows the change.
    void setColourSymbols(bool on);

    const QImage& image() const { return image_; }
    // The parts of the picture the last Drawscreen changed, as a few non-overlapping rectangles.
    const std::vector<QRect>& changedRects() const { return changed_; }
    QRegion changedRegion() const;

    using Textmask = gyrell::Textmask;
    // Shared by the cache and the line that shows it: a countdown line takes another text every tick.
    using Maskref = std::shared_ptr<const Textmask>;

private:
    struct Line {
        std::string text;        // the line's bytes as the panel captions them, as last drawn
        QRgb colour = 0;
        bool drawn = false;
        Maskref mask;            // its pixels, for writing only what the next text changes
    };
    // What a line's text was last made from, its name or message kept as bytes: a line is worded again only
    // when that changes (a high score only with its table), not every tick.
    struct Wording {
        Linekind kind = Linekind::Score;
        std::int32_t number = 0;
        int place = 0;
        std::string from;
        unsigned language = 0;  // the language it was worded in
        bool made = false;
        std::string text;        // what was made
        std::size_t numberAt = std::string::npos;   // where its number starts, if it ends in one
    };

    const Wording& wordsFor(int index, const Panelline& line);
    // The line's mask; a translated line wider than `room` pixels is drawn in a smaller size that fits.
    const Maskref& maskFor(const Wording& words, int room);
    // Pixels from the pen to where line `index` must end: the panel's edge, or the next block's tile.
    int roomFor(int index, int right) const;
    // Draws one opaque text line if its text or colour changed or `force` is set; true when it drew the
    // whole line. Otherwise, when the band still holds the line as last drawn up to x = Textleft + `keep`,
    // only the pixels left of that which change are written.
    bool textLine(int index, int top, int right, const Wording& words, QRgb colour, bool force, int keep);
    void copyTile(int tile, int x, int y);
    void fillBlack(int x, int y, int width, int height);
    void drawBoard(const Grid& grid);
    QRgb* pixel(int x, int y) { return reinterpret_cast<QRgb*>(bits_ + y * bytesPerLine_) + x; }
    void start(const QImage& background, const QImage& strip);

    Scale scale_;
    QImage image_;
    QImage strip_;
    QImage plainStrip_;
    bool symbols_ = false;
    bool legendChanged_ = false;
    Textband band_;                           // the panel's font and text band, at the scale
    // For number lines not drawn before; on the heap, so that the members every tick reads stay close.
    std::unique_ptr<Digitpieces> digits_;
    uchar* bits_ = nullptr;                   // the picture's pixels, valid during a Drawscreen
    qsizetype bytesPerLine_ = 0;

    std::array<std::int8_t, Gridsize * Gridsize> shownTiles_;
    Grid drawnGrid_;                          // the board shownTiles_ was brought up to date with
    bool gridDrawn_ = false;                  // and whether shownTiles_ still holds it
    std::array<Wording, Panellines + 1> wordings_;
    std::array<Line, Panellines + 1> lines_;  // what each line shows now
    std::array<int, Queueslots + 1> shownSlots_;   // queue column slots 1..11 by what they show
    int shownNext_ = -1;                      // the "Next block" tile
    std::unordered_map<std::string, Maskref> masks_;
    QImage textImage_;                        // where a new text line is rendered once
    std::vector<QRect> changed_;
};

}  // namespace gyrell
