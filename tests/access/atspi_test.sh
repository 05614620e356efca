#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The game through AT-SPI under its own X server, window manager and D-Bus session with the accessibility bus.
# Usage: atspi_test.sh <gyrell binary> <sounds directory> [screenshot directory]
# shellcheck source=../support/testlib.sh
source "$(dirname "$0")/../support/testlib.sh"
game="$(realpath "$1")"
sounds="$(realpath "$2")"
screenshots "${3:-}"
# Each script has a range of its own (the X server claims its number in any case).
xsession 611 670

# The system's Python: pyatspi comes from Debian's package, not from any interpreter first on the PATH.
dbus-run-session -- /usr/bin/python3 "$here/atspi_test.py" "$game" "$sounds" "$shots"
