// SPDX-License-Identifier: GPL-3.0-or-later
// The drawing step gives the pixels of the drawing rules, tick by tick, whatever it skips or caches.
#include <QDir>
#include <QFontMetrics>
#include <QPainter>
#include <gtest/gtest.h>
#include <random>

#include "codepage.h"
#include "drawscreen.h"
#include "game.h"
#include "gamefont.h"
#include "pictures.h"
#include "textband.h"

namespace gyrell {
namespace {

using testing::coloursIn;
using testing::cut;
using testing::textBand;

// Both constants carry full alpha, as qRgb does, so they compare equal to qRgb shades in the
// colour sets below.
constexpr QRgb White = 0xffffffff;
constexpr QRgb Black = 0xff000000;

// right is the x just past the rectangle, so the default 620 gives a width of 200 and the message
// line's 600 gives 180. Lines stand 20 apart but are 19 high, so filling one never touches the
// next.
QRect lineRect(int top, int right = 620) { return QRect(420, top, right - 420, 19); }

// The drawing rules written out the plain way: every tile copied, every line filled and drawn with QPainter.
class Reference {
public:
    Reference() : image_(backgroundPicture()), strip_(tileStrip()), ascent_(QFontMetrics(gameFont()).ascent()) {}

    // The image is kept from call to call, so whatever a tick does not paint stays as the last
    // tick left it. The order counts: the queue column comes last because it must cover the ends
    // of long lines at x 600 to 620.
    void Drawscreen(const Grid& grid, const Gamestate& state, const Prefsdata& prefs)
    {
        QPainter p(&image_);
        p.setFont(gameFont());
        auto tile = [&](int code, int x, int y) {
            // Codes 1 to 16 pick their own tile and everything else, zero and negatives included,
            // falls back to tile 13. Tiles count from 1, so tile 13 is cut from x 240 of the
            // strip.
            const int k = code >= 1 && code <= 16 ? code : 13;
            p.drawImage(QPoint(x, y), strip_, QRect((k - 1) * 20, 0, 20, 20));
        };
        auto line = [&](int top, int right, const std::string& bytes) {
            const QRect clip = lineRect(top, right);
            // The clip cuts off text that is longer than its line. It has to be lifted again at
            // the end, or the tiles and column fills that follow would be cut to the last line's
            // rectangle.
            p.setClipRect(clip);
            p.fillRect(clip, Qt::black);
            p.setPen(QColor(colour_));
            // Given a point, drawText takes it as the baseline, hence the ascent: the font's top
            // lies 2 pixels below the line's top. The bytes are Windows-1252 and go through UTF-8,
            // so a name with \xEB shows its accented letter.
            p.drawText(QPoint(422, top + 2 + ascent_), QString::fromStdString(cp1252ToUtf8(bytes)));
            p.setClipping(false);
        };
        // The 18 by 18 cells are the 16 by 16 field with its ring of launchers. They cover x and y
        // from 20 up to 380, clear of the text that starts at 420.
        for (int c = 0; c < 18; ++c)
            for (int r = 0; r < 18; ++r)
                tile(grid(c, r), 20 + 20 * c, 20 + 20 * r);
        // Every style but 0 takes the strategic captions, while the queue tiles further down ask
        // for exactly style 1. Style 2 therefore reads as strategic with a black column.
        const bool strategic = prefs.Style != 0;
        line(100, 620, "Score:" + std::to_string(state.Score));
        line(120, 620, "Next block:");
        // Drawn after its caption, since that line's black fill runs from x 420 to 620 and would
        // wipe the tile at 520.
        tile(state.Blockqueue[0], 520, 120);
        line(140, 620, prefs.Training ? "Training mode active"
                       : strategic    ? "Strategic mode active"
                                      : "Countdown:" + std::to_string(state.Countdown));
        if (state.Blocksleft <= 4) {
            // The remainder of a negative number is zero or negative in C++, so 7 is added and the
            // remainder taken again to land in 0 to 6. A countdown of -1 gives -1, then 6, and so
            // the shade (242, 216, 216).
            const int r = ((state.Countdown % 7) + 7) % 7;
            colour_ = qRgb(170 + 12 * r, 36 * r, 36 * r);
        } else {
            colour_ = White;
        }
        line(160, 620, "Blocks left:" + std::to_string(state.Blocksleft));
        colour_ = White;
        line(180, 620, "Level:" + std::to_string(state.Level));
        line(200, 620, (strategic ? "Blocks to eliminate:" : "Blocks to next level:") + std::to_string(state.Target));
        for (int n = 1; n <= 5; ++n) {
            const Highscoreentry& e = prefs.currentTable().place(n);
            // Rank 1 gives (160, 207, 160), and each rank below loses 40, 20 and 40, down to (0,
            // 127, 0) for rank 5.
            colour_ = qRgb(40 * (5 - n), 127 + 20 * (5 - n), 40 * (5 - n));
            line(220 + 20 * n, 620,
                 "High score " + std::to_string(n) + " - " + std::string(e.name()) + ":" + std::to_string(e.Points));
        }
        // With the timer at zero nothing is filled or drawn here, so the last faint text stays in
        // the picture. The shade runs from (126, 126, 253) at 63 down to (2, 2, 129) at 1. The
        // timer is only read; the caller counts it down.
        if (state.Messagetimer > 0) {
            const int t = state.Messagetimer;
            colour_ = qRgb(2 * t, 2 * t, 127 + 2 * t);
            line(360, 600, state.Messagetext);
        }
        // The colour outlives the call, and the score line of the next tick uses it before
        // anything sets it. Without this reset that line would come out in the green of rank 5 or
        // the message's blue.
        colour_ = White;
        if (prefs.Style == 1) {
            for (int i = 1; i <= 10; ++i) {
                if (i <= state.Blocksleft)
                    tile(state.Blockqueue[i], 600, 100 + 20 * i);
                else
                    p.fillRect(QRect(600, 100 + 20 * i, 20, 20), Qt::black);
            }
        } else {
            p.fillRect(QRect(600, 120, 20, 220), Qt::black);
        }
    }

    const QImage& image() const { return image_; }

private:
    QImage image_;
    QImage strip_;
    int ascent_;
    // The pen shared by all text lines: set before a line is drawn, and kept between calls.
    QRgb colour_ = White;
};

class DrawscreenTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        Defaultprefs(prefs);
        // The picture holds only the inner 16 by 16 cells, so its positions shift by one for the
        // ring: the 1 in its third row, fifth column becomes cell (5, 3).
        grid = Grid::fromPicture(
            "................\n"
            "................\n"
            "....1.2.3.4.5...\n"
            "...6.7.8.9.a.b..\n"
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
        // Neighbouring slots always differ in colour, so a column drawn one slot off would show
        // up.
        for (int i = 0; i < Queuelength; ++i)
            state.Blockqueue[i] = static_cast<std::int8_t>(1 + i % 6);
        state.Score = 12;
        state.Level = 1;
        // 700 is a multiple of 7, so the warning starts from its darkest shade, (170, 0, 0), in
        // tests that lower Blocksleft to 4 or less.
        state.Countdown = 700;
        state.Blocksleft = 20;
        state.Target = 3;
    }

    // One tick's drawing: the step, then the message line's countdown that the rules run right after it.
    void draw()
    {
        // A message is drawn with the timer's value before the countdown, so a timer set to 63 is
        // first drawn at 63 and last at 1.
        field.Drawscreen(grid, state, prefs);
        if (state.Messagetimer > 0)
            --state.Messagetimer;
    }
    QImage band(int top, int right = 620) const { return cut(field.image(), lineRect(top, right)); }
    QImage tileAt(int x, int y) const { return cut(field.image(), QRect(x, y, 20, 20)); }
    QImage stripTile(int k) const { return cut(strip, QRect((k - 1) * 20, 0, 20, 20)); }
    // Wide letters push the line past x 600, where the queue column has to cover it.
    void setLongNames(Highscoretable& table)
    {
        for (int n = 1; n <= 5; ++n)
            table.place(n).setName("WWWWWWWWWWWWWWWWWWWWWWWW");
    }

    // Keeps its picture from one draw to the next, so a test that draws repeatedly also checks
    // that old content is replaced. Each test gets a fresh one with its fixture.
    Playfield field;
    QImage strip = tileStrip();
    Grid grid;
    Gamestate state;
    Prefsdata prefs;
};

TEST_F(DrawscreenTest, EachCellCodeDrawsItsTileAndZeroOrBelowDrawsTheEmptyTile)
{
    struct Case {
        Cell code;
        int tile;
    };
    const Case cases[] = {{0, 13}, {-1, 13}, {-128, 13}, {1, 1}, {6, 6}, {7, 7}, {11, 11}, {14, 14}, {15, 15}, {16, 16}};
    for (const Case& c : cases) {
        // One cell is used again for every case, so each new code must also replace the tile of
        // the case before.
        grid(4, 9) = c.code;
        draw();
        EXPECT_EQ(tileAt(20 + 20 * 4, 20 + 20 * 9), stripTile(c.tile)) << "code " << int(c.code);
    }
    EXPECT_EQ(tileAt(20, 20), stripTile(16));    // a corner launcher
    EXPECT_EQ(tileAt(20 + 20 * 5, 20 + 20 * 3), stripTile(1));
}

TEST_F(DrawscreenTest, BlocksLeftLineTakesTheWarningShadeFromTheCountdown)
{
    struct Case {
        int blocksleft;
        int countdown;
        QRgb colour;
    };
    // Five blocks left is the first count without a warning. The remainders by 7 are 0 for 700, 6
    // for 706, 1 for 701 and 3 for 703; -1 counts as 6 and -7 as 0.
    const Case cases[] = {
        {4, 700, qRgb(170, 0, 0)},     {5, 700, White},           {4, 706, qRgb(242, 216, 216)},
        {1, 701, qRgb(182, 36, 36)},   {0, 703, qRgb(206, 108, 108)},
        // A countdown below zero still gives one of the seven shades.
        {4, -1, qRgb(242, 216, 216)},  {-3, -7, qRgb(170, 0, 0)},
    };
    for (const Case& c : cases) {
        state.Blocksleft = c.blocksleft;
        state.Countdown = c.countdown;
        draw();
        // The set must match exactly, so the text may hold no blended edge shades between its
        // colour and black.
        EXPECT_EQ(coloursIn(field.image(), lineRect(160)), (std::set<QRgb>{Black, c.colour}))
            << "blocks left " << c.blocksleft << ", countdown " << c.countdown;
        // The colour is white again for the next line and the next tick.
        EXPECT_EQ(coloursIn(field.image(), lineRect(180)), (std::set<QRgb>{Black, White}));
        EXPECT_EQ(coloursIn(field.image(), lineRect(100)), (std::set<QRgb>{Black, White}));
    }
}

TEST_F(DrawscreenTest, HighScoreLinesRunFromLightToDarkGreenInTheTableOfTheStyle)
{
    // Written out as numbers, so that the shades are held to something other than the formula in
    // Reference.
    const QRgb ranks[5] = {qRgb(160, 207, 160), qRgb(120, 187, 120), qRgb(80, 167, 80), qRgb(40, 147, 40),
                           qRgb(0, 127, 0)};
    draw();
    for (int n = 1; n <= 5; ++n) {
        const Highscoreentry& e = prefs.Arcadescores.place(n);
        const QString text = QStringLiteral("High score %1 - %2:%3")
                                 .arg(n).arg(QString::fromLatin1(e.name().data(), int(e.name().size()))).arg(e.Points);
        // Arcade: x 600..620 is covered by the black column.
        EXPECT_EQ(cut(band(220 + 20 * n), QRect(0, 0, 180, 19)), cut(textBand(text, ranks[n - 1]), QRect(0, 0, 180, 19)))
            << "line " << n;
    }
}

TEST_F(DrawscreenTest, ScoreBelowZeroIsWrittenWithItsMinusSign)
{
    state.Score = -5;
    draw();
    EXPECT_EQ(band(100), textBand(QStringLiteral("Score:-5"), White));
    // Shows that the comparison above can tell the two texts apart.
    EXPECT_NE(band(100), textBand(QStringLiteral("Score:5"), White));
}

TEST_F(DrawscreenTest, AMessageIsDrawnOnSixtyThreeTicksAndRestartsWhenSetAgain)
{
    state.Messagetext = "40 point bonus!";
    state.Messagetimer = 63;
    for (int tick = 1; tick <= 63; ++tick) {
        // The timer's value as this tick draws it: 63 on tick 1, and 1 on tick 63.
        const int t = 64 - tick;
        draw();
        ASSERT_EQ(band(360, 600), textBand(QStringLiteral("40 point bonus!"), qRgb(2 * t, 2 * t, 127 + 2 * t), 180))
            << "tick " << tick;
    }
    const QImage last = band(360, 600);
    for (int tick = 0; tick < 5; ++tick)
        draw();
    EXPECT_EQ(state.Messagetimer, 0);
    EXPECT_EQ(band(360, 600), last);   // the faded line stays until a later message covers it

    // Restarting part way through a fade starts again at full brightness with the new text.
    state.Messagetext = "12 point bonus!";
    state.Messagetimer = 63;
    // Twenty draws leave the timer at 43, in the middle of the fade, when the next message is set.
    for (int tick = 0; tick < 20; ++tick)
        draw();
    state.Messagetext = "99 point bonus!";
    state.Messagetimer = 63;
    draw();
    EXPECT_EQ(band(360, 600), textBand(QStringLiteral("99 point bonus!"), qRgb(126, 126, 253), 180));
    // Starts at 1 for the draw just made. That one left the timer at 62, so the loop adds 62 more.
    int drawn = 1;
    while (state.Messagetimer > 0) {
        draw();
        ++drawn;
    }
    EXPECT_EQ(drawn, 63);
}

TEST_F(DrawscreenTest, QueueColumnShowsAsManySlotsAsBlocksAreLeftAndOnlyInStyleOne)
{
    struct Case {
        int style;
        int blocksleft;
        int shown;   // slots 1..shown hold queue tiles, the rest of the column is black
    };
    // The count is held to 0 to 10, so -4 shows no tiles and 25 shows ten. The step from {1, 25}
    // to {0, 25} changes only the style and must turn a full column black.
    const Case cases[] = {{1, 3, 3}, {1, 0, 0}, {1, -4, 0}, {1, 10, 10}, {1, 25, 10}, {0, 25, 0}, {2, 25, 0}};
    for (const Case& c : cases) {
        prefs.Style = c.style;
        state.Blocksleft = c.blocksleft;
        draw();
        for (int i = 1; i <= 10; ++i) {
            if (i <= c.shown)
                EXPECT_EQ(tileAt(600, 100 + 20 * i), stripTile(state.Blockqueue[i])) << "style " << c.style << " slot " << i;
            else
                EXPECT_EQ(coloursIn(field.image(), QRect(600, 100 + 20 * i, 20, 20)), std::set<QRgb>{Black})
                    << "style " << c.style << ", blocks left " << c.blocksleft << ", slot " << i;
        }
        EXPECT_EQ(tileAt(520, 120), stripTile(state.Blockqueue[0])) << "the next block is always shown";
    }
}

TEST_F(DrawscreenTest, StyleTwoReadsAsStrategicButKeepsTheColumnBlack)
{
    prefs.Style = 2;
    state.Target = 17;
    draw();
    EXPECT_EQ(band(140), textBand(QStringLiteral("Strategic mode active"), White));
    // Only the first 180 columns are compared, x 420 to 600, because the black column covers the
    // rest.
    EXPECT_EQ(cut(band(200), QRect(0, 0, 180, 19)),
              cut(textBand(QStringLiteral("Blocks to eliminate:17"), White), QRect(0, 0, 180, 19)));
    EXPECT_EQ(cut(band(240), QRect(0, 0, 180, 19)),
              cut(textBand(QStringLiteral("High score 1 - Sorrel Dunmere:10"), qRgb(160, 207, 160)), QRect(0, 0, 180, 19)));
    EXPECT_EQ(coloursIn(field.image(), QRect(600, 120, 20, 220)), std::set<QRgb>{Black});
}

TEST_F(DrawscreenTest, TrainingModeLineWinsOverEveryStyle)
{
    prefs.Training = 1;
    for (int style : {0, 1, 2}) {
        prefs.Style = style;
        draw();
        EXPECT_EQ(cut(band(140), QRect(0, 0, 180, 19)),
                  cut(textBand(QStringLiteral("Training mode active"), White), QRect(0, 0, 180, 19)));
        // Training replaces the mode line alone; the caption of the target still follows the
        // style.
        const QString caption = style == 0 ? QStringLiteral("Blocks to next level:3") : QStringLiteral("Blocks to eliminate:3");
        EXPECT_EQ(cut(band(200), QRect(0, 0, 180, 19)), cut(textBand(caption, White), QRect(0, 0, 180, 19)));
    }
}

TEST_F(DrawscreenTest, ColumnAtSixHundredCoversLongLinesByStyle)
{
    setLongNames(prefs.Arcadescores);
    setLongNames(prefs.Strategicscores);
    const QString last = QStringLiteral("High score 5 - WWWWWWWWWWWWWWWWWWWWWWWW:0");
    const QImage lastLine = textBand(last, qRgb(0, 127, 0));
    // Columns 180 to 200 of the band are x 600 to 620. If they held a single colour, the text
    // would end before the column and the checks below would prove nothing.
    ASSERT_NE(coloursIn(lastLine, QRect(180, 0, 20, 19)).size(), 1u) << "the test text must reach x 600";

    // Arcade: x 600..620 black from "Next block:" down to high-score line 5.
    draw();
    EXPECT_EQ(coloursIn(field.image(), QRect(600, 120, 20, 220)), std::set<QRgb>{Black});

    // Strategic: the ten slots cover down to line 4; line 5 shows in full.
    prefs.Style = 1;
    draw();
    // Compared at its full width, since the last slot ends at y 320, where this line begins.
    EXPECT_EQ(band(320), lastLine);
    for (int i = 1; i <= 10; ++i)
        EXPECT_EQ(tileAt(600, 100 + 20 * i), stripTile(state.Blockqueue[i])) << "slot " << i;

    // And back to arcade: the black fill hides it again.
    prefs.Style = 0;
    draw();
    EXPECT_EQ(coloursIn(field.image(), QRect(600, 320, 20, 20)), std::set<QRgb>{Black});
}

// Whatever the drawing step leaves out because it is already in the picture, the result is a full redraw's.
TEST_F(DrawscreenTest, EveryTickMatchesAFullRedrawThroughAChangingGame)
{
    Reference reference;
    setLongNames(prefs.Arcadescores);
    setLongNames(prefs.Strategicscores);   // identical tables: switching style changes no text of lines 8 to 12
    // Gives one line a different name in each table, and with it a byte outside ASCII that must
    // pass through the code page.
    prefs.Strategicscores.place(2).setName("Zo\xEB Marrick");
    // The fixed seed, with a plain remainder in place of a library distribution, gives the same
    // game on every run and platform, so a failing tick can be repeated.
    std::mt19937 random(4);
    auto pick = [&](int n) { return static_cast<int>(random() % static_cast<unsigned>(n)); };

    for (int tick = 0; tick < 400; ++tick) {
        // Values 9 to 11 fall to the default, so about a quarter of the ticks change nothing but
        // the countdown and a fading message. Those are the ticks on which most of the drawing may
        // be skipped.
        switch (pick(12)) {
        // Codes run from -2 to 11, so cells are also emptied, by zero and by negative codes.
        case 0: grid(1 + pick(16), 1 + pick(16)) = static_cast<Cell>(pick(14) - 2); break;
        case 1: grid(0, pick(18)) = static_cast<Cell>(14 + pick(3)); break;
        case 2: prefs.Style = pick(3); break;
        case 3: prefs.Training = pick(4) == 0; break;
        // Runs from -3 to 12, across both the warning limit of 4 and the ten slots of the column.
        case 4: state.Blocksleft = pick(16) - 3; break;
        case 5: state.Score += pick(200) - 100; break;
        case 6:
            state.Messagetext = std::to_string(pick(90)) + " point bonus!";
            state.Messagetimer = 63;
            break;
        case 7: state.Blockqueue[pick(11)] = static_cast<std::int8_t>(1 + pick(6)); break;
        case 8: state.Target = pick(40); break;
        default: break;
        }
        state.Countdown -= 1;
        // Drawn directly and not through draw(), which would count the message timer down before
        // the reference had drawn. Both must see the same state.
        field.Drawscreen(grid, state, prefs);
        reference.Drawscreen(grid, state, prefs);
        if (state.Messagetimer > 0)
            --state.Messagetimer;
        // Stops at the first tick that differs, because both pictures carry over and later ticks
        // could repeat the same difference.
        ASSERT_TRUE(field.image() == reference.image()) << "tick " << tick;
    }
}

// The drawing words a high-score line again only when what it shows changed: every change of the table,
// made in place in the record between two ticks, must still reach the picture.
TEST_F(DrawscreenTest, HighScoreLinesFollowEveryChangeOfTheTableBetweenTicks)
{
    Reference reference;
    prefs.Arcadescores.place(1).setName("Ada");
    prefs.Strategicscores.place(1).setName("Bo");
    // The cases build on one another, as neither the record nor the pictures are reset. "That
    // table changed" needs the style set just before it, and "Cz" after "Cy" would slip past a
    // check of the length alone.
    const struct {
        const char* change;
        void (*apply)(Prefsdata&);
    } cases[] = {
        {"nothing", [](Prefsdata&) {}},
        {"a new name", [](Prefsdata& r) { r.Arcadescores.place(1).setName("Cy"); }},
        {"a name of the same length", [](Prefsdata& r) { r.Arcadescores.place(1).setName("Cz"); }},
        {"new points", [](Prefsdata& r) { r.Arcadescores.place(5).Points = 7; }},
        {"an entry made", [](Prefsdata& r) { Enterhighscore(r.Arcadescores, 60, "Di"); }},
        {"the other style", [](Prefsdata& r) { r.Style = 1; }},
        {"that table changed", [](Prefsdata& r) { r.Strategicscores.place(1).Points = 51; }},
        {"back to arcade", [](Prefsdata& r) { r.Style = 0; }},
    };
    for (const auto& c : cases) {
        c.apply(prefs);
        field.Drawscreen(grid, state, prefs);
        reference.Drawscreen(grid, state, prefs);
        EXPECT_TRUE(field.image() == reference.image()) << c.change;
    }
}

TEST_F(DrawscreenTest, ChangedRectanglesCoverEveryChangedPixel)
{
    // The first drawing paints the whole picture, so it is done before the changes are measured.
    draw();
    for (int tick = 0; tick < 30; ++tick) {
        // A deep copy, so the next drawing cannot alter it.
        const QImage before = field.image().copy();
        grid(1 + tick % 16, 2) = static_cast<Cell>(1 + tick % 6);
        state.Countdown -= 1;
        if (tick == 10) {
            state.Messagetext = "5 point bonus!";
            state.Messagetimer = 63;
        }
        // Changes captions, table and column in one tick, while the message set at tick 10 is
        // still fading.
        if (tick == 20)
            prefs.Style = 1;
        draw();
        const QRegion changed = field.changedRegion();
        // Checks one direction only: every changed pixel must be reported, while a region larger
        // than needed also passes.
        for (int y = 0; y < 400; ++y)
            for (int x = 0; x < 640; ++x)
                if (before.pixel(x, y) != field.image().pixel(x, y)) {
                    ASSERT_TRUE(changed.contains(QPoint(x, y))) << "tick " << tick << " at " << x << "," << y;
                }
    }
    // A tick that changes nothing reports nothing.
    state.Messagetimer = 0;
    // A running message changes its shade on every tick, so the timer is stopped first. The first
    // draw takes in whatever is left to change, and the second must then find nothing.
    draw();
    draw();
    EXPECT_TRUE(field.changedRects().empty());
}

TEST_F(DrawscreenTest, WritesADrawnBoardForPeopleToLookAt)
{
    prefs.Style = 1;
    state.Messagetext = "40 point bonus!";
    state.Messagetimer = 40;
    // At 4 the picture shows the warning colour and a column of four tiles above six black slots.
    state.Blocksleft = 4;
    draw();
    // QImage::save creates no folders, so this one must exist beforehand.
    const QString dir = QStringLiteral(GYRELL_TEST_OUTPUT);
    EXPECT_TRUE(field.image().save(dir + QStringLiteral("/drawn-board.png")));
    // The picture is 640 by 400 and scaled() does no smoothing by default, so each pixel becomes a
    // sharp block of two by two.
    EXPECT_TRUE(field.image().scaled(1280, 800).save(dir + QStringLiteral("/drawn-board-2x.png")));
}

}  // namespace
}  // namespace gyrell
