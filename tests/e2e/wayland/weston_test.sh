#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The game as a native Wayland client of weston nested in Xvfb, where Qt draws the title bar itself: every
# one of its buttons is clicked, and the game still quits normally with its file saved.
# Usage: weston_test.sh <gyrell binary> <sounds directory> [screenshot directory]
# shellcheck source=../../support/testlib.sh
source "$(dirname "$0")/../../support/testlib.sh"
game="$(realpath "$1")"
sounds="$(realpath "$2")"
screenshots "${3:-}"
# shellcheck source=common.sh
source "$here/common.sh"
# Each script has a range of its own (the X server claims its number in any case).
xsession 371 440

step "the reference picture under X11"
x11reference

step "weston inside the X server"
export XDG_RUNTIME_DIR="$work/runtime"
mkdir -m 700 "$XDG_RUNTIME_DIR"
weston --backend=x11-backend.so --width=900 --height=680 --socket=wayland-gyrell --idle-time=0 --no-config \
  >"$work/weston.log" 2>&1 &
pids+=($!)
waitfor 200 test -S "$XDG_RUNTIME_DIR/wayland-gyrell" || fail "weston did not start: $(cat "$work/weston.log")"
waitfor 100 bash -c 'xdotool search --onlyvisible --class Weston | grep -q .' || fail "no weston window"
westonwin="$(xdotool search --onlyvisible --class Weston | head -1)"
xdotool windowactivate --sync "$westonwin"
# The pointer starts inside weston's window, whose X11 backend takes no motion until it has seen the pointer
# come in: it goes out first, so that the first button click lands where it is aimed.
xdotool mousemove 0 0

dir="$(gamedir weston)"
(cd "$dir" && WAYLAND_DISPLAY=wayland-gyrell QT_QPA_PLATFORM=wayland exec "$game" 2>"$work/game.log") &
gamepid=$!
pids+=($gamepid)

alive() { kill -0 "$gamepid" 2>/dev/null || fail "the game ended after $1: $(cat "$work/game.log")"; }
# Waits for the playfield to show in full, drawn as under X11.
showsup() {
  local i
  for ((i = 0; i < 50; i++)); do
    shot "$1"
    if findpicture "$shots/$1.png" && [ "$DIFFER" -eq 0 ]; then return 0; fi
    sleep 0.2
  done
  fail "$2"
}
# Qt's title bar: 30 pixels high over the 3-pixel border, minimize, maximize and close at its right end;
# the menu bar lies between it and the picture.
titlebutton() {
  local x
  case "$1" in
    minimize) x=579 ;;
    maximize) x=602 ;;
    close) x=624 ;;
  esac
  xdotool mousemove $((PX + x)) $((PY - 34)) click 1
}

showsup 01-weston "the game does not show under weston"

# Maximized, the title bar spans weston's screen under its panel: the restore button sits at its right end.
restorebutton() {
  geometry "$westonwin"
  xdotool mousemove $((X + WIDTH - 40)) $((Y + 46)) click 1
}

step "maximize: the picture grows with the window, and the restore button gives the window back"
for round in 1 2; do
  titlebutton maximize
  sleep 1.5
  alive "the maximize button"
  shot "02-maximized-$round"
  findpicture "$shots/02-maximized-$round.png" && [ "$DIFFER" -eq 0 ] && fail "the maximized window keeps its size"
  restorebutton
  sleep 1.5
  alive "the restore button"
  showsup "02-restored-$round" "the window is not back at its size after the restore button"
done

step "minimize: the window goes, and comes back with the window switcher"
titlebutton minimize
gone() { shot 03-minimized; ! findpicture "$shots/03-minimized.png"; }
waitfor 30 gone || fail "the window stays on screen after the minimize button"
alive "the minimize button"
xdotool key --clearmodifiers super+Tab
sleep 0.5
xdotool key --clearmodifiers super
showsup 04-restored "the window does not come back after the minimize button"

step "close: the play-time message, then the file"
titlebutton close
sleep 1.5
alive "the close button"
shot 05-playtime
xdotool key --clearmodifiers Return
waitfor 100 bash -c "! kill -0 $gamepid" || fail "the game does not end after the close button"
wait "$gamepid" || fail "the game ended with status $? after the close button: $(cat "$work/game.log")"
[ "$(stat -c %s "$dir/gyrell.cfg")" -eq 1300 ] || fail "gyrell.cfg is not 1300 bytes"
[ "$(field32 "$dir/gyrell.cfg" 4)" -eq 1 ] || fail "the saved starting level is not 1"

echo "PASS (screenshots in $shots)"
