// SPDX-License-Identifier: GPL-3.0-or-later
// High-score names of other scripts on the panel: real glyphs where the game's face has none, and every line
// kept inside its band however long the name.
#include <QImage>
#include <QRect>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "codepage.h"
#include "drawscreen.h"
#include "game.h"
#include "geometry.h"
#include "scale.h"
#include "textband.h"

namespace gyrell {
namespace {

using testing::cut;

constexpr int Firsthighscore = 6;  // the panel line of place 1

class PanelNamesTest : public ::testing::TestWithParam<double> {
protected:
    void SetUp() override { Defaultprefs(prefs); }

    QRect band(int place) const
    {
        const int left = scale.textLeft();
        return QRect(left, scale.panelLineTop(Firsthighscore + place - 1), scale.textRight() - left, scale.bandHeight());
    }

    // The picture with these names at places 1 to 5, as typed into the entry.
    QImage drawn(const std::vector<std::string>& typed)
    {
        for (std::size_t k = 0; k < typed.size(); ++k)
            prefs.Arcadescores.place(int(k) + 1).setName(nameFromUtf8(typed[k]));
        Playfield field(scale);
        field.Drawscreen(grid, state, prefs);
        return field.image();
    }

    QImage nameBand(const std::string& typed) { return cut(drawn({typed}), band(1)); }

    Scale scale{GetParam()};
    Grid grid{};
    Gamestate state{};
    Prefsdata prefs{};
};

// U+0378 is unassigned, so every font draws it as its missing-glyph box: a name drawn as boxes would give
// the same pixels, and the three Chinese characters the same pixels as each other. Cyrillic, Greek, Polish
// and Turkish come from the game's face; Chinese and the emoji from the system's fallback fonts.
TEST_P(PanelNamesTest, NamesOfOtherScriptsDrawTheirGlyphsNotTheMissingGlyphBox)
{
    const QImage box = nameBand("\u0378");
    const QImage blank = nameBand("");
    for (const char* c : {"李", "小", "龍", "🎮", "Д", "Ε", "Ł", "ż", "İ", "ğ"}) {
        const QImage glyph = nameBand(c);
        EXPECT_TRUE(glyph != box) << c;
        EXPECT_TRUE(glyph != blank) << c;
    }
    EXPECT_TRUE(nameBand("李") != nameBand("小"));
    EXPECT_TRUE(nameBand("小") != nameBand("龍"));
    EXPECT_TRUE(nameBand("李小龍") != nameBand("\u0378\u0378\u0378"));
}

// A name too long for the panel is cut off at the band's right edge, as a long Latin name always was: nothing
// of it reaches past the band, whatever the script.
TEST_P(PanelNamesTest, EveryHighScoreLineStaysInsideItsBand)
{
    const QImage plain = drawn({"a", "b", "c", "d", "e"});
    std::string chinese, cyrillic;
    while (chinese.size() + 3 <= Namecapacity) chinese += "龍";
    while (cyrillic.size() + 2 <= Namecapacity) cyrillic += "Ж";
    const QImage full = drawn({chinese, cyrillic, std::string(Namecapacity, 'W'), "Zoë 🎮 " + std::string(100, 'M'),
                               "İsmail Çağrı İsmail Çağrı İsmail Çağrı İsmail Çağrı"});
    ASSERT_EQ(plain.size(), full.size());
    for (int y = 0; y < full.height(); ++y)
        for (int x = 0; x < full.width(); ++x) {
            bool inBand = false;
            for (int place = 1; place <= Highscoreplaces; ++place) inBand = inBand || band(place).contains(x, y);
            if (!inBand) ASSERT_EQ(full.pixel(x, y), plain.pixel(x, y)) << x << "," << y;
        }
    EXPECT_LE(band(1).right(), scale.at(Panelright) - 1);
    // Written up to the edge, so the name is cut there rather than moved or shrunk. (In the arcade style the
    // queue column's black covers the band's last cell.)
    const QImage first = cut(full, band(1));
    bool inkAtTheEdge = false;
    for (int x = first.width() - scale.at(40); x < first.width() - scale.at(20); ++x)
        for (int y = 0; y < first.height(); ++y) inkAtTheEdge = inkAtTheEdge || first.pixel(x, y) != qRgb(0, 0, 0);
    EXPECT_TRUE(inkAtTheEdge);
}

INSTANTIATE_TEST_SUITE_P(AtEachScale, PanelNamesTest, ::testing::Values(1.0, 2.0));

}  // namespace
}  // namespace gyrell
