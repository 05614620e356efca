#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The real program under its own X server and window manager, driven by xdotool and read from screenshots.
# Usage: e2e_test.sh <gyrell binary> <sounds directory> [screenshot directory]
# shellcheck source=../support/testlib.sh
source "$(dirname "$0")/../support/testlib.sh"
game="$(realpath "$1")"
sounds="$(realpath "$2")"
screenshots "${3:-}"
# Each script has a range of its own (the X server claims its number in any case).
xsession 91 160

gamedir() {
  local dir="$work/$1"
  mkdir -p "$dir"
  cp "$sounds"/Gyrell1.mid "$sounds"/gyrell[1-4].wav "$dir"/
  echo "$dir"
}

# The colour at the centre of cell (column, row).
cell() { pixel $((30 + 20 * $1)) $((30 + 20 * $2)); }

# Closes the box on top by pressing Enter in it, then waits for it to go.
closebox() {
  local b
  b="$(boxwindow)" || fail "no box to close"
  xdotool windowactivate --sync "$b" key --clearmodifiers Return
  waitfor 50 bash -c "! xdotool search --onlyvisible --name '^The Gyrell\$' | grep -qx $b" || fail "box $b stays open"
}

# Reads a little-endian 32-bit field of the settings file.
field32() { od -An -td4 -j "$2" -N4 "$1" | xargs; }

# ---------------------------------------------------------------------------------------------------------
step "start without a settings file: the notice comes before the main window"
dir="$(gamedir nofile)"
(cd "$dir" && exec "$game") &
gamepid=$!
pids+=($gamepid)
waitfor 100 boxwindow || fail "no notice at start"
sleep 0.3
mainwindow >/dev/null && fail "the main window shows before the notice is closed"
shot 01-notice
closebox
waitfor 100 mainwindow || fail "no main window after the notice"
main="$(mainwindow)"
xdotool windowactivate --sync "$main"
sleep 0.5
shot 02-first-arcade
# Centred on the 1024×768 screen (give or take the title bar), minimize, maximize and close.
geometry "$main"
[ $(((X + WIDTH / 2 - 512) ** 2)) -le 4 ] || fail "the window is not centred across: x $X"
[ $(((Y + HEIGHT / 2 - 384) ** 2)) -le 900 ] || fail "the window is not centred down: y $Y"
actions="$(xprop -id "$main" _NET_WM_ALLOWED_ACTIONS)"
grep -q MINIMIZE <<<"$actions" || fail "the window cannot be minimized"
grep -q CLOSE <<<"$actions" || fail "the window cannot be closed"
grep -q MAXIMIZE_HORZ <<<"$actions" || fail "the window cannot be maximized"

step "quit with Ctrl+Q: the play-time message, then the file"
xdotool windowactivate --sync "$main" key --clearmodifiers ctrl+q
waitfor 50 boxwindow || fail "no play-time message after Ctrl+Q"
shot 03-playtime
closebox
waitfor 100 bash -c "! kill -0 $gamepid" || fail "the game does not end after the quit"
wait "$gamepid" || fail "the game ended with status $?"
[ "$(stat -c %s "$dir/gyrell.cfg")" -eq 1300 ] || fail "gyrell.cfg is not 1300 bytes"
[ "$(field32 "$dir/gyrell.cfg" 4)" -eq 1 ] || fail "the saved starting level is not the default 1"
[ "$(field32 "$dir/gyrell.cfg" 16)" -eq 0 ] || fail "the saved style is not the default arcade"
[ "$(od -An -tu1 -j 1 -N2 "$dir/gyrell.cfg" | xargs)" = "0 0" ] || fail "sound and music are not off"

# ---------------------------------------------------------------------------------------------------------
step "start with a strategic settings file: the first screen"
dir="$(gamedir strategic)"
cp "$work/nofile/gyrell.cfg" "$dir/gyrell.cfg"
printf '\x01\x00\x00\x00' | dd of="$dir/gyrell.cfg" bs=1 seek=16 conv=notrunc status=none
(cd "$dir" && exec "$game") &
gamepid=$!
pids+=($gamepid)
waitfor 100 mainwindow || fail "no main window with a settings file"
boxwindow >/dev/null && fail "a box shows at start although the file is there"
main="$(mainwindow)"
xdotool windowactivate --sync "$main"
sleep 0.5
shot 04-first-strategic
picture "$main" 04-first-strategic

# The colour-cycle legend: eleven tiles 1..6, 1..5, six distinct colours.
colours=()
for k in 0 1 2 3 4 5; do colours+=("$(pixel $((410 + 20 * k)) 30)"); done
for k in 0 1 2 3 4; do
  [ "$(pixel $((410 + 20 * (k + 6))) 30)" = "${colours[$k]}" ] || fail "legend tile $((k + 6)) differs from tile $k"
done
[ "$(printf '%s\n' "${colours[@]}" | sort -u | wc -l)" -eq 6 ] || fail "the legend does not show six colours"
colourindex() {
  local k
  for k in 0 1 2 3 4 5; do [ "$1" = "${colours[$k]}" ] && { echo "$k"; return 0; }; done
  return 1
}

# The launcher ring: 68 squares of one colour that is none of the block colours.
launcher="$(cell 0 0)"
colourindex "$launcher" >/dev/null && fail "launchers look like blocks"
for i in $(seq 0 17); do
  for c in "0 $i" "17 $i" "$i 0" "$i 17"; do
    [ "$(cell $c)" = "$launcher" ] || fail "launcher ($c) is $(cell $c), not $launcher"
  done
done

# The strategic board: the 32-block checkerboard of columns and rows 5..12, everything else empty.
empty="$(cell 1 1)"
blocks=0
for c in $(seq 1 16); do
  for r in $(seq 1 16); do
    colour="$(cell "$c" "$r")"
    if [ "$c" -ge 5 ] && [ "$c" -le 12 ] && [ "$r" -ge 5 ] && [ "$r" -le 12 ] && [ $(((c + r) % 2)) -eq 0 ]; then
      colourindex "$colour" >/dev/null || fail "cell ($c, $r) holds no block: $colour"
      blocks=$((blocks + 1))
    else
      [ "$colour" = "$empty" ] || fail "cell ($c, $r) is not empty: $colour"
    fi
  done
done
[ "$blocks" -eq 32 ] || fail "$blocks blocks instead of 32"

# The queue column: ten upcoming blocks at x 600..620.
queue=()
for s in $(seq 1 10); do
  colour="$(pixel 610 $((110 + 20 * s)))"
  colourindex "$colour" >/dev/null || fail "queue slot $s shows no block: $colour"
  queue+=("$colour")
done

step "fire one block from the left launcher of row 5 and see it arrive"
hit_before="$(colourindex "$(cell 5 5)")"
geometry "$main"
xdotool mousemove $((X + 30)) $((Y + HEIGHT - 400 + 130)) click 1
# Landed: the block rests in front of the one it hit, which has taken the next colour.
landed() {
  shot 05-fired
  picture "$main" 05-fired
  colourindex "$(cell 4 5)" >/dev/null && [ "$(colourindex "$(cell 5 5)")" -eq $(((hit_before + 1) % 6)) ]
}
waitfor 30 landed || true
colourindex "$(cell 4 5)" >/dev/null || fail "the fired block did not come to rest in front of the first block"
[ "$(colourindex "$(cell 5 5)")" -eq $(((hit_before + 1) % 6)) ] || fail "the hit block did not take the next colour"
for c in $(seq 6 12); do
  [ "$(cell "$c" 5)" = "$empty" ] || [ $(((c + 5) % 2)) -eq 0 ] || fail "cell ($c, 5) changed"
done
for s in $(seq 1 9); do
  [ "$(pixel 610 $((110 + 20 * s)))" = "${queue[$s]}" ] || fail "the queue did not move up at slot $s"
done

step "quit with the window's close button"
eval "$(xprop -id "$main" _NET_FRAME_EXTENTS | sed -E 's/.*= ([0-9]+), ([0-9]+), ([0-9]+), ([0-9]+)/FL=\1 FR=\2 FT=\3 FB=\4/')"
geometry "$main"
# Openbox's close button sits at the right end of the title bar.
xdotool mousemove $((X + WIDTH + FR - 12)) $((Y - FT / 2)) click 1
waitfor 50 boxwindow || fail "no play-time message after the close button"
shot 06-close-playtime
closebox
waitfor 100 bash -c "! kill -0 $gamepid" || fail "the game does not end after the close button"
wait "$gamepid" || fail "the game ended with status $?"
[ "$(stat -c %s "$dir/gyrell.cfg")" -eq 1300 ] || fail "gyrell.cfg is not 1300 bytes after the close button"
[ "$(field32 "$dir/gyrell.cfg" 16)" -eq 1 ] || fail "the saved style is not strategic"

# ---------------------------------------------------------------------------------------------------------
step "start without the sound files: an error box, no main window, a failing exit status"
dir="$work/nosounds"
mkdir -p "$dir"
(cd "$dir" && exec "$game") &
gamepid=$!
pids+=($gamepid)
waitfor 100 boxwindow || fail "no error box without the sound files"
mainwindow >/dev/null && fail "a main window shows without the sound files"
shot 07-media-error
closebox
waitfor 100 bash -c "! kill -0 $gamepid" || fail "the game does not end after the media error"
if wait "$gamepid"; then fail "the game ended with status 0 after the media error"; fi
[ ! -e "$dir/gyrell.cfg" ] || fail "a settings file was written after the media error"

# ---------------------------------------------------------------------------------------------------------
# Each of these once crashed (too large), hung (a pipe) or ate memory (endless) instead of the error box.
for fault in large pipe endless; do
  step "start with a sound file that cannot be a sound ($fault): an error box, no main window, status 1"
  dir="$(gamedir "fault-$fault")"
  case $fault in
    large) truncate -s 4G "$dir/gyrell1.wav" ;;
    pipe) rm "$dir/gyrell2.wav" && mkfifo "$dir/gyrell2.wav" ;;
    endless) ln -sf /dev/zero "$dir/gyrell3.wav" ;;
  esac
  (cd "$dir" && exec "$game") &
  gamepid=$!
  pids+=($gamepid)
  waitfor 100 boxwindow || fail "no error box for the $fault sound file"
  mainwindow >/dev/null && fail "a main window shows with the $fault sound file"
  shot "08-media-error-$fault"
  closebox
  waitfor 100 bash -c "! kill -0 $gamepid" || fail "the game does not end after the $fault sound file"
  status=0
  wait "$gamepid" || status=$?
  [ "$status" -eq 1 ] || fail "the game ended with status $status after the $fault sound file"
done

echo "PASS (screenshots in $shots)"
