// SPDX-License-Identifier: GPL-3.0-or-later
// The game rules: launching and flight, matching and scoring, new game, game over and the order of a tick.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>

#include "frontend.h"
#include "gamestate.h"
#include "grid.h"
#include "prefsdata.h"
#include "random.h"
#include "say.h"
#include "tickreport.h"

namespace gyrell {

namespace Text {
inline constexpr const char* Newgamequestion = GYRELL_NOOP("Game", "Are you sure you want to start a new game?");
inline constexpr const char* Gameover = GYRELL_NOOP("Game", "Game Over: You ran out of blocks.");
}  // namespace Text

class Game {
public:
    Game(Prefsdata& prefs, Frontend& frontend, Random& random);
    Game(const Game&) = delete;
    Game& operator=(const Game&) = delete;

    Grid grid;
    Gamestate state;
    std::string Newname;   // the name confirmed last in the name entry, as stored (nameFromUtf8)

    Prefsdata& prefs() { return prefs_; }
    const Prefsdata& prefs() const { return prefs_; }

    // Board and queue.
    void Newlevel(std::int8_t size);
    void Shiftqueue();

    // Launching and flight.
    // The player's press on a cell (pictureCell gives the one under a pixel): a launcher fires, any other
    // cell does nothing.
    void pressLauncher(Cellpos cell);
    void Presslauncher(int column, int row);
    void Fireblock(std::int8_t column, std::int8_t row);
    // Gamestep and Countdownstep answer whether they changed the game.
    bool Gamestep(bool active);
    void Flightstep();
    bool Countdownstep();

    // Board resolution.
    void Checkrows();
    void Scorerows(std::int32_t eliminated);

    // New game and the tick.
    void Restart();
    void Updategrid();
    // The last tick changed nothing, so every further one repeats it until something outside the ticks
    // changes the game, the record, the activity or the music.
    bool settled() const { return settled_; }
    // What the last tick did, with the presses made before it; see Tickreport for what one report covers.
    const Tickreport& report() const { return report_; }
    // The table a new high score goes to while its name is asked for; nothing otherwise.
    const Highscoretable* askingTable() const { return asking_; }

    // The preferences dialog has closed; `before` is the record as it was when it opened. A change of
    // training mode, style or starting level ends the running game and starts a new one.
    void Prefschanged(const Prefsdata& before);

    // Offers the current score to a table; asks for a name when it earns a place.
    void Checkhighscore(Highscoretable& table);
    // From the quit on, nothing enters a table: a game that ends behind the quit's last box was already
    // offered by the quit itself.
    void Stoprecording() { recording_ = false; }
    // Makes in `record` the entry the quit would make if no box could be shown, as if the name entry were
    // closed without OK: the score now waiting for its name, or else the running game's score offered to
    // the current table. Nothing once the recording has stopped and no name is awaited.
    void Enterunasked(Prefsdata& record) const;

private:
    // Strategic: the cells still vanishing are all that keeps the board above its target, so the advance
    // comes when they have gone.
    bool levelWonByVanishing() const;
    void Strategicadvance();
    void Arcadeadvance();
    void Gameoverstep();

    // What the board resolution read when it last found nothing to do: the same again finds nothing again,
    // so a quiet tick need not scan the board for lines.
    struct Quietresolution {
        Grid grid;
        std::int8_t flightblock = 0;
        std::int8_t flightcolumn = 0;
        std::int8_t flightrow = 0;
        std::int32_t style = 0;
        std::int32_t target = 0;
        bool valid = false;
        bool operator==(const Quietresolution&) const = default;
        // The same inputs again, compared in place: copying the board to compare would cost as much again.
        bool readAgain(const Grid& now, const Gamestate& s, std::int32_t nowStyle) const
        {
            return valid && grid == now && flightblock == s.Flightblock && flightcolumn == s.Flightcolumn &&
                   flightrow == s.Flightrow && style == nowStyle && target == s.Target;
        }
    };
    Quietresolution resolutionInputs() const;

    // Where the rules write what they do. The first thing written after a tick ended starts a new report.
    Tickreport& record();
    // The level box, which closes the report so far.
    void levelMessage(const std::string& text);

    Prefsdata& prefs_;
    Frontend& frontend_;
    Random& random_;
    bool settled_ = false;
    Quietresolution quiet_;
    Tickreport report_;
    bool reportEnded_ = true;
    bool recording_ = true;
    // The table whose new entry awaits its name, while the name entry is open.
    const Highscoretable* asking_ = nullptr;
};

// The place (1 to 5) a score earns in a table, or 0 when it earns none (a score of 0 or less never does).
int Highscoreplace(const Highscoretable& table, std::int32_t score);
// Enters the score at its place, the entries from there on moving down one; false when it earns none.
bool Enterhighscore(Highscoretable& table, std::int32_t score, std::string_view name);

// Arithmetic on counters that a hand-edited settings file can push to the ends of their range.
std::int32_t saturate32(std::int64_t value);
std::int32_t countdownFor(std::int32_t level);        // 1100 - 100 * level, at least 50
std::int32_t strategicBlocksFor(std::int32_t level);  // 50 - 5 * level, at least 20
std::int32_t arcadeTargetFor(std::int32_t level);     // level div 4 + 4, at most 5

}  // namespace gyrell
