// SPDX-License-Identifier: GPL-3.0-or-later
// Answers the modal boxes a test makes the game open, one scripted step per box, from inside the box's loop.
#include "modaldriver.h"

#include <QAbstractButton>
#include <QApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <memory>

namespace gyrell::testing {

Modalscript::Modalscript()
{
    qApp->installEventFilter(this);
    poller_.setInterval(10);
    connect(&poller_, &QTimer::timeout, this, &Modalscript::poll);
    poller_.start();
}

Modalscript::~Modalscript() { qApp->removeEventFilter(this); }

Modalscript& Modalscript::then(Step step)
{
    steps_.append(std::move(step));
    return *this;
}

bool Modalscript::click(QDialog& box, QMessageBox::StandardButton button)
{
    auto* message = qobject_cast<QMessageBox*>(&box);
    if (!message || !message->button(button)) return false;
    message->button(button)->click();
    return true;
}

bool Modalscript::eventFilter(QObject* watched, QEvent* event)
{
    // Boxes are told apart by their showing, not their address: two boxes built one after the other on the
    // stack share one.
    if (event->type() == QEvent::Show) {
        if (auto* dialog = qobject_cast<QDialog*>(watched); dialog && dialog->isModal() && dialog->isWindow()) {
            shown_.append(dialog);
            auto* message = qobject_cast<QMessageBox*>(dialog);
            seen.append({QString::fromLatin1(dialog->metaObject()->className()), dialog->windowTitle(),
                         message ? message->text() : QString()});
        }
    }
    return false;
}

void Modalscript::poll()
{
    while (!shown_.isEmpty() && (!shown_.last() || !shown_.last()->isVisible())) shown_.removeLast();
    if (shown_.isEmpty()) return;
    // The innermost box is the one whose loop is running.
    QDialog& box = *shown_.last();
    if (box.isModal() && QApplication::activeModalWidget() != &box) return;
    if (steps_.isEmpty()) {
        ++unscripted;
        box.reject();
        return;
    }
    if (steps_.first()(box)) steps_.removeFirst();
}

Modalscript::Step afterTicks(const int& ticks, int wanted, int& seen, std::function<bool(QDialog&)> close)
{
    struct Start {
        int ticks = -1;
        QElapsedTimer clock;
    };
    auto start = std::make_shared<Start>();
    return [&ticks, wanted, &seen, close = std::move(close), start](QDialog& box) {
        if (start->ticks < 0) {
            start->ticks = ticks;
            start->clock.start();
        }
        seen = ticks - start->ticks;
        if (seen < wanted && start->clock.elapsed() < 5000) return false;
        return close(box);
    };
}

}  // namespace gyrell::testing
