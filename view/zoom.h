// SPDX-License-Identifier: GPL-3.0-or-later
// The zoom of the View menu: the steps of the window's size and the three items that move between them.
#pragma once

#include <QObject>
#include <QSize>
#include <array>

class QAction;
class QMenu;
class QWidget;

namespace gyrell {

class Zoom : public QObject {
    Q_OBJECT
public:
    // In percent of the game's own 640 by 400.
    static constexpr std::array<int, 8> Steps{100, 125, 150, 175, 200, 250, 300, 400};

    // Adds Zoom In, Zoom Out and Actual Size to the menu. The window is the one whose picture zooms; its
    // screen's available area bounds the steps offered.
    Zoom(QMenu& menu, QWidget& window, int percent);

    int percent() const { return percent_; }
    // The items' texts in the language now chosen.
    void retranslate();
    // The step after and before `percent`, or `percent` itself at either end.
    static int stepAbove(int percent);
    static int stepBelow(int percent);
    // The largest step at which the picture, with what the window puts around it, fits the area; 100 at least.
    static int largestFitting(QSize area, QSize around);
    // The same for the window on its screen as it stands now.
    int largestStep() const;
    // Follows a zoom set from elsewhere (the start, a move to a smaller screen) without announcing it.
    void setPercent(int percent);
    // While the window fills the screen its picture follows the screen: the steps wait for a plain window.
    void setHeld(bool held);

    QAction* zoomIn;
    QAction* zoomOut;
    QAction* actualSize;

signals:
    // The player chose another step.
    void changed(int percent);

private:
    void go(int percent);
    void updateActions();

    QWidget& window_;
    int percent_;
    bool held_ = false;
};

}  // namespace gyrell
