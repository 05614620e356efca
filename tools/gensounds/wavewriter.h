// SPDX-License-Identifier: GPL-3.0-or-later
// Writes mono 16-bit PCM wave files from float samples, for the generated sound effects and the tests.
#pragma once

#include <cstdint>
#include <filesystem>
#include <vector>

namespace gyrell::soundgen {

inline constexpr int Samplerate = 44100;

// The complete file image: RIFF header, "fmt " chunk and "data" chunk. Samples are clamped to [-1, 1].
std::vector<std::uint8_t> waveBytes(const std::vector<float>& samples, int rate = Samplerate);

// Throws std::runtime_error when the file cannot be written.
void writeWave(const std::filesystem::path& path, const std::vector<float>& samples, int rate = Samplerate);

}  // namespace gyrell::soundgen
