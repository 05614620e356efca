// SPDX-License-Identifier: GPL-3.0-or-later
// The position model follows what the game relies on: Play at the end rewinds only with AutoRewind.
#include "recordingplayer.h"

#include <algorithm>

namespace gyrell::testing {

void Recordingplayer::Play()
{
    note("Play");
    if (position == length) {
        if (!autoRewind)
            return;
        position = 0;
    }
    playing = true;
}

void Recordingplayer::advance(std::int64_t by)
{
    if (!playing)
        return;
    position = std::min(length, position + by);
    if (position == length)
        playing = false;
}

}  // namespace gyrell::testing
