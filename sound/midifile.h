// SPDX-License-Identifier: GPL-3.0-or-later
// Checks a Standard MIDI File completely and measures it, before the synthesiser ever sees it.
#pragma once

#include <cstdint>
#include <span>

namespace gyrell {

struct Midiinfo {
    int format = 0;
    int tracks = 0;
    int division = 0;            // ticks per quarter note
    std::int64_t length = 0;     // ticks up to the latest End of Track
};

// Throws std::runtime_error with a short reason when the bytes are not a complete, well-formed
// file with at least one track and a tick-based division.
Midiinfo parseMidi(std::span<const std::uint8_t> bytes);

}  // namespace gyrell
