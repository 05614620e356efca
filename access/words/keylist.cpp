// SPDX-License-Identifier: GPL-3.0-or-later
// The table of keys and pad buttons, and the spoken key list made from it.
#include "keylist.h"

#include <algorithm>

#include "say.h"

namespace gyrell {

// Holds the playfield's key and button texts as one fixed table and turns that table into a single
// spoken string. The table keeps the source texts and nothing in it is translated when it is
// built; spokenKeys looks each piece up through words() while it joins them, so every call follows
// the language chosen at that moment. The pieces are glued together exactly as they stand, so the
// spaces and punctuation inside links, openings and ends are part of the sentence. The order of
// sections and rows is the order of speech.
const std::vector<Keysection>& keySections()
{
    // Built on the first call and kept for the rest of the run, so the references and row pointers
    // handed out stay valid.
    static const std::vector<Keysection> sections{
        {GYRELL_NOOP("Keylist", "Aim and fire"), "", ", ", ".",
         {{GYRELL_NOOP("Keylist", "Arrow keys"), " ", GYRELL_NOOP("Keylist", "move between launchers")}, {GYRELL_NOOP("Keylist", "Space or Enter"), " ", GYRELL_NOOP("Keylist", "fires")}}},
        {GYRELL_NOOP("Keylist", "Quick moves"), "", GYRELL_NOOP("Keylist", ", and "), ".",
         {{GYRELL_NOOP("Keylist", "Home and End"), GYRELL_NOOP("Keylist", " go "), GYRELL_NOOP("Keylist", "to the ends of the side")},
          {GYRELL_NOOP("Keylist", "Page Up and Page Down"), " ", GYRELL_NOOP("Keylist", "to the same number on the side before or after")},
          {"O", " ", GYRELL_NOOP("Keylist", "to the launcher opposite")},
          {GYRELL_NOOP("Keylist", "a number from 1 to 16 (0 for 10)"), " ", GYRELL_NOOP("Keylist", "to that launcher on the side")}}},
        {GYRELL_NOOP("Keylist", "Review keys, spoken by a screen reader"), "", ", ", ".",
         {{"S", ": ", GYRELL_NOOP("Keylist", "status")},
          {"L", ": ", GYRELL_NOOP("Keylist", "the line in front of the launcher")},
          {"B", ": ", GYRELL_NOOP("Keylist", "the blocks row by row")},
          {"Q", ": ", GYRELL_NOOP("Keylist", "the coming blocks")},
          {"R", ": ", GYRELL_NOOP("Keylist", "say the last thing again")},
          {"C", ": ", GYRELL_NOOP("Keylist", "what changed since the last C")},
          {"K", ": ", GYRELL_NOOP("Keylist", "the column where the shot would land")},
          {"A", ": ", GYRELL_NOOP("Keylist", "the cells around it")},
          {"W", ": ", GYRELL_NOOP("Keylist", "the ring's shape")}}},
        // The help is the Game menu's: the window lists it there with the menus' other shortcuts.
        {"", "", "", ".", {{"F1", ": ", GYRELL_NOOP("Keylist", "help")}}, true},
        {GYRELL_NOOP("Keylist", "In full screen"), "", "", "",
         {{GYRELL_NOOP("Keylist", "Escape"), "", GYRELL_NOOP("Keylist", "back to the window"), true}, {GYRELL_NOOP("Keylist", "Alt"), "", GYRELL_NOOP("Keylist", "shows the menu bar"), true}}},
        {GYRELL_NOOP("Keylist", "Game pad"), GYRELL_NOOP("Keylist", "With a game pad: "), GYRELL_NOOP("Keylist", " and "), ";",
         {{GYRELL_NOOP("Keylist", "the d-pad or the left stick"), " ", GYRELL_NOOP("Keylist", "moves between launchers")},
          {"A", " ", GYRELL_NOOP("Keylist", "fires")},
          {GYRELL_NOOP("Keylist", "the shoulder buttons"), GYRELL_NOOP("Keylist", " are "), GYRELL_NOOP("Keylist", "Page Up and Page Down")},
          {GYRELL_NOOP("Keylist", "the triggers"), " ", GYRELL_NOOP("Keylist", "Home and End")},
          {GYRELL_NOOP("Keylist", "the stick clicks"), "", GYRELL_NOOP("Keylist", "Home and End"), true},
          {GYRELL_NOOP("Keylist", "Start"), " ", GYRELL_NOOP("Keylist", "opens the Game menu")},
          {GYRELL_NOOP("Keylist", "Back"), " ", GYRELL_NOOP("Keylist", "the View menu")}}},
        {GYRELL_NOOP("Keylist", "Game pad in menus, boxes and dialogs"), GYRELL_NOOP("Keylist", "in boxes "), GYRELL_NOOP("Keylist", " and "), ".",
         {{GYRELL_NOOP("Keylist", "the d-pad"), " ", GYRELL_NOOP("Keylist", "moves")}, {"A", " ", GYRELL_NOOP("Keylist", "presses")}, {"B", GYRELL_NOOP("Keylist", " is "), GYRELL_NOOP("Keylist", "Escape")}}},
    };
    return sections;
}

namespace {

// The table's pieces in the language now chosen: the key names and the joiners of the spoken list are
// texts of their own, so that each language can order a clause its own way. An empty piece stays empty.
std::string words(const char* piece) { return *piece ? say("Keylist", piece) : std::string(); }

}  // namespace

// Leaves `menus` unread: the F1 row is spoken as "F1: help." although the window takes that
// section from the menus.
std::string spokenKeys()
{
    std::string text;
    for (const Keysection& section : keySections()) {
        // The rows to be spoken are gathered before any joining, so that "last" means the last
        // spoken row. A shownOnly row at the end of a section would otherwise take lastLink with
        // it.
        std::vector<const Keyrow*> spoken;
        for (const Keyrow& row : section.rows)
            if (!row.shownOnly) spoken.push_back(&row);
        // A section with only shownOnly rows, such as the full screen one, adds nothing, not even
        // its separating space.
        if (spoken.empty()) continue;
        if (!text.empty()) text += ' ';
        text += words(section.opening);
        for (std::size_t i = 0; i < spoken.size(); ++i) {
            // The first row has no joiner. The game pad section has seven rows and speaks six:
            // rows two to five follow ", ", and the sixth follows " and ", giving "Start opens the
            // Game menu and Back the View menu".
            if (i > 0) text += i + 1 == spoken.size() ? words(section.lastLink) : words(", ");
            text += words(spoken[i]->keys) + words(spoken[i]->link) + words(spoken[i]->does);
        }
        // The game pad section ends in ";" so the next one, opening with "in boxes ", carries on
        // the same sentence.
        text += words(section.end);
    }
    return text;
}

}  // namespace gyrell
