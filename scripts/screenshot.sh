#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Makes the picture at the top of the README: the installed game started by its launcher for a new player
# under an X server of its own, a strategic game with a few blocks fired, the window cut out with its frame.
# Usage: screenshot.sh <build directory> <output .png>
set -euo pipefail

build="$(cd "$1" && pwd)"
out="$(realpath -m "$2")"
work="$(mktemp -d)"
shots="$work"
here="$(cd "$(dirname "$0")" && pwd)"
# shellcheck source=../tests/support/xsession.sh
source "$here/../tests/support/xsession.sh"

cmake --install "$build" --prefix "$work/prefix" >/dev/null
export HOME="$work/home"
unset XDG_DATA_HOME
mkdir -p "$HOME"
xsession 471 540

noboxes() { ! boxwindow; }
closebox() {
  xdotool windowactivate --sync "$(boxwindow)" key --clearmodifiers Return
  waitfor 50 noboxes || fail "a box stays open"
}

# A first start leaves the settings file behind (after the no-file notice and the play-time message); the
# second plays the strategic style, whose board is fuller and whose level does not end after a few launches.
"$work/prefix/bin/gyrell" &
pids+=($!)
waitfor 150 boxwindow || fail "no notice at the first start"
closebox
waitfor 100 mainwindow || fail "no main window"
xdotool windowactivate --sync "$(mainwindow)" key --clearmodifiers ctrl+q
waitfor 50 boxwindow || fail "no play-time message"
closebox
waitfor 100 bash -c "! kill -0 ${pids[-1]}" || fail "the game does not end"
cfg="$HOME/.local/share/gyrell/gyrell.cfg"
printf '\x01\x00\x00\x00' | dd of="$cfg" bs=1 seek=16 conv=notrunc status=none

"$work/prefix/bin/gyrell" &
pids+=($!)
waitfor 150 mainwindow || fail "no main window at the second start"
main="$(mainwindow)"
xdotool windowactivate --sync "$main"
geometry "$main"
top=$((Y + HEIGHT - 400))

# A few launches from all four sides, so the board shows blocks that have flown, landed and changed colour.
for launcher in "0 7" "17 9" "8 0" "9 17" "0 10" "17 6" "11 0"; do
  read -r c r <<<"$launcher"
  xdotool mousemove $((X + 30 + 20 * c)) $((top + 30 + 20 * r)) click 1
  sleep 0.6
done
xdotool mousemove $((X + 700)) $((Y + 200))
sleep 0.5
boxwindow >/dev/null && fail "a message box came up during the launches; run again"

eval "$(xprop -id "$main" _NET_FRAME_EXTENTS | sed -E 's/.*= ([0-9]+), ([0-9]+), ([0-9]+), ([0-9]+)/FL=\1 FR=\2 FT=\3 FB=\4/')"
shot screen
mkdir -p "$(dirname "$out")"
convert "$shots/screen.png" -crop "$((WIDTH + FL + FR))x$((HEIGHT + FT + FB))+$((X - FL))+$((Y - FT))" +repage \
  -strip "$out"
echo "wrote $out"
