// SPDX-License-Identifier: GPL-3.0-or-later
// Keeps a fixed-size window out of the maximized and full-screen states, whoever asks for them.
#pragma once

class QWidget;

namespace gyrell {

// Where the toolkit draws the title bar itself (Qt on Wayland under weston or GNOME) it offers a maximize
// button even on a fixed-size window, and a compositor that then finds the window not filling the screen
// ends the connection. Such a request is taken back at once, before the compositor's answer arrives, so the
// window never enters that state. Creates the window's native handle; call it before the first showing.
void keepFixedSize(QWidget& window);

}  // namespace gyrell
