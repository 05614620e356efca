// SPDX-License-Identifier: GPL-3.0-or-later
// One sound player as the game drives it: the tune's player and the four effect players share it.
#pragma once

#include <cstdint>

namespace gyrell {

// Nothing here throws: a device that fails while playing leaves the game without that sound.
class Player {
public:
    virtual ~Player() = default;

    // Starts from the current position and returns at once; with AutoRewind on, a player standing
    // at its end first goes back to the start.
    virtual void Play() = 0;
    // Halts and keeps the position.
    virtual void Stop() = 0;
    // Halts and moves to the start.
    virtual void Rewind() = 0;
    // Position and Length share one unit and are equal once playback has reached the end.
    virtual std::int64_t Position() = 0;
    virtual std::int64_t Length() = 0;
    // Releases the device; the player stays silent and answers 0 from then on.
    virtual void Close() = 0;

    // The program's on switch for this sound; setting it neither plays nor stops anything.
    virtual bool Enabled() const = 0;
    virtual void setEnabled(bool on) = 0;
    virtual bool AutoRewind() const = 0;
    virtual void setAutoRewind(bool on) = 0;
};

// The real players keep both flags the same way, on the game thread only.
class Flaggedplayer : public Player {
public:
    bool Enabled() const override { return enabled_; }
    void setEnabled(bool on) override { enabled_ = on; }
    bool AutoRewind() const override { return autoRewind_; }
    void setAutoRewind(bool on) override { autoRewind_ = on; }

private:
    bool enabled_ = false;
    bool autoRewind_ = true;
};

}  // namespace gyrell
