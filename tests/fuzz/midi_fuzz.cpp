// SPDX-License-Identifier: GPL-3.0-or-later
// Any bytes as the tune: the check before the synthesiser either measures a sane file or refuses it.
#include "midifile.h"

#include <cstddef>
#include <cstdint>
#include <stdexcept>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    try {
        const gyrell::Midiinfo info = gyrell::parseMidi({data, size});
        // What the player relies on once the check has passed.
        if (info.tracks < 1 || info.division <= 0 || info.length < 0 || info.format < 0 || info.format > 2)
            __builtin_trap();
    } catch (const std::runtime_error&) {
        // Refused with a reason: the media error the player shows.
    }
    return 0;
}
