// SPDX-License-Identifier: GPL-3.0-or-later
// A minor, 120 bpm: sections A, B and A' of eight bars; the last bars sit on E so that the loop
// resolves into the A minor of the first bar, and a drum fill leads into the crash at tick 0.
#include "tune.h"

#include <array>
#include <string_view>

namespace gyrell::soundgen {

namespace {

constexpr std::uint32_t Beat = Tuneticksperquarter;
constexpr std::uint32_t Bar = 4 * Beat;

enum Channel { Melody = 0, Pad = 1, Arpeggio = 2, Bass = 3, Drums = 9 };

struct Chord {
    int bassRoot;                // MIDI key of the bass root, octave 2
    std::array<int, 3> voicing;  // close voicing around middle C
};

// Chord symbols used by the progression.
constexpr Chord Am{45, {57, 60, 64}};
constexpr Chord F{41, {57, 60, 65}};
constexpr Chord C{48, {55, 60, 64}};
constexpr Chord G{43, {55, 59, 62}};
constexpr Chord E{40, {56, 59, 64}};
constexpr Chord Em{40, {55, 59, 64}};
constexpr Chord Dm{38, {57, 62, 65}};

constexpr std::array<Chord, Tunebars> Progression{
    Am, F, C, G, Am, F, G, E,        // A
    F, G, Em, Am, Dm, G, C, E,       // B
    Am, F, C, G, Am, F, E, E,        // A'
};

struct Tone {
    int key;      // 0 is a rest
    double beats;
};

using Phrase = std::initializer_list<Tone>;

// Note names as keys; sharps written with an s.
constexpr int B4 = 71, A4 = 69, Gs4 = 68, C5 = 72, D5 = 74, E5 = 76, F5 = 77, G5 = 79, Gs5 = 80, A5 = 81,
              B5 = 83, C6 = 84, D6 = 86, E6 = 88;

const std::array<Phrase, Tunebars> Tunemelody{
    // A
    Phrase{{A4, .5}, {C5, .5}, {E5, 1}, {D5, .5}, {C5, .5}, {E5, 1}},
    Phrase{{F5, 1.5}, {E5, .5}, {D5, 1}, {C5, 1}},
    Phrase{{E5, .5}, {G5, .5}, {C6, 1}, {B5, .5}, {A5, .5}, {G5, 1}},
    Phrase{{D5, 1.5}, {E5, .5}, {D5, 1}, {B4, 1}},
    Phrase{{A4, .5}, {C5, .5}, {E5, 1}, {A5, 1}, {G5, .5}, {E5, .5}},
    Phrase{{F5, 1}, {A5, 1}, {G5, .5}, {F5, .5}, {E5, 1}},
    Phrase{{D5, 1}, {G5, 1}, {F5, .5}, {E5, .5}, {D5, 1}},
    Phrase{{B4, 1}, {E5, 1}, {Gs5, 1.5}, {0, .5}},
    // B
    Phrase{{A5, 2}, {G5, 1}, {F5, 1}},
    Phrase{{G5, 2}, {F5, 1}, {D5, 1}},
    Phrase{{E5, 1}, {G5, 1}, {B5, 1}, {G5, 1}},
    Phrase{{A5, 3}, {0, .5}, {E5, .5}},
    Phrase{{F5, 1}, {A5, 1}, {D6, 1.5}, {C6, .5}},
    Phrase{{B5, 1}, {G5, 1}, {D5, 1}, {G5, 1}},
    Phrase{{E5, 1}, {G5, 1}, {C6, 1}, {E6, 1}},
    Phrase{{B5, 2}, {Gs5, 1}, {E5, 1}},
    // A'
    Phrase{{A4, .5}, {C5, .5}, {E5, 1}, {D5, .5}, {C5, .5}, {E5, 1}},
    Phrase{{F5, 1.5}, {E5, .5}, {D5, 1}, {C5, 1}},
    Phrase{{E5, .5}, {G5, .5}, {C6, 1}, {B5, .5}, {A5, .5}, {G5, 1}},
    Phrase{{D5, 1.5}, {E5, .5}, {D5, 1}, {B4, 1}},
    Phrase{{A4, .5}, {C5, .5}, {E5, 1}, {A5, 1}, {G5, .5}, {E5, .5}},
    Phrase{{F5, 1}, {A5, 1}, {G5, .5}, {F5, .5}, {E5, 1}},
    Phrase{{B4, .5}, {D5, .5}, {E5, 1}, {Gs5, 1}, {B5, 1}},
    Phrase{{A5, 1}, {Gs5, 1}, {E5, 1}, {B4, .5}, {Gs4, .5}},
};

std::uint32_t ticks(double beats) { return static_cast<std::uint32_t>(beats * Beat + 0.5); }

Miditrack conductor()
{
    Miditrack t;
    t.name("Gyrell");
    t.tempo(0, Tunetempo);
    t.timeSignature(0, 4, 2);
    return t;
}

void setup(Miditrack& t, int channel, int program, int volume, int pan, int reverb)
{
    if (channel != Drums)
        t.program(channel, 0, program);
    t.controller(channel, 0, 7, volume);
    t.controller(channel, 0, 10, pan);
    t.controller(channel, 0, 91, reverb);
    t.controller(channel, 0, 93, 0);
}

Miditrack melody()
{
    Miditrack t;
    t.name("Melody");
    setup(t, Melody, 73, 100, 64, 50);   // flute
    for (int bar = 0; bar < Tunebars; ++bar) {
        double beat = 0;
        for (const Tone& tone : Tunemelody[bar]) {
            if (tone.key != 0) {
                const bool downbeat = beat == 0 || beat == 2;
                // Slightly detached so repeated keys speak; long notes held almost to the end.
                const double held = tone.beats - (tone.beats <= .5 ? .08 : .12);
                t.note(Melody, bar * Bar + ticks(beat), ticks(held), tone.key, downbeat ? 100 : 88);
            }
            beat += tone.beats;
        }
    }
    return t;
}

Miditrack pad()
{
    Miditrack t;
    t.name("Strings");
    setup(t, Pad, 48, 70, 44, 70);   // string ensemble
    for (int bar = 0; bar < Tunebars; ++bar)
        for (int key : Progression[bar].voicing)
            t.note(Pad, bar * Bar, Bar - 10, key, 62);
    return t;
}

// Broken chords in eighths from the B section on: the first section stays plain so the tune breathes.
Miditrack arpeggio()
{
    Miditrack t;
    t.name("Arpeggio");
    setup(t, Arpeggio, 11, 68, 88, 60);   // vibraphone
    constexpr std::array<int, 8> Pattern{0, 1, 2, 3, 4, 3, 2, 1};
    for (int bar = 8; bar < Tunebars; ++bar) {
        const auto& v = Progression[bar].voicing;
        const std::array<int, 5> keys{v[0] + 12, v[1] + 12, v[2] + 12, v[0] + 24, v[1] + 24};
        for (int step = 0; step < 8; ++step)
            t.note(Arpeggio, bar * Bar + step * Beat / 2, Beat / 2 - 20, keys[Pattern[step]],
                   step % 2 == 0 ? 74 : 60);
    }
    return t;
}

Miditrack bass()
{
    Miditrack t;
    t.name("Bass");
    setup(t, Bass, 33, 100, 64, 20);   // fingered bass
    for (int bar = 0; bar < Tunebars; ++bar) {
        const int root = Progression[bar].bassRoot;
        const int next = Progression[(bar + 1) % Tunebars].bassRoot;
        const std::uint32_t at = bar * Bar;
        t.note(Bass, at, Beat - 30, root, 104);
        t.note(Bass, at + ticks(1.5), Beat / 2 - 30, root, 84);
        t.note(Bass, at + 2 * Beat, Beat - 30, root + 7, 96);
        t.note(Bass, at + 3 * Beat, Beat / 2 - 30, root + 12, 88);
        // A passing note a semitone or a step away from the next root.
        const int approach = next > root ? next - 1 : next + (next == root ? 2 : 1);
        t.note(Bass, at + ticks(3.5), Beat / 2 - 30, approach, 84);
    }
    return t;
}

constexpr int Kick = 36, Snare = 38, Closedhat = 42, Openhat = 46, Crash = 49, Lowtom = 45, Midtom = 47,
              Hightom = 50;

Miditrack drums()
{
    Miditrack t;
    t.name("Drums");
    setup(t, Drums, 0, 96, 64, 30);
    constexpr std::uint32_t Hit = 60;
    for (int bar = 0; bar < Tunebars; ++bar) {
        const std::uint32_t at = bar * Bar;
        const bool fillBar = bar % 8 == 7;
        if (bar % 8 == 0)
            t.note(Drums, at, Hit, Crash, 92);
        t.note(Drums, at, Hit, Kick, 110);
        t.note(Drums, at + 2 * Beat, Hit, Kick, 104);
        if (bar % 2 == 1)
            t.note(Drums, at + ticks(2.5), Hit, Kick, 84);
        t.note(Drums, at + Beat, Hit, Snare, 96);
        for (int eighth = 0; eighth < 8; ++eighth) {
            if (fillBar && eighth >= 6)
                break;
            const bool open = bar % 4 == 3 && eighth == 7;
            t.note(Drums, at + eighth * Beat / 2, Hit, open ? Openhat : Closedhat, eighth % 2 == 0 ? 78 : 58);
        }
        if (!fillBar) {
            t.note(Drums, at + 3 * Beat, Hit, Snare, 100);
        } else {
            // Sixteenths down the toms in the last beat, into the next downbeat.
            constexpr std::array<int, 4> Fill{Snare, Hightom, Midtom, Lowtom};
            for (int i = 0; i < 4; ++i)
                t.note(Drums, at + 3 * Beat + i * Beat / 4, Hit, Fill[i], 80 + 6 * i);
        }
    }
    return t;
}

}  // namespace

std::vector<Miditrack> composeTune()
{
    std::vector<Miditrack> tracks{conductor(), melody(), pad(), arpeggio(), bass(), drums()};
    for (auto& t : tracks)
        t.end(Tunebars * Bar);
    return tracks;
}

}  // namespace gyrell::soundgen
