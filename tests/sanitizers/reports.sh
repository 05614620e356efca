#!/usr/bin/env bash
# Fails when a sanitizer wrote any report into the folder, and shows them; a test that was repeated after a
# report, or a process whose status nobody checked, cannot hide one. Usage: reports.sh <folder>
set -euo pipefail
shopt -s nullglob
reports=("$1"/*)
[ ${#reports[@]} -eq 0 ] && exit 0
for r in "${reports[@]}"; do
  echo "=== $r"
  cat "$r"
done
echo "FAIL: ${#reports[@]} sanitizer report(s)" >&2
exit 1
