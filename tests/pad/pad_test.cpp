// SPDX-License-Identifier: GPL-3.0-or-later
// The pad's presses arrive as the keys the focused widget understands, held directions repeat on time, an
// unplugged pad says so, and nothing is read while the program is not the active one.
#include <QApplication>
#include <QCheckBox>
#include <QDialog>
#include <QFile>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QVBoxLayout>
#include <SDL.h>

#include <csignal>

#include "gamepad.h"
#include "gyrellprefs.h"
#include "padmap.h"
#include "prefsdata.h"
#include "radiogroup.h"
#include "testpad.h"

using namespace gyrell;

namespace {

struct Pressed {
    QObject* receiver;
    int key;
    Qt::KeyboardModifiers modifiers;
    bool repeat;
};

// Every key press the application delivers, with whom it went to.
class Keyrecorder : public QObject {
public:
    Keyrecorder() { qApp->installEventFilter(this); }
    ~Keyrecorder() override { qApp->removeEventFilter(this); }
    std::vector<Pressed> presses;
    std::vector<int> keys() const
    {
        std::vector<int> out;
        for (const Pressed& p : presses) out.push_back(p.key);
        return out;
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // Only the first receiver: a key the widget ignores goes on to its parents. Every press is followed
        // by its release, after which the next press may reuse the same address.
        if (event->type() == QEvent::KeyRelease) last_ = nullptr;
        if (event->type() == QEvent::KeyPress && event != last_) {
            const auto* key = static_cast<QKeyEvent*>(event);
            presses.push_back({watched, key->key(), key->modifiers(), key->isAutoRepeat()});
            last_ = event;
        }
        return false;
    }

private:
    QEvent* last_ = nullptr;
};

}  // namespace

class PadTest : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void sdlTakesNeitherSigintNorSigterm();
    void aHeldDirectionRepeatsAfterTheDelayThenEveryPeriod();
    void theDpadWinsOverTheStickAndTheLastButtonPressedWins();
    void theStickCountsOnlyPastTheDeadZone_data();
    void theStickCountsOnlyPastTheDeadZone();
    void onThePlayfieldButtonsBecomeArrowsSpaceEscapeAndTheQuickMoves_data();
    void onThePlayfieldButtonsBecomeArrowsSpaceEscapeAndTheQuickMoves();
    void aHeldPadDirectionRepeatsAsAHeldKey();
    void inADialogTheDpadMovesTheFocusAndAActivatesTheFocusedControl();
    void everyControlOfThePreferencesIsReachedAndWorkedWithThePad();
    void startAndBackOpenAndCloseTheMenus();
    void anUnpluggedPadIsGoneUntilAPressOrItsReturn();
    void withoutAPadNothingPollsAndTheDeviceFolderTellsOfANewOne();
    void whileTheProgramIsInactiveThePadIsNotRead();

private:
    void play(std::initializer_list<const char*> lines);

    Padtime now_ = 1000;
    std::unique_ptr<QMainWindow> window_;
    QWidget* field_ = nullptr;
    std::unique_ptr<Gamepad> pad_;
    std::unique_ptr<Testpad> seam_;
};

void PadTest::init()
{
    window_ = std::make_unique<QMainWindow>();
    window_->menuBar()->addMenu(QStringLiteral("&Game"))->addAction(QStringLiteral("&New"));
    window_->menuBar()->addMenu(QStringLiteral("&View"))->addAction(QStringLiteral("&Zoom"));
    field_ = new QWidget(window_.get());
    field_->setFocusPolicy(Qt::StrongFocus);
    field_->setMinimumSize(100, 100);
    window_->setCentralWidget(field_);
    window_->show();
    window_->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(window_.get()));
    field_->setFocus();
    pad_ = std::make_unique<Gamepad>(nullptr, [this] { return now_; });
    seam_ = std::make_unique<Testpad>(*pad_);
    QVERIFY(seam_->apply("plug"));
    QCOMPARE(pad_->connected(), 1);
}

void PadTest::cleanup()
{
    seam_->apply("unplug");
    seam_.reset();
    pad_.reset();
    window_.reset();
}

void PadTest::play(std::initializer_list<const char*> lines)
{
    for (const char* line : lines) QVERIFY2(seam_->apply(line), line);
}

// The game keeps its own handlers, which save the record; the events subsystem a game controller brings
// would otherwise install SDL's, whichever of the pad and the sound starts SDL first.
void PadTest::sdlTakesNeitherSigintNorSigterm()
{
    seam_.reset();
    pad_.reset();
    // As before any SDL start, with the signals at their defaults (SDL takes only those); the test
    // framework's handlers come back at the end.
    SDL_ResetHint(SDL_HINT_NO_SIGNAL_HANDLERS);
    struct sigaction framework[2] {}, plain {};
    plain.sa_handler = SIG_DFL;
    QCOMPARE(sigaction(SIGINT, &plain, &framework[0]), 0);
    QCOMPARE(sigaction(SIGTERM, &plain, &framework[1]), 0);
    pad_ = std::make_unique<Gamepad>(nullptr, [this] { return now_; });
    seam_ = std::make_unique<Testpad>(*pad_);
    const bool plugged = seam_->apply("plug");
    struct sigaction after[2] {};
    sigaction(SIGINT, &framework[0], &after[0]);
    sigaction(SIGTERM, &framework[1], &after[1]);
    QVERIFY(plugged);
    QVERIFY(after[0].sa_handler == SIG_DFL);
    QVERIFY(after[1].sa_handler == SIG_DFL);
}

// The keyboard's own rhythm, from a fake clock: once at the press, again after 300 ms, then every 120 ms.
void PadTest::aHeldDirectionRepeatsAfterTheDelayThenEveryPeriod()
{
    Repeater repeater;
    repeater.press(Direction::Left, 0);
    const std::vector<std::pair<Padtime, std::optional<Repeater::Move>>> expected = {
        {0, Repeater::Move{Direction::Left, false}}, {0, std::nullopt}, {299, std::nullopt},
        {300, Repeater::Move{Direction::Left, true}}, {419, std::nullopt}, {420, Repeater::Move{Direction::Left, true}},
        // A late poll sends one repeat, not the ones it missed.
        {1000, Repeater::Move{Direction::Left, true}}, {1000, std::nullopt}, {1119, std::nullopt}};
    for (const auto& [at, move] : expected) QVERIFY2(repeater.due(at) == move, qPrintable(QString::number(at)));
    repeater.release(Direction::Left, 1120);
    QVERIFY(!repeater.due(1120));
    QVERIFY(!repeater.due(5000));
}

void PadTest::theDpadWinsOverTheStickAndTheLastButtonPressedWins()
{
    Repeater repeater;
    repeater.stick(Direction::Up, 0);
    QCOMPARE(repeater.due(0)->direction, Direction::Up);
    repeater.press(Direction::Left, 10);
    QCOMPARE(repeater.due(10)->direction, Direction::Left);
    repeater.press(Direction::Down, 20);
    QCOMPARE(repeater.due(20)->direction, Direction::Down);
    // Down let go while Left is still held: Left again, at once and afresh.
    repeater.release(Direction::Down, 30);
    QCOMPARE(repeater.due(30), (Repeater::Move{Direction::Left, false}));
    repeater.release(Direction::Left, 40);
    QCOMPARE(repeater.due(40), (Repeater::Move{Direction::Up, false}));
    // The same direction from the d-pad on top of the stick is no new move.
    repeater.press(Direction::Up, 50);
    QVERIFY(!repeater.due(50));
}

void PadTest::theStickCountsOnlyPastTheDeadZone_data()
{
    QTest::addColumn<int>("x");
    QTest::addColumn<int>("y");
    QTest::addColumn<Direction>("direction");
    QTest::newRow("centre") << 0 << 0 << Direction::None;
    QTest::newRow("drift") << Deadzone << -Deadzone << Direction::None;
    QTest::newRow("left") << -32768 << 3000 << Direction::Left;
    QTest::newRow("right") << Deadzone + 1 << 0 << Direction::Right;
    QTest::newRow("up") << 20000 << -25000 << Direction::Up;
    QTest::newRow("down") << -20000 << 32767 << Direction::Down;
}

void PadTest::theStickCountsOnlyPastTheDeadZone()
{
    QFETCH(int, x);
    QFETCH(int, y);
    QFETCH(Direction, direction);
    QCOMPARE(stickDirection(x, y), direction);
}

void PadTest::onThePlayfieldButtonsBecomeArrowsSpaceEscapeAndTheQuickMoves_data()
{
    QTest::addColumn<QByteArrayList>("lines");
    QTest::addColumn<int>("key");
    const auto tap = [](const char* button) {
        return QByteArrayList{QByteArray("button ") + button + " down", QByteArray("button ") + button + " up"};
    };
    QTest::newRow("d-pad left") << tap("dpleft") << int(Qt::Key_Left);
    QTest::newRow("d-pad right") << tap("dpright") << int(Qt::Key_Right);
    QTest::newRow("d-pad up") << tap("dpup") << int(Qt::Key_Up);
    QTest::newRow("d-pad down") << tap("dpdown") << int(Qt::Key_Down);
    QTest::newRow("A fires") << tap("a") << int(Qt::Key_Space);
    QTest::newRow("B cancels") << tap("b") << int(Qt::Key_Escape);
    QTest::newRow("left shoulder") << tap("leftshoulder") << int(Qt::Key_PageUp);
    QTest::newRow("right shoulder") << tap("rightshoulder") << int(Qt::Key_PageDown);
    QTest::newRow("left stick click") << tap("leftstick") << int(Qt::Key_Home);
    QTest::newRow("right stick click") << tap("rightstick") << int(Qt::Key_End);
    QTest::newRow("left trigger") << QByteArrayList{"axis lefttrigger 32767", "axis lefttrigger -32768"}
                                  << int(Qt::Key_Home);
    QTest::newRow("right trigger") << QByteArrayList{"axis righttrigger 32767", "axis righttrigger -32768"}
                                   << int(Qt::Key_End);
    QTest::newRow("stick left") << QByteArrayList{"axis leftx -30000", "axis leftx 0"} << int(Qt::Key_Left);
    QTest::newRow("stick down") << QByteArrayList{"axis lefty 30000", "axis lefty 0"} << int(Qt::Key_Down);
    QTest::newRow("stick drift") << QByteArrayList{"axis leftx 9000", "axis lefty -9000"} << 0;
}

void PadTest::onThePlayfieldButtonsBecomeArrowsSpaceEscapeAndTheQuickMoves()
{
    QFETCH(QByteArrayList, lines);
    QFETCH(int, key);
    Keyrecorder recorder;
    for (const QByteArray& line : lines) QVERIFY2(seam_->apply(line), line.constData());
    if (key == 0) {
        QVERIFY(recorder.presses.empty());
        return;
    }
    QCOMPARE(recorder.keys(), std::vector<int>{key});
    QCOMPARE(recorder.presses[0].receiver, field_);
    QCOMPARE(recorder.presses[0].modifiers, Qt::NoModifier);
    QVERIFY(!recorder.presses[0].repeat);
}

void PadTest::aHeldPadDirectionRepeatsAsAHeldKey()
{
    Keyrecorder recorder;
    play({"button dpright down"});
    for (Padtime step : {100, 199, 1, 119, 1}) {
        now_ += step;
        pad_->pump();
    }
    // At 0, 300 and 420 ms.
    QCOMPARE(recorder.keys(), (std::vector<int>{Qt::Key_Right, Qt::Key_Right, Qt::Key_Right}));
    QVERIFY(!recorder.presses[0].repeat && recorder.presses[1].repeat && recorder.presses[2].repeat);
    QVERIFY(pad_->polling());
    QCOMPARE(pad_->pollInterval(), Gamepad::Pollms);
    play({"button dpright up"});
    now_ += 1000;
    pad_->pump();
    QCOMPARE(recorder.presses.size(), 3u);
    // Left alone, the pad is polled at the slower rate, until the next press.
    QCOMPARE(pad_->pollInterval(), Gamepad::Pollms);
    now_ += Gamepad::Untouched;
    pad_->pump();
    QCOMPARE(pad_->pollInterval(), Gamepad::Restms);
    play({"button b down"});
    QCOMPARE(pad_->pollInterval(), Gamepad::Pollms);
    play({"button b up"});
}

// Down and Up walk the focus chain, Left and Right too except among a radio group's choices, which they
// pick; A presses a button or check box with Space and confirms a line edit with Return.
void PadTest::inADialogTheDpadMovesTheFocusAndAActivatesTheFocusedControl()
{
    QDialog dialog(window_.get());
    auto* layout = new QVBoxLayout(&dialog);
    auto* name = new QLineEdit(&dialog);
    auto* group = new Radiogroup(QStringLiteral("Choice"), {QStringLiteral("One"), QStringLiteral("Two")}, &dialog);
    group->setMinimumHeight(60);
    QRadioButton* first = group->item(0);
    QRadioButton* second = group->item(1);
    auto* ok = new QPushButton(QStringLiteral("OK"), &dialog);
    for (QWidget* w : std::initializer_list<QWidget*>{name, group, ok}) layout->addWidget(w);
    first->setChecked(true);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    QApplication::setActiveWindow(&dialog);
    QTRY_COMPARE(QApplication::activeWindow(), &dialog);
    name->setFocus();
    QSignalSpy returned(name, &QLineEdit::returnPressed);
    QSignalSpy clicked(ok, &QPushButton::clicked);

    Keyrecorder recorder;
    play({"button a down", "button a up"});
    // Return in the field presses the default button, as it confirms the name entry.
    QCOMPARE(returned.count(), 1);
    QCOMPARE(clicked.count(), 1);
    play({"button dpdown down", "button dpdown up"});
    QCOMPARE(QApplication::focusWidget(), first);
    play({"button dpright down", "button dpright up"});
    QCOMPARE(QApplication::focusWidget(), second);
    QVERIFY(second->isChecked());
    play({"button dpdown down", "button dpdown up"});
    QCOMPARE(QApplication::focusWidget(), ok);
    play({"button a down", "button a up"});
    QCOMPARE(clicked.count(), 2);
    play({"button dpup down", "button dpup up"});
    QCOMPARE(QApplication::focusWidget(), second);
    const std::vector<int> keys = {Qt::Key_Return, Qt::Key_Tab, Qt::Key_Right, Qt::Key_Tab, Qt::Key_Space, Qt::Key_Backtab};
    QCOMPARE(recorder.keys(), keys);
    QCOMPARE(recorder.presses.back().modifiers, Qt::ShiftModifier);
    play({"button b down", "button b up"});
    QVERIFY(!dialog.isVisible());
}

// The game's own dialog: Down alone walks every check box and button, and Right every choice of each group.
void PadTest::everyControlOfThePreferencesIsReachedAndWorkedWithThePad()
{
    Prefsdata prefs{};
    TPreferencesdialog dialog(prefs, window_.get());
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    QApplication::setActiveWindow(&dialog);
    QTRY_COMPARE(QApplication::activeWindow(), &dialog);
    QSet<QWidget*> reached;
    for (int i = 0; i < 12; ++i) {
        play({"button dpdown down", "button dpdown up"});
        reached.insert(QApplication::focusWidget());
        if (qobject_cast<QRadioButton*>(QApplication::focusWidget())) {
            for (int k = 0; k < 3; ++k) {
                play({"button dpright down", "button dpright up"});
                reached.insert(QApplication::focusWidget());
            }
        }
    }
    for (QAbstractButton* control : dialog.findChildren<QAbstractButton*>())
        QVERIFY2(reached.contains(control), qPrintable(control->text()));
    // A on a check box ticks it.
    dialog.Soundon->setFocus();
    const bool before = dialog.Soundon->isChecked();
    play({"button a down", "button a up"});
    QCOMPARE(dialog.Soundon->isChecked(), !before);
}

void PadTest::startAndBackOpenAndCloseTheMenus()
{
    const QList<QAction*> menus = window_->menuBar()->actions();
    play({"button start down", "button start up"});
    QTRY_COMPARE(QApplication::activePopupWidget(), menus[0]->menu());
    // Back from the Game menu goes to the View menu.
    play({"button back down", "button back up"});
    QTRY_COMPARE(QApplication::activePopupWidget(), menus[1]->menu());
    Keyrecorder recorder;
    play({"button dpdown down", "button dpdown up", "button a down", "button a up"});
    QCOMPARE(recorder.keys(), (std::vector<int>{Qt::Key_Down, Qt::Key_Return}));
    QCOMPARE(recorder.presses[0].receiver, menus[1]->menu());
    play({"button start down", "button start up", "button start down", "button start up"});
    QTRY_VERIFY(!QApplication::activePopupWidget());
}

void PadTest::anUnpluggedPadIsGoneUntilAPressOrItsReturn()
{
    QSignalSpy gone(pad_.get(), &Gamepad::padGone);
    QSignalSpy back(pad_.get(), &Gamepad::padBack);
    play({"unplug"});
    QCOMPARE(gone.count(), 1);
    QCOMPARE(pad_->connected(), 0);
    QVERIFY(!pad_->polling());
    play({"plug"});
    QCOMPARE(back.count(), 1);
    QVERIFY(pad_->polling());
    // A key on the keyboard, or a mouse button, ends the wait as well.
    play({"unplug"});
    QTest::keyClick(field_, Qt::Key_X);
    QCOMPARE(back.count(), 2);
    play({"plug", "unplug"});
    QTest::mouseClick(field_, Qt::LeftButton);
    QCOMPARE(back.count(), 3);
    QCOMPARE(gone.count(), 3);
    QTest::keyClick(field_, Qt::Key_X);
    QCOMPARE(back.count(), 3);
    play({"plug"});
}

// No timer runs for a pad that may come: the device folder's change makes SDL look, and then the pad polls.
void PadTest::withoutAPadNothingPollsAndTheDeviceFolderTellsOfANewOne()
{
    play({"unplug"});
    QTemporaryDir devices;
    Gamepad watched(nullptr, [this] { return now_; }, devices.path());
    QVERIFY(watched.watching());
    QCOMPARE(watched.connected(), 0);
    QVERIFY(!watched.polling());
    SDL_VirtualJoystickDesc desc{};
    desc.version = SDL_VIRTUAL_JOYSTICK_DESC_VERSION;
    desc.type = SDL_JOYSTICK_TYPE_GAMECONTROLLER;
    desc.naxes = SDL_CONTROLLER_AXIS_MAX;
    desc.nbuttons = SDL_CONTROLLER_BUTTON_MAX;
    const int index = SDL_JoystickAttachVirtualEx(&desc);
    QVERIFY(index >= 0);
    QTest::qWait(100);
    QCOMPARE(watched.connected(), 0);
    QFile node(devices.filePath(QStringLiteral("event7")));
    QVERIFY(node.open(QIODevice::WriteOnly));
    node.close();
    QTRY_COMPARE(watched.connected(), 1);
    QVERIFY(watched.polling());
    SDL_JoystickDetachVirtual(index);
    // Without the folder (as on machines without input devices) there is nothing to watch.
    Gamepad unwatched(nullptr, {}, devices.filePath(QStringLiteral("none")));
    QVERIFY(!unwatched.watching());
    QVERIFY(!unwatched.polling());
}

// Nor do the presses made meanwhile come late: only the plugs count.
void PadTest::whileTheProgramIsInactiveThePadIsNotRead()
{
    Keyrecorder recorder;
    QSignalSpy gone(pad_.get(), &Gamepad::padGone);
    pad_->setActive(false);
    QVERIFY(!pad_->polling());
    play({"button a down", "button a up", "button dpleft down"});
    now_ += 1000;
    pad_->pump();
    QVERIFY(recorder.presses.empty());
    pad_->setActive(true);
    now_ += 1000;
    pad_->pump();
    QVERIFY(recorder.presses.empty());
    QVERIFY(pad_->polling());
    play({"button dpleft up", "button b down", "button b up"});
    QCOMPARE(recorder.keys(), std::vector<int>{Qt::Key_Escape});
    pad_->setActive(false);
    play({"unplug"});
    QCOMPARE(gone.count(), 0);
    pad_->setActive(true);
    QCOMPARE(gone.count(), 1);
    play({"plug"});
}

QTEST_MAIN(PadTest)
#include "pad_test.moc"
