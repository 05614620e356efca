// The drawing step: board tiles, the status panel's text lines and the queue column, drawn incrementally.
#include "drawscreen.h"

#include <QFontMetrics>
#include <QPainter>
#include <QString>
#include <algorithm>
#include <charconv>
#include <cstring>

#include "codepage.h"
#include "gamefont.h"
#include "pictures.h"

namespace gyrell {
namespace {

constexpr QRgb White = 0xffffffff;
constexpr QRgb Black = 0xff000000;
constexpr int Tile = 20;
constexpr int Textleft = 420;
constexpr int Textright = 620;
constexpr int Messageright = 600;
constexpr int Bandheight = 19;   // a text line's clip rectangle is one pixel shorter than its 20-pixel row
constexpr int Maskwidth = Textright - Textleft;

// Tops of the eleven panel lines, then the message line.
constexpr int Linetops[12] = {100, 120, 140, 160, 180, 200, 240, 260, 280, 300, 320, 360};
constexpr int Messageline = 11;

// Queue column slots 1..11 cover x 600..620 of rows 100 + 20s .. 120 + 20s. The arcade fill reaches slot 11,
// the strategic queue only slot 10. Slot states: a tile, the black fill, or whatever a text line left there.
constexpr int Slotcount = 11;
constexpr int Showstext = -1;
constexpr int Filled = 0;
constexpr int Untouched = -2;

// The queue slot whose rows a panel line crosses, or 0 for the "Score:" line, which nothing covers.
constexpr int slotUnder(int line) { return line <= 5 ? line : line + 1; }

constexpr int tileFor(int code)
{
    // Only 1..16 name a tile; anything else would read outside the strip, so it shows as empty.
    return code >= 1 && code <= 16 ? code : Code::Emptytile;
}

void appendNumber(std::string& s, std::int32_t value)
{
    char buffer[16];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    s.append(buffer, result.ptr);
}

QRgb warningColour(const Gamestate& state)
{
    if (state.Blocksleft > 4)
        return White;
    // A plain remainder would be negative for a negative countdown and give channels outside 0..255.
    const int r = ((state.Countdown % 7) + 7) % 7;
    return qRgb(170 + 12 * r, 36 * r, 36 * r);
}

QRgb rankColour(int n)
{
    const int b = 5 - n;
    return qRgb(40 * b, 127 + 20 * b, 40 * b);
}

QRgb fadeColour(std::int32_t t)
{
    // Only drawn while the timer is 1..63 in play; clamped so a stray larger value cannot wrap the channels.
    const int c = std::clamp(2 * t, 0, 255);
    return qRgb(c, c, std::min(127 + c, 255));
}

}  // namespace

Playfield::Playfield() : Playfield(backgroundPicture(), tileStrip()) {}

Playfield::Playfield(const QImage& background, const QImage& strip)
    : image_(background.convertToFormat(QImage::Format_RGB32)),
      strip_(strip.convertToFormat(QImage::Format_RGB32)),
      textColour_(White),
      textImage_(Maskwidth, Bandheight, QImage::Format_RGB32)
{
    ascent_ = QFontMetrics(gameFont()).ascent();
    shownTiles_.fill(-1);
    shownSlots_.fill(Showstext);
    scratch_.reserve(160);
    changed_.reserve(64);
}

void Playfield::resetCanvasColours()
{
    // The brush is black throughout: nothing in the game ever sets another.
    textColour_ = White;
}

QRegion Playfield::changedRegion() const
{
    QRegion region;
    region.setRects(changed_.data(), static_cast<int>(changed_.size()));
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

bool Playfield::textLine(int index, int top, int right, QRgb colour, bool force)
{
    Line& line = lines_[index];
    if (!force && line.drawn && line.colour == colour && line.text == scratch_)
        return false;
    line.text = scratch_;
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
    const uchar* from = strip_.constBits() + (tile - 1) * Tile * sizeof(QRgb);
    const qsizetype stripLine = strip_.bytesPerLine();
    for (int row = 0; row < Tile; ++row, from += stripLine)
        std::memcpy(pixel(x, y + row), from, Tile * sizeof(QRgb));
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
            copyTile(tile, 20 + Tile * c, 20 + Tile * r);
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
            const QRect run(20 + Tile * begin, 20 + Tile * r, Tile * (c - begin), Tile);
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

void Playfield::Drawscreen(const Grid& grid, Gamestate& state, const Prefsdata& prefs)
{
    changed_.clear();
    // Detach once here, should the window hold a copy of the picture; every later write goes straight in.
    bits_ = image_.bits();
    bytesPerLine_ = image_.bytesPerLine();

    drawBoard(grid);

    const bool strategic = prefs.Style != 0;
    const bool showQueue = prefs.Style == 1;

    // What the queue column will put over x 600..620 of each slot this tick.
    std::array<int, Slotcount + 1> planned{};
    for (int s = 1; s <= Slotcount; ++s) {
        if (!showQueue)
            planned[s] = Filled;
        else if (s == Slotcount)
            planned[s] = Untouched;
        else
            planned[s] = s <= state.Blocksleft ? tileFor(state.Blockqueue[s]) : Filled;
    }
    // A line must be redrawn, even unchanged, where the column will leave it uncovered after covering it before.
    auto exposed = [&](int line) {
        const int s = slotUnder(line);
        return s != 0 && planned[s] == Untouched && shownSlots_[s] != Showstext;
    };
    auto drew = [&](int line, bool didDraw) {
        if (didDraw && slotUnder(line) != 0)
            shownSlots_[slotUnder(line)] = Showstext;
        return didDraw;
    };

    scratch_.assign("Score:");
    appendNumber(scratch_, state.Score);
    drew(0, textLine(0, Linetops[0], Textright, textColour_, exposed(0)));

    scratch_.assign("Next block:");
    if (drew(1, textLine(1, Linetops[1], Textright, textColour_, exposed(1))))
        shownNext_ = -1;
    if (const int next = tileFor(state.Blockqueue[0]); next != shownNext_) {
        copyTile(next, 520, 120);
        shownNext_ = next;
        changed_.emplace_back(520, 120, Tile, Tile);
    }

    if (prefs.training())
        scratch_.assign("Training mode active");
    else if (strategic)
        scratch_.assign("Strategic mode active");
    else {
        scratch_.assign("Countdown:");
        appendNumber(scratch_, state.Countdown);
    }
    drew(2, textLine(2, Linetops[2], Textright, textColour_, exposed(2)));

    textColour_ = warningColour(state);
    scratch_.assign("Blocks left:");
    appendNumber(scratch_, state.Blocksleft);
    drew(3, textLine(3, Linetops[3], Textright, textColour_, exposed(3)));
    textColour_ = White;

    scratch_.assign("Level:");
    appendNumber(scratch_, state.Level);
    drew(4, textLine(4, Linetops[4], Textright, textColour_, exposed(4)));

    scratch_.assign(strategic ? "Blocks to eliminate:" : "Blocks to next level:");
    appendNumber(scratch_, state.Target);
    drew(5, textLine(5, Linetops[5], Textright, textColour_, exposed(5)));

    const Highscoretable& table = prefs.currentTable();
    for (int n = 1; n <= Highscoreplaces; ++n) {
        const Highscoreentry& entry = table.place(n);
        scratch_.assign("High score ");
        appendNumber(scratch_, n);
        scratch_.append(" - ");
        scratch_.append(entry.name());
        scratch_.push_back(':');
        appendNumber(scratch_, entry.Points);
        textColour_ = rankColour(n);
        drew(5 + n, textLine(5 + n, Linetops[5 + n], Textright, textColour_, exposed(5 + n)));
    }

    if (state.Messagetimer > 0) {
        textColour_ = fadeColour(state.Messagetimer);
        scratch_.assign(state.Messagetext);
        textLine(Messageline, Linetops[Messageline], Messageright, textColour_, false);
        --state.Messagetimer;
    }

    textColour_ = White;

    for (int s = 1; s <= Slotcount; ++s) {
        const int want = planned[s];
        if (want == Untouched || want == shownSlots_[s])
            continue;
        const int top = 100 + Tile * s;
        if (want == Filled)
            fillBlack(600, top, Tile, Tile);
        else
            copyTile(want, 600, top);
        shownSlots_[s] = want;
        changed_.emplace_back(600, top, Tile, Tile);
    }
}

}  // namespace gyrell
