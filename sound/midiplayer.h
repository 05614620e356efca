// SPDX-License-Identifier: GPL-3.0-or-later
// The tune's player: a FluidSynth MIDI player whose synthesiser the device's callback renders.
#pragma once

#include "audiodevice.h"
#include "player.h"

#include <cstdint>
#include <span>
#include <string>
#include <vector>

struct _fluid_hashtable_t;
struct _fluid_synth_t;
struct _fluid_player_t;

namespace gyrell {

// Debian's timgm6mb-soundfont, by its own name: the default-GM link may point at a soundfont that
// takes ten times as long to load.
inline constexpr const char* Generalmidisoundfont = "/usr/share/sounds/sf2/TimGM6mb.sf2";

// Position and Length count MIDI ticks; Length comes from reading the file ourselves.
class Midiplayer final : public Flaggedplayer, private Voice {
public:
    // Throws MediaError naming the file when the bytes are not a complete MIDI file or the
    // soundfont cannot be loaded.
    Midiplayer(Audiodevice& device, const std::string& name, std::span<const std::uint8_t> bytes, float gain,
               const std::string& soundfont = Generalmidisoundfont);
    ~Midiplayer() override;
    Midiplayer(const Midiplayer&) = delete;
    Midiplayer& operator=(const Midiplayer&) = delete;

    void Play() override;
    void Stop() override;
    void Rewind() override;
    std::int64_t Position() override;
    std::int64_t Length() override;
    void Close() override;

private:
    bool render(float* mix, int frames) override;
    std::int64_t tickNow() const;   // the player's tick, within 0..Length
    void halt();
    void release();

    Audiodevice& device_;
    std::int64_t length_ = 0;
    float gain_;
    std::vector<float> ahead_;   // rendered by the synthesiser, frames aheadAt_..aheadEnd_ not yet mixed
    // Shared with the audio thread, under the device lock.
    _fluid_hashtable_t* settings_ = nullptr;
    _fluid_synth_t* synth_ = nullptr;
    _fluid_player_t* player_ = nullptr;
    bool playing_ = false;
    bool rewound_ = false;      // a seek to 0 that the player takes only at its next render
    int fadeLeft_ = 0;          // frames of the fade-out after Stop
    int aheadAt_ = 0;
    int aheadEnd_ = 0;
};

}  // namespace gyrell
