#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Boxes whose windows another program destroys (XDestroyWindow, as `xdotool windowclose` does): each counts
# as closed by its close button and the game goes on. The preferences, then at Ctrl+Q the high-score name and
# the play-time box; the game must end with the file saved. Once such a box left the game deaf to everything.
# Usage: boxgone_test.sh <gyrell binary> <sounds directory>
# shellcheck source=../support/testlib.sh
source "$(dirname "$0")/../support/testlib.sh"
game="$(realpath "$1")"
sounds="$(realpath "$2")"
screenshots ""
# Each script has a range of its own (the X server claims its number in any case).
xsession 1001 1060

dialog() { local w; w="$(titled "$1" | head -n1)"; [ -n "$w" ] && echo "$w"; }
field32() { od -An -td4 -j "$2" -N4 "$1" | xargs; }

step "a strategic game with 0 points at place 5 of its table"
dir="$work/game"
mkdir -p "$dir"
cp "$sounds"/Gyrell1.mid "$sounds"/gyrell[1-4].wav "$dir"/
python3 "$here/record.py" write "$dir/gyrell.cfg" 0 0 1
# The seed gives a board on which the launcher at (0, 10) makes a line.
(cd "$dir" && GYRELL_SEED=1 exec "$game") 2>"$work/stderr" &
gamepid=$!
pids+=("$gamepid")
waitfor 100 mainwindow || fail "no main window"
main="$(mainwindow)"

step "the preferences destroyed: Ctrl+P opens them anew"
xdotool windowactivate --sync "$main" key --clearmodifiers ctrl+p
waitfor 50 dialog Preferences || fail "no Preferences after Ctrl+P"
xdotool windowclose "$(dialog Preferences)"
waitfor 50 bash -c "! xdotool search --onlyvisible --name '^Preferences\$'" || fail "the Preferences stay"
# The game hears of the destroyed window a moment after it is gone: until then its box still holds the keys.
answered=""
for _ in 1 2 3 4 5; do
  xdotool windowactivate --sync "$main" key --clearmodifiers ctrl+p
  if waitfor 10 dialog Preferences; then answered=1; break; fi
done
[ -n "$answered" ] || fail "the game does not answer Ctrl+P after its Preferences were destroyed"
xdotool windowactivate --sync "$(dialog Preferences)" key --clearmodifiers Return
waitfor 50 bash -c "! xdotool search --onlyvisible --name '^Preferences\$'" || fail "the Preferences stay after Return"

step "a line scored, then Ctrl+Q: the name box and the play-time box destroyed"
geometry "$main"
xdotool mousemove $((X + 30)) $((Y + HEIGHT - 400 + 30 + 20 * 10)) click 1
sleep 1
xdotool windowactivate --sync "$main" key --clearmodifiers ctrl+q
waitfor 50 dialog 'New High Score!' || fail "no New High Score! after Ctrl+Q: no line was scored"
xdotool windowclose "$(dialog 'New High Score!')"
waitfor 50 boxwindow || fail "no play-time box after the name box was destroyed"
xdotool windowclose "$(boxwindow)"
waitfor 100 bash -c "! kill -0 $gamepid" || fail "the game does not end after its play-time box was destroyed"
status=0
wait "$gamepid" || status=$?
[ "$status" -eq 0 ] || fail "the game ended with status $status: $(tail -n 20 "$work/stderr")"

cfg="$dir/gyrell.cfg"
[ "$(stat -c %s "$cfg")" -eq 1300 ] || fail "gyrell.cfg is not 1300 bytes"
python3 -c 'import sys; sys.exit(float(sys.argv[1]) <= 0)' "$(python3 "$here/record.py" playtime "$cfg")" ||
  fail "no play time saved"
# The score at strategic place 5, under the name last confirmed (none in this run: the empty one).
[ "$(field32 "$cfg" $((660 + 4 * 128 + 124)))" -gt 0 ] || fail "the score is not at strategic place 5"
[ "$(field32 "$cfg" $((660 + 3 * 128 + 124)))" -eq 2 ] || fail "strategic place 4 changed"
echo PASS
