// SPDX-License-Identifier: GPL-3.0-or-later
// The player's view options, kept per user apart from the settings record so that its bytes never change.
#pragma once

#include <QString>

namespace gyrell {

struct Viewsettings {
    // The window's size in percent of the game's own 640 by 400.
    int zoomPercent = 100;
    bool colourSymbols = false;
};

// $XDG_CONFIG_HOME/gyrell/view.ini, or ~/.config/gyrell/view.ini where that is unset or not absolute.
QString viewsettingsPath();

// A missing, unreadable or garbled file, or a value out of range, gives that value's default, silently.
Viewsettings loadViewsettings(const QString& path = viewsettingsPath());

// Replaces the file as a whole; false when it could not be written. Nothing the player needs is lost then,
// so the caller says nothing.
bool saveViewsettings(const Viewsettings& view, const QString& path = viewsettingsPath());

}  // namespace gyrell
