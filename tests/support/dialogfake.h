// A recording window side for the game, with a name entry the test can script or hand to the real dialog.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "frontend.h"

namespace gyrell::testing {

// Records what the game asks of its window side as text lines in one log, and answers its
// questions straight away without opening a box. Sounds, music and drawing leave no line, so the
// log stays short. A test sets the name answer beforehand, runs the game, then searches the log by
// whole line or by beginning.
class Fakefrontend : public Frontend {
public:
    std::vector<std::string> log;
    std::optional<std::string> scriptedName = "Tester";
    // When set, answers the name entry instead of scriptedName.
    std::function<std::optional<std::string>()> nameEntry;

    void setTimerEnabled(bool on) override { log.push_back(on ? "timer on" : "timer off"); }
    void setTimerInterval(int milliseconds) override { log.push_back("interval " + std::to_string(milliseconds)); }
    void showLevelMessage(const std::string& text) override { log.push_back("level message: " + text); }
    void showGameOverMessage(const std::string& text) override { log.push_back("game over: " + text); }
    bool confirmNewGame(const std::string& text) override
    {
        log.push_back("confirm: " + text);
        return true;
    }
    void requestSound(Sound) override {}
    void loopMusic() override {}
    void drawScreen(const Grid&, const Gamestate&) override {}
    void resetCanvasColours() override { log.push_back("new game colours"); }
    // The function is called afresh at each request; scriptedName is not used up, so repeated
    // requests get the same answer.
    std::optional<std::string> askHighscoreName() override
    {
        log.push_back("name entry");
        return nameEntry ? nameEntry() : scriptedName;
    }
    bool isActive() override { return true; }

    int count(const std::string& entry) const
    {
        int n = 0;
        for (const std::string& line : log) n += line == entry;
        return n;
    }
    // rfind with position 0 can match only at the start, so "game over" finds "game over: ..." but
    // not "confirm: game over".
    bool asked(const std::string& prefix) const
    {
        for (const std::string& line : log)
            if (line.rfind(prefix, 0) == 0) return true;
        return false;
    }
};

}  // namespace gyrell::testing
