#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Fails when a sanitizer wrote any report into the folder, and shows them; a test that was repeated after a
# report, or a process whose status nobody checked, cannot hide one. Usage: reports.sh <folder>
# A file without a report in it is shown but does not fail the run: LeakSanitizer writes "Unable to get
# registers from thread" when the kill test ends the game during its exit check.
set -euo pipefail
shopt -s nullglob
found=0
for r in "$1"/*; do
  if grep -qE 'ERROR: |runtime error|WARNING: ThreadSanitizer|SUMMARY: ' "$r"; then
    echo "=== $r"
    found=$((found + 1))
  else
    echo "=== $r (no report in it)"
  fi
  cat "$r"
done
[ "$found" -eq 0 ] && exit 0
echo "FAIL: $found sanitizer report(s)" >&2
exit 1
