// SPDX-License-Identifier: GPL-3.0-or-later
// The built-in pictures hold the colours the board and panel are known by, and the game font is the crisp one.
#include <QFontInfo>
#include <QFontMetrics>
#include <gtest/gtest.h>

#include "gamefont.h"
#include "pictures.h"

namespace gyrell {
namespace {

QRgb rgb(int r, int g, int b) { return qRgb(r, g, b); }

struct Facecentre {
    int tile;
    QRgb colour;
};

const Facecentre Facecentres[] = {
    {1, rgb(103, 211, 103)},  {2, rgb(95, 191, 191)},   {3, rgb(103, 103, 211)},  {4, rgb(191, 95, 191)},
    {5, rgb(211, 103, 103)},  {6, rgb(255, 255, 0)},    {7, rgb(103, 103, 103)},  {8, rgb(143, 143, 143)},
    {9, rgb(187, 187, 187)},  {10, rgb(231, 231, 231)}, {11, rgb(255, 255, 255)}, {12, rgb(255, 255, 255)},
    {14, rgb(231, 247, 247)}, {15, rgb(187, 231, 231)}, {16, rgb(127, 207, 207)},
};

TEST(TileStrip, HoldsSixteenTilesAndTheLineUnderThem)
{
    const QImage strip = tileStrip();
    EXPECT_EQ(strip.size(), QSize(320, 21));
    for (int x = 0; x < 320; ++x) {
        const QRgb c = strip.pixel(x, 20);
        EXPECT_TRUE(c == rgb(0, 111, 227) || c == rgb(0, 127, 255)) << "x " << x;
    }
}

TEST(TileStrip, EveryTileHasItsFaceCentreColourAtPixelTenTen)
{
    const QImage strip = tileStrip();
    for (const Facecentre& f : Facecentres)
        EXPECT_EQ(strip.pixel((f.tile - 1) * 20 + 10, 10), f.colour) << "tile " << f.tile;
}

TEST(TileStrip, EmptyTileRunsFromNearBlackToDeepBlueAndSocketsMatch)
{
    const QImage strip = tileStrip();
    EXPECT_EQ(strip.pixel(12 * 20 + 18, 18), rgb(0, 0, 155));
    EXPECT_LT(qBlue(strip.pixel(12 * 20 + 2, 2)), 20);
    // The socket frame is the same on every tile, so the board shows one unbroken lattice.
    for (int k = 2; k <= 16; ++k)
        for (int i = 0; i < 20; ++i)
            for (int edge : {0, 1, 19}) {
                ASSERT_EQ(strip.pixel((k - 1) * 20 + i, edge), strip.pixel(i, edge)) << "tile " << k;
                ASSERT_EQ(strip.pixel((k - 1) * 20 + edge, i), strip.pixel(edge, i)) << "tile " << k;
            }
}

TEST(Background, HasItsBlackRingFrameLegendAndPanel)
{
    const QImage bg = backgroundPicture();
    const QImage strip = tileStrip();
    ASSERT_EQ(bg.size(), QSize(640, 400));
    for (int x = 0; x < 640; ++x) {
        EXPECT_EQ(bg.pixel(x, 0), rgb(0, 0, 0));
        EXPECT_EQ(bg.pixel(x, 399), rgb(0, 0, 0));
    }
    for (int y = 0; y < 400; ++y) {
        EXPECT_EQ(bg.pixel(0, y), rgb(0, 0, 0));
        EXPECT_EQ(bg.pixel(639, y), rgb(0, 0, 0));
    }
    // The frame between the well and the panel, and below the panel.
    EXPECT_EQ(bg.pixel(390, 200), rgb(0, 99, 195));
    EXPECT_EQ(bg.pixel(630, 200), rgb(0, 99, 195));
    EXPECT_EQ(bg.pixel(500, 390), rgb(0, 99, 195));

    const int legend[11] = {1, 2, 3, 4, 5, 6, 1, 2, 3, 4, 5};
    for (int k = 0; k < 11; ++k)
        for (int y = 0; y < 20; ++y)
            for (int x = 0; x < 20; ++x)
                ASSERT_EQ(bg.pixel(400 + 20 * k + x, 20 + y), strip.pixel((legend[k] - 1) * 20 + x, y))
                    << "legend tile " << k;

    // Panel (401,81)..(620,380): navy rim on the straight edges, black inside, rounded corners.
    for (QPoint rim : {QPoint(500, 81), QPoint(500, 380), QPoint(401, 200), QPoint(620, 200)})
        EXPECT_EQ(bg.pixel(rim), rgb(0, 27, 55)) << rim.x() << "," << rim.y();
    for (QPoint inside : {QPoint(402, 200), QPoint(619, 200), QPoint(500, 82), QPoint(500, 379), QPoint(610, 370)})
        EXPECT_EQ(bg.pixel(inside), rgb(0, 0, 0)) << inside.x() << "," << inside.y();
    for (QPoint corner : {QPoint(401, 81), QPoint(620, 81), QPoint(401, 380), QPoint(620, 380)})
        EXPECT_NE(bg.pixel(corner), rgb(0, 27, 55)) << corner.x() << "," << corner.y();
}

TEST(OtherPictures, HelpPictureAndIconExist)
{
    EXPECT_EQ(helpPicture().size(), QSize(320, 60));
    const QIcon icon = appIcon();
    EXPECT_FALSE(icon.isNull());
    EXPECT_EQ(icon.availableSizes().size(), 7);
    // Each size is the generator's picture, pixel for pixel.
    for (int size : {16, 24, 32, 48, 64, 128, 256}) {
        const QImage png(QStringLiteral(GYRELL_PICTURE_DIR "/icon-%1.png").arg(size));
        ASSERT_FALSE(png.isNull()) << size;
        EXPECT_EQ(icon.pixmap(QSize(size, size)).toImage().convertToFormat(QImage::Format_ARGB32),
                  png.convertToFormat(QImage::Format_ARGB32))
            << size;
    }
}

TEST(OtherPictures, TheCompiledInPixelsAreTheGeneratorsPngsAsTheyRead)
{
    // The program takes the pixels the generator saved instead of decoding its PNGs: the same image, format
    // included, as reading the PNG gave before.
    const struct {
        const char* name;
        QImage picture;
    } pictures[] = {{"background", backgroundPicture()}, {"tiles", tileStrip()}, {"help", helpPicture()}};
    for (const auto& [name, picture] : pictures) {
        const QImage png(QStringLiteral(GYRELL_PICTURE_DIR "/%1.png").arg(QLatin1String(name)));
        ASSERT_FALSE(png.isNull()) << name;
        EXPECT_EQ(picture.format(), QImage::Format_RGB32) << name;
        EXPECT_EQ(picture, png.convertToFormat(QImage::Format_RGB32)) << name;
    }
}

TEST(GameFont, IsTheEmbeddedLiberationSansCrispAndHinted)
{
    const QFont font = gameFont();
    EXPECT_EQ(QFontInfo(font).family(), QStringLiteral("Liberation Sans"));
    EXPECT_EQ(font.pixelSize(), 11);
    EXPECT_FALSE(font.bold());
    EXPECT_TRUE(font.styleStrategy() & QFont::NoAntialias);
    EXPECT_EQ(font.hintingPreference(), QFont::PreferFullHinting);
    EXPECT_TRUE(gameFont(16, true).bold());
    // Drawn two pixels below the top of its 19-pixel band, a line must not reach past the band.
    EXPECT_LE(2 + QFontMetrics(font).height(), 19);
}

}  // namespace
}  // namespace gyrell
