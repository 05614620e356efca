// SPDX-License-Identifier: GPL-3.0-or-later
// The main window: it holds the game, the playfield picture, the tick clock, the sound and the menu, and
// is the front end the rules talk to.
#pragma once

#include <QElapsedTimer>
#include <QMainWindow>
#include <memory>

#include "frontend.h"
#include "game.h"
#include "random.h"
#include "ring.h"
#include "session.h"
#include "tickclock.h"

class QAction;
class QMenu;

namespace gyrell {

class Accessibleboard;
class Fullscreen;
class Gamepad;
class Mainpic;
class Pictureframe;
class Playfield;
class Soundboard;
class TPreferencesdialog;
class TNewhigh;
class THelpdialog;
class Viewmenu;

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

    // The record's load and saves, and the end of the program.
    Session& session() { return session_; }

    QAction* New1;
    QAction* Easy;
    QAction* About1;
    QAction* Quit1;

    // Menu handlers.
    void Restart();
    void Prefsclick();
    void About1Click();
    // The quit sequence; runs once, then reports quitDone.
    void Quit1Click();

signals:
    // The session has ended, by the quit or without it: the program ends with status 0.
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

protected:
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void changeEvent(QEvent* event) override;

    // The tests reach these through their Testingform.
    Game& game() { return game_; }
    Prefsdata& prefs() { return session_.prefs(); }
    QTimer& Timer1() { return clock_.timer(); }
    Mainpic& mainpic() { return *mainpic_; }
    Soundboard& sound() { return *sound_; }

private:
    void Updategrid();
    void checkprefs();
    void createMenu();
    // The menus and the title in the language now chosen.
    void retranslate();
    QMenu* gameMenu_ = nullptr;
    QMenu* viewMenu_ = nullptr;
    void startPad();
    void pressCursor();
    void moveCursor(Cellpos to);
    void showRingCursor(bool shown);
    // The window's size in percent of the game's own, as the View menu's zoom sets it, or in a maximised or
    // full-screen window the whole-cell factor that fills it; the picture is drawn anew at that size times
    // the screen's pixel ratio.
    void applyScale();
    void setZoom();
    void finish();

    // Declaration order is construction order: the game is built on the session's record, with the random
    // source and this window as its front end.
    Random random_;
    Session session_;
    Game game_;
    Tickclock clock_;
    Viewmenu* viewmenu_;
    std::unique_ptr<Playfield> playfield_;
    // Before the sound: SDL is started here, on this thread, before the sound's thread starts its audio.
    std::unique_ptr<Gamepad> pad_;
    std::unique_ptr<Soundboard> sound_;
    Mainpic* mainpic_;
    Pictureframe* frame_;   // the central widget: the picture centred in the frame's blue
    Fullscreen* fullscreen_ = nullptr;
    std::unique_ptr<Accessibleboard> access_;
    TPreferencesdialog* Preferencesdialog = nullptr;
    TNewhigh* Newhigh = nullptr;
    THelpdialog* Helpdialog = nullptr;
    // Follows the system's activation notices from a start of true, so that the game runs even where no
    // window manager ever gives the new window the focus.
    bool active_ = true;
    // The launcher the arrow keys have reached; its outline shows from the first arrow key until the
    // pointer moves.
    Cellpos cursor_ = Ringstart;
    bool cursorShown_ = false;
    // A 1 typed a moment ago may be the first digit of 10 to 16.
    bool typedOne_ = false;
    QElapsedTimer sinceDigit_;
    bool drawn_ = false;   // a drawing step has covered the splash
};

}  // namespace gyrell
