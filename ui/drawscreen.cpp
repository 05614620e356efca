// The drawing step: board tiles, the status panel's text lines and the queue column, drawn incrementally.
#include "drawscreen.h"

#include <QFontMetrics>
#include <QPainter>
#include <QString>
#include <algorithm>
#include <cstring>

#include "codepage.h"
#include "gamefont.h"
#include "geometry.h"
#include "pictures.h"

namespace gyrell {
namespace {

constexpr int Textleft = 420;
constexpr int Textright = 620;
constexpr int Messageright = 600;
constexpr int Bandheight = 19;   // a text line's clip rectangle is one pixel shorter than its 20-pixel row
constexpr int Maskwidth = Textright - Textleft;

// Tops of the eleven panel lines, then the message line.
constexpr int Linetops[Panellines + 1] = {100, 120, 140, 160, 180, 200, 240, 260, 280, 300, 320, 360};

// Queue column slots 1..11 cover x 600..620 of rows 100 + 20s .. 120 + 20s; a slot shows a tile, the black
// fill, or whatever a text line left there.
constexpr int Showstext = -1;

// The queue slot whose rows a panel line crosses, or 0 for the "Score:" line, which nothing covers.
constexpr int slotUnder(int line) { return line <= 5 ? line : line + 1; }

}  // namespace

Playfield::Playfield() : Playfield(backgroundPicture(), tileStrip()) {}

Playfield::Playfield(const QImage& background, const QImage& strip)
    : image_(background.convertToFormat(QImage::Format_RGB32)),
      strip_(strip.convertToFormat(QImage::Format_RGB32)),
      textImage_(Maskwidth, Bandheight, QImage::Format_RGB32)
{
    ascent_ = QFontMetrics(gameFont()).ascent();
    shownTiles_.fill(-1);
    shownSlots_.fill(Showstext);
    changed_.reserve(64);
}

void Playfield::resetCanvasColours()
{
    // Nothing to do: the brush is black throughout, and every drawing step leaves the text colour white,
    // so each step already starts from the colours a new game asks for.
}

QRegion Playfield::changedRegion() const
{
    // Not setRects: it wants rectangles in banded order, and these come in drawing order.
    QRegion region;
    for (const QRect& rect : changed_)
        region += rect;
    return region;
}

const Playfield::Textmask& Playfield::maskFor(const std::string& text)
{
    if (auto found = masks_.find(text); found != masks_.end())
        return found->second;
    // Countdown values make new texts all game long; a bounded cache keeps memory flat.
    if (masks_.size() >= 4096)
        masks_.clear();

    // Render once in white on black; the font is never antialiased, so every pixel is text or background
    // and the line can later be drawn in any colour from the runs alone.
    textImage_.fill(Black);
    {
        QPainter painter(&textImage_);
        painter.setFont(gameFont());
        painter.setPen(QColor(White));
        painter.drawText(QPoint(2, 2 + ascent_), QString::fromStdString(cp1252ToUtf8(text)));
    }
    Textmask mask;
    for (int y = 0; y < Bandheight; ++y) {
        mask.rowStart[y] = static_cast<std::uint16_t>(mask.runs.size());
        const auto* row = reinterpret_cast<const QRgb*>(textImage_.constScanLine(y));
        for (int x = 0; x < Maskwidth;) {
            if (row[x] == Black) {
                ++x;
                continue;
            }
            const int begin = x;
            while (x < Maskwidth && row[x] != Black)
                ++x;
            mask.runs.push_back(static_cast<std::uint16_t>(begin));
            mask.runs.push_back(static_cast<std::uint16_t>(x));
        }
    }
    mask.rowStart[Bandheight] = static_cast<std::uint16_t>(mask.runs.size());
    return masks_.emplace(text, std::move(mask)).first->second;
}

bool Playfield::textLine(int index, int top, int right, const Panelline& want, bool force)
{
    Line& line = lines_[index];
    const QRgb colour = want.colour;
    if (!force && line.drawn && line.colour == colour && line.text == want.text)
        return false;
    line.text = want.text;
    line.colour = colour;
    line.drawn = true;

    const Textmask& mask = maskFor(line.text);
    const int width = right - Textleft;
    for (int y = 0; y < Bandheight; ++y) {
        QRgb* row = pixel(Textleft, top + y);
        std::fill(row, row + width, Black);
        for (int i = mask.rowStart[y]; i < mask.rowStart[y + 1]; i += 2) {
            const int begin = mask.runs[i];
            const int end = std::min<int>(mask.runs[i + 1], width);
            if (begin < end)
                std::fill(row + begin, row + end, colour);
        }
    }
    changed_.emplace_back(Textleft, top, width, Bandheight);
    return true;
}

void Playfield::copyTile(int tile, int x, int y)
{
    const uchar* from = strip_.constBits() + (tile - 1) * Cellsize * sizeof(QRgb);
    const qsizetype stripLine = strip_.bytesPerLine();
    for (int row = 0; row < Cellsize; ++row, from += stripLine)
        std::memcpy(pixel(x, y + row), from, Cellsize * sizeof(QRgb));
}

void Playfield::fillBlack(int x, int y, int width, int height)
{
    for (int row = y; row < y + height; ++row) {
        QRgb* p = pixel(x, row);
        std::fill(p, p + width, Black);
    }
}

void Playfield::drawBoard(const Grid& grid)
{
    // Cells whose tile is already in the picture are left alone; the rest are copied and collected into
    // runs along each row, so the window repaints a few rectangles rather than many tiles.
    std::array<bool, Gridsize * Gridsize> copied{};
    bool any = false;
    for (int c = 0; c < Gridsize; ++c) {
        for (int r = 0; r < Gridsize; ++r) {
            const int tile = tileFor(grid(c, r));
            const int i = c * Gridsize + r;
            if (shownTiles_[i] == tile)
                continue;
            copyTile(tile, cellLeft(c), cellTop(r));
            shownTiles_[i] = static_cast<std::int8_t>(tile);
            copied[i] = true;
            any = true;
        }
    }
    if (!any)
        return;
    const std::size_t firstBoardRect = changed_.size();
    for (int r = 0; r < Gridsize; ++r) {
        for (int c = 0; c < Gridsize;) {
            if (!copied[c * Gridsize + r]) {
                ++c;
                continue;
            }
            const int begin = c;
            while (c < Gridsize && copied[c * Gridsize + r])
                ++c;
            const QRect run(cellLeft(begin), cellTop(r), Cellsize * (c - begin), Cellsize);
            // Stack a run onto the one just above it when they span the same columns.
            bool merged = false;
            for (std::size_t k = firstBoardRect; k < changed_.size(); ++k) {
                QRect& above = changed_[k];
                if (above.left() == run.left() && above.width() == run.width() && above.bottom() + 1 == run.top()) {
                    above.setBottom(run.bottom());
                    merged = true;
                    break;
                }
            }
            if (!merged)
                changed_.push_back(run);
        }
    }
}

void Playfield::Drawscreen(const Grid& grid, const Gamestate& state, const Prefsdata& prefs)
{
    changed_.clear();
    // Detach once here, should the window hold a copy of the picture; every later write goes straight in.
    bits_ = image_.bits();
    bytesPerLine_ = image_.bytesPerLine();

    drawBoard(grid);
    describePanel(state, prefs, panel_);
    const auto& planned = panel_.queue;

    // A line must be redrawn, even unchanged, where the column will leave it uncovered after covering it before.
    auto exposed = [&](int line) {
        const int s = slotUnder(line);
        return s != 0 && planned[s] == Slotuntouched && shownSlots_[s] != Showstext;
    };
    for (int i = 0; i < Panellines; ++i) {
        if (!textLine(i, Linetops[i], Textright, panel_.lines[i], exposed(i)))
            continue;
        if (slotUnder(i) != 0)
            shownSlots_[slotUnder(i)] = Showstext;
        // The "Next block:" line's clip rectangle covers its tile.
        if (i == 1)
            shownNext_ = -1;
    }
    if (panel_.nextTile != shownNext_) {
        copyTile(panel_.nextTile, 520, 120);
        shownNext_ = panel_.nextTile;
        changed_.emplace_back(520, 120, Cellsize, Cellsize);
    }
    if (panel_.lines[Messageline].shown)
        textLine(Messageline, Linetops[Messageline], Messageright, panel_.lines[Messageline], false);

    for (int s = 1; s <= Queueslots; ++s) {
        const int want = planned[s];
        if (want == Slotuntouched || want == shownSlots_[s])
            continue;
        const int top = 100 + Cellsize * s;
        if (want == Slotfilled)
            fillBlack(600, top, Cellsize, Cellsize);
        else
            copyTile(want, 600, top);
        shownSlots_[s] = want;
        changed_.emplace_back(600, top, Cellsize, Cellsize);
    }
}

}  // namespace gyrell
