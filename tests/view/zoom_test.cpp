// SPDX-License-Identifier: GPL-3.0-or-later
// The View menu's zoom: the window grows and shrinks by steps, the picture is drawn anew at each, presses and
// the ring cursor follow, and the step chosen is there after a restart.
#include <QAction>
#include <QDir>
#include <QFile>
#include <QMenu>
#include <QMenuBar>
#include <QTemporaryDir>
#include <QTest>
#include <QWindow>
#include <memory>

#include "drawscreen.h"
#include "gyrellform.h"
#include "mainpic.h"
#include "modaldriver.h"
#include "scale.h"
#include "testingform.h"
#include "windowfixture.h"
#include "viewsettings.h"
#include "zoom.h"

using namespace gyrell;
using gyrell::testing::Testingform;

class ZoomTest : public gyrell::testing::Windowfixture {
    Q_OBJECT

    // The zoom as the window shows it: the picture's width in percent of the game's own 640.
    int shownPercent() const { return qRound(form_->mainpic().width() * 100.0 / 640); }

    // The picture as a Playfield of that scale draws the game as it stands. The message line is left out: a
    // faded message stays in the picture, and a fresh drawing has none.
    QImage withoutMessage(QImage picture, const Scale& scale) const
    {
        for (int y = scale.panelRow(13); y < scale.panelRow(13) + scale.bandHeight(); ++y)
            for (int x = scale.textLeft(); x < scale.messageRight(); ++x)
                picture.setPixel(x, y, qRgb(0, 0, 0));
        return picture;
    }
    QImage expectedPicture(const Scale& scale) const
    {
        Playfield field(scale);
        field.Drawscreen(form_->game().grid, form_->game().state, form_->prefs());
        return withoutMessage(field.image(), scale);
    }

    // Everything the window shows follows the zoom: the client area, the picture, presses and the cursor.
    void checkZoomedTo(int percent)
    {
        const double zoom = percent / 100.0;
        Mainpic& pic = form_->mainpic();
        const Scale scale(zoom * pic.devicePixelRatioF());
        const QSize client(qRound(640 * zoom), qRound(400 * zoom));
        QCOMPARE(pic.size(), client);
        QCOMPARE(form_->centralWidget()->size(), client);
        QCOMPARE(form_->size(), QSize(client.width(), client.height() + form_->menuBar()->height()));
        QCOMPARE(pic.picture().size(), scale.pictureSize());
        // Drawn once more: in a tick the board changes after the drawing.
        form_->drawScreen(form_->game().grid, form_->game().state);
        QCOMPARE(withoutMessage(pic.picture(), scale), expectedPicture(scale));
        QImage screen = pic.grab().toImage().convertToFormat(QImage::Format_RGB32);
        screen.setDevicePixelRatio(1);
        // What the screen holds: the picture, with the ring cursor over it when the keys showed it.
        QCOMPARE(screen, pic.shown());

        // A press at a launcher's drawn centre fires that launcher.
        Game& game = form_->game();
        const QPoint launcher(0, 6);
        const QRect cell = scale.cellRect(launcher.x(), launcher.y());
        const QPoint at = pic.mapTo(form_.get(), (QPointF(cell.center()) / pic.devicePixelRatioF()).toPoint());
        QTest::mouseClick(form_->windowHandle(), Qt::LeftButton, {}, at);
        QCOMPARE(game.grid(launcher.x(), launcher.y()), Code::Flash1);
        QCOMPARE(QPoint(game.state.Flightcolumn, game.state.Flightrow), launcher);

        // The ring cursor's outline lies inside its cell and rings it.
        key(Qt::Key_Right, Qt::NoModifier);
        const QRect ring = pic.outline();
        bool onALauncher = false;
        for (const Cellpos launcher : launcherRing()) onALauncher |= scale.cellRect(launcher.column, launcher.row) == ring;
        QVERIFY2(onALauncher, qPrintable(QString("%1,%2 %3x%4").arg(ring.x()).arg(ring.y()).arg(ring.width()).arg(ring.height())));
        for (int y = 0; y < pic.picture().height(); ++y)
            for (int x = 0; x < pic.picture().width(); ++x)
                if (pic.shown().pixel(x, y) != pic.picture().pixel(x, y))
                    QVERIFY2(ring.contains(x, y), qPrintable(QString("%1,%2").arg(x).arg(y)));
        QVERIFY(pic.shown().pixel(ring.topLeft() + QPoint(scale.unit(), scale.unit())) != pic.picture().pixel(ring.topLeft() + QPoint(scale.unit(), scale.unit())));
    }

private slots:
    void init() { makeFolder(); }
    void cleanup() { removeFolder(); }

    void theViewMenuFollowsGameWithTheZoomItemsFullScreenAndKeys()
    {
        startWindow();
        const QList<QAction*> menus = form_->menuBar()->actions();
        QCOMPARE(menus.size(), 2);
        QCOMPARE(menus[0]->menu()->actions().size(), 4);
        QCOMPARE(menus[1]->text(), QStringLiteral("&View"));
        const QList<QAction*> items = menus[1]->menu()->actions();
        QCOMPARE(items.size(), 9);
        QCOMPARE(items[0]->text(), QStringLiteral("Colour &symbols"));
        QCOMPARE(items[1]->text(), QStringLiteral("Zoom &In"));
        QCOMPARE(items[1]->shortcuts(),
                 (QList<QKeySequence>{QKeySequence(Qt::CTRL | Qt::Key_Plus), QKeySequence(Qt::CTRL | Qt::Key_Equal)}));
        QCOMPARE(items[2]->text(), QStringLiteral("Zoom &Out"));
        QCOMPARE(items[2]->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_Minus));
        QCOMPARE(items[3]->text(), QStringLiteral("&Actual Size"));
        QCOMPARE(items[3]->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_0));
        QCOMPARE(items[4]->text(), QStringLiteral("&Full Screen"));
        QCOMPARE(items[4]->shortcut(), QKeySequence(Qt::Key_F11));
        QVERIFY(items[4]->isCheckable());
        QVERIFY(!items[4]->isChecked());
        QVERIFY(items[5]->isSeparator());
        QCOMPARE(items[6]->text(), QStringLiteral("&Language"));
        QCOMPARE(items[6]->menu()->actions().first()->text(), QStringLiteral("System default"));
        QVERIFY(items[7]->isSeparator());
        QCOMPARE(items[8]->text(), QStringLiteral("&Keys"));
        QVERIFY(items[8]->shortcuts().isEmpty());
    }

    void theStepsGoAsFarAsTheAreaAllows()
    {
        QCOMPARE(Zoom::stepAbove(100), 125);
        QCOMPARE(Zoom::stepAbove(300), 400);
        QCOMPARE(Zoom::stepAbove(400), 400);
        QCOMPARE(Zoom::stepBelow(125), 100);
        QCOMPARE(Zoom::stepBelow(100), 100);
        QCOMPARE(Zoom::stepBelow(400), 300);
        // A 1920 by 1080 screen with a panel, and a window adding a menu bar and a title bar.
        QCOMPARE(Zoom::largestFitting(QSize(1920, 1050), QSize(2, 50)), 250);
        QCOMPARE(Zoom::largestFitting(QSize(3840, 2130), QSize(2, 50)), 400);
        QCOMPARE(Zoom::largestFitting(QSize(1366, 740), QSize(2, 50)), 150);
        QCOMPARE(Zoom::largestFitting(QSize(600, 300), QSize(0, 0)), 100);
    }

    void ctrlEqualsGrowsTheWindowToTheNextStepAndEverythingFollows()
    {
        startWindow();
        checkZoomedTo(100);
        key(Qt::Key_Equal);
        QCOMPARE(shownPercent(), 125);
        checkZoomedTo(125);
    }

    // On the 1280 by 800 screen, with the frame and the menu bar, 175% is the last step that fits.
    void zoomInStopsWhereTheScreenEndsAndZoomOutComesBack()
    {
        startWindow();
        const int percents[] = {125, 150, 175, 175};
        for (const int percent : percents) {
            key(Qt::Key_Plus);
            QCOMPARE(shownPercent(), percent);
        }
        checkZoomedTo(175);
        key(Qt::Key_Minus);
        QCOMPARE(shownPercent(), 150);
        checkZoomedTo(150);
    }

    void ctrl0GivesBackTheGameSizeAndItsPicture()
    {
        startWindow();
        key(Qt::Key_Equal);
        key(Qt::Key_0);
        QCOMPARE(shownPercent(), 100);
        QCOMPARE(form_->mainpic().size(), QSize(640, 400));
        if (form_->mainpic().devicePixelRatioF() == 1.0) {
            QCOMPARE(form_->mainpic().picture().size(), QSize(640, 400));
            form_->drawScreen(form_->game().grid, form_->game().state);
            QCOMPARE(withoutMessage(form_->mainpic().picture(), Scale()), expectedPicture(Scale()));
        }
    }

    void theChosenZoomIsThereAfterARestart()
    {
        startWindow();
        key(Qt::Key_Equal);
        form_.reset();
        QCOMPARE(loadViewsettings().zoomPercent, 125);
        QVERIFY(viewsettingsPath().startsWith(dir_->path()));
        startWindow();
        QCOMPARE(shownPercent(), 125);
        checkZoomedTo(125);
    }

    // The level box stands 100 picture pixels right of the window's frame, zoomed as the picture is.
    void theLevelBoxMovesRightWithTheZoom()
    {
        startWindow();
        key(Qt::Key_Equal);
        const QPoint at = levelBoxPlace();
        QCOMPARE(form_->game().state.Level, 2);
        QCOMPARE(at, form_->windowHandle()->framePosition() + QPoint(125, 0));
    }

    // A zoom kept from a bigger screen shrinks to what this one takes, and a garbled file means 100%.
    // A window moved to a smaller screen, as when the screen itself shrinks, fits it at once, and the zoom
    // kept for the next run stays the player's own.
    void aZoomTooLargeForANewScreenGivesWayAtOnce()
    {
        startWindow();
        key(Qt::Key_Equal);
        key(Qt::Key_Equal);
        key(Qt::Key_Equal);
        QCOMPARE(shownPercent(), 175);
        QScreen* small = nullptr;
        for (QScreen* screen : QGuiApplication::screens())
            if (screen->name() == QLatin1String("Small")) small = screen;
        QVERIFY(small);
        form_->windowHandle()->setScreen(small);
        QTRY_VERIFY(shownPercent() < 175);
        QVERIFY(form_->frameGeometry().width() <= small->availableGeometry().width());
        QVERIFY(form_->frameGeometry().height() <= small->availableGeometry().height());
        checkZoomedTo(shownPercent());
        QCOMPARE(loadViewsettings().zoomPercent, 175);
    }

    void aKeptZoomTooLargeForTheScreenOrGarbledGivesWay()
    {
        Viewsettings big;
        big.zoomPercent = 400;
        QVERIFY(saveViewsettings(big));
        startWindow();
        QCOMPARE(shownPercent(), 175);
        checkZoomedTo(175);
        form_.reset();

        QFile garbled(viewsettingsPath());
        QVERIFY(garbled.open(QIODevice::WriteOnly | QIODevice::Truncate));
        garbled.write("[View]\nzoom=\xff\xfe lots\n\0\0\0", 22);
        garbled.close();
        startWindow();
        QCOMPARE(shownPercent(), 100);
        QCOMPARE(form_->mainpic().size(), QSize(640, 400));
    }
};

QTEST_MAIN(ZoomTest)
#include "zoom_test.moc"
