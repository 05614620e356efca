#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The real program played with a game pad alone, through the test pad seam (an SDL virtual controller fed
# from a FIFO): a strategic game scored with the ring cursor, its boxes and name entry answered, the
# preferences, the help and the key list opened and closed, a quit with the file saved; a strategic level
# won with the d-pad and the quick moves, its level box answered and the next level played on; in arcade an
# unplugged pad holds the game until a press, and while another window is active the pad's presses do
# nothing.
# Usage: pad_test.sh <gyrell binary> <sounds directory> <gyrell_winningline> [screenshot directory]
# shellcheck source=../support/testlib.sh
source "$(dirname "$0")/../support/testlib.sh"
game="$(realpath "$1")"
sounds="$(realpath "$2")"
winningline="$(realpath "$3")"
screenshots "${4:-}"
# Each script has a range of its own (the X server claims its number in any case).
xsession 1061 1120

dir="$work/game"
mkdir -p "$dir"
cp "$sounds"/Gyrell1.mid "$sounds"/gyrell[1-4].wav "$dir"/
fifo="$work/pad"
mkfifo "$fifo"
# Read and write, so that opening never waits for the game and the game never sees the FIFO end.
exec 7<>"$fifo"
# With seed 1 and the strategic style, a press at the left launcher of row 10 scores.
export GYRELL_SEED=1 GYRELL_TEST_PAD="$fifo"

pad() { printf '%s\n' "$@" >&7; }
# A press and release, then time for what it did to show. The triggers are axes, pulled all the way.
tap() {
  case "$1" in
    *trigger) pad "axis $1 32767" "axis $1 -32768" ;;
    *) pad "button $1 down" "button $1 up" ;;
  esac
  sleep "${2:-0.2}"
}
taps() {
  local i
  for ((i = 0; i < $2; i++)); do tap "$1" 0.1; done
}

# A record whose tables hold only zeros, at level 1, in the style given (0 arcade, 1 strategic).
record() {
  head -c 1300 /dev/zero >"$dir/gyrell.cfg"
  printf '\x01' | dd of="$dir/gyrell.cfg" bs=1 seek=4 conv=notrunc status=none
  printf "\\x0$1" | dd of="$dir/gyrell.cfg" bs=1 seek=16 conv=notrunc status=none
}

start() {
  (cd "$dir" && exec "$game") &
  gamepid=$!
  pids+=("$gamepid")
  waitfor 100 mainwindow || fail "no main window"
  main="$(mainwindow)"
  xdotool windowactivate --sync "$main"
  sleep 0.5
}

# The playfield as a checksum of its picture, shot as $1.
board() {
  shot "$1"
  picture "$main" "$1"
  md5sum <"$current" | cut -c1-32
}

# The strategic table's place 1 as "name:points".
firstplace() {
  local len
  len=$(od -An -tu1 -j 660 -N1 "$1" | xargs)
  printf '%s:%s' "$(dd if="$1" bs=1 skip=661 count="$len" status=none)" "$(od -An -td4 -j 784 -N4 "$1" | xargs)"
}

titledshown() { [ -n "$(titled "$1")" ]; }
notitled() { [ -z "$(titled "$1")" ]; }

# ---------------------------------------------------------------------------------------------------------
step "strategic: the ring cursor from its start to the left launcher of row 10, and A fires"
record 1
start
before="$(board 01-start)"
taps dpleft 8
taps dpdown 10
sleep 0.3
[ "$(board 02-cursor)" != "$before" ] || fail "the d-pad did not show the ring cursor"
cursor="$(board 02-cursor)"
tap a 1.5
[ "$(board 03-fired)" != "$cursor" ] || fail "A did not fire the launcher"

step "Start opens the Game menu; New asks before the scored game ends, then the name entry"
tap start 0.5
shot 04-gamemenu
tap dpdown
tap a 0.5
waitfor 50 boxwindow || fail "no question after New"
shot 05-newgame
tap a 0.5
waitfor 50 titledshown 'New High Score!' || fail "no name entry after the score"
shot 06-name
tap b 0.3
titledshown 'New High Score!' || fail "B closed the name entry, which has no way to decline"
tap a 0.5
waitfor 50 notitled 'New High Score!' || fail "A does not confirm the name"

# Opens the window titled $3 with Start, $1 presses of $2 on the d-pad and A; shoots it as $4.
frommenu() {
  tap start 0.3
  taps "$1" "$2"
  tap a 0.5
  waitfor 50 titledshown "$3" || fail "no $3 window from the menu"
  shot "$4"
}

step "Start, Preferences, B: the preferences open and close"
frommenu dpdown 2 Preferences 07-prefs
tap b 0.5
waitfor 50 notitled 'Preferences' || fail "B does not close the preferences"

step "Start, Help, A: the help opens and closes on its OK, and again on B, which is Escape"
frommenu dpdown 3 About 08-help
tap a 0.5
waitfor 50 notitled 'About' || fail "A does not press the help's OK"
frommenu dpdown 3 About 08-help-again
tap b 0.5
waitfor 50 notitled 'About' || fail "B does not close the help as Escape does"

step "Back, Keys, A: the key list opens from the View menu's last item, and B closes it"
tap back 0.3
taps dpup 1
tap a 0.5
waitfor 50 titledshown Keys || fail "no key list from the View menu"
shot 08-keys
tap b 0.5
waitfor 50 notitled Keys || fail "B does not close the key list"

step "Start, Quit, A on the play-time box: the file is saved with the score"
tap start 0.3
taps dpup 1
tap a 0.5
waitfor 50 boxwindow || fail "no play-time box after Quit"
shot 09-playtime
tap a
waitfor 100 bash -c "! kill -0 $gamepid" || fail "the game does not end after the quit"
wait "$gamepid" || fail "the game ended with status $?"
place="$(firstplace "$dir/gyrell.cfg")"
echo "saved: $place"
grep -q ':[1-9]' <<<"$place" || fail "the score is not in the saved table"

# ---------------------------------------------------------------------------------------------------------
step "strategic: a line that wins level 1, aimed with the d-pad, shoulders and triggers and fired with A"
record 1
# With this seed, 25 of the level's 45 blocks win it; the line is found from the rules by the test tool,
# one line of pad buttons per shot, each aiming from where the cursor stands after the shot before.
export GYRELL_SEED=40
line="$("$winningline" "$GYRELL_SEED" 1 --level --pad)" || fail "no line wins level 1 of seed $GYRELL_SEED"
mapfile -t aims <<<"$line"
echo "${#aims[@]} shots, $(printf '%s ' "${aims[@]}" | wc -w) buttons to aim them"
start
fired=0
for aim in "${aims[@]}"; do
  for button in $aim; do tap "$button" 0.05; done
  # The block's flight across and its line's vanishing end well within this.
  tap a 0.6
  fired=$((fired + 1))
  [ "$fired" -eq "${#aims[@]}" ] || ! boxwindow >/dev/null || fail "a box after shot $fired of ${#aims[@]}, before the level was won"
done
waitfor 50 boxwindow || fail "no level box after the line that wins the level"
b="$(boxwindow)"
won="$(board 09a-levelbox)"
tap a 0.5
waitfor 50 bash -c "[ \"\$(xdotool search --all --onlyvisible --pid $gamepid 2>/dev/null | grep -cx $b)\" -eq 0 ]" ||
  fail "A does not answer the level box"

step "level 2 goes on: the cursor's launcher fires on the new board, and the quit keeps the score"
tap a 0.8
! boxwindow >/dev/null || fail "a box after the first shot of level 2"
[ "$(board 09b-level2)" != "$won" ] || fail "A fired nothing on the new level's board"
tap start 0.3
taps dpup 1
tap a 0.5
# The running game's score is offered at the quit: the name entry first, then the play-time box.
waitfor 50 titledshown 'New High Score!' || fail "no name entry for the level's score at the quit"
tap a 0.5
waitfor 50 notitled 'New High Score!' || fail "A does not confirm the name"
waitfor 50 boxwindow || fail "no play-time box after Quit"
tap a
waitfor 100 bash -c "! kill -0 $gamepid" || fail "the game does not end after the quit"
wait "$gamepid" || fail "the game ended with status $?"
place="$(firstplace "$dir/gyrell.cfg")"
echo "saved: $place"
# Level 1's points and its bonus for the blocks left: more than a scoring line alone gives.
[ "${place#*:}" -gt 20 ] || fail "the won level's score is not in the saved table"
export GYRELL_SEED=1

# ---------------------------------------------------------------------------------------------------------
step "arcade: an unplugged pad holds the game until a press"
record 0
start
sleep 0.5
moving="$(board 10-arcade)"
sleep 1
[ "$(board 11-arcade)" != "$moving" ] || fail "the arcade game does not move"
# Unplugs the pad and sees the game hold still; sets held to the board it holds.
unplugheld() {
  pad unplug
  sleep 0.3
  held="$(board "$1")"
  sleep 1.5
  [ "$(board "$2")" = "$held" ] || fail "the game moves on without its pad"
}
unplugheld 12-held 13-held
pad plug
sleep 1.5
[ "$(board 14-back)" != "$held" ] || fail "the game stays held with the pad back"
unplugheld 15-held 16-held
xdotool windowactivate --sync "$main" key --clearmodifiers Left
sleep 1
[ "$(board 17-key)" != "$held" ] || fail "a key does not end the hold"

step "another window active: the pad's presses do nothing, then or later"
pad plug
sleep 0.3
# Every window of the game that shows, menus included.
shown() { xdotool search --all --onlyvisible --pid "$gamepid" 2>/dev/null | wc -l; }
windows="$(shown)"
xmessage -name other other &
pids+=($!)
waitfor 50 titledshown other || fail "no other window"
xdotool windowactivate --sync "$(titled other | head -n1)"
sleep 0.5
still="$(board 18-inactive)"
taps dpright 3
tap a
# Held across the return: a press made meanwhile must not come late.
pad "button start down"
sleep 0.5
[ "$(board 19-inactive)" = "$still" ] || fail "the pad acts while another window is active"
[ "$(shown)" -eq "$windows" ] || fail "Start opened a menu while another window is active"
xdotool windowactivate --sync "$main"
sleep 0.5
[ "$(shown)" -eq "$windows" ] || fail "the presses made while another window was active came late"
pad "button start up"
shot 20-active
tap start 0.5
[ "$(shown)" -gt "$windows" ] || fail "Start opens no menu once the window is active again"
shot 21-menu
tap start 0.5
[ "$(shown)" -eq "$windows" ] || fail "Start does not close the menu it opened"

step "Start, Quit, A: the arcade game ends saved"
tap start 0.3
taps dpup 1
tap a 0.5
waitfor 50 boxwindow || fail "no play-time box after Quit"
tap a
waitfor 100 bash -c "! kill -0 $gamepid" || fail "the game does not end after the quit"
wait "$gamepid" || fail "the game ended with status $?"
[ "$(stat -c %s "$dir/gyrell.cfg")" -eq 1300 ] || fail "gyrell.cfg is not 1300 bytes"

step "arcade from level 11: the automatic launches spend the twenty blocks, and A answers the game over"
record 0
# Level 11: the countdown is at its shortest, 50 ticks, so twenty launches come in well under a minute; with
# the seed, no line forms on the way, so the first box is the game over.
printf '\x0b' | dd of="$dir/gyrell.cfg" bs=1 seek=4 conv=notrunc status=none
start
waitfor 900 boxwindow || fail "no game-over box in 90 s of automatic launches"
b="$(boxwindow)"
shot 22-gameover
tap a 0.5
waitfor 50 bash -c "[ \"\$(xdotool search --all --onlyvisible --pid $gamepid 2>/dev/null | grep -cx $b)\" -eq 0 ]" ||
  fail "A does not answer the game-over box"
sleep 1
shot 23-newgame
tap start 0.3
taps dpup 1
tap a 0.5
waitfor 50 boxwindow || fail "no play-time box after Quit"
tap a
waitfor 100 bash -c "! kill -0 $gamepid" || fail "the game does not end after the quit"
echo "PASS"
