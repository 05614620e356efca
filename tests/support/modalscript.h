// Answers the modal boxes a test makes the game open, one scripted step per box, from inside the box's loop.
#pragma once

#include <QDialog>
#include <QList>
#include <QMessageBox>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QTimer>
#include <functional>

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

}  // namespace gyrell::testing
