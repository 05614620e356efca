// Acts on a modal dialog from inside its own loop: the call that opens it does not return until it closes.
#pragma once

#include <QApplication>
#include <QTimer>
#include <functional>
#include <memory>

namespace gyrell::testing {

// Watches (inside whatever loop is running) for the next visible modal widget of type W and runs action
// on it once; the action usually clicks a button. The watch ends with the returned object, so a dialog
// that never opened cannot leave a watch behind to catch one of a later test.
template <class W>
[[nodiscard]] std::unique_ptr<QTimer> onNextModal(std::function<void(W&)> action)
{
    auto watch = std::make_unique<QTimer>();
    QTimer* timer = watch.get();
    timer->setInterval(5);
    QObject::connect(timer, &QTimer::timeout, [timer, action] {
        auto* widget = qobject_cast<W*>(QApplication::activeModalWidget());
        if (!widget || !widget->isVisible()) return;
        timer->stop();
        action(*widget);
    });
    timer->start();
    return watch;
}

}  // namespace gyrell::testing
