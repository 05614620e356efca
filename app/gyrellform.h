// SPDX-License-Identifier: GPL-3.0-or-later
// The main window: it holds the game, the playfield picture, the tick timer, the sound and the menu, and
// runs the start and the end of the program.
#pragma once

#include <QMainWindow>
#include <QPointer>
#include <QTimer>
#include <memory>

#include "configfile.h"
#include "frontend.h"
#include "game.h"
#include "playtime.h"
#include "prefsdata.h"
#include "random.h"
#include "ring.h"
#include "viewsettings.h"

class QAction;
class QMenu;

namespace gyrell {

class Accessibleboard;
class Mainpic;
class Playfield;
class Soundboard;
class TPreferencesdialog;
class TNewhigh;
class THelpdialog;
class Zoom;

// The rules ask for a 1 ms timer. The original window timer really ticked at the system clock's 15.6 ms,
// and the pace players knew (a 16 s countdown at level 1, a block crossing the board in a quarter second)
// comes from that, so one tick is 16 ms.
inline constexpr int Tickperiod = 16;
// The interval the rules ask for when they mean the normal tick.
inline constexpr int Normalinterval = 1;

inline constexpr const char* Nofilenotice =
    "There is no configuration file in the current directly, so sound and music have been deactivated.  "
    "To activate them, open the GAME menu and select PREFERENCES.";

class TGyrellform : public QMainWindow, public Frontend {
    Q_OBJECT
public:
    // Opens the five sound files in the working directory; throws MediaError when one cannot be opened.
    // The settings file goes through fileops when given (tests make its operations fail).
    explicit TGyrellform(Fileops* fileops = nullptr, QWidget* parent = nullptr);
    ~TGyrellform() override;

    // The creation handler: settings, sound switches or the no-file notice, and the first game.
    void Startoperations();
    // The three dialogs, created hidden after the start-up.
    void createDialogs();
    // Shows the window centred on its screen.
    void showCentred();

    Game& game() { return game_; }
    Prefsdata& prefs() { return prefs_; }
    QTimer& Timer1() { return timer_; }
    Mainpic& mainpic() { return *mainpic_; }
    // The launcher the arrow keys have reached, and whether its outline shows.
    Cellpos ringCursor() const { return cursor_; }
    bool ringCursorShown() const { return cursorShown_; }
    Soundboard& sound() { return *sound_; }
    QAction* New1;
    QAction* Easy;
    QAction* About1;
    QAction* Quit1;
    // Options beyond the game itself; each adds its own items here.
    QMenu* View1;
    Viewsettings& view() { return view_; }
    // Keeps the view options for the next run.
    void saveView();
    // The window's size in percent of the game's own, as the View menu's zoom sets it; the picture is drawn
    // anew at that size times the screen's pixel ratio, and the window is centred again.
    void setZoom(int percent);
    Zoom& zoom() { return *zoom_; }

    // Menu handlers.
    void Restart();
    void Prefsclick();
    void About1Click();
    // The quit sequence; runs once, then reports quitDone.
    void Quit1Click();

    // The session ends without Quit (a signal, the desktop session, the window destroyed): the record is
    // saved as the quit would save it, no box is shown, and quitDone follows. Once only, and nothing once
    // the quit has saved.
    void endWithoutBoxes();
    // Only the save of endWithoutBoxes, for a process about to be ended by Qt. A score still waiting for a
    // name, or the running game's when it earns a place, is entered under the name confirmed last.
    void saveWithoutBoxes();
    // Saves the record as it stands, with the play time so far, while the game goes on.
    void saveProgress();

signals:
    // The quit sequence has run to its end: the program ends with status 0.
    void quitDone();

public:

    // Frontend
    void setTimerEnabled(bool on) override;
    void setTimerInterval(int milliseconds) override;
    void showLevelMessage(const std::string& text) override;
    void showGameOverMessage(const std::string& text) override;
    bool confirmNewGame(const std::string& text) override;
    void requestSound(Sound sound) override;
    void loopMusic() override;
    void drawScreen(const Grid& grid, const Gamestate& state) override;
    std::optional<std::string> askHighscoreName() override;
    void highscoreEntered() override;
    bool isActive() override;

    // The timer sleeps after a tick that changed nothing, until the player does something.
    bool resting() const { return resting_; }

protected:
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Updategrid();
    void wake();
    void endRest();
    void checkprefs();
    void createMenu();
    void showRingCursor(bool shown);
    void applyScale();

    // Declaration order is construction order: the game refers to the record, the random source and to
    // this window as its front end.
    Prefsdata prefs_{};
    Random random_;
    Game game_;
    Systemclock clock_;
    std::unique_ptr<Configfile> configfile_;
    std::unique_ptr<Playfield> playfield_;
    std::unique_ptr<Soundboard> sound_;
    Mainpic* mainpic_;
    std::unique_ptr<Accessibleboard> access_;
    QTimer timer_;
    QMenu* Game1;
    TPreferencesdialog* Preferencesdialog = nullptr;
    TNewhigh* Newhigh = nullptr;
    THelpdialog* Helpdialog = nullptr;
    bool quitting_ = false;
    // The quit has added this run's play time to the record.
    bool accumulated_ = false;
    // The record has been saved for the last time; no box shows any more.
    bool ended_ = false;
    // Follows the system's activation notices from a start of true, so that the game runs even where no
    // window manager ever gives the new window the focus.
    bool active_ = true;
    bool resting_ = false;
    Cellpos cursor_ = Ringstart;
    Viewsettings view_ = loadViewsettings();
    bool cursorShown_ = false;
    Zoom* zoom_ = nullptr;
    bool drawn_ = false;   // a drawing step has covered the splash
};

}  // namespace gyrell
