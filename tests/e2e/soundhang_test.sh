#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The game on a sound server that stops answering (SIGSTOP), a private PulseAudio of the test's own: stopped
# before the start, the window still comes up within a few seconds and the game plays on the server once it
# goes on; stopped before the start and stopped mid-game, Ctrl+Q still ends the process with the file saved.
# Once the window waited 30 s for the server and the quit waited for it forever.
# Usage: soundhang_test.sh <gyrell binary> <sounds directory>
# shellcheck source=../support/testlib.sh
source "$(dirname "$0")/../support/testlib.sh"
game="$(realpath "$1")"
sounds="$(realpath "$2")"
screenshots ""
command -v pulseaudio >/dev/null || { echo "SKIP: no pulseaudio"; exit 77; }
# Each script has a range of its own (the X server claims its number in any case).
xsession 941 1000

# Nothing of the user's sound setup is seen or touched: the server and the game have a home of their own,
# and the game reaches only this server.
export HOME="$work/home" XDG_RUNTIME_DIR="$work/run" PULSE_RUNTIME_PATH="$work/run/pulse"
export PULSE_STATE_PATH="$work/state" PULSE_CLIENTCONFIG="$work/client.conf" PULSE_SERVER="unix:$work/pulse.sock"
mkdir -p "$HOME" "$PULSE_STATE_PATH" && mkdir -m 700 "$XDG_RUNTIME_DIR"
echo "autospawn = no" >"$PULSE_CLIENTCONFIG"
export SDL_AUDIODRIVER=pulseaudio

startpulse() {
  rm -f "$work/pulse.sock"
  pulseaudio -n --daemonize=no --exit-idle-time=-1 --use-pid-file=no --disable-shm=yes --log-target=stderr \
    -L module-null-sink -L "module-native-protocol-unix socket=$work/pulse.sock auth-anonymous=1" \
    >"$work/pulse.log" 2>&1 &
  pulsepid=$!
  pids+=("$pulsepid")
  waitfor 100 pactl info || fail "the sound server did not start: $(tail -n 5 "$work/pulse.log")"
}
endpulse() { kill -CONT "$pulsepid"; kill "$pulsepid"; wait "$pulsepid" || true; }

dir="$work/game"
mkdir -p "$dir"
cp "$sounds"/Gyrell1.mid "$sounds"/gyrell[1-4].wav "$dir"/
# Sound and music on, so that the game plays through the device all the time.
python3 "$here/record.py" write "$dir/gyrell.cfg" 1 1 0
playtime() { python3 "$here/record.py" playtime "$dir/gyrell.cfg"; }

start() {
  (cd "$dir" && exec "$game") 2>"$work/stderr" &
  gamepid=$!
  pids+=("$gamepid")
  local started=$SECONDS
  # A few seconds, where the server's own timeout held the window back for 30.
  waitfor 50 mainwindow || fail "$1: no main window within 5 s"
  echo "$1: the window came up after $((SECONDS - started)) s or less"
  main="$(mainwindow)"
}

# Ctrl+Q, Return in the play-time box, and the process must end with the play time saved.
quits() {
  local before
  before="$(playtime)"
  xdotool windowactivate --sync "$main" key --clearmodifiers ctrl+q
  waitfor 50 boxwindow || fail "$1: no play-time box after Ctrl+Q"
  xdotool windowactivate --sync "$(boxwindow)" key --clearmodifiers Return
  waitfor 100 bash -c "! kill -0 $gamepid" || fail "$1: the process does not end after the quit"
  local status=0
  wait "$gamepid" || status=$?
  [ "$status" -eq 0 ] || fail "$1: the game ended with status $status: $(tail -n 20 "$work/stderr")"
  python3 -c 'import sys; sys.exit(float(sys.argv[1]) <= float(sys.argv[2]))' "$(playtime)" "$before" ||
    fail "$1: the play time was not saved"
  echo "$1: ended, saved"
}

step "the server stopped before the start"
startpulse
kill -STOP "$pulsepid"
start "stopped before"
sleep 1
quits "stopped before"
endpulse

step "the server stopped before the start and going on after it: the game plays on it"
startpulse
kill -STOP "$pulsepid"
start "going on"
kill -CONT "$pulsepid"
waitfor 100 bash -c 'pactl list sink-inputs | grep -q "The Gyrell"' || fail "the game does not play once the server answers"
quits "going on"
endpulse

step "the server stopped mid-game"
startpulse
start "stopped mid-game"
waitfor 100 bash -c 'pactl list sink-inputs | grep -q "The Gyrell"' || fail "the game plays nothing on the server"
sleep 1
kill -STOP "$pulsepid"
sleep 1
quits "stopped mid-game"
endpulse
echo PASS
