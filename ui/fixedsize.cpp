// SPDX-License-Identifier: GPL-3.0-or-later
// Keeps fixed-size windows out of the maximized and full-screen states, whoever asks for them.
#include "fixedsize.h"

#include <QGuiApplication>
#include <QPointer>
#include <QTimer>
#include <QVariant>
#include <QWidget>
#include <QWindow>

namespace gyrell {

namespace {

constexpr const char* Guarded = "gyrell-fixedsize";
constexpr const char* Refused = "gyrell-refused";

}  // namespace

void keepFixedSize(QWidget& window)
{
    if (!QGuiApplication::platformName().startsWith(QLatin1String("wayland"))) return;
    if (window.property(Guarded).toBool()) return;
    window.setProperty(Guarded, true);
    window.winId();
    QWindow* handle = window.windowHandle();
    if (!handle) return;
    QPointer<QWidget> guarded(&window);
    QObject::connect(handle, &QWindow::windowStateChanged, handle, [handle, guarded](Qt::WindowState) {
        const Qt::WindowStates states = handle->windowStates();
        const Qt::WindowStates refused = Qt::WindowMaximized | Qt::WindowFullScreen;
        // Minimized stays as asked: the compositor takes no size from it.
        if (!(states & refused) || !guarded) return;
        // Qt has asked the compositor already; its answer must find no surface to hold to a size.
        guarded->setProperty(Refused, true);
        guarded->hide();
        handle->setWindowStates(states & ~refused);
        // A modal loop ended by the hide shows the box itself when it runs again (see execModal).
        QTimer::singleShot(0, guarded, [guarded] {
            if (guarded && !guarded->testAttribute(Qt::WA_ShowModal) && takeRefusedShowing(*guarded)) guarded->show();
        });
    });
}

bool takeRefusedShowing(QWidget& window)
{
    if (!window.property(Refused).toBool()) return false;
    window.setProperty(Refused, false);
    return true;
}

}  // namespace gyrell
