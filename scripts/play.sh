#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Starts the game the way an installed copy starts: installs the build into a stage inside it and runs the
# installed launcher, which keeps gyrell.cfg in the player's own directory between builds.
set -euo pipefail

build="$(cd "${1:-build}" && pwd)"
stage="$build/stage"
cmake --install "$build" --prefix "$stage" >/dev/null
exec "$stage/bin/gyrell"
