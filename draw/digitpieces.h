// SPDX-License-Identifier: GPL-3.0-or-later
// Panel lines ending in a number, put together from pieces rendered once, for the same pixels as drawing them whole.
#pragma once

#include <QFont>
#include <QFontMetricsF>
#include <QImage>
#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "scale.h"

namespace gyrell {

// A rendered text line: the runs of text pixels of each row of its band, origin at the clip rectangle's corner.
struct Textmask {
    std::vector<std::uint16_t> rowStart;        // index into runs; row y spans rowStart[y]..rowStart[y+1]
    std::vector<std::uint16_t> runs;             // pairs of x begin, x end

    bool operator==(const Textmask&) const = default;
};

// The panel's text band at a scale: its font, where the pen starts and the band's size in pixels.
struct Textband {
    QFont font;
    int inset = 0;        // the pen's x, and the baseline's y less the font's ascent
    int baseline = 0;
    int width = 0;
    int height = 0;
};
Textband panelBand(const Scale& scale);

// Renders Windows-1252 bytes in white on black into `canvas` (the band's height), never antialiased, the
// pen at `left` on the baseline, and gives the runs of the whole canvas width.
Textmask renderMask(QImage& canvas, const Textband& band, int left, std::string_view text);

// Caption, minus sign and digit pieces of the band's font. Every join a line needs is checked once, the
// first time it is needed: the two drawn whole against the two pieces side by side, pixel for pixel, and
// the advance of the two against the sum of theirs. A join the font kerns, or whose glyphs meet so that
// drawing them whole differs, is never composed.
class Digitpieces {
public:
    explicit Digitpieces(const Textband& band);

    // The line `caption` then `number` (a decimal, perhaps negative) as renderMask gives it in a canvas of
    // the band, the pen at the inset; false, leaving `out` unspecified, when some join of it must be drawn whole.
    bool compose(std::string_view caption, std::string_view number, Textmask& out);

private:
    // Runs in the canvas it was rendered in, its pen at margin_; a glyph may reach left of the pen or past
    // its advance.
    struct Piece {
        Textmask mask;
        int advance = 0;
        bool whole = false;               // a whole number of pixels, as composing needs
    };
    struct Placed {
        const Piece* piece;
        int shift;                        // added to its x
    };
    enum class Join : std::uint8_t { Unknown, Composes, Whole };
    static constexpr int Signpiece = 10;  // pieces 0..9 are the digits
    struct Caption {
        bool seen = false;                // by compose before
        bool made = false;                // piece and inBand
        Piece piece;
        Textmask inBand;                  // placed where a line starts, clipped to the band
        std::array<Join, 11> joins{};     // to each digit and the minus sign
    };

    Piece renderPiece(QImage& canvas, std::string_view text) const;
    const Piece& digit(int k);            // rendered the first time it is needed
    void make(Caption& caption, std::string_view text);
    // Sets `out` to the runs of `lead`, if any, as they are, then the pieces' runs moved by their shifts and
    // clipped to [0, width); false when a glyph reaches back left past a run of the piece before.
    bool place(const Textmask* lead, const Placed* pieces, int count, int width, Textmask& out);
    Join check(std::string_view whole, const Piece& first, const Piece& second, QImage& canvas);
    bool joins(Caption& caption, std::string_view text, int second);
    bool joins(int first, int second);
    Caption& caption(std::string_view text);
    Caption& lookUp(std::string_view text);

    Textband band_;
    QFontMetricsF metrics_;
    int margin_;                          // room either side of a piece for what its glyphs overhang
    QImage pieceCanvas_;                  // a digit or two
    QImage lineCanvas_;                   // a caption and a digit
    std::array<Piece, 11> pieces_;        // the digits and the sign, by index
    std::array<std::array<Join, 11>, 11> pairs_{};
    std::unordered_map<std::string, Caption> captions_;   // elements stay put as the map grows
    Caption* last_ = nullptr;             // the caption composed last, and its text
    std::string lastText_;
    Textmask whole_;                      // a join drawn whole, while it is checked
};

}  // namespace gyrell
