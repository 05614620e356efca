// Where the game's dialogs stand on the screen.
#pragma once

class QWidget;

namespace gyrell {

// Centres the window's client area on its screen. Done at every showing: a hidden window shown again would
// otherwise be placed by its frame on some window systems and creep down by the title bar each time.
void centreOnScreen(QWidget& window);

}  // namespace gyrell
