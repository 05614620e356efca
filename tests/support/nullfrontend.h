// SPDX-License-Identifier: GPL-3.0-or-later
// A window side that does nothing and says No and Cancel to every box, for runs where only the rules count.
#pragma once

#include <optional>
#include <string>

#include "frontend.h"

namespace gyrell::testing {

class NullFrontend : public Frontend {
public:
    void setTimerEnabled(bool) override {}
    void setTimerInterval(int) override {}
    void showLevelMessage(const std::string&) override {}
    void showGameOverMessage(const std::string&) override {}
    bool confirmNewGame(const std::string&) override { return false; }
    void requestSound(Sound) override {}
    void loopMusic() override {}
    void drawScreen(const Grid&, const Gamestate&) override {}
    std::optional<std::string> askHighscoreName() override { return std::nullopt; }
    bool isActive() override { return true; }
};

}  // namespace gyrell::testing
