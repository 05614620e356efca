#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs a script of the game with the Orca screen reader under its own X server, window manager and D-Bus
# session. Usage: withorca.sh <python script> <gyrell binary> <sounds directory> [more arguments]
# shellcheck source=testlib.sh
source "$(dirname "$0")/testlib.sh"
script="$(realpath "$1")"
game="$(realpath "$2")"
sounds="$(realpath "$3")"
shift 3
screenshots ""
xsession 671 740

# Orca runs once per user: a second one refuses to start, and a script's --replace kills every other, of
# whichever run on this machine. So the runs of the scripts with Orca take turns.
exec 9>/tmp/gyrell-orca.lock
flock -w 300 9 || fail "another run with Orca kept its lock for 300 s"
# The system's Python, which has the speech client's package that Orca itself uses.
dbus-run-session -- /usr/bin/python3 "$script" "$game" "$sounds" "$@"
