// SPDX-License-Identifier: GPL-3.0-or-later
// The View menu: the colour symbols and the zoom, and the view settings that keep them from run to run.
#include "viewmenu.h"

#include <QAction>
#include <QMenu>
#include <QWidget>

#include "zoom.h"

namespace gyrell {

Viewmenu::Viewmenu(QWidget& window) : QObject(&window), window_(window) {}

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
