// SPDX-License-Identifier: GPL-3.0-or-later
// Colour arithmetic for the generator, rounded the same way everywhere so the pictures are reproducible.
#include "art.h"

#include <algorithm>
#include <cmath>

namespace gyrell::art {

// Nothing clamps t: 0 gives a, 1 gives b, and values beyond extrapolate. Fractions survive until
// toQRgb.
Rgb mix(Rgb a, Rgb b, double t)
{
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t};
}

Rgb scaled(Rgb a, double f)
{
    return {a.r * f, a.g * f, a.b * f};
}

QRgb toQRgb(Rgb c)
{
    // Rounds halves away from zero, then clamps, so 254.5 gives 255 and -3 gives 0.
    auto channel = [](double v) { return std::clamp(static_cast<int>(std::lround(v)), 0, 255); };
    return qRgb(channel(c.r), channel(c.g), channel(c.b));
}

void put(QImage& image, int x, int y, Rgb c)
{
    // Pixels outside the image are dropped, since setPixel needs valid coordinates.
    if (x >= 0 && y >= 0 && x < image.width() && y < image.height())
        image.setPixel(x, y, toQRgb(c));
}

void copyTile(QImage& target, const QImage& strip, int k, int x, int y)
{
    // Sixteen square tiles side by side, k counting from 1: in a 320-pixel strip, k = 13 starts at
    // x = 240.
    const int size = strip.width() / 16;
    for (int ty = 0; ty < size; ++ty)
        for (int tx = 0; tx < size; ++tx)
            if (x + tx >= 0 && y + ty >= 0 && x + tx < target.width() && y + ty < target.height())
                target.setPixel(x + tx, y + ty, strip.pixel((k - 1) * size + tx, ty));
}

}  // namespace gyrell::art
