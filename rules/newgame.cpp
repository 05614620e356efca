// SPDX-License-Identifier: GPL-3.0-or-later
// A new game, the order of one tick, game over, and offering a finished game's score to a high-score table.
#include "game.h"

namespace gyrell {

void Game::Restart()
{
    if (state.Score > 0 && !frontend_.confirmNewGame(say("Game", Text::Newgamequestion))) return;
    // A tick inside the question may have ended the game meanwhile; the new game starts all the same.
    Checkhighscore(prefs_.currentTable());

    record().gameStarted();
    random_.Randomize();
    state.Level = prefs_.Startlevel;
    state.Score = 0;
    state.Blocksleft = prefs_.arcade() ? 20 : strategicBlocksFor(state.Level);
    state.Countdown = countdownFor(state.Level);
    state.Flightblock = 0;
    for (auto& entry : state.Blockqueue) entry = static_cast<std::int8_t>(random_.colour());
    Newlevel(prefs_.arcade() ? static_cast<std::int8_t>(state.Level) : std::int8_t{4});
    frontend_.setTimerEnabled(true);
    state.Target = state.Level == 1 ? 3 : arcadeTargetFor(state.Level);
}

Tickreport& Game::record()
{
    if (reportEnded_) {
        report_.begin({state.Level, state.Blocksleft, state.Countdown});
        reportEnded_ = false;
    }
    return report_;
}

void Game::Updategrid()
{
    // A new report begins, unless one is open already: presses since the last tick, or the outer tick
    // whose message runs this one.
    record();
    // 1. Keep the tune going.
    frontend_.loopMusic();
    // 2. Move the block in flight, or count down towards the automatic launch.
    bool changed = Gamestep(frontend_.isActive());
    // 3. Draw. The message line counts down right after it is drawn: the drawing shows it while the
    // timer is above 0, so this is where its time passes.
    frontend_.drawScreen(grid, state);
    if (state.Messagetimer > 0) {
        --state.Messagetimer;
        changed = true;
    }
    // 4. Animations, lines, scoring and the level advance; a resolution that changed nothing leaves its
    // inputs behind as quiet.
    Checkrows();
    changed = changed || !quiet_.valid;
    // 5. Game over once the last block has landed, unless the lines still vanishing win the level.
    if (state.Blocksleft <= 0 && state.Flightblock == 0 && !levelWonByVanishing()) {
        Gameoverstep();
        changed = true;
    }
    // The drawing above showed this same state: nothing that changes it could have run before it.
    settled_ = !changed;
    // A message inside this tick may have run ticks whose reports were read: what this tick did after
    // them is its own report.
    record();
    reportEnded_ = true;
}

void Game::Prefschanged(const Prefsdata& before)
{
    if (prefs_.Training == before.Training && prefs_.Style == before.Style && prefs_.Startlevel == before.Startlevel)
        return;
    // The game just closed was played under the old style, so its score belongs to that table.
    Checkhighscore(prefs_.tableFor(before.Style));
    state.Score = -1;
    Restart();
}

void Game::Gameoverstep()
{
    frontend_.setTimerEnabled(false);
    frontend_.showGameOverMessage(say("Game", Text::Gameover));
    Checkhighscore(prefs_.currentTable());
    state.Score = -1;
    Restart();
}

int Highscoreplace(const Highscoretable& table, std::int32_t score)
{
    int k = 1;
    while (k < Highscoreplaces && table.place(k).Points > score) ++k;
    if (table.place(k).Points > score || score <= 0) return 0;
    return k;
}

bool Enterhighscore(Highscoretable& table, std::int32_t score, std::string_view name)
{
    const int k = Highscoreplace(table, score);
    if (k == 0) return false;
    // Whole entries move, gap bytes and all; the entry at place 5 falls off.
    for (int j = Highscoreplaces - 1; j >= k; --j) table.place(j + 1) = table.place(j);
    table.place(k).setName(name);
    table.place(k).Points = score;
    return true;
}

void Game::Checkhighscore(Highscoretable& table)
{
    if (!recording_ || Highscoreplace(table, state.Score) == 0) return;

    // The table stays as it was until the name is in, so that whatever saves while the name entry is open
    // saves a whole table. Nothing else can change it meanwhile: the timer is off.
    frontend_.setTimerEnabled(false);
    asking_ = &table;
    if (auto name = frontend_.askHighscoreName()) Newname = std::move(*name);
    asking_ = nullptr;
    frontend_.setTimerEnabled(true);

    Enterhighscore(table, state.Score, Newname);
    frontend_.highscoreEntered();
}

void Game::Enterunasked(Prefsdata& record) const
{
    if (asking_) {
        // The same table in the copy.
        const bool arcade = asking_ == &prefs_.Arcadescores;
        Enterhighscore(arcade ? record.Arcadescores : record.Strategicscores, state.Score, Newname);
    } else if (recording_) {
        Enterhighscore(record.currentTable(), state.Score, Newname);
    }
}

}  // namespace gyrell
