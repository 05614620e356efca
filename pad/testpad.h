// SPDX-License-Identifier: GPL-3.0-or-later
// A test seam: an SDL virtual game controller played from script lines, so that tests drive the real pad
// path on machines without pads or /dev/uinput. The program attaches it only when GYRELL_TEST_PAD is set,
// and reads the lines from the FIFO it names.
#pragma once

#include <QByteArray>
#include <QObject>

class QSocketNotifier;

namespace gyrell {

class Gamepad;

class Testpad : public QObject {
    Q_OBJECT
public:
    explicit Testpad(Gamepad& pad, QObject* parent = nullptr);
    ~Testpad() override;

    // One line: "plug", "unplug", "button <name> down|up", "axis <name> <value>", with SDL's names of the
    // game controller's buttons and axes (a, b, start, dpleft, leftx, lefttrigger…). Then the pad is read,
    // as a poll would. False for a line it cannot apply.
    bool apply(const QByteArray& line);
    // Reads lines from the FIFO as they come, without blocking the program; false when it cannot be opened.
    bool listen(const QByteArray& fifo);

private:
    void readFifo();
    int deviceIndex() const;

    Gamepad& pad_;
    int fd_ = -1;
    QSocketNotifier* notifier_ = nullptr;
    QByteArray pending_;
};

}  // namespace gyrell
