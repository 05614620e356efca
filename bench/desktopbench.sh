#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The whole desktop's CPU for the game natively on Wayland against the game through XWayland, under one
# headless sway with its own XWayland: the game, the compositor and the X server, in % of one core.
# Prints one line per run and route, "<route> <run> game <pct> sway <pct> xwayland <pct> desktop <pct>".
# Usage: desktopbench.sh <directory holding gyrell and sounds/> [seconds] [runs]
set -euo pipefail

build="$(cd "${1:-build}" && pwd)"
seconds="${2:-10}"
runs="${3:-2}"
here="$(cd "$(dirname "$0")" && pwd)"
# shellcheck source=bench/benchlib.sh
source "$here/benchlib.sh"

# Nanoseconds on a CPU of a whole process, summed over the threads it has.
cpuns() { cat /proc/"$1"/task/*/schedstat 2>/dev/null | awk '{ n += $1 } END { printf "%d", n }'; }

startsway enable
sway="$SWAYPID"
runtime="$WAYLANDDIR"
export SWAYSOCK
mkdir -m 777 "$work/shared"
# The X display sway offers its clients, as one of them sees it.
swaymsg exec "echo \$DISPLAY > $work/shared/display" >/dev/null
waitfor 50 test -s "$work/shared/display"
xdisplay="$(cat "$work/shared/display")"
[ -n "$xdisplay" ] || { echo "sway offers no X display" >&2; exit 1; }
# XWayland lets in only sway's own user; the game may run as another (root, here).
swaymsg exec "xhost +si:localuser:$(id -un) > $work/shared/xhost 2>&1" >/dev/null
waitfor 100 test -s "$work/shared/xhost"

# A settings file at level 1, sound and music off, arcade.
settings() {
  head -c 1300 /dev/zero >"$1"
  printf '\x01\x00\x00\x00' | dd of="$1" bs=1 seek=4 conv=notrunc status=none
}

# <route: wayland or x11> <run>
play() {
  local route="$1" r="$2" dir="$work/$1-$2"
  mkdir -p "$dir/config"
  cp "$build"/sounds/Gyrell1.mid "$build"/sounds/gyrell[1-4].wav "$dir"/
  settings "$dir/gyrell.cfg"
  local platform=(QT_QPA_PLATFORM=wayland WAYLAND_DISPLAY=wayland-1)
  [ "$route" = wayland ] || platform=(QT_QPA_PLATFORM=xcb DISPLAY="$xdisplay")
  (cd "$dir" && exec env XDG_RUNTIME_DIR="$runtime" XDG_CONFIG_HOME="$dir/config" XDG_CACHE_HOME="$dir/cache" \
    SDL_AUDIODRIVER=dummy "${platform[@]}" "$build/gyrell") >/dev/null 2>&1 &
  local game=$!
  pids+=("$game")
  waitfor 150 bash -c "swaymsg -t get_tree | grep -q '\"name\": \"The Gyrell\"'" ||
    { echo "$route: the window did not show" >&2; return 1; }
  sleep 3   # past the start-up, into the countdown
  local xwayland=""
  # sway's XWayland, by the display it serves (wlroots starts it detached from sway).
  local p
  for p in $(pgrep -x Xwayland || true); do
    [ "$(tr '\0' ' ' <"/proc/$p/cmdline" | cut -d' ' -f2)" = "$xdisplay" ] && xwayland="$p"
  done
  local g0 s0 x0=0 g1 s1 x1=0 t0 t1
  t0="$(date +%s.%N)"; g0="$(cpuns "$game")"; s0="$(cpuns "$sway")"
  [ -z "$xwayland" ] || x0="$(cpuns "$xwayland")"
  sleep "$seconds"
  t1="$(date +%s.%N)"; g1="$(cpuns "$game")"; s1="$(cpuns "$sway")"
  [ -z "$xwayland" ] || x1="$(cpuns "$xwayland")"
  kill "$game"
  waitfor 50 bash -c "! kill -0 $game"
  awk -v route="$route" -v r="$r" -v t="$(awk -v a="$t0" -v b="$t1" 'BEGIN { print b - a }')" \
    -v g=$((g1 - g0)) -v s=$((s1 - s0)) -v x=$((x1 - x0)) 'BEGIN {
      f = 100 / 1e9 / t
      printf "%s %s game %.2f sway %.2f xwayland %.2f desktop %.2f\n", route, r, g * f, s * f, x * f, (g + s + x) * f
    }'
}

for ((r = 1; r <= runs; r++)); do
  play wayland "$r"
  play x11 "$r"
done
