// SPDX-License-Identifier: GPL-3.0-or-later
// Builds Standard MIDI Files (format 1) from events at absolute ticks, for the tune and the tests.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace gyrell::soundgen {

struct Midievent {
    std::uint32_t tick;
    std::vector<std::uint8_t> bytes;   // a complete channel message or a meta event (FF type len data)
};

class Miditrack {
public:
    void note(int channel, std::uint32_t tick, std::uint32_t length, int key, int velocity);
    void program(int channel, std::uint32_t tick, int program);
    void controller(int channel, std::uint32_t tick, int number, int value);
    void tempo(std::uint32_t tick, int beatsPerMinute);
    void timeSignature(std::uint32_t tick, int numerator, int denominatorPower);
    void name(const std::string& text);
    // The End of Track event; without it the track ends after its last event.
    void end(std::uint32_t tick) { endTick = tick; }

    // The track chunk ("MTrk" and its data). Note-offs sort before note-ons at the same tick so that a
    // repeated key is released before it is struck again.
    std::vector<std::uint8_t> chunk() const;

private:
    std::vector<Midievent> events;
    std::uint32_t endTick = 0;
};

std::vector<std::uint8_t> midiBytes(const std::vector<Miditrack>& tracks, int ticksPerQuarter);

// Throws std::runtime_error when the file cannot be written.
void writeMidi(const std::filesystem::path& path, const std::vector<Miditrack>& tracks, int ticksPerQuarter);

}  // namespace gyrell::soundgen
