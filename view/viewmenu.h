// SPDX-License-Identifier: GPL-3.0-or-later
// The View menu: the colour symbols, the zoom and the key list, and the view settings that keep them from run
// to run.
#pragma once

#include <QObject>
#include <QPointer>

#include "viewsettings.h"

class QMenu;
class QMenuBar;
class QWindow;
class QWidget;

namespace gyrell {

class Zoom;

class Viewmenu : public QObject {
    Q_OBJECT
public:
    // Loads the settings kept from the last run. The window is the one whose picture zooms.
    explicit Viewmenu(QWidget& window);

    // In percent of the game's own size.
    int zoomPercent() const { return view_.zoomPercent; }
    bool colourSymbols() const { return view_.colourSymbols; }

    // Adds Colour symbols, Zoom In, Zoom Out and Actual Size to the menu.
    void fill(QMenu& menu);
    // Adds Keys, the window that lists every key and the shortcuts of the menus in `menus`, at the menu's end.
    void addKeys(QMenu& menu, const QMenuBar& menus);
    // A zoom kept from a bigger screen gives way to the largest step this one takes, unsaved; true when it did.
    bool fitScreen();
    // The zoom steps wait while the window is maximised or full screen; the zoom kept is the plain window's.
    void holdZoom(bool held);

    bool eventFilter(QObject* watched, QEvent* event) override;

signals:
    // The player chose; each is saved once the window has followed it.
    void zoomChanged(int percent);
    void colourSymbolsChanged(bool on);

private:
    // From the window's first showing on, a screen that shrinks or another screen fits the zoom again.
    void followScreen(QWindow& window);
    void refit();

    QWidget& window_;
    Viewsettings view_ = loadViewsettings();
    Zoom* zoom_ = nullptr;
    QPointer<QWidget> keys_;
    bool following_ = false;
    QMetaObject::Connection screenWatch_;
};

}  // namespace gyrell
