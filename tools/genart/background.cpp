// SPDX-License-Identifier: GPL-3.0-or-later
// The background picture: blue frame, board well with the splash, colour-cycle legend and status panel.
#include "art.h"

#include <QFont>
#include <QPainter>
#include <QPainterPath>
#include <cmath>

namespace gyrell::art {
namespace {

const Rgb Bevellight{39, 147, 255};
const Rgb Bevelmid{0, 127, 255};
const Rgb Beveldark{0, 55, 111};

void fill(QImage& image, int left, int top, int right, int bottom, Rgb c)
{
    for (int y = top; y < bottom; ++y)
        for (int x = left; x < right; ++x)
            put(image, x, y, c);
}

// A two-pixel sunken edge just outside (left, top, right, bottom): shade above and left, light below and right.
void sunkenEdge(QImage& image, int left, int top, int right, int bottom)
{
    for (int i = 1; i <= 2; ++i) {
        const Rgb dark = i == 1 ? Navyrim : Beveldark;
        const Rgb light = i == 1 ? Bevellight : Bevelmid;
        for (int x = left - i; x < right + i; ++x) {
            put(image, x, top - i, dark);
            put(image, x, bottom - 1 + i, light);
        }
        for (int y = top - i; y < bottom + i; ++y) {
            put(image, left - i, y, dark);
            put(image, right - 1 + i, y, light);
        }
    }
}

// Whether pixel (x, y) lies in the rounded rectangle of inclusive corners (l, t)..(r, b) and the given radius.
bool inRounded(int x, int y, int l, int t, int r, int b, double radius)
{
    if (x < l || x > r || y < t || y > b)
        return false;
    const double px = x + 0.5, py = y + 0.5;
    const double cl = l + radius, cr = r + 1 - radius, ct = t + radius, cb = b + 1 - radius;
    const double dx = px < cl ? cl - px : (px > cr ? px - cr : 0);
    const double dy = py < ct ? ct - py : (py > cb ? py - cb : 0);
    return dx * dx + dy * dy <= radius * radius;
}

// Black panel with a one-pixel navy rim over (401,81)..(620,380), corners of radius 13.
void statusPanel(QImage& image)
{
    const int l = 401, t = 81, r = 620, b = 380;
    for (int y = t - 2; y <= b + 2; ++y) {
        for (int x = l - 2; x <= r + 2; ++x) {
            if (inRounded(x, y, l + 1, t + 1, r - 1, b - 1, 12))
                put(image, x, y, Black);
            else if (inRounded(x, y, l, t, r, b, 13))
                put(image, x, y, Navyrim);
            else if (inRounded(x, y, l - 1, t - 1, r + 1, b + 1, 14) && (x + y > l + b || x > r || y > b))
                put(image, x, y, Bevellight);   // a lit lip on the lower right makes the panel sit in the frame
        }
    }
}

void title(QImage& image, const QRect& box, const QString& family, int pixelSize, const QColor& colour)
{
    QPainter p(&image);
    p.setRenderHint(QPainter::TextAntialiasing, true);
    QFont font(family);
    font.setPixelSize(pixelSize);
    font.setBold(true);
    font.setHintingPreference(QFont::PreferFullHinting);
    p.setFont(font);
    p.setPen(QColor(0, 27, 55));
    p.drawText(box.translated(1, 2), Qt::AlignCenter, QStringLiteral("The Gyrell"));
    p.setPen(colour);
    p.drawText(box, Qt::AlignCenter, QStringLiteral("The Gyrell"));
}

// The splash in the board well: an empty board in its launcher ring, blocks winding outwards in the colour cycle.
void splash(QImage& image, const QImage& strip, const QString& family)
{
    const int cells = 18;
    for (int c = 0; c < cells; ++c)
        for (int r = 0; r < cells; ++r)
            copyTile(image, strip, c == 0 || r == 0 || c == cells - 1 || r == cells - 1 ? 16 : 13,
                     20 + 20 * c, 20 + 20 * r);

    // A square spiral from the centre with an empty lane between its arms, coloured in the cycle.
    int c = 9, r = 8, dc = 0, dr = -1, run = 1, colour = 0;
    for (int turn = 0; turn < 40; ++turn) {
        for (int i = 0; i < run; ++i) {
            c += dc;
            r += dr;
            const bool titleArea = r >= 7 && r <= 10 && c >= 3 && c <= 14;
            if (c >= 1 && c < cells - 1 && r >= 1 && r < cells - 1 && !titleArea)
                copyTile(image, strip, 1 + (colour / 2) % 6, 20 + 20 * c, 20 + 20 * r);
            ++colour;
        }
        const int t = dc;
        dc = -dr;
        dr = t;
        ++run;
    }

    // The title plate, a smaller twin of the status panel.
    const int l = 20 + 20 * 3 + 4, t = 20 + 20 * 7 + 4, rr = 20 + 20 * 15 - 5, b = 20 + 20 * 11 - 5;
    for (int y = t; y <= b; ++y)
        for (int x = l; x <= rr; ++x) {
            if (inRounded(x, y, l + 1, t + 1, rr - 1, b - 1, 8))
                put(image, x, y, Black);
            else if (inRounded(x, y, l, t, rr, b, 9))
                put(image, x, y, Bevellight);
        }
    title(image, QRect(l, t + 4, rr - l + 1, 40), family, 32, QColor(231, 247, 247));
    QPainter p(&image);
    QFont small(family);
    small.setPixelSize(11);
    small.setStyleStrategy(QFont::NoAntialias);
    small.setHintingPreference(QFont::PreferFullHinting);
    p.setFont(small);
    p.setPen(QColor(127, 207, 207));
    p.drawText(QRect(l, b - 24, rr - l + 1, 16), Qt::AlignCenter,
               QStringLiteral("F2  new game      F1  help"));
    p.end();

    // The well ends at 379; its last row and column belong to the board only.
    for (int i = 20; i < 380; ++i) {
        put(image, 379, i, Black);
        put(image, i, 379, Black);
    }
}

}  // namespace

QImage drawBackground(const QImage& strip, const QString& titleFamily)
{
    QImage image(640, 400, QImage::Format_RGB32);
    fill(image, 0, 0, 640, 400, Frameblue);

    // A raised frame: light inside the black outer ring at the top and left, dark at the bottom and right.
    for (int i = 1; i <= 2; ++i) {
        const Rgb light = i == 1 ? Bevellight : Bevelmid;
        const Rgb dark = i == 1 ? Navyrim : Beveldark;
        for (int x = i; x < 640 - i; ++x) {
            put(image, x, i, light);
            put(image, x, 399 - i, dark);
        }
        for (int y = i; y < 400 - i; ++y) {
            put(image, i, y, light);
            put(image, 639 - i, y, dark);
        }
    }
    for (int x = 0; x < 640; ++x) {
        put(image, x, 0, Black);
        put(image, x, 399, Black);
    }
    for (int y = 0; y < 400; ++y) {
        put(image, 0, y, Black);
        put(image, 639, y, Black);
    }

    sunkenEdge(image, 20, 20, 380, 380);
    fill(image, 20, 20, 379, 379, Black);
    splash(image, strip, titleFamily);

    sunkenEdge(image, 400, 20, 620, 40);
    static const int Legend[11] = {1, 2, 3, 4, 5, 6, 1, 2, 3, 4, 5};
    for (int k = 0; k < 11; ++k)
        copyTile(image, strip, Legend[k], 400 + 20 * k, 20);

    title(image, QRect(400, 44, 221, 34), titleFamily, 26, QColor(231, 247, 247));
    statusPanel(image);
    return image;
}

}  // namespace gyrell::art
