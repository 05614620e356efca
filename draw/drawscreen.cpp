// SPDX-License-Identifier: GPL-3.0-or-later
// The drawing step: board tiles, the status panel's text lines and the queue column, drawn incrementally.
#include "drawscreen.h"

#include <QFontMetrics>

#include <algorithm>
#include <cstring>
#include <iterator>
#include <utility>

#include "coloursymbols.h"
#include "art.h"
#include "geometry.h"
#include "paneltext.h"
#include "say.h"
#include "pictures.h"

namespace gyrell {
namespace {

static_assert(std::size(Panellinerows) == Panellines + 1);

// Queue column slot s sits on panel row s; a slot shows a tile, the black fill, or one of these.
constexpr int Showstext = -1;    // whatever a text line left there
constexpr int Staletile = -4;    // a tile of the strip before the symbols changed: equal to nothing planned

// The queue slot whose rows a panel line crosses: the line's own row, so 0 for the "Score:" line, which
// nothing covers.
constexpr int slotUnder(int line) { return Panellinerows[line]; }

}  // namespace

Playfield::Playfield(const Scale& scale) : Playfield(backgroundPicture(scale), tileStrip(scale), scale) {}

Playfield::Playfield(const QImage& background, const QImage& strip, const Scale& scale) : scale_(scale)
{
    changed_.reserve(64);
    start(background, strip);
}

void Playfield::setScale(const Scale& scale)
{
    scale_ = scale;
    start(backgroundPicture(scale), tileStrip(scale));
}

void Playfield::start(const QImage& background, const QImage& strip)
{
    // Assigned, never replaced: the window holds on to the picture.
    image_ = background.convertToFormat(QImage::Format_RGB32);
    plainStrip_ = strip.convertToFormat(QImage::Format_RGB32);
    strip_ = symbols_ ? withColourSymbols(plainStrip_) : plainStrip_;
    // Kept: a font made afresh for every new text is looked up afresh in Qt's font cache as well.
    band_ = panelBand(scale_);
    textImage_ = QImage(band_.width, band_.height, QImage::Format_RGB32);
    digits_ = std::make_unique<Digitpieces>(band_);
    shownTiles_.fill(-1);
    gridDrawn_ = false;
    shownSlots_.fill(Showstext);
    shownNext_ = -1;
    lines_ = {};
    wordings_ = {};
    masks_.clear();
    changed_.clear();
}

void Playfield::setColourSymbols(bool on)
{
    symbols_ = on;
    strip_ = on ? withColourSymbols(plainStrip_) : plainStrip_;
    // Every tile is copied afresh from the new strip; the legend is drawn from the strip as well.
    shownTiles_.fill(-1);
    gridDrawn_ = false;
    shownNext_ = -1;
    for (int& slot : shownSlots_)
        if (slot > 0) slot = Staletile;
    bits_ = image_.bits();
    bytesPerLine_ = image_.bytesPerLine();
    for (int k = 0; k < Legendtiles; ++k) {
        const QPoint at = scale_.legendTile(k);
        copyTile(art::legendColour(k), at.x(), at.y());
    }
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

const Playfield::Maskref& Playfield::maskFor(const Wording& words, int room)
{
    const std::string& text = words.text;
    if (auto found = masks_.find(text); found != masks_.end())
        return found->second;
    // Countdown values make new texts all game long; a bounded cache keeps memory flat.
    if (masks_.size() >= 4096)
        masks_.clear();
    // English fits as it always did; a longer language shrinks the line's type, to no less than two thirds.
    if (translating()) {
        const QString shown = QString::fromStdString(text);
        if (QFontMetrics(band_.font).horizontalAdvance(shown) > room) {
            Textband smaller = band_;
            const int size = band_.font.pixelSize();
            for (int px = size - 1; px >= (2 * size + 2) / 3; --px) {
                smaller.font.setPixelSize(px);
                if (QFontMetrics(smaller.font).horizontalAdvance(shown) <= room) break;
            }
            Textmask mask = renderMask(textImage_, smaller, band_.inset, text);
            return masks_.emplace(text, std::make_shared<const Textmask>(std::move(mask))).first->second;
        }
    }
    // Drawing a new countdown value whole costs twice a tick at rest; its pieces are ready.
    Textmask mask;
    const std::string_view view(text);
    if (words.numberAt == std::string::npos ||
        !digits_->compose(view.substr(0, words.numberAt), view.substr(words.numberAt), mask))
        mask = renderMask(textImage_, band_, band_.inset, text);
    return masks_.emplace(text, std::make_shared<const Textmask>(std::move(mask))).first->second;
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
    const int pairs = (mask.rowStart[y + 1] - mask.rowStart[y]) / 2;
    Rowruns row{mask.runs.data() + mask.rowStart[y], pairs, limit};
    // The runs are in order, so when the last starts left of the limit they all do, as they mostly do.
    if (pairs > 0 && row.begin(pairs - 1) >= limit) {
        row.count = 0;
        while (row.begin(row.count) < limit)
            ++row.count;
    }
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
    // The caption's runs lead both rows unchanged: as whole pairs they compare a run a step. Equal as
    // stored, they are equal cut at the limit too; where they are not, the cut decides.
    const int common = std::min(was.count, now.count);
    int i = 0;
    while (i < common && std::memcmp(was.pairs + 2 * i, now.pairs + 2 * i, 2 * sizeof *was.pairs) == 0)
        ++i;
    while (i < common && was.same(i, now, i))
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

const Playfield::Wording& Playfield::wordsFor(int index, const Panelline& line)
{
    Wording& w = wordings_[index];
    if (w.made && w.kind == line.kind && w.number == line.number && w.place == line.place && w.from == line.text &&
        w.language == languageGeneration())
        return w;
    panelText(line, w.text);
    w.numberAt = numberStart(line, w.text);
    w.kind = line.kind;
    w.number = line.number;
    w.place = line.place;
    w.from.assign(line.text);
    w.language = languageGeneration();
    w.made = true;
    return w;
}

int Playfield::roomFor(int index, int right) const
{
    // The queue's column is drawn over a line's right end in the strategic style, so no line counts on it.
    const int end = index == 1 ? scale_.nextTile().x() - scale_.cell() / 4 : std::min(right, scale_.queueLeft());
    return end - scale_.textLeft() - band_.inset;
}

bool Playfield::textLine(int index, int top, int right, const Wording& words, QRgb colour, bool force, int keep)
{
    Line& line = lines_[index];
    const std::string& text = words.text;
    if (!force && line.drawn && line.colour == colour && line.text == text)
        return false;
    const Maskref& shared = maskFor(words, roomFor(index, right));
    const Textmask& mask = *shared;
    const int textLeft = scale_.textLeft();
    const int width = right - textLeft;
    const int bandHeight = scale_.bandHeight();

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
        for (int y = 0; y < bandHeight; ++y) {
            const Rowruns now = rowRuns(mask, y, limit);
            const auto [begin, end] = differingColumns(rowRuns(*line.mask, y, limit), now, recoloured);
            if (begin == end)
                continue;
            paintColumns(pixel(textLeft, top + y), now, begin, end, colour);
            left = std::min(left, begin);
            rightmost = std::max(rightmost, end);
            if (first < 0)
                first = y;
            last = y;
        }
        if (first >= 0)
            changed_.emplace_back(textLeft + left, top + first, rightmost - left, last - first + 1);
    } else {
        for (int y = 0; y < bandHeight; ++y)
            paintColumns(pixel(textLeft, top + y), rowRuns(mask, y, width), 0, width, colour);
        changed_.emplace_back(textLeft, top, width, bandHeight);
    }
    line.text = text;
    line.colour = colour;
    line.drawn = true;
    line.mask = shared;
    return !partly;
}

void Playfield::copyTile(int tile, int x, int y)
{
    const int size = scale_.cell();
    const uchar* from = strip_.constBits() + (tile - 1) * size * sizeof(QRgb);
    const qsizetype stripLine = strip_.bytesPerLine();
    if (size == Cellsize) {
        // At 1, the usual case, a row of known length is a few moves where a call would cost more than it.
        for (int row = 0; row < Cellsize; ++row, from += stripLine)
            std::memcpy(pixel(x, y + row), from, Cellsize * sizeof(QRgb));
        return;
    }
    for (int row = 0; row < size; ++row, from += stripLine)
        std::memcpy(pixel(x, y + row), from, size * sizeof(QRgb));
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
    // Most ticks leave the board as it was: one comparison then stands for the 324 cells.
    if (gridDrawn_ && std::memcmp(grid.Cells.data(), drawnGrid_.Cells.data(), sizeof grid.Cells) == 0)
        return;
    drawnGrid_ = grid;
    gridDrawn_ = true;
    std::array<bool, Gridsize * Gridsize> copied{};
    bool any = false;
    for (int c = 0; c < Gridsize; ++c) {
        for (int r = 0; r < Gridsize; ++r) {
            const int tile = tileFor(grid(c, r));
            const int i = c * Gridsize + r;
            if (shownTiles_[i] == tile)
                continue;
            copyTile(tile, scale_.cellLeft(c), scale_.cellTop(r));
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
            const QRect run(scale_.cellLeft(begin), scale_.cellTop(r), scale_.cell() * (c - begin), scale_.cell());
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
    if (legendChanged_)
        changed_.push_back(QRect(scale_.legendTile(0), QSize(Legendtiles * scale_.cell(), scale_.cell())));
    legendChanged_ = false;

    drawBoard(grid);
    const Panel panel = describePanel(state, prefs);
    const auto& planned = panel.queue;

    // A line must be redrawn, even unchanged, where the column will leave it uncovered after covering it before.
    auto exposed = [&](int line) {
        const int s = slotUnder(line);
        return s != 0 && planned[s] == Slotuntouched && shownSlots_[s] != Showstext;
    };
    // How much of a line's band, from its left, still holds the line as last drawn, where that decides.
    const int textLeft = scale_.textLeft();
    auto intact = [&](int line, int right) {
        if (line == 1 && shownNext_ != -1)
            return 0;   // the tile sits inside the band
        const int s = line < Panellines ? slotUnder(line) : 0;
        if (s == 0 || (planned[s] == Slotuntouched && shownSlots_[s] == Showstext))
            return right - textLeft;
        // The column is drawn over the rest afterwards.
        return planned[s] != Slotuntouched ? scale_.queueLeft() - textLeft : 0;
    };
    for (int i = 0; i < Panellines; ++i) {
        const Panelline& want = panel.lines[i];
        if (!textLine(i, scale_.panelLineTop(i), scale_.textRight(), wordsFor(i, want), want.colour, exposed(i),
                      intact(i, scale_.textRight())))
            continue;
        if (slotUnder(i) != 0)
            shownSlots_[slotUnder(i)] = Showstext;
        // The "Next block:" line's clip rectangle covers its tile.
        if (i == 1)
            shownNext_ = -1;
    }
    const int cell = scale_.cell();
    if (panel.nextTile != shownNext_) {
        const QPoint next = scale_.nextTile();
        copyTile(panel.nextTile, next.x(), next.y());
        shownNext_ = panel.nextTile;
        changed_.emplace_back(next.x(), next.y(), cell, cell);
    }
    if (const Panelline& message = panel.lines[Messageline]; message.shown)
        textLine(Messageline, scale_.panelLineTop(Messageline), scale_.messageRight(), wordsFor(Messageline, message),
                 message.colour, false, intact(Messageline, scale_.messageRight()));

    for (int s = 1; s <= Queueslots; ++s) {
        const int want = planned[s];
        if (want == Slotuntouched || want == shownSlots_[s])
            continue;
        const int top = scale_.panelRow(s);
        const int left = scale_.queueLeft();
        if (want == Slotfilled)
            fillBlack(left, top, cell, cell);
        else
            copyTile(want, left, top);
        shownSlots_[s] = want;
        changed_.emplace_back(left, top, cell, cell);
    }
}

}  // namespace gyrell
