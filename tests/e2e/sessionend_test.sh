#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The real program ended without Quit: by SIGTERM, SIGHUP, SIGINT, SIGPWR and SIGXCPU, by its X server or
# Wayland compositor going away, by another program destroying its window, by its session manager dying or
# telling it to, and by SIGTERM while the accessibility registry hangs. Each time "gyrell.cfg" must hold the
# record with this run's play time added, no box may have been waited for, and the program must end as the
# way it was ended says.
# Usage: sessionend_test.sh <gyrell binary> <sounds directory> <smserver binary>
# shellcheck source=../support/testlib.sh
source "$(dirname "$0")/../support/testlib.sh"
game="$(realpath "$1")"
sounds="$(realpath "$2")"
smserver="$(realpath "$3")"
screenshots ""
# Each script has ranges of its own (the X server claims its number in any case).
xsession 741 800
session="$DISPLAY"

dir="$work/game"
mkdir -p "$dir"
cp "$sounds"/Gyrell1.mid "$sounds"/gyrell[1-4].wav "$dir"/

# The play time in the file, in seconds.
playseconds() { python3 -c 'import struct,sys; print(int(struct.unpack_from("<d", open(sys.argv[1], "rb").read(), 8)[0] * 86400))' "$1"; }

# Starts the game in its directory with SIGINT and SIGPIPE as a terminal would give them (a background job
# of a script has SIGINT ignored, and the game leaves an ignored signal ignored), and waits for its window.
# No core file: SIGXCPU ends the game with one by default.
start() {
  (cd "$dir" && exec python3 -c '
import os, resource, signal, sys
signal.signal(signal.SIGINT, signal.SIG_DFL)
signal.signal(signal.SIGPIPE, signal.SIG_DFL)
resource.setrlimit(resource.RLIMIT_CORE, (0, 0))
os.execv(sys.argv[1], sys.argv[1:])' "$game") 2>"$work/stderr" &
  gamepid=$!
  pids+=("$gamepid")
  waitfor 150 mainwindow || fail "no main window"
  main="$(mainwindow)"
}

# Waits for the game to end and sets status to its exit status.
ended() {
  waitfor 150 bash -c "! kill -0 $gamepid" || fail "$1: the game does not end"
  status=0
  wait "$gamepid" || status=$?
}

# The file is the old one but for a play time grown by the seconds played; the game ended with the status.
saved() {
  local what="$1" wanted="$2" played="$3"
  [ "$status" -eq "$wanted" ] || fail "$what: the game ended with status $status, not $wanted: $(tail -n 20 "$work/stderr")"
  [ "$(stat -c %s "$dir/gyrell.cfg")" -eq 1300 ] || fail "$what: gyrell.cfg is not 1300 bytes"
  cmp -s -n 8 "$dir/gyrell.cfg" "$old" && cmp -s -i 16 "$dir/gyrell.cfg" "$old" ||
    fail "$what: more than the play time changed"
  local grown=$(($(playseconds "$dir/gyrell.cfg") - $(playseconds "$old")))
  [ "$grown" -ge "$played" ] || fail "$what: the play time grew by $grown s, not $played s or more"
  echo "$what: saved, $grown s added, status $status"
}

# The old file: the record of a first run that quits at once, with an hour of play time already in it.
(cd "$dir" && exec "$game") &
gamepid=$!
pids+=("$gamepid")
waitfor 100 boxwindow || fail "no notice at start"
xdotool windowactivate --sync "$(boxwindow)" key --clearmodifiers Return
waitfor 100 mainwindow || fail "no main window after the notice"
xdotool windowactivate --sync "$(mainwindow)" key --clearmodifiers ctrl+q
waitfor 50 boxwindow || fail "no play-time box"
xdotool windowactivate --sync "$(boxwindow)" key --clearmodifiers Return
ended "the first run"
old="$work/old.cfg"
python3 -c '
import struct, sys
data = bytearray(open(sys.argv[1], "rb").read())
struct.pack_into("<d", data, 8, 1 / 24)
open(sys.argv[2], "wb").write(data)' "$dir/gyrell.cfg" "$old"

# SIGPWR: a UPS daemon shutting the machine down; SIGXCPU: a CPU-time limit reached.
for signal in TERM HUP INT PWR XCPU; do
  step "SIG$signal"
  cp "$old" "$dir/gyrell.cfg"
  start
  # Two seconds of play, which the saved play time must hold (the sleeps of 2 below are the same).
  sleep 2
  kill -s "$signal" "$gamepid"
  ended "SIG$signal"
  # Ended by the signal itself once saved: 128 + its number.
  saved "SIG$signal" $((128 + $(kill -l "$signal"))) 2
done

step "a signal while a box is open: the box does not hold the save up"
cp "$old" "$dir/gyrell.cfg"
start
sleep 2
xdotool windowactivate --sync "$main" key --clearmodifiers F1
helpwindow() { [ -n "$(titled About)" ]; }
waitfor 50 helpwindow || fail "no help window after F1"
xdotool windowactivate --sync "$main" key --clearmodifiers ctrl+q
waitfor 50 boxwindow || fail "no play-time box after Ctrl+Q"
kill -s TERM "$gamepid"
ended "SIGTERM behind the play-time box"
saved "SIGTERM behind the play-time box" 143 2

step "an accessibility registry that never answers: the window comes up, and SIGTERM is answered"
# A D-Bus session of the test's own, whose org.a11y.Bus is owned by a process that reads nothing.
bus="$(dbus-daemon --session --fork --print-address=1 --print-pid=1 2>"$work/dbus.log")" ||
  fail "no D-Bus session: $(cat "$work/dbus.log")"
pids+=("$(sed -n 2p <<<"$bus")")
export DBUS_SESSION_BUS_ADDRESS="$(sed -n 1p <<<"$bus")"
/usr/bin/python3 -c '
import dbus, time
dbus.SessionBus().request_name("org.a11y.Bus")
print("owned", flush=True)
time.sleep(1e6)' >"$work/registry.log" 2>&1 &
pids+=($!)
owned() { grep -q owned "$work/registry.log"; }
waitfor 100 owned || fail "the registry stand-in did not start: $(cat "$work/registry.log")"
cp "$old" "$dir/gyrell.cfg"
start
sleep 2
kill -s TERM "$gamepid"
ended "SIGTERM with the registry hanging"
saved "SIGTERM with the registry hanging" 143 2
unset DBUS_SESSION_BUS_ADDRESS

step "the window destroyed by another program: the game ends as by Quit"
cp "$old" "$dir/gyrell.cfg"
start
sleep 2
xdotool windowclose "$main"
ended "xdotool windowclose"
saved "xdotool windowclose" 0 2

# A session manager of the test's own with the game as its client; SESSION_MANAGER stays set for the game only.
sockets=()
trap 'cleanup; rm -f "${sockets[@]}"' EXIT
startsm() {
  "$smserver" "$work/sm.address" >"$work/sm.log" 2>&1 &
  smpid=$!
  pids+=("$smpid")
  sockets+=("/tmp/.ICE-unix/$smpid")
  waitfor 100 test -s "$work/sm.address" || fail "the session manager did not start: $(cat "$work/sm.log")"
  export SESSION_MANAGER="$(cat "$work/sm.address")"
  cp "$old" "$dir/gyrell.cfg"
  start
  unset SESSION_MANAGER
  rm "$work/sm.address"
  registered() { grep -q registered "$work/sm.log"; }
  waitfor 100 registered || fail "the game did not register with the session manager: $(tail -n 20 "$work/stderr")"
}

step "the session manager killed under the game"
# The game, and for a lost display Qt, end the process with exit() from inside the broken connection, with
# every object still standing: what is left then is no leak, so an instrumented game checks for none from
# here on.
[ -z "${ASAN_OPTIONS:-}" ] || export ASAN_OPTIONS="$ASAN_OPTIONS:detect_leaks=0"
startsm
sleep 2
kill -s KILL "$smpid"
ended "the session manager killed"
saved "the session manager killed" 1 2

step "the session manager's Die, with no save asked for before: no box waits"
startsm
sleep 2
kill -s USR1 "$smpid"
ended "the session manager's Die"
saved "the session manager's Die" 0 2

step "the X server goes away under the game"
# A server of its own, without a window manager, so that nothing else notices.
xserver 871 900
xvfb=$xserver_pid
cp "$old" "$dir/gyrell.cfg"
start
sleep 2
kill "$xvfb"
wait "$xvfb" || true
ended "the X server gone"
grep -q "The X11 connection broke" "$work/stderr" || fail "Qt did not see the connection break: $(cat "$work/stderr")"
saved "the X server gone" 1 2
export DISPLAY="$session"

step "the Wayland compositor goes away under the game"
export XDG_RUNTIME_DIR="$work/runtime"
mkdir -m 700 "$XDG_RUNTIME_DIR"
weston --backend=headless-backend.so --socket=gyrell-sessionend --idle-time=0 >"$work/weston.log" 2>&1 &
compositor=$!
pids+=("$compositor")
waitfor 100 test -S "$XDG_RUNTIME_DIR/gyrell-sessionend" || fail "weston did not start: $(cat "$work/weston.log")"
cp "$old" "$dir/gyrell.cfg"
(cd "$dir" && exec env WAYLAND_DISPLAY=gyrell-sessionend QT_QPA_PLATFORM=wayland WAYLAND_DEBUG=client "$game") \
  2>"$work/stderr" &
gamepid=$!
pids+=("$gamepid")
# No window to look for from outside: the protocol log tells when the main window is titled, that is shown.
titledwindow() { grep -q 'set_title("The Gyrell")' "$work/stderr"; }
waitfor 150 titledwindow || fail "the game shows no window under weston: $(tail -n 20 "$work/stderr")"
sleep 2
kill "$compositor"
wait "$compositor" || true
ended "the compositor gone"
grep -q "The Wayland connection" "$work/stderr" || fail "Qt did not see the connection break: $(tail -n 20 "$work/stderr")"
saved "the compositor gone" 1 2

echo "PASS"
