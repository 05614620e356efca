// SPDX-License-Identifier: GPL-3.0-or-later
// Any bytes as a wave effect: loaded into a bounded sound at the device rate, or refused with the media error.
#include "mediaerror.h"
#include "waveplayer.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using gyrell::Audiodevice;
    try {
        const auto samples = gyrell::loadWave("fuzz.wav", {data, size}, 0.8f);
        // Whole stereo frames, never empty, and no longer than an effect may last (a frame of slack for
        // the resampler's rounding).
        const auto frames = samples.size() / Audiodevice::Channels;
        if (samples.empty() || samples.size() % Audiodevice::Channels != 0 ||
            frames > static_cast<std::size_t>(gyrell::Maxwaveseconds + 1) * Audiodevice::Rate)
            __builtin_trap();
    } catch (const gyrell::MediaError&) {
    }
    return 0;
}
