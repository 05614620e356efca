// SPDX-License-Identifier: GPL-3.0-or-later
// A player that writes every call into a shared log and models only the position, for the game-side tests.
#pragma once

#include "player.h"

#include <string>
#include <vector>

namespace gyrell::testing {

class Recordingplayer final : public Player {
public:
    Recordingplayer(std::string name, std::vector<std::string>& log, std::int64_t length, bool autoRewind)
        : name(std::move(name)), log(log), length(length), autoRewind(autoRewind) {}

    void Play() override;
    void Stop() override { note("Stop"); playing = false; }
    void Rewind() override { note("Rewind"); playing = false; position = 0; }
    std::int64_t Position() override { note("Position"); return position; }
    std::int64_t Length() override { note("Length"); return length; }
    void Close() override { note("Close"); playing = false; }
    bool Enabled() const override { return enabled; }
    void setEnabled(bool on) override { note(on ? "Enabled=on" : "Enabled=off"); enabled = on; }
    bool AutoRewind() const override { return autoRewind; }
    void setAutoRewind(bool on) override { autoRewind = on; }

    // Playback going on by itself: moves a playing player on, and halts it at the end.
    void advance(std::int64_t by);
    bool isPlaying() const { return playing; }
    std::int64_t at() const { return position; }
    void setAt(std::int64_t p) { position = p; }

private:
    void note(const char* call) { log.push_back(name + "." + call); }

    std::string name;
    std::vector<std::string>& log;
    std::int64_t length;
    std::int64_t position = 0;
    bool playing = false;
    bool enabled = false;
    bool autoRewind;
};

}  // namespace gyrell::testing
