// SPDX-License-Identifier: GPL-3.0-or-later
// The tune's player: a FluidSynth MIDI player whose synthesiser the device's callback renders.
#pragma once

#include "audiodevice.h"
#include "player.h"
#include "tunecache.h"
#include "tunememory.h"

#include <cstdint>
#include <filesystem>
#include <span>
#include <string>
#include <thread>
#include <vector>

struct _fluid_hashtable_t;
struct _fluid_synth_t;
struct _fluid_player_t;

namespace gyrell {

// Debian's timgm6mb-soundfont, by its own name: the default-GM link may point at a soundfont that
// takes ten times as long to load.
inline constexpr const char* Generalmidisoundfont = "/usr/share/sounds/sf2/TimGM6mb.sf2";

// Position and Length count MIDI ticks; Length comes from reading the file ourselves. The first whole
// pass is rendered by FluidSynth and kept; every later pass plays from that memory and the synthesiser
// rests. With a cache folder the kept pass is also written there, and a later player of the same tune
// plays from that file from its start. Neither the cache nor the synthesiser is touched before the
// first Play, and the synthesiser is loaded only when the cache has nothing to give.
class Midiplayer final : public Flaggedplayer, private Voice {
public:
    // Throws MediaError naming the file when the bytes are not a complete MIDI file or the
    // soundfont is missing. A soundfont that is there but cannot be loaded leaves the tune silent.
    Midiplayer(Audiodevice& device, const std::string& name, std::span<const std::uint8_t> bytes, float gain,
               const std::string& soundfont = Generalmidisoundfont, std::filesystem::path cacheFolder = {});
    ~Midiplayer() override;
    Midiplayer(const Midiplayer&) = delete;
    Midiplayer& operator=(const Midiplayer&) = delete;

    void Play() override;
    void Stop() override;
    void Rewind() override;
    std::int64_t Position() override;
    std::int64_t Length() override;
    void Close() override;

    // For the tests and the benchmark: frames FluidSynth has rendered so far, whether the tune now plays
    // from memory, and the memory it holds.
    std::int64_t synthesisedFrames();
    bool fromMemory();
    std::size_t memoryBytes();
    // Whether FluidSynth and the soundfont have been loaded; and the file the tune is kept in.
    bool synthesiserLoaded();
    std::filesystem::path cacheFile() { return cache().file(); }
    // Waits for a write of the cache begun, for the tests; true when the cache was written.
    bool waitForCache();

private:
    // The cache, made at its first use: its key names FluidSynth's version, which loads the library.
    Tunecache& cache();
    // Reads the cache, or else loads the synthesiser, once; on the game thread outside the device lock.
    void prepare();
    // Writes the cache on a thread of its own once the pass and its tail are complete and unchanging.
    void keepInCache();
    bool render(float* mix, int frames) override;
    std::int64_t tickNow() const;   // the player's tick, within 0..Length
    void halt();
    void release();
    void forgetPass();
    // Makes the next chunk the one mixed; false when there is none.
    bool nextChunk();
    bool synthesise();
    // One more chunk of the kept release tail; false once the tail is complete.
    bool renderTail();
    bool haveChunk(int index);
    void quantise(int frames, Tunememory::Chunk& into) const;
    void mixRinging(float* out, int frames, float scale);

    Audiodevice& device_;
    std::vector<std::uint8_t> tune_;   // for the synthesiser's player, should it be needed
    std::string soundfont_;
    std::filesystem::path cacheFolder_;
    std::int64_t fontSize_ = 0, fontTime_ = 0;   // the soundfont's, for the cache's key
    bool cacheMade_ = false;
    Tunecache cache_;
    std::thread saver_;
    bool saved_ = false;       // the cache holds this pass, or its write has begun
    bool cacheWritten_ = false;
    std::int64_t length_ = 0;
    float gain_;
    std::vector<float> ahead_;   // the synthesiser's output of one chunk
    // Shared with the audio thread, under the device lock.
    _fluid_hashtable_t* settings_ = nullptr;
    _fluid_synth_t* synth_ = nullptr;
    _fluid_player_t* player_ = nullptr;
    Tunememory memory_;
    Tunememory::Chunk scratch_{};   // a chunk the synthesiser rendered that is not kept
    bool open_ = false;         // until Close
    bool prepared_ = false;     // the cache was read or the synthesiser loading was tried
    bool playing_ = false;
    bool rewound_ = false;      // a return to the start taken only at the next chunk
    int fadeLeft_ = 0;          // frames of the fade-out after Stop
    bool fromMemory_ = false;   // the pass is kept and plays from memory_
    bool recording_ = false;    // the synthesiser's pass is being kept
    bool recordingClean_ = false;
    bool refused_ = false;      // the pass is too long to keep: the synthesiser plays it every time
    bool fresh_ = true;         // the synthesiser has not played yet
    bool cut_ = false;          // the last chunk was faded out and its rest dropped
    const std::int16_t* chunk_ = nullptr;   // the chunk being mixed, frames chunkAt_..chunkEnd_ not yet
    int chunkAt_ = 0;
    int chunkEnd_ = 0;
    std::int64_t chunkTick_ = 0;   // from memory: the player's tick after chunk_
    int next_ = 0;                 // from memory: the chunk after chunk_
    int ringing_ = -1;             // from memory: the chunk of the last pass's tail sounding under this one
    int ringingAt_ = 0;
    std::int64_t synthesised_ = 0;
};

}  // namespace gyrell
