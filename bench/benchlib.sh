# SPDX-License-Identifier: GPL-3.0-or-later
# What the whole-program benchmark scripts share: a work folder and the processes to end with it, a wait,
# and a headless sway. Sourced; sets work and pids.

work="$(mktemp -d)"
pids=()
cleanup() {
  for p in "${pids[@]}"; do kill "$p" 2>/dev/null || true; done
  rm -rf "$work"
}
trap cleanup EXIT

# waitfor <tenths of a second> <command...>: true as soon as the command is.
waitfor() {
  local tenths="$1"; shift
  for ((i = 0; i < tenths; i++)); do
    if "$@" >/dev/null 2>&1; then return 0; fi
    sleep 0.1
  done
  return 1
}

# startsway <enable|disable>: a headless sway with XWayland on or off, as nobody when we are root (sway
# refuses root), with a runtime folder of its own in $work/sway; its pixman renderer stands in for a
# desktop's. Sets SWAYPID, SWAYSOCK and WAYLANDDIR, and keeps a keyboard plugged in: without one the game
# is never the active window and its countdown stops.
startsway() {
  chmod 711 "$work"
  local swaydir="$work/sway"
  mkdir -m 755 "$swaydir"
  mkdir -m 700 "$swaydir/runtime"
  printf 'xwayland %s\noutput HEADLESS-1 resolution 1024x768 scale 1\n' "$1" >"$swaydir/config"
  chmod 644 "$swaydir/config"
  local asuser=()
  if [ "$(id -u)" -eq 0 ]; then
    chown nobody:nogroup "$swaydir/runtime"
    asuser=(setpriv --reuid=nobody --regid=nogroup --clear-groups)
  fi
  env -i PATH="$PATH" HOME="$swaydir" XDG_RUNTIME_DIR="$swaydir/runtime" WLR_BACKENDS=headless \
    WLR_LIBINPUT_NO_DEVICES=1 WLR_RENDERER=pixman "${asuser[@]}" sway -c "$swaydir/config" >/dev/null 2>&1 &
  SWAYPID=$!
  pids+=("$SWAYPID")
  waitfor 200 bash -c "ls '$swaydir/runtime'/sway-ipc.*.sock"
  SWAYSOCK="$(ls "$swaydir/runtime"/sway-ipc.*.sock)"
  WAYLANDDIR="$swaydir/runtime"
  XDG_RUNTIME_DIR="$WAYLANDDIR" WAYLAND_DISPLAY=wayland-1 wtype -s 1800000 &
  pids+=($!)
}
