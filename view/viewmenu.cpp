// SPDX-License-Identifier: GPL-3.0-or-later
// The View menu: the colour symbols, the zoom and the key list, and the view settings that keep them from run
// to run.
#include "viewmenu.h"

#include <QAction>
#include <QCoreApplication>
#include <QEvent>
#include <QMenu>
#include <QScreen>
#include <QWidget>
#include <QWindow>

#include "keywindow.h"
#include "zoom.h"

namespace gyrell {

Viewmenu::Viewmenu(QWidget& window) : QObject(&window), window_(window) { window.installEventFilter(this); }

bool Viewmenu::eventFilter(QObject* watched, QEvent* event)
{
    // The window's native handle, and so its screen, exists only once it is shown.
    if (watched == &window_ && event->type() == QEvent::Show && !following_ && window_.windowHandle()) {
        following_ = true;
        followScreen(*window_.windowHandle());
    }
    return QObject::eventFilter(watched, event);
}

void Viewmenu::followScreen(QWindow& window)
{
    const auto watch = [this](QScreen* screen) {
        disconnect(screenWatch_);
        if (screen) screenWatch_ = connect(screen, &QScreen::availableGeometryChanged, this, &Viewmenu::refit);
    };
    watch(window.screen());
    connect(&window, &QWindow::screenChanged, this, [this, watch](QScreen* screen) {
        watch(screen);
        refit();
    });
}

void Viewmenu::refit()
{
    // Unsaved, as at the start: back on the bigger screen, the next run has the player's own zoom again. The
    // whole screen picks its own factor.
    if (window_.isFullScreen() || window_.isMaximized()) return;
    if (fitScreen()) emit zoomChanged(view_.zoomPercent);
}

void Viewmenu::fill(QMenu& menu)
{
    QAction* symbols = menu.addAction(QStringLiteral("Colour &symbols"));
    symbols->setObjectName(QStringLiteral("Coloursymbols"));
    symbols->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_B));
    symbols->setCheckable(true);
    symbols->setChecked(view_.colourSymbols);
    connect(symbols, &QAction::toggled, this, [this](bool on) {
        view_.colourSymbols = on;
        saveViewsettings(view_);
        emit colourSymbolsChanged(on);
    });
    zoom_ = new Zoom(menu, window_, view_.zoomPercent);
    connect(zoom_, &Zoom::changed, this, [this](int percent) {
        view_.zoomPercent = percent;
        emit zoomChanged(percent);
        saveViewsettings(view_);
    });
}

void Viewmenu::addKeys(QMenu& menu, const QMenuBar& menus)
{
    menu.addSeparator();
    QAction* keys = menu.addAction(QCoreApplication::translate("Keylist", "&Keys"));
    keys->setObjectName(QStringLiteral("Keys"));
    connect(keys, &QAction::triggered, this, [this, &menus] {
        // Made at the first opening, when every menu has its items; kept, like the help, once made.
        if (!keys_) keys_ = new Keywindow(menus, &window_);
        keys_->show();
        keys_->raise();
        keys_->activateWindow();
    });
}

bool Viewmenu::fitScreen()
{
    const int largest = zoom_->largestStep();
    if (view_.zoomPercent <= largest) return false;
    view_.zoomPercent = largest;
    zoom_->setPercent(largest);
    return true;
}

void Viewmenu::holdZoom(bool held) { zoom_->setHeld(held); }

}  // namespace gyrell
