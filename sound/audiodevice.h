// SPDX-License-Identifier: GPL-3.0-or-later
// The game's one audio output: an SDL device whose callback mixes the music and the effect voices.
#pragma once

#include <SDL.h>

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace gyrell {

// A source of sound mixed by the device. render runs on SDL's audio thread with the device locked,
// so it may read and write everything the game thread touches only under Audiodevice::Lock.
class Voice {
public:
    virtual ~Voice() = default;
    // Adds frames of interleaved stereo at the device rate into mix; false when it had nothing to play
    // and left mix untouched, which is how the device knows it may rest.
    virtual bool render(float* mix, int frames) = 0;
};

class Audiodevice {
public:
    static constexpr int Rate = 44100;
    static constexpr int Channels = 2;
    // 512 frames (11.6 ms) keep a launch sound immediate while the callback stays cheap.
    static constexpr int Bufferframes = 512;

    // How long the start waits for the sound server, and the end for the device to close.
    static constexpr std::chrono::milliseconds Openwait{1000};
    static constexpr std::chrono::milliseconds Closewait{1000};

    // When SDL cannot open an output the device stays silent: voices attach and are never rendered, and
    // available() says so. The output is opened on a thread of its own: a sound server that does not answer
    // within Openwait leaves the game silent until it does (see adopt). Waiting, the constructor opens and
    // waits for the answer; in the background the owner calls open() once it has made whatever else asks SDL
    // (its waves: SDL's hints are not safe to read while another thread starts the audio), and settle() takes
    // the answer later while the game builds its window (the session bus SDL connects to, and a sound
    // server, take milliseconds).
    enum class Start { Waiting, Background };
    explicit Audiodevice(Start start = Start::Waiting);
    // Starts the opening on its thread; once.
    void open();
    // Opens if not yet, waits once for what is left of Openwait from the opening, and takes over the output
    // if it came: what the waiting constructor does.
    void settle();
    ~Audiodevice();
    Audiodevice(const Audiodevice&) = delete;
    Audiodevice& operator=(const Audiodevice&) = delete;

    // Holds off the audio thread for as long as it lives. Every change to a voice is made under one, so
    // taking it also wakes a resting device: a sound that starts is heard from the next buffer.
    class Lock {
    public:
        explicit Lock(Audiodevice& device) : device(device) { device.hold(); }
        ~Lock() { device.release(); }
        Lock(const Lock&) = delete;
        Lock& operator=(const Lock&) = delete;

    private:
        Audiodevice& device;
    };

    void attach(Voice& voice);
    void detach(Voice& voice);

    // The callback's work, public so that the benchmark can drive it without the audio thread:
    // mixes every voice, limits the peaks and writes signed 16-bit stereo. False when no voice had
    // anything to play (the output is then silence).
    bool mix(std::uint8_t* stream, int bytes);
    // Stops (or restarts) SDL's calls to the callback.
    void pause(bool paused);
    // True while the audio thread rests because no voice has anything to play.
    bool resting() const;
    // False when no output could be opened; true while the server has not answered yet, which cannot be told
    // from a device that will play.
    bool available() const { return id != 0 || opening_ != nullptr; }

private:
    struct Opening;
    // Takes over the output once the opening thread has it, on the game thread and outside any Lock.
    void adopt();
    static void callback(void* self, std::uint8_t* stream, int bytes);
    // The audio thread's side: waits, inside the callback, until the game thread next takes the lock.
    void rest();
    // The game thread's side of Lock (also taken before any other SDL call that locks the device).
    void hold();
    void release();

    SDL_AudioDeviceID id = 0;
    bool subsystem_ = false;   // SDL's audio subsystem was started and must be stopped again
    std::shared_ptr<Opening> opening_;   // until the opening thread has answered
    std::chrono::steady_clock::time_point openedAt_;
    bool opened_ = false;
    bool settled_ = false;
    bool paused_ = false;
    std::vector<Voice*> voices;
    std::vector<float> mixbuffer;
    float envelope = 0;   // the limiter's peak follower

    // SDL's pause still wakes its thread for every buffer, to write silence. So a device with nothing to
    // play keeps its thread waiting inside the callback instead, until the game thread wants the lock.
    mutable std::mutex restMutex;
    mutable std::condition_variable restWake;
    mutable int holders = 0;     // game-thread locks taken or wanted; the thread never rests while any
    bool isResting = false;
    bool closing = false;
    bool mayRest = true;
};

}  // namespace gyrell
