# SPDX-License-Identifier: GPL-3.0-or-later
# Shared by the Wayland end-to-end scripts: game folders, a settings file, the reference picture drawn on
# X11, and finding the playfield in a screenshot. Source it after tests/support/xsession.sh.

# A folder with the five sound files and an arcade settings file at level 1 with sound and music off.
gamedir() {
  local dir="$work/$1"
  mkdir -p "$dir"
  cp "$sounds"/Gyrell1.mid "$sounds"/gyrell[1-4].wav "$dir"/
  head -c 1300 /dev/zero >"$dir/gyrell.cfg"
  printf '\x01\x00\x00\x00' | dd of="$dir/gyrell.cfg" bs=1 seek=4 conv=notrunc status=none
  echo "$dir"
}

# Reads a little-endian 32-bit field of the settings file.
field32() { od -An -td4 -j "$2" -N4 "$1" | xargs; }

# The picture of the same settings under X11 (Xvfb and openbox from xsession), as raw RGB in $work/ref.rgb.
x11reference() {
  local dir pid w
  dir="$(gamedir x11)"
  (cd "$dir" && QT_QPA_PLATFORM=xcb exec "$game") &
  pid=$!
  pids+=($pid)
  waitfor 150 mainwindow || fail "no main window under X11 for the reference picture"
  w="$(mainwindow)"
  xdotool windowactivate --sync "$w"
  sleep 0.5
  shot x11-reference
  picture "$w" x11-reference
  cp "$current" "$work/ref.rgb"
  kill "$pid"
  wait "$pid" 2>/dev/null || true
}

# Sets PX PY (the picture's top-left corner in screen pixels), DIFFER (pixels of the static regions that
# differ from the reference), BLOCKS (cells holding a block), ROW (the first row holding one), BOARD and LEFT
# (fingerprints of the board and of the "Blocks left" line) from a screenshot at a scale; fails when the
# picture is not in it.
findpicture() {
  local out
  out="$(python3 "$here/locate.py" "$1" "$work/ref.rgb" "${2:-1}")" || return 1
  read -r PX PY DIFFER BLOCKS ROW BOARD LEFT <<<"$out"
}
