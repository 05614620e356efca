#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The game with the Orca screen reader, under its own X server, window manager and D-Bus session.
# Usage: orca_test.sh <gyrell binary> <sounds directory>
set -euo pipefail

game="$(realpath "$1")"
sounds="$(realpath "$2")"
work="$(mktemp -d)"
shots="$work"
here="$(cd "$(dirname "$0")" && pwd)"
# shellcheck source=../support/xsession.sh
source "$here/../support/xsession.sh"
xsession 361 420

# The system's Python, which has the speech client's package that Orca itself uses.
dbus-run-session -- /usr/bin/python3 "$here/orca_test.py" "$game" "$sounds"
