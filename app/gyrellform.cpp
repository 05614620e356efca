// SPDX-License-Identifier: GPL-3.0-or-later
// The main window: it holds the game, the playfield picture, the tick timer, the sound and the menu, and
// runs the start and the end of the program.
#include "gyrellform.h"

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QGuiApplication>
#include <QLayout>
#include <QMenu>
#include <QMenuBar>
#include <QScreen>
#include <QWindow>
#include <cmath>
#include <cstdio>

#include "accessibleboard.h"
#include "codepage.h"
#include "drawscreen.h"
#include "fixedsize.h"
#include "geometry.h"
#include "gamefont.h"
#include "gyrellhigh.h"
#include "gyrellprefs.h"
#include "helpdialog.h"
#include "mainpic.h"
#include "messages.h"
#include "modal.h"
#include "pictures.h"
#include "placement.h"
#include "scale.h"
#include "soundboard.h"
#include "zoom.h"

namespace gyrell {

TGyrellform::TGyrellform(Fileops* fileops, QWidget* parent)
    : QMainWindow(parent,
                  Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                      Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint),
      game_(prefs_, *this, random_),
      configfile_(fileops ? std::make_unique<Configfile>("gyrell.cfg", *fileops) : std::make_unique<Configfile>()),
      sound_(std::make_unique<Soundboard>())
{
    // GYRELL_SEED=<number> replays the same games from run to run: for bug reports and the tests.
    if (const QByteArray seed = qgetenv("GYRELL_SEED"); !seed.isEmpty()) {
        const std::uint64_t value = seed.toULongLong();
        random_.setSeedsource([value] { return value; });
        random_.seed(value);
    }
    setWindowTitle(QString::fromLatin1(Apptitle));
    setWindowIcon(appIcon());
    setFont(windowFont());

    // Drawn at the zoom kept from the last run, as far as this screen takes it (checked once the menu is there).
    playfield_ = std::make_unique<Playfield>(Scale(view_.zoomPercent / 100.0 * devicePixelRatioF()));
    mainpic_ = new Mainpic(playfield_->image(), this);
    setCentralWidget(mainpic_);
    connect(mainpic_, &Mainpic::pressed, this, [this](QPoint pixel) {
        showRingCursor(false);
        game_.pressLauncher(pictureCell(pixel.x(), pixel.y()));
    });
    connect(mainpic_, &Mainpic::moved, this, [this] { showRingCursor(false); });
    access_ = std::make_unique<Accessibleboard>(
        *mainpic_, game_, Tickperiod, [this] { return cursor_; },
        [this](Cellpos launcher) {
            // A press from an assistive technology arrives without a key or mouse event to wake the timer.
            wake();
            game_.pressLauncher(launcher);
        });
    mainpic_->setFocus();
    connect(qGuiApp, &QGuiApplication::applicationStateChanged, this, [this](Qt::ApplicationState state) {
        active_ = state == Qt::ApplicationActive;
        wake();
    });
    connect(mainpic_, &Mainpic::ratioChanged, this, &TGyrellform::applyScale);
    createMenu();
    // The client area is the picture, no more and no less.
    layout()->setSizeConstraint(QLayout::SetFixedSize);
    applyScale();
    zoom_ = new Zoom(*View1, *this, view_.zoomPercent);
    connect(zoom_, &Zoom::changed, this, &TGyrellform::setZoom);
    if (const int largest = zoom_->largestStep(); view_.zoomPercent > largest) {
        view_.zoomPercent = largest;
        zoom_->setPercent(largest);
        applyScale();
    }

    // The timer first runs when the first game is laid out (Restart switches it on), so that no tick can
    // reach an empty game behind a box shown during the start-up.
    timer_.setTimerType(Qt::PreciseTimer);
    timer_.setInterval(Tickperiod);
    connect(&timer_, &QTimer::timeout, this, &TGyrellform::Updategrid);
    setGameTimer(&timer_);
}

TGyrellform::~TGyrellform()
{
    endRest();
    timer_.stop();
    setGameTimer(nullptr);
}

void TGyrellform::createMenu()
{
    Game1 = menuBar()->addMenu(QStringLiteral("&Game"));
    New1 = Game1->addAction(QStringLiteral("&New"), QKeySequence(Qt::Key_F2), this, &TGyrellform::Restart);
    Easy = Game1->addAction(QStringLiteral("&Preferences"), QKeySequence(Qt::CTRL | Qt::Key_P), this,
                            &TGyrellform::Prefsclick);
    About1 = Game1->addAction(QStringLiteral("&Help"), QKeySequence(Qt::Key_F1), this, &TGyrellform::About1Click);
    Quit1 = Game1->addAction(QStringLiteral("&Quit"), QKeySequence(Qt::CTRL | Qt::Key_Q), this,
                             &TGyrellform::Quit1Click);
    View1 = menuBar()->addMenu(QStringLiteral("&View"));
    QAction* symbols = View1->addAction(QStringLiteral("Colour &symbols"));
    symbols->setObjectName(QStringLiteral("Coloursymbols"));
    symbols->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_B));
    symbols->setCheckable(true);
    symbols->setChecked(view_.colourSymbols);
    if (view_.colourSymbols) playfield_->setColourSymbols(true);
    connect(symbols, &QAction::toggled, this, [this](bool on) {
        view_.colourSymbols = on;
        saveView();
        playfield_->setColourSymbols(on);
        drawScreen(game_.grid, game_.state);
    });
}

void TGyrellform::saveView() { saveViewsettings(view_); }

void TGyrellform::setZoom(int percent)
{
    view_.zoomPercent = percent;
    zoom_->setPercent(percent);
    applyScale();
    if (isVisible()) {
        layout()->activate();
        centreOnScreen(*this);
    }
    saveView();
}

void TGyrellform::applyScale()
{
    const double zoom = view_.zoomPercent / 100.0;
    const Scale scale(zoom * mainpic_->devicePixelRatioF());
    if (!(scale == playfield_->scale())) {
        playfield_->setScale(scale);
        // The game as it stands, at once: the timer may rest. Before the first step the splash stays.
        if (drawn_) playfield_->Drawscreen(game_.grid, game_.state, prefs_);
    }
    if (scale == mainpic_->scale() && zoom == mainpic_->zoom() && mainpic_->shown().size() == playfield_->image().size())
        return;
    mainpic_->setScale(scale, zoom);
    if (cursorShown_) showRingCursor(true);
}

void TGyrellform::Startoperations()
{
    bool found = false;
    try {
        found = configfile_->Loadprefs(prefs_);
        if (found) checkprefs();
    } catch (const InOutError& error) {
        // An unreadable file: say so and where it was kept, then play on with the defaults. The players stay
        // off and the no-file notice is not shown, since there was a file.
        showError(nullptr, QString::fromStdString(configfile_->failureText(error)));
        Defaultprefs(prefs_);
        found = true;
    }
    if (!found) {
        setTimerEnabled(false);
        showInformation(nullptr, QString::fromLatin1(Nofilenotice));
        setTimerEnabled(true);
    }
    game_.state.Score = -1;
    game_.state.Playstart = clock_.now();
    game_.Restart();
}

void TGyrellform::createDialogs()
{
    Helpdialog = new THelpdialog(prefs_, this);
    Newhigh = new TNewhigh(this);
    Preferencesdialog = new TPreferencesdialog(prefs_, this);
    // The modal ones are guarded as they open; this one is shown without a modal loop.
    keepFixedSize(*Helpdialog);
}

void TGyrellform::showCentred()
{
    ensurePolished();
    adjustSize();
    keepFixedSize(*this);
    centreOnScreen(*this);
    show();
}

void TGyrellform::Updategrid()
{
    game_.Updategrid();
    access_->ticked();
    // A tick that changed nothing repeats itself until the player acts: waking 62 times a second for it
    // would keep the processor from sleeping for nothing. The tune needs its ticks to loop.
    if (game_.settled() && timer_.isActive() && !sound_->musicOn()) {
        timer_.stop();
        resting_ = true;
        // Whatever the player does may change the game, in this window or in a box or dialog over it.
        // Watched only while resting: every event of the application passes the filter.
        QCoreApplication::instance()->installEventFilter(this);
    }
}

void TGyrellform::endRest()
{
    if (!resting_) return;
    resting_ = false;
    QCoreApplication::instance()->removeEventFilter(this);
}

void TGyrellform::wake()
{
    if (!resting_) return;
    endRest();
    timer_.start();
}

bool TGyrellform::eventFilter(QObject* watched, QEvent* event)
{
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::ShortcutOverride:
    case QEvent::Wheel:
    case QEvent::Close:
        // Woken before the event is handled, the next tick comes after it.
        wake();
        break;
    default:
        break;
    }
    return QMainWindow::eventFilter(watched, event);
}

void TGyrellform::keyPressEvent(QKeyEvent* event)
{
    // Keys come here only while the main window itself has the focus: a box or dialog on top takes its own.
    if (event->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) {
        QMainWindow::keyPressEvent(event);
        return;
    }
    switch (event->key()) {
    case Qt::Key_Left: cursor_ = Ringstep(cursor_, Ringkey::Left); break;
    case Qt::Key_Right: cursor_ = Ringstep(cursor_, Ringkey::Right); break;
    case Qt::Key_Up: cursor_ = Ringstep(cursor_, Ringkey::Up); break;
    case Qt::Key_Down: cursor_ = Ringstep(cursor_, Ringkey::Down); break;
    case Qt::Key_Space:
    case Qt::Key_Return:
    case Qt::Key_Enter:
        // A held key does not fire on: the Enter that closed a box must not fire when it repeats here.
        if (!event->isAutoRepeat()) {
            showRingCursor(true);
            game_.pressLauncher(cursor_);
        }
        event->accept();
        return;
    default:
        if (access_->reviewKey(event->key())) {
            event->accept();
            return;
        }
        QMainWindow::keyPressEvent(event);
        return;
    }
    showRingCursor(true);
    access_->cursorMoved();
    event->accept();
}

void TGyrellform::showRingCursor(bool shown)
{
    cursorShown_ = shown;
    mainpic_->setOutline(shown ? mainpic_->scale().cellRect(cursor_.column, cursor_.row) : QRect());
}

void TGyrellform::Restart() { game_.Restart(); }

void TGyrellform::Prefsclick()
{
    if (!Preferencesdialog) return;
    const Prefsdata before = prefs_;
    // The game ticks on behind the dialog.
    execModal(*Preferencesdialog);
    game_.Prefschanged(before);
    checkprefs();
}

void TGyrellform::About1Click()
{
    if (Helpdialog) Helpdialog->showHelp();
}

void TGyrellform::checkprefs()
{
    sound_->checkprefs(prefs_);
    if (sound_->tellNoDevice(prefs_)) showInformation(isVisible() ? this : nullptr, QString::fromLatin1(Nodevicenotice));
}

void TGyrellform::Quit1Click()
{
    if (quitting_) return;
    quitting_ = true;

    game_.Checkhighscore(prefs_.currentTable());
    // The game ticks on behind the play-time box; a game over there must not enter this game again.
    game_.Stoprecording();
    if (ended_) return;
    const Playtimeaccumulation run = Accumulateplaytime(game_.state.Playstart, clock_.now(), prefs_.Playtime);
    game_.state.Playlength = run.Playlength;
    prefs_.Playtime = run.Playtime;
    accumulated_ = true;
    // The game ticks on behind this one.
    showInformation(this, QString::fromStdString(Playtimemessage(game_.state.Playlength)));
    if (ended_) return;
    ended_ = true;
    try {
        configfile_->Saveprefs(prefs_);
    } catch (const InOutError& error) {
        // The save replaces the file atomically: either the old file is intact and only this run's changes
        // are lost, or (when only the final flush of the folder failed) the new one is already in place.
        // The program ends all the same, so that the window can always be closed.
        showError(this, QString::fromStdString(error.what()));
    }
    endRest();
    timer_.stop();
    sound_->shutdown();
    emit quitDone();
}

void TGyrellform::saveWithoutBoxes()
{
    if (ended_) return;
    ended_ = true;
    Prefsdata record = prefs_;
    game_.Enterunasked(record);
    if (!accumulated_) record.Playtime = Accumulateplaytime(game_.state.Playstart, clock_.now(), prefs_.Playtime).Playtime;
    try {
        configfile_->Saveprefs(record);
    } catch (const InOutError& error) {
        // No box can be shown any more. Not through Qt's log: this may run inside its message handler.
        std::fprintf(stderr, "gyrell: %s: %s\n", configfile_->path().c_str(), error.what());
    }
}

void TGyrellform::endWithoutBoxes()
{
    if (ended_) return;
    saveWithoutBoxes();
    game_.Stoprecording();
    endRest();
    timer_.stop();
    sound_->shutdown();
    // A box still open runs a loop of its own; it closes, and whatever waited on it finds the game ended.
    for (QWidget* widget : QApplication::topLevelWidgets())
        if (auto* dialog = qobject_cast<QDialog*>(widget); dialog && dialog->isVisible()) dialog->reject();
    emit quitDone();
}

void TGyrellform::saveProgress()
{
    // From the quit on, the quit's own save is the one that counts.
    if (quitting_ || ended_) return;
    // The record keeps its play time until the quit adds the whole run; the file gets it up to now.
    Prefsdata record = prefs_;
    record.Playtime = Accumulateplaytime(game_.state.Playstart, clock_.now(), prefs_.Playtime).Playtime;
    try {
        configfile_->Saveprefs(record);
    } catch (const InOutError& error) {
        // The quit saves again and reports its own failure in a box.
        std::fprintf(stderr, "gyrell: %s: %s\n", configfile_->path().c_str(), error.what());
    }
}

void TGyrellform::closeEvent(QCloseEvent* event)
{
    Quit1Click();
    event->accept();
}

// Frontend

void TGyrellform::setTimerEnabled(bool on)
{
    // The rules hold or release the timer; a rest ends either way. An ended game ticks no more, though
    // the steps that waited on a box closed at its end still run to their own end.
    endRest();
    if (ended_) on = false;
    if (on == timer_.isActive()) return;
    if (on)
        timer_.start();
    else
        timer_.stop();
}

void TGyrellform::setTimerInterval(int milliseconds)
{
    timer_.setInterval(milliseconds == Normalinterval ? Tickperiod : milliseconds);
}

void TGyrellform::showLevelMessage(const std::string& text)
{
    // Left + 100, Top of the main window's frame. On X11 a window never shown yet is placed by its client
    // area, so there the box is moved on by the frame's offset, taken from the main window's own frame.
    // The frame is read from the window system: the widget's own copy can lag behind the window manager.
    const QPoint frame = windowHandle() ? windowHandle()->framePosition() : pos();
    const bool placedByClient = QGuiApplication::platformName() == QLatin1String("xcb");
    const QPoint frameOffset = placedByClient ? geometry().topLeft() - frame : QPoint();
    // The 100 is a distance on the playfield, so it grows with the zoom.
    const QPoint right(static_cast<int>(std::lround(100 * view_.zoomPercent / 100.0)), 0);
    if (!ended_) showInformationAt(this, QString::fromStdString(text), frame + right + frameOffset);
}

void TGyrellform::showGameOverMessage(const std::string& text)
{
    if (!ended_) showInformation(this, QString::fromStdString(text));
}

bool TGyrellform::confirmNewGame(const std::string& text)
{
    return !ended_ && askYesNo(this, QString::fromStdString(text));
}

void TGyrellform::requestSound(Sound sound) { sound_->request(sound); }

void TGyrellform::loopMusic() { sound_->Loopmusic(); }

void TGyrellform::drawScreen(const Grid& grid, const Gamestate& state)
{
    playfield_->Drawscreen(grid, state, prefs_);
    drawn_ = true;
    mainpic_->showChanges(playfield_->changedRects());
}


std::optional<std::string> TGyrellform::askHighscoreName()
{
    if (!Newhigh || ended_) return std::nullopt;
    const std::optional<QString> name = Newhigh->ask();
    if (!name) return std::nullopt;
    return utf8ToCp1252(name->toStdString());
}

// Saved at once, so that nothing that happens later can take it.
void TGyrellform::highscoreEntered() { saveProgress(); }

bool TGyrellform::isActive() { return active_; }

}  // namespace gyrell
