// SPDX-License-Identifier: GPL-3.0-or-later
// The background picture: blue frame, board well with the splash, colour-cycle legend and status panel.
#include "art.h"

#include <QFont>
#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <cmath>

namespace gyrell::art {
namespace {

const Rgb Bevellight{39, 147, 255};
const Rgb Bevelmid{0, 127, 255};
const Rgb Beveldark{0, 55, 111};

void fill(QImage& image, int left, int top, int right, int bottom, Rgb c)
{
    const QRgb pixel = toQRgb(c);
    left = std::max(left, 0);
    right = std::min(right, image.width());
    for (int y = std::max(top, 0); y < std::min(bottom, image.height()) && left < right; ++y) {
        QRgb* row = reinterpret_cast<QRgb*>(image.scanLine(y));
        std::fill(row + left, row + right, pixel);
    }
}

// A sunken edge of two rings, each `b` pixels wide, just outside (left, top, right, bottom): shade above and
// left, light below and right.
void sunkenEdge(QImage& image, int left, int top, int right, int bottom, int b)
{
    for (int i = 1; i <= 2; ++i) {
        const Rgb dark = i == 1 ? Navyrim : Beveldark;
        const Rgb light = i == 1 ? Bevellight : Bevelmid;
        for (int o = (i - 1) * b + 1; o <= i * b; ++o) {
            for (int x = left - o; x < right + o; ++x) {
                put(image, x, top - o, dark);
                put(image, x, bottom - 1 + o, light);
            }
            for (int y = top - o; y < bottom + o; ++y) {
                put(image, left - o, y, dark);
                put(image, right - 1 + o, y, light);
            }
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

// Black panel with a navy rim over the panel's place, corners of radius 13.
void statusPanel(QImage& image, const Scale& sc)
{
    const int u = sc.unit();
    const double radius = 13 * sc.factor();
    const int l = sc.at(Panelleft), t = sc.at(Paneltop), r = sc.at(Panelright) - 1, b = sc.at(Panelbottom) - 1;
    const QRgb black = toQRgb(Black), navy = toQRgb(Navyrim), lit = toQRgb(Bevellight);
    for (int y = t - 2 * u; y <= b + 2 * u; ++y) {
        for (int x = l - 2 * u; x <= r + 2 * u; ++x) {
            if (inRounded(x, y, l + u, t + u, r - u, b - u, radius - u))
                put(image, x, y, black);
            else if (inRounded(x, y, l, t, r, b, radius))
                put(image, x, y, navy);
            else if (inRounded(x, y, l - u, t - u, r + u, b + u, radius + u) && (x + y > l + b || x > r || y > b))
                put(image, x, y, lit);   // a lit lip on the lower right makes the panel sit in the frame
        }
    }
}

void title(QImage& image, const QRect& box, const QString& family, int pixelSize, const QColor& colour,
           const Scale& sc)
{
    QPainter p(&image);
    p.setRenderHint(QPainter::TextAntialiasing, true);
    QFont font(family);
    font.setPixelSize(pixelSize);
    font.setBold(true);
    font.setHintingPreference(QFont::PreferFullHinting);
    p.setFont(font);
    p.setPen(QColor(0, 27, 55));
    p.drawText(box.translated(sc.at(1), sc.at(2)), Qt::AlignCenter, QStringLiteral("The Gyrell"));
    p.setPen(colour);
    p.drawText(box, Qt::AlignCenter, QStringLiteral("The Gyrell"));
}

// The splash in the board well: an empty board in its launcher ring, blocks winding outwards in the colour cycle.
void splash(QImage& image, const QImage& strip, const QString& family, const Scale& sc)
{
    const int cells = Ringcells;
    for (int c = 0; c < cells; ++c)
        for (int r = 0; r < cells; ++r)
            copyTile(image, strip, c == 0 || r == 0 || c == cells - 1 || r == cells - 1 ? 16 : 13,
                     sc.cellLeft(c), sc.cellTop(r));

    // A square spiral from the centre with an empty lane between its arms, coloured in the cycle.
    int c = 9, r = 8, dc = 0, dr = -1, run = 1, colour = 0;
    for (int turn = 0; turn < 40; ++turn) {
        for (int i = 0; i < run; ++i) {
            c += dc;
            r += dr;
            const bool titleArea = r >= 7 && r <= 10 && c >= 3 && c <= 14;
            if (c >= 1 && c < cells - 1 && r >= 1 && r < cells - 1 && !titleArea)
                copyTile(image, strip, 1 + (colour / 2) % 6, sc.cellLeft(c), sc.cellTop(r));
            ++colour;
        }
        const int t = dc;
        dc = -dr;
        dr = t;
        ++run;
    }

    // The title plate, a smaller twin of the status panel.
    const int u = sc.unit();
    const double radius = 9 * sc.factor();
    const int l = sc.cellLeft(3) + sc.at(4), t = sc.cellTop(7) + sc.at(4), rr = sc.cellLeft(15) - sc.at(5),
              b = sc.cellTop(11) - sc.at(5);
    for (int y = t; y <= b; ++y)
        for (int x = l; x <= rr; ++x) {
            if (inRounded(x, y, l + u, t + u, rr - u, b - u, radius - u))
                put(image, x, y, Black);
            else if (inRounded(x, y, l, t, rr, b, radius))
                put(image, x, y, Bevellight);
        }
    title(image, QRect(l, t + sc.at(4), rr - l + 1, sc.at(40)), family, sc.at(32), QColor(231, 247, 247), sc);
    QPainter p(&image);
    QFont small(family);
    small.setPixelSize(sc.at(11));
    small.setStyleStrategy(QFont::NoAntialias);
    small.setHintingPreference(QFont::PreferFullHinting);
    p.setFont(small);
    p.setPen(QColor(127, 207, 207));
    p.drawText(QRect(l, b - sc.at(24), rr - l + 1, sc.at(16)), Qt::AlignCenter,
               QStringLiteral("F2  new game      F1  help"));
    p.end();

    // The well ends one line short of the board; its last rows and columns belong to the board only.
    for (int w = sc.boardEnd() - u; w < sc.boardEnd(); ++w)
        for (int i = sc.cell(); i < sc.boardEnd(); ++i) {
            put(image, w, i, Black);
            put(image, i, w, Black);
        }
}

}  // namespace

QImage drawBackground(const QImage& strip, const QString& titleFamily, const Scale& sc)
{
    const QSize size = sc.pictureSize();
    const int width = size.width(), height = size.height(), u = sc.unit();
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(toQRgb(Frameblue));

    // A raised frame: light inside the black outer ring at the top and left, dark at the bottom and right.
    for (int i = 1; i <= 2; ++i) {
        const Rgb light = i == 1 ? Bevellight : Bevelmid;
        const Rgb dark = i == 1 ? Navyrim : Beveldark;
        for (int o = i * u; o < (i + 1) * u; ++o) {
            for (int x = o; x < width - o; ++x) {
                put(image, x, o, light);
                put(image, x, height - 1 - o, dark);
            }
            for (int y = o; y < height - o; ++y) {
                put(image, o, y, light);
                put(image, width - 1 - o, y, dark);
            }
        }
    }
    for (int o = 0; o < u; ++o) {
        for (int x = 0; x < width; ++x) {
            put(image, x, o, Black);
            put(image, x, height - 1 - o, Black);
        }
        for (int y = 0; y < height; ++y) {
            put(image, o, y, Black);
            put(image, width - 1 - o, y, Black);
        }
    }

    const int board = sc.boardEnd();
    sunkenEdge(image, sc.cell(), sc.cell(), board, board, u);
    fill(image, sc.cell(), sc.cell(), board - u, board - u, Black);
    splash(image, strip, titleFamily, sc);

    const QPoint legend = sc.legendTile(0);
    sunkenEdge(image, legend.x(), legend.y(), legend.x() + Legendtiles * sc.cell(), legend.y() + sc.cell(), u);
    for (int k = 0; k < Legendtiles; ++k)
        copyTile(image, strip, legendColour(k), sc.legendTile(k).x(), sc.legendTile(k).y());

    title(image,
          QRect(sc.at(Titleleft), sc.at(Titletop), sc.at(Titleright) - sc.at(Titleleft),
                sc.at(Titlebottom) - sc.at(Titletop)),
          titleFamily, sc.at(26), QColor(231, 247, 247), sc);
    statusPanel(image, sc);
    return image;
}

}  // namespace gyrell::art
