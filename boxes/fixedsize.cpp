// SPDX-License-Identifier: GPL-3.0-or-later
// Keeps fixed-size windows out of the maximized and full-screen states, whoever asks for them.
#include "fixedsize.h"

#include <QEvent>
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

void guard(QWidget& window)
{
    QWindow* handle = window.windowHandle();
    if (!handle || handle->property(Guarded).toBool()) return;
    handle->setProperty(Guarded, true);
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

// Guards the window once it has its handle. Asking for the handle early (winId) would make the window
// native with all its children, each then a surface of its own.
class Showwatch : public QObject {
public:
    explicit Showwatch(QWidget& window) : QObject(&window) { window.installEventFilter(this); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Show) guard(*static_cast<QWidget*>(watched));
        return false;
    }
};

}  // namespace

void keepFixedSize(QWidget& window)
{
    if (!QGuiApplication::platformName().startsWith(QLatin1String("wayland"))) return;
    if (window.property(Guarded).toBool()) return;
    window.setProperty(Guarded, true);
    guard(window);
    new Showwatch(window);
}

bool takeRefusedShowing(QWidget& window)
{
    if (!window.property(Refused).toBool()) return false;
    window.setProperty(Refused, false);
    return true;
}

}  // namespace gyrell
