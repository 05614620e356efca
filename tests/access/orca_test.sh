#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The game with the Orca screen reader, under its own X server, window manager and D-Bus session.
# Usage: orca_test.sh <gyrell binary> <sounds directory> [<language> <its .ts catalogue>]
# shellcheck source=../support/testlib.sh
source "$(dirname "$0")/../support/testlib.sh"
game="$(realpath "$1")"
sounds="$(realpath "$2")"
screenshots ""
# Each script has a range of its own (the X server claims its number in any case).
xsession 671 740

# Orca runs once per user: a second one refuses to start, and the test's --replace kills every other, of
# whichever run on this machine. So the runs of this test take turns.
exec 9>/tmp/gyrell-orca.lock
flock -w 150 9 || fail "another run of the Orca test kept its lock for 150 s"
# The system's Python, which has the speech client's package that Orca itself uses.
dbus-run-session -- /usr/bin/python3 "$here/orca_test.py" "$game" "$sounds" "${@:3}"
