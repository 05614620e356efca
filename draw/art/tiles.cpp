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

// The socket every tile shares: dark top bar, bright left bar, navy groove, lit bottom and right edges; each
// edge is `b` device pixels wide in a tile of `size`.
bool socketPixel(int x, int y, int size, int b, Rgb& out)
{
    const Rgb brightTop{0, 127, 255}, brightEnd{0, 111, 227};
    const Rgb darkBar{0, 83, 167}, darkJoint{0, 71, 139};
    const Rgb grooveDeep = Navyrim, grooveLight{0, 55, 111};
    const Rgb litStart{39, 147, 255}, litEnd{167, 211, 255};
    const int last = size - b;   // first pixel of the lit edges
    if (x < b) {
        out = (y < b || y >= last) ? brightEnd : brightTop;
        return true;
    }
    if (y < b) {
        out = ((x >= b && x < 2 * b) || x >= last) ? darkJoint : darkBar;
        return true;
    }
    if (x >= last) {
        out = mix(litStart, litEnd, (y - b) / double(size - 1 - b));
        return true;
    }
    if (y >= last) {
        out = mix(litStart, litEnd, (x - b) / double(size - 1 - b));
        return true;
    }
    if (x < 2 * b) {
        out = mix(grooveDeep, grooveLight, (y - b) / double(size - 2 * b - 1));
        return true;
    }
    if (y < 2 * b) {
        out = mix(grooveDeep, grooveLight, (x - b) / double(size - 2 * b - 1));
        return true;
    }
    return false;
}

// The face colour before bevelling; only tile 6 runs from its yellow centre to an orange edge.
Rgb baseAt(const Tilestyle& s, double u, double v)
{
    if (s.outer.r == 0 && s.outer.g == 0 && s.outer.b == 0)
        return s.centre;
    const double d = std::hypot(u - 8, v - 8) / 8.0;
    return mix(s.centre, s.outer, std::min(1.0, std::pow(d, 1.6)));
}

// Where a face pixel lies: u and v in the 17-pixel face of a 20-pixel tile (continuous at other sizes),
// the ring of the bevel it falls in (0 outermost) and whether it is on the upper-left half of that ring.
struct Facepoint {
    double u, v;
    int ring;
    bool upperLeft;
};

Rgb raisedFace(const Tilestyle& s, const Facepoint& p)
{
    const double u = p.u, v = p.v;
    const Rgb base = baseAt(s, u, v);
    const int ring = p.ring;
    const bool lit = p.upperLeft;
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

Rgb emptyFace(const Facepoint& p)
{
    // Near black at the upper left, brightening to (0,0,155) in the lower-right corner.
    const double t = std::min(1.0, (p.u + p.v) / 32.0);
    Rgb c{0, 0, 6 + 149 * std::pow(t, 1.7)};
    if (p.ring == 0 && p.upperLeft)
        c = scaled(c, 0.45);
    return c;
}

Rgb sunkenFace(const Tilestyle& s, const Facepoint& p)
{
    const double u = p.u, v = p.v;
    const Rgb base = s.centre;
    const int ring = p.ring;
    const bool shaded = p.upperLeft;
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

void drawTile(QImage& strip, int k, int size, int b)
{
    const Tilestyle& s = Styles[k - 1];
    const int left = (k - 1) * size;
    const double toTile = 20.0 / size;
    const int last = size - 3 * b - 1;   // the face's last pixel, counted from its first
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            Rgb c;
            if (!socketPixel(x, y, size, b, c)) {
                const int fx = x - 2 * b, fy = y - 2 * b;
                const Facepoint p{(x + 0.5) * toTile - 2.5, (y + 0.5) * toTile - 2.5,
                                  std::min(std::min(fx, fy), std::min(last - fx, last - fy)) / b,
                                  std::min(fx, fy) <= std::min(last - fx, last - fy) && fx + fy < last};
                switch (s.face) {
                case Face::Raised: c = raisedFace(s, p); break;
                case Face::Flat: c = White; break;
                case Face::Empty: c = emptyFace(p); break;
                case Face::Sunken: c = sunkenFace(s, p); break;
                }
            }
            put(strip, left + x, y, c);
        }
    }
    // The centre is exact whatever the shading rounds to: every device pixel of tile pixel (10, 10).
    if (s.face == Face::Empty)
        return;
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x)
            if (int((x + 0.5) * toTile) == 10 && int((y + 0.5) * toTile) == 10)
                put(strip, left + x, y, s.centre);
}

}  // namespace

QImage drawTileStrip(const Scale& scale)
{
    const int size = scale.cell();
    const int b = scale.unit();
    QImage strip(16 * size, size + b, QImage::Format_RGB32);
    for (int k = 1; k <= 16; ++k)
        drawTile(strip, k, size, b);
    // The line under the tiles is never copied to the board.
    for (int y = size; y < size + b; ++y)
        for (int x = 0; x < strip.width(); ++x)
            put(strip, x, y, x % size < b ? Rgb{0, 111, 227} : Rgb{0, 127, 255});
    return strip;
}

}  // namespace gyrell::art
