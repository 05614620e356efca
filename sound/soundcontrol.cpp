// SPDX-License-Identifier: GPL-3.0-or-later
// The call sequences here are exactly those the game has always made, in their order.
#include "soundcontrol.h"

namespace gyrell {

// Turns the game's switches, ticks and sound requests into calls on the five players. It keeps no
// state of its own: each player's Enabled flag, set here from the preferences, decides whether the
// later calls do anything. The music flag also remembers the last switch position, so applying
// unchanged preferences again neither restarts nor stops the tune.
void checkprefs(Soundplayers& players, const Prefsdata& prefs)
{
    const bool sound = prefs.Sound != 0;
    players.Eliminatesound.setEnabled(sound);
    players.Firesound.setEnabled(sound);
    players.Nextlevelsound.setEnabled(sound);
    players.Blaatsound.setEnabled(sound);

    Player& music = players.MediaPlayer1;
    if (prefs.Music != 0) {
        if (!music.Enabled()) {
            music.setEnabled(true);
            music.Play();
        }
    } else if (music.Enabled()) {
        music.Stop();
        music.setEnabled(false);
    }
}

void Loopmusic(Soundplayers& players)
{
    Player& music = players.MediaPlayer1;
    if (!music.Enabled())
        return;
    const auto position = music.Position();
    const auto length = music.Length();
    // Equality is enough because Midiplayer clamps its tick: at 1030 of 1000 it answers 1000.
    // Rewind has to come first, since Soundboard turns the tune's AutoRewind off and Play alone
    // would leave it at its end.
    if (position == length) {
        music.Rewind();
        music.Play();
    }
}

void playSound(Soundplayers& players, Sound sound)
{
    switch (sound) {
    case Sound::Fire:
        if (players.Firesound.Enabled())
            players.Firesound.Play();
        break;
    case Sound::Blaat:
        if (players.Blaatsound.Enabled())
            players.Blaatsound.Play();
        break;
    case Sound::Eliminate:
        // The elimination and the next level cut the launch sound off, so the next launch starts clean.
        if (players.Eliminatesound.Enabled()) {
            players.Firesound.Stop();
            players.Firesound.Rewind();
            players.Eliminatesound.Play();
        }
        break;
    case Sound::Nextlevel:
        if (players.Nextlevelsound.Enabled()) {
            players.Firesound.Stop();
            players.Firesound.Rewind();
            players.Nextlevelsound.Play();
        }
        break;
    }
}

void shutdownSound(Soundplayers& players)
{
    // Pointers, because an initializer list cannot hold references.
    for (Player* p : {&players.MediaPlayer1, &players.Firesound, &players.Nextlevelsound, &players.Eliminatesound,
                      &players.Blaatsound}) {
        p->Stop();
        p->Close();
    }
}

}  // namespace gyrell
