// SPDX-License-Identifier: GPL-3.0-or-later
// What the presenter does for every route, seen through a recording one: widget pixels rounded out to the
// picture's, Qt's painting where the route does not serve, and Qt's painting handed to the route.
#include <QApplication>
#include <QPaintEvent>
#include <QTest>
#include <gtest/gtest.h>

#include <memory>

#include "fakeroute.h"
#include "picturepresenter.h"

namespace gyrell {
namespace {

// A shown widget that records the regions Qt paints, over a picture of its size in screen pixels.
class Paintedpic : public QWidget {
public:
    explicit Paintedpic(Routelog& log) : picture(60, 40, QImage::Format_RGB32), presenter(*this, picture, std::make_unique<Fakeroute>(log))
    {
        setFixedSize(60, 40);
        setAttribute(Qt::WA_OpaquePaintEvent);
        show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(this));
        QCoreApplication::processEvents();
    }
    void paintEvent(QPaintEvent* event) override { painted += event->region(); }

    QImage picture;
    QRegion painted;
    Picturepresenter presenter;
};

// The route gets every screen pixel a widget rectangle touches, inside the picture only, and Qt paints
// nothing. A rounding inwards would leave a seam of old pixels on scaled screens.
TEST(Presenter, aServingRouteGetsTheRectanglesRoundedOutToThePicture)
{
    struct Case {
        qreal ratio;
        QRect widget;
        QRect pixels;
    } const cases[] = {
        {1, QRect(3, 4, 10, 5), QRect(3, 4, 10, 5)},
        {2, QRect(3, 4, 10, 5), QRect(6, 8, 20, 10)},
        {1.5, QRect(1, 1, 2, 2), QRect(1, 1, 4, 4)},      // 1.5 to 4.5: pixels 1 to 4
        {1.25, QRect(3, 3, 1, 1), QRect(3, 3, 2, 2)},     // 3.75 to 5: pixels 3 and 4
        {1, QRect(50, 30, 20, 20), QRect(50, 30, 10, 10)},   // past the picture's corner
        {2, QRect(25, 15, 10, 10), QRect(50, 30, 10, 10)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "ratio " << c.ratio << ", widget rectangle " << c.widget.x() << ','
                                        << c.widget.y() << ' ' << c.widget.width() << 'x' << c.widget.height());
        Routelog log;
        Paintedpic pic(log);
        pic.painted = QRegion();
        pic.presenter.show(c.widget, c.ratio);
        QCoreApplication::processEvents();
        EXPECT_EQ(log.puts, 1);
        EXPECT_EQ(log.put, QRegion(c.pixels));
        EXPECT_TRUE(pic.painted.isEmpty());
    }
}

// Where the route stops serving, Qt paints the region; and all of the widget when the route's pixels stood
// over Qt's, which are as old as the route's then. Whatever Qt paints, the route hears of.
TEST(Presenter, whereTheRouteDoesNotServeQtPaintsAndTheRouteHearsOfIt)
{
    const QRect changed(10, 10, 8, 6);
    for (const bool covered : {false, true}) {
        SCOPED_TRACE(covered ? "the route covered Qt's pixels" : "the route covered nothing");
        Routelog log;
        Paintedpic pic(log);
        pic.painted = QRegion();
        log.painted = QRegion();
        log.serves = false;
        log.covers = covered;
        pic.presenter.show(changed, 1);
        QCoreApplication::processEvents();
        EXPECT_EQ(log.puts, 0);
        const QRegion expected = covered ? QRegion(pic.rect()) : QRegion(changed);
        EXPECT_EQ(pic.painted, expected);
        EXPECT_EQ(log.painted, expected);
    }
}

}  // namespace
}  // namespace gyrell

int main(int argc, char** argv)
{
    ::testing::InitGoogleTest(&argc, argv);
    QApplication app(argc, argv);
    return RUN_ALL_TESTS();
}
