// SPDX-License-Identifier: GPL-3.0-or-later
// Millions of ticks of whole games, both styles, training on and off, at every kind of starting level a
// hand-edited file can hold, with random presses and activation changes; after every tick what must always
// hold is checked, and the window side answers every box, running ticks inside those that leave the timer on.
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <iostream>
#include <optional>
#include <random>
#include <string>

#include "fakefrontend.h"
#include "game.h"
#include "geometry.h"

// Ticks over all the games of the soak, nested ticks included. The sanitizer build runs fewer.
#ifndef GYRELL_SOAK_TICKS
#define GYRELL_SOAK_TICKS 10'000'000
#endif

namespace gyrell {
namespace {

constexpr int Maxdepth = 8;   // boxes open inside one another; in play they nest two or three deep

// What the drawing step saw: the state after the game step, before the resolution.
struct Drawn {
    std::int32_t Score = 0, Level = 0, Blocksleft = 0, Target = 0;
};

struct Totals {
    long long ticks = 0, levels = 0, gameovers = 0, questions = 0, names = 0, presses = 0, aimed = 0;
    int deepest = 0;
};

// The window side of one game: it answers the boxes as a player would, after a random while, and checks what
// the rules must have done by the time each box opens.
class Soakgame : public Frontend {
public:
    Soakgame(std::int32_t style, std::uint8_t training, std::int32_t startlevel, std::uint64_t seed, Totals& totals)
        : rng_(seed), totals_(totals)
    {
        Defaultprefs(prefs_);
        prefs_.Style = style;
        prefs_.Training = training;
        prefs_.Startlevel = startlevel;
        lookahead_ = prefs_;
        random_.setSeedsource([this] { return rng_(); });
        game_.state.Score = -1;
        game_.Restart();
    }

    bool broken() const { return broken_; }

    // One tick between two events of the main loop, with the player's presses, switches and New commands.
    void play()
    {
        if (chance(2000)) active_ = !active_;
        if (chance(pressEvery_)) {
            if (rng_() % 10 < aimTenths_)
                aimedPress();
            else
                press();
        }
        if (chance(40000)) newGame();
        tick();
    }

    // One whole tick, checked.
    void tick()
    {
        if (broken_) return;
        ++totals_.ticks;
        const int depth = depth_;
        const std::int32_t scoreBefore = game_.state.Score;
        const long long boxes = boxes_[depth];
        gameovers_[depth] = false;
        drew_[depth] = false;

        game_.Updategrid();

        check(depth_ == depth, "a box stayed open after its tick");
        check(drew_[depth], "the tick did not draw");
        const int vanished = checkBoard();
        const Drawn& d = drawn_[depth];
        // The game step costs at most the automatic launch's five points, and only outside training.
        check(d.Score == scoreBefore ||
                  (!prefs_.training() && d.Score == saturate32(static_cast<std::int64_t>(scoreBefore) - 5)),
              "the game step changed the score by other than the automatic launch's penalty");
        if (boxes_[depth] == boxes) {
            // No box: the resolution scored exactly the cells it started vanishing.
            check(game_.state.Score == afterLines(d.Score, d.Level, vanished), "the lines scored wrongly");
            check(game_.state.Level == d.Level, "the level changed without its message");
        }
        if (gameovers_[depth]) {
            check(game_.state.Score == 0 && game_.state.Level == prefs_.Startlevel && game_.state.Flightblock == 0,
                  "game over did not start a new game");
        }
        if (depth == 0) check(timerOn_ && interval_ == 1, "the timer is not back to normal after the tick");
    }

    // Frontend

    void setTimerEnabled(bool on) override { timerOn_ = on; }
    void setTimerInterval(int milliseconds) override { interval_ = milliseconds; }

    void showLevelMessage(const std::string& text) override
    {
        ++totals_.levels;
        const Drawn& d = drawn_[depth_];
        const Gamestate& s = game_.state;
        if (prefs_.arcade()) {
            check(timerOn_ && interval_ == 250, "the arcade level message does not slow the timer down");
            const int cells = vanishing();
            check(cells >= 1 && cells >= d.Target, "the arcade level advanced without its line");
            check(s.Score == afterLines(d.Score, d.Level, cells), "the arcade advance scored wrongly");
            check(text == "You are now entering level " + std::to_string(s.Level) +
                              ", where you will have to simultaneously eliminate " + std::to_string(s.Target) +
                              " blocks.",
                  "the arcade level text is wrong");
        } else {
            check(!timerOn_, "the timer runs during the strategic level message");
            check(s.Blocksleft == d.Blocksleft, "the allowance changed before the strategic message");
            // The new board is already laid, so the lines of this resolution are known only by their count.
            bool explained = false;
            for (int cells : {0, 3, 4, 5, 6, 7, 8})
                explained = explained || s.Score == saturate32(static_cast<std::int64_t>(
                                                      afterLines(d.Score, d.Level, cells)) + d.Blocksleft);
            check(explained, "the strategic advance scored wrongly");
            check(text == "You are now entering level " + std::to_string(s.Level) + ".",
                  "the strategic level text is wrong");
        }
        box(1 + static_cast<int>(rng_() % 12));   // up to three seconds at the slowed pace
        // The board laid out under a block in flight no longer holds it, until the block moves on.
        relaid_ = {game_.state.Flightblock, game_.state.Flightcolumn, game_.state.Flightrow};
    }

    void showGameOverMessage(const std::string& text) override
    {
        ++totals_.gameovers;
        gameovers_[depth_] = true;
        check(!timerOn_, "the timer runs during the game-over message");
        check(text == "Game Over: You ran out of blocks.", "the game-over text is wrong");
        check(game_.state.Blocksleft <= 0 && game_.state.Flightblock == 0, "game over with blocks left or in flight");
        box(3);
    }

    bool confirmNewGame(const std::string& text) override
    {
        ++totals_.questions;
        check(game_.state.Score > 0, "asked with nothing to lose");
        check(text == "Are you sure you want to start a new game?", "the question's text is wrong");
        box(static_cast<int>(rng_() % 300));   // a second or so at the normal pace
        return chance(2);
    }

    std::optional<std::string> askHighscoreName() override
    {
        ++totals_.names;
        check(!timerOn_, "the timer runs during the name entry");
        box(3);
        if (chance(3)) return std::nullopt;
        return std::string(1 + rng_() % 20, static_cast<char>('A' + rng_() % 26));
    }

    void requestSound(Sound) override {}
    void loopMusic() override {}
    void drawScreen(const Grid&, const Gamestate& state) override
    {
        drawn_[depth_] = {state.Score, state.Level, state.Blocksleft, state.Target};
        drew_[depth_] = true;
    }
    bool isActive() override { return active_; }

private:
    struct Flight {
        std::int8_t block, column, row;
        bool operator==(const Flight&) const = default;
    };

    bool chance(int oneIn) { return rng_() % static_cast<std::uint64_t>(oneIn) == 0; }

    // A modal box: while it is open the player cannot press, and ticks arrive only while the timer is on.
    void box(int ticks)
    {
        ++depth_;
        totals_.deepest = std::max(totals_.deepest, depth_);
        ++boxes_[depth_ - 1];
        if (depth_ > Maxdepth) {
            check(false, "boxes nest without end");
        } else {
            for (int i = 0; i < ticks && timerOn_ && !broken_; ++i) tick();
        }
        --depth_;
    }

    void press()
    {
        ++totals_.presses;
        if (chance(2)) {
            game_.pressLauncher(pictureCell(static_cast<int>(rng_() % 640), static_cast<int>(rng_() % 400)));
        } else {
            // Somewhere on the ring of launchers and the frame just around it.
            const int along = static_cast<int>(rng_() % 400);
            const int across = chance(2) ? static_cast<int>(rng_() % 40) : 360 + static_cast<int>(rng_() % 40);
            if (chance(2))
                game_.pressLauncher(pictureCell(along, across));
            else
                game_.pressLauncher(pictureCell(across, along));
        }
    }

    // The press of a player who aims for lines: of a few launchers, the one whose block, flown to its stop in
    // a copy of the game, starts the most cells vanishing or the next level.
    void aimedPress()
    {
        ++totals_.aimed;
        int best = -1;
        int bestCells = 0;
        for (int k = 0; k < 12; ++k) {
            const int side = static_cast<int>(rng_() % 4);
            const int along = 1 + static_cast<int>(rng_() % 16);
            const int c = side == 0 ? 0 : side == 1 ? Gridsize - 1 : along;
            const int r = side == 2 ? 0 : side == 3 ? Gridsize - 1 : along;
            silent_.log.clear();
            head_.grid = game_.grid;
            head_.state = game_.state;
            head_.Presslauncher(c, r);
            for (int step = 0; step < Gridsize && head_.state.Flightblock != 0; ++step) head_.Flightstep();
            int cells = 0;
            head_.Checkrows();
            for (const Cell code : head_.grid.Cells) cells += code == Code::Vanish1;
            if (!silent_.only("level:").empty()) cells = 100;
            if (cells > bestCells) best = c * Gridsize + r, bestCells = cells;
        }
        if (best < 0) return press();
        game_.pressLauncher({best / Gridsize, best % Gridsize});
    }

    void newGame()
    {
        const bool asks = game_.state.Score > 0;
        const long long questions = totals_.questions;
        game_.Restart();
        check(asks == (totals_.questions != questions), "the New question came when it should not or not when it should");
    }

    static std::int32_t afterLines(std::int32_t score, std::int32_t level, int cells, bool training)
    {
        if (training || cells < 3) return score;
        return saturate32(static_cast<std::int64_t>(score) + static_cast<std::int64_t>(level) * (cells - 2));
    }
    std::int32_t afterLines(std::int32_t score, std::int32_t level, int cells) const
    {
        return afterLines(score, level, cells, prefs_.training());
    }

    int vanishing() const
    {
        int n = 0;
        for (const Cell code : game_.grid.Cells) n += code == Code::Vanish1;
        return n;
    }

    // Checks the board and the state after a tick; returns the number of cells that started vanishing in it.
    int checkBoard()
    {
        const Grid& g = game_.grid;
        bool ring = true;
        bool interior = true;
        int vanished = 0;
        for (int c = 0; c < Gridsize; ++c) {
            for (int r = 0; r < Gridsize; ++r) {
                const Cell code = g(c, r);
                if (c == 0 || c == Gridsize - 1 || r == 0 || r == Gridsize - 1) {
                    ring = ring && code >= Code::Flash1 && code <= Code::Launcher;
                } else {
                    interior = interior && code >= Code::Empty && code <= Code::Vanish5;
                    vanished += code == Code::Vanish1;
                }
            }
        }
        check(ring, "a launcher holds another code");
        check(interior, "an interior cell holds another code");
        check(vanished == 0 || vanished >= 3, "fewer than three cells started vanishing");
        const Gamestate& s = game_.state;
        for (const auto colour : s.Blockqueue) check(isColour(colour), "the queue holds a non-colour");
        check(s.Messagetimer >= 0 && s.Messagetimer <= 63, "the message line timer is out of range");
        if (s.Flightblock != 0) {
            check(isColour(s.Flightblock), "the block in flight has no colour");
            const Flight flight{s.Flightblock, s.Flightcolumn, s.Flightrow};
            if (isInterior(s.Flightcolumn, s.Flightrow) && !(flight == relaid_))
                check(g(s.Flightcolumn, s.Flightrow) == s.Flightblock, "the block in flight is not on its cell");
            else
                check(isBorder(s.Flightcolumn, s.Flightrow) || flight == relaid_, "the block in flight is off the board");
            if (!(flight == relaid_)) relaid_ = {0, 0, 0};
        }
        return vanished;
    }

    void check(bool holds, const char* what)
    {
        if (holds || broken_) return;
        broken_ = true;
        ADD_FAILURE() << what << " (style " << prefs_.Style << ", training " << int(prefs_.Training)
                      << ", starting level " << prefs_.Startlevel << ", level " << game_.state.Level << ", tick "
                      << totals_.ticks << ", depth " << depth_ << ")\n"
                      << game_.grid.toPicture();
    }

    std::mt19937_64 rng_;
    Totals& totals_;
    Prefsdata prefs_{};
    Random random_;
    Game game_{prefs_, *this, random_};
    int pressEvery_ = 5 + static_cast<int>(rng_() % 40);
    unsigned aimTenths_ = static_cast<unsigned>(rng_() % 3) * 4;   // none, 4 or 8 in 10 presses aimed
    Prefsdata lookahead_{};
    // The window side of the look-ahead game an aiming player plays in their head: only its level
    // messages are read.
    testing::FakeFrontend silent_;
    Random headRandom_;
    Game head_{lookahead_, silent_, headRandom_};

    bool timerOn_ = true;
    int interval_ = 1;
    bool active_ = true;
    bool broken_ = false;
    int depth_ = 0;
    std::array<long long, Maxdepth + 2> boxes_{};
    std::array<bool, Maxdepth + 2> gameovers_{};
    std::array<Drawn, Maxdepth + 2> drawn_{};
    std::array<bool, Maxdepth + 2> drew_{};
    Flight relaid_{0, 0, 0};
};

TEST(Soak, everyTickOfEveryKindOfGameKeepsTheRules)
{
    const std::int32_t styles[] = {0, 1, 2};
    const std::uint8_t trainings[] = {0, 1};
    const std::int32_t levels[] = {-2147483647 - 1, -1000, -16, -15, -1, 0, 1, 5, 10, 11, 127, 128, 1000, 2147483647};
    const long long games = std::size(styles) * std::size(trainings) * std::size(levels);
    const long long perGame = GYRELL_SOAK_TICKS / games;

    Totals totals;
    std::uint64_t seed = 20261216;
    for (const auto style : styles) {
        for (const auto training : trainings) {
            for (const auto level : levels) {
                Soakgame game(style, training, level, seed++, totals);
                const long long end = totals.ticks + perGame;
                while (totals.ticks < end && !game.broken()) game.play();
                ASSERT_FALSE(game.broken());
            }
        }
    }
    std::cout << "soaked " << totals.ticks << " ticks: " << totals.levels << " level messages, " << totals.gameovers
              << " games over, " << totals.questions << " New questions, " << totals.names << " name entries, "
              << totals.presses << " presses (" << totals.aimed << " aimed); boxes nested " << totals.deepest << " deep at most\n";
    EXPECT_GT(totals.levels, 0);
    EXPECT_GT(totals.gameovers, 0);
}

}  // namespace
}  // namespace gyrell
