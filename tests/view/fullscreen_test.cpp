// SPDX-License-Identifier: GPL-3.0-or-later
// The whole screen: the whole-cell factor for each screen, full screen and the maximised window drawing the
// picture at it, centred, with presses and the ring cursor following, and the way back to the window as it was.
#include <QAccessible>
#include <QAction>
#include <QDir>
#include <QFile>
#include <QMenu>
#include <QMenuBar>
#include <QProcess>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>
#include <QWindow>
#include <cmath>
#include <memory>

#include "art.h"
#include "drawscreen.h"
#include "fullscreen.h"
#include "gyrellform.h"
#include "mainpic.h"
#include "modaldriver.h"
#include "ring.h"
#include "scale.h"
#include "testingform.h"
#include "windowfixture.h"
#include "viewsettings.h"

using namespace gyrell;
using gyrell::testing::Testingform;

namespace {

QAction* viewItem(QMainWindow& window, const QString& text)
{
    for (QAction* item : window.menuBar()->actions().at(1)->menu()->actions())
        if (item->text() == text) return item;
    return nullptr;
}

// Runs a tool of the X session (xdotool, import); true when it ended well.
bool tool(const QString& program, const QStringList& arguments)
{
    return QProcess::execute(program, arguments) == 0;
}

// The whole screen as the X server holds it.
QImage rootShot(const QString& path)
{
    if (!tool(QStringLiteral("import"), {QStringLiteral("-window"), QStringLiteral("root"), path})) return {};
    return QImage(path).convertToFormat(QImage::Format_RGB32);
}

// Whether two pictures hold the same colours, pixel for pixel (a screenshot has no alpha to compare).
bool sameColours(const QImage& a, const QImage& b)
{
    if (a.size() != b.size()) return false;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            if ((a.pixel(x, y) ^ b.pixel(x, y)) & 0xffffff) return false;
    return true;
}

}  // namespace

class FullscreenTest : public gyrell::testing::Windowfixture {
    Q_OBJECT

    // The picture stands at the fit's place on the stage, drawn at its factor as a Playfield of that scale
    // draws the game; a press at a launcher's centre fires it and the ring cursor rings a launcher's cell.
    void checkShownAt(const Wholefit& fit, QPoint stageOrigin)
    {
        Mainpic& pic = form_->mainpic();
        const qreal ratio = pic.devicePixelRatioF();
        const Scale scale(fit.factor);
        QCOMPARE(pic.scale().cell(), fit.cell);
        QCOMPARE(pic.picture().size(), fit.picture);
        // Widgets stand on whole widget pixels: on a scaled screen the centre may be a screen pixel off.
        const QPointF place = QPointF(pic.mapTo(form_.get(), QPoint(0, 0))) * ratio - QPointF(stageOrigin + fit.offset);
        QVERIFY2(std::abs(place.x()) < ratio && std::abs(place.y()) < ratio, qPrintable(QString("%1,%2").arg(place.x()).arg(place.y())));
        if (ratio == 1) QCOMPARE(place, QPointF(0, 0));
        form_->drawScreen(form_->game().grid, form_->game().state);
        Playfield field(scale);
        field.Drawscreen(form_->game().grid, form_->game().state, form_->prefs());
        QCOMPARE(pic.picture(), field.image());

        Game& game = form_->game();
        const QPoint launcher(0, 6);
        const QRect cell = scale.cellRect(launcher.x(), launcher.y());
        const QPoint at = pic.mapTo(form_.get(), (QPointF(cell.center()) / ratio).toPoint());
        // Where an assistive technology finds that launcher: the same cell on the screen, as near as the
        // extents' own rounding from picture pixels comes (a pixel, as in a zoomed window).
        QAccessibleInterface* board = QAccessible::queryAccessibleInterface(&pic);
        QVERIFY(board);
        const QRect extent = board->child(1 + launcherIndex({launcher.x(), launcher.y()}))->rect();
        const QRectF drawn(QPointF(pic.mapToGlobal(QPoint(0, 0))) + QPointF(cell.topLeft()) / ratio, QSizeF(cell.size()) / ratio);
        QVERIFY2(std::abs(extent.left() - drawn.left()) <= 1 && std::abs(extent.top() - drawn.top()) <= 1 &&
                     std::abs(extent.right() + 1 - drawn.right()) <= 1 && std::abs(extent.bottom() + 1 - drawn.bottom()) <= 1,
                 qPrintable(QString("%1,%2 %3x%4").arg(extent.x()).arg(extent.y()).arg(extent.width()).arg(extent.height())));

        QTest::mouseClick(form_->windowHandle(), Qt::LeftButton, {}, at);
        QCOMPARE(game.grid(launcher.x(), launcher.y()), Code::Flash1);
        QCOMPARE(QPoint(game.state.Flightcolumn, game.state.Flightrow), launcher);

        key(Qt::Key_Right, Qt::NoModifier);
        bool onALauncher = false;
        for (const Cellpos ring : launcherRing()) onALauncher |= scale.cellRect(ring.column, ring.row) == pic.outline();
        QVERIFY(onALauncher);
    }

private slots:
    void init() { makeFolder(); }
    void cleanup() { removeFolder(); }

    // The largest cell of whole pixels whose picture (32 by 20 pixels a cell) fits, centred; never below 1.
    void theFactorIsTheLargestWholeCellThatFits_data()
    {
        QTest::addColumn<QSize>("area");
        QTest::addColumn<int>("cell");
        QTest::addColumn<QPoint>("offset");
        QTest::newRow("1280x800 edge to edge") << QSize(1280, 800) << 40 << QPoint(0, 0);
        QTest::newRow("1920x1080") << QSize(1920, 1080) << 54 << QPoint(96, 0);
        QTest::newRow("1920x1200") << QSize(1920, 1200) << 60 << QPoint(0, 0);
        QTest::newRow("1366x768") << QSize(1366, 768) << 38 << QPoint(75, 4);
        QTest::newRow("1024x768 narrow") << QSize(1024, 768) << 32 << QPoint(0, 64);
        QTest::newRow("2560x1440") << QSize(2560, 1440) << 72 << QPoint(128, 0);
        QTest::newRow("3840x2160") << QSize(3840, 2160) << 108 << QPoint(192, 0);
        QTest::newRow("one pixel short of 2x") << QSize(1279, 800) << 39 << QPoint(15, 10);
        QTest::newRow("maximised on 1280x800") << QSize(1280, 745) << 37 << QPoint(48, 2);
        QTest::newRow("the game's own size") << QSize(640, 400) << 20 << QPoint(0, 0);
        QTest::newRow("smaller than the game") << QSize(600, 300) << 20 << QPoint(0, 0);
    }
    void theFactorIsTheLargestWholeCellThatFits()
    {
        QFETCH(QSize, area);
        QFETCH(int, cell);
        QFETCH(QPoint, offset);
        const Wholefit fit = wholeCellFit(area);
        QCOMPARE(fit.cell, cell);
        QCOMPARE(fit.factor, cell / 20.0);
        QCOMPARE(Scale(fit.factor).cell(), cell);
        QCOMPARE(fit.picture, QSize(32 * cell, 20 * cell));
        QCOMPARE(fit.offset, offset);
    }

    // F11 fills the screen at the whole-cell factor with the menu bar hidden, the game's shortcuts still
    // working; Escape gives back the window's geometry and zoom exactly, and the zoom kept is the window's.
    void fullScreenFillsTheScreenAndEscapeGivesTheWindowBack()
    {
        startWindow();
        key(Qt::Key_Equal, Qt::ControlModifier);
        const QRect before = form_->geometry();
        const QSize pictureBefore = form_->mainpic().size();
        QAction* full = viewItem(*form_, QStringLiteral("&Full Screen"));
        QVERIFY(full);

        key(Qt::Key_F11, Qt::NoModifier);
        QTRY_VERIFY(form_->isFullScreen());
        QTRY_COMPARE(form_->size(), form_->screen()->geometry().size());
        QVERIFY(full->isChecked());
        QVERIFY(!form_->menuBar()->isVisible());
        const qreal ratio = form_->mainpic().devicePixelRatioF();
        QTRY_COMPARE(form_->mainpic().picture().size(), wholeCellFit(form_->size() * ratio).picture);
        checkShownAt(wholeCellFit(form_->size() * ratio), QPoint(0, 0));

        // The zoom waits; a View and a Game shortcut still work behind the hidden bar.
        key(Qt::Key_Equal, Qt::ControlModifier);
        QCOMPARE(form_->mainpic().picture().size(), wholeCellFit(form_->size() * ratio).picture);
        QAction* symbols = viewItem(*form_, QStringLiteral("Colour &symbols"));
        key(Qt::Key_B, Qt::ControlModifier);
        QVERIFY(symbols->isChecked());
        key(Qt::Key_B, Qt::ControlModifier);
        QVERIFY(!symbols->isChecked());

        // The top edge brings the bar, over the picture, which stays where it is; leaving it takes it away.
        const QPoint picturePlace = form_->mainpic().mapTo(form_.get(), QPoint(0, 0));
        QTest::mouseMove(form_->windowHandle(), QPoint(300, 0));
        QTRY_VERIFY(form_->menuBar()->isVisible());
        QTRY_COMPARE(form_->mainpic().mapTo(form_.get(), QPoint(0, 0)), picturePlace);
        QCOMPARE(form_->mainpic().picture().size(), wholeCellFit(form_->size() * ratio).picture);
        QTest::mouseMove(form_->windowHandle(), QPoint(300, 300));
        QTRY_VERIFY(!form_->menuBar()->isVisible());
        // Alt brings it with the keyboard in it; Escape takes the keyboard back, and the bar goes, full screen stays.
        key(Qt::Key_Alt, Qt::NoModifier);
        QTRY_VERIFY(form_->menuBar()->isVisible());
        QTRY_VERIFY(form_->menuBar()->hasFocus());
        key(Qt::Key_Escape, Qt::NoModifier);
        QTRY_VERIFY(!form_->menuBar()->isVisible());
        QVERIFY(form_->isFullScreen());

        key(Qt::Key_Escape, Qt::NoModifier);
        QTRY_VERIFY(!form_->isFullScreen());
        QVERIFY(!full->isChecked());
        QVERIFY(form_->menuBar()->isVisible());
        QTRY_COMPARE(form_->geometry(), before);
        QCOMPARE(form_->mainpic().size(), pictureBefore);
        QCOMPARE(form_->mainpic().pos(), QPoint(0, 0));
        QCOMPARE(form_->mainpic().picture().size(), Scale(1.25 * ratio).pictureSize());
        QCOMPARE(loadViewsettings().zoomPercent, 125);

        // In a window Escape leaves it as it is; F11 goes in and out once more.
        key(Qt::Key_Escape, Qt::NoModifier);
        QVERIFY(!form_->isFullScreen());
        key(Qt::Key_F11, Qt::NoModifier);
        QTRY_VERIFY(form_->isFullScreen());
        key(Qt::Key_F11, Qt::NoModifier);
        QTRY_VERIFY(!form_->isFullScreen());
        QTRY_COMPARE(form_->geometry(), before);

        // Full screen taken away by the window manager gives the window back just the same.
        key(Qt::Key_F11, Qt::NoModifier);
        QTRY_COMPARE(form_->size(), form_->screen()->geometry().size());
        form_->setWindowState(Qt::WindowNoState);
        QTRY_VERIFY(!full->isChecked());
        QVERIFY(form_->menuBar()->isVisible());
        QTRY_COMPARE(form_->geometry(), before);
        QCOMPARE(form_->mainpic().size(), pictureBefore);
    }

    // Maximised, the picture takes the whole-cell factor of the client area, centred under the menu bar,
    // and the zoom steps wait until the window is plain again.
    void aMaximisedWindowShowsTheLargestWholeCellPictureCentred()
    {
        startWindow();
        const QRect before = form_->geometry();
        form_->showMaximized();
        QTRY_VERIFY(form_->isMaximized());
        QTRY_VERIFY(form_->size().width() > before.width());
        const qreal ratio = form_->mainpic().devicePixelRatioF();
        QWidget* frame = form_->centralWidget();
        QTRY_COMPARE(form_->mainpic().picture().size(), wholeCellFit(frame->size() * ratio).picture);
        QAction* zoomIn = viewItem(*form_, QStringLiteral("Zoom &In"));
        key(Qt::Key_Equal, Qt::ControlModifier);
        QCOMPARE(loadViewsettings().zoomPercent, 100);
        QVERIFY(!zoomIn->isEnabled() || form_->mainpic().picture().size() == wholeCellFit(frame->size() * ratio).picture);
        checkShownAt(wholeCellFit(frame->size() * ratio), frame->mapTo(form_.get(), QPoint(0, 0)) * ratio);

        // The level box stands 100 picture pixels right of the picture's left edge, at the picture's zoom.
        const QPoint at = levelBoxPlace();
        QCOMPARE(form_->game().state.Level, 2);
        const int left = form_->mainpic().mapTo(form_.get(), QPoint(0, 0)).x();
        QVERIFY(left > 0);
        QCOMPARE(at, form_->windowHandle()->framePosition() +
                         QPoint(left + qRound(100 * form_->mainpic().zoom()), 0));

        form_->showNormal();
        QTRY_VERIFY(!form_->isMaximized());
        QTRY_COMPARE(form_->mainpic().size(), QSize(640, 400));
        QTRY_COMPARE(form_->size(), before.size());
    }

    // On an X server with a window manager (fullscreen_x11.sh runs it on screens of several sizes): the
    // screen holds the picture at the whole-cell factor pixel for pixel, centred in the frame's blue, a click
    // at a cell's centre fires that launcher, and Escape gives back the framed window where it stood.
    void onTheXServerFullScreenIsTheWholeCellPictureCentred()
    {
        if (QGuiApplication::platformName() != QStringLiteral("xcb")) QSKIP("needs an X server (fullscreen_x11.sh)");
        startWindow();
        // Placed by the window manager, which has framed it by now.
        QTRY_VERIFY(form_->windowHandle()->frameMargins().top() > 0);
        QTest::qWait(300);
        const QRect before = form_->geometry();
        const QRect frameBefore = form_->frameGeometry();

        QVERIFY(tool(QStringLiteral("xdotool"), {QStringLiteral("key"), QStringLiteral("F11")}));
        QTRY_VERIFY(form_->isFullScreen());
        const QSize screen = form_->screen()->geometry().size();
        QTRY_COMPARE(form_->geometry(), QRect(QPoint(0, 0), screen));
        const Wholefit fit = wholeCellFit(screen);
        QTRY_COMPARE(form_->mainpic().picture().size(), fit.picture);
        QTRY_COMPARE(form_->mainpic().mapToGlobal(QPoint(0, 0)), fit.offset);
        QTRY_VERIFY(!form_->menuBar()->isVisible());

        // The screen: the picture the game draws at that factor, the rest blue.
        form_->drawScreen(form_->game().grid, form_->game().state);
        Playfield field{Scale(fit.factor)};
        field.Drawscreen(form_->game().grid, form_->game().state, form_->prefs());
        QCOMPARE(form_->mainpic().picture(), field.image());
        const QImage expected = field.image().convertToFormat(QImage::Format_RGB32);
        const QString name = QStringLiteral("fullscreen-%1x%2").arg(screen.width()).arg(screen.height());
        const QDir shots(qEnvironmentVariable("FULLSCREEN_SHOTS", QDir::tempPath()));
        QImage shot;
        for (int tries = 0; tries < 10; ++tries) {
            QTest::qWait(200);
            shot = rootShot(shots.filePath(name + QStringLiteral(".png")));
            if (sameColours(shot.copy(QRect(fit.offset, fit.picture)), expected)) break;
        }
        QCOMPARE(shot.size(), screen);
        if (!sameColours(shot.copy(QRect(fit.offset, fit.picture)), expected)) {
            expected.save(shots.filePath(name + QStringLiteral("-expected.png")));
            QFAIL(qPrintable(QStringLiteral("the screen differs from the picture; see %1").arg(shots.path())));
        }
        const QRgb blue = art::toQRgb(art::Frameblue) | 0xff000000;
        for (const QPoint margin : {QPoint(0, 0), QPoint(screen.width() - 1, screen.height() - 1),
                                    QPoint(fit.offset.x() - 1, screen.height() / 2),
                                    QPoint(fit.offset.x() + fit.picture.width(), screen.height() / 2)})
            if (!QRect(fit.offset, fit.picture).contains(margin) && QRect(QPoint(0, 0), screen).contains(margin))
                QCOMPARE(shot.pixel(margin) | 0xff000000, blue);

        // A real click at a launcher's centre on the screen.
        const QPoint launcher(0, 6);
        const QPoint centre = fit.offset + Scale(fit.factor).cellRect(launcher.x(), launcher.y()).center();
        QVERIFY(tool(QStringLiteral("xdotool"), {QStringLiteral("mousemove"), QString::number(centre.x()),
                                                 QString::number(centre.y()), QStringLiteral("click"), QStringLiteral("1")}));
        QTRY_COMPARE(form_->game().grid(launcher.x(), launcher.y()), Code::Flash1);
        QCOMPARE(QPoint(form_->game().state.Flightcolumn, form_->game().state.Flightrow), launcher);

        QVERIFY(tool(QStringLiteral("xdotool"), {QStringLiteral("mousemove"), QString::number(screen.width() / 2),
                                                 QString::number(screen.height() / 2), QStringLiteral("key"), QStringLiteral("Escape")}));
        QTRY_VERIFY(!form_->isFullScreen());
        QTRY_COMPARE(form_->geometry(), before);
        QTRY_COMPARE(form_->frameGeometry(), frameBefore);
        QCOMPARE(form_->mainpic().size(), QSize(640, 400));
        QCOMPARE(form_->mainpic().picture().size(), QSize(640, 400));

        // The window manager maximises it: the client area's whole-cell picture, and back as it was.
        form_->showMaximized();
        QTRY_VERIFY(form_->isMaximized());
        QTRY_VERIFY(form_->width() > before.width());
        QTRY_COMPARE(form_->mainpic().picture().size(), wholeCellFit(form_->centralWidget()->size()).picture);
        form_->showNormal();
        QTRY_COMPARE(form_->geometry(), before);
        QTRY_COMPARE(form_->mainpic().picture().size(), QSize(640, 400));
    }
};

QTEST_MAIN(FullscreenTest)
#include "fullscreen_test.moc"
