#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Full screen on a real X server with openbox and a screen of the size given (1280x800: the 2x picture edge
# to edge; 1920x1080: 2.7x, centred): the screenshot against the game's own picture, a click, the way back.
# Usage: fullscreen_x11.sh <fullscreen_tests program> <width>x<height> [screenshot folder]
source "$(dirname "$0")/../support/testlib.sh"
program="$1"
size="$2"
screenshots "${3:-}"

xscreen="${size}x24"
xsession 1121 1180
export QT_QPA_PLATFORM=xcb
mkdir -p "$work/config"
step "full screen at $size"
(XDG_CONFIG_HOME="$work/config" FULLSCREEN_SHOTS="$shots" "$program" onTheXServerFullScreenIsTheWholeCellPictureCentred) ||
  fail "full screen at $size"
echo "PASS"
