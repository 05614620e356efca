#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The game as a native Wayland client of a headless sway: its app id, the playfield against the X11 picture
# of the same settings at output scales 1 and 2, a click and a key that each fire a launcher, F1, Ctrl+P,
# and Ctrl+Q with its box, ending with status 0 and the file saved.
# Usage: sway_test.sh <gyrell binary> <sounds directory> <virtual pointer program> [screenshot directory]
# shellcheck source=../../support/testlib.sh
source "$(dirname "$0")/../../support/testlib.sh"
game="$(realpath "$1")"
sounds="$(realpath "$2")"
pointer="$(realpath "$3")"
screenshots "${4:-}"
# shellcheck source=common.sh
source "$here/common.sh"
# Each script has a range of its own (the X server claims its number in any case).
xsession 301 370

step "the reference picture under X11"
x11reference
unset DISPLAY

step "a headless sway"
# sway will not run as root: as root it runs as nobody, with a runtime folder of its own that only it
# may enter (the game, as root, connects all the same).
chmod 711 "$work"
swaydir="$work/sway"
mkdir -m 755 "$swaydir"
export XDG_RUNTIME_DIR="$swaydir/runtime"
mkdir -m 700 "$XDG_RUNTIME_DIR"
cat >"$swaydir/config" <<'CONFIG'
xwayland disable
output HEADLESS-1 resolution 1920x1200 scale 1
# The game's window may be maximised, so sway would tile it; it floats here, to be moved and measured.
for_window [app_id="^io.github.gyrell.Gyrell$"] floating enable
CONFIG
chmod 644 "$swaydir/config"
asuser=()
if [ "$(id -u)" -eq 0 ]; then
  chown nobody:nogroup "$XDG_RUNTIME_DIR"
  asuser=(setpriv --reuid=nobody --regid=nogroup --clear-groups)
fi
env -i PATH="$PATH" HOME="$swaydir" XDG_RUNTIME_DIR="$XDG_RUNTIME_DIR" WLR_BACKENDS=headless \
  WLR_LIBINPUT_NO_DEVICES=1 WLR_RENDERER=pixman "${asuser[@]}" sway -c "$swaydir/config" >"$work/sway.log" 2>&1 &
pids+=($!)
waitfor 200 bash -c "ls '$XDG_RUNTIME_DIR'/sway-ipc.*.sock" || fail "sway did not start: $(tail -5 "$work/sway.log")"
SWAYSOCK="$(ls "$XDG_RUNTIME_DIR"/sway-ipc.*.sock)"
export SWAYSOCK
export WAYLAND_DISPLAY
WAYLAND_DISPLAY="$(cd "$XDG_RUNTIME_DIR" && ls wayland-* | grep -v lock | head -1)"

# A pointer and a keyboard, both plugged in for the whole session: every keyboard that comes and goes
# takes the focus with it, and the game pauses while it is not the active window.
"$pointer" >"$work/pointer.out" 2>&1 &
pids+=($!)
waitfor 100 grep -q ready "$work/pointer.out" || fail "no virtual pointer: $(cat "$work/pointer.out")"
wtype -s 1800000 &
pids+=($!)

dir="$(gamedir sway)"
# With the protocol logged, to see which surface the ticks go to.
(cd "$dir" && QT_QPA_PLATFORM=wayland WAYLAND_DEBUG=client exec "$game" 2>"$work/game.log") &
gamepid=$!
pids+=($gamepid)

alive() { kill -0 "$gamepid" 2>/dev/null || fail "the game ended after $1: $(grep -v '^\[' "$work/game.log" | tail -20)"; }
swayshot() { grim "$shots/$1.png"; }
# Waits for the playfield to show at a scale, drawn as under X11 on its static regions.
showsup() {
  local i
  for ((i = 0; i < 50; i++)); do
    swayshot "$1"
    if findpicture "$shots/$1.png" "$2" && [ "$DIFFER" -eq 0 ]; then return 0; fi
    sleep 0.2
  done
  fail "$3 (last found: ${PX:-none} ${PY:-} differing ${DIFFER:-})"
}
# The titles of the game's windows that sway shows.
titles() { swaymsg -t get_tree | python3 -c '
import json, sys
def walk(n):
    if n.get("app_id") == "io.github.gyrell.Gyrell" and n.get("visible"): print(n.get("name"))
    for c in n.get("nodes", []) + n.get("floating_nodes", []): walk(c)
walk(json.load(sys.stdin))'; }
key() { wtype "$@"; sleep 0.5; }

step "the window, its app id and the playfield at scale 1"
waitfor 150 bash -c "swaymsg -t get_tree | grep -q '\"app_id\": \"io.github.gyrell.Gyrell\"'" ||
  fail "no window with the app id io.github.gyrell.Gyrell"
showsup 01-scale1 1 "the playfield at scale 1 differs from the X11 picture"

step "the ticks go to the playfield's own subsurface, in small commits without frame callbacks"
# Qt's repaint of the window would ask the compositor for a frame callback at every commit.
grep -q 'wl_subcompositor@[0-9]*\.get_subsurface' "$work/game.log" || fail "the game made no subsurface"
from=$(wc -l <"$work/game.log")
sleep 2
commits=$(tail -n +"$from" "$work/game.log" | grep -c 'wl_surface@[0-9]*\.commit()' || true)
frames=$(tail -n +"$from" "$work/game.log" | grep -c 'wl_surface@[0-9]*\.frame(' || true)
[ "$commits" -ge 60 ] || fail "$commits commits in 2 s of arcade play: the ticks are not on screen"
[ "$frames" -le 5 ] || fail "$frames frame callbacks in 2 s: the ticks go through Qt's repaint"

step "a click fires a launcher"
before=$BOARD
# The left launcher of the first row with a block, in logical pixels (one per picture pixel at scale 1):
# the fired block stops in front of it or takes its place in a line.
swaymsg -q seat - cursor set $((PX + 30)) $((PY + 30 + 20 * ROW))
swaymsg -q seat - cursor press button1
swaymsg -q seat - cursor release button1
sleep 1.5
alive "the click"
showsup 02-clicked 1 "the playfield is gone after the click"
[ "$BOARD" != "$before" ] || fail "the click fired nothing: the board is unchanged"
# Away from the playfield, so that the pointer shows in no picture below.
swaymsg -q seat - cursor set 5 5

step "F1 opens the help, Ctrl+P the preferences"
key -k F1
waitfor 50 bash -c "$(declare -f titles); titles | grep -qx About" || fail "F1 shows no help"
swayshot 04-help
# Closed from the compositor, as by a title bar's close button.
swaymsg -q '[title="^About$"] kill'
waitfor 50 bash -c "$(declare -f titles); ! titles | grep -qx About" || fail "the help does not close"
key -M ctrl -k p -m ctrl
waitfor 50 bash -c "$(declare -f titles); [ \$(titles | wc -l) -ge 2 ]" || fail "Ctrl+P shows no preferences dialog"
swayshot 05-prefs
key -k Escape
waitfor 50 bash -c "$(declare -f titles); [ \$(titles | wc -l) -eq 1 ]" || fail "the preferences stay open: $(titles)"
alive "F1 and Ctrl+P"

step "the playfield at scale 2: 1280x800, the same faces"
swaymsg -q output HEADLESS-1 scale 2
# The floating window keeps its place in logical pixels, which now lie half off the screen.
swaymsg -q '[title="^The Gyrell$"] move position 0 0'
sleep 1
showsup 06-scale2 2 "the playfield at scale 2 is not the X11 picture doubled"
swaymsg -q output HEADLESS-1 scale 1
sleep 1

step "a key fires a launcher"
swayshot 07-before-key
findpicture "$shots/07-before-key.png" 1 || fail "the playfield is gone before the key"
before=$LEFT
key -k Return
# The key also shows the ring cursor's outline over a launcher, so the picture differs there.
fired() { swayshot 08-key; findpicture "$shots/08-key.png" 1 && [ "$LEFT" != "$before" ]; }
waitfor 30 fired || true
findpicture "$shots/08-key.png" 1 || fail "the playfield is gone after the key"
[ "$LEFT" != "$before" ] || fail "Return fired nothing: the blocks left stay the same"

step "Ctrl+Q: the quit box, then status 0 and the file"
key -M ctrl -k q -m ctrl
waitfor 50 bash -c "$(declare -f titles); [ \$(titles | grep -cx 'The Gyrell') -ge 2 ]" || fail "Ctrl+Q shows no box"
swayshot 09-quit
key -k Return
waitfor 100 bash -c "! kill -0 $gamepid" || fail "the game does not end after the quit box"
wait "$gamepid" || fail "the game ended with status $?: $(grep -v '^\[' "$work/game.log" | tail -20)"
[ "$(stat -c %s "$dir/gyrell.cfg")" -eq 1300 ] || fail "gyrell.cfg is not 1300 bytes"
[ "$(field32 "$dir/gyrell.cfg" 4)" -eq 1 ] || fail "the saved starting level is not 1"

echo "PASS (screenshots in $shots)"
