// SPDX-License-Identifier: GPL-3.0-or-later
// What the last tick did, written down by the rules where they act, so that nobody has to work it out
// again from two boards.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "grid.h"

namespace gyrell {

// One report covers what happened since the previous tick ended: the presses made between the ticks and
// the tick itself. A level message ends the report where it opens, so that the window can tell what the
// tick did before the box is read; the ticks run inside the box, and the rest of the outer tick, make
// reports of their own.
struct Tickreport {
    // A press on a launcher; `blocker` is what stood in front of it when it was refused, Empty when it fired.
    struct Press {
        Cellpos launcher;
        Cell blocker;
    };
    // The countdown ran out and a block flew from a launcher the rules chose.
    struct Autolaunch {
        Cell colour;
        Cellpos launcher;
        std::int32_t penalty;
    };
    // A launch while a block was in flight stops following that one: in the board it stays where it stands
    // as an ordinary block; still on its launcher, it is gone.
    struct Leftbehind {
        Cell colour;
        Cellpos at;
        bool onLauncher;
    };
    enum class Flightend {
        None,
        Offboard,     // flew out through the far side
        Atlauncher,   // the cell in front of its launcher was taken: lost without entering the board
        Hit,          // landed in front of a block and changed it, or the run behind it
        Stopped,      // landed in front of a vanishing block
    };
    // A block the hit turned into the next colour.
    struct Change {
        Cellpos cell;
        Cell before;
        Cell after;
    };
    struct Landing {
        Flightend how = Flightend::None;
        Cell colour = Code::Empty;
        Cellpos at{};                  // the last cell it stood on
        std::vector<Change> changed;   // from the block hit on along the flight
    };
    struct Vanished {
        Cellpos cell;
        Cell colour;
    };
    // The counters as they stood when the report began; the state after the tick has them as they are.
    struct Counters {
        std::int32_t level = 0;
        std::int32_t blocksleft = 0;
        std::int32_t countdown = 0;
    };

    std::vector<Press> presses;
    std::optional<Autolaunch> autolaunch;
    int launches = 0;          // blocks that left the queue, pressed or automatic
    std::vector<Leftbehind> leftBehind;
    bool newGame = false;      // a new game filled the queue and laid its board; all before it is gone
    Landing landing;
    std::vector<Vanished> vanished;   // the cells that began to vanish, in the colour they vanished in
    std::int64_t points = 0;          // what those lines scored
    bool bonus = false;               // a new bonus text went up
    Counters from;

    // A new game: what the report held happened in the game that ended, on a board that is gone. The
    // counters it began with stay the old game's.
    void gameStarted()
    {
        const Counters was = from;
        begin(was);
        newGame = true;
    }
    // A board laid anew takes the vanishing blocks with it before anyone saw them go.
    void boardLaid()
    {
        vanished.clear();
        points = 0;
    }
    // Empties the report for the next one, keeping its storage.
    void begin(const Counters& now)
    {
        presses.clear();
        autolaunch.reset();
        launches = 0;
        leftBehind.clear();
        newGame = false;
        landing.how = Flightend::None;
        landing.changed.clear();
        vanished.clear();
        points = 0;
        bonus = false;
        from = now;
    }
};

}  // namespace gyrell
