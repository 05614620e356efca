// SPDX-License-Identifier: GPL-3.0-or-later
// Chunks are added on the audio thread, so the tables are reserved beforehand for a tune of ordinary
// length and only the small chunks themselves are allocated as the pass is played.
#include "tunememory.h"

#include <algorithm>

namespace gyrell {

namespace {

// Enough for a pass of a minute and a half without growing a table on the audio thread.
constexpr std::size_t Reservedchunks = 2048;

}  // namespace

Tunememory::Tunememory(int rate)
    : maxPassChunks_(static_cast<std::size_t>(Maxseconds) * rate / Chunkframes),
      maxTailChunks_(static_cast<std::size_t>(Maxtailseconds) * rate / Chunkframes)
{
    chunks_.reserve(Reservedchunks);
    ticks_.reserve(Reservedchunks);
}

void Tunememory::clear()
{
    // Keeps the tables' reserve: a pass recorded again grows nothing.
    chunks_.clear();
    ticks_.clear();
    passChunks_ = 0;
    clean_ = false;
    tailComplete_ = false;
}

Tunememory::Chunk* Tunememory::add()
{
    chunks_.push_back(std::make_unique<Chunk>());
    return chunks_.back().get();
}

Tunememory::Chunk* Tunememory::addToPass()
{
    if (passComplete() || chunks_.size() >= maxPassChunks_)
        return nullptr;
    ticks_.push_back(0);
    return add();
}

void Tunememory::endPass(bool clean)
{
    passChunks_ = static_cast<int>(chunks_.size());
    clean_ = clean;
}

Tunememory::Chunk* Tunememory::addToTail()
{
    if (!passComplete() || tailComplete_ || chunks_.size() - static_cast<std::size_t>(passChunks_) >= maxTailChunks_)
        return nullptr;
    return add();
}

std::int64_t Tunememory::tickAfter(int index) const
{
    if (ticks_.empty())
        return 0;
    return ticks_[std::min(static_cast<std::size_t>(index), ticks_.size() - 1)];
}

}  // namespace gyrell
