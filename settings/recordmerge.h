// SPDX-License-Identifier: GPL-3.0-or-later
// How a save folds this copy's record into what another copy of the game may have written in the meantime.
#pragma once

#include "prefsdata.h"

namespace gyrell {

// The record to write when `disk` is what the file holds now, `known` what this copy last loaded from it or
// saved to it, and `mine` this copy's record now:
// - the preferences and the style are mine;
// - each table is the one on disk with the entries this copy added since `known` entered as the high-score
//   insertion would enter them now (above equal points, the top five kept), so nothing is counted twice;
// - the play time is the disk's plus this copy's share since `known`.
// Where the disk still holds what this copy knew, mine is taken byte for byte.
Prefsdata Mergerecord(const Prefsdata& disk, const Prefsdata& known, const Prefsdata& mine);

Highscoretable Mergetable(const Highscoretable& disk, const Highscoretable& known, const Highscoretable& mine);

double Mergeplaytime(double disk, double known, double mine);

}  // namespace gyrell
