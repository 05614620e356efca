// SPDX-License-Identifier: GPL-3.0-or-later
// The game pads on SDL2's game-controller subsystem: plugged and unplugged at any time, read only while the
// program is the active one, their presses sent on as keys. With no pad connected nothing polls.
#pragma once

#include <QObject>
#include <QString>
#include <QTimer>
#include <functional>
#include <map>

#include "padmap.h"

class QFileSystemWatcher;

namespace gyrell {

class Gamepad : public QObject {
    Q_OBJECT
public:
    // The clock and the device folder are for the tests: the program reads a monotonic clock and watches
    // /dev/input.
    explicit Gamepad(QObject* parent = nullptr, std::function<Padtime()> clock = {},
                     const QString& inputfolder = QStringLiteral("/dev/input"));
    ~Gamepad() override;

    // Polled this often while a pad is connected, the program active and the pad in use; an untouched pad
    // (nothing held, nothing pressed or moved for a while) at the slower rate, which still catches every tap.
    static constexpr int Pollms = 16;
    static constexpr int Restms = 50;
    static constexpr Padtime Untouched = 2000;

    int connected() const { return static_cast<int>(pads_.size()); }
    bool polling() const { return poll_.isActive(); }
    int pollInterval() const { return poll_.interval(); }
    bool watching() const { return devices_ != nullptr; }
    // Reads what the pads did since the last call: plugs, unplugs, presses, and repeats that are due.
    void pump();
    // Follows the program's activation; while it is not the active one, no pad is read.
    void setActive(bool active);

signals:
    // The last pad was unplugged: the game should hold still until the player is back.
    void padGone();
    // After padGone: a press on a pad, a key or a mouse button, or a pad plugged in.
    void padBack();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void pumpSoon();
    void readEvents(bool act);
    void axis(int which, int value);
    void press(Padbutton button);
    void release(Padbutton button);
    void sendDue();
    void back();
    void forgetHeld();
    void updatePolling();

    std::function<Padtime()> clock_;
    bool subsystem_ = false;
    bool active_ = true;
    bool gone_ = false;
    std::map<int, void*> pads_;    // instance id → SDL_GameController
    int stickx_ = 0, sticky_ = 0;
    bool leftTrigger_ = false, rightTrigger_ = false;
    Repeater repeater_;
    Padtime touched_ = 0;
    QTimer poll_;
    QFileSystemWatcher* devices_ = nullptr;
};

}  // namespace gyrell
