// SPDX-License-Identifier: GPL-3.0-or-later
// The stand-in files are short, so that a test sees them end in a fraction of a second.
#include "testsounds.h"

#include <cstring>

#include "mediaerror.h"
#include "midiwriter.h"
#include "wavewriter.h"

#include <cmath>
#include <numbers>
#include <thread>

namespace gyrell::testing {

// Synthesises small WAV and MIDI files as bytes in memory, which Memoryfiles hands out by name in
// place of a folder on disk. The remaining helpers let a test poll for a playback state and build
// the preferences that switch sound and music.
Bytes toneWave(double seconds, double frequency, double amplitude)
{
    std::vector<float> s(static_cast<std::size_t>(seconds * soundgen::Samplerate));
    for (std::size_t i = 0; i < s.size(); ++i)
        s[i] = static_cast<float>(amplitude * std::sin(2 * std::numbers::pi * frequency * i / soundgen::Samplerate));
    return soundgen::waveBytes(s);
}

Bytes shortTune(int beats)
{
    soundgen::Miditrack t;
    t.tempo(0, 120);
    t.program(0, 0, 0);
    for (int b = 0; b < beats; ++b)
        t.note(0, b * 480u, 400, 60 + 4 * (b % 3), 110);
    t.end(beats * 480u);
    return soundgen::midiBytes({t}, 480);
}

Bytes heldToTheEnd(int beats)
{
    soundgen::Miditrack t;
    t.tempo(0, 120);
    t.program(0, 0, 0);
    // Beat 0 stays silent, and full-length notes make the last one stop exactly at End of Track:
    // with 4 beats it runs from 1440 to 1920. A count of 1 gives no notes.
    for (int b = 1; b < beats; ++b)
        t.note(0, b * 480u, 480, 60 + 4 * (b % 3), 110);
    t.end(beats * 480u);
    return soundgen::midiBytes({t}, 480);
}

Bytes extremeTempoTune()
{
    soundgen::Miditrack t;
    t.tempo(0, 60'000'000);
    t.program(0, 0, 0);
    for (int b = 0; b < 64; ++b)
        t.note(0, b * 480u, 400, 48 + (b % 24), 110);
    t.end(64 * 480u);
    return soundgen::midiBytes({t}, 480);
}

Memoryfiles::Memoryfiles()
    : files{{"Gyrell1.mid", shortTune(2)},
            {"gyrell1.wav", toneWave(0.2, 660)},
            {"gyrell2.wav", toneWave(0.5, 880)},
            {"gyrell3.wav", toneWave(1.5, 523)},
            {"gyrell4.wav", toneWave(0.3, 110)}}
{
}

std::vector<std::uint8_t> Memoryfiles::read(const std::string& name) const
{
    const auto it = files.find(name);
    if (it == files.end())
        throw MediaError(name + ": No such file or directory");
    return it->second;
}

bool waitUntil(const std::function<bool()>& condition, std::chrono::milliseconds limit)
{
    const auto until = std::chrono::steady_clock::now() + limit;
    // The condition is tested before the clock, so one that already holds succeeds at once. A
    // timeout only returns false, so the caller must check the result.
    while (!condition()) {
        if (std::chrono::steady_clock::now() > until)
            return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return true;
}

void pause(std::chrono::milliseconds time)
{
    std::this_thread::sleep_for(time);
}

Prefsdata switches(std::uint8_t sound, std::uint8_t music)
{
    Prefsdata p;
    // Everything but the two switches is zero, score tables and play time included, unlike the
    // record from Defaultprefs.
    std::memset(&p, 0, sizeof p);
    p.Sound = sound;
    p.Music = music;
    return p;
}

}  // namespace gyrell::testing
