// SPDX-License-Identifier: GPL-3.0-or-later
// The player's view options, kept per user apart from the settings record so that its bytes never change.
#pragma once

#include <QString>
#include <string>

namespace gyrell {

struct Viewsettings {
    // The window's size in percent of the game's own 640 by 400.
    int zoomPercent = 100;
    bool colourSymbols = false;
    // A language code the game has, or empty for the desktop's language.
    std::string language;
};

// $XDG_CONFIG_HOME/gyrell/view.ini, or ~/.config/gyrell/view.ini where that is unset or not absolute.
QString viewsettingsPath();

// A missing, unreadable or garbled file, or a value out of range, gives that value's default, silently. Only
// a regular file of a few KiB, or a symbolic link to one, is read; nothing else is even opened.
Viewsettings loadViewsettings(const QString& path = viewsettingsPath());

// Replaces the file as a whole, atomically, never waiting for a lock; a symbolic link keeps pointing to the
// new file. False when it could not be written, or when anything but a regular file or nothing lies there
// (a device, a FIFO, a directory), which is left as it is. Nothing the player needs is lost then, so the
// caller says nothing.
bool saveViewsettings(const Viewsettings& view, const QString& path = viewsettingsPath());

}  // namespace gyrell
