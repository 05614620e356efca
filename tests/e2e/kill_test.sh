#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The real program killed with SIGKILL while it saves at quit: at random moments after the play-time box is
# closed, and just before each file operation of the save (through a preloaded library, see killat.c), once
# over a good settings file and once over an unreadable one. After every kill "gyrell.cfg" must be the old
# file or the new one, whole; the old bytes must survive (as the .bak after a failed load); and the next
# clean run must leave no other file behind.
# Usage: kill_test.sh <gyrell binary> <sounds directory> <killat library>
# shellcheck source=../support/testlib.sh
source "$(dirname "$0")/../support/testlib.sh"
game="$(realpath "$1")"
sounds="$(realpath "$2")"
killat="$(realpath "$3")"
screenshots ""
# Each script has a range of its own (the X server claims its number in any case).
xsession 541 610

dir="$work/game"
mkdir -p "$dir"
cp "$sounds"/Gyrell1.mid "$sounds"/gyrell[1-4].wav "$dir"/

# The file names in the game's directory other than the sounds, on one line.
leftovers() { (cd "$dir" && ls -A | grep -v -e '^Gyrell1\.mid$' -e '^gyrell[1-4]\.wav$' | xargs); }

# Whether two files are equal but for the play time (bytes 8 to 15), which every quit changes.
sameButPlaytime() {
  [ "$(stat -c %s "$1")" -eq 1300 ] && [ "$(stat -c %s "$2")" -eq 1300 ] &&
    cmp -s -n 8 "$1" "$2" && cmp -s -i 16 "$1" "$2"
}

# Starts the game in its directory, with the environment given, and brings it to the main window: an
# unreadable file first shows its error box, which is closed.
start() {
  (cd "$dir" && exec env "$@" "$game") &
  gamepid=$!
  pids+=("$gamepid")
  local i b
  for ((i = 0; i < 150; i++)); do
    if main="$(mainwindow)"; then return 0; fi
    if b="$(boxwindow)"; then xdotool windowactivate --sync "$b" key --clearmodifiers Return || true; fi
    sleep 0.1
  done
  fail "no main window"
}

# Quits with Ctrl+Q and closes the play-time box with Return; the save follows at once.
quit() {
  xdotool windowactivate --sync "$main" key --clearmodifiers ctrl+q
  waitfor 50 boxwindow || fail "no play-time box after Ctrl+Q"
  box="$(boxwindow)"
  xdotool windowactivate --sync "$box" key --clearmodifiers Return
}

# Waits for the game to end and sets status to its exit status.
ended() {
  waitfor 100 bash -c "! kill -0 $gamepid" || fail "the game does not end"
  status=0
  wait "$gamepid" || status=$?
}

# What must hold after a run that may have been killed, given the old file.
check() {
  local old="$1" what="$2"
  [ -e "$dir/gyrell.cfg" ] || fail "$what: no gyrell.cfg (left: $(leftovers))"
  if ! cmp -s "$dir/gyrell.cfg" "$old"; then
    sameButPlaytime "$dir/gyrell.cfg" "$new" || fail "$what: gyrell.cfg is neither the old file nor a whole new one"
    if [ "$old" = "$unreadable" ]; then
      cmp -s "$dir/gyrell.cfg.bak" "$old" || fail "$what: the unreadable file's bytes are lost"
    fi
  fi
}

# A clean run after a kill: the program starts, quits and saves, and nothing else stays.
clean() {
  local what="$1"
  start
  quit
  ended
  [ "$status" -eq 0 ] || fail "$what: the clean run ended with status $status"
  sameButPlaytime "$dir/gyrell.cfg" "$new" || fail "$what: the clean run did not save a whole file"
  tidy "$what"
}

# After a run that ended by itself: the file and, after a failed load, its .bak; nothing else.
tidy() {
  local expected="gyrell.cfg"
  [ "$kind" = unreadable ] && expected="gyrell.cfg gyrell.cfg.bak"
  [ "$(leftovers)" = "$expected" ] || fail "$1: after the clean run the directory holds: $(leftovers)"
  if [ "$kind" = unreadable ]; then
    cmp -s "$dir/gyrell.cfg.bak" "$unreadable" || fail "$1: the .bak is not the unreadable file"
  fi
}

# The two old files: one the game wrote, and 700 bytes of noise that fail to load. The new file a quit over
# either writes is the game's own record with this run's play time; taken from a first run over each.
good="$work/good.cfg"
unreadable="$work/unreadable.cfg"
newgood="$work/newgood.cfg"
newunreadable="$work/newunreadable.cfg"
head -c 700 /dev/urandom >"$unreadable"
cp "$unreadable" "$dir/gyrell.cfg"
start
quit
ended
cp "$dir/gyrell.cfg" "$newunreadable"
cp "$dir/gyrell.cfg" "$good"
rm -f "$dir/gyrell.cfg.bak"
cp "$good" "$dir/gyrell.cfg"
start
quit
ended
cp "$dir/gyrell.cfg" "$newgood"

kills=0
started=$SECONDS
for kind in good unreadable; do
  if [ "$kind" = good ]; then old="$good" new="$newgood"; else old="$unreadable" new="$newunreadable"; fi

  step "$kind file: every step of the save"
  reset() { rm -f "$dir"/gyrell.cfg*; cp "$old" "$dir/gyrell.cfg"; }
  reset
  rm -f "$work/steps"
  start KILLAT_LOG="$work/steps" LD_PRELOAD="$killat"
  quit
  ended
  [ "$status" -eq 0 ] || fail "the counting run ended with status $status"
  steps=$(wc -l <"$work/steps")
  [ "$steps" -ge 5 ] || fail "only $steps file operations were seen in the save: $(cat "$work/steps")"
  echo "the save takes $steps steps: $(cut -d' ' -f2 "$work/steps" | xargs)"
  for ((n = 0; n < steps; n++)); do
    reset
    start KILLAT_STEP="$n" LD_PRELOAD="$killat"
    quit
    ended
    [ "$status" -eq 137 ] || fail "not killed before step $n: status $status"
    kills=$((kills + 1))
    check "$old" "killed before step $n ($(sed -n "$((n + 1))p" "$work/steps"))"
    clean "after the kill before step $n"
  done

  step "$kind file: random moments around the save"
  for ((n = 0; n < 6; n++)); do
    reset
    start
    quit
    sleep "0.0$((RANDOM % 4))$((RANDOM % 10))"
    kill -KILL "$gamepid" 2>/dev/null || true
    ended
    check "$old" "killed at a random moment ($n)"
    if [ "$status" -eq 137 ]; then
      kills=$((kills + 1))
      clean "after the random kill $n"
    else
      tidy "the run not killed in time ($n)"
    fi
  done
done

echo "PASS: $kills kills survived in $((SECONDS - started)) s"
