// SPDX-License-Identifier: GPL-3.0-or-later
// The main window's wiring: start-up, menu and shortcuts, presses, ticks behind modal boxes, and the quit.
#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QMenuBar>
#include <QProcess>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QWindow>
#include <csignal>
#include <cstring>
#include <memory>
#include <optional>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include "configfile.h"
#include "gyrellform.h"
#include "soundboard.h"
#include "gyrellhigh.h"
#include "gyrellprefs.h"
#include "helpdialog.h"
#include "mainpic.h"
#include "modaldriver.h"
#include "scale.h"
#include "sessionend.h"
#include "testingform.h"

using namespace gyrell;
using gyrell::testing::afterTicks;
using gyrell::testing::Modalscript;
using gyrell::testing::Testingform;

namespace {

const char* const Soundfiles[] = {"Gyrell1.mid", "gyrell1.wav", "gyrell2.wav", "gyrell3.wav", "gyrell4.wav"};

bool clickOk(QDialog& box) { return Modalscript::click(box, QMessageBox::Ok); }

// The 16 by 16 interior: the rows given, then empty rows.
Grid interior(std::initializer_list<const char*> rows)
{
    std::string picture;
    for (const char* row : rows) picture += std::string(row) + "\n";
    for (std::size_t i = rows.size(); i < 16; ++i) picture += "................\n";
    return Grid::fromPicture(picture);
}

Prefsdata defaults(Gamestyle style)
{
    Prefsdata prefs;
    Defaultprefs(prefs);
    prefs.Style = static_cast<std::int32_t>(style);
    return prefs;
}

Prefsdata readFile(const QString& path)
{
    QFile file(path);
    Prefsdata prefs{};
    if (file.open(QIODevice::ReadOnly)) {
        const QByteArray bytes = file.readAll();
        std::memcpy(&prefs, bytes.constData(), std::min<qsizetype>(bytes.size(), Prefsdatasize));
    }
    return prefs;
}

// A save whose write stops short, as on a full disk.
class Fullfileops : public Posixfileops {
public:
    ssize_t write(int, const void*, size_t count) override { return count > 0 ? static_cast<ssize_t>(count / 2) : 0; }
};

}  // namespace

class GyrellformTest : public QObject {
    Q_OBJECT

    // The game's working directory: the five sounds, and a settings file when the test wants one.
    std::unique_ptr<QTemporaryDir> dir_;
    QString home_;
    std::unique_ptr<Testingform> form_;
    int ticks_ = 0;

    void enterGameDir(const Prefsdata* file)
    {
        dir_ = std::make_unique<QTemporaryDir>();
        QVERIFY(dir_->isValid());
        for (const char* name : Soundfiles)
            QVERIFY(QFile::copy(QStringLiteral(GYRELL_SOUND_DIR "/") + name, dir_->filePath(name)));
        QVERIFY(QDir::setCurrent(dir_->path()));
        if (file) {
            QFile out(dir_->filePath("gyrell.cfg"));
            QVERIFY(out.open(QIODevice::WriteOnly));
            out.write(reinterpret_cast<const char*>(file), Prefsdatasize);
        }
    }

    // A window as the program has it once running: started, dialogs created, shown and active.
    void startWindow(const Prefsdata& file, Fileops* fileops = nullptr)
    {
        enterGameDir(&file);
        form_ = std::make_unique<Testingform>(fileops);
        connect(&form_->Timer1(), &QTimer::timeout, this, [this] { ++ticks_; });
        form_->Startoperations();
        form_->createDialogs();
        form_->showCentred();
        QVERIFY(QTest::qWaitForWindowActive(form_.get()));
    }

    // Offscreen, a window closing does not hand the activation back.
    void reactivate()
    {
        form_->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(form_.get()));
    }

    // A whole window point over a picture pixel. Qt hands widgets whole coordinates, so on a fractionally
    // scaled screen some picture pixels lie under none: then the test row is skipped.
    std::optional<QPoint> inWindow(QPoint pixel) const
    {
        const Mainpic& pic = form_->mainpic();
        const QPoint near = pic.widgetPoint(pixel).toPoint();
        for (int dy = -1; dy <= 1; ++dy)
            for (int dx = -1; dx <= 1; ++dx)
                if (pic.pictureAt(near + QPoint(dx, dy)) == pixel) return pic.mapTo(form_.get(), near + QPoint(dx, dy));
        return std::nullopt;
    }

private slots:
    void init()
    {
        home_ = QDir::currentPath();
        ticks_ = 0;
    }

    void cleanup()
    {
        form_.reset();
        QDir::setCurrent(home_);
        dir_.reset();
    }

    // A plain window is its picture and the menu bar, no smaller; the window manager may maximise it.
    void theWindowIsTheGameTitledWithAPictureSizedClientAreaThatMayBeMaximised()
    {
        startWindow(defaults(Gamestyle::Arcade));
        QCOMPARE(form_->windowTitle(), QStringLiteral("The Gyrell"));
        QCOMPARE(form_->mainpic().size(), QSize(640, 400));
        QCOMPARE(form_->mainpic().parentWidget(), form_->centralWidget());
        QCOMPARE(form_->mainpic().pos(), QPoint(0, 0));
        QCOMPARE(form_->centralWidget()->size(), QSize(640, 400));
        QCOMPARE(form_->size(), QSize(640, 400 + form_->menuBar()->height()));
        QCOMPARE(form_->minimumSize(), form_->size());
        const Qt::WindowFlags flags = form_->windowFlags();
        QVERIFY(flags & Qt::WindowMinimizeButtonHint);
        QVERIFY(flags & Qt::WindowCloseButtonHint);
        QVERIFY(flags & Qt::WindowMaximizeButtonHint);
    }

    void theGameMenuHoldsFourItemsWithTheirShortcuts()
    {
        startWindow(defaults(Gamestyle::Arcade));
        const QList<QAction*> menus = form_->menuBar()->actions();
        // The View menu follows, with what lies beyond the game itself.
        QCOMPARE(menus.size(), 2);
        QCOMPARE(menus[0]->text(), QStringLiteral("&Game"));
        QCOMPARE(menus[1]->text(), QStringLiteral("&View"));
        const QList<QAction*> items = menus[0]->menu()->actions();
        QCOMPARE(items.size(), 4);
        const QList<QPair<QString, QKeySequence>> expected = {
            {"&New", QKeySequence(Qt::Key_F2)},
            {"&Preferences", QKeySequence(Qt::CTRL | Qt::Key_P)},
            {"&Help", QKeySequence(Qt::Key_F1)},
            {"&Quit", QKeySequence(Qt::CTRL | Qt::Key_Q)},
        };
        for (int i = 0; i < 4; ++i) {
            QCOMPARE(items[i]->text(), expected[i].first);
            QCOMPARE(items[i]->shortcut(), expected[i].second);
        }
    }

    // F2 over a game with points asks first; No leaves the game running as it was.
    void f2AsksBeforeANewGameAndNoKeepsTheGame()
    {
        startWindow(defaults(Gamestyle::Strategic));
        form_->game().state.Score = 7;
        const Grid before = form_->game().grid;
        Modalscript script;
        script.then([](QDialog& box) { return Modalscript::click(box, QMessageBox::No); });
        QTest::keyClick(form_.get(), Qt::Key_F2);
        QTRY_VERIFY(script.done());
        QCOMPARE(script.seen.size(), 1);
        QCOMPARE(script.seen[0].text, QStringLiteral("Are you sure you want to start a new game?"));
        QCOMPARE(form_->game().state.Score, 7);
        QCOMPARE(form_->game().grid, before);
    }

    // Ctrl+P opens the preferences; F1 the help window, which is modeless.
    void ctrlPOpensThePreferencesAndF1TheHelp()
    {
        startWindow(defaults(Gamestyle::Arcade));
        Modalscript script;
        script.then([](QDialog& box) {
            box.reject();
            return true;
        });
        QTest::keyClick(form_.get(), Qt::Key_P, Qt::ControlModifier);
        QTRY_VERIFY(script.done());
        QCOMPARE(script.seen.size(), 1);
        QCOMPARE(script.seen[0].kind, QStringLiteral("gyrell::TPreferencesdialog"));

        reactivate();
        QTest::keyClick(form_.get(), Qt::Key_F1);
        auto* help = form_->findChild<THelpdialog*>();
        QVERIFY(help);
        QTRY_VERIFY(help->isVisible());
        QCOMPARE(script.unscripted, 0);
    }

    void aPressAtAPicturePixelGoesToTheLauncherUnderIt_data()
    {
        QTest::addColumn<QPoint>("pixel");
        QTest::addColumn<Qt::MouseButton>("button");
        QTest::addColumn<QPoint>("launcher");   // (-1, -1): no launcher answers
        QTest::newRow("top-left corner, left button") << QPoint(10, 10) << Qt::LeftButton << QPoint(0, 0);
        QTest::newRow("first pixel of the frame") << QPoint(1, 1) << Qt::LeftButton << QPoint(0, 0);
        QTest::newRow("pixel column 0 is no launcher") << QPoint(0, 10) << Qt::LeftButton << QPoint(-1, -1);
        QTest::newRow("pixel row 0 is no launcher") << QPoint(10, 0) << Qt::LeftButton << QPoint(-1, -1);
        QTest::newRow("left side, right button") << QPoint(30, 200) << Qt::RightButton << QPoint(0, 9);
        QTest::newRow("right side, middle button") << QPoint(370, 200) << Qt::MiddleButton << QPoint(17, 9);
        QTest::newRow("frame right of the board") << QPoint(385, 200) << Qt::LeftButton << QPoint(-1, -1);
        QTest::newRow("bottom side") << QPoint(200, 379) << Qt::LeftButton << QPoint(9, 17);
        QTest::newRow("bottom-right corner") << QPoint(365, 365) << Qt::LeftButton << QPoint(17, 17);
    }

    // The press reaches the rules in picture pixels (also on a scaled screen, where this suite runs a
    // second time): the pressed launcher flashes, and nothing else does.
    void aPressAtAPicturePixelGoesToTheLauncherUnderIt()
    {
        QFETCH(QPoint, pixel);
        QFETCH(Qt::MouseButton, button);
        QFETCH(QPoint, launcher);
        startWindow(defaults(Gamestyle::Strategic));
        form_->setTimerEnabled(false);   // the flash would fade on the next ticks

        const std::optional<QPoint> at = inWindow(pixel);
        if (!at) QSKIP("no whole window point lies over this picture pixel at this scale");
        QTest::mousePress(form_->windowHandle(), button, {}, *at);
        QTest::mouseRelease(form_->windowHandle(), button, {}, *at);

        const Grid& grid = form_->game().grid;
        for (int c = 0; c < Gridsize; ++c)
            for (int r = 0; r < Gridsize; ++r) {
                if (!isBorder(c, r)) continue;
                const Cell expected = QPoint(c, r) == launcher ? Code::Flash1 : Code::Launcher;
                QCOMPARE(grid(c, r), expected);
            }
    }

    // The picture is drawn at the screen's own pixel ratio and lies one to one on the screen's pixels: the
    // client area is round(640·s) by round(400·s) of them, filled exactly by the picture.
    void thePictureFillsTheClientAreaInScreenPixels()
    {
        startWindow(defaults(Gamestyle::Strategic));
        form_->setTimerEnabled(false);
        Mainpic& pic = form_->mainpic();
        const Scale scale(pic.devicePixelRatioF());
        QCOMPARE(pic.picture().size(), scale.pictureSize());
        QImage screen = pic.grab().toImage().convertToFormat(QImage::Format_RGB32);
        screen.setDevicePixelRatio(1);
        QCOMPARE(screen.size(), scale.pictureSize());
        QCOMPARE(screen, pic.picture());
        // Presses map back through the same geometry: each pixel's centre is that pixel.
        for (const QPoint pixel : {QPoint(0, 0), QPoint(1, 1), QPoint(379, 379), QPoint(639, 399), QPoint(200, 17)})
            QCOMPARE(pic.pictureAt(pic.widgetPoint(pixel)), pixel);
    }

    // A block fired across an empty line crosses the board tick by tick and is gone after the far side.
    void aFiredBlockFliesOneCellPerTick()
    {
        startWindow(defaults(Gamestyle::Arcade));
        Game& game = form_->game();
        game.grid = interior({});
        const int left = game.state.Blocksleft;
        std::optional<QPoint> at;
        for (int d = 0; !at && d < 3; ++d) at = inWindow(QPoint(10 + d, 30 + d));   // a pixel of launcher (0, 1)
        QVERIFY(at);
        QTest::mouseClick(form_->windowHandle(), Qt::LeftButton, {}, *at);
        QCOMPARE(game.state.Blocksleft, left - 1);
        QVERIFY(game.state.Flightblock > 0);
        QTRY_COMPARE_WITH_TIMEOUT(game.state.Flightblock, std::int8_t{0}, 5000);
        QCOMPARE(game.grid(16, 1), Code::Empty);
    }

    // A game with nothing moving lets the timer sleep; a press wakes it before it is handled, so the block
    // then flies tick by tick as ever, and the activation notices wake it as well.
    void aStillGameSleepsUntilThePlayerActs()
    {
        Prefsdata file = defaults(Gamestyle::Strategic);
        file.Music = 0;
        startWindow(file);
        Game& game = form_->game();
        QTRY_VERIFY_WITH_TIMEOUT(!form_->Timer1().isActive(), 5000);
        const int asleep = ticks_;
        QTest::qWait(100);
        QCOMPARE(ticks_, asleep);

        // The diagonal clear for the block, and more than the few blocks at which a strategic level ends.
        const char* none = "................";
        game.grid = interior({none, none, none, none, none, none, none, none, none, none, none, none,
                              "1.2.3.4.5.6.....", "2.3.4.5.6.1.....", "3.4.5.6.1.2....."});
        std::optional<QPoint> at;
        for (int d = 0; !at && d < 3; ++d) at = inWindow(QPoint(10 + d, 30 + d));   // the corner launcher
        QVERIFY(at);
        QTest::mouseClick(form_->windowHandle(), Qt::LeftButton, {}, *at);
        QVERIFY(game.state.Flightblock > 0);
        QVERIFY(form_->Timer1().isActive());
        QTRY_COMPARE_WITH_TIMEOUT(game.state.Flightblock, std::int8_t{0}, 5000);
        QVERIFY2(ticks_ - asleep >= 17, qPrintable(QString::number(ticks_ - asleep)));   // one a cell across the board
        QTRY_VERIFY_WITH_TIMEOUT(!form_->Timer1().isActive(), 5000);

        // Music on: the tune loops from the ticks, so they never stop.
        emit qGuiApp->applicationStateChanged(Qt::ApplicationInactive);
        QVERIFY(form_->Timer1().isActive());
        form_->prefs().Music = 1;
        form_->sound().checkprefs(form_->prefs());
        QTest::qWait(200);
        QVERIFY(form_->Timer1().isActive());
        const int ticking = ticks_;
        QTRY_VERIFY(ticks_ > ticking);
    }

    // The rules hold the timer over a rest: an input that comes then must not start it again.
    void aTimerHeldByTheRulesStaysHeldWhileResting()
    {
        Prefsdata file = defaults(Gamestyle::Strategic);
        file.Music = 0;
        startWindow(file);
        QTRY_VERIFY_WITH_TIMEOUT(!form_->Timer1().isActive(), 5000);
        form_->setTimerEnabled(false);
        QTest::keyClick(form_->windowHandle(), Qt::Key_Right);
        QVERIFY(!form_->Timer1().isActive());
        form_->setTimerEnabled(true);
        QVERIFY(form_->Timer1().isActive());
    }

    void arrowsMoveTheRingCursorAndSpaceOrEnterFiresItsLauncher_data()
    {
        QTest::addColumn<QList<int>>("keys");
        QTest::addColumn<QPoint>("launcher");
        QTest::newRow("Space at the start") << QList<int>{Qt::Key_Space} << QPoint(8, 0);
        QTest::newRow("Right, Space") << QList<int>{Qt::Key_Right, Qt::Key_Space} << QPoint(9, 0);
        QTest::newRow("Down jumps across, Return") << QList<int>{Qt::Key_Down, Qt::Key_Return} << QPoint(8, 17);
        QList<int> corner(8, Qt::Key_Left);
        corner << Qt::Key_Down << Qt::Key_Right << Qt::Key_Enter;
        QTest::newRow("round the corner and across, keypad Enter") << corner << QPoint(17, 1);
        QTest::newRow("End") << QList<int>{Qt::Key_End, Qt::Key_Space} << QPoint(17, 0);
        QTest::newRow("Page Down, Home") << QList<int>{Qt::Key_PageDown, Qt::Key_Home, Qt::Key_Space} << QPoint(17, 0);
        QTest::newRow("Page Up") << QList<int>{Qt::Key_PageUp, Qt::Key_Space} << QPoint(0, 8);
        QTest::newRow("opposite") << QList<int>{Qt::Key_O, Qt::Key_Space} << QPoint(8, 17);
        QTest::newRow("a number") << QList<int>{Qt::Key_3, Qt::Key_Space} << QPoint(3, 0);
        QTest::newRow("0 alone is ten") << QList<int>{Qt::Key_0, Qt::Key_Space} << QPoint(10, 0);
        QTest::newRow("a two-digit number") << QList<int>{Qt::Key_1, Qt::Key_4, Qt::Key_Space} << QPoint(14, 0);
        QTest::newRow("no number above 16") << QList<int>{Qt::Key_1, Qt::Key_7, Qt::Key_Space} << QPoint(7, 0);
        QTest::newRow("numbers on the side") << QList<int>{Qt::Key_PageDown, Qt::Key_1, Qt::Key_2, Qt::Key_Return}
                                             << QPoint(17, 12);
    }
    // The keys go to the same press as the mouse: the launcher flashes and the block starts from it.
    void arrowsMoveTheRingCursorAndSpaceOrEnterFiresItsLauncher()
    {
        QFETCH(QList<int>, keys);
        QFETCH(QPoint, launcher);
        startWindow(defaults(Gamestyle::Arcade));
        form_->setTimerEnabled(false);
        Game& game = form_->game();
        game.grid = interior({});
        const int left = game.state.Blocksleft;
        for (int key : keys) QTest::keyClick(form_->windowHandle(), Qt::Key(key));
        QCOMPARE(game.grid(launcher.x(), launcher.y()), Code::Flash1);
        QCOMPARE(QPoint(game.state.Flightcolumn, game.state.Flightrow), launcher);
        QCOMPARE(game.state.Blocksleft, left - 1);
        QVERIFY(game.state.Flightblock > 0);
    }

    // The outline shows from the first arrow key over that launcher only, and a pointer move over the
    // playfield takes it away, leaving on screen exactly the picture the drawing made.
    void theRingCursorShowsOverItsLauncherUntilThePointerMoves()
    {
        startWindow(defaults(Gamestyle::Strategic));
        Mainpic& pic = form_->mainpic();
        QVERIFY(pic.outline().isNull());
        QCOMPARE(pic.shown(), pic.picture());

        QTest::keyClick(form_->windowHandle(), Qt::Key_Left);
        QCOMPARE(pic.outline(), pic.scale().cellRect(7, 0));
        form_->setTimerEnabled(false);   // from here the picture holds still
        QTest::keyClick(form_->windowHandle(), Qt::Key_Right);
        const QRect cell = pic.scale().cellRect(8, 0);
        int differing = 0;
        for (int y = 0; y < pic.picture().height(); ++y)
            for (int x = 0; x < pic.picture().width(); ++x)
                if (pic.shown().pixel(x, y) != pic.picture().pixel(x, y)) {
                    QVERIFY2(cell.contains(x, y), qPrintable(QString("%1,%2").arg(x).arg(y)));
                    ++differing;
                }
        QVERIFY(differing >= 4 * (cell.width() - 1));   // a ring round the whole cell
        QVERIFY(pic.shown().pixel(cell.topLeft()) != pic.picture().pixel(cell.topLeft()));

        QTest::mouseMove(form_->windowHandle(), form_->mainpic().mapTo(form_.get(), QPoint(150, 150)));
        QTRY_VERIFY(pic.outline().isNull());
        QCOMPARE(pic.shown(), pic.picture());
        if (pic.devicePixelRatioF() == 1.0)
            QCOMPARE(pic.grab().toImage().convertToFormat(QImage::Format_RGB32), pic.picture());
    }

    // Enter closes a box that is open and goes no further: nothing is fired behind it.
    void enterInAMessageBoxClosesItAndFiresNothing()
    {
        startWindow(defaults(Gamestyle::Strategic));
        form_->setTimerEnabled(false);
        Game& game = form_->game();
        game.grid = interior({});
        game.state.Score = 7;
        Modalscript script;
        script.then([](QDialog& box) {
            QTest::keyClick(QGuiApplication::focusWindow(), Qt::Key_Return);
            return !box.isVisible();
        });
        script.then([](QDialog& nameEntry) {   // Yes offers the 7 points to the table
            nameEntry.reject();
            return true;
        });
        QTest::keyClick(form_->windowHandle(), Qt::Key_F2);
        QTRY_VERIFY(script.done());
        QCOMPARE(script.seen[0].text, QStringLiteral("Are you sure you want to start a new game?"));
        QCOMPARE(game.state.Flightblock, std::int8_t{0});
        for (int c = 0; c < Gridsize; ++c)
            for (int r = 0; r < Gridsize; ++r)
                if (isBorder(c, r)) QCOMPARE(game.grid(c, r), Code::Launcher);
    }

    // The game counts as active from the start, before any window has had the focus, then follows the
    // system's notices.
    void theActiveFlagStartsTrueAndFollowsTheActivationNotices()
    {
        enterGameDir(nullptr);
        form_ = std::make_unique<Testingform>();
        QVERIFY(form_->isActive());
        emit qGuiApp->applicationStateChanged(Qt::ApplicationInactive);
        QVERIFY(!form_->isActive());
        emit qGuiApp->applicationStateChanged(Qt::ApplicationActive);
        QVERIFY(form_->isActive());
    }

    // The window, the preferences and the help stand with their frames (title bar included) in the middle
    // of the screen, at every showing; under a window manager the frame is known only once it is mapped.
    void theWindowsFramesStandInTheMiddleOfTheScreen()
    {
        startWindow(defaults(Gamestyle::Arcade));
        const QPoint middle = form_->screen()->availableGeometry().center();
        // The frame as the window system has it now.
        const auto frameOf = [](const QWidget& window) {
            return window.geometry().marginsAdded(window.windowHandle()->frameMargins());
        };
        const auto offCentre = [middle, frameOf](const QWidget& window) {
            const QPoint off = frameOf(window).center() - middle;
            return std::max(std::abs(off.x()), std::abs(off.y()));
        };
        const auto framed = [frameOf](const QWidget& window) {
            return QGuiApplication::platformName() != "xcb" || frameOf(window) != window.geometry();
        };
        QTRY_VERIFY(framed(*form_));
        QTRY_VERIFY2(offCentre(*form_) <= 1, qPrintable(QString::number(offCentre(*form_))));

        int prefsOff = -1;
        Modalscript script;
        script.then([&, polls = 0](QDialog& dialog) mutable {
            // Until the frame is placed, or some seconds at most.
            if ((!framed(dialog) || offCentre(dialog) > 1) && ++polls < 500) return false;
            prefsOff = framed(dialog) ? offCentre(dialog) : -1;
            dialog.reject();
            return true;
        });
        QTest::keyClick(form_->windowHandle(), Qt::Key_P, Qt::ControlModifier);
        QTRY_VERIFY(script.done());
        QVERIFY2(prefsOff >= 0 && prefsOff <= 1, qPrintable(QString::number(prefsOff)));

        auto* help = form_->findChild<THelpdialog*>();
        for (int showing = 0; showing < 2; ++showing) {
            form_->About1Click();
            QTRY_VERIFY2(help->isVisible() && framed(*help), qPrintable(QString::number(showing)));
            QTRY_VERIFY2(offCentre(*help) <= 1, qPrintable(QString::number(offCentre(*help))));
            help->move(help->pos() + QPoint(40, 30));   // the player moves it; the next showing centres it again
            QTRY_VERIFY(offCentre(*help) > 1);
            help->OKBtnClick();
        }
    }

    // The pause behind modal boxes is the exception: behind these the game ticks on.
    void theGameTicksOnBehindTheNewQuestionAndThePreferences()
    {
        startWindow(defaults(Gamestyle::Arcade));
        form_->game().state.Score = 3;
        int behindQuestion = 0;
        int behindPreferences = 0;
        Modalscript script;
        script.then(afterTicks(ticks_, 10, behindQuestion,
                               [](QDialog& box) { return Modalscript::click(box, QMessageBox::No); }));
        QTest::keyClick(form_.get(), Qt::Key_F2);
        script.then(afterTicks(ticks_, 10, behindPreferences, [](QDialog& box) {
            box.reject();
            return true;
        }));
        reactivate();
        QTest::keyClick(form_.get(), Qt::Key_P, Qt::ControlModifier);
        QTRY_VERIFY(script.done());
        QCOMPARE(script.seen.size(), 2);
        QVERIFY2(behindQuestion >= 10, qPrintable(QString::number(behindQuestion)));
        QVERIFY2(behindPreferences >= 10, qPrintable(QString::number(behindPreferences)));
    }

    // An arcade level advance slows the timer to 250 ms behind its message, which stands at Left + 100,
    // Top of the main window; closing it brings the normal tick back.
    void theArcadeLevelMessageTicksSlowlyAtLeftPlus100Top()
    {
        startWindow(defaults(Gamestyle::Arcade));
        Game& game = form_->game();
        game.grid = interior({"................", "..111..........."});
        game.state.Target = 3;
        game.state.Blocksleft = 20;
        int behindMessage = 0;
        int interval = 0;
        QPoint at;
        Modalscript script;
        script.then(afterTicks(ticks_, 2, behindMessage, [&](QDialog& box) {
            interval = form_->Timer1().interval();
            at = box.windowHandle()->framePosition();   // as the window system has it now
            return clickOk(box);
        }));
        QTRY_VERIFY_WITH_TIMEOUT(script.done(), 10000);
        QCOMPARE(script.seen.size(), 1);
        QCOMPARE(script.seen[0].text,
                 QStringLiteral("You are now entering level 2, where you will have to simultaneously eliminate 4 blocks."));
        QVERIFY2(behindMessage >= 2, qPrintable(QString::number(behindMessage)));
        QCOMPARE(interval, 250);
        QCOMPARE(at, form_->windowHandle()->framePosition() + QPoint(100, 0));
        QCOMPARE(form_->Timer1().interval(), Tickperiod);
        QCOMPARE(game.state.Level, 2);
    }

    // The strategic level message holds the game: no tick until it is closed.
    void theStrategicLevelMessageHoldsTheGame()
    {
        startWindow(defaults(Gamestyle::Strategic));
        Game& game = form_->game();
        game.grid = interior({"1.2.3..........."});
        int behindMessage = -1;
        int polls = 0;
        Modalscript script;
        // Twenty polls of the script are some twenty ticks' time, in which a held timer gives none.
        script.then([&, start = -1](QDialog& box) mutable {
            if (start < 0) start = ticks_;
            behindMessage = ticks_ - start;
            return ++polls >= 20 && clickOk(box);
        });
        QTRY_VERIFY_WITH_TIMEOUT(script.done(), 10000);
        QCOMPARE(script.seen.size(), 1);
        QCOMPARE(script.seen[0].text, QStringLiteral("You are now entering level 2."));
        QCOMPARE(behindMessage, 0);
        QVERIFY(form_->Timer1().isActive());
    }

    // Without a file, the notice comes before the window with the timer held, and the game starts after it.
    void withoutAFileTheNoticeComesFirstWithTheTimerHeld()
    {
        enterGameDir(nullptr);
        form_ = std::make_unique<Testingform>();
        bool heldWhileOpen = false;
        bool windowHidden = false;
        Modalscript script;
        script.then([&](QDialog& box) {
            heldWhileOpen = !form_->Timer1().isActive();
            windowHidden = !form_->isVisible();
            return clickOk(box);
        });
        form_->Startoperations();
        QVERIFY(script.done());
        QCOMPARE(script.seen.size(), 1);
        QCOMPARE(script.seen[0].text, QString::fromLatin1(Nofilenotice));
        QVERIFY(heldWhileOpen);
        QVERIFY(windowHidden);
        QVERIFY(form_->Timer1().isActive());
        QCOMPARE(form_->game().state.Score, 0);
        QCOMPARE(form_->game().state.Blocksleft, 20);   // arcade, the default style
        Prefsdata expected;
        Defaultprefs(expected);
        QCOMPARE(std::memcmp(&form_->prefs(), &expected, Prefsdatasize), 0);
    }

    // An unreadable file is reported under the game's title; then the defaults, without the no-file notice.
    void anUnreadableFileIsReportedAndTheDefaultsPlayOn()
    {
        enterGameDir(nullptr);
        QFile out("gyrell.cfg");
        QVERIFY(out.open(QIODevice::WriteOnly));
        out.write("short", 5);
        out.close();
        form_ = std::make_unique<Testingform>();
        Modalscript script;
        script.then(clickOk);
        form_->Startoperations();
        QVERIFY(script.done());
        QCOMPARE(script.seen.size(), 1);
        QCOMPARE(script.seen[0].title, QStringLiteral("The Gyrell"));
        QCOMPARE(script.seen[0].text, QStringLiteral("Read beyond end of file\n\nThe old file was kept as \"") +
                                          QDir::current().absoluteFilePath("gyrell.cfg.bak") +
                                          QStringLiteral("\". The game starts with the default settings."));
        Prefsdata expected;
        Defaultprefs(expected);
        QCOMPARE(std::memcmp(&form_->prefs(), &expected, Prefsdatasize), 0);
        QVERIFY(form_->Timer1().isActive());
        QCOMPARE(form_->game().state.Blocksleft, 20);
    }

    void quittingRecordsTheScoreTellsThePlayTimeAndSaves_data()
    {
        QTest::addColumn<QString>("how");
        QTest::newRow("Ctrl+Q") << QStringLiteral("key");
        QTest::newRow("the Quit item") << QStringLiteral("menu");
        QTest::newRow("the close button") << QStringLiteral("close");
    }

    // The name entry comes before the play-time message, the game ticks on behind the latter, and the file
    // holds the new entry and the longer play time.
    void quittingRecordsTheScoreTellsThePlayTimeAndSaves()
    {
        QFETCH(QString, how);
        Prefsdata file = defaults(Gamestyle::Strategic);
        file.Playtime = 1.5;
        startWindow(file);
        form_->game().state.Score = 1000;
        // Something moving, so that there is a tick to give: a game at rest sleeps behind a box as well.
        form_->game().state.Messagetext = "5 point bonus!";
        form_->game().state.Messagetimer = 63;
        int behindPlaytime = 0;
        Modalscript script;
        QString told;
        script.then([&told](QDialog& box) {
            auto* entry = box.findChild<QLineEdit*>("Nameentry");
            if (!entry) return false;
            told = box.accessibleDescription();
            entry->setText(QString::fromUtf8("Zoë"));
            box.findChild<QPushButton*>("Button1")->click();
            return true;
        });
        script.then(afterTicks(ticks_, 10, behindPlaytime, clickOk));
        QSignalSpy done(form_.get(), &TGyrellform::quitDone);
        if (how == "key")
            QTest::keyClick(form_.get(), Qt::Key_Q, Qt::ControlModifier);
        else if (how == "menu")
            form_->Quit1->trigger();
        else
            form_->close();
        QTRY_VERIFY(script.done());
        QCOMPARE(script.seen.size(), 2);
        QCOMPARE(script.seen[0].kind, QStringLiteral("gyrell::TNewhigh"));
        // Heard, not seen: the picture shows the score behind the dialog.
        QCOMPARE(told, QStringLiteral("Your score of 1000 takes place 1 of 5 in the high scores."));
        QVERIFY(script.seen[1].text.startsWith("You have been playing the Gyrell for 0 hours, 0 minutes and "));
        QVERIFY2(behindPlaytime >= 10, qPrintable(QString::number(behindPlaytime)));
        QVERIFY(!form_->Timer1().isActive());
        QCOMPARE(done.size(), 1);

        QCOMPARE(QFileInfo("gyrell.cfg").size(), qint64(Prefsdatasize));
        const Prefsdata saved = readFile("gyrell.cfg");
        QCOMPARE(saved.Strategicscores.place(1).Points, 1000);
        QCOMPARE(saved.Strategicscores.place(1).name(), std::string_view("Zo\xEB"));
        QVERIFY(saved.Playtime > 1.5);
        QCOMPARE(saved.Style, 1);
    }

    // A full disk is reported under the game's title, and the quit goes on to the end all the same.
    void aFailedSaveIsReportedAndTheQuitEndsAnyway()
    {
        Fullfileops full;
        const Prefsdata file = defaults(Gamestyle::Arcade);
        startWindow(file, &full);
        Modalscript script;
        script.then(clickOk).then(clickOk);
        QSignalSpy done(form_.get(), &TGyrellform::quitDone);
        QTest::keyClick(form_.get(), Qt::Key_Q, Qt::ControlModifier);
        QTRY_VERIFY(script.done());
        QCOMPARE(script.seen.size(), 2);
        QCOMPARE(script.seen[1].title, QStringLiteral("The Gyrell"));
        QCOMPARE(script.seen[1].text, QStringLiteral("Disk full"));
        QVERIFY(!form_->Timer1().isActive());
        QCOMPARE(done.size(), 1);
        const Prefsdata kept = readFile("gyrell.cfg");
        QCOMPARE(std::memcmp(&kept, &file, Prefsdatasize), 0);
    }

    // Strategic defaults 10, 6, 4, 2, 0 with an hour and a half played, and a game that keeps ticking.
    void startScoring(std::int32_t score)
    {
        Prefsdata file = defaults(Gamestyle::Strategic);
        file.Playtime = 1.5;
        startWindow(file);
        form_->game().state.Score = score;
        form_->game().state.Messagetext = "5 point bonus!";
        form_->game().state.Messagetimer = 63;
    }

    static bool enterName(QDialog& box, const char* name)
    {
        auto* entry = box.findChild<QLineEdit*>("Nameentry");
        if (!entry) return false;
        entry->setText(QString::fromLatin1(name));
        box.findChild<QPushButton*>("Button1")->click();
        return true;
    }

    static void compareTable(const Highscoretable& table, std::initializer_list<std::int32_t> points)
    {
        int k = 1;
        for (std::int32_t p : points) QCOMPARE(table.place(k++).Points, p);
    }

    void aNewHighScoreIsOnDiskAtOnce_data()
    {
        QTest::addColumn<bool>("gameOver");
        QTest::newRow("at game over") << true;
        QTest::newRow("at a new game") << false;
    }

    // Nothing after the entry can take it: the file holds it before the game goes on. The play time so far
    // goes to the file only; the record keeps its own until the quit adds the whole run.
    void aNewHighScoreIsOnDiskAtOnce()
    {
        QFETCH(bool, gameOver);
        startScoring(11);
        Modalscript script;
        script.then(gameOver ? clickOk : [](QDialog& box) { return Modalscript::click(box, QMessageBox::Yes); });
        script.then([](QDialog& box) { return enterName(box, "Eve"); });
        if (gameOver) {
            form_->game().state.Blocksleft = 0;
            form_->game().state.Flightblock = 0;
            form_->game().Updategrid();
        } else {
            QTest::keyClick(form_.get(), Qt::Key_F2);
        }
        QTRY_VERIFY(script.done());
        QCOMPARE(script.unscripted, 0);
        QCOMPARE(form_->game().state.Score, 0);
        const Prefsdata saved = readFile("gyrell.cfg");
        compareTable(saved.Strategicscores, {11, 10, 6, 4, 2});
        QCOMPARE(saved.Strategicscores.place(1).name(), std::string_view("Eve"));
        QVERIFY(saved.Playtime > 1.5);
        QCOMPARE(form_->prefs().Playtime, 1.5);
    }

    // A kill while the quit's play-time box is open must not take the name just entered: it is on disk first.
    void aHighScoreEnteredAtTheQuitIsOnDiskBeforeThePlayTimeBox()
    {
        startScoring(11);
        Prefsdata behindBox{};
        Modalscript script;
        script.then([](QDialog& box) { return enterName(box, "Quitter"); });
        script.then([&behindBox](QDialog& box) {
            behindBox = readFile("gyrell.cfg");
            return clickOk(box);
        });
        QTest::keyClick(form_.get(), Qt::Key_Q, Qt::ControlModifier);
        QTRY_VERIFY(script.done());
        QVERIFY(script.seen[1].text.startsWith("You have been playing the Gyrell for "));
        compareTable(behindBox.Strategicscores, {11, 10, 6, 4, 2});
        QCOMPARE(behindBox.Strategicscores.place(1).name(), std::string_view("Quitter"));
        QVERIFY(behindBox.Playtime > 1.5);
        const Prefsdata saved = readFile("gyrell.cfg");
        compareTable(saved.Strategicscores, {11, 10, 6, 4, 2});
        QCOMPARE(saved.Playtime, form_->prefs().Playtime);
    }

    // The quit enters the game, then shows the play-time box with the game ticking behind it: the game over
    // that comes there enters the same game no second time.
    void aGameOverBehindThePlayTimeBoxEntersNothingMore()
    {
        startScoring(11);
        Modalscript script;
        script.then([](QDialog& box) { return enterName(box, "Quitter"); });
        script.then([this](QDialog& box) {
            auto* message = qobject_cast<QMessageBox*>(&box);
            if (message && message->text() == QLatin1String(Text::Gameover)) return clickOk(box);
            form_->game().state.Blocksleft = 0;
            form_->game().state.Flightblock = 0;
            return false;
        });
        // A second name entry is closed, so that the test fails instead of waiting on it.
        script.then([](QDialog& box) {
            if (clickOk(box)) return true;
            box.reject();
            return false;
        });
        QSignalSpy done(form_.get(), &TGyrellform::quitDone);
        QTest::keyClick(form_.get(), Qt::Key_Q, Qt::ControlModifier);
        QTRY_VERIFY(script.done());
        QCOMPARE(script.unscripted, 0);
        QCOMPARE(script.seen.size(), 3);
        QCOMPARE(done.size(), 1);
        const Prefsdata saved = readFile("gyrell.cfg");
        compareTable(saved.Strategicscores, {11, 10, 6, 4, 2});
        QCOMPARE(saved.Strategicscores.place(1).name(), std::string_view("Quitter"));
    }

    void eachEndingSignalSavesAsTheQuitWouldWithoutABox_data()
    {
        QTest::addColumn<int>("signal");
        QTest::addColumn<bool>("duringNameEntry");
        QTest::newRow("SIGTERM") << SIGTERM << false;
        QTest::newRow("SIGHUP") << SIGHUP << false;
        QTest::newRow("SIGINT") << SIGINT << false;
        QTest::newRow("SIGTERM during the name entry at game over") << SIGTERM << true;
    }

    // The running game's score enters under the name confirmed last, as if the name entry had been closed
    // without OK; one waiting for its name enters once. The play time is added and no box is waited for.
    void eachEndingSignalSavesAsTheQuitWouldWithoutABox()
    {
        QFETCH(int, signal);
        QFETCH(bool, duringNameEntry);
        startScoring(11);
        form_->game().Newname = "Cy";
        // Whoever started the tests may have left them ignored; the game leaves an ignored one alone.
        std::signal(signal, SIG_DFL);
        Sessionend sessionend(*form_);
        QSignalSpy done(form_.get(), &TGyrellform::quitDone);
        Modalscript script;
        if (duringNameEntry) {
            script.then(clickOk);
            script.then([signal](QDialog& box) {
                if (box.findChild<QLineEdit*>("Nameentry") && box.property("raised").isNull()) {
                    box.setProperty("raised", true);
                    std::raise(signal);
                }
                return false;
            });
            form_->game().state.Blocksleft = 0;
            form_->game().state.Flightblock = 0;
            form_->game().Updategrid();
        } else {
            std::raise(signal);
        }
        QTRY_COMPARE(done.size(), 1);
        QCOMPARE(sessionend.endingSignal(), signal);
        QCOMPARE(script.unscripted, 0);
        QCOMPARE(script.seen.size(), duringNameEntry ? 2 : 0);
        QVERIFY(!form_->Timer1().isActive());
        const Prefsdata saved = readFile("gyrell.cfg");
        compareTable(saved.Strategicscores, {11, 10, 6, 4, 2});
        QCOMPARE(saved.Strategicscores.place(1).name(), std::string_view("Cy"));
        QVERIFY(saved.Playtime > 1.5);
    }

    // A signal behind the quit's play-time box saves the play time that box tells, without the time the box
    // stood added once more; the box closes, and the quit goes no further.
    void aSignalBehindThePlayTimeBoxSavesTheQuitsPlayTime()
    {
        startScoring(0);
        std::signal(SIGTERM, SIG_DFL);
        Sessionend sessionend(*form_);
        QSignalSpy done(form_.get(), &TGyrellform::quitDone);
        int behindPlaytime = 0;
        Modalscript script;
        script.then(afterTicks(ticks_, 10, behindPlaytime, [](QDialog& box) {
            if (box.property("raised").isNull()) {
                box.setProperty("raised", true);
                std::raise(SIGTERM);
            }
            return false;
        }));
        QTest::keyClick(form_.get(), Qt::Key_Q, Qt::ControlModifier);
        QTRY_COMPARE(done.size(), 1);
        QCOMPARE(sessionend.endingSignal(), SIGTERM);
        QCOMPARE(script.unscripted, 0);
        QCOMPARE(script.seen.size(), 1);
        QVERIFY(script.seen[0].text.startsWith("You have been playing the Gyrell for "));
        QVERIFY(!form_->Timer1().isActive());
        QVERIFY(form_->prefs().Playtime > 1.5);
        QCOMPARE(readFile("gyrell.cfg").Playtime, form_->prefs().Playtime);
    }

    void aRunEndedWhileAnotherProgramHoldsTheFilesLockIsAddedAtTheNextStart_data()
    {
        QTest::addColumn<bool>("byQuit");
        QTest::newRow("Quit") << true;
        QTest::newRow("SIGTERM") << false;
    }

    // Another program holds gyrell.cfg's lock (flock(1), as a backup tool would): the name entered at the
    // quit does not wait for it, the end waits a while, then keeps the run beside the file and says where;
    // the next start adds the high score and the play time and removes the side file.
    void aRunEndedWhileAnotherProgramHoldsTheFilesLockIsAddedAtTheNextStart()
    {
        QFETCH(bool, byQuit);
        startScoring(11);
        form_->game().Newname = "Cy";
        QProcess holder;
        // Holding it until its input ends, so that no process outlives the test with the lock.
        holder.start("flock", {"-x", "gyrell.cfg", "cat"});
        QVERIFY(holder.waitForStarted());
        const auto held = [] {
            const int probe = ::open("gyrell.cfg", O_RDONLY | O_CLOEXEC);
            const bool free = ::flock(probe, LOCK_EX | LOCK_NB) == 0;
            ::close(probe);
            return !free;
        };
        QTRY_VERIFY(held());

        std::signal(SIGTERM, SIG_DFL);
        Sessionend sessionend(*form_);
        QSignalSpy done(form_.get(), &TGyrellform::quitDone);
        Modalscript script;
        if (byQuit) {
            script.then([](QDialog& box) { return enterName(box, "Quitter"); });
            script.then(clickOk).then(clickOk);
            QTest::keyClick(form_.get(), Qt::Key_Q, Qt::ControlModifier);
        } else {
            std::raise(SIGTERM);
        }
        QTRY_COMPARE_WITH_TIMEOUT(done.size(), 1, 20000);
        const QString side = QDir::current().absoluteFilePath(QStringLiteral("gyrell.cfg.pending.%1").arg(::getpid()));
        QVERIFY(QFileInfo::exists(side));
        QCOMPARE(readFile("gyrell.cfg").Playtime, 1.5);
        QCOMPARE(script.unscripted, 0);
        if (byQuit) {
            QVERIFY(script.done());
            QCOMPARE(script.seen.size(), 3);
            QVERIFY(script.seen[1].text.startsWith("You have been playing the Gyrell for "));
            QCOMPARE(script.seen[2].text,
                     "File locked\n\nThe file is in use by another program; this game's results are kept in \"" + side +
                         "\" and will be added at the next start.");
        }
        holder.closeWriteChannel();
        QVERIFY(holder.waitForFinished());

        Configfile next("gyrell.cfg");
        Prefsdata loaded;
        QVERIFY(next.Loadprefs(loaded));
        compareTable(loaded.Strategicscores, {11, 10, 6, 4, 2});
        QCOMPARE(loaded.Strategicscores.place(1).name(), std::string_view(byQuit ? "Quitter" : "Cy"));
        QVERIFY(loaded.Playtime > 1.5);
        if (byQuit) QCOMPARE(loaded.Playtime, form_->prefs().Playtime);
        QVERIFY(!QFileInfo::exists(side));
    }

    // Qt ends the process right after its message of a lost display: the record is on disk before it.
    void aLostDisplayConnectionSavesBeforeQtEndsTheProgram()
    {
        startScoring(11);
        Sessionend sessionend(*form_);
        qWarning("An unrelated warning");
        QCOMPARE(readFile("gyrell.cfg").Playtime, 1.5);
        QTest::ignoreMessage(QtWarningMsg, "The X11 connection broke (error 1). Did the X11 server die?");
        qWarning("The X11 connection broke (error 1). Did the X11 server die?");
        const Prefsdata saved = readFile("gyrell.cfg");
        compareTable(saved.Strategicscores, {11, 10, 6, 4, 2});
        QVERIFY(saved.Playtime > 1.5);
    }
};

QTEST_MAIN(GyrellformTest)
#include "gyrellform_test.moc"
