// SPDX-License-Identifier: GPL-3.0-or-later
// Test helpers that draw text lines with QPainter directly, independent of the playfield's text cache.
#include "textband.h"

#include <QFontMetrics>
#include <QPainter>

#include "gamefont.h"

namespace gyrell::testing {

QImage textBand(const QString& text, QRgb colour, int width, int height)
{
    QImage band(width, height, QImage::Format_RGB32);
    band.fill(Qt::black);
    QPainter painter(&band);
    painter.setFont(gameFont());
    painter.setPen(QColor(colour));
    painter.drawText(QPoint(2, 2 + QFontMetrics(gameFont()).ascent()), text);
    return band;
}

QImage cut(const QImage& image, const QRect& rect)
{
    return image.copy(rect).convertToFormat(QImage::Format_RGB32);
}

std::set<QRgb> coloursIn(const QImage& image, const QRect& rect)
{
    std::set<QRgb> colours;
    for (int y = rect.top(); y <= rect.bottom(); ++y)
        for (int x = rect.left(); x <= rect.right(); ++x)
            colours.insert(image.pixel(x, y));
    return colours;
}

}  // namespace gyrell::testing
