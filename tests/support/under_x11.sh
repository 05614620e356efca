#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs a test program on a real X server with a window manager, where windows get frames and placement
# follows X11's rules. Usage: under_x11.sh <program> [arguments...]
set -euo pipefail

pids=()
cleanup() { for p in "${pids[@]}"; do kill "$p" 2>/dev/null || true; done; }
trap cleanup EXIT

waitfor() {
  # Up to 30 s: on a loaded machine the window manager can take several seconds to take over.
  for ((i = 0; i < 300; i++)); do "$@" >/dev/null 2>&1 && return 0; sleep 0.1; done
  return 1
}

display=""
for n in $(seq 231 300); do
  if [ ! -e "/tmp/.X11-unix/X$n" ] && [ ! -e "/tmp/.X$n-lock" ]; then display=":$n"; break; fi
done
[ -n "$display" ] || { echo "no free display" >&2; exit 1; }
# -noreset: a reset after the readiness probe leaves would drop the window manager connecting meanwhile.
Xvfb "$display" -screen 0 1024x768x24 -nolisten tcp -noreset >/dev/null 2>&1 &
pids+=($!)
export DISPLAY="$display" QT_QPA_PLATFORM=xcb
waitfor xdpyinfo
openbox --sm-disable >/dev/null 2>&1 &
pids+=($!)
waitfor bash -c 'xprop -root _NET_SUPPORTING_WM_CHECK | grep -q "window id"'
"$@"
