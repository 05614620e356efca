// SPDX-License-Identifier: GPL-3.0-or-later
// A recording stand-in for the window side, able to run ticks while one of its "modal boxes" is open.
#pragma once

#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "frontend.h"
#include "game.h"
#include "random.h"

namespace gyrell::testing {

class FakeFrontend : public Frontend {
public:
    std::vector<std::string> log;       // every call, in order, e.g. "sound:Fire", "level:<text>"
    bool timerEnabled = true;
    int timerInterval = 1;
    bool active = true;
    bool answerYes = true;
    std::deque<std::optional<std::string>> names;   // answers of the name entry; empty means closed
    // When set, answers the name entry instead of `names` (a test can hand it to the real dialog).
    std::function<std::optional<std::string>()> nameEntry;
    // Runs while a modal box is open, given the box's kind ("level", "gameover", "confirm", "name").
    std::function<void(const std::string& kind)> whileOpen;

    void setTimerEnabled(bool on) override;
    void setTimerInterval(int milliseconds) override;
    void showLevelMessage(const std::string& text) override;
    void showGameOverMessage(const std::string& text) override;
    bool confirmNewGame(const std::string& text) override;
    void requestSound(Sound sound) override;
    void loopMusic() override;
    void drawScreen(const Grid& grid, const Gamestate& state) override;
    std::optional<std::string> askHighscoreName() override;
    bool isActive() override { return active; }

    // The entries of the log that start with prefix.
    std::vector<std::string> only(const std::string& prefix) const;
    int count(const std::string& entry) const;

private:
    void open(const std::string& kind);
};

// Draws from a script first, then from the seeded engine; records every n asked for.
class ScriptedRandom : public Random {
public:
    std::deque<int> script;
    std::vector<int> asked;

    ScriptedRandom() { setSeedsource([] { return 42u; }); }
    int draw(int n) override;
};

// A game with its own settings, fake window side and pinned random source.
struct Table {
    Prefsdata prefs{};
    FakeFrontend front;
    ScriptedRandom random;
    Game game{prefs, front, random};

    explicit Table(std::int32_t style = 0, std::int32_t startlevel = 1);
    // Runs the whole tick n times.
    void tick(int n = 1);
};

const char* soundName(Sound sound);

}  // namespace gyrell::testing

namespace gyrell::testing {
// An interior picture, 16 lines of 16, with the given rows (1..16) filled from the left and the rest empty.
std::string interiorPicture(std::initializer_list<std::pair<int, const char*>> rows = {});
}  // namespace gyrell::testing
