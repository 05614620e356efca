#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The program's command line with no display at all: --help and --version on stdout, refusals on stderr with
# status 2, and Qt's own options left for Qt.
# Usage: commandline_test.sh <program> <project version>
set -euo pipefail
ulimit -c 0  # Qt ends on an unknown platform with an abort

program="$1"
version="$2"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }
nodisplay=(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM)

# Arguments | status | stream the answer is on (the other stays empty) | its first line | its second line
while IFS='|' read -r args status stream first second; do
  read -ra argv <<<"$args"
  code=0
  timeout 10 "${nodisplay[@]}" "$program" "${argv[@]}" >"$work/out" 2>"$work/err" || code=$?
  [ "$code" -eq "$status" ] || fail "'$args' ended with $code, not $status: $(cat "$work/err")"
  other=err; [ "$stream" = err ] && other=out
  [ ! -s "$work/$other" ] || fail "'$args' wrote to std$other: $(cat "$work/$other")"
  [ "$(sed -n 1p "$work/$stream")" = "$first" ] || fail "'$args' began '$(sed -n 1p "$work/$stream")'"
  [ -z "$second" ] || [ "$(sed -n 2p "$work/$stream")" = "$second" ] ||
    fail "'$args' went on '$(sed -n 2p "$work/$stream")'"
done <<CASES
--help|0|out|Usage: gyrell [OPTION]...|Play The Gyrell, a puzzle and arcade game: fire coloured blocks into the board
--version|0|out|gyrell (The Gyrell) $version|Copyright (C) 2026 The Gyrell developers
-style fusion -reverse --version|0|out|gyrell (The Gyrell) $version|
--stylesheet=none.qss --help|0|out|Usage: gyrell [OPTION]...|
--x|2|err|gyrell: unrecognized option '--x'|Try 'gyrell --help' for more information.
-x --help|2|err|gyrell: unrecognized option '-x'|Try 'gyrell --help' for more information.
--help=yes|2|err|gyrell: option '--help' doesn't allow an argument|Try 'gyrell --help' for more information.
board.cfg|2|err|gyrell: extra operand 'board.cfg'|Try 'gyrell --help' for more information.
-- --help|2|err|gyrell: extra operand '--help'|
CASES

# The whole help: it names both files the game keeps, and the variables that move them.
"${nodisplay[@]}" "$program" --help >"$work/out"
diff -u - "$work/out" <<'HELP' || fail "--help says otherwise"
Usage: gyrell [OPTION]...
Play The Gyrell, a puzzle and arcade game: fire coloured blocks into the board
and clear lines of three or more.

      --help     display this help and exit
      --version  output version information and exit

Qt's own options, such as -platform NAME, -display DISPLAY and -style STYLE,
are passed on to Qt.

The game keeps its settings, high scores and play time in
$XDG_DATA_HOME/gyrell/gyrell.cfg (by default ~/.local/share/gyrell/gyrell.cfg).
The zoom and the colour symbols are kept in
$XDG_CONFIG_HOME/gyrell/view.ini (by default ~/.config/gyrell/view.ini).

Report bugs to: <https://github.com/gyrell/gyrell/issues>
The Gyrell home page: <https://github.com/gyrell/gyrell>
HELP

for option in --help --version; do
  "${nodisplay[@]}" "$program" "$option" >/dev/full 2>"$work/err" && fail "$option to a full disk succeeded"
  grep -qx 'gyrell: write error' "$work/err" || fail "$option to a full disk: $(cat "$work/err")"
done

# Qt still gets its options: a platform that does not exist stops Qt itself, naming it.
for option in -platform --platform; do
  "${nodisplay[@]}" "$program" "$option" nosuch >/dev/null 2>"$work/err" && fail "$option nosuch started"
  grep -q '"nosuch"' "$work/err" || fail "$option did not reach Qt: $(cat "$work/err")"
done

echo "PASS"
