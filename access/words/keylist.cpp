// SPDX-License-Identifier: GPL-3.0-or-later
// The table of keys and pad buttons, and the spoken key list made from it.
#include "keylist.h"

#include <algorithm>

namespace gyrell {

const std::vector<Keysection>& keySections()
{
    static const std::vector<Keysection> sections{
        {"Aim and fire", "", ", ", ".",
         {{"Arrow keys", " ", "move between launchers"}, {"Space or Enter", " ", "fires"}}},
        {"Quick moves", "", ", and ", ".",
         {{"Home and End", " go ", "to the ends of the side"},
          {"Page Up and Page Down", " ", "to the same number on the side before or after"},
          {"O", " ", "to the launcher opposite"},
          {"a number from 1 to 16 (0 for 10)", " ", "to that launcher on the side"}}},
        {"Review keys, spoken by a screen reader", "", ", ", ".",
         {{"S", ": ", "status"},
          {"L", ": ", "the line in front of the launcher"},
          {"B", ": ", "the blocks row by row"},
          {"Q", ": ", "the coming blocks"},
          {"R", ": ", "say the last thing again"},
          {"C", ": ", "what changed since the last C"},
          {"K", ": ", "the column where the shot would land"},
          {"A", ": ", "the cells around it"},
          {"W", ": ", "the ring's shape"}}},
        // The help is the Game menu's: the window lists it there with the menus' other shortcuts.
        {"", "", "", ".", {{"F1", ": ", "help"}}, true},
        {"In full screen", "", "", "",
         {{"Escape", "", "back to the window", true}, {"Alt", "", "shows the menu bar", true}}},
        {"Game pad", "With a game pad: ", " and ", ";",
         {{"the d-pad or the left stick", " ", "moves between launchers"},
          {"A", " ", "fires"},
          {"the shoulder buttons", " are ", "Page Up and Page Down"},
          {"the triggers", " ", "Home and End"},
          {"the stick clicks", "", "Home and End", true},
          {"Start", " ", "opens the Game menu"},
          {"Back", " ", "the View menu"}}},
        {"Game pad in menus, boxes and dialogs", "in boxes ", " and ", ".",
         {{"the d-pad", " ", "moves"}, {"A", " ", "presses"}, {"B", " is ", "Escape"}}},
    };
    return sections;
}

std::string spokenKeys()
{
    std::string text;
    for (const Keysection& section : keySections()) {
        std::vector<const Keyrow*> spoken;
        for (const Keyrow& row : section.rows)
            if (!row.shownOnly) spoken.push_back(&row);
        if (spoken.empty()) continue;
        if (!text.empty()) text += ' ';
        text += section.opening;
        for (std::size_t i = 0; i < spoken.size(); ++i) {
            if (i > 0) text += i + 1 == spoken.size() ? section.lastLink : ", ";
            text += std::string(spoken[i]->keys) + spoken[i]->link + spoken[i]->does;
        }
        text += section.end;
    }
    return text;
}

}  // namespace gyrell
