// SPDX-License-Identifier: GPL-3.0-or-later
// The tune's rendered pass and tail kept on disk, so that a later run plays from them without the synthesiser.
#pragma once

#include "tunememory.h"

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>

namespace gyrell {

// A running 64-bit hash (FNV-1a over 64-bit words) for the cache's key and its checksum.
class Tunehash {
public:
    void add(const void* bytes, std::size_t count);
    void add(const std::string& text) { add(text.data(), text.size() + 1); }
    void add(std::int64_t value) { add(&value, sizeof value); }
    std::uint64_t value() const { return hash_; }

private:
    std::uint64_t hash_ = 0xcbf29ce484222325ull;
};

// $XDG_CACHE_HOME/gyrell, or ~/.cache/gyrell where that is unset or not absolute; empty without either.
std::filesystem::path tuneCacheFolder();

// One tune's file in the cache folder. The key says what was rendered (the tune's bytes, the synthesiser's
// settings and version, the soundfont's path, size and time); it is both in the file's name and in its
// header, so a stale file is never read and a renamed one is refused.
class Tunecache {
public:
    // An empty folder keeps nothing: load finds nothing and save writes nothing.
    Tunecache() = default;
    Tunecache(std::filesystem::path folder, std::uint64_t key);

    bool enabled() const { return !folder_.empty(); }
    std::filesystem::path file() const;

    // Fills `into` (cleared first) with a whole pass of a tune `length` ticks long and its complete tail.
    // False, `into` left empty, for a missing file and for every damaged, stale or implausible one.
    bool load(Tunememory& into, std::int64_t length) const;
    // Writes a complete pass and tail through a temporary beside the file, flushed and renamed, then
    // removes the files of other keys. False, nothing replaced, when any step fails.
    bool save(const Tunememory& from) const;

private:
    std::filesystem::path folder_;
    std::uint64_t key_ = 0;
};

}  // namespace gyrell
