#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs one fuzz target for a fixed time from the kept corpus; what it finds new, and any crash, goes to the
# work folder, so the corpus in the source tree only changes by hand.
# Usage: run.sh <fuzz binary> <corpus folder> <work folder> <seconds>
set -euo pipefail
binary="$1" corpus="$2" work="$3" seconds="$4"
mkdir -p "$work/new"
log="$work/last-run.log"
status=0
"$binary" -max_total_time="$seconds" -print_final_stats=1 -timeout=10 -rss_limit_mb=2048 \
  -artifact_prefix="$work/" "$work/new" "$corpus" >"$log" 2>&1 || status=$?
grep -E '^(INFO: seed|stat::number_of_executed_units|stat::average_exec_per_sec|stat::peak_rss_mb)|ERROR|SUMMARY' "$log" || true
if [ "$status" -ne 0 ]; then
  tail -n 60 "$log"
  echo "FAIL: $(basename "$binary") exited with $status; the input that did it is in $work/" >&2
  exit 1
fi
echo "PASS: $(basename "$binary") ran ${seconds}s, corpus $(ls "$corpus" | wc -l) kept + $(ls "$work/new" | wc -l) found"
