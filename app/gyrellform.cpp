// SPDX-License-Identifier: GPL-3.0-or-later
// The main window: it holds the game, the playfield picture, the tick clock, the sound and the menu, and
// is the front end the rules talk to.
#include "gyrellform.h"

#include <QAction>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLayout>
#include <QMenu>
#include <QMenuBar>
#include <cmath>

#include "accessibleboard.h"
#include "accessiblemenu.h"
#include "codepage.h"
#include "drawscreen.h"
#include "fixedsize.h"
#include "fullscreen.h"
#include "gamepad.h"
#include "gamefont.h"
#include "geometry.h"
#include "gyrellhigh.h"
#include "gyrellprefs.h"
#include "helpdialog.h"
#include "mainpic.h"
#include "languages.h"
#include "messages.h"
#include "modal.h"
#include "pictures.h"
#include "placement.h"
#include "scale.h"
#include "soundboard.h"
#include "viewmenu.h"

namespace gyrell {

namespace {

std::optional<Ringkey> ringKey(int key)
{
    switch (key) {
    case Qt::Key_Left: return Ringkey::Left;
    case Qt::Key_Right: return Ringkey::Right;
    case Qt::Key_Up: return Ringkey::Up;
    case Qt::Key_Down: return Ringkey::Down;
    case Qt::Key_Home: return Ringkey::Home;
    case Qt::Key_End: return Ringkey::End;
    case Qt::Key_PageUp: return Ringkey::Pageup;
    case Qt::Key_PageDown: return Ringkey::Pagedown;
    case Qt::Key_O: return Ringkey::Opposite;
    default: return std::nullopt;
    }
}

// A second digit this soon after a 1 makes a number from 10 to 16.
constexpr int Digitmilliseconds = 1000;

}  // namespace

TGyrellform::TGyrellform(Fileops* fileops, QWidget* parent)
    : QMainWindow(parent,
                  Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                      Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint | Qt::WindowCloseButtonHint),
      session_(game_, *this, *this, fileops),
      game_(session_.prefs(), *this, random_),
      sound_(std::make_unique<Soundboard>(Directoryreader{}, tuneCacheFolder()))
{
    // GYRELL_SEED=<number> replays the same games from run to run: for bug reports and the tests.
    if (const QByteArray seed = qgetenv("GYRELL_SEED"); !seed.isEmpty()) {
        const std::uint64_t value = seed.toULongLong();
        random_.setSeedsource([value] { return value; });
        random_.seed(value);
    }
    setWindowIcon(appIcon());
    setFont(windowFont());

    // Drawn at the zoom kept from the last run, as far as this screen takes it (checked once the menu is there).
    viewmenu_ = new Viewmenu(*this);
    playfield_ = std::make_unique<Playfield>(Scale(viewmenu_->zoomPercent() / 100.0 * devicePixelRatioF()));
    mainpic_ = new Mainpic(playfield_->image(), this);
    frame_ = new Pictureframe(*mainpic_, this);
    setCentralWidget(frame_);
    connect(mainpic_, &Mainpic::pressed, this, [this](QPoint pixel) {
        showRingCursor(false);
        game_.pressLauncher(pictureCell(pixel.x(), pixel.y()));
    });
    connect(mainpic_, &Mainpic::moved, this, [this] { showRingCursor(false); });
    access_ = std::make_unique<Accessibleboard>(
        *mainpic_, game_, Tickperiod, [this] { return cursor_; },
        [this](Cellpos launcher) {
            // A press from an assistive technology arrives without a key or mouse event to wake the timer.
            clock_.wake();
            game_.pressLauncher(launcher);
        });
    mainpic_->setFocus();
    connect(qGuiApp, &QGuiApplication::applicationStateChanged, this, [this](Qt::ApplicationState state) {
        active_ = state == Qt::ApplicationActive;
        clock_.wake();
    });
    connect(mainpic_, &Mainpic::ratioChanged, this, &TGyrellform::applyScale);
    connect(frame_, &Pictureframe::stageResized, this, &TGyrellform::applyScale);
    // SDL's game controllers (a session-bus connection, the input devices read) are not needed to put the
    // window on screen: they start at the first turn of the event loop, a few milliseconds later.
    QTimer::singleShot(0, this, &TGyrellform::startPad);
    installMenuAccess();
    createMenu();
    // The client area is the picture at least; a plain window takes the picture's size at every zoom step.
    layout()->setSizeConstraint(QLayout::SetMinimumSize);
    applyScale();
    if (viewmenu_->fitScreen()) applyScale();

    // The timer first runs when the first game is laid out (Restart switches it on), so that no tick can
    // reach an empty game behind a box shown during the start-up.
    connect(&clock_.timer(), &QTimer::timeout, this, &TGyrellform::Updategrid);
    connect(&session_, &Session::finished, this, &TGyrellform::finish);
}

TGyrellform::~TGyrellform() { clock_.stop(); }

void TGyrellform::startPad()
{
    pad_ = std::make_unique<Gamepad>();
    // A pad unplugged mid-game holds the game as a lost activation does, until the player is back.
    connect(pad_.get(), &Gamepad::padGone, this, [this] { active_ = false; });
    connect(pad_.get(), &Gamepad::padBack, this, [this] {
        active_ = true;
        clock_.wake();
    });
}

void TGyrellform::createMenu()
{
    QMenu* game = gameMenu_ = menuBar()->addMenu(QString());
    New1 = game->addAction(QString(), QKeySequence(Qt::Key_F2), this, &TGyrellform::Restart);
    Easy = game->addAction(QString(), QKeySequence(Qt::CTRL | Qt::Key_P), this, &TGyrellform::Prefsclick);
    About1 = game->addAction(QString(), QKeySequence(Qt::Key_F1), this, &TGyrellform::About1Click);
    Quit1 = game->addAction(QString(), QKeySequence(Qt::CTRL | Qt::Key_Q), this, &TGyrellform::Quit1Click);
    QMenu* view = viewMenu_ = menuBar()->addMenu(QString());
    viewmenu_->fill(*view);
    fullscreen_ = new Fullscreen(*this, *frame_, *view);
    view->addSeparator();
    viewmenu_->fillLanguages(*view);
    connect(viewmenu_, &Viewmenu::languageChosen, this,
            [](const std::string& choice) { translations().use(chooseLanguage(choice)); });
    viewmenu_->addKeys(*view, *menuBar());
    retranslate();
    connect(fullscreen_, &Fullscreen::changed, this, [this](bool on) {
        applyScale();
        // Back to the plain window's size before its geometry from before comes back.
        if (!on && !isMaximized()) {
            layout()->activate();
            adjustSize();
        }
    });
    if (viewmenu_->colourSymbols()) playfield_->setColourSymbols(true);
    connect(viewmenu_, &Viewmenu::colourSymbolsChanged, this, [this](bool on) {
        playfield_->setColourSymbols(on);
        drawScreen(game_.grid, game_.state);
    });
    connect(viewmenu_, &Viewmenu::zoomChanged, this, &TGyrellform::setZoom);
}

void TGyrellform::retranslate()
{
    setWindowTitle(QCoreApplication::translate("Boxes", Apptitle));
    gameMenu_->setTitle(tr("&Game"));
    New1->setText(tr("&New"));
    Easy->setText(tr("&Preferences"));
    About1->setText(tr("&Help"));
    Quit1->setText(tr("&Quit"));
    viewMenu_->setTitle(tr("&View"));
    viewmenu_->retranslate();
    fullscreen_->retranslate();
    if (Helpdialog) Helpdialog->setAccessibleDescription(Accessibleboard::reviewHelp());
}

void TGyrellform::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange && gameMenu_) {
        retranslate();
        // The panel's captions are worded anew for the new language.
        if (drawn_) drawScreen(game_.grid, game_.state);
    }
    QMainWindow::changeEvent(event);
}

void TGyrellform::setZoom()
{
    applyScale();
    if (isVisible()) {
        layout()->activate();
        adjustSize();
        centreOnScreen(*this);
    }
}

void TGyrellform::applyScale()
{
    const qreal ratio = mainpic_->devicePixelRatioF();
    double zoom = viewmenu_->zoomPercent() / 100.0;
    Scale scale(zoom * ratio);
    const bool whole = isMaximized() || isFullScreen();
    viewmenu_->holdZoom(whole);
    if (whole) {
        const Wholefit fit = wholeCellFit(frame_->stage().size() * ratio);
        scale = Scale(fit.factor);
        zoom = fit.factor / ratio;
    }
    if (!(scale == playfield_->scale())) {
        playfield_->setScale(scale);
        // The game as it stands, at once: the timer may rest. Before the first step the splash stays.
        if (drawn_) playfield_->Drawscreen(game_.grid, game_.state, prefs());
    }
    if (scale == mainpic_->scale() && zoom == mainpic_->zoom() && mainpic_->shown().size() == playfield_->image().size())
        return;
    mainpic_->setScale(scale, zoom);
    frame_->pictureResized();
    if (cursorShown_) showRingCursor(true);
}

void TGyrellform::Startoperations()
{
    if (session_.load()) checkprefs();
    session_.begin();
}

void TGyrellform::createDialogs()
{
    Helpdialog = new THelpdialog(prefs(), this);
    // Every key, for a player who hears the window rather than reads it; the texts it shows stay as they are.
    Helpdialog->setAccessibleDescription(Accessibleboard::reviewHelp());
    Newhigh = new TNewhigh(this);
    Preferencesdialog = new TPreferencesdialog(prefs(), this);
    // The modal ones are guarded as they open; this one is shown without a modal loop.
    keepFixedSize(*Helpdialog);
}

void TGyrellform::showCentred()
{
    ensurePolished();
    adjustSize();
    centreOnScreen(*this);
    show();
}

void TGyrellform::Updategrid()
{
    game_.Updategrid();
    access_->ticked();
    // The tune needs its ticks to loop.
    clock_.ticked(game_.settled() && !sound_->musicOn());
}

void TGyrellform::keyPressEvent(QKeyEvent* event)
{
    // Keys come here only while the main window itself has the focus: a box or dialog on top takes its own.
    if (event->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) {
        QMainWindow::keyPressEvent(event);
        return;
    }
    const int key = event->key();
    if (const std::optional<Ringkey> step = ringKey(key)) {
        moveCursor(Ringstep(cursor_, *step));
    } else if (key >= Qt::Key_0 && key <= Qt::Key_9) {
        const int digit = key - Qt::Key_0;
        // 0 alone is 10, as on the number row's ten keys.
        int number = digit == 0 ? 10 : digit;
        if (typedOne_ && sinceDigit_.isValid() && sinceDigit_.elapsed() < Digitmilliseconds && 10 + digit <= 16)
            number = 10 + digit;
        typedOne_ = number == 1;
        sinceDigit_.start();
        moveCursor(Ringnumber(cursor_, number));
    } else if (key == Qt::Key_Space || key == Qt::Key_Return || key == Qt::Key_Enter) {
        // A held key does not fire on: the Enter that closed a box must not fire when it repeats here.
        if (!event->isAutoRepeat()) {
            showRingCursor(true);
            game_.pressLauncher(cursor_);
        }
    } else if (!access_->reviewKey(key)) {
        QMainWindow::keyPressEvent(event);
        return;
    }
    event->accept();
}

void TGyrellform::moveCursor(Cellpos to)
{
    const bool stayed = to == cursor_;
    cursor_ = to;
    showRingCursor(true);
    // A press that cannot move the cursor is said, or it would sound like a key that went astray.
    if (stayed)
        access_->cursorStayed();
    else
        access_->cursorMoved();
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
    const Prefsdata before = prefs();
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
    sound_->checkprefs(prefs());
    if (sound_->tellNoDevice(prefs())) showInformation(isVisible() ? this : nullptr, QCoreApplication::translate("Sound", Nodevicenotice));
}

void TGyrellform::Quit1Click() { session_.quit(); }

void TGyrellform::finish()
{
    clock_.stop();
    sound_->shutdown();
    emit quitDone();
}

void TGyrellform::closeEvent(QCloseEvent* event)
{
    Quit1Click();
    event->accept();
}

// Frontend

void TGyrellform::setTimerEnabled(bool on)
{
    // An ended game ticks no more, though the steps that waited on a box closed at its end still run to
    // their own end.
    clock_.setEnabled(on && !session_.ended());
}

void TGyrellform::setTimerInterval(int milliseconds) { clock_.setInterval(milliseconds); }

void TGyrellform::showLevelMessage(const std::string& text)
{
    if (session_.ended()) return;
    // Left + 100, Top of the main window's frame; the 100 is a distance on the playfield, so it grows with
    // the zoom and starts where the picture does.
    const int left = mainpic_->mapTo(this, QPoint(0, 0)).x();
    const QPoint right(left + static_cast<int>(std::lround(100 * mainpic_->zoom())), 0);
    access_->boxOpening();
    showInformationAt(this, QString::fromStdString(text), besideFrame(*this, right));
}

void TGyrellform::showGameOverMessage(const std::string& text)
{
    if (!session_.ended()) showInformation(this, QString::fromStdString(text));
}

bool TGyrellform::confirmNewGame(const std::string& text)
{
    return !session_.ended() && askYesNo(this, QString::fromStdString(text));
}

void TGyrellform::requestSound(Sound sound) { sound_->request(sound); }

void TGyrellform::loopMusic() { sound_->Loopmusic(); }

void TGyrellform::drawScreen(const Grid& grid, const Gamestate& state)
{
    playfield_->Drawscreen(grid, state, prefs());
    drawn_ = true;
    mainpic_->showChanges(playfield_->changedRects());
}

std::optional<std::string> TGyrellform::askHighscoreName()
{
    if (!Newhigh || session_.ended()) return std::nullopt;
    if (const Highscoretable* table = game_.askingTable())
        Newhigh->setEntry(game_.state.Score, Highscoreplace(*table, game_.state.Score));
    const std::optional<QString> name = Newhigh->ask();
    if (!name) return std::nullopt;
    return nameFromUtf8(name->toStdString());
}

// Saved at once, so that nothing that happens later can take it.
void TGyrellform::highscoreEntered() { session_.saveProgress(); }

bool TGyrellform::isActive() { return active_; }

}  // namespace gyrell
