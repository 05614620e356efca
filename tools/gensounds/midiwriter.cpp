// SPDX-License-Identifier: GPL-3.0-or-later
// Serialises Miditrack events into a format-1 Standard MIDI File with delta times.
#include "midiwriter.h"

#include <algorithm>
#include <fstream>
#include <stdexcept>

namespace gyrell::soundgen {

namespace {

// Collects events at absolute ticks, in whatever order the callers add them, and turns them into
// bytes only at the end. Each track's chunk() sorts a copy of its events and replaces ticks by the
// distance from the event before; midiBytes() puts the file header in front of the chunks, and
// writeMidi() stores the result.
std::uint8_t byte(int v) { return static_cast<std::uint8_t>(v & 0xff); }

void putVarlen(std::vector<std::uint8_t>& out, std::uint32_t v)
{
    // Seven bits a byte, so 32 bits need at most five groups. They are split off lowest first and
    // written highest first, with the top bit set on all but the last: 480 is 3 * 128 + 96 and
    // becomes 83 60.
    std::uint8_t groups[5];
    int n = 0;
    do {
        groups[n++] = static_cast<std::uint8_t>(v & 0x7f);
        v >>= 7;
    } while (v != 0);
    while (n > 1)
        out.push_back(static_cast<std::uint8_t>(groups[--n] | 0x80));
    out.push_back(groups[0]);
}

void put32(std::vector<std::uint8_t>& out, std::uint32_t v)
{
    for (int shift = 24; shift >= 0; shift -= 8)
        out.push_back(static_cast<std::uint8_t>((v >> shift) & 0xff));
}

// Meta events first, then note-offs, then everything else, at one tick.
int rank(const Midievent& e)
{
    if (e.bytes[0] == 0xff)
        return 0;
    if ((e.bytes[0] & 0xf0) == 0x80)
        return 1;
    if ((e.bytes[0] & 0xf0) == 0x90)
        return 3;
    // Program and controller events land here, ahead of note-ons, so a note starts with its
    // instrument and volume already set.
    return 2;
}

}  // namespace

void Miditrack::note(int channel, std::uint32_t tick, std::uint32_t length, int key, int velocity)
{
    events.push_back({tick, {byte(0x90 | channel), byte(key), byte(velocity)}});
    events.push_back({tick + length, {byte(0x80 | channel), byte(key), 0}});
}

void Miditrack::program(int channel, std::uint32_t tick, int program)
{
    events.push_back({tick, {byte(0xc0 | channel), byte(program)}});
}

void Miditrack::controller(int channel, std::uint32_t tick, int number, int value)
{
    events.push_back({tick, {byte(0xb0 | channel), byte(number), byte(value)}});
}

void Miditrack::tempo(std::uint32_t tick, int beatsPerMinute)
{
    // Microseconds per quarter note, stored in three bytes: 120 bpm gives 500,000, or 07 A1 20.
    // The tempo must be at least 4 for the value to fit.
    const std::uint32_t micros = 60'000'000u / static_cast<std::uint32_t>(beatsPerMinute);
    events.push_back({tick, {0xff, 0x51, 3, byte(micros >> 16), byte(micros >> 8), byte(micros)}});
}

void Miditrack::timeSignature(std::uint32_t tick, int numerator, int denominatorPower)
{
    // The denominator is a power of two, so 4 and 2 mean 4/4.
    events.push_back({tick, {0xff, 0x58, 4, byte(numerator), byte(denominatorPower), 24, 8}});
}

void Miditrack::name(const std::string& text)
{
    // The length is a single byte here, which holds for names of up to 127 bytes.
    Midievent e{0, {0xff, 0x03, byte(static_cast<int>(text.size()))}};
    e.bytes.insert(e.bytes.end(), text.begin(), text.end());
    events.push_back(std::move(e));
}

std::vector<std::uint8_t> Miditrack::chunk() const
{
    auto sorted = events;
    // Stability keeps events of equal tick and rank in the order they were added.
    std::stable_sort(sorted.begin(), sorted.end(), [](const Midievent& a, const Midievent& b) {
        return a.tick != b.tick ? a.tick < b.tick : rank(a) < rank(b);
    });
    std::vector<std::uint8_t> data;
    std::uint32_t now = 0;
    for (const auto& e : sorted) {
        putVarlen(data, e.tick - now);
        now = e.tick;
        data.insert(data.end(), e.bytes.begin(), e.bytes.end());
    }
    // With endTick unset or before the last event the difference is 0; without the max the
    // unsigned subtraction would wrap to a huge delay.
    putVarlen(data, std::max(endTick, now) - now);
    data.insert(data.end(), {0xff, 0x2f, 0x00});

    std::vector<std::uint8_t> out{'M', 'T', 'r', 'k'};
    // The length counts the End of Track event but not the eight bytes of tag and length.
    put32(out, static_cast<std::uint32_t>(data.size()));
    out.insert(out.end(), data.begin(), data.end());
    return out;
}

std::vector<std::uint8_t> midiBytes(const std::vector<Miditrack>& tracks, int ticksPerQuarter)
{
    std::vector<std::uint8_t> out{'M', 'T', 'h', 'd', 0, 0, 0, 6, 0, 1};
    out.push_back(byte(static_cast<int>(tracks.size()) >> 8));
    out.push_back(byte(static_cast<int>(tracks.size())));
    out.push_back(byte(ticksPerQuarter >> 8));
    out.push_back(byte(ticksPerQuarter));
    for (const auto& t : tracks) {
        const auto c = t.chunk();
        out.insert(out.end(), c.begin(), c.end());
    }
    return out;
}

void writeMidi(const std::filesystem::path& path, const std::vector<Miditrack>& tracks, int ticksPerQuarter)
{
    const auto bytes = midiBytes(tracks, ticksPerQuarter);
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    file.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    if (!file)
        throw std::runtime_error("cannot write " + path.string());
}

}  // namespace gyrell::soundgen
