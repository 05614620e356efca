// SPDX-License-Identifier: GPL-3.0-or-later
// What the game does with its five players: the switches, the tune's loop, the effect requests and the
// shutdown, written against the Player interface so that a recording fake can stand in.
#pragma once

#include "frontend.h"
#include "player.h"
#include "prefsdata.h"

namespace gyrell {

struct Soundplayers {
    Player& MediaPlayer1;
    Player& Firesound;
    Player& Eliminatesound;
    Player& Nextlevelsound;
    Player& Blaatsound;
};

// Applies the Sound and Music switches. A playing effect is not stopped; music switched off keeps
// its position and carries on from there when switched on again.
void checkprefs(Soundplayers& players, const Prefsdata& prefs);

// The first step of every tick: restarts the tune once it has played to its end.
void Loopmusic(Soundplayers& players);

// Carries out one request of the rules; a request whose player is disabled does nothing at all.
void playSound(Soundplayers& players, Sound sound);

// Stops and closes every player, whatever its switch.
void shutdownSound(Soundplayers& players);

}  // namespace gyrell
