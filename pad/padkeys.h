// SPDX-License-Identifier: GPL-3.0-or-later
// A pad's commands turned into the key events the focused widget already understands: the playfield, a box
// or dialog, an open menu. Nothing in the game learns that a pad exists.
#pragma once

#include <Qt>

#include "padmap.h"

class QWidget;

namespace gyrell {

struct Padkey {
    int key = 0;
    Qt::KeyboardModifiers modifiers = Qt::NoModifier;
    bool operator==(const Padkey&) const = default;
};

// Where keys from the pad go now: an open menu, else the focused widget, else the active window; or none.
QWidget* padTarget();
// The key a command becomes for that widget: arrows and Space on the playfield and in menus (Return there),
// Tab and Shift+Tab between the controls of a dialog (arrows between the choices of a radio group), Space
// on a button, Return in a line edit. The menu commands are no keys: a zero key.
Padkey keyFor(Padcommand command, const QWidget& target);
// Sends the command to the target as a key press and release; held directions repeat as the keyboard's do.
// Start and Back open the first and the second menu of the active main window (or close the one open).
void sendCommand(Padcommand command, bool repeat = false);

}  // namespace gyrell
