// SPDX-License-Identifier: GPL-3.0-or-later
// The game's tick timer, and its rest: after a tick that changed nothing it sleeps until the player acts.
#include "tickclock.h"

#include <QCoreApplication>
#include <QEvent>

#include "modal.h"

namespace gyrell {

Tickclock::Tickclock()
{
    timer_.setTimerType(Qt::PreciseTimer);
    timer_.setInterval(Tickperiod);
    setGameTimer(&timer_);
}

Tickclock::~Tickclock()
{
    stop();
    setGameTimer(nullptr);
}

void Tickclock::setEnabled(bool on)
{
    endRest();
    if (on == timer_.isActive()) return;
    if (on)
        timer_.start();
    else
        timer_.stop();
}

void Tickclock::setInterval(int milliseconds)
{
    timer_.setInterval(milliseconds == Normalinterval ? Tickperiod : milliseconds);
}

void Tickclock::ticked(bool still)
{
    // Waking 62 times a second for a tick that repeats itself would keep the processor from sleeping.
    if (!still || !timer_.isActive()) return;
    timer_.stop();
    resting_ = true;
    // Whatever the player does may change the game, in the window or in a box or dialog over it.
    // Watched only while resting: every event of the application passes the filter.
    QCoreApplication::instance()->installEventFilter(this);
}

void Tickclock::endRest()
{
    if (!resting_) return;
    resting_ = false;
    QCoreApplication::instance()->removeEventFilter(this);
}

void Tickclock::wake()
{
    if (!resting_) return;
    endRest();
    timer_.start();
}

void Tickclock::stop()
{
    endRest();
    timer_.stop();
}

bool Tickclock::eventFilter(QObject* watched, QEvent* event)
{
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::ShortcutOverride:
    case QEvent::Wheel:
    case QEvent::Close:
        // Woken before the event is handled, the next tick comes after it.
        wake();
        break;
    default:
        break;
    }
    return QObject::eventFilter(watched, event);
}

}  // namespace gyrell
