// SPDX-License-Identifier: GPL-3.0-or-later
// The View menu: the colour symbols, the zoom and the key list, and the view settings that keep them from run
// to run.
#pragma once

#include <QObject>
#include <string>
#include <QPointer>

#include "viewsettings.h"

class QAction;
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
    // Adds the Language submenu: the desktop's language, then each language named in itself.
    void fillLanguages(QMenu& menu);
    // The saved choice of language, "" for the desktop's.
    const std::string& language() const { return view_.language; }
    // The items' texts in the language now chosen.
    void retranslate();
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
    // A code from the language table, or "" for the desktop's language.
    void languageChosen(const std::string& choice);

private:
    // From the window's first showing on, a screen that shrinks or another screen fits the zoom again.
    void followScreen(QWindow& window);
    void refit();

    QWidget& window_;
    Viewsettings view_ = loadViewsettings();
    Zoom* zoom_ = nullptr;
    QAction* symbols_ = nullptr;
    QMenu* languages_ = nullptr;
    QAction* systemLanguage_ = nullptr;
    QPointer<QWidget> keys_;
    QAction* keysItem_ = nullptr;
    bool following_ = false;
    QMetaObject::Connection screenWatch_;
};

}  // namespace gyrell
