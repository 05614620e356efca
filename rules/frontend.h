// SPDX-License-Identifier: GPL-3.0-or-later
// The few things the rules need from the window side; the game window implements it, tests fake it.
#pragma once

#include <optional>
#include <string>

#include "gamestate.h"
#include "grid.h"

namespace gyrell {

enum class Sound { Fire, Blaat, Eliminate, Nextlevel };

// Every call is synchronous: a message returns only when the player has closed it, and while it is
// open the window side keeps delivering ticks (Game::Updategrid) if the timer is on.
class Frontend {
public:
    virtual ~Frontend() = default;

    virtual void setTimerEnabled(bool on) = 0;
    // 1 means the normal game tick, 250 the slowed pace of the arcade level message.
    virtual void setTimerInterval(int milliseconds) = 0;

    // Modal information box at the main window's left + 100, top.
    virtual void showLevelMessage(const std::string& text) = 0;
    // Modal information box placed by the window system.
    virtual void showGameOverMessage(const std::string& text) = 0;
    // Modal Yes/No question; true only for Yes.
    virtual bool confirmNewGame(const std::string& text) = 0;

    virtual void requestSound(Sound sound) = 0;
    virtual void loopMusic() = 0;
    // The drawing step: shows the board and the status panel as they stand; it only reads them.
    virtual void drawScreen(const Grid& grid, const Gamestate& state) = 0;

    // The modal name entry of a new high score: the name confirmed with OK, in the stored 8-bit
    // encoding, or nothing when the dialog was closed without OK.
    virtual std::optional<std::string> askHighscoreName() = 0;
    // A new entry stands in a high-score table.
    virtual void highscoreEntered() {}

    // Whether the game is the active application.
    virtual bool isActive() = 0;
};

}  // namespace gyrell
