// SPDX-License-Identifier: GPL-3.0-or-later
// The whole screen: the factor at which the picture fills it with whole cells, the frame that centres the
// picture, and View ▸ Full Screen with its way back to the window as it was.
#pragma once

#include <QObject>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <QWidget>

class QAction;
class QMainWindow;
class QMenu;
class QMenuBar;

namespace gyrell {

// The picture at the largest factor whose cells are whole device pixels (the cell is `cell` pixels, the
// factor cell / 20) and whose picture fits the area, factor 1 at least; `offset` centres it there.
struct Wholefit {
    int cell;
    double factor;
    QSize picture;
    QPoint offset;
};
Wholefit wholeCellFit(QSize area);

// The window's central widget: the picture centred on a stage, the rest in the playfield frame's blue. The
// stage is the widget itself, or in full screen the whole window, so that a menu bar shown over the top
// edge leaves the picture where it stands.
class Pictureframe : public QWidget {
    Q_OBJECT
public:
    Pictureframe(QWidget& picture, QWidget* parent);
    // The area the picture is fitted to and centred on, in this widget's coordinates.
    QRect stage() const;
    void setStageIsWindow(bool on);
    // The picture took another size. Told by the picture's resize too, but a hidden widget's resize waits
    // for its showing, and the window's size must follow at once.
    void pictureResized();
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

signals:
    // The stage has another size.
    void stageResized();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void centre();

    QWidget& picture_;
    bool stageIsWindow_ = false;
    QSize lastStage_;
};

// View ▸ Full Screen (F11) and Escape out of it. In full screen the menu bar hides until the pointer reaches
// the top edge or Alt is pressed; its shortcuts keep working. Leaving gives back the window's state and
// geometry from before.
class Fullscreen : public QObject {
    Q_OBJECT
public:
    Fullscreen(QMainWindow& window, Pictureframe& frame, QMenu& menu);
    ~Fullscreen() override;

    bool on() const { return on_; }
    void enter();
    void leave();
    // The item's text in the language now chosen.
    void retranslate();

    QAction* toggle;

signals:
    // Entered or left, once the window has taken its new state.
    void changed(bool on);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void revealMenu(bool shown);
    // Unless a menu is open, the bar has the keyboard or the pointer (at `pointer`, global) is over it.
    void hideMenuUnlessUsed(QPoint pointer);
    QList<QAction*> menuActions() const;

    QMainWindow& window_;
    Pictureframe& frame_;
    QMenuBar* bar_;   // the window's; asked once, since a window on its way out has no layout to ask
    QAction* escape_;
    bool on_ = false;
    QPoint pointer_;   // global, as of the last move over the window
    QRect before_;
    Qt::WindowStates stateBefore_;
};

}  // namespace gyrell
