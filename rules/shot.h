// SPDX-License-Identifier: GPL-3.0-or-later
// What a block fired from a launcher meets: the run a hit changes, and what a shot would do on the board
// as it stands.
#pragma once

#include <vector>

#include "gamestate.h"
#include "grid.h"
#include "prefsdata.h"
#include "ring.h"
#include "tickreport.h"

namespace gyrell {

// How many blocks a hit on `hit` changes when the block flies along `step`: the one hit in the arcade
// style, in the strategic style the whole run of blocks from it on along the flight.
int hitRun(const Grid& grid, Cellpos hit, Step step, bool arcade);

struct Shot {
    enum class Kind {
        Clear,     // nothing in its way: it flies off the far side
        Blocked,   // the cell in front of the launcher is taken, so the press is refused
        Hits,      // it lands in front of a block and changes `run` blocks from `at` on
        Stops,     // it lands in front of a vanishing block
    };
    Kind kind = Kind::Clear;
    Cell code = Code::Empty;   // Blocked: what stands in front; Hits, Stops: what it meets
    bool inFlight = false;     // Blocked: by the block in flight
    Cellpos at{};              // Hits, Stops: the cell it meets
    int run = 0;               // Hits
    bool operator==(const Shot&) const = default;
};

// What firing from `launcher` would do now, if nothing moved meanwhile.
Shot aimShot(const Grid& grid, const Gamestate& state, bool arcade, Cellpos launcher);

// The end of a shot fired now, played tick by tick on a copy of the board as the game will play it, with
// the application active and no other press meanwhile.
struct Outcome {
    enum class Kind {
        Refused,      // the press would not fire
        Lands,        // `landing` says how its flight ended; `vanished` starts vanishing in that same tick
        Levelfirst,   // the level ends while it flies: it lands on a board nobody knows yet
    };
    Kind kind = Kind::Refused;
    Tickreport::Landing landing;
    std::vector<Tickreport::Vanished> vanished;
};
Outcome playShot(const Grid& grid, const Gamestate& state, const Prefsdata& prefs, Cellpos launcher);

}  // namespace gyrell
