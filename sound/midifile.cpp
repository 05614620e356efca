// SPDX-License-Identifier: GPL-3.0-or-later
// A strict reader of chunk structure, delta times and event lengths; it keeps no events.
#include "midifile.h"

#include <algorithm>
#include <stdexcept>
#include <string>

namespace gyrell {

namespace {

// Measures a MIDI file in one forward pass and throws std::runtime_error at the first thing it
// cannot accept. parseMidi checks the header, then goes from chunk to chunk and hands the bytes of
// each track to trackLength, which adds up the delta times until End of Track. Both read through a
// Cursor, whose bounds checks turn short input into an exception carrying its label, "the file" or
// "track 2". A Cursor only borrows the bytes, so they must outlive it.
class Cursor {
public:
    Cursor(std::span<const std::uint8_t> bytes, std::string where) : bytes(bytes), where(std::move(where)) {}

    bool atEnd() const { return at >= bytes.size(); }
    std::size_t offset() const { return at; }

    std::uint8_t next()
    {
        if (atEnd())
            throw std::runtime_error(where + " is truncated");
        return bytes[at++];
    }
    std::uint32_t big(int count)
    {
        std::uint32_t v = 0;
        for (int i = 0; i < count; ++i)
            v = v << 8 | next();
        return v;
    }
    // Seven bits a byte, high bit set on all but the last: 0x81 0x48 gives 1 * 128 + 72 = 200. A
    // fourth byte that still has the high bit set is refused, so the result stays below 2^28.
    std::uint32_t varlen()
    {
        std::uint32_t v = 0;
        for (int i = 0; i < 4; ++i) {
            const std::uint8_t b = next();
            v = v << 7 | (b & 0x7f);
            if ((b & 0x80) == 0)
                return v;
        }
        throw std::runtime_error(where + " has a malformed length");
    }
    void skip(std::uint32_t count)
    {
        // Compared with what is left, since at + count could wrap where size_t has 32 bits.
        if (count > bytes.size() - at)
            throw std::runtime_error(where + " is truncated");
        at += count;
    }

private:
    std::span<const std::uint8_t> bytes;
    std::string where;
    std::size_t at = 0;
};

// Data bytes that follow a channel status.
int dataBytes(std::uint8_t status)
{
    switch (status & 0xf0) {
    case 0xc0:
    case 0xd0:
        return 1;
    default:
        return 2;
    }
}

// The sum includes the delta before End of Track itself, so silence at the end counts. Bytes after
// that event are not looked at.
std::int64_t trackLength(std::span<const std::uint8_t> data, const std::string& where)
{
    Cursor c(data, where);
    std::int64_t tick = 0;
    std::uint8_t running = 0;
    while (!c.atEnd()) {
        tick += c.varlen();
        std::uint8_t status = c.next();
        if (status == 0xff) {
            const std::uint8_t type = c.next();
            const std::uint32_t length = c.varlen();
            c.skip(length);
            if (type == 0x2f)
                return tick;
            // A meta or SysEx event cancels running status, so the next event must bring its own
            // status byte.
            running = 0;
        } else if (status == 0xf0 || status == 0xf7) {
            c.skip(c.varlen());
            running = 0;
        } else if (status & 0x80) {
            // 0xf0, 0xf7 and 0xff were taken above, which leaves 0xf1 to 0xf6 and 0xf8 to 0xfe to
            // be refused here.
            if (status > 0xf0)
                throw std::runtime_error(where + " holds a system message");
            running = status;
            for (int i = 0; i < dataBytes(status); ++i)
                if (c.next() & 0x80)
                    throw std::runtime_error(where + " has a malformed event");
        } else {
            if (running == 0)
                throw std::runtime_error(where + " has data without a status");
            // Running status: the byte just read was the first data byte.
            for (int i = 1; i < dataBytes(running); ++i)
                if (c.next() & 0x80)
                    throw std::runtime_error(where + " has a malformed event");
        }
    }
    throw std::runtime_error(where + " has no End of Track");
}

}  // namespace

Midiinfo parseMidi(std::span<const std::uint8_t> bytes)
{
    Cursor file(bytes, "the file");
    if (bytes.size() < 14 || file.big(4) != 0x4d546864)   // "MThd"
        throw std::runtime_error("not a Standard MIDI File");
    const std::uint32_t headerLength = file.big(4);
    if (headerLength < 6)
        throw std::runtime_error("the MIDI header is too short");
    Midiinfo info;
    info.format = static_cast<int>(file.big(2));
    const int declared = static_cast<int>(file.big(2));
    info.division = static_cast<int>(file.big(2));
    // A header longer than the six bytes just read is accepted and its extra bytes are passed
    // over.
    file.skip(headerLength - 6);
    if (info.format > 2)
        throw std::runtime_error("unknown MIDI format " + std::to_string(info.format));
    if (declared == 0)
        throw std::runtime_error("the MIDI file has no tracks");
    // With the top bit set the division counts SMPTE frames instead of ticks per quarter note.
    if (info.division == 0 || (info.division & 0x8000) != 0)
        throw std::runtime_error("the MIDI file is not timed in ticks per quarter note");

    // Only track chunks count towards the declared number: a file with fewer runs out of bytes and
    // throws, and anything after the last declared track stays unread.
    while (info.tracks < declared) {
        const std::uint32_t tag = file.big(4);
        const std::uint32_t length = file.big(4);
        const std::size_t start = file.offset();
        // Must come before subspan, which does not check its range: this throws when length
        // reaches past the file.
        file.skip(length);
        if (tag != 0x4d54726b)   // "MTrk"; other chunks are skipped as the format asks
            continue;
        ++info.tracks;
        const auto where = "track " + std::to_string(info.tracks);
        const auto end = trackLength(bytes.subspan(start, length), where);
        info.length = std::max(info.length, end);   // the synthesiser plays every track at once
    }
    return info;
}

}  // namespace gyrell
