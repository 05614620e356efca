// SPDX-License-Identifier: GPL-3.0-or-later
// Where the game's windows stand on the screen.
#include "placement.h"

#include <QEvent>
#include <QGuiApplication>
#include <QPointer>
#include <QScreen>
#include <QStyle>
#include <QWidget>
#include <QWindow>

namespace gyrell {

namespace {

// The frame as the window system has it now; the widget's own copy can lag behind the window manager.
QRect frameOf(const QWidget& window)
{
    const QWindow* handle = window.windowHandle();
    return handle ? window.geometry().marginsAdded(handle->frameMargins()) : window.geometry();
}

// Moves the window so that its frame, as far as it is known, stands in the middle of the screen.
void placeFrame(QWidget& window)
{
    const QScreen* screen = window.screen() ? window.screen() : QGuiApplication::primaryScreen();
    if (!screen) return;
    const QRect frame = frameOf(window);
    const QRect wanted = QStyle::alignedRect(Qt::LeftToRight, Qt::AlignCenter, frame.size(), screen->availableGeometry());
    if (wanted.topLeft() == frame.topLeft()) return;
    // Placed by the client area, which every platform takes the same way; the frame goes with it.
    const QPoint client = wanted.topLeft() + (window.geometry().topLeft() - frame.topLeft());
    window.setGeometry(QRect(client, window.size()));
}

// Watches one showing of a window until its frame is known, centres it then, and goes.
class Framewatch : public QObject {
public:
    explicit Framewatch(QWidget& window) : QObject(&window), window_(window)
    {
        setObjectName(QStringLiteral("gyrell-framewatch"));
        window.installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // The frame can become known after the last move: the first paint and the activation come later.
        const QEvent::Type type = event->type();
        if (watched == &window_ && (type == QEvent::Move || type == QEvent::Resize || type == QEvent::Show ||
                                    type == QEvent::Paint || type == QEvent::WindowActivate)) {
            // A frame the same as the client area is not known yet (or there is none: then nothing moves).
            if (frameOf(window_) != window_.geometry()) {
                placeFrame(window_);
                deleteLater();
                window_.removeEventFilter(this);
            }
        }
        return false;
    }

private:
    QWidget& window_;
};

}  // namespace

void centreOnScreen(QWidget& window)
{
    placeFrame(window);
    // One watch per showing: a watch left from an earlier one (no frame ever came) gives way.
    delete window.findChild<QObject*>(QStringLiteral("gyrell-framewatch"), Qt::FindDirectChildrenOnly);
    // A frame known from an earlier showing has placed the window already; no watch then, so that a later
    // move by the player is never undone.
    if (frameOf(window) == window.geometry()) new Framewatch(window);
}

QPoint besideFrame(const QWidget& window, QPoint offset)
{
    const bool placedByClient = QGuiApplication::platformName() == QLatin1String("xcb");
    return (placedByClient ? window.geometry().topLeft() : frameOf(window).topLeft()) + offset;
}

}  // namespace gyrell
