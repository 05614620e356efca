// SPDX-License-Identifier: GPL-3.0-or-later
// The menus' items as assistive technologies see them, with their shortcuts and their checked state.
#pragma once

#include <QString>

class QAction;

namespace gyrell {

// Once, before any window exists: the items of every menu are made through this door from then on. Qt 6.4's
// own items give the shortcut as the whole key binding, where a screen reader reads only its third part
// ("mnemonic;path;accelerator"), and leave an item that can be checked unmarked as such while it is off:
// here such an item is a check box, whose state a screen reader always says.
void installMenuAccess();

// The AT-SPI key binding of a menu item: "n;<Alt>g:n;F2", "s;<Alt>v:s;<Control>b"; a part that does not
// exist stays empty.
QString menuKeyBinding(const QAction& action);

}  // namespace gyrell
