#!/usr/bin/env bash
# `make bench`: the micro-benchmarks of the build, then the whole program under Xvfb.
# Usage: run.sh <build directory>
set -euo pipefail

build="$(cd "${1:-build}" && pwd)"
here="$(cd "$(dirname "$0")" && pwd)"

export QT_QPA_PLATFORM=offscreen SDL_AUDIODRIVER=dummy
shopt -s nullglob
for program in "$build"/bench/*_bench; do
  [ -x "$program" ] || continue
  echo "=== $(basename "$program")"
  "$program"
done
unset QT_QPA_PLATFORM

echo "=== the whole program"
cmake --build "$build" --target gyrell >/dev/null
bash "$here/playbench.sh" "$build" 30
