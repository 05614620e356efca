#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Whole-program figures under Xvfb and openbox: the program plays each case for a while and we read its
# threads from /proc: CPU time (percent of one core), wakeups (voluntary context switches) per second,
# peak memory, and the time from start to the main window on screen.
# Prints one record per figure and run, "<case> <run> <figure> <value>", and one "case <name> <compared
# with> <title>" per case, for run.sh to tabulate.
# Usage: playbench.sh <directory holding gyrell and sounds/> [seconds] [runs]
set -euo pipefail

build="$(cd "${1:-build}" && pwd)"
seconds="${2:-20}"
runs="${3:-3}"
here="$(cd "$(dirname "$0")" && pwd)"
# shellcheck source=bench/benchlib.sh
source "$here/benchlib.sh"

cc -O2 -o "$work/firstframe" "$here/firstframe.c" -lX11

display=""
for n in $(seq 161 230); do
  if [ ! -e "/tmp/.X11-unix/X$n" ] && [ ! -e "/tmp/.X$n-lock" ]; then display=":$n"; break; fi
done
# -noreset: a reset after the readiness probe leaves would drop the window manager connecting meanwhile.
Xvfb "$display" -screen 0 2560x1600x24 -nolisten tcp -noreset >/dev/null 2>&1 &
pids+=($!)
export DISPLAY="$display"
waitfor 100 xdpyinfo
openbox --sm-disable >/dev/null 2>&1 &
pids+=($!)
waitfor 300 bash -c 'xprop -root _NET_SUPPORTING_WM_CHECK | grep -q "window id"'
unset QT_QPA_PLATFORM QT_SCALE_FACTOR
export XDG_RUNTIME_DIR="$work/runtime"
mkdir -m 700 "$XDG_RUNTIME_DIR"
# The tune's cache, shared by the cases of every run and gone with the work folder.
export XDG_CACHE_HOME="$work/cache"
export SDL_AUDIODRIVER="${SDL_AUDIODRIVER:-dummy}"

# A settings file at level 1 with the given sound and music bytes and style.
settings() {
  head -c 1300 /dev/zero >"$1"
  printf "\\x00\\x$2\\x$3" | dd of="$1" bs=1 seek=0 conv=notrunc status=none
  printf '\x01\x00\x00\x00' | dd of="$1" bs=1 seek=4 conv=notrunc status=none
  printf "\\x$4\\x00\\x00\\x00" | dd of="$1" bs=1 seek=16 conv=notrunc status=none
}

# One line per thread: id, name, nanoseconds on a CPU, voluntary context switches.
threads() {
  local task
  for task in /proc/"$1"/task/*; do
    local ns switches name
    ns="$(cut -d' ' -f1 "$task/schedstat" 2>/dev/null)" || continue
    switches="$(awk '/^voluntary_ctxt_switches/ { print $2 }' "$task/status" 2>/dev/null)" || continue
    name="$(tr ' ' '_' <"$task/comm" 2>/dev/null)" || continue
    echo "${task##*/} $name $ns $switches"
  done
}

# The main thread is named after the program; SDL names its audio thread SDLAudio...; the rest are Qt's
# and the libraries' helpers.
group() {
  case "$1" in
    gyrell*) echo main ;;
    SDLAudio*) echo audio ;;
    *) echo other ;;
  esac
}

# Picture pixels in screen pixels at the case's SCALE (the screen's scale factor for the game, 1 when unset).
px() { awk -v s="${SCALE:-1}" -v v="$1" 'BEGIN { printf "%d", v * s + 0.5 }'; }

# Plays one case of the game: <label> <settle> <run> <sound> <music> <style> <clicks> [VARIABLE=value...].
game() {
  local label="$1" settle="$2" r="$3" sound="$4" music="$5" style="$6" clicks="$7"
  shift 7
  local dir="$work/$label"
  rm -rf "$dir"
  mkdir -p "$dir"
  cp "$build"/sounds/Gyrell1.mid "$build"/sounds/gyrell[1-4].wav "$dir"/
  settings "$dir/gyrell.cfg" "$sound" "$music" "$style"
  # The view settings (a zoom step is kept) in the case's own folder, never the player's.
  measure "$label" "$clicks" "$settle" "$r" "The Gyrell" "$dir" env XDG_CONFIG_HOME="$dir/config" "$@" "$build/gyrell"
}

# The floor program in one of its modes: <label> <settle> <run> <mode> [VARIABLE=value...].
floor() {
  local label="$1" settle="$2" r="$3" mode="$4"
  shift 4
  mkdir -p "$work/$label"
  measure "$label" no "$settle" "$r" "Gyrell floor" "$work/$label" env "$@" "$build/bench/gyrell_floor" "$mode"
}

# Starts a program in a directory, lets it settle, then reads its threads over the run:
# <label> <clicks> <settle seconds> <run> <window title> <directory> <program> [arguments...]
measure() {
  local label="$1" clicks="$2" settle="$3" r="$4" title="$5" dir="$6"
  shift 6
  local out pid ms arg
  # A case's QT_SCALE_FACTOR sizes the window and the clicks too.
  local SCALE=1 key=""
  for arg in "$@"; do
    case "$arg" in
      QT_SCALE_FACTOR=*) SCALE="${arg#QT_SCALE_FACTOR=}" ;;
      # Not the program's: a key pressed in its window once it has settled, just before the measurement.
      BENCH_KEY=*) key="${arg#BENCH_KEY=}" ;;
    esac
  done
  if [[ "$label" == wayland-* ]]; then
    waylandstart "$dir" "$title" "$@"
  else
  out="$(cd "$dir" && "$work/firstframe" "$title" "$(px 640)" "$@")"
  pid="${out% *}"
  ms="${out#* }"
  pids+=("$pid")
  [ "$ms" != timeout ] || { echo "$label: the window did not show" >&2; return 1; }

  local window
  window="$(xdotool search --onlyvisible --name "^$title\$" | head -1)"
  xdotool windowactivate --sync "$window"
  eval "$(xwininfo -id "$window" | sed -n 's/.*Absolute upper-left X: */X=/p; s/.*Absolute upper-left Y: */Y=/p; s/^ *Height: */H=/p')"
  local top=$((Y + H - $(px 400)))
  fi
  sleep "$settle"   # past the start-up and the first messages, into steady play
  [ -z "$key" ] || xdotool key "$key"

  threads "$pid" >"$work/before"
  local start end
  start="$(date +%s.%N)"
  if [ "$clicks" = yes ]; then
    # A launch every two seconds from the left launchers, fewer than the 20 blocks of a game: no game over.
    for ((i = 0; i < seconds / 2; i++)); do
      xdotool mousemove $((X + $(px 30))) $((top + $(px $((50 + 20 * (i % 16)))))) click 1
      sleep 2
    done
  else
    sleep "$seconds"
  fi
  threads "$pid" >"$work/after"
  end="$(date +%s.%N)"
  local peak
  peak="$(awk '/VmHWM/ { print $2 }' "/proc/$pid/status")"
  local tasks
  tasks="$(ls "/proc/$pid/task" | wc -l)"
  kill "$pid"
  waitfor 50 bash -c "! kill -0 $pid"

  echo "$label $r startup_ms $ms"
  echo "$label $r threads $tasks"
  echo "$label $r peak_mb $(awk -v kb="$peak" 'BEGIN { printf "%.1f", kb / 1024 }')"
  # Threads seen at both ends; one that came and went in between is too short-lived to matter.
  join <(sort "$work/before") <(sort "$work/after") | while read -r _ name ns0 sw0 _ ns1 sw1; do
    echo "$(group "$name") $ns0 $ns1 $sw0 $sw1"
  done | awk -v l="$label" -v r="$r" -v s="$start" -v e="$end" '
    { cpu[$1] += $3 - $2; wake[$1] += $5 - $4; cpu["all"] += $3 - $2; wake["all"] += $5 - $4 }
    END {
      t = e - s
      split("all main audio other", g, " ")
      for (i = 1; i <= 4; i++) {
        printf "%s %s cpu_%s_pct %.3f\n", l, r, g[i], 100 * cpu[g[i]] / 1e9 / t
        printf "%s %s wakeups_%s_per_s %.1f\n", l, r, g[i], wake[g[i]] / t
      }
    }'
}

# The headless sway of the Wayland cases, started at the first of them.
waylandsession() {
  [ -z "${SWAYSOCK:-}" ] || return 0
  startsway disable
}

# Starts a program as a Wayland client of that sway and sets pid and ms (until its window is in the tree).
waylandstart() {
  local dir="$1" title="$2"
  shift 2
  waylandsession
  local start
  start="$(date +%s%N)"
  (cd "$dir" && XDG_RUNTIME_DIR="$WAYLANDDIR" WAYLAND_DISPLAY=wayland-1 QT_QPA_PLATFORM=wayland exec "$@") &
  pid=$!
  pids+=("$pid")
  waitfor 150 bash -c "SWAYSOCK='$SWAYSOCK' swaymsg -t get_tree | grep -q '\"name\": \"$title\"'" ||
    { echo "$label: the window did not show" >&2; return 1; }
  ms=$((($(date +%s%N) - start) / 1000000))
}

# The cases, one a line: <name> <compared with> <settle seconds> <game|floor> <arguments...> [VARIABLE=value...]
#   game: <sound> <music> <style> <clicks: yes or no>, the settings bytes in hex; floor: <timer|put|qtput>.
# Each case is measured against the case named second, in the same run; "-" for none. The tune is kept
# after its first pass (48 s) and written to the cache, so the music case settles past it to measure the
# game as it plays on, and music-cached, after it, plays from that cache from its start.
# zoom-step measures the seconds right after one step of View > Zoom In (100 to 125 %), where every
# countdown value is drawn for the first time at the new scale, as at the start of a game.
# A new case is one more line; the variables go to the program's environment (BENCH_KEY is for this script).
caselist='
silent-arcade   floor-put      3  game  00 00 00 yes
music-arcade    silent-arcade  55 game  01 01 00 yes
music-cached    silent-arcade  3  game  01 01 00 yes
strategic-idle  floor-timer    3  game  00 00 01 no
strategic-idle-pad strategic-idle 3 game 00 00 01 no  GYRELL_TEST_PAD=none
floor-timer     -              3  floor timer
floor-put       -              3  floor put
silent-arcade-150 silent-arcade 3 game  00 00 00 yes QT_SCALE_FACTOR=1.5
silent-arcade-200 silent-arcade 3 game  00 00 00 yes QT_SCALE_FACTOR=2
start-300       silent-arcade  3  game  00 00 00 no  QT_SCALE_FACTOR=3
x11-arcade-still     floor-put        3 game  00 00 00 no
zoom-step            floor-put        3 game  00 00 00 no  BENCH_KEY=ctrl+equal
wayland-arcade-still x11-arcade-still 3 game  00 00 00 no
wayland-floor-timer  floor-timer      3 floor timer
wayland-floor-put    floor-put        3 floor put
wayland-floor-qtput  wayland-floor-put 3 floor qtput
'

# CASES picks some of the cases, e.g. CASES="silent-arcade strategic-idle".
cases="${CASES:-$(awk 'NF { printf "%s ", $1 }' <<<"$caselist")}"
for c in $cases; do
  line="$(awk -v c="$c" '$1 == c' <<<"$caselist")"
  [ -n "$line" ] || { echo "unknown case: $c" >&2; exit 2; }
  read -r name against _ _ _ <<<"$line"
  echo "case $name $against"
done
for ((r = 1; r <= runs; r++)); do
  for c in $cases; do
    read -r name _ settle kind args <<<"$(awk -v c="$c" '$1 == c' <<<"$caselist")"
    # shellcheck disable=SC2086 # the arguments are words of the case line
    "$kind" "$name" "$settle" "$r" $args
  done
done
