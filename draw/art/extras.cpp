// SPDX-License-Identifier: GPL-3.0-or-later
// The help dialog's picture and the application icon, in the style of the board.
#include "art.h"

#include <QFont>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

namespace gyrell::art {

// The strip must be drawn for the same scale: copyTile takes the tile width from the strip, while
// the positions here come from sc.cell().
QImage drawHelpPicture(const QImage& strip, const QString& titleFamily, const Scale& sc)
{
    // A 32-bit format is needed because copyTile copies whole rows of QRgb values straight into
    // the image.
    QImage image(sc.at(320), sc.at(60), QImage::Format_RGB32);
    image.fill(toQRgb(Frameblue));
    // Three by three blocks at each end, in the colour cycle, on the board's lattice.
    static const int Left[9] = {1, 2, 3, 6, 13, 4, 5, 4, 3};
    // Read row by row, so index 5 is the right column of the middle row; index 4, the centre,
    // holds tile 13, the empty socket.
    static const int Right[9] = {3, 4, 5, 2, 13, 6, 1, 2, 1};
    const int cell = sc.cell();
    for (int i = 0; i < 9; ++i) {
        copyTile(image, strip, Left[i], (i % 3) * cell, (i / 3) * cell);
        // Counted back from the right edge, so the block ends flush with it even where the cell
        // was rounded down; at a scale of 1 it starts at 320 - 60 = 260.
        copyTile(image, strip, Right[i], image.width() - 3 * cell + (i % 3) * cell, (i / 3) * cell);
    }
    // The title on a black plate with a navy rim, like the status panel.
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing, true);
    // A pen straddles its outline, so half its width is added to keep the rim on whole pixels: at
    // 1 the outline starts at 66.5 and the rim covers 66 to 67.
    const double half = sc.unit() / 2.0;
    p.setPen(QPen(QColor(0, 27, 55), sc.unit()));
    p.setBrush(Qt::black);
    p.drawRoundedRect(QRectF(sc.at(66) + half, sc.at(6) + half, sc.at(187), sc.at(47)), 9 * sc.factor(),
                      9 * sc.factor());
    QFont font(titleFamily);
    font.setPixelSize(sc.at(30));
    font.setBold(true);
    font.setHintingPreference(QFont::PreferFullHinting);
    p.setFont(font);
    p.setPen(QColor(0, 71, 139));
    // The blue copy, two picture pixels lower and to the right, must come first so that the light
    // title covers it and leaves only a shadow.
    p.drawText(QRect(sc.at(68), sc.at(10), sc.at(185), sc.at(40)), Qt::AlignCenter, QStringLiteral("The Gyrell"));
    p.setPen(QColor(231, 247, 247));
    p.drawText(QRect(sc.at(66), sc.at(8), sc.at(185), sc.at(40)), Qt::AlignCenter, QStringLiteral("The Gyrell"));
    return image;
}

namespace {

void glossyBlock(QPainter& p, const QRectF& r, const QColor& face, const QColor& rim)
{
    const double radius = r.width() * 0.16;
    p.setPen(Qt::NoPen);
    p.setBrush(rim);
    p.drawRoundedRect(r, radius, radius);
    // At least one unit of rim stays visible on tiny blocks: a width of 5.76 would give only 0.46.
    const double inset = std::max(1.0, r.width() * 0.08);
    const QRectF inner = r.adjusted(inset, inset, -inset, -inset);
    QLinearGradient shade(inner.topLeft(), inner.bottomRight());
    shade.setColorAt(0, face.lighter(150));
    shade.setColorAt(0.5, face);
    shade.setColorAt(1, face.darker(135));
    p.setBrush(shade);
    p.drawRoundedRect(inner, radius * 0.7, radius * 0.7);
    // The highlight fades to nothing 0.35 of the width from its centre, at 0.65, just where the
    // ellipse below ends on the right, so no edge shows there.
    QRadialGradient gloss(inner.left() + inner.width() * 0.3, inner.top() + inner.height() * 0.3,
                          inner.width() * 0.35);
    gloss.setColorAt(0, QColor(255, 255, 255, 220));
    gloss.setColorAt(1, QColor(255, 255, 255, 0));
    p.setBrush(gloss);
    p.drawEllipse(inner.adjusted(0, 0, -inner.width() * 0.35, -inner.height() * 0.35));
}

}  // namespace

void paintIcon(QPainter& p, double s)
{
    p.setRenderHint(QPainter::Antialiasing, true);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 27, 55));
    p.drawRoundedRect(QRectF(0, 0, s, s), s * 0.18, s * 0.18);
    QLinearGradient frame(0, 0, s, s);
    frame.setColorAt(0, QColor(39, 147, 255));
    frame.setColorAt(1, QColor(0, 71, 139));
    p.setBrush(frame);
    const double edge = std::max(1.0, s / 32);
    p.drawRoundedRect(QRectF(edge, edge, s - 2 * edge, s - 2 * edge), s * 0.16, s * 0.16);

    // Four blocks: green, blue, red and the orange-yellow one, the corners of the colour cycle.
    const double pad = s * 0.12, gap = s * 0.04;
    // Two pads, two cells and the gap fill the side exactly: for s = 100, 24 + 72 + 4, with blocks
    // starting at 12 and 52.
    const double cell = (s - 2 * pad - gap) / 2;
    const QColor faces[4] = {{103, 211, 103}, {103, 103, 211}, {211, 103, 103}, {255, 223, 0}};
    const QColor rims[4] = {{23, 83, 23}, {27, 27, 99}, {95, 19, 19}, {175, 71, 0}};
    for (int i = 0; i < 4; ++i) {
        const QRectF r(pad + (i % 2) * (cell + gap), pad + (i / 2) * (cell + gap), cell, cell);
        glossyBlock(p, r, faces[i], rims[i]);
    }
}

void paintSymbolicIcon(QPainter& p, double s, const QColor& colour)
{
    p.setRenderHint(QPainter::Antialiasing, true);
    p.setPen(Qt::NoPen);
    p.setBrush(colour);
    // The frame as a ring, one sixteenth wide, around the same four blocks as the full icon.
    QPainterPath frame;
    // With the odd-even rule the inner rectangle, enclosed twice, becomes a hole, so whatever lies
    // beneath shows through.
    frame.setFillRule(Qt::OddEvenFill);
    const double edge = s / 16;
    frame.addRoundedRect(QRectF(0, 0, s, s), s * 0.18, s * 0.18);
    frame.addRoundedRect(QRectF(edge, edge, s - 2 * edge, s - 2 * edge), s * 0.12, s * 0.12);
    p.drawPath(frame);
    // These fractions fall on whole pixels at 16: pad 3, gap 2, cell 4, with blocks at 3 and 9.
    const double pad = s * 3 / 16, gap = s / 8;
    const double cell = (s - 2 * pad - gap) / 2;
    for (int i = 0; i < 4; ++i)
        p.drawRoundedRect(QRectF(pad + (i % 2) * (cell + gap), pad + (i / 2) * (cell + gap), cell, cell),
                          cell * 0.2, cell * 0.2);
}

QImage drawIcon(int size)
{
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    // A new QImage holds undefined pixels, and the icon's rounded corners leave some unpainted, so
    // they are cleared first.
    image.fill(Qt::transparent);
    QPainter p(&image);
    paintIcon(p, size);
    return image;
}

}  // namespace gyrell::art
