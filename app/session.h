// SPDX-License-Identifier: GPL-3.0-or-later
// The run's record: loaded at the start, saved as the game goes on, at the quit and when the session ends
// without one.
#pragma once

#include <QCoreApplication>
#include <QObject>
#include <memory>

#include "configfile.h"
#include "playtime.h"
#include "prefsdata.h"

class QWidget;

namespace gyrell {

class Frontend;
class Game;

inline constexpr const char* Nofilenotice =
    QT_TRANSLATE_NOOP("Session", "There is no configuration file in the current directly, so sound and music have been "
                                 "deactivated.  To activate them, open the GAME menu and select PREFERENCES.");

class Session : public QObject {
    Q_OBJECT
public:
    // The phases run forward only.
    enum class Phase {
        Playing,
        // The quit offers the score to its table; the run's play time still counts.
        Quitting,
        // The quit has added the run's play time to the record and shows it.
        Tallied,
        // The record has been saved for the last time; no box shows any more.
        Ended,
    };

    // The game is built on this session's record after it, so it is only used from load() on. Boxes stand
    // over the window; the front end holds the timer behind the no-file notice. The settings file goes
    // through fileops when given (tests make its operations fail).
    Session(Game& game, Frontend& frontend, QWidget& window, Fileops* fileops = nullptr);

    Prefsdata& prefs() { return prefs_; }
    bool ended() const { return phase_ == Phase::Ended; }

    // Reads the record; true when it came from the file. An unreadable file is said in a box and the game
    // plays on with the defaults; a missing one brings the no-file notice.
    bool load();
    // The run's first game: its play time counts from here.
    void begin();

    // The quit sequence: the score's entry, the play-time box, the save (a failure said in a box); then
    // finished. Once only, and nothing once the session has ended.
    void quit();
    // The session ends without Quit (a signal, the desktop session, the window destroyed): the record is
    // saved as the quit would save it, no box is shown, the boxes still open close, and finished follows.
    // Once only, and nothing once the quit has saved.
    void endWithoutBoxes();
    // Only the save of endWithoutBoxes, for a process about to be ended by Qt. A score still waiting for a
    // name, or the running game's when it earns a place, is entered under the name confirmed last.
    void saveWithoutBoxes();
    // Saves the record as it stands, with the play time so far, while the game goes on and while the quit
    // enters its score.
    void saveProgress();

signals:
    // The record is saved for the last time: the ticks and the sound stop, and the program ends.
    void finished();

private:
    Playtimeaccumulation runSoFar() const;
    // The record with this run's play time up to now, unless the quit has added it already.
    Prefsdata withPlaytime() const;
    // The one write of the file. A failure is said in a box over `box`, or on standard error without one.
    // A brief wait for the lock says nothing when the lock stays held: the next save adds what this one had.
    void write(const Prefsdata& record, QWidget* box, Lockwait wait = Lockwait::Patient);

    Prefsdata prefs_{};
    Game& game_;
    Frontend& frontend_;
    QWidget& window_;
    std::unique_ptr<Configfile> configfile_;
    Systemclock clock_;
    Phase phase_ = Phase::Playing;
};

}  // namespace gyrell
