// SPDX-License-Identifier: GPL-3.0-or-later
// Small sound files made on the spot, an in-memory file reader and a wait for the audio thread.
#pragma once

#include "prefsdata.h"
#include "soundfiles.h"

#include <chrono>
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace gyrell::testing {

using Bytes = std::vector<std::uint8_t>;

// A sine tone as a mono 16-bit wave file.
Bytes toneWave(double seconds, double frequency = 440, double amplitude = 0.5);
// One piano note per beat at 120 bpm; the file is beats * 480 ticks long.
Bytes shortTune(int beats);

// A silent first beat, then one note a beat, the last held to the very end: what rings at the start of a
// pass after the first is the last note's release.
Bytes heldToTheEnd(int beats);

// A valid tune at the fastest tempo a file can state (one microsecond a beat): it ends within the first
// block the synthesiser renders.
Bytes extremeTempoTune();

// Five small files under the game's names, each replaceable.
class Memoryfiles final : public Soundfilereader {
public:
    Memoryfiles();
    std::vector<std::uint8_t> read(const std::string& name) const override;

    std::map<std::string, Bytes> files;   // a name missing here reads as a missing file
};

// Settings with only the two sound switches set.
Prefsdata switches(std::uint8_t sound, std::uint8_t music);

// Polls until the condition holds or five seconds have passed; the audio thread runs meanwhile.
bool waitUntil(const std::function<bool()>& condition, std::chrono::milliseconds limit = std::chrono::seconds(5));
void pause(std::chrono::milliseconds time);

}  // namespace gyrell::testing
