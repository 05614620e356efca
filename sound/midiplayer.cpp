// FluidSynth only queues a file and reports nothing, so the file is checked here first; the player's
// tick runs on past the end through the release tail, so Position is clamped to Length.
#include "midiplayer.h"

#include "mediaerror.h"
#include "midifile.h"

#include <fluidsynth.h>

#include <algorithm>
#include <cstdio>
#include <stdexcept>

namespace gyrell {

namespace {

// A short fade on Stop instead of cutting the wave mid-cycle.
constexpr int Fadeframes = 441;

void logToStderr(int level, const char* message, void*)
{
    std::fprintf(stderr, "fluidsynth: %s%s\n", level == FLUID_WARN ? "warning: " : "", message);
}

void quietLog()
{
    fluid_set_log_function(FLUID_PANIC, logToStderr, nullptr);
    fluid_set_log_function(FLUID_ERR, logToStderr, nullptr);
    fluid_set_log_function(FLUID_WARN, logToStderr, nullptr);
    fluid_set_log_function(FLUID_INFO, nullptr, nullptr);
    fluid_set_log_function(FLUID_DBG, nullptr, nullptr);
}

}  // namespace

Midiplayer::Midiplayer(Audiodevice& device, const std::string& name, std::span<const std::uint8_t> bytes,
                       float gain, const std::string& soundfont)
    : device(device), gain(gain), scratch(static_cast<std::size_t>(Audiodevice::Bufferframes) * 2)
{
    try {
        length = parseMidi(bytes).length;
    } catch (const std::runtime_error& e) {
        throw MediaError(name + ": " + e.what());
    }
    quietLog();
    settings = new_fluid_settings();
    fluid_settings_setnum(settings, "synth.sample-rate", Audiodevice::Rate);
    fluid_settings_setstr(settings, "player.timing-source", "sample");
    fluid_settings_setint(settings, "synth.chorus.active", 0);
    fluid_settings_setint(settings, "synth.cpu-cores", 1);
    // The tune needs about 60 voices at its fullest; 256 would only make start-up slower.
    fluid_settings_setint(settings, "synth.polyphony", 96);
    synth = new_fluid_synth(settings);
    if (synth == nullptr) {
        release();
        throw MediaError(name + ": the MIDI synthesiser cannot be created");
    }
    if (fluid_synth_sfload(synth, soundfont.c_str(), 1) == FLUID_FAILED) {
        release();
        throw MediaError(name + ": cannot load the General MIDI soundfont " + soundfont);
    }
    player = new_fluid_player(synth);
    if (player == nullptr || fluid_player_add_mem(player, bytes.data(), bytes.size()) != FLUID_OK) {
        release();
        throw MediaError(name + ": the MIDI player cannot take the file");
    }
    device.attach(*this);
}

Midiplayer::~Midiplayer()
{
    Close();
}

void Midiplayer::release()
{
    if (player != nullptr)
        delete_fluid_player(player);
    if (synth != nullptr)
        delete_fluid_synth(synth);
    if (settings != nullptr)
        delete_fluid_settings(settings);
    player = nullptr;
    synth = nullptr;
    settings = nullptr;
}

std::int64_t Midiplayer::position() const
{
    if (player == nullptr)
        return 0;
    if (rewound)
        return 0;
    return std::clamp<std::int64_t>(fluid_player_get_current_tick(player), 0, length);
}

// Stops the sequencer where it stands and lets the audio thread fade out what is still sounding.
void Midiplayer::halt()
{
    if (playing) {
        fluid_player_stop(player);
        fadeLeft = Fadeframes;
    }
    playing = false;
}

void Midiplayer::Play()
{
    Audiodevice::Lock lock(device);
    if (player == nullptr)
        return;
    // Resuming at the end (the tick past the total, in the release tail) would start the player at a
    // negative tick and play silence; without AutoRewind the tune simply stays at its end.
    if (position() >= length) {
        if (!AutoRewind())
            return;
        fluid_player_seek(player, 0);
        rewound = true;
    }
    if (playing)
        return;
    fadeLeft = 0;
    playing = fluid_player_play(player) == FLUID_OK;
}

void Midiplayer::Stop()
{
    Audiodevice::Lock lock(device);
    if (player != nullptr)
        halt();
}

void Midiplayer::Rewind()
{
    Audiodevice::Lock lock(device);
    if (player == nullptr)
        return;
    halt();
    fluid_player_seek(player, 0);
    rewound = true;
}

std::int64_t Midiplayer::Position()
{
    Audiodevice::Lock lock(device);
    return position();
}

std::int64_t Midiplayer::Length()
{
    Audiodevice::Lock lock(device);
    return player == nullptr ? 0 : length;
}

void Midiplayer::Close()
{
    {
        Audiodevice::Lock lock(device);
        if (player == nullptr)
            return;
    }
    device.detach(*this);
    Audiodevice::Lock lock(device);
    // Deleting the player leaves its notes sounding in the synthesiser.
    fluid_player_stop(player);
    fluid_synth_all_sounds_off(synth, -1);
    release();
    playing = false;
    rewound = false;
}

void Midiplayer::render(float* mix, int frames)
{
    if (!playing && fadeLeft == 0)
        return;
    for (int done = 0; done < frames;) {
        const int n = std::min(frames - done, static_cast<int>(scratch.size() / 2));
        fluid_synth_write_float(synth, n, scratch.data(), 0, 2, scratch.data(), 1, 2);
        float* out = mix + 2 * done;
        for (int i = 0; i < n; ++i) {
            float g = gain;
            if (!playing) {
                g *= static_cast<float>(fadeLeft) / Fadeframes;
                if (fadeLeft > 0)
                    --fadeLeft;
            }
            out[2 * i] += g * scratch[2 * i];
            out[2 * i + 1] += g * scratch[2 * i + 1];
        }
        done += n;
        if (!playing && fadeLeft == 0) {
            fluid_synth_all_sounds_off(synth, -1);
            return;
        }
    }
    if (playing) {
        rewound = false;
        // The tune has played out and its release tail has ended: nothing left to render.
        if (fluid_player_get_status(player) == FLUID_PLAYER_DONE)
            playing = false;
    }
}

}  // namespace gyrell
