// SPDX-License-Identifier: GPL-3.0-or-later
// The players are members built in the order of the files, so a failing file leaves nothing open.
#include "soundboard.h"

namespace gyrell {

namespace {

// The tune sits under the effects; the limiter catches what the sums still push over.
constexpr float Musicgain = 3.0f;
constexpr float Effectgain = 0.8f;

}  // namespace

Soundboard::Soundboard() : Soundboard(Directoryreader{}) {}

Soundboard::Soundboard(const Soundfilereader& files, std::filesystem::path tuneCache)
    : audio_(Audiodevice::Start::Background),
      MediaPlayer1(audio_, "Gyrell1.mid", files.read("Gyrell1.mid"), Musicgain, Generalmidisoundfont,
                   std::move(tuneCache)),
      Firesound(audio_, "gyrell1.wav", files.read("gyrell1.wav"), Effectgain),
      Eliminatesound(audio_, "gyrell2.wav", files.read("gyrell2.wav"), Effectgain),
      Nextlevelsound(audio_, "gyrell3.wav", files.read("gyrell3.wav"), Effectgain),
      Blaatsound(audio_, "gyrell4.wav", files.read("gyrell4.wav"), Effectgain)
{
    MediaPlayer1.setAutoRewind(false);
    // After the waves, which SDL decodes on this thread.
    audio_.open();
}

Soundboard::~Soundboard() = default;

// The device opens while the window is built; the first call that plays or asks takes it over.
void Soundboard::checkprefs(const Prefsdata& prefs)
{
    audio_.settle();
    gyrell::checkprefs(players_, prefs);
}

void Soundboard::Loopmusic()
{
    audio_.settle();
    gyrell::Loopmusic(players_);
}

void Soundboard::request(Sound sound)
{
    audio_.settle();
    playSound(players_, sound);
}

void Soundboard::shutdown()
{
    audio_.settle();
    shutdownSound(players_);
}

bool Soundboard::tellNoDevice(const Prefsdata& prefs)
{
    audio_.settle();
    if (toldNoDevice_ || audio_.available() || (prefs.Sound == 0 && prefs.Music == 0))
        return false;
    toldNoDevice_ = true;
    return true;
}

}  // namespace gyrell
