// SPDX-License-Identifier: GPL-3.0-or-later
// An accessibility registry that hangs, kept from freezing the start of the game.
#pragma once

namespace gyrell {

// Once the application exists and before the first widget: when the registry on the session bus does not
// answer in time, Qt's accessibility bridge is started without the two blocking reads of the registry's
// state it would otherwise make on the main thread, each waiting 25 s for its answer.
void startAccessibilityUnblocked();

}  // namespace gyrell
