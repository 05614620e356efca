// SPDX-License-Identifier: GPL-3.0-or-later
// The zoom of the View menu: the steps of the window's size and the three items that move between them.
#include "zoom.h"

#include <QAction>
#include <QGuiApplication>
#include <QMenu>
#include <QScreen>
#include <QWidget>
#include <QWindow>
#include <algorithm>
#include <cmath>

#include "mainpic.h"

namespace gyrell {

Zoom::Zoom(QMenu& menu, QWidget& window, int percent) : QObject(&window), window_(window), percent_(percent)
{
    // Ctrl+= as well, for keyboards where + needs Shift.
    zoomIn = menu.addAction(QString());
    zoomIn->setShortcuts({QKeySequence(Qt::CTRL | Qt::Key_Plus), QKeySequence(Qt::CTRL | Qt::Key_Equal)});
    connect(zoomIn, &QAction::triggered, this, [this] {
        if (const int next = stepAbove(percent_); next <= largestStep()) go(next);
    });
    zoomOut = menu.addAction(QString(), QKeySequence(Qt::CTRL | Qt::Key_Minus), this,
                             [this] { go(stepBelow(percent_)); });
    actualSize = menu.addAction(QString(), QKeySequence(Qt::CTRL | Qt::Key_0), this,
                                [this] { go(Steps.front()); });
    // The menu shows whether the next step fits; the shortcut asks anew each time, since the window may have
    // moved to another screen since.
    connect(&menu, &QMenu::aboutToShow, this, &Zoom::updateActions);
    connect(&menu, &QMenu::aboutToHide, this, [this] { zoomIn->setEnabled(true); });
    zoomOut->setEnabled(percent_ > Steps.front());
}

void Zoom::retranslate()
{
    zoomIn->setText(tr("Zoom &In"));
    zoomOut->setText(tr("Zoom &Out"));
    actualSize->setText(tr("&Actual Size"));
}

int Zoom::stepAbove(int percent)
{
    const auto* next = std::upper_bound(Steps.begin(), Steps.end(), percent);
    return next == Steps.end() ? std::max(percent, Steps.back()) : *next;
}

int Zoom::stepBelow(int percent)
{
    const auto* first = std::lower_bound(Steps.begin(), Steps.end(), percent);
    return first == Steps.begin() ? Steps.front() : *(first - 1);
}

int Zoom::largestFitting(QSize area, QSize around)
{
    int best = Steps.front();
    for (const int step : Steps)
        if (around.width() + std::lround(Picturewidth * step / 100.0) <= area.width() &&
            around.height() + std::lround(Pictureheight * step / 100.0) <= area.height())
            best = step;
    return best;
}

int Zoom::largestStep() const
{
    const QScreen* screen = window_.screen() ? window_.screen() : QGuiApplication::primaryScreen();
    if (!screen) return Steps.front();
    // What the window adds to the picture: the menu bar, and the frame once the window system has told it.
    const QWindow* handle = window_.windowHandle();
    const QMargins frame = handle ? handle->frameMargins() : QMargins();
    const QSize picture(static_cast<int>(std::lround(Picturewidth * percent_ / 100.0)),
                        static_cast<int>(std::lround(Pictureheight * percent_ / 100.0)));
    const QSize window = window_.sizeHint();
    const QSize around = window - picture + QSize(frame.left() + frame.right(), frame.top() + frame.bottom());
    return largestFitting(screen->availableGeometry().size(), around.expandedTo(QSize(0, 0)));
}

void Zoom::setPercent(int percent)
{
    percent_ = percent;
    zoomOut->setEnabled(!held_ && percent_ > Steps.front());
}

void Zoom::setHeld(bool held)
{
    held_ = held;
    updateActions();
}

void Zoom::go(int percent)
{
    if (held_ || percent == percent_) return;
    setPercent(percent);
    emit changed(percent);
}

void Zoom::updateActions()
{
    zoomIn->setEnabled(!held_ && stepAbove(percent_) > percent_ && stepAbove(percent_) <= largestStep());
    zoomOut->setEnabled(!held_ && percent_ > Steps.front());
    actualSize->setEnabled(!held_);
}

}  // namespace gyrell
