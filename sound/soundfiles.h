// SPDX-License-Identifier: GPL-3.0-or-later
// Where the sound files come from: the current directory in the game, a stand-in in the tests.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace gyrell {

// Far above any sound the game needs; a larger file is refused rather than read into memory.
inline constexpr std::uint64_t Maxsoundfilebytes = 64u << 20;

class Soundfilereader {
public:
    virtual ~Soundfilereader() = default;
    // The whole file; throws MediaError naming the file and the reason, also for anything but a regular
    // file and for a file larger than Maxsoundfilebytes.
    virtual std::vector<std::uint8_t> read(const std::string& name) const = 0;
};

class Directoryreader final : public Soundfilereader {
public:
    // The default is the current working directory, where the game keeps its sound files.
    explicit Directoryreader(std::filesystem::path directory = {}) : directory(std::move(directory)) {}
    std::vector<std::uint8_t> read(const std::string& name) const override;

private:
    std::filesystem::path directory;
};

}  // namespace gyrell
