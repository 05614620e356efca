#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs ctest in the build folder it is started in; the tests that fail are run once more, one at a time, and
# each that passes only then is named on a line "FLAKY: <name>" (also appended to $GYRELL_FLAKY_LOG when
# set), so a flake shows instead of hiding. A test that fails twice fails the run.
# Usage: runtests.sh <ctest arguments...>
set -uo pipefail

failedlog=Testing/Temporary/LastTestsFailed.log
# The names in ctest's list of the last run's failures ("<number>:<name>" lines).
failednames() { [ ! -f "$failedlog" ] || cut -d: -f2- "$failedlog"; }

# A test that hangs ends after five minutes unless it asks for more, instead of holding the run for ctest's 25.
rm -f "$failedlog"
ctest --output-on-failure --timeout 300 "$@" && exit 0
first="$(failednames)"
# No test failed, so ctest itself did (no tests, a bad argument): nothing to run again.
[ -n "$first" ] || exit 1
echo "== once more, alone: $(xargs <<<"$first")"
status=0
ctest --output-on-failure --timeout 300 "$@" --rerun-failed -j 1 || status=$?
again="$(failednames)"
[ "$status" -ne 0 ] || again=""
while read -r name; do
  if ! grep -qxF -- "$name" <<<"$again"; then
    echo "FLAKY: $name"
    [ -z "${GYRELL_FLAKY_LOG:-}" ] || echo "FLAKY: $name" >>"$GYRELL_FLAKY_LOG"
  fi
done <<<"$first"
exit "$status"
