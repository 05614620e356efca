// SPDX-License-Identifier: GPL-3.0-or-later
// Opens the output once for the whole game and mixes in float, limiting before the 16-bit output; with
// nothing to play, its thread rests instead of mixing silence 86 times a second. Neither the opening nor the
// closing waits long for a sound server that does not answer.
#include "audiodevice.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <future>
#include <thread>

namespace gyrell {

namespace {

// Summed effects and music can pass full scale; the limiter holds the peaks just under it.
constexpr float Ceiling = 0.97f;
// The limiter lets go over about 150 ms, slow enough not to pump audibly.
const float Release = std::exp(-1.0f / (0.15f * Audiodevice::Rate));

}  // namespace

// What the opening thread found, handed to the game thread under the mutex.
struct Audiodevice::Opening {
    std::mutex mutex;
    std::condition_variable answered;
    bool done = false;
    bool abandoned = false;   // the device went first; the thread closes what it opened itself
    SDL_AudioDeviceID id = 0;
    bool subsystem = false;
    int samples = 0;
    bool mayRest = true;
};

namespace {

// SDL keeps its error text per thread and frees it only for threads it made itself; a thread of ours that
// called SDL gives it back on the way out.
struct Sdlthreadend {
    Sdlthreadend() = default;
    Sdlthreadend(const Sdlthreadend&) = delete;
    Sdlthreadend& operator=(const Sdlthreadend&) = delete;
    ~Sdlthreadend() { SDL_TLSCleanup(); }
};

void closeOutput(SDL_AudioDeviceID id, bool subsystem)
{
    if (id != 0) SDL_CloseAudioDevice(id);
    if (subsystem) SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

}  // namespace

Audiodevice::Audiodevice(Start start) : opening_(std::make_shared<Opening>())
{
    // SIGINT and SIGTERM stay with the game, not with SDL.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    SDL_SetHint(SDL_HINT_AUDIO_DEVICE_APP_NAME, "The Gyrell");
    if (start == Start::Waiting) settle();
}

void Audiodevice::open()
{
    if (opened_) return;
    opened_ = true;
    openedAt_ = std::chrono::steady_clock::now();
    SDL_AudioSpec wanted{};
    wanted.freq = Rate;
    wanted.format = AUDIO_S16SYS;
    wanted.channels = Channels;
    wanted.samples = Bufferframes;
    wanted.callback = &Audiodevice::callback;
    wanted.userdata = this;
    // SDL's PulseAudio backend waits for the server without a limit of its own (libpulse gives up after
    // 30 s), in the subsystem's start as in the opening; a stopped server would hold the window back.
    std::thread([opening = opening_, wanted] {
        const Sdlthreadend end;
        bool subsystem = false;
        SDL_AudioDeviceID id = 0;
        SDL_AudioSpec obtained{};
        // A machine without a sound card or sound server still plays the game, silently.
        if (SDL_InitSubSystem(SDL_INIT_AUDIO) == 0) {
            subsystem = true;
            // No changes allowed: SDL converts to whatever the hardware wants, so the mixer's format is
            // fixed. The device opens paused: no callback comes before the game thread has adopted it.
            id = SDL_OpenAudioDevice(nullptr, 0, &wanted, &obtained, 0);
            if (id == 0) {
                SDL_QuitSubSystem(SDL_INIT_AUDIO);
                subsystem = false;
            }
        }
        std::unique_lock lock(opening->mutex);
        if (opening->abandoned) {
            lock.unlock();
            closeOutput(id, subsystem);
            return;
        }
        opening->id = id;
        opening->subsystem = subsystem;
        opening->samples = obtained.samples;
        // SDL's disk driver writes a recording whose length is the time played; a rest would cut the
        // silences out of it.
        const char* driver = id != 0 ? SDL_GetCurrentAudioDriver() : nullptr;
        opening->mayRest = driver == nullptr || std::strcmp(driver, "disk") != 0;
        opening->done = true;
        opening->answered.notify_all();
    }).detach();
}

void Audiodevice::settle()
{
    if (settled_) return;
    settled_ = true;
    open();
    if (opening_) {
        std::unique_lock lock(opening_->mutex);
        opening_->answered.wait_until(lock, openedAt_ + Openwait, [this] { return opening_->done; });
    }
    adopt();
}

void Audiodevice::adopt()
{
    if (!opening_ || holders > 0) return;
    {
        std::lock_guard lock(opening_->mutex);
        if (!opening_->done) return;
        id = opening_->id;
        subsystem_ = opening_->subsystem;
        mayRest = opening_->mayRest;
        if (id != 0) mixbuffer.resize(static_cast<std::size_t>(opening_->samples) * Channels);
    }
    opening_.reset();
    if (id != 0) SDL_PauseAudioDevice(id, paused_ ? 1 : 0);
}

Audiodevice::~Audiodevice()
{
    adopt();
    if (opening_) {
        std::lock_guard lock(opening_->mutex);
        opening_->abandoned = true;
    }
    {
        std::lock_guard lock(restMutex);
        closing = true;
    }
    restWake.notify_all();
    if (id == 0 && !subsystem_) return;
    // The pause waits only for a callback under way, which the closing flag has woken from its rest; SDL
    // checks the pause under the same lock before every call, so after it nothing calls into this object.
    if (id != 0) SDL_PauseAudioDevice(id, 1);
    // SDL's close joins its audio thread, which a sound server that stopped answering keeps waiting in
    // libpulse forever, and nothing can wake it. After Closewait the closing thread is left behind with
    // that audio thread and SDL's device; neither touches the game's memory any more, and the process's
    // exit ends both.
    std::promise<void> closed;
    std::future<void> answer = closed.get_future();
    std::thread([id = id, subsystem = subsystem_, closed = std::move(closed)]() mutable {
        const Sdlthreadend end;
        closeOutput(id, subsystem);
        closed.set_value();
    }).detach();
    answer.wait_for(Closewait);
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
    paused_ = paused;
    if (id != 0)
        SDL_PauseAudioDevice(id, paused ? 1 : 0);
}

bool Audiodevice::resting() const
{
    std::lock_guard lock(restMutex);
    return isResting;
}

void Audiodevice::hold()
{
    adopt();
    {
        std::lock_guard lock(restMutex);
        ++holders;
    }
    restWake.notify_all();
    if (id != 0)
        SDL_LockAudioDevice(id);
}

void Audiodevice::release()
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
