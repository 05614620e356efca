// SPDX-License-Identifier: GPL-3.0-or-later
// The playfield drawn natively at scales above 1: full size, every cell alike, exact faces and crisp text.
#include <QFontMetrics>
#include <gtest/gtest.h>
#include <map>
#include <set>

#include "art.h"
#include "drawscreen.h"
#include "gamefont.h"
#include "geometry.h"
#include "pictures.h"
#include "scale.h"
#include "textband.h"

namespace gyrell {
namespace {

using testing::coloursIn;
using testing::cut;

constexpr QRgb Black = 0xff000000;
constexpr QRgb White = 0xffffffff;

const double Scales[] = {1.25, 1.5, 1.75, 2, 2.5, 3, 1.5625};

// The exact centre colour of the face of each colour 1 to 6 (and of the launcher at rest, 16).
const std::pair<int, QRgb> Faces[] = {
    {1, qRgb(103, 211, 103)}, {2, qRgb(95, 191, 191)}, {3, qRgb(103, 103, 211)},
    {4, qRgb(191, 95, 191)},  {5, qRgb(211, 103, 103)}, {6, qRgb(255, 255, 0)}, {16, qRgb(127, 207, 207)},
};

struct Scene {
    Grid grid = Grid::fromPicture(
        "................\n"
        "..123456........\n"
        "................\n"
        "........654321..\n"
        "................\n"
        "................\n"
        "................\n"
        "................\n"
        "................\n"
        "................\n"
        "................\n"
        "................\n"
        "................\n"
        "................\n"
        "................\n"
        "................\n");
    Gamestate state;
    Prefsdata prefs;
    Scene()
    {
        Defaultprefs(prefs);
        for (int i = 0; i < Queuelength; ++i)
            state.Blockqueue[i] = static_cast<std::int8_t>(1 + i % 6);
        state.Score = 1234567;
        state.Level = 1;
        state.Countdown = 700;
        state.Blocksleft = 20;
        state.Target = 3;
    }
};

TEST(ScaledArt, AtOneTheRunTimeDrawingIsTheBuiltInPictureByteForByte)
{
    const QImage strip = art::drawTileStrip();
    EXPECT_EQ(strip, tileStrip());
    EXPECT_EQ(art::drawBackground(strip, gameFontFamily()), backgroundPicture());
    EXPECT_EQ(art::drawHelpPicture(strip, gameFontFamily()), helpPicture());
}

TEST(ScaledArt, PicturesHaveTheirScaledSizes)
{
    for (const double s : Scales) {
        const Scale scale(s);
        EXPECT_EQ(backgroundPicture(scale).size(), scale.pictureSize()) << s;
        EXPECT_EQ(helpPicture(scale).size(), QSize(scale.at(320), scale.at(60))) << s;
        EXPECT_EQ(tileStrip(scale).size(), QSize(16 * scale.cell(), scale.cell() + scale.unit())) << s;
    }
    EXPECT_EQ(Scale(1.5).pictureSize(), QSize(960, 600));
    EXPECT_EQ(Scale(3).pictureSize(), QSize(1920, 1200));
}

TEST(ScaledPlayfield, EveryCellInTheSameStateHasTheSamePixelsAndFacesTheirExactColours)
{
    const Scene scene;
    for (const double s : Scales) {
        SCOPED_TRACE(s);
        const Scale scale(s);
        Playfield field(scale);
        field.Drawscreen(scene.grid, scene.state, scene.prefs);
        const QImage& image = field.image();
        ASSERT_EQ(image.size(), scale.pictureSize());
        // The board stays inside its frame and the panel rows inside the panel.
        EXPECT_LE(scale.boardEnd(), scale.at(380));
        EXPECT_LE(scale.panelRow(14), scale.at(381));

        std::map<int, QImage> first;   // tile code -> the first cell drawn with it
        for (int c = 0; c < Gridsize; ++c)
            for (int r = 0; r < Gridsize; ++r) {
                const int code = std::max<int>(scene.grid(c, r), 0);
                const QImage cell = cut(image, scale.cellRect(c, r));
                const auto [at, fresh] = first.emplace(code, cell);
                ASSERT_EQ(cell, at->second) << "cell " << c << "," << r << " code " << code;
            }
        for (const auto& [code, colour] : Faces) {
            const QImage& cell = first.at(code);
            EXPECT_EQ(cell.pixel(scale.faceCentre(), scale.faceCentre()), colour) << "code " << code;
        }
        // The legend and the "Next block" tile are the board's tiles too.
        const QPoint legend = scale.legendTile(2);
        EXPECT_EQ(cut(image, QRect(legend, QSize(scale.cell(), scale.cell()))), first.at(3));
        EXPECT_EQ(cut(image, QRect(scale.nextTile(), QSize(scale.cell(), scale.cell()))), first.at(1));
    }
}

TEST(ScaledPlayfield, AtOneEveryPixelIsThePictureOfTheGame)
{
    const Scene scene;
    Playfield plain;
    Playfield scaled(Scale(1.0));
    plain.Drawscreen(scene.grid, scene.state, scene.prefs);
    scaled.Drawscreen(scene.grid, scene.state, scene.prefs);
    EXPECT_EQ(scaled.image(), plain.image());
    EXPECT_EQ(plain.image().size(), QSize(640, 400));
}

// A panel line rendered at device size, not blown up from the small one: only the text colour and black
// (no smoothing), taller than at 1, and not every pixel doubled (an odd run or an odd row start somewhere).
TEST(ScaledPlayfield, PanelTextIsCrispAtDeviceSize)
{
    const Scene scene;
    auto textRows = [](const QImage& band) {
        int rows = 0;
        for (int y = 0; y < band.height(); ++y)
            for (int x = 0; x < band.width(); ++x)
                if (band.pixel(x, y) != Black) {
                    ++rows;
                    break;
                }
        return rows;
    };
    Playfield one;
    one.Drawscreen(scene.grid, scene.state, scene.prefs);
    const Scale unit;
    const int rowsAtOne = textRows(cut(one.image(), QRect(unit.textLeft(), unit.panelRow(0), 100, unit.bandHeight())));

    for (const double s : {1.5, 2.0}) {
        SCOPED_TRACE(s);
        const Scale scale(s);
        Playfield field(scale);
        field.Drawscreen(scene.grid, scene.state, scene.prefs);
        const QImage band = cut(field.image(), QRect(scale.textLeft(), scale.panelRow(0),
                                                     scale.queueLeft() - scale.textLeft(), scale.bandHeight()));
        EXPECT_EQ(coloursIn(band, band.rect()), (std::set<QRgb>{Black, White}));
        EXPECT_GE(textRows(band), rowsAtOne * s - 2);
        bool oddRun = false;
        bool rowPairDiffers = false;
        for (int y = 0; y < band.height(); ++y) {
            for (int x = 0; x < band.width();) {
                if (band.pixel(x, y) == Black) {
                    ++x;
                    continue;
                }
                const int begin = x;
                while (x < band.width() && band.pixel(x, y) != Black)
                    ++x;
                oddRun = oddRun || (x - begin) % 2 == 1 || begin % 2 == 1;
            }
            if (y % 2 == 0 && y + 1 < band.height())
                rowPairDiffers = rowPairDiffers || band.copy(0, y, band.width(), 1) != band.copy(0, y + 1, band.width(), 1);
        }
        EXPECT_TRUE(oddRun && rowPairDiffers);
    }
}

TEST(ScaledPlayfield, ANewScaleStartsFromTheBackgroundAndTheNextStepDrawsEverything)
{
    const Scene scene;
    Playfield field;
    field.Drawscreen(scene.grid, scene.state, scene.prefs);
    const Scale scale(1.5);
    field.setScale(scale);
    EXPECT_EQ(field.image(), backgroundPicture(scale));
    field.Drawscreen(scene.grid, scene.state, scene.prefs);
    Playfield fresh(scale);
    fresh.Drawscreen(scene.grid, scene.state, scene.prefs);
    EXPECT_EQ(field.image(), fresh.image());
}

// The press mapping goes through the cells that are drawn: a press anywhere in a drawn cell is that cell
// for the rules, and back and forth between picture and device pixels gives the same picture pixel.
TEST(ScaleGeometry, PressesLandInTheCellDrawnUnderThemAndPicturePixelsGoRoundTrip)
{
    for (const double s : Scales) {
        SCOPED_TRACE(s);
        const Scale scale(s);
        for (int c = 0; c < Gridsize; c += 17)
            for (int r = 0; r < Gridsize; ++r) {
                const QRect cell = scale.cellRect(c, r);
                for (const QPoint device : {cell.topLeft(), cell.center(), cell.bottomRight()}) {
                    const QPoint picture = scale.toPicture(device);
                    ASSERT_EQ((picture.x() - Ringorigin) / Cellsize, c);
                    ASSERT_EQ((picture.y() - Ringorigin) / Cellsize, r);
                }
            }
        // The frame around the board stays outside it.
        EXPECT_LT(scale.toPicture({scale.cell() - 1, 200}).x(), Ringorigin);
        EXPECT_GE(scale.toPicture({scale.boardEnd(), 200}).x(), 380);
        for (const QPoint picture : {QPoint(0, 0), QPoint(19, 19), QPoint(20, 20), QPoint(199, 217), QPoint(379, 379),
                                     QPoint(380, 380), QPoint(639, 399)})
            EXPECT_EQ(scale.toPicture(scale.toDevice(picture)), picture) << picture.x() << "," << picture.y();
    }
}

}  // namespace
}  // namespace gyrell
