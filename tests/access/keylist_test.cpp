// SPDX-License-Identifier: GPL-3.0-or-later
// The key table's spoken form: the key list a screen reader has always heard, byte for byte, though the
// window that shows the keys reads the same table and adds rows of its own.
#include <gtest/gtest.h>

#include "keylist.h"

namespace gyrell::testing {
namespace {

TEST(Keylist, theSpokenListIsTheOneAScreenReaderHeardBeforeTheTable)
{
    EXPECT_EQ(spokenKeys(),
              "Arrow keys move between launchers, Space or Enter fires. Home and End go to the ends of the side, "
              "Page Up and Page Down to the same number on the side before or after, O to the launcher opposite, "
              "and a number from 1 to 16 (0 for 10) to that launcher on the side. S: status, L: the line in front "
              "of the launcher, B: the blocks row by row, Q: the coming blocks, R: say the last thing again, C: "
              "what changed since the last C, K: the column where the shot would land, A: the cells around it, W: "
              "the ring's shape. F1: help. With a game pad: the d-pad or the left stick moves between launchers, "
              "A fires, the shoulder buttons are Page Up and Page Down, the triggers Home and End, Start opens the "
              "Game menu and Back the View menu; in boxes the d-pad moves, A presses and B is Escape.");
}

}  // namespace
}  // namespace gyrell::testing
