// SPDX-License-Identifier: GPL-3.0-or-later
// The run's record: loaded at the start, saved as the game goes on, at the quit and when the session ends
// without one.
#include "session.h"

#include <QApplication>
#include <QDialog>
#include <cstdio>

#include "frontend.h"
#include "game.h"
#include "messages.h"

namespace gyrell {

Session::Session(Game& game, Frontend& frontend, QWidget& window, Fileops* fileops)
    : game_(game),
      frontend_(frontend),
      window_(window),
      configfile_(fileops ? std::make_unique<Configfile>("gyrell.cfg", *fileops) : std::make_unique<Configfile>())
{
}

bool Session::load()
{
    try {
        if (configfile_->Loadprefs(prefs_)) return true;
    } catch (const InOutError& error) {
        // An unreadable file: say so and where it was kept, then play on with the defaults. The players stay
        // off and the no-file notice is not shown, since there was a file.
        showError(nullptr, QString::fromStdString(configfile_->failureText(error)));
        Defaultprefs(prefs_);
        return false;
    }
    frontend_.setTimerEnabled(false);
    showInformation(nullptr, QCoreApplication::translate("Session", Nofilenotice));
    frontend_.setTimerEnabled(true);
    return false;
}

void Session::begin()
{
    game_.state.Score = -1;
    game_.state.Playstart = clock_.now();
    game_.Restart();
}

void Session::quit()
{
    if (phase_ != Phase::Playing) return;
    phase_ = Phase::Quitting;

    game_.Checkhighscore(prefs_.currentTable());
    // The game ticks on behind the play-time box; a game over there must not enter this game again.
    game_.Stoprecording();
    if (ended()) return;
    const Playtimeaccumulation run = runSoFar();
    game_.state.Playlength = run.Playlength;
    prefs_.Playtime = run.Playtime;
    phase_ = Phase::Tallied;
    // The game ticks on behind this one.
    showInformation(&window_, QString::fromStdString(Playtimemessage(game_.state.Playlength)));
    if (ended()) return;
    phase_ = Phase::Ended;
    // The save replaces the file atomically: either the old file is intact and only this run's changes are
    // lost, or (when only the final flush of the folder failed) the new one is already in place. The program
    // ends all the same, so that the window can always be closed.
    write(prefs_, &window_);
    emit finished();
}

void Session::saveWithoutBoxes()
{
    if (ended()) return;
    Prefsdata record = withPlaytime();
    game_.Enterunasked(record);
    phase_ = Phase::Ended;
    // No box can be shown any more.
    write(record, nullptr);
}

void Session::endWithoutBoxes()
{
    if (ended()) return;
    saveWithoutBoxes();
    game_.Stoprecording();
    // A box still open runs a loop of its own; it closes, and whatever waited on it finds the game ended.
    for (QWidget* widget : QApplication::topLevelWidgets())
        if (auto* dialog = qobject_cast<QDialog*>(widget); dialog && dialog->isVisible()) dialog->reject();
    emit finished();
}

void Session::saveProgress()
{
    // The name entered at the quit is saved at once too, before the play-time box that a kill may never let
    // close; from the tally on, the quit's own save is the one that counts, and says a failure in a box.
    // It must not hold the game up when another program holds the file's lock.
    if (phase_ < Phase::Tallied) write(withPlaytime(), nullptr, Lockwait::Brief);
}

Playtimeaccumulation Session::runSoFar() const
{
    return Accumulateplaytime(game_.state.Playstart, clock_.now(), prefs_.Playtime);
}

Prefsdata Session::withPlaytime() const
{
    // The record keeps its play time until the quit adds the whole run; the file gets it up to now.
    Prefsdata record = prefs_;
    if (phase_ < Phase::Tallied) record.Playtime = runSoFar().Playtime;
    return record;
}

void Session::write(const Prefsdata& record, QWidget* box, Lockwait wait)
{
    try {
        configfile_->Saveprefs(record, wait);
    } catch (const InOutError& error) {
        const std::string text = configfile_->saveFailureText(error);
        if (box)
            showError(box, QString::fromStdString(text));
        else
            // Not through Qt's log: this may run inside its message handler.
            std::fprintf(stderr, "gyrell: %s: %s\n", configfile_->path().c_str(), text.c_str());
    }
}

}  // namespace gyrell
