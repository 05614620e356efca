// SPDX-License-Identifier: GPL-3.0-or-later
// The one way the game opens a modal box: a running game timer keeps its ticks inside the box's loop.
#include "modal.h"

#include <QDialog>
#include <QPointer>
#include <QTimer>

namespace gyrell {

namespace {
QPointer<QTimer> registeredTimer;
}

void setGameTimer(QTimer* timer) { registeredTimer = timer; }

QTimer* gameTimer() { return registeredTimer.data(); }

int execModal(QDialog& dialog)
{
    if (registeredTimer && registeredTimer->isActive()) registeredTimer->start();
    return dialog.exec();
}

}  // namespace gyrell
