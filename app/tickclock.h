// SPDX-License-Identifier: GPL-3.0-or-later
// The game's tick timer, and its rest: after a tick that changed nothing it sleeps until the player acts.
#pragma once

#include <QObject>
#include <QTimer>

namespace gyrell {

// The rules ask for a 1 ms timer. The original window timer really ticked at the system clock's 15.6 ms,
// and the pace players knew (a 16 s countdown at level 1, a block crossing the board in a quarter second)
// comes from that, so one tick is 16 ms.
inline constexpr int Tickperiod = 16;
// The interval the rules ask for when they mean the normal tick.
inline constexpr int Normalinterval = 1;

class Tickclock : public QObject {
    Q_OBJECT
public:
    // Registers the timer as the game timer of the modal helpers; stopped until the first setEnabled(true).
    Tickclock();
    ~Tickclock() override;

    QTimer& timer() { return timer_; }
    // The rules hold or release the timer; a rest ends either way.
    void setEnabled(bool on);
    // The rules' interval, Normalinterval meaning the normal tick.
    void setInterval(int milliseconds);
    // After a tick: one that left the game `still` repeats itself until the player acts, so the timer rests.
    void ticked(bool still);
    // Something outside the keys and the mouse may have changed the game: a resting timer runs again.
    void wake();
    // No more ticks, rest or not.
    void stop();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void endRest();

    QTimer timer_;
    bool resting_ = false;
};

}  // namespace gyrell
