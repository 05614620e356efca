// SPDX-License-Identifier: GPL-3.0-or-later
// The one way the game opens a modal box: a running game timer keeps its ticks inside the box's loop.
#include "modal.h"

#include "fixedsize.h"

#include <QDialog>
#include <QPointer>
#include <QTimer>

namespace gyrell {

namespace {
QPointer<QTimer> registeredTimer;
}

void setGameTimer(QTimer* timer) { registeredTimer = timer; }

int execModal(QDialog& dialog)
{
    keepFixedSize(dialog);
    int result = 0;
    do {
        if (registeredTimer && registeredTimer->isActive()) registeredTimer->start();
        result = dialog.exec();
        // A refused maximize took the box down, which ends its loop; the player has not answered yet.
    } while (takeRefusedShowing(dialog));
    return result;
}

}  // namespace gyrell
