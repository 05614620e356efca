// SPDX-License-Identifier: GPL-3.0-or-later
// The tune's first pass as the synthesiser rendered it, kept in 16-bit stereo so later passes cost a copy.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

namespace gyrell {

class Tunememory {
public:
    // The synthesiser's unit of work: the pass is kept in pieces of this many frames, each with the
    // player's tick after it, so that a pass from memory reports the positions the synthesiser did.
    static constexpr int Chunkframes = 2048;
    // A longer pass is not kept (44100 frames of 4 bytes: 21 MB for two minutes); it plays on from
    // the synthesiser as before.
    static constexpr int Maxseconds = 120;
    // The release tail kept after the last tick, for the start of the next pass to ring over.
    static constexpr int Maxtailseconds = 4;

    using Chunk = std::array<std::int16_t, 2 * Chunkframes>;

    explicit Tunememory(int rate);

    // Forgets everything; the next pass is recorded afresh.
    void clear();
    // A new chunk of the pass, or null once the pass is too long to keep; the player's tick after it
    // follows once the chunk is rendered.
    Chunk* addToPass();
    void setTickAfterLast(std::int64_t tick) { ticks_.back() = tick; }
    // The pass reached the tune's length; clean says it began from silence, so that the tail has to be
    // laid over the start of every later pass.
    void endPass(bool clean);
    // A new chunk of the tail, or null once the tail is as long as it may be.
    Chunk* addToTail();
    void endTail() { tailComplete_ = true; }

    bool passComplete() const { return passChunks_ > 0; }
    bool tailComplete() const { return tailComplete_; }
    bool clean() const { return clean_; }
    int passChunks() const { return passChunks_; }
    int chunks() const { return static_cast<int>(chunks_.size()); }
    const Chunk& chunk(int index) const { return *chunks_[static_cast<std::size_t>(index)]; }
    // The player's tick after a chunk of the pass; past the pass, the tick of its last chunk.
    std::int64_t tickAfter(int index) const;
    std::size_t bytes() const { return chunks_.size() * sizeof(Chunk); }
    // The most chunks a pass and a tail may have at this rate.
    std::size_t maxPassChunks() const { return maxPassChunks_; }
    std::size_t maxTailChunks() const { return maxTailChunks_; }

private:
    Chunk* add();

    std::size_t maxPassChunks_;
    std::size_t maxTailChunks_;
    std::vector<std::unique_ptr<Chunk>> chunks_;
    std::vector<std::int64_t> ticks_;
    int passChunks_ = 0;
    bool clean_ = false;
    bool tailComplete_ = false;
};

}  // namespace gyrell
