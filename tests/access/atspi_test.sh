#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The game through AT-SPI under its own X server, window manager and D-Bus session with the accessibility bus.
# Usage: atspi_test.sh <gyrell binary> <sounds directory> [screenshot directory]
set -euo pipefail

game="$(realpath "$1")"
sounds="$(realpath "$2")"
shots="${3:-$(mktemp -d)}"
mkdir -p "$shots"
work="$(mktemp -d)"
here="$(cd "$(dirname "$0")" && pwd)"
# shellcheck source=../support/xsession.sh
source "$here/../support/xsession.sh"
xsession 301 360

# The system's Python: pyatspi comes from Debian's package, not from any interpreter first on the PATH.
dbus-run-session -- /usr/bin/python3 "$here/atspi_test.py" "$game" "$sounds" "$shots"
