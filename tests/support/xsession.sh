# SPDX-License-Identifier: GPL-3.0-or-later
# Shared by the end-to-end scripts: an X server and window manager of their own, waiting, finding the game's
# windows and reading pixels from screenshots. Source it after setting `shots` and `work` (testlib.sh does
# both); it sets DISPLAY. Usage: xsession <first display number> <last display number>

pids=()
# Last started, first ended: a game still running when a test gives up ends before its X server does, so
# it never goes down with a lost display (which, instrumented, reports what the libraries keep until exit).
cleanup() {
  local i p t
  for ((i = ${#pids[@]} - 1; i >= 0; i--)); do
    p=${pids[i]}
    kill "$p" 2>/dev/null || continue
    # Ended is gone or a zombie waiting for the wait below.
    for ((t = 0; t < 50; t++)); do
      case "$(ps -o stat= -p "$p" 2>/dev/null)" in '' | Z*) break ;; esac
      sleep 0.1
    done
    kill -9 "$p" 2>/dev/null || true
  done
  for p in "${pids[@]}"; do wait "$p" 2>/dev/null || true; done
  rm -rf "$work"
}
trap cleanup EXIT

fail() { echo "FAIL: $*" >&2; exit 1; }
step() { echo "--- $*"; }

# Waits up to $1 tenths of a second for the command after it to succeed.
waitfor() {
  local tenths="$1" i; shift
  for ((i = 0; i < tenths; i++)); do
    if "$@" >/dev/null 2>&1; then return 0; fi
    sleep 0.1
  done
  return 1
}

# An X server of our own, without a window manager, on the first free display of the given range, with a
# screen of $xscreen (1024x768x24 unless set); sets DISPLAY and xserver_pid. The server itself claims its display through the lock file, so scripts running
# at once never share one: a server that loses the race to another exits, and the next number is tried.
xserver() {
  local n ready
  for n in $(seq "$1" "$2"); do
    if [ -e "/tmp/.X11-unix/X$n" ] || [ -e "/tmp/.X$n-lock" ]; then continue; fi
    ready="$(mktemp -p "$work" xserver.XXXXXX)"
    # -noreset: otherwise the server resets when its last client (a probe such as xprop) leaves, and drops a
    # client that connects during the reset, such as the window manager. -displayfd: it writes its number
    # there once it takes connections.
    Xvfb ":$n" -screen 0 "${xscreen:-1024x768x24}" -nolisten tcp -noreset -displayfd 3 3>"$ready" >/dev/null 2>&1 &
    xserver_pid=$!
    waitfor 300 bash -c "[ -s '$ready' ] || ! kill -0 $xserver_pid" || fail "Xvfb did not start on :$n"
    if [ -s "$ready" ]; then
      pids+=("$xserver_pid")
      export DISPLAY=":$n"
      return 0
    fi
    wait "$xserver_pid" 2>/dev/null || true
  done
  fail "no free display in $1-$2"
}

# A display of our own in the given range, and a window manager on it, up before the game maps a window.
xsession() {
  xserver "$1" "$2"
  openbox --sm-disable >"$work/openbox.log" 2>&1 &
  pids+=($!)
  # Generous: on a loaded machine the window manager can take several seconds to take over.
  waitfor 300 bash -c 'xprop -root _NET_SUPPORTING_WM_CHECK | grep -q "window id"' ||
    fail "openbox did not start: $(cat "$work/openbox.log")"
  export SDL_AUDIODRIVER=dummy
  unset QT_QPA_PLATFORM QT_SCALE_FACTOR
}

# The visible windows of a title.
titled() { xdotool search --onlyvisible --name "^$1\$" 2>/dev/null || true; }
gamewindows() { titled 'The Gyrell'; }

# Sets X, Y, WIDTH, HEIGHT of a window's client area, in root coordinates. (xdotool's own figures are off by
# the frame under a reparenting window manager.)
geometry() {
  local info
  info="$(xwininfo -id "$1")"
  X=$(sed -n 's/.*Absolute upper-left X: *//p' <<<"$info")
  Y=$(sed -n 's/.*Absolute upper-left Y: *//p' <<<"$info")
  WIDTH=$(sed -n 's/^ *Width: *//p' <<<"$info")
  HEIGHT=$(sed -n 's/^ *Height: *//p' <<<"$info")
}

# The main window is the one with the 640-pixel-wide client area.
mainwindow() {
  local w
  for w in $(gamewindows); do
    geometry "$w"
    if [ "$WIDTH" -eq 640 ] && [ "$HEIGHT" -gt 400 ]; then echo "$w"; return 0; fi
  done
  return 1
}

# A box: a visible window titled like the game other than the main window.
boxwindow() {
  local w main
  main="$(mainwindow || true)"
  for w in $(gamewindows); do
    if [ "$w" != "$main" ]; then echo "$w"; return 0; fi
  done
  return 1
}

shot() { import -window root "$shots/$1.png"; }

# Cuts the playfield picture of the main window out of a screenshot, as raw RGB for pixel().
picture() {
  local w="$1" name="$2"
  geometry "$w"
  local top=$((Y + HEIGHT - 400))
  /usr/bin/convert "$shots/$name.png" -crop "640x400+$X+$top" +repage -depth 8 "rgb:$work/$name.rgb"
  current="$work/$name.rgb"
}

# The colour at a pixel of the last cut picture, as "r g b".
pixel() { od -An -tu1 -j $((($2 * 640 + $1) * 3)) -N3 "$current" | xargs; }
