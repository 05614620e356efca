// SPDX-License-Identifier: GPL-3.0-or-later
// Keeps a fixed-size window out of the maximized and full-screen states, whoever asks for them.
#include "fixedsize.h"

#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <QWindow>

namespace gyrell {

void keepFixedSize(QWidget& window)
{
    window.winId();
    QWindow* handle = window.windowHandle();
    if (!handle) return;
    QPointer<QWidget> guarded(&window);
    QObject::connect(handle, &QWindow::windowStateChanged, handle, [handle, guarded](Qt::WindowState) {
        const Qt::WindowStates states = handle->windowStates();
        const Qt::WindowStates refused = Qt::WindowMaximized | Qt::WindowFullScreen;
        // Minimized stays as asked: the compositor takes no size from it.
        if (!(states & refused) || !guarded) return;
        // Qt reports the state only once it has agreed to the compositor's maximized size, and the next
        // frame at the fixed size would break that agreement. Taken down before that frame, the window's
        // surface goes with the agreement; it comes back as a new, plain window.
        guarded->hide();
        handle->setWindowStates(states & ~refused);
        QTimer::singleShot(0, guarded, [guarded] {
            if (guarded) guarded->show();
        });
    });
}

}  // namespace gyrell
