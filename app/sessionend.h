// SPDX-License-Identifier: GPL-3.0-or-later
// The ways a session ends other than Quit (a signal, the end of the desktop session, a display that goes
// away, a window destroyed by another program), each turned into the game's save without boxes.
#pragma once

#include <QAbstractNativeEventFilter>
#include <QObject>
#include <QtGlobal>

class QSocketNotifier;

namespace gyrell {

class TGyrellform;

class Sessionend : public QObject, public QAbstractNativeEventFilter {
    Q_OBJECT
public:
    // Takes SIGTERM, SIGHUP, SIGINT, SIGPWR and SIGXCPU, Qt's session-end notices and the fatal messages of a
    // lost display connection for the window, from now until it is destroyed. One at a time.
    explicit Sessionend(TGyrellform& form);
    ~Sessionend() override;

    // The signal that ended the session, or 0.
    int endingSignal() const { return signal_; }
    // What main returns: a session ended by a signal ends by that same signal once the game is saved, so
    // that whoever sent it sees it obeyed.
    int finish(int status);

    bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr* result) override;
    // The application asked to quit from outside, above all by the session manager's Die.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void readSignal();
    static void messageHandler(QtMsgType type, const QMessageLogContext& context, const QString& text);

    TGyrellform& form_;
    int pipe_[2] = {-1, -1};
    QSocketNotifier* notifier_ = nullptr;
    int signal_ = 0;
};

}  // namespace gyrell
