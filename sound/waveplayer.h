// SPDX-License-Identifier: GPL-3.0-or-later
// An effect player: one wave file, converted once to the mixer's format, played as one voice.
#pragma once

#include "audiodevice.h"
#include "player.h"

#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace gyrell {

// The longest effect a wave file may hold: the game's effects last a second or two, and a minute at the
// device rate already takes 21 MB.
inline constexpr int Maxwaveseconds = 60;

// The wave file's sound as interleaved stereo floats at the device rate, scaled by gain. Throws MediaError
// naming the file when the bytes are not a wave file SDL can read, hold no sound or last longer than
// Maxwaveseconds.
std::vector<float> loadWave(const std::string& name, std::span<const std::uint8_t> bytes, float gain);

// Position and Length count frames at the device rate.
class Waveplayer final : public Flaggedplayer, private Voice {
public:
    // Throws MediaError as loadWave does.
    Waveplayer(Audiodevice& device, const std::string& name, std::span<const std::uint8_t> bytes, float gain);
    ~Waveplayer() override;
    Waveplayer(const Waveplayer&) = delete;
    Waveplayer& operator=(const Waveplayer&) = delete;

    void Play() override;
    void Stop() override;
    void Rewind() override;
    std::int64_t Position() override;
    std::int64_t Length() override;
    void Close() override;

private:
    bool render(float* mix, int frames) override;

    Audiodevice& device_;
    std::vector<float> samples_;   // interleaved stereo, already scaled by the gain; empty once closed
    // Shared with the audio thread, under the device lock.
    std::int64_t position_ = 0;
    bool playing_ = false;
    bool open_ = true;
};

}  // namespace gyrell
