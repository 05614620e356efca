// SPDX-License-Identifier: GPL-3.0-or-later
// The main window's five media players on one audio device, and the game's calls on them.
#pragma once

#include "audiodevice.h"
#include "frontend.h"
#include "mediaerror.h"
#include "midiplayer.h"
#include "prefsdata.h"
#include "say.h"
#include "soundcontrol.h"
#include "soundfiles.h"
#include "waveplayer.h"

namespace gyrell {

// Said once a run, when sound or music is switched on on a machine without a usable output.
inline constexpr const char* Nodevicenotice =
    GYRELL_NOOP("Sound", "No sound device is available, so the game is played without sound and music.");

class Soundboard {
public:
    // Opens the device and the five files, from the current working directory unless a reader is
    // given. Throws MediaError naming the file and the reason; a device that cannot be opened leaves the
    // board silent instead. The tune is kept in the cache folder when one is given.
    Soundboard();
    explicit Soundboard(const Soundfilereader& files, std::filesystem::path tuneCache = {});
    ~Soundboard();
    Soundboard(const Soundboard&) = delete;
    Soundboard& operator=(const Soundboard&) = delete;

    void checkprefs(const Prefsdata& prefs);
    void Loopmusic();
    // The device opens in the background and is taken over by the first of these calls that plays or
    // asks (the preferences at the start); musicOn alone does not wait, and takes a device still opening
    // as heard.
    // Whether the tune is switched on and heard, and so needs the ticks that loop it.
    bool musicOn() const { return MediaPlayer1.Enabled() && audio_.available(); }
    // Whether an output was opened.
    bool deviceAvailable()
    {
        audio_.settle();
        return audio_.available();
    }
    // True the first time in the run that a switch is on while there is no device: the caller then shows
    // Nodevicenotice.
    bool tellNoDevice(const Prefsdata& prefs);
    void request(Sound sound);
    // Stops and closes the five players; the device goes with the board.
    void shutdown();

    // Taken over first, as every call that plays does: a device still opening would never rest.
    Audiodevice& device()
    {
        audio_.settle();
        return audio_;
    }

private:
    // Declared first, so that it is opened before the players and closed after them.
    Audiodevice audio_;

public:
    Midiplayer MediaPlayer1;
    Waveplayer Firesound;
    Waveplayer Eliminatesound;
    Waveplayer Nextlevelsound;
    Waveplayer Blaatsound;

private:
    bool toldNoDevice_ = false;
    Soundplayers players_{MediaPlayer1, Firesound, Eliminatesound, Nextlevelsound, Blaatsound};
};

}  // namespace gyrell
