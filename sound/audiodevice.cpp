// Opens the output once for the whole game and mixes in float, limiting before the 16-bit output.
#include "audiodevice.h"

#include "mediaerror.h"

#include <algorithm>
#include <cmath>

namespace gyrell {

namespace {

// Summed effects and music can pass full scale; the limiter holds the peaks just under it.
constexpr float Ceiling = 0.97f;
// The limiter lets go over about 150 ms, slow enough not to pump audibly.
const float Release = std::exp(-1.0f / (0.15f * Audiodevice::Rate));

}  // namespace

Audiodevice::Audiodevice(const std::string& user)
{
    // SIGINT and SIGTERM stay with the game, not with SDL.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    SDL_SetHint(SDL_HINT_AUDIO_DEVICE_APP_NAME, "The Gyrell");
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0)
        throw MediaError(user + ": no suitable sound device (" + SDL_GetError() + ")");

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
        const std::string reason = SDL_GetError();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        throw MediaError(user + ": no suitable sound device (" + reason + ")");
    }
    mixbuffer.resize(static_cast<std::size_t>(obtained.samples) * Channels);
    SDL_PauseAudioDevice(id, 0);
}

Audiodevice::~Audiodevice()
{
    SDL_CloseAudioDevice(id);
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
    SDL_PauseAudioDevice(id, paused ? 1 : 0);
}

void Audiodevice::callback(void* self, std::uint8_t* stream, int bytes)
{
    static_cast<Audiodevice*>(self)->mix(stream, bytes);
}

void Audiodevice::mix(std::uint8_t* stream, int bytes)
{
    const int frames = bytes / static_cast<int>(Channels * sizeof(std::int16_t));
    if (mixbuffer.size() < static_cast<std::size_t>(frames) * Channels)
        mixbuffer.resize(static_cast<std::size_t>(frames) * Channels);
    std::fill_n(mixbuffer.begin(), frames * Channels, 0.0f);
    for (Voice* voice : voices)
        voice->render(mixbuffer.data(), frames);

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
}

}  // namespace gyrell
