// SPDX-License-Identifier: GPL-3.0-or-later
// Number lines put together from pieces against the same lines drawn whole, pixel for pixel, at every zoom.
#include <gtest/gtest.h>

#include <QImage>
#include <cstdint>
#include <string>
#include <vector>

#include "digitpieces.h"
#include "paneltext.h"
#include "typedline.h"

namespace gyrell {
namespace {

// The zoom steps of the View menu and the scales a screen may give besides.
constexpr double Factors[] = {1.0, 1.25, 1.5, 1.75, 2.0, 2.5, 3.0, 4.0};

std::vector<std::int32_t> numbers()
{
    std::vector<std::int32_t> all;
    for (std::int32_t n = 0; n <= 1100; ++n)
        all.push_back(n);
    for (std::int32_t n : {-1, -5, -10, -11, -99, -700, -1000, 1111, 11111, 65535, 65536, 99999, 1000000, 123456789,
                           2147483647, -2147483647 - 1})
        all.push_back(n);
    return all;
}

// Composing is exact or declined, never close: whatever composes must equal the old whole drawing, and at
// every scale most of the countdown must compose, or nothing was saved.
TEST(Digitpieces, numberLinesComposeToThePixelsOfTheLineDrawnWholeAtEveryScale)
{
    const std::string longName(20, 'W');   // reaches past the band, so the clip must match too
    const struct {
        Linekind kind;
        int place;
        std::string_view name;
    } lines[] = {
        {Linekind::Countdown, 0, {}},   {Linekind::Score, 0, {}},    {Linekind::Blocksleft, 0, {}},
        {Linekind::Level, 0, {}},       {Linekind::Nextlevel, 0, {}}, {Linekind::Eliminate, 0, {}},
        {Linekind::Highscore, 1, "Odo Pellwick"}, {Linekind::Highscore, 5, "Zo\xEB Marrick"},
        {Linekind::Highscore, 2, longName},
    };
    const std::vector<std::int32_t> all = numbers();
    for (const double factor : Factors) {
        SCOPED_TRACE(factor);
        const Textband band = panelBand(Scale(factor));
        Digitpieces pieces(band);
        QImage canvas(band.width, band.height, QImage::Format_RGB32);
        std::string text;
        Textmask composed;
        int countdowns = 0;
        for (const auto& l : lines) {
            for (const std::int32_t n : all) {
                const Panelline line = typed(l.kind, n, l.place, l.name);
                panelText(line, text);
                const std::size_t at = numberStart(line, text);
                ASSERT_EQ(text.substr(at), std::to_string(n));
                const std::string_view view(text);
                if (!pieces.compose(view.substr(0, at), view.substr(at), composed))
                    continue;
                ASSERT_EQ(composed, renderMask(canvas, band, band.inset, text)) << text;
                countdowns += l.kind == Linekind::Countdown;
            }
        }
        EXPECT_GT(countdowns, static_cast<int>(all.size()) / 2);
    }
}

// Liberation Sans kerns "11": drawn whole the second 1 moves, so such a line is never composed. Nor is a
// caption's first line: most captions never take another number.
TEST(Digitpieces, aKernedPairAndACaptionsFirstLineAreDrawnWhole)
{
    Digitpieces pieces(panelBand(Scale()));
    Textmask out;
    EXPECT_FALSE(pieces.compose("Countdown:", "709", out));
    EXPECT_TRUE(pieces.compose("Countdown:", "709", out));
    EXPECT_FALSE(pieces.compose("Countdown:", "711", out));
    EXPECT_TRUE(pieces.compose("Countdown:", "710", out));
}

TEST(Digitpieces, onlyLinesEndingInTheirNumberHaveOne)
{
    std::string text;
    const Panelline message = typed(Linekind::Message, 40, 0, "40 point bonus 12");
    panelText(message, text);
    EXPECT_EQ(numberStart(message, text), std::string::npos);
    const Panelline high = typed(Linekind::Highscore, -7, 3, "Ann 12");
    panelText(high, text);
    EXPECT_EQ(text.substr(numberStart(high, text)), "-7");
}

}  // namespace
}  // namespace gyrell
