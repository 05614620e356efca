// SPDX-License-Identifier: GPL-3.0-or-later
// Number lines from cached pieces: rendering the pieces, checking each join once, and placing their runs.
#include "digitpieces.h"

#include <QFontMetrics>
#include <QPainter>
#include <QString>
#include <algorithm>
#include <cmath>
#include <utility>

#include "codepage.h"
#include "gamefont.h"
#include "panel.h"

namespace gyrell {
namespace {

QString displayed(std::string_view text) { return QString::fromStdString(nameToUtf8(text)); }

int pieceIndex(char c) { return c == '-' ? 10 : c - '0'; }

}  // namespace

Textband panelBand(const Scale& scale)
{
    Textband band;
    band.font = gameFont(scale.at(11));
    band.inset = scale.textInset();
    band.baseline = band.inset + QFontMetrics(band.font).ascent();
    band.width = scale.textRight() - scale.textLeft();
    band.height = scale.bandHeight();
    return band;
}

Textmask renderMask(QImage& canvas, const Textband& band, int left, std::string_view text)
{
    // The font is never antialiased, so every pixel is text or background and the line can later be drawn
    // in any colour from the runs alone.
    canvas.fill(Black);
    {
        QPainter painter(&canvas);
        painter.setFont(band.font);
        painter.setPen(QColor(White));
        painter.drawText(QPoint(left, band.baseline), displayed(text));
    }
    const int height = canvas.height();
    const int width = canvas.width();
    Textmask mask;
    mask.rowStart.resize(static_cast<std::size_t>(height) + 1);
    for (int y = 0; y < height; ++y) {
        mask.rowStart[y] = static_cast<std::uint16_t>(mask.runs.size());
        const auto* row = reinterpret_cast<const QRgb*>(canvas.constScanLine(y));
        const QRgb* const rowEnd = row + width;
        // The library's searches are unrolled: a text drawn whole spends most of its time here.
        for (const QRgb* at = row; (at = std::find_if(at, rowEnd, [](QRgb c) { return c != Black; })) != rowEnd;) {
            const QRgb* const runEnd = std::find(at, rowEnd, Black);
            mask.runs.push_back(static_cast<std::uint16_t>(at - row));
            mask.runs.push_back(static_cast<std::uint16_t>(runEnd - row));
            at = runEnd;
        }
    }
    mask.rowStart[height] = static_cast<std::uint16_t>(mask.runs.size());
    return mask;
}

Digitpieces::Digitpieces(const Textband& band)
    : band_(band), metrics_(band.font), margin_(std::max(4, band.font.pixelSize()))
{
    const int em = std::max(4, band.font.pixelSize());
    pieceCanvas_ = QImage(2 * margin_ + 2 * em, band.height, QImage::Format_RGB32);
    lineCanvas_ = QImage(2 * margin_ + band.width, band.height, QImage::Format_RGB32);
}

const Digitpieces::Piece& Digitpieces::digit(int k)
{
    Piece& piece = pieces_[k];
    if (piece.mask.rowStart.empty())
        piece = renderPiece(pieceCanvas_, std::string(1, k == Signpiece ? '-' : static_cast<char>('0' + k)));
    return piece;
}

Digitpieces::Piece Digitpieces::renderPiece(QImage& canvas, std::string_view text) const
{
    Piece piece;
    piece.mask = renderMask(canvas, band_, margin_, text);
    const qreal advance = metrics_.horizontalAdvance(displayed(text));
    piece.advance = static_cast<int>(std::lround(advance));
    // Between pen positions that are not whole pixels, a glyph lands where the rounding of the whole line
    // puts it, which a piece rendered alone cannot know.
    piece.whole = advance == piece.advance;
    return piece;
}

bool Digitpieces::place(const Textmask* lead, const Placed* pieces, int count, int width, Textmask& out)
{
    std::size_t most = lead ? lead->runs.size() : 0;
    for (int p = 0; p < count; ++p)
        most += pieces[p].piece->mask.runs.size();
    out.rowStart.resize(static_cast<std::size_t>(band_.height) + 1);
    out.runs.resize(most);
    std::uint16_t* const first = out.runs.data();
    std::uint16_t* at = first;
    for (int y = 0; y < band_.height; ++y) {
        std::uint16_t* const rowFirst = at;
        out.rowStart[y] = static_cast<std::uint16_t>(at - first);
        if (lead)
            at = std::copy(lead->runs.begin() + lead->rowStart[y], lead->runs.begin() + lead->rowStart[y + 1], at);
        // Runs that meet or overlap are one run, as a scan of the whole line finds them. Pieces come left
        // to right, so each run starts at or after the last one unless a glyph reaches far back to the left,
        // which no digit of the font does; such a line is drawn whole.
        for (int p = 0; p < count; ++p) {
            const Textmask& mask = pieces[p].piece->mask;
            const int shift = pieces[p].shift;
            for (int i = mask.rowStart[y]; i < mask.rowStart[y + 1]; i += 2) {
                const int begin = std::max(0, mask.runs[i] + shift);
                const int end = std::min(width, mask.runs[i + 1] + shift);
                if (begin >= end)
                    continue;
                if (at == rowFirst || begin > at[-1]) {
                    *at++ = static_cast<std::uint16_t>(begin);
                    *at++ = static_cast<std::uint16_t>(end);
                } else if (begin >= at[-2]) {
                    at[-1] = static_cast<std::uint16_t>(std::max<int>(end, at[-1]));
                } else {
                    return false;
                }
            }
        }
    }
    out.rowStart[band_.height] = static_cast<std::uint16_t>(at - first);
    out.runs.resize(static_cast<std::size_t>(at - first));
    return true;
}

Digitpieces::Join Digitpieces::check(std::string_view whole, const Piece& first, const Piece& second, QImage& canvas)
{
    if (!first.whole || !second.whole || metrics_.horizontalAdvance(displayed(whole)) != first.advance + second.advance)
        return Join::Whole;
    whole_ = renderMask(canvas, band_, margin_, whole);
    const Placed two[] = {{&first, 0}, {&second, first.advance}};
    Textmask composed;
    return place(nullptr, two, 2, canvas.width(), composed) && composed == whole_ ? Join::Composes : Join::Whole;
}

bool Digitpieces::joins(int first, int second)
{
    Join& join = pairs_[first][second];
    if (join == Join::Unknown) {
        const char pair[2] = {first == Signpiece ? '-' : static_cast<char>('0' + first),
                              second == Signpiece ? '-' : static_cast<char>('0' + second)};
        join = check(std::string_view(pair, 2), digit(first), digit(second), pieceCanvas_);
    }
    return join == Join::Composes;
}

bool Digitpieces::joins(Caption& caption, std::string_view text, int second)
{
    Join& join = caption.joins[second];
    if (join == Join::Unknown) {
        std::string whole(text);
        whole.push_back(second == Signpiece ? '-' : static_cast<char>('0' + second));
        join = check(whole, caption.piece, digit(second), lineCanvas_);
    }
    return join == Join::Composes;
}

Digitpieces::Caption& Digitpieces::caption(std::string_view text)
{
    // A new countdown value comes every tick, always after the same caption.
    if (last_ && text == lastText_)
        return *last_;
    lastText_.assign(text);
    last_ = &lookUp(text);
    return *last_;
}

Digitpieces::Caption& Digitpieces::lookUp(std::string_view text)
{
    if (auto found = captions_.find(std::string(text)); found != captions_.end())
        return found->second;
    // High-score captions carry names; a few dozen cover any table and its edits.
    if (captions_.size() >= 64)
        captions_.clear();
    return captions_.emplace(std::string(text), Caption()).first->second;
}

void Digitpieces::make(Caption& caption, std::string_view text)
{
    caption.piece = renderPiece(lineCanvas_, text);
    const Placed alone{&caption.piece, band_.inset - margin_};
    place(nullptr, &alone, 1, band_.width, caption.inBand);
    caption.made = true;
}

bool Digitpieces::compose(std::string_view captionText, std::string_view number, Textmask& out)
{
    constexpr int Most = 11;   // a sign and ten digits
    if (number.empty() || number.size() > Most)
        return false;
    Caption& first = caption(captionText);
    // A line whose number changes once, if at all (a high score, the target), is cheaper drawn whole
    // than its pieces are made and checked: only a caption seen again gets them.
    if (!first.seen) {
        first.seen = true;
        return false;
    }
    if (!first.made)
        make(first, captionText);
    if (!first.piece.whole)
        return false;
    Placed placed[Most];
    int count = 0;
    int pen = band_.inset + first.piece.advance;
    int previous = -1;
    for (const char c : number) {
        if (c != '-' && (c < '0' || c > '9'))
            return false;
        const int k = pieceIndex(c);
        if (!(previous < 0 ? joins(first, captionText, k) : joins(previous, k)))
            return false;
        placed[count++] = {&digit(k), pen - margin_};
        pen += pieces_[k].advance;
        previous = k;
    }
    return place(&first.inBand, placed, count, band_.width, out);
}

}  // namespace gyrell
