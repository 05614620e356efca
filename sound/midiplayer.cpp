// SPDX-License-Identifier: GPL-3.0-or-later
// FluidSynth only queues a file and reports nothing, so the file is checked here first; the player's
// tick runs on past the end through the release tail, so Position is clamped to Length.
#include "midiplayer.h"

#include "fluidlog.h"
#include "mediaerror.h"
#include "midifile.h"

#include <fluidsynth.h>

#include <algorithm>
#include <stdexcept>

namespace gyrell {

namespace {

// A short fade on Stop instead of cutting the wave mid-cycle.
constexpr int Fadeframes = 441;

// Frames the synthesiser renders a call: every call first brings its voices, tables and samples back into
// the cache, which at one 512-frame buffer a call cost as much again as the sound itself.
constexpr int Aheadframes = 4 * Audiodevice::Bufferframes;

}  // namespace

Midiplayer::Midiplayer(Audiodevice& device, const std::string& name, std::span<const std::uint8_t> bytes,
                       float gain, const std::string& soundfont)
    : device_(device), gain_(gain), ahead_(static_cast<std::size_t>(Aheadframes) * 2)
{
    if (bytes.empty())
        throw MediaError(name + ": the file is empty");
    try {
        length_ = parseMidi(bytes).length;
    } catch (const std::runtime_error& e) {
        throw MediaError(name + ": " + e.what());
    }
    fluidlog::route();
    settings_ = new_fluid_settings();
    fluid_settings_setnum(settings_, "synth.sample-rate", Audiodevice::Rate);
    fluid_settings_setstr(settings_, "player.timing-source", "sample");
    fluid_settings_setint(settings_, "synth.chorus.active", 0);
    fluid_settings_setint(settings_, "synth.cpu-cores", 1);
    // The tune needs about 60 voices at its fullest; 256 would only make start-up slower.
    fluid_settings_setint(settings_, "synth.polyphony", 96);
    synth_ = new_fluid_synth(settings_);
    if (synth_ == nullptr) {
        release();
        throw MediaError(name + ": the MIDI synthesiser cannot be created");
    }
    if (fluid_synth_sfload(synth_, soundfont.c_str(), 1) == FLUID_FAILED) {
        release();
        throw MediaError(name + ": cannot load the General MIDI soundfont " + soundfont);
    }
    player_ = new_fluid_player(synth_);
    if (player_ == nullptr || fluid_player_add_mem(player_, bytes.data(), bytes.size()) != FLUID_OK) {
        release();
        throw MediaError(name + ": the MIDI player cannot take the file");
    }
    device_.attach(*this);
}

Midiplayer::~Midiplayer()
{
    Close();
}

void Midiplayer::release()
{
    if (player_ != nullptr)
        delete_fluid_player(player_);
    if (synth_ != nullptr)
        delete_fluid_synth(synth_);
    if (settings_ != nullptr)
        delete_fluid_settings(settings_);
    player_ = nullptr;
    synth_ = nullptr;
    settings_ = nullptr;
}

std::int64_t Midiplayer::tickNow() const
{
    if (player_ == nullptr)
        return 0;
    if (rewound_)
        return 0;
    return std::clamp<std::int64_t>(fluid_player_get_current_tick(player_), 0, length_);
}

// Stops the sequencer where it stands and lets the audio thread fade out what is still sounding.
void Midiplayer::halt()
{
    if (playing_) {
        fluid_player_stop(player_);
        fadeLeft_ = Fadeframes;
    }
    playing_ = false;
}

void Midiplayer::Play()
{
    Audiodevice::Lock lock(device_);
    if (player_ == nullptr)
        return;
    // Resuming at the end (the tick past the total, in the release tail) would start the player at a
    // negative tick and play silence; without AutoRewind the tune simply stays at its end.
    if (tickNow() >= length_) {
        if (!AutoRewind())
            return;
        fluid_player_seek(player_, 0);
        rewound_ = true;
    }
    if (playing_)
        return;
    fadeLeft_ = 0;
    playing_ = fluid_player_play(player_) == FLUID_OK;
}

void Midiplayer::Stop()
{
    Audiodevice::Lock lock(device_);
    if (player_ != nullptr)
        halt();
}

void Midiplayer::Rewind()
{
    Audiodevice::Lock lock(device_);
    if (player_ == nullptr)
        return;
    halt();
    fluid_player_seek(player_, 0);
    rewound_ = true;
}

std::int64_t Midiplayer::Position()
{
    Audiodevice::Lock lock(device_);
    return tickNow();
}

std::int64_t Midiplayer::Length()
{
    Audiodevice::Lock lock(device_);
    return player_ == nullptr ? 0 : length_;
}

void Midiplayer::Close()
{
    {
        Audiodevice::Lock lock(device_);
        if (player_ == nullptr)
            return;
    }
    device_.detach(*this);
    Audiodevice::Lock lock(device_);
    // Deleting the player leaves its notes sounding in the synthesiser.
    fluid_player_stop(player_);
    fluid_synth_all_sounds_off(synth_, -1);
    release();
    playing_ = false;
    rewound_ = false;
    aheadAt_ = aheadEnd_ = 0;
}

bool Midiplayer::render(float* mix, int frames)
{
    if (!playing_ && fadeLeft_ == 0)
        return false;
    bool played = false;   // the player ran inside the synthesiser, so a seek it was given has been taken
    for (int done = 0; done < frames;) {
        if (aheadAt_ == aheadEnd_) {
            // A fade needs no more than its own length.
            const int want = playing_ ? Aheadframes : std::min(Aheadframes, fadeLeft_);
            fluid_synth_write_float(synth_, want, ahead_.data(), 0, 2, ahead_.data(), 1, 2);
            played = played || playing_;
            aheadAt_ = 0;
            aheadEnd_ = want;
        }
        const int n = std::min(frames - done, aheadEnd_ - aheadAt_);
        const float* from = ahead_.data() + 2 * aheadAt_;
        float* out = mix + 2 * done;
        for (int i = 0; i < n; ++i) {
            float g = gain_;
            if (!playing_) {
                g *= static_cast<float>(fadeLeft_) / Fadeframes;
                if (fadeLeft_ > 0)
                    --fadeLeft_;
            }
            out[2 * i] += g * from[2 * i];
            out[2 * i + 1] += g * from[2 * i + 1];
        }
        aheadAt_ += n;
        done += n;
        if (!playing_ && fadeLeft_ == 0) {
            // What was rendered beyond the fade is never heard; a Play later renders afresh.
            aheadAt_ = aheadEnd_ = 0;
            fluid_synth_all_sounds_off(synth_, -1);
            return true;
        }
    }
    if (playing_) {
        if (played)
            rewound_ = false;
        // The tune has played out and its release tail has ended, also in what was rendered ahead.
        if (aheadAt_ == aheadEnd_ && fluid_player_get_status(player_) == FLUID_PLAYER_DONE)
            playing_ = false;
    }
    return true;
}

}  // namespace gyrell
