// SPDX-License-Identifier: GPL-3.0-or-later
// The whole screen: the whole-cell factor, the blue frame around the centred picture, and full screen.
#include "fullscreen.h"

#include <QAction>
#include <QApplication>
#include <QCursor>
#include <QKeyEvent>
#include <QLayout>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPaintEvent>
#include <QPainter>
#include <algorithm>

#include "art.h"
#include "scale.h"

namespace gyrell {

Wholefit wholeCellFit(QSize area)
{
    // From the cell the area's shorter side allows down, as Scale rounds the picture's edges.
    int cell = std::min(area.width() * Cellsize / Picturewidth, area.height() * Cellsize / Pictureheight) + 1;
    for (; cell > Cellsize; --cell) {
        const Scale scale(cell / static_cast<double>(Cellsize));
        const QSize picture = scale.pictureSize();
        if (scale.cell() == cell && picture.width() <= area.width() && picture.height() <= area.height()) break;
    }
    cell = std::max(cell, Cellsize);
    const double factor = cell / static_cast<double>(Cellsize);
    const QSize picture = Scale(factor).pictureSize();
    // A screen smaller than the game's own shows it from the top left.
    const QPoint offset(std::max(0, (area.width() - picture.width()) / 2),
                        std::max(0, (area.height() - picture.height()) / 2));
    return {cell, factor, picture, offset};
}

Pictureframe::Pictureframe(QWidget& picture, QWidget* parent) : QWidget(parent), picture_(picture)
{
    picture_.setParent(this);
    setAttribute(Qt::WA_OpaquePaintEvent);
    // The pointer over the frame counts as over the window: the top edge reveals the menu in full screen.
    setMouseTracking(true);
    picture_.installEventFilter(this);
    if (parent) parent->installEventFilter(this);
}

QRect Pictureframe::stage() const
{
    if (!stageIsWindow_) return rect();
    return QRect(mapFrom(window(), QPoint(0, 0)), window()->size());
}

void Pictureframe::setStageIsWindow(bool on)
{
    stageIsWindow_ = on;
    updateGeometry();
    centre();
}

void Pictureframe::pictureResized()
{
    updateGeometry();
    centre();
}

QSize Pictureframe::sizeHint() const { return picture_.size(); }

QSize Pictureframe::minimumSizeHint() const
{
    // A plain window is never smaller than its picture; a maximised or full-screen one sizes the picture.
    const Qt::WindowStates whole = Qt::WindowMaximized | Qt::WindowFullScreen;
    return window()->windowState() & whole ? QSize(0, 0) : picture_.size();
}

bool Pictureframe::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == &picture_ && event->type() == QEvent::Resize) {
        pictureResized();
    } else if (watched == parent() && event->type() == QEvent::WindowStateChange) {
        updateGeometry();
        lastStage_ = QSize();
        centre();
    }
    return QWidget::eventFilter(watched, event);
}

void Pictureframe::paintEvent(QPaintEvent* event)
{
    QPainter(this).fillRect(event->rect(), QColor(art::toQRgb(art::Frameblue)));
}

void Pictureframe::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    centre();
}

void Pictureframe::centre()
{
    const QRect area = stage();
    picture_.move(area.topLeft() + QPoint(std::max(0, (area.width() - picture_.width()) / 2),
                                          std::max(0, (area.height() - picture_.height()) / 2)));
    if (area.size() != lastStage_) {
        lastStage_ = area.size();
        emit stageResized();
    }
}

void Fullscreen::retranslate() { toggle->setText(tr("&Full Screen")); }

Fullscreen::Fullscreen(QMainWindow& window, Pictureframe& frame, QMenu& menu)
    : QObject(&window), window_(window), frame_(frame), bar_(window.menuBar())
{
    toggle = menu.addAction(QString());
    retranslate();
    toggle->setObjectName(QStringLiteral("Fullscreen"));
    toggle->setShortcut(QKeySequence(Qt::Key_F11));
    toggle->setCheckable(true);
    connect(toggle, &QAction::triggered, this, [this](bool checked) { checked ? enter() : leave(); });
    // Only in full screen, and only where no box or menu takes the key first.
    escape_ = new QAction(&window);
    escape_->setShortcut(QKeySequence(Qt::Key_Escape));
    escape_->setEnabled(false);
    window.addAction(escape_);
    connect(escape_, &QAction::triggered, this, &Fullscreen::leave);
}

Fullscreen::~Fullscreen() { qApp->removeEventFilter(this); }

QList<QAction*> Fullscreen::menuActions() const
{
    QList<QAction*> actions;
    for (QAction* item : bar_->actions())
        if (item->menu()) actions += item->menu()->actions();
    return actions;
}

void Fullscreen::enter()
{
    if (on_) return;
    on_ = true;
    stateBefore_ = window_.windowState();
    before_ = window_.geometry();
    pointer_ = QCursor::pos();
    // A hidden menu bar's shortcuts do not fire; the window's own do.
    window_.addActions(menuActions());
    revealMenu(false);
    frame_.setStageIsWindow(true);
    qApp->installEventFilter(this);
    toggle->setChecked(true);
    escape_->setEnabled(true);
    window_.setWindowState((stateBefore_ & ~Qt::WindowMinimized) | Qt::WindowFullScreen);
    emit changed(true);
}

void Fullscreen::leave()
{
    if (!on_) return;
    on_ = false;
    qApp->removeEventFilter(this);
    frame_.setStageIsWindow(false);
    revealMenu(true);
    for (QAction* action : menuActions()) window_.removeAction(action);
    toggle->setChecked(false);
    escape_->setEnabled(false);
    window_.setWindowState(stateBefore_);
    emit changed(false);
    if (!(stateBefore_ & Qt::WindowMaximized)) window_.setGeometry(before_);
}

void Fullscreen::revealMenu(bool shown)
{
    if (bar_->isVisible() == shown) return;
    bar_->setVisible(shown);
}

void Fullscreen::hideMenuUnlessUsed(QPoint pointer)
{
    if (!on_ || !bar_->isVisible() || QApplication::activePopupWidget() || bar_->hasFocus() || bar_->activeAction())
        return;
    if (bar_->rect().contains(bar_->mapFromGlobal(pointer))) return;
    revealMenu(false);
}

bool Fullscreen::eventFilter(QObject* watched, QEvent* event)
{
    const auto* widget = qobject_cast<QWidget*>(watched);
    if (!widget || widget->window() != &window_) return false;
    switch (event->type()) {
    case QEvent::MouseMove: {
        pointer_ = static_cast<QMouseEvent*>(event)->globalPosition().toPoint();
        const QPoint at = window_.mapFromGlobal(pointer_);
        if (at.y() <= 0)
            revealMenu(true);
        else if (at.y() >= bar_->height())
            hideMenuUnlessUsed(pointer_);
        break;
    }
    case QEvent::ShortcutOverride:
    case QEvent::KeyPress:
        // Shown before the menu bar sees the Alt, so that it takes the keyboard as it does in a window.
        if (static_cast<QKeyEvent*>(event)->key() == Qt::Key_Alt) revealMenu(true);
        break;
    case QEvent::WindowStateChange:
        // The window manager took full screen away by itself: the window comes back all the same.
        if (watched == &window_ && !(window_.windowState() & Qt::WindowFullScreen))
            QMetaObject::invokeMethod(this, &Fullscreen::leave, Qt::QueuedConnection);
        break;
    case QEvent::FocusOut:
        if (watched == bar_)
            QMetaObject::invokeMethod(this, [this] { hideMenuUnlessUsed(pointer_); }, Qt::QueuedConnection);
        break;
    default:
        break;
    }
    return false;
}

}  // namespace gyrell
