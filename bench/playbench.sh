#!/usr/bin/env bash
# Whole-program figures: 30 s of arcade play under Xvfb and openbox, once silent and once with sound and music,
# reporting CPU use (percent of one core), peak memory and the time from start to the main window on screen.
# The machine is shared, so each case runs several times and the median is reported too.
# Usage: playbench.sh <build directory> [seconds] [runs]
set -euo pipefail

build="$(cd "${1:-build}" && pwd)"
seconds="${2:-30}"
runs="${3:-3}"
here="$(cd "$(dirname "$0")" && pwd)"
work="$(mktemp -d)"
pids=()
cleanup() {
  for p in "${pids[@]}"; do kill "$p" 2>/dev/null || true; done
  rm -rf "$work"
}
trap cleanup EXIT

waitfor() {
  local tenths="$1"; shift
  for ((i = 0; i < tenths; i++)); do
    if "$@" >/dev/null 2>&1; then return 0; fi
    sleep 0.1
  done
  return 1
}

cc -O2 -o "$work/firstframe" "$here/firstframe.c" -lX11

display=""
for n in $(seq 161 230); do
  if [ ! -e "/tmp/.X11-unix/X$n" ] && [ ! -e "/tmp/.X$n-lock" ]; then display=":$n"; break; fi
done
# -noreset: a reset after the readiness probe leaves would drop the window manager connecting meanwhile.
Xvfb "$display" -screen 0 1024x768x24 -nolisten tcp -noreset >/dev/null 2>&1 &
pids+=($!)
export DISPLAY="$display"
waitfor 100 xdpyinfo
openbox --sm-disable >/dev/null 2>&1 &
pids+=($!)
waitfor 100 bash -c 'xprop -root _NET_SUPPORTING_WM_CHECK | grep -q "window id"'
unset QT_QPA_PLATFORM QT_SCALE_FACTOR
export SDL_AUDIODRIVER="${SDL_AUDIODRIVER:-dummy}"

# A settings file for an arcade game at level 1 with the given sound and music bytes.
settings() {
  head -c 1300 /dev/zero >"$1"
  printf "\\x00\\x$2\\x$3" | dd of="$1" bs=1 seek=0 conv=notrunc status=none
  printf '\x01\x00\x00\x00' | dd of="$1" bs=1 seek=4 conv=notrunc status=none
}

ticks() { awk '{ print $14 + $15 }' "/proc/$1/stat"; }

run() {
  local label="$1" sound="$2" music="$3"
  local dir="$work/$label"
  mkdir -p "$dir"
  cp "$build"/sounds/Gyrell1.mid "$build"/sounds/gyrell[1-4].wav "$dir"/
  settings "$dir/gyrell.cfg" "$sound" "$music"

  local out pid ms
  out="$(cd "$dir" && "$work/firstframe" "The Gyrell" 640 "$build/gyrell")"
  pid="${out% *}"
  ms="${out#* }"
  pids+=("$pid")
  [ "$ms" != timeout ] || { echo "$label: the window did not show"; return 1; }

  local window
  window="$(xdotool search --onlyvisible --name '^The Gyrell$' | head -1)"
  xdotool windowactivate --sync "$window"
  eval "$(xwininfo -id "$window" | sed -n 's/.*Absolute upper-left X: */X=/p; s/.*Absolute upper-left Y: */Y=/p; s/^ *Height: */H=/p')"
  local top=$((Y + H - 400))
  sleep 2   # past the start-up, into steady play

  # A launch every two seconds from the left launchers, fewer than the 20 blocks of a game, so no game over.
  local hz before after
  hz="$(getconf CLK_TCK)"
  before="$(ticks "$pid")"
  local start end
  start="$(date +%s.%N)"
  for ((i = 0; i < seconds / 2; i++)); do
    xdotool mousemove $((X + 30)) $((top + 50 + 20 * (i % 16))) click 1
    sleep 2
  done
  after="$(ticks "$pid")"
  end="$(date +%s.%N)"
  local peak
  peak="$(awk '/VmHWM/ { print $2 }' "/proc/$pid/status")"
  kill "$pid"
  waitfor 50 bash -c "! kill -0 $pid"

  awk -v l="$label" -v ms="$ms" -v t=$((after - before)) -v hz="$hz" -v s="$start" -v e="$end" -v kb="$peak" 'BEGIN {
    printf "%-24s first frame %6.1f ms   CPU %5.2f %% of one core over %.0f s   peak memory %5.1f MB\n",
           l, ms, 100 * t / hz / (e - s), e - s, kb / 1024 }' | tee -a "$work/results"
}

# The median of each figure over the runs of one case.
median() {
  grep "^$1 " "$work/results" | awk -v l="$1" '
    { ms[NR] = $(NF - 14); cpu[NR] = $(NF - 11); mb[NR] = $(NF - 1) }
    function med(a, n,   i, j, t) {
      for (i = 1; i <= n; i++) for (j = i + 1; j <= n; j++) if (a[j] < a[i]) { t = a[i]; a[i] = a[j]; a[j] = t }
      return n % 2 ? a[(n + 1) / 2] : (a[n / 2] + a[n / 2 + 1]) / 2
    }
    END { printf "%-24s median of %d: first frame %6.1f ms   CPU %5.2f %% of one core   peak memory %5.1f MB\n",
                 l, NR, med(ms, NR), med(cpu, NR), med(mb, NR) }'
}

echo "Whole program, ${seconds} s of arcade play under Xvfb ($display) with openbox, SDL_AUDIODRIVER=$SDL_AUDIODRIVER:"
for ((r = 0; r < runs; r++)); do
  run "sound and music off" 00 00
  run "sound and music on" 01 01
done
median "sound and music off"
median "sound and music on"
