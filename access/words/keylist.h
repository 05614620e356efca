// SPDX-License-Identifier: GPL-3.0-or-later
// Every key and pad button of the playfield, as one table: the window that shows the keys and the screen
// reader's spoken key list are both made from it.
#pragma once

#include <string>
#include <vector>

namespace gyrell {

struct Keyrow {
    const char* keys;
    // What the spoken list says between the keys and what they do.
    const char* link;
    const char* does;
    // Shown in the window, left out of the spoken list.
    bool shownOnly = false;
};

// One heading of the window, and in the spoken list one sentence or clause: its opening, the rows joined
// by ", " (the last by `lastLink`) and its end.
struct Keysection {
    const char* title;
    const char* opening;
    const char* lastLink;
    const char* end;
    std::vector<Keyrow> rows;
    // The window shows the menus' own items and shortcuts here, in place of these rows.
    bool menus = false;
};

const std::vector<Keysection>& keySections();

// The spoken list: the sections' clauses in order, one space apart.
std::string spokenKeys();

}  // namespace gyrell
