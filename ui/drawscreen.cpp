// SPDX-License-Identifier: GPL-3.0-or-later
// The drawing step: board tiles, the status panel's text lines and the queue column, drawn incrementally.
#include "drawscreen.h"

#include <QFontMetrics>
#include <QPainter>
#include <QString>
#include <algorithm>
#include <cstring>
#include <utility>

#include "codepage.h"
#include "coloursymbols.h"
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
      plainStrip_(strip_),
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

void Playfield::setColourSymbols(bool on)
{
    strip_ = on ? withColourSymbols(plainStrip_) : plainStrip_;
    // Every tile is copied afresh from the new strip; the legend is drawn from the strip as well.
    shownTiles_.fill(-1);
    shownNext_ = -1;
    for (int& slot : shownSlots_)
        if (slot > 0) slot = -4;
    bits_ = image_.bits();
    bytesPerLine_ = image_.bytesPerLine();
    static constexpr int legend[] = {1, 2, 3, 4, 5, 6, 1, 2, 3, 4, 5};
    for (int k = 0; k < 11; ++k) copyTile(legend[k], 400 + Cellsize * k, 20);
    legendChanged_ = true;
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

namespace {

// The runs of one row of a mask that start left of `limit`, their ends cut there.
struct Rowruns {
    const std::uint16_t* pairs = nullptr;
    int count = 0;
    int limit = 0;
    int begin(int i) const { return pairs[2 * i]; }
    int end(int i) const { return std::min<int>(pairs[2 * i + 1], limit); }
    bool same(int i, const Rowruns& other, int j) const { return begin(i) == other.begin(j) && end(i) == other.end(j); }
};

Rowruns rowRuns(const Playfield::Textmask& mask, int y, int limit)
{
    Rowruns row{mask.runs.data() + mask.rowStart[y], 0, limit};
    const int pairs = (mask.rowStart[y + 1] - mask.rowStart[y]) / 2;
    while (row.count < pairs && row.begin(row.count) < limit)
        ++row.count;
    return row;
}

// The columns [first, last) of a row outside which the old and the new text show the same pixels.
std::pair<int, int> differingColumns(const Rowruns& was, const Rowruns& now, bool recoloured)
{
    if (recoloured) {
        int first = now.limit;
        int last = 0;
        for (const Rowruns* row : {&was, &now}) {
            if (row->count == 0)
                continue;
            first = std::min(first, row->begin(0));
            last = std::max(last, row->end(row->count - 1));
        }
        return {first, std::max(first, last)};
    }
    int i = 0;
    while (i < was.count && i < now.count && was.same(i, now, i))
        ++i;
    if (i == was.count && i == now.count)
        return {0, 0};
    int first;
    if (i == was.count)
        first = now.begin(i);
    else if (i == now.count)
        first = was.begin(i);
    else if (was.begin(i) != now.begin(i))
        first = std::min(was.begin(i), now.begin(i));
    else
        first = std::min(was.end(i), now.end(i));
    int j = 0;
    while (j < was.count && j < now.count && was.same(was.count - 1 - j, now, now.count - 1 - j))
        ++j;
    const int a = was.count - 1 - j;
    const int b = now.count - 1 - j;
    int last;
    if (j == was.count)
        last = now.end(b);
    else if (j == now.count)
        last = was.end(a);
    else if (was.end(a) != now.end(b))
        last = std::max(was.end(a), now.end(b));
    else
        last = std::max(was.begin(a), now.begin(b));
    return {first, std::max(first, last)};
}

// Pixels [first, last) of a text row: black, and the colour on the runs.
void paintColumns(QRgb* row, const Rowruns& runs, int first, int last, QRgb colour)
{
    std::fill(row + first, row + last, Black);
    for (int i = 0; i < runs.count; ++i) {
        const int begin = std::max(runs.begin(i), first);
        const int end = std::min(runs.end(i), last);
        if (begin < end)
            std::fill(row + begin, row + end, colour);
    }
}

}  // namespace

bool Playfield::textLine(int index, int top, int right, const Panelline& want, bool force, int keep)
{
    Line& line = lines_[index];
    const QRgb colour = want.colour;
    if (!force && line.drawn && line.colour == colour && line.text == want.text)
        return false;
    const Textmask& mask = maskFor(want.text);
    const int width = right - Textleft;

    const bool partly = !force && line.drawn && keep > 0;
    if (partly) {
        // A countdown changes a digit or two a tick: writing and then sending the whole line would touch
        // forty times the pixels that change.
        const int limit = std::min(keep, width);
        const bool recoloured = colour != line.colour;
        int left = limit;
        int rightmost = 0;
        int first = -1;
        int last = -1;
        for (int y = 0; y < Bandheight; ++y) {
            const Rowruns now = rowRuns(mask, y, limit);
            const auto [begin, end] = differingColumns(rowRuns(line.mask, y, limit), now, recoloured);
            if (begin == end)
                continue;
            paintColumns(pixel(Textleft, top + y), now, begin, end, colour);
            left = std::min(left, begin);
            rightmost = std::max(rightmost, end);
            if (first < 0)
                first = y;
            last = y;
        }
        if (first >= 0)
            changed_.emplace_back(Textleft + left, top + first, rightmost - left, last - first + 1);
    } else {
        for (int y = 0; y < Bandheight; ++y)
            paintColumns(pixel(Textleft, top + y), rowRuns(mask, y, width), 0, width, colour);
        changed_.emplace_back(Textleft, top, width, Bandheight);
    }
    line.text = want.text;
    line.colour = colour;
    line.drawn = true;
    line.mask = mask;
    return !partly;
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
    if (legendChanged_) changed_.push_back(QRect(400, 20, 11 * Cellsize, Cellsize));
    legendChanged_ = false;

    drawBoard(grid);
    describePanel(state, prefs, panel_);
    const auto& planned = panel_.queue;

    // A line must be redrawn, even unchanged, where the column will leave it uncovered after covering it before.
    auto exposed = [&](int line) {
        const int s = slotUnder(line);
        return s != 0 && planned[s] == Slotuntouched && shownSlots_[s] != Showstext;
    };
    // How much of a line's band, from its left, still holds the line as last drawn, where that decides.
    auto intact = [&](int line, int right) {
        if (line == 1 && shownNext_ != -1)
            return 0;   // the tile sits inside the band
        const int s = line < Panellines ? slotUnder(line) : 0;
        if (s == 0 || (planned[s] == Slotuntouched && shownSlots_[s] == Showstext))
            return right - Textleft;
        // The column is drawn over the rest afterwards.
        return planned[s] != Slotuntouched ? 600 - Textleft : 0;
    };
    for (int i = 0; i < Panellines; ++i) {
        if (!textLine(i, Linetops[i], Textright, panel_.lines[i], exposed(i), intact(i, Textright)))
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
        textLine(Messageline, Linetops[Messageline], Messageright, panel_.lines[Messageline], false,
                 intact(Messageline, Messageright));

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
