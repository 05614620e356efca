// SPDX-License-Identifier: GPL-3.0-or-later
// Keeps fixed-size windows out of the maximized and full-screen states, whoever asks for them.
#pragma once

class QWidget;

namespace gyrell {

// Where Qt draws the title bar itself (on Wayland under weston or GNOME) it offers a maximize button even on
// a fixed-size window, and the compositor then ends the connection at the next frame that does not fill the
// screen. Such a window is taken down before that frame, which drops the compositor's maximized state with
// the surface, and shown again as a plain window. Only on Wayland: an X11 window manager honours the window's
// own hints. Call it before the window's first showing; a second call does nothing.
void keepFixedSize(QWidget& window);

// True once after the guard took this window down: a modal loop that ended for that runs again.
bool takeRefusedShowing(QWidget& window);

}  // namespace gyrell
