// SPDX-License-Identifier: GPL-3.0-or-later
// FluidSynth only queues a file and reports nothing, so the file is checked here first; the player's
// tick runs on past the end through the release tail, so Position is clamped to Length. The first pass
// is kept chunk by chunk as the synthesiser renders it; from its end on, the synthesiser only renders the
// release tail once, and every pass after plays the chunks back with the tail ringing under its start,
// as the synthesiser's own notes would after a rewind.
#include "midiplayer.h"

#include "fluidlib.h"
#include "fluidlog.h"
#include "mediaerror.h"
#include "midifile.h"
#include "say.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <stdexcept>
#include <utility>

#include <sys/stat.h>

namespace gyrell {

namespace {

// A short fade on Stop instead of cutting the wave mid-cycle.
constexpr int Fadeframes = 441;

// Frames the synthesiser renders a call: every call first brings its voices, tables and samples back into
// the cache, which at one 512-frame buffer a call cost as much again as the sound itself.
constexpr int Chunkframes = Tunememory::Chunkframes;

// A tail chunk whose loudest sample is this small (in 16-bit steps) ends the tail.
constexpr int Silentpeak = 2;

// What the synthesiser is set to; the cache's key is made from the same table.
constexpr std::pair<const char*, int> Intsettings[] = {
    {"synth.chorus.active", 0},
    {"synth.cpu-cores", 1},
    // The tune needs about 60 voices at its fullest; 256 would only make start-up slower.
    {"synth.polyphony", 96},
};
constexpr const char* Timingsource = "sample";

std::uint64_t cacheKey(const fluid::Library& fluid, std::span<const std::uint8_t> tune, const std::string& soundfont,
                       std::int64_t fontSize, std::int64_t fontTime)
{
    Tunehash key;
    key.add(std::string("gyrell tune cache 1"));
    key.add(std::string(fluid.fluid_version_str()));
    key.add(std::int64_t{Audiodevice::Rate});
    key.add(std::int64_t{Chunkframes});
    key.add(std::string(Timingsource));
    for (const auto& [name, value] : Intsettings) {
        key.add(std::string(name));
        key.add(std::int64_t{value});
    }
    key.add(soundfont);
    key.add(fontSize);
    key.add(fontTime);
    key.add(std::int64_t(tune.size()));
    key.add(tune.data(), tune.size());
    return key.value();
}

// FluidSynth loads the soundfont's samples in OpenMP tasks; the pool that brings up then spins on every core
// long after the load, for a load that one thread does about as fast.
int loadSoundfont(const fluid::Library& fluid, fluid_synth_t* synth, const std::string& soundfont)
{
    const int threads = fluid.omp_get_max_threads();
    fluid.omp_set_num_threads(1);
    const int id = fluid.fluid_synth_sfload(synth, soundfont.c_str(), 1);
    fluid.omp_set_num_threads(threads);
    return id;
}

}  // namespace

Midiplayer::Midiplayer(Audiodevice& device, const std::string& name, std::span<const std::uint8_t> bytes,
                       float gain, const std::string& soundfont, std::filesystem::path cacheFolder)
    : device_(device), tune_(bytes.begin(), bytes.end()), soundfont_(soundfont), gain_(gain),
      ahead_(static_cast<std::size_t>(Chunkframes) * 2), memory_(Audiodevice::Rate)
{
    if (bytes.empty())
        throw MediaError(fill(say("Sound", "%1: the file is empty"), {name}));
    try {
        length_ = parseMidi(bytes).length;
    } catch (const std::runtime_error& e) {
        throw MediaError(name + ": " + e.what());
    }
    struct stat font{};
    if (::stat(soundfont.c_str(), &font) != 0 || !S_ISREG(font.st_mode))
        throw MediaError(fill(say("Sound", "%1: cannot load the General MIDI soundfont %2"), {name, soundfont}));
    fontSize_ = font.st_size;
    fontTime_ = std::int64_t{font.st_mtim.tv_sec} * 1000000000 + font.st_mtim.tv_nsec;
    cacheFolder_ = std::move(cacheFolder);
    open_ = true;
    device_.attach(*this);
}

Midiplayer::~Midiplayer()
{
    Close();
}

Tunecache& Midiplayer::cache()
{
    if (!cacheMade_) {
        cacheMade_ = true;
        // Without FluidSynth there is no telling which one rendered a kept pass: nothing is kept.
        if (const fluid::Library* fluid = fluid::library(); fluid != nullptr && !cacheFolder_.empty())
            cache_ = Tunecache(cacheFolder_, cacheKey(*fluid, tune_, soundfont_, fontSize_, fontTime_));
    }
    return cache_;
}

void Midiplayer::prepare()
{
    {
        Audiodevice::Lock lock(device_);
        if (!open_ || prepared_)
            return;
        prepared_ = true;
    }
    Tunememory kept(Audiodevice::Rate);
    if (cache().load(kept, length_)) {
        Audiodevice::Lock lock(device_);
        memory_ = std::move(kept);
        fromMemory_ = true;
        saved_ = true;
        chunkTick_ = 0;
        next_ = 0;
        return;
    }
    const fluid::Library* fluid = fluid::library();
    fluid_settings_t* settings = nullptr;
    fluid_synth_t* synth = nullptr;
    fluid_player_t* player = nullptr;
    if (fluid != nullptr) {
        fluidlog::route();
        settings = fluid->new_fluid_settings();
        fluid->fluid_settings_setnum(settings, "synth.sample-rate", Audiodevice::Rate);
        fluid->fluid_settings_setstr(settings, "player.timing-source", Timingsource);
        for (const auto& [setting, value] : Intsettings)
            fluid->fluid_settings_setint(settings, setting, value);
        synth = fluid->new_fluid_synth(settings);
        if (synth != nullptr && loadSoundfont(*fluid, synth, soundfont_) != FLUID_FAILED) {
            player = fluid->new_fluid_player(synth);
            if (player != nullptr && fluid->fluid_player_add_mem(player, tune_.data(), tune_.size()) != FLUID_OK) {
                fluid->delete_fluid_player(player);
                player = nullptr;
            }
        }
    }
    Audiodevice::Lock lock(device_);
    settings_ = settings;
    synth_ = synth;
    player_ = player;
    if (player_ == nullptr)
        // Nothing to play with: the tune stays silent, as without a device.
        release();
}

void Midiplayer::release()
{
    if (player_ != nullptr)
        fluid::library()->delete_fluid_player(player_);
    if (synth_ != nullptr)
        fluid::library()->delete_fluid_synth(synth_);
    if (settings_ != nullptr)
        fluid::library()->delete_fluid_settings(settings_);
    player_ = nullptr;
    synth_ = nullptr;
    settings_ = nullptr;
}

std::int64_t Midiplayer::tickNow() const
{
    if (!open_ || rewound_)
        return 0;
    std::int64_t tick = 0;
    if (fromMemory_)
        tick = chunkTick_;
    else if (player_ != nullptr)
        tick = fluid::library()->fluid_player_get_current_tick(player_);
    return std::clamp<std::int64_t>(tick, 0, length_);
}

// A pass that stops or goes back before its end is not the tune as it plays through.
void Midiplayer::forgetPass()
{
    if (recording_) {
        recording_ = false;
        // The fade after a Stop still reads the chunk being mixed, which may be the one being kept.
        if (chunk_ != nullptr && chunk_ != scratch_.data()) {
            std::copy(chunk_, chunk_ + scratch_.size(), scratch_.begin());
            chunk_ = scratch_.data();
        }
        memory_.clear();
    }
}

// Stops where it stands and lets the audio thread fade out what is still sounding.
void Midiplayer::halt()
{
    if (playing_) {
        if (!fromMemory_ && player_ != nullptr)
            fluid::library()->fluid_player_stop(player_);
        fadeLeft_ = Fadeframes;
    }
    playing_ = false;
    ringing_ = -1;
    forgetPass();
}

void Midiplayer::Play()
{
    prepare();
    Audiodevice::Lock lock(device_);
    if (!fromMemory_ && player_ == nullptr)
        return;
    // Resuming at the end (the tick past the total, in the release tail) would start the player at a
    // negative tick and play silence; without AutoRewind the tune simply stays at its end.
    if (tickNow() >= length_) {
        if (!AutoRewind())
            return;
        if (!fromMemory_ && player_ != nullptr)
            fluid::library()->fluid_player_seek(player_, 0);
        rewound_ = true;
    }
    if (playing_)
        return;
    fadeLeft_ = 0;
    playing_ = fromMemory_ || (player_ != nullptr && fluid::library()->fluid_player_play(player_) == FLUID_OK);
}

void Midiplayer::Stop()
{
    Audiodevice::Lock lock(device_);
    if (open_)
        halt();
}

void Midiplayer::Rewind()
{
    Audiodevice::Lock lock(device_);
    if (!open_)
        return;
    halt();
    if (!fromMemory_ && player_ != nullptr)
        fluid::library()->fluid_player_seek(player_, 0);
    rewound_ = true;
}

std::int64_t Midiplayer::Position()
{
    Audiodevice::Lock lock(device_);
    keepInCache();
    return tickNow();
}

std::int64_t Midiplayer::Length()
{
    Audiodevice::Lock lock(device_);
    return open_ ? length_ : 0;
}

// Called under the device lock. Once the tail is complete the audio thread only reads the memory, until
// Close, which waits for the writer first.
void Midiplayer::keepInCache()
{
    if (saved_ || !cache().enabled() || !fromMemory_ || !memory_.tailComplete())
        return;
    saved_ = true;
    // A pass that began with an earlier pass's tail ringing is not how the tune starts in a new run.
    if (!memory_.clean())
        return;
    saver_ = std::thread([this] { cacheWritten_ = cache_.save(memory_); });
}

bool Midiplayer::waitForCache()
{
    if (saver_.joinable())
        saver_.join();
    return cacheWritten_;
}

void Midiplayer::Close()
{
    waitForCache();
    {
        Audiodevice::Lock lock(device_);
        if (!open_)
            return;
    }
    device_.detach(*this);
    Audiodevice::Lock lock(device_);
    open_ = false;
    // Deleting the player leaves its notes sounding in the synthesiser.
    if (player_ != nullptr) {
        fluid::library()->fluid_player_stop(player_);
        fluid::library()->fluid_synth_all_sounds_off(synth_, -1);
    }
    release();
    playing_ = false;
    rewound_ = false;
    recording_ = false;
    fromMemory_ = false;
    ringing_ = -1;
    chunk_ = nullptr;
    chunkAt_ = chunkEnd_ = 0;
    memory_.clear();
}

std::int64_t Midiplayer::synthesisedFrames()
{
    Audiodevice::Lock lock(device_);
    return synthesised_;
}

bool Midiplayer::synthesiserLoaded()
{
    Audiodevice::Lock lock(device_);
    return synth_ != nullptr;
}

bool Midiplayer::fromMemory()
{
    Audiodevice::Lock lock(device_);
    return fromMemory_;
}

std::size_t Midiplayer::memoryBytes()
{
    Audiodevice::Lock lock(device_);
    return memory_.bytes();
}

void Midiplayer::quantise(int frames, Tunememory::Chunk& into) const
{
    for (int i = 0; i < 2 * frames; ++i)
        into[static_cast<std::size_t>(i)] =
            static_cast<std::int16_t>(std::lrint(std::clamp(ahead_[static_cast<std::size_t>(i)], -1.0f, 1.0f) * 32767.0f));
}

bool Midiplayer::renderTail()
{
    Tunememory::Chunk* into = memory_.addToTail();
    if (into != nullptr) {
        fluid::library()->fluid_synth_write_float(synth_, Chunkframes, ahead_.data(), 0, 2, ahead_.data(), 1, 2);
        synthesised_ += Chunkframes;
        quantise(Chunkframes, *into);
        int peak = 0;
        for (std::int16_t sample : *into)
            peak = std::max(peak, std::abs(static_cast<int>(sample)));
        if (peak > Silentpeak)
            return true;
    }
    // From here on the synthesiser has nothing more to do.
    memory_.endTail();
    fluid::library()->fluid_synth_all_sounds_off(synth_, -1);
    return false;
}

bool Midiplayer::haveChunk(int index)
{
    while (index >= memory_.chunks() && !memory_.tailComplete())
        renderTail();
    return index < memory_.chunks();
}

bool Midiplayer::synthesise()
{
    // A pass is kept only from its start; a tune's tail still ringing at that start (the synthesiser's
    // own loop) is then part of the pass and needs no tail laid over it.
    if (playing_ && (rewound_ || fresh_) && !refused_) {
        memory_.clear();
        recording_ = true;
        recordingClean_ = fluid::library()->fluid_synth_get_active_voice_count(synth_) == 0;
    }
    const int want = playing_ ? Chunkframes : std::min(Chunkframes, fadeLeft_);
    fluid::library()->fluid_synth_write_float(synth_, want, ahead_.data(), 0, 2, ahead_.data(), 1, 2);
    synthesised_ += want;
    Tunememory::Chunk* into = &scratch_;
    if (playing_) {
        // The player ran inside the synthesiser, so a seek it was given has been taken.
        rewound_ = false;
        fresh_ = false;
        if (recording_) {
            into = memory_.addToPass();
            if (into == nullptr) {
                recording_ = false;
                refused_ = true;
                memory_.clear();
                into = &scratch_;
            }
        }
    }
    quantise(want, *into);
    chunk_ = into->data();
    chunkAt_ = 0;
    chunkEnd_ = want;
    if (recording_) {
        const std::int64_t tick = fluid::library()->fluid_player_get_current_tick(player_);
        memory_.setTickAfterLast(tick);
        if (tick >= length_) {
            memory_.endPass(recordingClean_);
            recording_ = false;
            fromMemory_ = true;
            chunkTick_ = tick;
            next_ = memory_.passChunks();
            // The sequencer has played every event; only the tail is left to render.
            fluid::library()->fluid_player_stop(player_);
        }
    }
    return want > 0;
}

bool Midiplayer::nextChunk()
{
    if (!fromMemory_) {
        cut_ = false;
        return synthesise();
    }
    int index = next_;
    if (playing_ && rewound_) {
        // The last pass ran to its end: its tail rings on under the new start.
        if (!cut_ && memory_.clean() && next_ >= memory_.passChunks() && haveChunk(next_)) {
            ringing_ = next_;
            ringingAt_ = 0;
        }
        index = 0;
        rewound_ = false;
    }
    cut_ = false;
    if (!haveChunk(index))
        return false;
    chunk_ = memory_.chunk(index).data();
    chunkAt_ = 0;
    chunkEnd_ = Chunkframes;
    chunkTick_ = index < memory_.passChunks() ? memory_.tickAfter(index) : length_;
    next_ = index + 1;
    return true;
}

void Midiplayer::mixRinging(float* out, int frames, float scale)
{
    for (int i = 0; i < frames; ++i) {
        if (ringingAt_ == Chunkframes) {
            ++ringing_;
            ringingAt_ = 0;
            if (!haveChunk(ringing_)) {
                ringing_ = -1;
                return;
            }
        }
        const std::int16_t* from = memory_.chunk(ringing_).data() + 2 * ringingAt_;
        out[2 * i] += scale * from[0];
        out[2 * i + 1] += scale * from[1];
        ++ringingAt_;
    }
}

bool Midiplayer::render(float* mix, int frames)
{
    if (!playing_ && fadeLeft_ == 0)
        return false;
    const float scale = gain_ / 32767.0f;
    for (int done = 0; done < frames;) {
        if (chunkAt_ == chunkEnd_ && !nextChunk()) {
            // Played out: the end of the kept tail, or a fade with nothing left to fade.
            playing_ = false;
            fadeLeft_ = 0;
            ringing_ = -1;
            return true;
        }
        const int n = std::min(frames - done, chunkEnd_ - chunkAt_);
        const std::int16_t* from = chunk_ + 2 * chunkAt_;
        float* out = mix + 2 * done;
        for (int i = 0; i < n; ++i) {
            float g = scale;
            if (!playing_) {
                g *= static_cast<float>(fadeLeft_) / Fadeframes;
                if (fadeLeft_ > 0)
                    --fadeLeft_;
            }
            out[2 * i] += g * from[2 * i];
            out[2 * i + 1] += g * from[2 * i + 1];
        }
        if (ringing_ >= 0)
            mixRinging(out, n, scale);
        chunkAt_ += n;
        done += n;
        if (!playing_ && fadeLeft_ == 0) {
            // What was rendered beyond the fade is never heard; a Play later goes on from the next chunk.
            chunkAt_ = chunkEnd_;
            cut_ = true;
            if (!fromMemory_ && synth_ != nullptr)
                fluid::library()->fluid_synth_all_sounds_off(synth_, -1);
            return true;
        }
    }
    if (!fromMemory_) {
        // The tune has played out and its release tail has ended, also in what was rendered ahead.
        if (playing_ && chunkAt_ == chunkEnd_ && fluid::library()->fluid_player_get_status(player_) == FLUID_PLAYER_DONE)
            playing_ = false;
    } else if (!memory_.tailComplete()) {
        // The tail is rendered a chunk a buffer, ahead of any need, until it is complete.
        renderTail();
    }
    return true;
}

}  // namespace gyrell
