// SPDX-License-Identifier: GPL-3.0-or-later
// A symbol for each of the six block colours, so that blocks can be told apart without telling colours apart.
#pragma once

#include <QImage>
#include <QPainter>
#include <QRectF>

namespace gyrell {

// The symbol's colour: a dark shade of the block's own face colour, at least 3:1 against it.
QRgb symbolShade(int colour);

// Draws the symbol of colour 1..6 (ring, triangle, square, diamond, cross, bars) into a block's face
// rectangle of any size; any other code draws nothing.
void drawColourSymbol(QPainter& painter, int colour, const QRectF& face);

// The tile strip with the symbol drawn on the face of each colour tile; every other pixel as given.
QImage withColourSymbols(const QImage& strip);

}  // namespace gyrell
