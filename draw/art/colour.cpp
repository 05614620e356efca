// SPDX-License-Identifier: GPL-3.0-or-later
// Colour arithmetic for the generator, rounded the same way everywhere so the pictures are reproducible.
#include "art.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace gyrell::art {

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
    auto channel = [](double v) { return std::clamp(static_cast<int>(std::lround(v)), 0, 255); };
    return qRgb(channel(c.r), channel(c.g), channel(c.b));
}

void put(QImage& image, int x, int y, Rgb c)
{
    put(image, x, y, toQRgb(c));
}

void put(QImage& image, int x, int y, QRgb c)
{
    // Straight into the row: the pictures at three times the size have nine times the pixels to start with.
    if (x >= 0 && y >= 0 && x < image.width() && y < image.height())
        reinterpret_cast<QRgb*>(image.scanLine(y))[x] = c;
}

void copyTile(QImage& target, const QImage& strip, int k, int x, int y)
{
    const int size = strip.width() / 16;
    const int left = std::max(x, 0), right = std::min(x + size, target.width());
    if (left >= right)
        return;
    for (int ty = std::max(0, -y); ty < size && y + ty < target.height(); ++ty)
        std::memcpy(reinterpret_cast<QRgb*>(target.scanLine(y + ty)) + left,
                    reinterpret_cast<const QRgb*>(strip.constScanLine(ty)) + (k - 1) * size + (left - x),
                    sizeof(QRgb) * static_cast<std::size_t>(right - left));
}

}  // namespace gyrell::art
