#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Two copies of the real program in one folder, each entering a high score, quitting in both orders: both
# names must be in the saved file. Then two failed starts in a row over two different unreadable files: each
# old file must be kept under its own name. Then another program holding the file's lock through a quit and
# through a SIGTERM: the run is kept beside the file and merged in at the next start.
# Usage: twocopies_test.sh <gyrell binary> <sounds directory> <gyrell_winningline> [<screenshot directory>]
# shellcheck source=../support/testlib.sh
source "$(dirname "$0")/../support/testlib.sh"
game="$(realpath "$1")"
sounds="$(realpath "$2")"
winningline="$(realpath "$3")"
screenshots "${4:-}"
# Each script has a range of its own (the X server claims its number in any case).
xsession 811 870

dir="$work/game"
mkdir -p "$dir"
cp "$sounds"/Gyrell1.mid "$sounds"/gyrell[1-4].wav "$dir"/

# The visible windows of one process with a title.
windowsof() { xdotool search --all --onlyvisible --pid "$1" --name "^$2\$" 2>/dev/null || true; }

mainof() {
  local w
  for w in $(windowsof "$1" 'The Gyrell'); do
    geometry "$w"
    if [ "$WIDTH" -eq 640 ] && [ "$HEIGHT" -gt 400 ]; then echo "$w"; return 0; fi
  done
  return 1
}

boxof() {
  local w main
  main="$(mainof "$1" || true)"
  for w in $(windowsof "$1" 'The Gyrell'); do
    if [ "$w" != "$main" ]; then echo "$w"; return 0; fi
  done
  return 1
}

nameentryof() {
  local w
  w="$(windowsof "$1" 'New High Score!' | head -n1)"
  [ -n "$w" ] && echo "$w"
}

# Starts a copy in the folder and sets pid to it; an error box at the start is shot (as $1) and closed.
start() {
  (cd "$dir" && exec "$game") &
  pid=$!
  pids+=("$pid")
  local i b shotdone=""
  for ((i = 0; i < 300; i++)); do
    if mainof "$pid" >/dev/null; then return 0; fi
    kill -0 "$pid" 2>/dev/null || fail "the game ended at the start"
    if b="$(boxof "$pid")"; then
      if [ -n "${1:-}" ] && [ -z "$shotdone" ]; then sleep 0.5; shot "$1"; shotdone=1; fi
      xdotool windowactivate --sync "$b" key --clearmodifiers Return || true
    fi
    sleep 0.1
  done
  fail "no main window"
}

# Every copy's games start from one seed, and these presses score in the first of them.
export GYRELL_SEED=1
line="$("$winningline" "$GYRELL_SEED" 1)" || fail "no presses score in the first game of seed $GYRELL_SEED"

# Plays the presses that score, then ends the game with F2 and a "Yes" and enters the name given. A press
# lost on its way (the window manager still raising the window) leaves no score, and F2 then starts the
# same first game again without asking: the presses are played once more, and that is said.
score() {
  local p="$1" name="$2" main launcher b e try
  main="$(mainof "$p")"
  for try in 1 2 3; do
    xdotool windowactivate --sync "$main"
    geometry "$main"
    local top=$((Y + HEIGHT - 400))
    for launcher in $line; do
      xdotool mousemove $((X + 30 + 20 * ${launcher%,*})) $((top + 30 + 20 * ${launcher#*,})) click 1
      # The block's flight across and its line's vanishing take a third of a second; the board shows no
      # sign of rest to wait for.
      sleep 1
    done
    shot "played-$name-$try"
    # A score asks before the new game.
    xdotool windowactivate --sync "$main" key --clearmodifiers F2
    if waitfor 50 boxof "$p"; then break; fi
    echo "$name has no score after the presses $line (try $try)"
  done
  b="$(boxof "$p")" || fail "$name never scored with the presses $line"
  xdotool windowactivate --sync "$b" key --clearmodifiers Return
  waitfor 100 nameentryof "$p" || fail "no name entry for $name"
  e="$(nameentryof "$p")"
  shot "name-$name"
  xdotool windowactivate --sync "$e" key --clearmodifiers ctrl+a
  xdotool type --delay 20 "$name"
  xdotool key --clearmodifiers Return
  waitfor 50 bash -c "[ -z \"\$(xdotool search --all --onlyvisible --pid $p --name '^New High Score!\$' 2>/dev/null)\" ]" ||
    fail "the name entry of $name does not close"
  echo "$name entered after the presses $line"
}

# Quits a copy with Ctrl+Q, closes the play-time box and waits for the copy to end.
quit() {
  local p="$1" main b status=0
  main="$(mainof "$p")"
  xdotool windowactivate --sync "$main" key --clearmodifiers ctrl+q
  waitfor 100 boxof "$p" || fail "no play-time box after Ctrl+Q"
  b="$(boxof "$p")"
  xdotool windowactivate --sync "$b" key --clearmodifiers Return
  waitfor 100 bash -c "! kill -0 $p" || fail "the copy does not end"
  wait "$p" || status=$?
  [ "$status" -eq 0 ] || fail "the copy ended with status $status"
}

# The strategic table of a settings file as "name:points" words, place 1 first.
strategic() {
  local k off len
  for ((k = 0; k < 5; k++)); do
    off=$((660 + 128 * k))
    len=$(od -An -tu1 -j "$off" -N1 "$1" | xargs)
    printf '%s:%s ' "$(dd if="$1" bs=1 skip=$((off + 1)) count="$len" status=none)" \
      "$(od -An -td4 -j $((off + 124)) -N4 "$1" | xargs)"
  done
}

# A record whose tables hold only zeros, in the strategic style (no countdown): any score earns place 1.
prepared="$work/prepared.cfg"
head -c 1300 /dev/zero >"$prepared"
printf '\x01' | dd of="$prepared" bs=1 seek=4 conv=notrunc status=none
printf '\x01' | dd of="$prepared" bs=1 seek=16 conv=notrunc status=none

for order in first second; do
  step "two copies, the $order to score quits first"
  rm -f "$dir"/gyrell.cfg*
  cp "$prepared" "$dir/gyrell.cfg"
  start
  a=$pid
  start
  b=$pid
  score "$a" Alpha
  score "$b" Beta
  if [ "$order" = first ]; then quit "$a"; quit "$b"; else quit "$b"; quit "$a"; fi
  table="$(strategic "$dir/gyrell.cfg")"
  echo "saved: $table"
  grep -q 'Alpha:[1-9]' <<<"$table" || fail "Alpha's high score is lost"
  grep -q 'Beta:[1-9]' <<<"$table" || fail "Beta's high score is lost"
  [ "$(stat -c %s "$dir/gyrell.cfg")" -eq 1300 ] || fail "gyrell.cfg is not 1300 bytes"
done

step "two failed starts in a row keep both old files"
rm -f "$dir"/gyrell.cfg*
printf 'first unreadable' >"$dir/gyrell.cfg"
start failed-start-1
quit "$pid"
printf 'second unreadable' >"$dir/gyrell.cfg"
start failed-start-2
quit "$pid"
[ "$(cat "$dir/gyrell.cfg.bak")" = 'first unreadable' ] || fail "the first old file is lost"
[ "$(cat "$dir/gyrell.cfg.bak.1")" = 'second unreadable' ] || fail "the second old file is lost"
[ "$(stat -c %s "$dir/gyrell.cfg")" -eq 1300 ] || fail "no new gyrell.cfg after the failed starts"

# The play time of a settings file in days.
playtime() { od -An -tf8 -j 8 -N8 "$1" | xargs; }

# Another program takes gyrell.cfg's lock, as flock(1) in a shell or a backup tool would: one process holding
# it until killed. Sets holder.
hold() {
  (exec 9<"$dir/gyrell.cfg" && flock -x 9 && exec sleep 60) &
  holder=$!
  pids+=("$holder")
  waitfor 50 bash -c "! flock -xn '$dir/gyrell.cfg' true" || fail "the lock is not taken"
}

# The side file the copy $1 kept its results in, and the record left as it was.
kept() {
  [ -f "$dir/gyrell.cfg.pending.$1" ] || fail "no side file of copy $1: $(ls "$dir")"
  cmp -s "$dir/gyrell.cfg" "$prepared" || fail "gyrell.cfg changed under the held lock"
}

# The next start with the lock free merges the side file in and removes it.
merged() {
  kill "$holder"
  wait "$holder" 2>/dev/null || true
  start
  [ ! -e "$dir/gyrell.cfg.pending.$1" ] || fail "the side file is still there after the start"
  [ "$(playtime "$dir/gyrell.cfg")" != "$(playtime "$prepared")" ] || fail "the kept play time is lost"
}

step "another program holds the lock through the name entry and the quit"
rm -f "$dir"/gyrell.cfg*
cp "$prepared" "$dir/gyrell.cfg"
hold
start
a=$pid
score "$a" Gamma
main="$(mainof "$a")"
xdotool windowactivate --sync "$main" key --clearmodifiers ctrl+q
waitfor 100 boxof "$a" || fail "no play-time box after Ctrl+Q"
first="$(boxof "$a")"
xdotool windowactivate --sync "$first" key --clearmodifiers Return
# The quit waits for the lock a few seconds, then says where the results wait.
for ((i = 0; i < 150; i++)); do
  b="$(boxof "$a" || true)"
  if [ -n "$b" ] && [ "$b" != "$first" ]; then break; fi
  sleep 0.1
done
[ -n "$b" ] && [ "$b" != "$first" ] || fail "no box after the save under the held lock"
sleep 0.5
shot lock-held
xdotool windowactivate --sync "$b" key --clearmodifiers Return
waitfor 100 bash -c "! kill -0 $a" || fail "the copy does not end"
status=0
wait "$a" || status=$?
[ "$status" -eq 0 ] || fail "the copy ended with status $status"
kept "$a"
merged "$a"
table="$(strategic "$dir/gyrell.cfg")"
echo "merged: $table"
grep -q 'Gamma:[1-9]' <<<"$table" || fail "Gamma's high score is lost"
quit "$pid"

step "another program holds the lock when the copy is ended by SIGTERM"
rm -f "$dir"/gyrell.cfg*
cp "$prepared" "$dir/gyrell.cfg"
hold
start
a=$pid
sleep 1
kill -TERM "$a"
waitfor 150 bash -c "! kill -0 $a" || fail "the copy does not end after SIGTERM"
wait "$a" || true
kept "$a"
merged "$a"
quit "$pid"

echo "PASS"
