// SPDX-License-Identifier: GPL-3.0-or-later
// The tile strip: sixteen 20-pixel tiles in blue sockets, drawn pixel by pixel so every edge stays crisp.
#include "art.h"

#include <algorithm>
#include <cmath>

namespace gyrell::art {
namespace {

enum class Face { Raised, Flat, Empty, Sunken };

struct Tilestyle {
    Face face;
    Rgb centre;     // the exact colour at tile pixel (10, 10)
    Rgb rim;        // the outermost ring of the face
    Rgb outer;      // tile 6 only: the colour the face runs to away from its centre
};

Rgb grey(double v) { return {v, v, v}; }

// Tiles 1..16. Rims are darker shades of the face, except where a tile asks for its own.
const Tilestyle Styles[16] = {
    {Face::Raised, {103, 211, 103}, {23, 83, 23}, {}},
    {Face::Raised, {95, 191, 191}, {15, 75, 79}, {}},
    {Face::Raised, {103, 103, 211}, {27, 27, 99}, {}},
    {Face::Raised, {191, 95, 191}, {79, 19, 83}, {}},
    {Face::Raised, {211, 103, 103}, {95, 19, 19}, {}},
    {Face::Raised, {255, 255, 0}, {175, 71, 0}, {255, 143, 0}},
    {Face::Raised, grey(103), grey(39), {}},
    {Face::Raised, grey(143), grey(67), {}},
    {Face::Raised, grey(187), grey(99), {}},
    {Face::Raised, grey(231), grey(143), {}},
    {Face::Raised, grey(255), grey(187), {}},
    {Face::Flat, White, White, {}},
    {Face::Empty, {0, 0, 155}, Black, {}},
    {Face::Sunken, {231, 247, 247}, {99, 167, 175}, {}},
    {Face::Sunken, {187, 231, 231}, {63, 143, 151}, {}},
    {Face::Sunken, {127, 207, 207}, {0, 91, 99}, {}},
};

// The socket every tile shares: dark top bar, bright left bar, navy groove, lit bottom and right edges.
bool socketPixel(int x, int y, Rgb& out)
{
    const Rgb brightTop{0, 127, 255}, brightEnd{0, 111, 227};
    const Rgb darkBar{0, 83, 167}, darkJoint{0, 71, 139};
    const Rgb grooveDeep = Navyrim, grooveLight{0, 55, 111};
    const Rgb litStart{39, 147, 255}, litEnd{167, 211, 255};
    if (x == 0) {
        out = (y == 0 || y == 19) ? brightEnd : brightTop;
        return true;
    }
    if (y == 0) {
        out = (x == 1 || x == 19) ? darkJoint : darkBar;
        return true;
    }
    if (x == 19) {
        out = mix(litStart, litEnd, (y - 1) / 18.0);
        return true;
    }
    if (y == 19) {
        out = mix(litStart, litEnd, (x - 1) / 18.0);
        return true;
    }
    if (x == 1) {
        out = mix(grooveDeep, grooveLight, (y - 1) / 17.0);
        return true;
    }
    if (y == 1) {
        out = mix(grooveDeep, grooveLight, (x - 1) / 17.0);
        return true;
    }
    return false;
}

// The face colour before bevelling; only tile 6 runs from its yellow centre to an orange edge.
Rgb baseAt(const Tilestyle& s, int u, int v)
{
    if (s.outer.r == 0 && s.outer.g == 0 && s.outer.b == 0)
        return s.centre;
    const double d = std::hypot(u - 8, v - 8) / 8.0;
    return mix(s.centre, s.outer, std::min(1.0, std::pow(d, 1.6)));
}

// Ring index of a face pixel (0 outermost) and whether it lies on the upper-left half of that ring.
int ringOf(int u, int v) { return std::min(std::min(u, v), std::min(16 - u, 16 - v)); }
bool upperLeft(int u, int v) { return std::min(u, v) <= std::min(16 - u, 16 - v) && u + v < 16; }

Rgb raisedFace(const Tilestyle& s, int u, int v)
{
    const Rgb base = baseAt(s, u, v);
    const int ring = ringOf(u, v);
    const bool lit = upperLeft(u, v);
    if (ring == 0)
        return s.rim;
    if (ring == 1)
        return lit ? mix(base, White, 0.72) : mix(base, s.rim, 0.55);
    if (ring == 2)
        return lit ? mix(base, White, 0.32) : mix(base, s.rim, 0.25);
    // Light falls from the upper left: brighter before the diagonal through the centre, darker after it.
    const double d = ((u - 8) + (v - 8)) / 10.0;
    Rgb c = d < 0 ? mix(base, White, -d * 0.22) : mix(base, s.rim, d * 0.22);
    const double gloss = std::max(0.0, 1.0 - ((u - 5.0) * (u - 5.0) + (v - 5.0) * (v - 5.0)) / 6.0);
    return mix(c, White, gloss * 0.85);
}

Rgb emptyFace(int u, int v)
{
    // Near black at the upper left, brightening to (0,0,155) in the lower-right corner.
    const double t = (u + v) / 32.0;
    Rgb c{0, 0, 6 + 149 * std::pow(t, 1.7)};
    if (ringOf(u, v) == 0 && upperLeft(u, v))
        c = scaled(c, 0.45);
    return c;
}

Rgb sunkenFace(const Tilestyle& s, int u, int v)
{
    const Rgb base = s.centre;
    const int ring = ringOf(u, v);
    const bool shaded = upperLeft(u, v);
    if (ring == 0)
        return shaded ? s.rim : mix(base, White, 0.6);
    if (ring == 1)
        return shaded ? mix(base, s.rim, 0.5) : mix(base, White, 0.3);
    // The shade falls inwards from the upper left, so the face reads as a hollow.
    const double d = ((u - 8) + (v - 8)) / 12.0;
    Rgb c = d < 0 ? mix(base, s.rim, -d * 0.35) : mix(base, White, d * 0.25);
    const double spot = std::max(0.0, 1.0 - ((u - 12.0) * (u - 12.0) + (v - 12.0) * (v - 12.0)) / 5.0);
    return mix(c, White, spot * 0.9);
}

void drawTile(QImage& strip, int k)
{
    const Tilestyle& s = Styles[k - 1];
    const int left = (k - 1) * Tilesize;
    for (int y = 0; y < Tilesize; ++y) {
        for (int x = 0; x < Tilesize; ++x) {
            Rgb c;
            if (!socketPixel(x, y, c)) {
                const int u = x - 2, v = y - 2;
                switch (s.face) {
                case Face::Raised: c = raisedFace(s, u, v); break;
                case Face::Flat: c = White; break;
                case Face::Empty: c = emptyFace(u, v); break;
                case Face::Sunken: c = sunkenFace(s, u, v); break;
                }
            }
            put(strip, left + x, y, c);
        }
    }
    if (s.face != Face::Empty)
        put(strip, left + 10, 10, s.centre);   // the centre is exact whatever the shading rounds to
}

}  // namespace

QImage drawTileStrip()
{
    QImage strip(16 * Tilesize, Tilesize + 1, QImage::Format_RGB32);
    for (int k = 1; k <= 16; ++k)
        drawTile(strip, k);
    // The line under the tiles is never copied to the board.
    for (int x = 0; x < strip.width(); ++x)
        put(strip, x, Tilesize, x % Tilesize == 0 ? Rgb{0, 111, 227} : Rgb{0, 127, 255});
    return strip;
}

}  // namespace gyrell::art
