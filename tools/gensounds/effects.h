// SPDX-License-Identifier: GPL-3.0-or-later
// The four sound effects, synthesised as mono float samples at 44.1 kHz.
#pragma once

#include <vector>

namespace gyrell::soundgen {

std::vector<float> launchEffect();        // gyrell1.wav: a quick rising zip, 0.2 s
std::vector<float> eliminationEffect();   // gyrell2.wav: a bright two-note chime, 0.5 s
std::vector<float> nextlevelEffect();     // gyrell3.wav: a brass-like fanfare, 1.5 s
std::vector<float> blockedEffect();       // gyrell4.wav: a dull falling buzz, 0.3 s

}  // namespace gyrell::soundgen
