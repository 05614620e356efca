#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The Debian package end to end: build it, let lintian judge it (no hardening tags), build it again from a copy
# of the sources elsewhere and get the same bytes, unpack it into a scratch tree and start the unpacked
# launcher for a player with a fresh home under its own X server: the no-file notice, the main window, the
# quit, and the settings file in the player's new directory that the second start reads. Then the same game installed under ~/.local, and started again after the player's directory is
# deleted; the box for a home where nothing can be made; and (as root, when no gyrell package is installed
# already) the package installed for a player of an older one, removed and installed again.
# Usage: package_test.sh <build directory> <project version> [screenshot directory]
# shellcheck source=../support/testlib.sh
source "$(dirname "$0")/../support/testlib.sh"
build="$(realpath "$1")"
version="$2"
screenshots "${3:-}"
sounds=(Gyrell1.mid gyrell1.wav gyrell2.wav gyrell3.wav gyrell4.wav)

installed=""
uninstall() { [ -z "$installed" ] || dpkg -r gyrell >/dev/null 2>&1 || true; }
trap 'uninstall; cleanup' EXIT

step "build the package"
# cpack makes the package's outer members under the umask; `make package` packs under 022 too.
(umask 022 && cpack --config "$build/CPackConfig.cmake" -G DEB -B "$work/pkg") >"$work/cpack.log" 2>&1 ||
  { cat "$work/cpack.log"; fail "cpack"; }
deb="$work/pkg/gyrell_${version}_amd64.deb"
[ -f "$deb" ] || fail "no $(basename "$deb") among: $(ls "$work/pkg")"

# The sources' time: the last commit's, or outside git the newest changelog entry's.
source="$(sed -n 's/^CMAKE_HOME_DIRECTORY:INTERNAL=//p' "$build/CMakeCache.txt")"
if [ "$(git -C "$source" rev-parse --show-toplevel 2>/dev/null)" = "$(realpath "$source")" ]; then
  epoch="$(git -C "$source" log -1 --format=%ct)"
else
  epoch="$(date -u -d "$(sed -n 's/^ -- .*  //p' "$source/dist/changelog" | head -n1)" +%s)"
fi
stamps="$(dpkg-deb --fsys-tarfile "$deb" | tar -tv --full-time --utc | awk '{print $4 " " $5}' | sort -u)"
[ "$stamps" = "$(date -u -d "@$epoch" '+%F %T')" ] || fail "the package's files are not of the sources' time: $stamps"
depends="$(dpkg-deb -f "$deb" Depends)"
for p in timgm6mb-soundfont libqt6widgets6 libsdl2-2.0-0 libfluidsynth3; do
  grep -qE "(^|, )$p( |,|$)" <<<"$depends" || fail "the package does not depend on $p: $depends"
done
# Qt's private interface holds for one Qt release: that one, named once.
[ "$(grep -oE '(^|, )qt6-base-abi \(= [0-9.]+\)' <<<"$depends" | wc -l)" -eq 1 ] ||
  fail "the package does not name its Qt release once: $depends"

step "lintian --pedantic"
# A sanitizer or debug build is not hardened; its package is held to lintian's errors only.
if [ "${GYRELL_HARDENED:-ON}" = ON ]; then strictness=error,warning; else strictness=error; fi
lintian --pedantic --fail-on "$strictness" "$deb" >"$work/lintian.log" 2>&1 ||
  { cat "$work/lintian.log"; fail "lintian fails the package on $strictness"; }
cat "$work/lintian.log"
if [ "$strictness" = error ]; then
  echo "not a hardened build: hardening tags not judged"
else
  ! grep -E 'hardening-|binary-has-unneeded-section' "$work/lintian.log" || fail "lintian finds the program unhardened"
fi

step "a second package from a copy of the sources elsewhere, later, in another time zone, locale and umask"
# Only a build like `make package`'s (optimised, hardened) is built again; its settings are taken over, and
# the second build leaves out the tests and benchmarks as `make package` does, which ship nothing.
if [ "${GYRELL_HARDENED:-ON}" != ON ]; then
  echo "not the package's kind of build: not built again"
else
  copy="$work/elsewhere/gyrell-$version"
  mkdir -p "$copy"
  if git -C "$source" rev-parse 2>/dev/null; then
    (cd "$source" && git ls-files -z -co --exclude-standard | tar -c --null -T -) | tar -x -C "$copy"
  else
    tar -C "$source" -c --exclude-vcs --exclude='./build*' . | tar -x -C "$copy"
  fi
  settings=()
  for name in CMAKE_BUILD_TYPE CMAKE_CXX_COMPILER CMAKE_CXX_FLAGS GYRELL_HARDEN GYRELL_MAINTAINER; do
    settings+=("-D$name=$(sed -n "s/^$name:[A-Z]*=//p" "$build/CMakeCache.txt")")
  done
  started=$SECONDS
  # The copy is outside git, so it is told the sources' time, as a build from a release tarball would be.
  (umask 002 && export TZ=Pacific/Kiritimati LC_ALL=C.UTF-8 &&
    cmake -S "$copy" -B "$copy/build-package" -G Ninja -DBUILD_TESTING=OFF -DCMAKE_DISABLE_FIND_PACKAGE_benchmark=ON \
      "${settings[@]}" && cmake --build "$copy/build-package" -j 6 && umask 022 &&
    SOURCE_DATE_EPOCH=$epoch cpack --config "$copy/build-package/CPackConfig.cmake" -G DEB -B "$work/again") \
    >"$work/again.log" 2>&1 || { tail -n 30 "$work/again.log"; fail "the second package"; }
  echo "second build and package: $((SECONDS - started)) s"
  if ! cmp "$deb" "$work/again/$(basename "$deb")"; then
    for d in one two; do
      mkdir -p "$work/cmp/$d/data"
      [ "$d" = one ] && from="$deb" || from="$work/again/$(basename "$deb")"
      dpkg-deb -x "$from" "$work/cmp/$d/data"
      dpkg-deb -e "$from" "$work/cmp/$d/control"
      ar tv "$from" | sed 's/^/  /'
    done
    diff -r "$work/cmp/one" "$work/cmp/two" || true
    fail "two packages of the same sources differ"
  fi
fi

step "unpack it; --version needs neither a display nor a home"
dpkg -x "$deb" "$work/root"
launcher="$work/root/usr/games/gyrell"
! readelf -S "$work/root/usr/libexec/gyrell/gyrell" | grep -qE ' \.comment| \.note ' || fail "the program keeps .comment"
echo file >"$work/afile"
out="$(env -u DISPLAY HOME="$work/afile" "$launcher" --version)" || fail "--version through the launcher failed"
[ "$(head -n1 <<<"$out")" = "gyrell (The Gyrell) $version" ] || fail "--version through the launcher: $out"

step "start the unpacked launcher for a new player"
unset XDG_DATA_HOME
# Each script has a range of its own (the X server claims its number in any case).
xsession 441 470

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
# Plays a start of a launcher for the player of HOME: "first" expects the no-file notice, "again" none; each
# leaves a 1300-byte gyrell.cfg and the sounds linked to the given installation's.
play() {
  local launcher="$1" start="$2" shotname="$3" share="$4" f
  "$launcher" &
  gamepid=$!
  pids+=($gamepid)
  if [ "$start" = first ]; then
    waitfor 150 boxwindow || fail "no notice at the first start of $launcher"
    mainwindow >/dev/null && fail "the main window shows before the notice is closed"
    shot "$shotname-notice"
    closebox
    waitfor 100 mainwindow || fail "no main window after the notice"
  else
    waitfor 150 mainwindow || fail "no main window at a later start of $launcher"
    boxwindow >/dev/null && fail "a box shows at a later start although the file is there"
  fi
  shot "$shotname-main"
  quit
  [ "$(stat -c %s "$HOME/.local/share/gyrell/gyrell.cfg")" -eq 1300 ] || fail "no 1300-byte gyrell.cfg for $HOME"
  for f in "${sounds[@]}"; do
    [ "$(readlink -f "$HOME/.local/share/gyrell/$f")" = "$(readlink -f "$share/games/gyrell/sounds/$f")" ] ||
      fail "$f for $HOME does not lead to $share"
  done
}

export HOME="$work/home"
mkdir -p "$HOME"
play "$launcher" first 01-package "$work/root/usr/share"
step "start again: the file is read, no notice"
play "$launcher" again 02-package-second "$work/root/usr/share"

step "a home that is a file: the reason in a box, with the path"
status=0
HOME="$work/afile" "$launcher" 2>"$work/err" &
gamepid=$!
pids+=($gamepid)
waitfor 150 boxwindow || fail "no box for a home that is a file: $(cat "$work/err")"
shot 03-no-folder
closebox
wait "$gamepid" || status=$?
[ "$status" -eq 1 ] || fail "the launcher ended with $status for a home that is a file"
grep -qF "$work/afile/.local/share/gyrell" "$work/err" || fail "stderr does not name the folder: $(cat "$work/err")"

step "cmake --install --prefix ~/.local, as a player would"
export HOME="$work/local"
mkdir -p "$HOME"
cmake --install "$build" --prefix "$HOME/.local" >/dev/null
play "$HOME/.local/bin/gyrell" first 04-local "$HOME/.local/share"
play "$HOME/.local/bin/gyrell" again 05-local-second "$HOME/.local/share"
step "the player's directory deleted to start afresh: the ~/.local installation still has its sounds"
rm -rf "$HOME/.local/share/gyrell"
play "$HOME/.local/bin/gyrell" first 05-local-afresh "$HOME/.local/share"

step "the package installed, removed and installed again"
if [ "$(id -u)" -ne 0 ]; then
  echo "SKIP: installing the package needs root"
elif dpkg-query -W -f='${Status}' gyrell 2>/dev/null | grep -q installed; then
  echo "SKIP: a gyrell package is installed already and stays as it is"
else
  # A player of an older package, whose links lead to where its sounds were.
  export HOME="$work/system"
  mkdir -p "$HOME/.local/share/gyrell"
  for f in "${sounds[@]}"; do ln -s "/usr/share/gyrell/sounds/$f" "$HOME/.local/share/gyrell/$f"; done
  installed=yes
  dpkg -i "$deb" >"$work/dpkg.log" 2>&1 || { cat "$work/dpkg.log"; fail "dpkg -i"; }
  play /usr/games/gyrell first 06-installed /usr/share
  dpkg -r gyrell >"$work/dpkg.log" 2>&1 || { cat "$work/dpkg.log"; fail "dpkg -r"; }
  for f in "${sounds[@]}"; do
    [ "$(readlink "$HOME/.local/share/gyrell/$f")" = "/usr/share/games/gyrell/sounds/$f" ] ||
      fail "after the removal $f leads to '$(readlink "$HOME/.local/share/gyrell/$f")'"
  done
  dpkg -i "$deb" >"$work/dpkg.log" 2>&1 || { cat "$work/dpkg.log"; fail "dpkg -i again"; }
  play /usr/games/gyrell again 07-reinstalled /usr/share
  dpkg -r gyrell >/dev/null 2>&1 || fail "dpkg -r at the end"
  installed=""
fi

echo "PASS (screenshots in $shots)"
