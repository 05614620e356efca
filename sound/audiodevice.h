// The game's one audio output: an SDL device whose callback mixes the music and the effect voices.
#pragma once

#include <SDL.h>

#include <cstdint>
#include <string>
#include <vector>

namespace gyrell {

// A source of sound mixed by the device. render runs on SDL's audio thread with the device locked,
// so it may read and write everything the game thread touches only under Audiodevice::Lock.
class Voice {
public:
    virtual ~Voice() = default;
    // Adds frames of interleaved stereo at the device rate into mix.
    virtual void render(float* mix, int frames) = 0;
};

class Audiodevice {
public:
    static constexpr int Rate = 44100;
    static constexpr int Channels = 2;
    // 512 frames (11.6 ms) keep a launch sound immediate while the callback stays cheap.
    static constexpr int Bufferframes = 512;

    // Throws MediaError("<user>: no suitable sound device (reason)") when SDL cannot open an output;
    // user names what needed the device, for the error box.
    explicit Audiodevice(const std::string& user = "sound");
    ~Audiodevice();
    Audiodevice(const Audiodevice&) = delete;
    Audiodevice& operator=(const Audiodevice&) = delete;

    // Holds off the audio thread for as long as it lives.
    class Lock {
    public:
        explicit Lock(const Audiodevice& device) : id(device.id) { SDL_LockAudioDevice(id); }
        ~Lock() { SDL_UnlockAudioDevice(id); }
        Lock(const Lock&) = delete;
        Lock& operator=(const Lock&) = delete;

    private:
        SDL_AudioDeviceID id;
    };

    void attach(Voice& voice);
    void detach(Voice& voice);

    // The callback's work, public so that the benchmark can drive it without the audio thread:
    // mixes every voice, limits the peaks and writes signed 16-bit stereo.
    void mix(std::uint8_t* stream, int bytes);
    // Stops (or restarts) SDL's calls to the callback.
    void pause(bool paused);

private:
    static void callback(void* self, std::uint8_t* stream, int bytes);

    SDL_AudioDeviceID id = 0;
    std::vector<Voice*> voices;
    std::vector<float> mixbuffer;
    float envelope = 0;   // the limiter's peak follower
};

}  // namespace gyrell
