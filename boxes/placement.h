// SPDX-License-Identifier: GPL-3.0-or-later
// Where the game's windows stand on the screen.
#pragma once

#include <QPoint>

class QWidget;

namespace gyrell {

// Centres the window's frame (title bar and borders included) on its screen's available area. Call it at
// every showing, before the window is shown. Under X11 a window manager tells the frame only once it has
// framed the window, so until the frame is known the client area is centred, and the first move that
// reveals the frame centres the window once more.
void centreOnScreen(QWidget& window);

// Where to move a box not shown yet so that its frame stands `offset` from the window's frame. On X11 a
// window never shown is placed by its client area, so there the box goes by the window's client area and
// its frame, like the window's, follows.
QPoint besideFrame(const QWidget& window, QPoint offset);

}  // namespace gyrell
