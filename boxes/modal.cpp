// SPDX-License-Identifier: GPL-3.0-or-later
// The one way the game opens a modal box: a running game timer keeps its ticks inside the box's loop.
#include "modal.h"

#include "fixedsize.h"

#include <QAbstractNativeEventFilter>
#include <QCoreApplication>
#include <QDialog>
#include <QPointer>
#include <QTimer>
#include <xcb/xcb.h>

namespace gyrell {

namespace {

QPointer<QTimer> registeredTimer;

// Another X client can destroy a box's window. Qt goes on believing the box is shown, so its modal loop
// would keep the main window deaf to everything until the process is killed. The box is closed instead, as
// by its close button, and its dead window is let go so that a later showing gets a new one.
class Destroywatch : public QAbstractNativeEventFilter {
public:
    explicit Destroywatch(QDialog& dialog) : dialog_(&dialog)
    {
        QCoreApplication::instance()->installNativeEventFilter(this);
    }
    ~Destroywatch() override { QCoreApplication::instance()->removeNativeEventFilter(this); }
    Destroywatch(const Destroywatch&) = delete;
    Destroywatch& operator=(const Destroywatch&) = delete;

    bool destroyed() const { return destroyed_; }

    bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr*) override
    {
        if (eventType != "xcb_generic_event_t" || !dialog_) return false;
        const auto* event = static_cast<const xcb_generic_event_t*>(message);
        if ((event->response_type & 0x7f) != XCB_DESTROY_NOTIFY) return false;
        // A window Qt destroys itself is no longer the box's by the time the notice comes.
        const auto window = static_cast<const xcb_destroy_notify_event_t*>(message)->window;
        if (window == 0 || window != dialog_->internalWinId()) return false;
        destroyed_ = true;
        // Outside Qt's own handling of this event.
        QMetaObject::invokeMethod(
            dialog_, [dialog = dialog_] { if (dialog) dialog->close(); }, Qt::QueuedConnection);
        return false;
    }

private:
    QPointer<QDialog> dialog_;
    bool destroyed_ = false;
};

// QWidget::destroy is protected; reached through a using-declaration, it is called on any widget.
struct Nativewindow : QWidget {
    using QWidget::destroy;
};

}  // namespace

void setGameTimer(QTimer* timer) { registeredTimer = timer; }

int execModal(QDialog& dialog)
{
    keepFixedSize(dialog);
    int result = 0;
    bool again = false;
    do {
        if (registeredTimer && registeredTimer->isActive()) registeredTimer->start();
        Destroywatch watch(dialog);
        result = dialog.exec();
        if (watch.destroyed()) (dialog.*&Nativewindow::destroy)(true, true);
        // A refused maximize took the box down, which ends its loop; the player has not answered yet.
        again = takeRefusedShowing(dialog);
    } while (again);
    return result;
}

}  // namespace gyrell
