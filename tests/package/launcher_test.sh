#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The installed launcher, with the real program swapped for a stub that reports where it was started: the
# player's directory, the links to the sounds of the installation started, the arguments and the exit status;
# and with homes it cannot use, what it says and the box it asks the program for.
# Usage: launcher_test.sh <build directory>
set -euo pipefail

build="$(realpath "$1")"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
cd "$work"  # a relative XDG_DATA_HOME taken as a path by mistake lands here
fail() { echo "FAIL: $*" >&2; exit 1; }
sounds=(Gyrell1.mid gyrell1.wav gyrell2.wav gyrell3.wav gyrell4.wav)

# An installation under a prefix of its own, whose program prints its directory and arguments and exits 7.
install() {
  cmake --install "$build" --prefix "$1" >/dev/null
  printf '#!/bin/sh\npwd >"$STUB_LOG"\necho "$@" >>"$STUB_LOG"\nexit 7\n' >"$1/libexec/gyrell/gyrell"
}
install "$work/one"

# Runs a launcher with the given HOME and XDG_DATA_HOME ("-" for unset); sets `ran` to the stub's directory.
launch() {
  local launcher="$1" home="$2" xdg="$3" status=0
  shift 3
  mkdir -p "$home"
  if [ "$xdg" = - ]; then
    env -u XDG_DATA_HOME HOME="$home" STUB_LOG="$work/log" "$launcher" "$@" || status=$?
  else
    env HOME="$home" XDG_DATA_HOME="$xdg" STUB_LOG="$work/log" "$launcher" "$@" || status=$?
  fi
  [ "$status" -eq 7 ] || fail "the launcher ended with status $status, not the program's 7"
  ran="$(head -n1 "$work/log")"
  args="$(sed -n 2p "$work/log")"
}

# Every sound in the directory is a link to the given installation's file, which is there.
linked() {
  local f
  for f in "${sounds[@]}"; do
    [ -f "$1/$f" ] || fail "$1/$f leads nowhere"
    [ "$(readlink -f "$1/$f")" = "$(readlink -f "$2/share/games/gyrell/sounds/$f")" ] || fail "$1/$f does not lead to $2"
  done
}

# The player's directory: XDG_DATA_HOME when it is an absolute path, ~/.local/share otherwise.
while read -r home xdg dir; do
  rm -rf "$work/home"
  launch "$work/one/bin/gyrell" "$work/$home" "${xdg/WORK/$work}"
  [ "$ran" = "${dir/WORK/$work}" ] || fail "with XDG_DATA_HOME '$xdg' the program ran in $ran, not ${dir/WORK/$work}"
  linked "$ran" "$work/one"
done <<'CASES'
home -        WORK/home/.local/share/gyrell
home WORK/xdg WORK/xdg/gyrell
home data     WORK/home/.local/share/gyrell
CASES
launch "$work/one/bin/gyrell" "$work/home" ""
[ "$ran" = "$work/home/.local/share/gyrell" ] || fail "with an empty XDG_DATA_HOME the program ran in $ran"

# Arguments pass on; the settings file in the directory stays as it is.
dir="$work/home/.local/share/gyrell"
head -c 1300 /dev/urandom >"$dir/gyrell.cfg"
cp "$dir/gyrell.cfg" "$work/settings"
launch "$work/one/bin/gyrell" "$work/home" - -style fusion
[ "$args" = "-style fusion" ] || fail "the program got '$args'"
cmp -s "$dir/gyrell.cfg" "$work/settings" || fail "the launcher touched gyrell.cfg"

# An upgrade: copies left in the directory by an older version, and a newer installation elsewhere. The
# newer installation's sounds win, and are heard through a link to the launcher too.
for f in "${sounds[@]}"; do rm "$dir/$f"; echo old >"$dir/$f"; done
install "$work/two"
echo new >"$work/two/share/games/gyrell/sounds/gyrell1.wav"
mkdir -p "$work/path"
ln -s "$work/two/bin/gyrell" "$work/path/gyrell"
launch "$work/path/gyrell" "$work/home" -
linked "$dir" "$work/two"
[ "$(cat "$dir/gyrell1.wav")" = new ] || fail "the upgraded sound is not the one in the directory"

# Back to the first installation: its own sounds again.
launch "$work/one/bin/gyrell" "$work/home" -
linked "$dir" "$work/one"

# Links left by an installation since removed, dangling or (a removed installation in the same folder)
# pointing to themselves, are replaced too.
rm -f "$dir/gyrell1.wav" "$dir/gyrell2.wav"
ln -s "$work/gone/share/games/gyrell/sounds/gyrell1.wav" "$dir/gyrell1.wav"
ln -s gyrell2.wav "$dir/gyrell2.wav"
launch "$work/one/bin/gyrell" "$work/home" -
linked "$dir" "$work/one"

# Links an older version made to its sounds in share/gyrell/sounds, where they are no more (a package
# upgraded) or still are (a newer version installed over a ~/.local one), lead to the new place.
oldplace="$work/one/share/gyrell/sounds"
for old in gone kept; do
  [ "$old" = gone ] || { mkdir -p "$oldplace" && for f in "${sounds[@]}"; do echo old >"$oldplace/$f"; done; }
  for f in "${sounds[@]}"; do ln -sfn "$oldplace/$f" "$dir/$f"; done
  launch "$work/one/bin/gyrell" "$work/home" -
  linked "$dir" "$work/one"
done

# A ~/.local installation: the player's directory and the installation's sounds share a parent, not a folder,
# so deleting the player's directory to start afresh leaves the installation whole.
rm -rf "$work/local"
install "$work/local/.local"
launch "$work/local/.local/bin/gyrell" "$work/local" -
[ "$ran" = "$work/local/.local/share/gyrell" ] || fail "the ~/.local installation ran in $ran"
linked "$ran" "$work/local/.local"
launch "$work/local/.local/bin/gyrell" "$work/local" -
linked "$ran" "$work/local/.local"
rm -rf "$work/local/.local/share/gyrell"
launch "$work/local/.local/bin/gyrell" "$work/local" -
linked "$ran" "$work/local/.local"

# Without HOME, the home of the password database (through a stand-in getent, to keep off the real home).
mkdir -p "$work/bin"
printf '#!/bin/sh
[ -z "${NO_ENTRY:-}" ] && echo "player:x:$(id -u):$(id -g)::%s:/bin/sh"
' "$work/pwhome" \
  >"$work/bin/getent"
chmod +x "$work/bin/getent"
status=0
env -u HOME -u XDG_DATA_HOME PATH="$work/bin:$PATH" STUB_LOG="$work/log" "$work/one/bin/gyrell" || status=$?
[ "$status" -eq 7 ] || fail "without HOME the launcher ended with $status"
[ "$(head -n1 "$work/log")" = "$work/pwhome/.local/share/gyrell" ] || fail "without HOME it ran in $(head -n1 "$work/log")"

# Homes where no folder can be made: status 1, the reason on stderr with the path, and the same words in a box
# the program shows (when there is a display). --help and --version still reach the program.
echo file >"$work/afile"
while read -r home xdg path; do
  rm -f "$work/log"
  status=0
  vars=(-u HOME -u XDG_DATA_HOME)
  [ "$home" = - ] || vars+=(HOME="${home/WORK/$work}")
  [ "$xdg" = - ] || vars+=(XDG_DATA_HOME="${xdg/WORK/$work}")
  env "${vars[@]}" PATH="$work/bin:$PATH" NO_ENTRY=1 DISPLAY=:99 STUB_LOG="$work/log" "$work/one/bin/gyrell" \
    2>"$work/err" || status=$?
  path="${path/WORK/$work}"
  [ "$status" -eq 1 ] || fail "with HOME '$home' and XDG_DATA_HOME '$xdg' the launcher ended with $status"
  grep -qF "$path" "$work/err" || fail "the launcher does not name $path: $(cat "$work/err")"
  [ -f "$work/log" ] || fail "no box asked for with HOME '$home'"
  [ "$(sed -n 2p "$work/log")" = "--launcher-error $(sed 's/^gyrell: //' "$work/err")" ] ||
    fail "the box says '$(sed -n 2p "$work/log")', stderr '$(cat "$work/err")'"
done <<'CASES'
WORK/afile - WORK/afile/.local/share/gyrell
WORK/home WORK/afile WORK/afile/gyrell
WORK/afile relative WORK/afile/.local/share/gyrell
- - HOME
CASES
for option in --help --version; do
  status=0
  env HOME="$work/afile" STUB_LOG="$work/log" "$work/one/bin/gyrell" -style fusion "$option" || status=$?
  [ "$status" -eq 7 ] && [ "$(sed -n 2p "$work/log")" = "-style fusion $option" ] ||
    fail "$option did not reach the program: status $status, arguments '$(sed -n 2p "$work/log")'"
done

echo "PASS"
