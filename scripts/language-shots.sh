#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Pictures of the game in other languages for docs/languages/: the installed game started by its launcher for
# a new player whose desktop speaks German, Russian or Japanese; the main window and the preferences, each cut
# out with its frame.
# Usage: language-shots.sh <build directory> <output folder>
set -euo pipefail

build="$(cd "$1" && pwd)"
out="$(realpath -m "$2")"
work="$(mktemp -d)"
shots="$work"
here="$(cd "$(dirname "$0")" && pwd)"
# shellcheck source=../tests/support/xsession.sh
source "$here/../tests/support/xsession.sh"

cmake --install "$build" --prefix "$work/prefix" >/dev/null
unset XDG_DATA_HOME XDG_CONFIG_HOME LANGUAGE LC_ALL LC_MESSAGES
xsession 1181 1250
mkdir -p "$out"

closebox() {
  xdotool windowactivate --sync "$(boxwindow)" key --clearmodifiers Return
  sleep 1
}
# A window of the game's other than the main one, whatever its translated title.
dialog() {
  local w
  for w in $(xdotool search --onlyvisible --pid "${pids[-1]}" 2>/dev/null); do
    [ "$w" = "$main" ] && continue
    geometry "$w"
    if [ "$WIDTH" -gt 100 ]; then echo "$w"; return 0; fi
  done
  return 1
}
# The window under the given id, cut from the screen with its frame.
cutout() {
  geometry "$1"
  eval "$(xprop -id "$1" _NET_FRAME_EXTENTS | sed -E 's/.*= ([0-9]+), ([0-9]+), ([0-9]+), ([0-9]+)/FL=\1 FR=\2 FT=\3 FB=\4/')"
  shot screen
  convert "$shots/screen.png" -crop "$((WIDTH + FL + FR))x$((HEIGHT + FT + FB))+$((X - FL))+$((Y - FT))" +repage \
    -strip "$2"
}

for locale in de_DE ru_RU ja_JP; do
  language=${locale%_*}
  export HOME="$work/home-$language" LANG="$locale.UTF-8"
  mkdir -p "$HOME"
  "$work/prefix/bin/gyrell" &
  pids+=($!)
  # A new player's first start: the notice about the missing settings file comes first.
  waitfor 150 boxwindow || fail "no notice at the first start in $language"
  cutout "$(boxwindow)" "$out/$language-notice.png"
  closebox
  waitfor 100 mainwindow || fail "no main window in $language"
  main="$(mainwindow)"
  xdotool windowactivate --sync "$main"
  sleep 1
  cutout "$main" "$out/$language-window.png"
  xdotool key --clearmodifiers ctrl+p
  waitfor 50 dialog || fail "no preferences in $language"
  sleep 0.5
  cutout "$(dialog)" "$out/$language-preferences.png"
  xdotool key --clearmodifiers Escape
  sleep 0.5
  kill "${pids[-1]}" 2>/dev/null || :
  wait "${pids[-1]}" 2>/dev/null || :
done
echo "wrote $out"
