// SPDX-License-Identifier: GPL-3.0-or-later
// Where the game's windows stand on the screen.
#pragma once

class QWidget;

namespace gyrell {

// Centres the window's frame (title bar and borders included) on its screen's available area. Call it at
// every showing, before the window is shown. Under X11 a window manager tells the frame only once it has
// framed the window, so until the frame is known the client area is centred, and the first move that
// reveals the frame centres the window once more.
void centreOnScreen(QWidget& window);

}  // namespace gyrell
