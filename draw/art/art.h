// SPDX-License-Identifier: GPL-3.0-or-later
// Shared pieces of the picture generator: colour arithmetic and the pictures it can draw.
#pragma once

#include <QColor>
#include <QImage>
#include <QPainter>
#include <QString>

#include "grid.h"
#include "scale.h"

namespace gyrell::art {

struct Rgb {
    double r, g, b;
};

inline constexpr Rgb White{255, 255, 255};
inline constexpr Rgb Black{0, 0, 0};
inline constexpr Rgb Frameblue{0, 99, 195};
inline constexpr Rgb Navyrim{0, 27, 55};

Rgb mix(Rgb a, Rgb b, double t);
Rgb scaled(Rgb a, double f);
QRgb toQRgb(Rgb c);
void put(QImage& image, int x, int y, Rgb c);
void put(QImage& image, int x, int y, QRgb c);

inline constexpr int Tilesize = Cellsize;

// The colour-cycle strip's tile k (0 to 10): the six colours in order, then from the first again.
inline constexpr int legendColour(int k) { return Code::Firstcolour + k % (Code::Lastcolour - Code::Firstcolour + 1); }

// Every picture is drawn for a scale in device pixels; at the scale of 1 it is the game's own picture.

// 320 by 21 at 1: sixteen tiles and the blue line under them.
QImage drawTileStrip(const Scale& scale = Scale());

// 640 by 400 at 1: frame, board well with the splash, legend and status panel. Needs the strip of the same
// scale for its tiles.
QImage drawBackground(const QImage& strip, const QString& titleFamily, const Scale& scale = Scale());

// 320 by 60 at 1, the help dialog's picture.
QImage drawHelpPicture(const QImage& strip, const QString& titleFamily, const Scale& scale = Scale());

// The application icon at one size (square).
QImage drawIcon(int size);

// Paints the icon as an s by s square at the origin, on any device (a picture or the scalable icon).
void paintIcon(QPainter& p, double s);

// The icon's plain form for desktops that tint icons to their theme: the frame and the four blocks in one
// colour, as an s by s square at the origin.
void paintSymbolicIcon(QPainter& p, double s, const QColor& colour);

// Copies tile k (1..16) of the strip with its top-left corner at (x, y); the tiles are as wide as the strip
// is sixteen times.
void copyTile(QImage& target, const QImage& strip, int k, int x, int y);

}  // namespace gyrell::art
