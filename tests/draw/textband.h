// SPDX-License-Identifier: GPL-3.0-or-later
// Test helpers: a text line drawn the plain way, and the colours found in a part of a picture.
#pragma once

#include <QImage>
#include <QRect>
#include <QString>
#include <set>

namespace gyrell::testing {

// An opaque line as the drawing rules describe it: the clip rectangle filled black, the text in the colour with
// its top-left corner two pixels in from the left and two below the top. Returned as a picture of the rectangle.
QImage textBand(const QString& text, QRgb colour, int width = 200, int height = 19);

// The picture `image` cut to `rect`.
QImage cut(const QImage& image, const QRect& rect);

std::set<QRgb> coloursIn(const QImage& image, const QRect& rect);

}  // namespace gyrell::testing
