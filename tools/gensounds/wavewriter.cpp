// SPDX-License-Identifier: GPL-3.0-or-later
// Mono 16-bit PCM wave files: the only wave format the effects need.
#include "wavewriter.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <stdexcept>
#include <string>

namespace gyrell::soundgen {

namespace {

// Builds the whole wave file in memory, a 44-byte header followed by the samples, and then writes
// it in one go. Numbers go out low byte first, the reverse of the MIDI writer's order, and put32()
// relies on put16() for this: 44100 becomes 44 AC 00 00.
void put16(std::vector<std::uint8_t>& out, std::uint32_t v)
{
    out.push_back(static_cast<std::uint8_t>(v & 0xff));
    out.push_back(static_cast<std::uint8_t>((v >> 8) & 0xff));
}

void put32(std::vector<std::uint8_t>& out, std::uint32_t v)
{
    put16(out, v & 0xffff);
    put16(out, v >> 16);
}

void putTag(std::vector<std::uint8_t>& out, const char* tag)
{
    for (int i = 0; i < 4; ++i)
        out.push_back(static_cast<std::uint8_t>(tag[i]));
}

}  // namespace

std::vector<std::uint8_t> waveBytes(const std::vector<float>& samples, int rate)
{
    const auto dataBytes = static_cast<std::uint32_t>(samples.size() * 2);
    std::vector<std::uint8_t> out;
    out.reserve(44 + dataBytes);
    putTag(out, "RIFF");
    // The RIFF size leaves out its own tag and size field: 44 header bytes less 8 is 36.
    put32(out, 36 + dataBytes);
    putTag(out, "WAVE");
    putTag(out, "fmt ");
    put32(out, 16);
    put16(out, 1);                                   // PCM
    put16(out, 1);                                   // mono
    put32(out, static_cast<std::uint32_t>(rate));
    // Bytes per second, at two bytes for each mono sample.
    put32(out, static_cast<std::uint32_t>(rate * 2));
    put16(out, 2);                                   // block align
    put16(out, 16);                                  // bits per sample
    putTag(out, "data");
    put32(out, dataBytes);
    for (float s : samples) {
        // Clamping comes first so that a loud sample flattens at the limit instead of wrapping to
        // the opposite sign. The scale is symmetric: 1 gives 32767, -1 gives -32767, and 0.5
        // rounds to 16384.
        const long v = std::lround(std::clamp(s, -1.0f, 1.0f) * 32767.0f);
        put16(out, static_cast<std::uint32_t>(static_cast<std::int16_t>(v)) & 0xffff);
    }
    return out;
}

void writeWave(const std::filesystem::path& path, const std::vector<float>& samples, int rate)
{
    const auto bytes = waveBytes(samples, rate);
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    file.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    // A failed open makes the write fail too, so one check covers both.
    if (!file)
        throw std::runtime_error("cannot write " + path.string());
}

}  // namespace gyrell::soundgen
