// SPDX-License-Identifier: GPL-3.0-or-later
// Opens modal boxes and dialogs so that the game keeps ticking behind them when its timer is on.
#pragma once

class QDialog;
class QTimer;

namespace gyrell {

// The main window registers its game timer here once; nullptr unregisters it.
void setGameTimer(QTimer* timer);

// Runs dialog.exec(). Qt does not deliver a timer's next tick inside a modal loop opened from that
// timer's own slot unless the timer is registered anew, so a running game timer is restarted first.
// The dialog is kept out of the maximized state (see fixedsize.h).
int execModal(QDialog& dialog);

}  // namespace gyrell
