// SPDX-License-Identifier: GPL-3.0-or-later
// The colour symbols: off leaves every pixel alone; on, the six stay apart in greyscale and for the three
// kinds of colour blindness, and stand out from their faces.
#include <QDir>
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>

#include "coloursymbols.h"
#include "drawscreen.h"
#include "grid.h"
#include "pictures.h"
#include "prefsdata.h"
#include "scale.h"

namespace gyrell {
namespace {

// A strategic game showing all six colours on the board, the next block and the queue.
struct Scene {
    Grid grid;
    Gamestate state;
    Prefsdata prefs;
    Scene()
    {
        grid.layRing();
        for (int colour = 1; colour <= 6; ++colour) grid(colour, 1) = static_cast<Cell>(colour);
        for (int i = 0; i < Queuelength; ++i) state.Blockqueue[static_cast<std::size_t>(i)] = static_cast<std::int8_t>(1 + i % 6);
        state.Blocksleft = 10;
        state.Countdown = 100;
        Defaultprefs(prefs);
        prefs.Style = 1;
    }
};

QImage drawn(bool symbols, bool toggleFirst = false)
{
    Scene s;
    Playfield field;
    if (toggleFirst) {
        field.setColourSymbols(true);
        field.Drawscreen(s.grid, s.state, s.prefs);
    }
    field.setColourSymbols(symbols);
    field.Drawscreen(s.grid, s.state, s.prefs);
    return field.image().copy();
}

TEST(Coloursymbols, offLeavesEveryPixelAsWithoutThem)
{
    EXPECT_EQ(drawn(false), QImage(drawn(false, true)));
    Playfield untouched;
    Scene s;
    untouched.Drawscreen(s.grid, s.state, s.prefs);
    EXPECT_EQ(untouched.image(), drawn(false));
}

TEST(Coloursymbols, onMarksTheBoardTheNextBlockTheQueueAndTheColourCycle)
{
    const QImage off = drawn(false), on = drawn(true);
    auto differs = [&](QRect r) { return off.copy(r) != on.copy(r); };
    for (int colour = 1; colour <= 6; ++colour) EXPECT_TRUE(differs({20 + 20 * colour, 40, 20, 20})) << colour;
    EXPECT_TRUE(differs({520, 120, 20, 20}));
    EXPECT_TRUE(differs({600, 140, 20, 20}));
    for (int k = 0; k < 11; ++k) EXPECT_TRUE(differs({400 + 20 * k, 20, 20, 20})) << k;
    // Empty cells and launchers are left alone.
    EXPECT_FALSE(differs({20 + 20 * 8, 40, 20, 20}));
    EXPECT_FALSE(differs({20, 20, 20, 20}));
    QDir().mkpath(QStringLiteral(GYRELL_TEST_OUTPUT));
    on.save(QStringLiteral(GYRELL_TEST_OUTPUT "/coloursymbols.png"));
}

// Machado, Oliveira and Fernandes (2009) at full severity, on linear RGB; the identity stands for greyscale.
using Matrix = std::array<double, 9>;
struct Vision {
    const char* name;
    Matrix m;
};
const Vision Visions[] = {
    {"greyscale", {1, 0, 0, 0, 1, 0, 0, 0, 1}},
    {"protanopia", {0.152286, 1.052583, -0.204868, 0.114503, 0.786281, 0.099216, -0.003882, -0.048116, 1.051998}},
    {"deuteranopia", {0.367322, 0.860646, -0.227968, 0.280085, 0.672501, 0.047413, -0.011820, 0.042940, 0.968881}},
    {"tritanopia", {1.255528, -0.076749, -0.178779, -0.078411, 0.930809, 0.147602, 0.004733, 0.691367, 0.303900}},
};

double linear(int channel)
{
    const double c = channel / 255.0;
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

// Relative luminance of a pixel as someone with this vision sees it.
double seen(QRgb pixel, const Matrix& m)
{
    const double r = linear(qRed(pixel)), g = linear(qGreen(pixel)), b = linear(qBlue(pixel));
    const double sr = std::clamp(m[0] * r + m[1] * g + m[2] * b, 0.0, 1.0);
    const double sg = std::clamp(m[3] * r + m[4] * g + m[5] * b, 0.0, 1.0);
    const double sb = std::clamp(m[6] * r + m[7] * g + m[8] * b, 0.0, 1.0);
    return 0.2126 * sr + 0.7152 * sg + 0.0722 * sb;
}

double contrast(double a, double b) { return (std::max(a, b) + 0.05) / (std::min(a, b) + 0.05); }

TEST(Coloursymbols, theSixStayApartAndStandOutInGreyscaleAndForEachColourBlindness)
{
    const QImage off = drawn(false), on = drawn(true);
    for (const Vision& vision : Visions) {
        // What each block's face looks like in its middle, inside the rim: dark where darker than halfway
        // between symbol and face.
        std::array<std::array<bool, 144>, 6> shapes{};
        for (int colour = 1; colour <= 6; ++colour) {
            double symbol = 0, face = 0;
            int symbols = 0, faces = 0;
            const int left = 20 + 20 * colour, top = 40;
            for (int y = 2; y < 18; ++y)
                for (int x = 2; x < 18; ++x) {
                    const QRgb plain = off.pixel(left + x, top + y), marked = on.pixel(left + x, top + y);
                    if (plain != marked) {
                        symbol += seen(marked, vision.m);
                        ++symbols;
                    } else {
                        face += seen(plain, vision.m);
                        ++faces;
                    }
                }
            ASSERT_GT(symbols, 20) << vision.name << " colour " << colour;
            symbol /= symbols;
            face /= faces;
            EXPECT_GE(contrast(symbol, face), 3.0) << vision.name << " colour " << colour;
            const double threshold = (symbol + face) / 2;
            for (int y = 4; y < 16; ++y)
                for (int x = 4; x < 16; ++x)
                    shapes[colour - 1][(y - 4) * 12 + x - 4] = seen(on.pixel(left + x, top + y), vision.m) < threshold;
        }
        for (int a = 0; a < 6; ++a)
            for (int b = a + 1; b < 6; ++b) {
                int apart = 0, sizeA = 0, sizeB = 0;
                for (int i = 0; i < 144; ++i) {
                    apart += shapes[a][i] != shapes[b][i];
                    sizeA += shapes[a][i];
                    sizeB += shapes[b][i];
                }
                const int size = std::min(sizeA, sizeB);
                // A quarter of a symbol's pixels at least, not a stray edge.
                EXPECT_GE(apart, size / 4) << vision.name << ": colours " << a + 1 << " and " << b + 1;
            }
    }
}

TEST(Coloursymbols, aSymbolStaysInsideTheFaceItIsGivenAtAnySize)
{
    for (int size : {16, 40, 97}) {
        for (int colour = 1; colour <= 6; ++colour) {
            QImage image(size + 20, size + 20, QImage::Format_RGB32);
            image.fill(Qt::white);
            {
                QPainter painter(&image);
                drawColourSymbol(painter, colour, QRectF(10, 10, size, size));
            }
            int inside = 0;
            for (int y = 0; y < image.height(); ++y)
                for (int x = 0; x < image.width(); ++x) {
                    if (image.pixel(x, y) == qRgb(255, 255, 255)) continue;
                    const bool within = x >= 10 && x < 10 + size && y >= 10 && y < 10 + size;
                    EXPECT_TRUE(within) << "size " << size << " colour " << colour << " at " << x << "," << y;
                    if (!within) return;
                    ++inside;
                }
            // The symbol fills a fair part of its face at every size.
            EXPECT_GT(inside, size * size / 8) << "size " << size << " colour " << colour;
        }
    }
}

// The symbols as the game draws them onto its tile strip: in the middle of each tile, and inside the tile's
// socket frame, so none reaches the frame or the next tile. The triangle is taller below its centre than
// above, so only its sides are held to the middle.
TEST(Coloursymbols, eachSymbolSitsInTheMiddleOfItsOwnTileAtEveryScale)
{
    for (const double factor : {1.0, 1.25, 1.5, 1.5625, 1.75, 2.0, 2.5, 3.0}) {
        const Scale scale(factor);
        const QImage plain = tileStrip(scale).convertToFormat(QImage::Format_RGB32);
        const QImage marked = withColourSymbols(plain);
        ASSERT_EQ(marked.size(), plain.size());
        const int cell = scale.cell(), b = scale.unit();
        std::array<QRect, 6> extent{};
        for (int y = 0; y < plain.height(); ++y)
            for (int x = 0; x < plain.width(); ++x) {
                if (plain.pixel(x, y) == marked.pixel(x, y)) continue;
                const int tile = x / cell, tx = x % cell;
                const bool inside = tile < 6 && tx >= 2 * b && tx < cell - b && y >= 2 * b && y < cell - b;
                ASSERT_TRUE(inside) << "scale " << factor << ": a symbol pixel at " << x << "," << y;
                extent[static_cast<std::size_t>(tile)] |= QRect(tx, y, 1, 1);
            }
        for (int colour = 1; colour <= 6; ++colour) {
            const QRect& e = extent[static_cast<std::size_t>(colour - 1)];
            ASSERT_FALSE(e.isEmpty()) << "scale " << factor << " colour " << colour;
            // Centres of the symbol's pixels and of the tile, in device pixels from the tile's corner.
            EXPECT_NEAR(e.left() + e.width() / 2.0, cell / 2.0, 0.5) << "scale " << factor << " colour " << colour;
            if (colour != 2)
                EXPECT_NEAR(e.top() + e.height() / 2.0, cell / 2.0, 0.5) << "scale " << factor << " colour " << colour;
        }
    }
}

}  // namespace
}  // namespace gyrell
