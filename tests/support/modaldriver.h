// SPDX-License-Identifier: GPL-3.0-or-later
// Acts on the modal boxes and dialogs a test makes the game open, from inside their own loops: the call that
// opens one does not return until it closes.
#pragma once

#include <QApplication>
#include <QDialog>
#include <QList>
#include <QMessageBox>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QTimer>
#include <functional>
#include <memory>

namespace gyrell::testing {

struct Seenbox {
    QString kind;    // class name
    QString title;
    QString text;    // a message box's text, empty for dialogs
};

// Each step sees the box that is open and returns true once it has closed it; returning false lets the
// loop run on (a step that waits for ticks). A box nobody scripted is rejected and counted.
class Modalscript : public QObject {
    Q_OBJECT
public:
    using Step = std::function<bool(QDialog&)>;

    Modalscript();
    ~Modalscript() override;

    Modalscript& then(Step step);
    bool done() const { return steps_.isEmpty(); }

    QList<Seenbox> seen;
    int unscripted = 0;

    // Presses a message box's button of that kind.
    static bool click(QDialog& box, QMessageBox::StandardButton button);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void poll();

    QList<Step> steps_;
    QList<QPointer<QDialog>> shown_;
    QTimer poller_;
};

// A step that lets the box stand until `ticks` has grown by `wanted` (or about five seconds have passed,
// so a broken timer fails the test instead of hanging it), keeps the count in `seen`, then runs `close`.
Modalscript::Step afterTicks(const int& ticks, int wanted, int& seen, std::function<bool(QDialog&)> close);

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
