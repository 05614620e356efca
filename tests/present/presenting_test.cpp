// SPDX-License-Identifier: GPL-3.0-or-later
// The playfield on a real X server: every frame read back from the server must be the picture, whether
// the frames went straight to the server or through Qt's painting, and also after the window was covered.
#include <QApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QPainter>
#include <QPaintEvent>
#include <QTransform>
#include <QTest>
#include <QWindow>
#include <QtGui/qguiapplication_platform.h>
#include <gtest/gtest.h>
#include <xcb/xcb.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <memory>

#include "drawscreen.h"
#include "mainpic.h"
#include "picturepresenter.h"

namespace gyrell {
namespace {

xcb_connection_t* connection()
{
    return qGuiApp->nativeInterface<QNativeInterface::QX11Application>()->connection();
}

// Counts the paint events a widget receives: frames on the direct route arrive without one.
class Paintcounter : public QObject {
public:
    int paints = 0;
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Paint)
            ++paints;
        return false;
    }
};

// The screen's scale for the picture: it is drawn in screen pixels.
Scale screenScale() { return Scale(qApp->devicePixelRatio()); }

// A widget that paints the picture as the playfield does, one to one in screen pixels, shown through a
// presenter on the chosen route.
class Testpic : public QWidget {
public:
    Testpic(const QImage& picture, std::unique_ptr<Route> route) : picture_(picture), presenter(*this, picture, std::move(route))
    {
        setFixedSize(Picturewidth, Pictureheight);
        setAttribute(Qt::WA_OpaquePaintEvent);
    }
    void paintEvent(QPaintEvent* event) override
    {
        QPainter painter(this);
        const qreal ratio = devicePixelRatioF();
        painter.setTransform(QTransform::fromScale(1 / ratio, 1 / ratio));
        for (const QRect& rect : event->region()) {
            const QRect screen(QPoint(int(std::floor(rect.left() * ratio)), int(std::floor(rect.top() * ratio))),
                               QPoint(int(std::ceil((rect.right() + 1) * ratio)) - 1, int(std::ceil((rect.bottom() + 1) * ratio)) - 1));
            painter.drawImage(screen & picture_.rect(), picture_, screen & picture_.rect());
        }
    }
    const QImage& picture_;
    Picturepresenter presenter;
};

// Frames of a game: blocks appear and change colour, a message fades, the score counts up.
struct Frames {
    Grid grid;
    Gamestate state;
    Prefsdata prefs;
    Playfield field{screenScale()};

    Frames()
    {
        Defaultprefs(prefs);
        for (int c = 0; c < Gridsize; ++c)
            for (int r = 0; r < Gridsize; ++r)
                grid(c, r) = isInterior(c, r) ? Code::Empty : Code::Launcher;
        state.Messagetext = "Level 2";
        state.Messagetimer = 40;
        field.Drawscreen(grid, state, prefs);
    }
    void next(int frame)
    {
        for (int i = 0; i < 6; ++i)
            grid(1 + (frame * 5 + i * 3) % 16, 1 + (frame * 3 + i * 7) % 16) = static_cast<Cell>(1 + (frame + i) % 11);
        state.Score += 7;
        state.Countdown = 900 - frame;
        --state.Messagetimer;
        field.Drawscreen(grid, state, prefs);
    }
};

// The window's pixels as the server holds them, compared with the picture, which is in screen pixels.
::testing::AssertionResult screenShows(const QWidget& widget, const QImage& picture)
{
    QCoreApplication::processEvents();
    const qreal ratio = widget.devicePixelRatioF();
    // Read through the top-level window, which holds whatever its children show; asking the widget for its
    // own id would give it a window of its own. A scaled window may reach past the screen's edge, and only
    // what is on the screen can be read.
    const auto window = static_cast<xcb_window_t>(widget.window()->winId());
    const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(connection())).data;
    xcb_translate_coordinates_reply_t* onRoot = xcb_translate_coordinates_reply(
        connection(), xcb_translate_coordinates(connection(), window, screen->root, 0, 0), nullptr);
    if (!onRoot)
        return ::testing::AssertionFailure() << "the window's place is unknown";
    const QPoint at = widget.mapTo(widget.window(), QPoint(0, 0)) * ratio;
    const QRect visible = QRect(at + QPoint(onRoot->dst_x, onRoot->dst_y), picture.size()) &
                          QRect(0, 0, screen->width_in_pixels, screen->height_in_pixels);
    std::free(onRoot);
    const int columns = visible.width(), rows = visible.height();
    if (columns < picture.width() / 2 || rows < picture.height() / 2)
        return ::testing::AssertionFailure() << "less than a quarter of the picture is on the screen";
    xcb_generic_error_t* error = nullptr;
    xcb_get_image_reply_t* reply = xcb_get_image_reply(
        connection(),
        xcb_get_image(connection(), XCB_IMAGE_FORMAT_Z_PIXMAP, window, static_cast<std::int16_t>(at.x()),
                      static_cast<std::int16_t>(at.y()), static_cast<std::uint16_t>(columns),
                      static_cast<std::uint16_t>(rows), ~0u),
        &error);
    if (!reply) {
        const int code = error ? error->error_code : -1;
        std::free(error);
        return ::testing::AssertionFailure() << "the window could not be read back (X error " << code << ")";
    }
    std::unique_ptr<xcb_get_image_reply_t, decltype(&std::free)> owner(reply, &std::free);
    const auto* pixels = reinterpret_cast<const std::uint32_t*>(xcb_get_image_data(reply));
    int wrong = 0;
    QPoint first;
    for (int y = 0; y < rows; ++y)
        for (int x = 0; x < columns; ++x) {
            const std::uint32_t shown = pixels[y * columns + x] & 0xffffff;
            if (shown != (picture.pixel(x, y) & 0xffffff) && wrong++ == 0)
                first = QPoint(x, y);
        }
    if (wrong == 0)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << wrong << " pixels differ, the first at (" << first.x() << ", " << first.y()
                                         << ")";
}

// For what the window system does in its own time (a first paint, an uncovered window): polls up to 10 s.
::testing::AssertionResult eventuallyShows(const QWidget& widget, const QImage& picture)
{
    ::testing::AssertionResult result = screenShows(widget, picture);
    for (int i = 0; i < 200 && !result; ++i) {
        QTest::qWait(50);
        result = screenShows(widget, picture);
    }
    return result;
}

// A main window of its own holding the widget, shown and waited for.
void showInWindow(QWidget& window)
{
    window.move(0, 0);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window, 20000));
    QTest::qWait(200);   // past the first paint
}

TEST(Presenting, everyFrameOnScreenIsThePictureOnEitherRoute)
{
    // The playfield as the game has it (the fastest route) and the same picture forced through Qt.
    for (const bool playfield : {true, false}) {
        SCOPED_TRACE(playfield ? "the playfield" : "Qt's painting");
        Frames frames;
        QWidget window;
        std::function<void(int)> show;
        QWidget* pic = nullptr;
        const QImage* expected = &frames.field.image();
        if (playfield) {
            auto* mainpic = new Mainpic(frames.field.image(), &window);
            mainpic->setScale(screenScale(), 1);
            // The keyboard cursor's outline walks over the picture on every other frame.
            show = [&frames, mainpic](int frame) {
                if (frame % 2)
                    mainpic->setOutline(screenScale().cellRect(frame % 18, 0));
                mainpic->showChanges(frames.field.changedRects());
            };
            pic = mainpic;
            expected = &mainpic->shown();
        } else {
            auto* testpic = new Testpic(frames.field.image(), nullptr);
            testpic->setParent(&window);
            show = [&frames, testpic](int) {
                QRegion region;
                const qreal ratio = testpic->devicePixelRatioF();
                for (const QRect& rect : frames.field.changedRects())
                    region += QRect(QPoint(int(std::floor(rect.left() / ratio)), int(std::floor(rect.top() / ratio))),
                                    QPoint(int(std::ceil((rect.right() + 1) / ratio)) - 1,
                                           int(std::ceil((rect.bottom() + 1) / ratio)) - 1));
                testpic->presenter.show(region, testpic->devicePixelRatioF());
            };
            pic = testpic;
        }
        window.setFixedSize(Picturewidth, Pictureheight);
        showInWindow(window);
        ASSERT_TRUE(eventuallyShows(*pic, *expected));

        Paintcounter counter;
        pic->installEventFilter(&counter);
        for (int frame = 0; frame < 30; ++frame) {
            frames.next(frame);
            show(frame);
            ASSERT_TRUE(screenShows(*pic, *expected)) << "frame " << frame;
        }
        if (playfield) {
            static_cast<Mainpic*>(pic)->setOutline(QRect());
            EXPECT_TRUE(screenShows(*pic, frames.field.image())) << "the outline's pixels stayed behind";
        }
        // Straight to the server at every scale: the picture is in screen pixels from a whole one.
        if (playfield)
            EXPECT_EQ(counter.paints, 0);
        else
            EXPECT_GT(counter.paints, 0);
    }
}

// The server forgets what a covering window hid and asks again; the answer must be the latest frame, not
// what Qt painted last.
TEST(Presenting, anUncoveredPlayfieldShowsTheLatestFrame)
{
    Frames frames;
    QWidget window;
    auto* mainpic = new Mainpic(frames.field.image(), &window);
    mainpic->setScale(screenScale(), 1);
    window.setFixedSize(Picturewidth, Pictureheight);
    showInWindow(window);
    ASSERT_TRUE(eventuallyShows(*mainpic, frames.field.image()));
    for (int frame = 0; frame < 10; ++frame) {
        frames.next(frame);
        mainpic->showChanges(frames.field.changedRects());
    }
    ASSERT_TRUE(screenShows(*mainpic, frames.field.image()));

    QWidget cover(nullptr, Qt::X11BypassWindowManagerHint | Qt::FramelessWindowHint);
    cover.setStyleSheet(QStringLiteral("background: magenta"));
    cover.setGeometry(QRect(mainpic->mapToGlobal(QPoint(0, 0)), QSize(Picturewidth, Pictureheight)));
    cover.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&cover, 20000));
    QTest::qWait(200);
    cover.hide();
    EXPECT_TRUE(eventuallyShows(*mainpic, frames.field.image()));
}

}  // namespace
}  // namespace gyrell

int main(int argc, char** argv)
{
    // As the game itself runs: Qt's own sends over the socket.
    qputenv("QT_XCB_NO_MITSHM", "1");
    ::testing::InitGoogleTest(&argc, argv);
    QApplication app(argc, argv);
    if (QGuiApplication::platformName() != QLatin1String("xcb")) {
        std::fprintf(stderr, "presenting tests need an X server\n");
        return 1;
    }
    return RUN_ALL_TESTS();
}
