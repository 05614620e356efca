#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The Debian package end to end: build it, let lintian judge it, unpack it into a scratch tree and start the
# unpacked launcher for a player with a fresh home under its own X server: the no-file notice, the main
# window, the quit, and the settings file in the player's new directory that the second start reads.
# Usage: package_test.sh <build directory> <project version> [screenshot directory]
set -euo pipefail

build="$(realpath "$1")"
version="$2"
shots="${3:-$(mktemp -d)}"
mkdir -p "$shots"
work="$(mktemp -d)"
here="$(cd "$(dirname "$0")" && pwd)"
# shellcheck source=../e2e/xsession.sh
source "$here/../e2e/xsession.sh"

step "build the package"
cpack --config "$build/CPackConfig.cmake" -G DEB -B "$work/pkg" >"$work/cpack.log" 2>&1 || { cat "$work/cpack.log"; fail "cpack"; }
deb="$work/pkg/gyrell_${version}_amd64.deb"
[ -f "$deb" ] || fail "no $(basename "$deb") among: $(ls "$work/pkg")"
depends="$(dpkg-deb -f "$deb" Depends)"
for p in timgm6mb-soundfont libqt6widgets6 libsdl2-2.0-0 libfluidsynth3; do
  grep -qE "(^|, )$p( |,|$)" <<<"$depends" || fail "the package does not depend on $p: $depends"
done

step "lintian"
lintian --fail-on error "$deb" 2>/dev/null || fail "lintian reports errors"

step "unpack it and start the launcher for a new player"
dpkg -x "$deb" "$work/root"
launcher="$work/root/usr/games/gyrell"
export HOME="$work/home"
unset XDG_DATA_HOME
mkdir -p "$HOME"
dir="$HOME/.local/share/gyrell"
xsession 401 470

closebox() {
  local b
  b="$(boxwindow)" || fail "no box to close"
  xdotool windowactivate --sync "$b" key --clearmodifiers Return
  waitfor 50 bash -c "! xdotool search --onlyvisible --name '^The Gyrell\$' | grep -qx $b" || fail "box $b stays open"
}
# Quits the running game with Ctrl+Q and the play-time message, and waits for a clean exit.
quit() {
  xdotool windowactivate --sync "$(mainwindow)" key --clearmodifiers ctrl+q
  waitfor 50 boxwindow || fail "no play-time message after Ctrl+Q"
  closebox
  waitfor 100 bash -c "! kill -0 $gamepid" || fail "the game does not end after the quit"
  wait "$gamepid" || fail "the launcher ended with status $?"
}

"$launcher" &
gamepid=$!
pids+=($gamepid)
waitfor 150 boxwindow || fail "no notice at the first start"
mainwindow >/dev/null && fail "the main window shows before the notice is closed"
shot 01-package-notice
closebox
waitfor 100 mainwindow || fail "no main window after the notice"
shot 02-package-main
quit
[ "$(stat -c %s "$dir/gyrell.cfg")" -eq 1300 ] || fail "no 1300-byte gyrell.cfg in $dir"
for f in Gyrell1.mid gyrell1.wav gyrell2.wav gyrell3.wav gyrell4.wav; do
  [ "$(readlink -f "$dir/$f")" = "$(readlink -f "$work/root/usr/share/gyrell/$f")" ] ||
    fail "$f in $dir does not lead to the unpacked package"
done

step "start again: the file is read, no notice"
cp "$dir/gyrell.cfg" "$work/first.cfg"
"$launcher" &
gamepid=$!
pids+=($gamepid)
waitfor 150 mainwindow || fail "no main window at the second start"
boxwindow >/dev/null && fail "a box shows at the second start although the file is there"
shot 03-package-second
quit
[ "$(stat -c %s "$dir/gyrell.cfg")" -eq 1300 ] || fail "gyrell.cfg is not 1300 bytes after the second run"

echo "PASS (screenshots in $shots)"
