// SPDX-License-Identifier: GPL-3.0-or-later
// Opens the output once for the whole game and mixes in float, limiting before the 16-bit output; with
// nothing to play, its thread rests instead of mixing silence 86 times a second.
#include "audiodevice.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace gyrell {

namespace {

// Summed effects and music can pass full scale; the limiter holds the peaks just under it.
constexpr float Ceiling = 0.97f;
// The limiter lets go over about 150 ms, slow enough not to pump audibly.
const float Release = std::exp(-1.0f / (0.15f * Audiodevice::Rate));

}  // namespace

Audiodevice::Audiodevice()
{
    // SIGINT and SIGTERM stay with the game, not with SDL.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    SDL_SetHint(SDL_HINT_AUDIO_DEVICE_APP_NAME, "The Gyrell");
    // A machine without a sound card or sound server still plays the game, silently.
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return;
    subsystem_ = true;

    SDL_AudioSpec wanted{};
    wanted.freq = Rate;
    wanted.format = AUDIO_S16SYS;
    wanted.channels = Channels;
    wanted.samples = Bufferframes;
    wanted.callback = &Audiodevice::callback;
    wanted.userdata = this;
    // No changes allowed: SDL converts to whatever the hardware wants, so the mixer's format is fixed.
    SDL_AudioSpec obtained{};
    id = SDL_OpenAudioDevice(nullptr, 0, &wanted, &obtained, 0);
    if (id == 0) {
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        subsystem_ = false;
        return;
    }
    mixbuffer.resize(static_cast<std::size_t>(obtained.samples) * Channels);
    // SDL's disk driver writes a recording whose length is the time played; a rest would cut the silences
    // out of it.
    const char* driver = SDL_GetCurrentAudioDriver();
    mayRest = driver == nullptr || std::strcmp(driver, "disk") != 0;
    SDL_PauseAudioDevice(id, 0);
}

Audiodevice::~Audiodevice()
{
    {
        std::lock_guard lock(restMutex);
        closing = true;
    }
    restWake.notify_all();
    if (id != 0)
        SDL_CloseAudioDevice(id);
    if (subsystem_)
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void Audiodevice::attach(Voice& voice)
{
    Lock lock(*this);
    voices.push_back(&voice);
}

void Audiodevice::detach(Voice& voice)
{
    Lock lock(*this);
    std::erase(voices, &voice);
}

void Audiodevice::pause(bool paused)
{
    Lock lock(*this);
    if (id != 0)
        SDL_PauseAudioDevice(id, paused ? 1 : 0);
}

bool Audiodevice::resting() const
{
    std::lock_guard lock(restMutex);
    return isResting;
}

void Audiodevice::hold() const
{
    {
        std::lock_guard lock(restMutex);
        ++holders;
    }
    restWake.notify_all();
    if (id != 0)
        SDL_LockAudioDevice(id);
}

void Audiodevice::release() const
{
    if (id != 0)
        SDL_UnlockAudioDevice(id);
    std::lock_guard lock(restMutex);
    --holders;
}

void Audiodevice::rest()
{
    // The thread waits holding SDL's device lock, so it must never wait while the game thread wants that
    // lock: hold() counts itself in before it asks SDL, and the wait ends as soon as it does.
    std::unique_lock lock(restMutex);
    if (holders > 0 || closing)
        return;
    isResting = true;
    restWake.wait(lock, [this] { return holders > 0 || closing; });
    isResting = false;
}

void Audiodevice::callback(void* self, std::uint8_t* stream, int bytes)
{
    auto* device = static_cast<Audiodevice*>(self);
    if (!device->mix(stream, bytes) && device->mayRest)
        device->rest();
}

bool Audiodevice::mix(std::uint8_t* stream, int bytes)
{
    const int frames = bytes / static_cast<int>(Channels * sizeof(std::int16_t));
    if (mixbuffer.size() < static_cast<std::size_t>(frames) * Channels)
        mixbuffer.resize(static_cast<std::size_t>(frames) * Channels);
    std::fill_n(mixbuffer.begin(), frames * Channels, 0.0f);
    bool sounding = false;
    for (Voice* voice : voices)
        sounding = voice->render(mixbuffer.data(), frames) || sounding;

    auto* out = reinterpret_cast<std::int16_t*>(stream);
    for (int i = 0; i < frames; ++i) {
        float left = mixbuffer[2 * i];
        float right = mixbuffer[2 * i + 1];
        const float peak = std::max(std::abs(left), std::abs(right));
        envelope = std::max(peak, envelope * Release);
        if (envelope > Ceiling) {
            const float gain = Ceiling / envelope;
            left *= gain;
            right *= gain;
        }
        out[2 * i] = static_cast<std::int16_t>(std::lrint(left * 32767.0f));
        out[2 * i + 1] = static_cast<std::int16_t>(std::lrint(right * 32767.0f));
    }
    return sounding;
}

}  // namespace gyrell
