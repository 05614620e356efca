// SPDX-License-Identifier: GPL-3.0-or-later
// The six colour symbols, drawn in proportion to whatever face they are given.
#include "coloursymbols.h"

#include <QPainterPath>
#include <QPolygonF>
#include <algorithm>

#include "geometry.h"

namespace gyrell {

namespace {

// Face centres of the six colour tiles.
constexpr QRgb Faces[6] = {qRgb(103, 211, 103), qRgb(95, 191, 191), qRgb(103, 103, 211),
                           qRgb(191, 95, 191), qRgb(211, 103, 103), qRgb(255, 255, 0)};

// A tile's face lies inside its socket frame: two pixels in at the top left, one at the bottom right.
constexpr int Faceinset = 2;
constexpr int Facesize = Cellsize - 2 * Faceinset;

}  // namespace

QRgb symbolShade(int colour)
{
    const QRgb face = Faces[std::clamp(colour, 1, 6) - 1];
    // A quarter of the face's light keeps the hue and gives 3.8:1 on the darkest face, blue.
    return qRgb(qRed(face) / 4, qGreen(face) / 4, qBlue(face) / 4);
}

void drawColourSymbol(QPainter& painter, int colour, const QRectF& face)
{
    if (colour < 1 || colour > 6) return;
    const qreal size = std::min(face.width(), face.height());
    const QPointF c = face.center();
    const qreal r = size * 0.34;        // half the symbol's extent
    const qreal stroke = size * 0.16;
    const QColor shade(symbolShade(colour));
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, size > 24);
    QPen pen(shade, stroke, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin);
    switch (colour) {
    case 1:   // ring
        painter.setPen(pen);
        painter.setBrush(Qt::NoBrush);
        painter.drawEllipse(c, r - stroke / 2, r - stroke / 2);
        break;
    case 2:   // triangle, filled, pointing up
        painter.setPen(Qt::NoPen);
        painter.setBrush(shade);
        painter.drawPolygon(QPolygonF({QPointF(c.x(), c.y() - r), QPointF(c.x() + r, c.y() + r * 0.8),
                                       QPointF(c.x() - r, c.y() + r * 0.8)}));
        break;
    case 3:   // square outline
        painter.setPen(pen);
        painter.setBrush(Qt::NoBrush);
        painter.drawRect(QRectF(c.x() - r + stroke / 2, c.y() - r + stroke / 2, 2 * r - stroke, 2 * r - stroke));
        break;
    case 4:   // diamond, filled
        painter.setPen(Qt::NoPen);
        painter.setBrush(shade);
        painter.drawPolygon(QPolygonF({QPointF(c.x(), c.y() - r), QPointF(c.x() + r, c.y()), QPointF(c.x(), c.y() + r),
                                       QPointF(c.x() - r, c.y())}));
        break;
    case 5: {   // diagonal cross
        painter.setPen(pen);
        const qreal d = r - stroke / 2;
        painter.drawLine(QPointF(c.x() - d, c.y() - d), QPointF(c.x() + d, c.y() + d));
        painter.drawLine(QPointF(c.x() + d, c.y() - d), QPointF(c.x() - d, c.y() + d));
        break;
    }
    case 6:   // three horizontal bars
        painter.setPen(Qt::NoPen);
        painter.setBrush(shade);
        for (int i = -1; i <= 1; ++i)
            painter.drawRect(QRectF(c.x() - r, c.y() + i * r * 0.75 - stroke / 2, 2 * r, stroke));
        break;
    }
    painter.restore();
}

QImage withColourSymbols(const QImage& strip)
{
    QImage out = strip.convertToFormat(QImage::Format_RGB32);
    QPainter painter(&out);
    // Sixteen tiles side by side; the strip is taller than a tile by the line under them, so its height is
    // no tile's size.
    const double cell = out.width() / 16;
    const double inset = Faceinset * cell / Cellsize;
    const double face = Facesize * cell / Cellsize;
    for (int colour = 1; colour <= 6; ++colour)
        drawColourSymbol(painter, colour, QRectF((colour - 1) * cell + inset, inset, face, face));
    return out;
}

}  // namespace gyrell
