#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# A whole game through the dialogs, under its own X server and window manager: help, preferences, a scored
# strategic game, the high-score name and the quit, with a screenshot of each dialog for a person to look at.
# Usage: dialogs_test.sh <gyrell binary> <sounds directory> [screenshot directory]
# shellcheck source=../support/testlib.sh
source "$(dirname "$0")/../support/testlib.sh"
game="$(realpath "$1")"
sounds="$(realpath "$2")"
screenshots "${3:-}"
# Each script has a range of its own (the X server claims its number in any case).
xsession 161 230

# The one visible window of a title, if there is one.
dialog() { local w; w="$(titled "$1" | head -n1)"; [ -n "$w" ] && echo "$w"; }

# Checks a dialog's client size, and that it is centred on the 1024×768 screen (give or take the title bar).
centred() {
  geometry "$1"
  [ "$WIDTH" -eq "$2" ] && [ "$HEIGHT" -eq "$3" ] || fail "the $4 client area is ${WIDTH}x$HEIGHT, not $2x$3"
  [ $(((X + WIDTH / 2 - 512) ** 2)) -le 4 ] || fail "the $4 window is not centred across: x $X"
  [ $(((Y + HEIGHT / 2 - 384) ** 2)) -le 900 ] || fail "the $4 window is not centred down: y $Y"
}

# Presses Return in a window, then waits for it to go.
returnin() {
  xdotool windowactivate --sync "$1" key --clearmodifiers Return
  waitfor 50 bash -c "! xdotool search --onlyvisible --name '.' | grep -qx $1" || fail "window $1 stays open"
}

# Reads a little-endian 32-bit field and a byte of the settings file.
field32() { od -An -td4 -j "$2" -N4 "$1" | xargs; }
byte() { od -An -tu1 -j "$2" -N1 "$1" | xargs; }

# Reads the board and the queue off a playfield picture, and plans presses that make a line. Colours are
# told apart by the legend (tiles 1..6 at the top of the panel); the next block is the tile beside
# "Next block:" and the queue column shows the ones after it. The plan replays the strategic rules: a fired
# block flies to the first occupied cell, rests in front of it and moves every block of the run it hits on
# by one colour; three or more alike in a row or column vanish and score.
cat >"$work/plan.py" <<'EOF'
import sys

N = 18

def load(path):
    data = open(path, 'rb').read()
    px = lambda x, y: data[(y * 640 + x) * 3:(y * 640 + x) * 3 + 3]
    legend = [px(410 + 20 * k, 30) for k in range(6)]
    empty = px(50, 50)  # cell (1, 1): nothing ever rests there in these games
    def code(rgb):
        if rgb in legend: return legend.index(rgb) + 1
        return 0 if rgb == empty else -1
    board = [0] * (N * N)
    for c in range(1, 17):
        for r in range(1, 17):
            board[c * N + r] = code(px(30 + 20 * c, 30 + 20 * r))
    queue = [code(px(530, 130))] + [code(px(610, 110 + 20 * s)) for s in range(1, 11)]
    return board, queue

def text(board):
    return ''.join('.123456?'[board[c * N + r]] for r in range(1, 17) for c in range(1, 17))

def interior(c, r): return 1 <= c <= 16 and 1 <= r <= 16
def inward(p): return 1 if p == 0 else -1 if p == N - 1 else 0

def fire(board, colour, lc, lr):
    """The board after a press, and the cells it changed; None when the block is refused or lost."""
    dc, dr = inward(lc), inward(lr)
    c, r = lc + dc, lr + dr
    if board[c * N + r]: return None
    while True:
        nc, nr = c + dc, r + dr
        if not interior(nc, nr): return None
        if board[nc * N + nr]: break
        c, r = nc, nr
    b = board[:]
    b[c * N + r] = colour
    changed = [(c, r)]
    while interior(nc, nr) and 1 <= b[nc * N + nr] <= 6:
        b[nc * N + nr] = b[nc * N + nr] % 6 + 1
        changed.append((nc, nr))
        nc, nr = nc + dc, nr + dr
    return b, changed

def lines(board):
    marked = set()
    for a in range(1, 17):
        for b in range(1, 15):
            for cells in (((a, b), (a, b + 1), (a, b + 2)), ((b, a), (b + 1, a), (b + 2, a))):
                v = board[cells[0][0] * N + cells[0][1]]
                if 1 <= v <= 6 and all(board[c * N + r] == v for c, r in cells): marked.update(cells)
    return marked

def lineat(board, changed):
    for c, r in changed:
        v = board[c * N + r]
        for dc, dr in ((1, 0), (0, 1)):
            for off in (-2, -1, 0):
                cells = [(c + (off + i) * dc, r + (off + i) * dr) for i in range(3)]
                if all(interior(x, y) and board[x * N + y] == v for x, y in cells): return True
    return False

launchers = ([(0, r) for r in range(1, 17)] + [(N - 1, r) for r in range(1, 17)] +
             [(c, 0) for c in range(1, 17)] + [(c, N - 1) for c in range(1, 17)])

def search(board, queue, depth, moves):
    if len(moves) == depth: return None
    colour = queue[len(moves)]
    for lc, lr in launchers:
        result = fire(board, colour, lc, lr)
        if not result: continue
        b, changed = result
        if lineat(b, changed): return moves + [((lc, lr), b)]
        found = search(b, queue, depth, moves + [((lc, lr), b)])
        if found: return found
    return None

mode, path = sys.argv[1], sys.argv[2]
board, queue = load(path)
if mode == 'board':
    print(text(board))
elif mode == 'plan':
    if -1 in board or -1 in queue or sum(1 for v in board if v) != 32:
        sys.exit('not a fresh strategic board: ' + text(board) + ' queue ' + str(queue))
    for depth in (1, 2, 3):
        plan = search(board, queue, depth, [])
        if plan: break
    if not plan: sys.exit(0)
    # The last board loses its lines once they have vanished.
    (lc, lr), last = plan[-1]
    last = last[:]
    for c, r in lines(last): last[c * N + r] = 0
    plan[-1] = ((lc, lr), last)
    for (lc, lr), b in plan: print(lc, lr, text(b))
EOF

# The board as the plan writes it, read off a fresh screenshot of the main window.
boardnow() {
  geometry "$main"
  import -window root -crop "640x400+$X+$((Y + HEIGHT - 400))" +repage -depth 8 "rgb:$work/board.rgb"
  python3 "$work/plan.py" board "$work/board.rgb"
}
boardis() { [ "$(boardnow)" = "$1" ]; }

# ---------------------------------------------------------------------------------------------------------
step "an arcade settings file with 0 points at place 5 of both tables"
dir="$work/game"
mkdir -p "$dir"
cp "$sounds"/Gyrell1.mid "$sounds"/gyrell[1-4].wav "$dir"/
python3 - "$dir/gyrell.cfg" <<'EOF'
import struct, sys
def table(names, points):
    return b''.join(struct.pack('<B120s3xi', len(n), n.encode('cp1252'), p) for n, p in zip(names, points))
record = struct.pack('<BBBxid i', 0, 0, 0, 1, 0.0, 0)
record += table(['Ann Arcade', 'Bo Arcade', 'Cy Arcade', 'Di Arcade', 'Ed Arcade'], [50, 40, 30, 20, 0])
record += table(['Al Strategy', 'Bea Strategy', 'Cal Strategy', 'Dot Strategy', 'Eve Strategy'], [10, 6, 4, 2, 0])
assert len(record) == 1300
open(sys.argv[1], 'wb').write(record)
EOF
(cd "$dir" && exec "$game") &
gamepid=$!
pids+=("$gamepid")
waitfor 100 mainwindow || fail "no main window"
boxwindow >/dev/null && fail "a box shows at start although the file is there"
main="$(mainwindow)"
xdotool windowactivate --sync "$main"

step "F1: the About window, then Return hides it"
xdotool key --clearmodifiers F1
waitfor 50 dialog About || fail "no About window after F1"
about="$(dialog About)"
xdotool windowactivate --sync "$main" key --clearmodifiers F1
[ "$(titled About | wc -l)" -eq 1 ] || fail "a second F1 opened a second About window"
centred "$about" 647 262 About
firstplace="$X,$Y"
xdotool windowactivate --sync "$about"
sleep 0.3
shot 01-about-arcade
returnin "$about"

step "Ctrl+P: Preferences; choose Strategy and Sound, then OK with Return"
xdotool windowactivate --sync "$main" key --clearmodifiers ctrl+p
waitfor 50 dialog Preferences || fail "no Preferences dialog after Ctrl+P"
prefs="$(dialog Preferences)"
centred "$prefs" 359 245 Preferences
sleep 0.3
shot 02-preferences
# The Strategy item is the second row of Gamestyleselect (8, 152, 345×57); Sound is at (184, 32).
xdotool mousemove $((X + 40)) $((Y + 152 + 42)) click 1
xdotool mousemove $((X + 200)) $((Y + 40)) click 1
sleep 0.3
shot 03-preferences-chosen
returnin "$prefs"
# Should the arcade game have scored behind the dialogs, the change of style offers it to the arcade table.
if waitfor 5 dialog 'New High Score!'; then
  echo "(the arcade game scored: its name dialog came up)"
  high="$(dialog 'New High Score!')"
  xdotool windowactivate --sync "$high" type --delay 20 'Arcade Tester'
  returnin "$high"
fi

step "a new strategic game: the queue column and the 32-block board"
xdotool windowactivate --sync "$main"
sleep 0.3
shot 04-strategic
picture "$main" 04-strategic
for s in $(seq 1 10); do
  [ "$(pixel 610 $((110 + 20 * s)))" != "0 0 0" ] || fail "queue slot $s is black: no strategic queue"
done

step "fire blocks until a line vanishes"
# The plan also checks the board: the 32-block checkerboard of a fresh strategic game, and a full queue.
plan=""
for _ in 1 2 3 4 5; do
  plan="$(python3 "$work/plan.py" plan "$current")" || fail "the board cannot be read"
  [ -n "$plan" ] && break
  # No line within three presses of this board: a fresh one (the score is still 0, so nothing is asked).
  echo "(no line within three presses; a new game)"
  xdotool windowactivate --sync "$main" key --clearmodifiers F2
  sleep 0.3
  shot 04-strategic
  picture "$main" 04-strategic
done
[ -n "$plan" ] || fail "no line to make on five boards"
geometry "$main"
top=$((Y + HEIGHT - 400))
while read -r -u 3 column row expected; do
  echo "press the launcher at ($column, $row)"
  xdotool mousemove $((X + 30 + 20 * column)) $((top + 30 + 20 * row)) click 1
  waitfor 50 boardis "$expected" ||
    fail "the board after the press at ($column, $row) is $(boardnow), not $expected"
done 3<<<"$plan"
shot 05-scored

step "F1 in the strategic game: the About window shows the strategic texts"
xdotool windowactivate --sync "$main" key --clearmodifiers F1
waitfor 50 dialog About || fail "no About window after F1"
about="$(dialog About)"
geometry "$about"
[ "$X,$Y" = "$firstplace" ] || fail "shown again, the About window moved from $firstplace to $X,$Y"
xdotool windowactivate --sync "$about"
sleep 0.3
shot 06-about-strategic
returnin "$about"

step "Ctrl+Q: the name for the high score, the play-time box, then the file"
xdotool windowactivate --sync "$main" key --clearmodifiers ctrl+q
waitfor 50 dialog 'New High Score!' || fail "no New High Score! dialog after a positive score"
high="$(dialog 'New High Score!')"
# The window itself, frame and all, stands at (200, 108).
eval "$(xprop -id "$high" _NET_FRAME_EXTENTS | sed -E 's/.*= ([0-9]+), ([0-9]+), ([0-9]+), ([0-9]+)/FL=\1 FR=\2 FT=\3 FB=\4/')"
geometry "$high"
[ "$WIDTH" -eq 378 ] && [ "$HEIGHT" -eq 67 ] || fail "the New High Score! client area is ${WIDTH}x$HEIGHT, not 378x67"
[ $((X - FL)) -eq 200 ] && [ $((Y - FT)) -eq 108 ] || fail "the New High Score! window stands at $((X - FL)), $((Y - FT))"
xdotool windowactivate --sync "$high" type --delay 20 'Eve Tester'
sleep 0.2
shot 07-newhigh
returnin "$high"
waitfor 50 boxwindow || fail "no play-time box after the name"
sleep 0.2
shot 08-playtime
returnin "$(boxwindow)"
waitfor 100 bash -c "! kill -0 $gamepid" || fail "the game does not end after the quit"
wait "$gamepid" || fail "the game ended with status $?"

cfg="$dir/gyrell.cfg"
[ "$(stat -c %s "$cfg")" -eq 1300 ] || fail "gyrell.cfg is not 1300 bytes"
[ "$(field32 "$cfg" 16)" -eq 1 ] || fail "the saved style is $(field32 "$cfg" 16), not strategic"
[ "$(byte "$cfg" 1)" -eq 1 ] || fail "sound is not on in the file"
[ "$(byte "$cfg" 2)" -eq 0 ] || fail "music is on in the file"
[ "$(byte "$cfg" 0)" -eq 0 ] || fail "training mode is on in the file"
[ "$(field32 "$cfg" 4)" -eq 1 ] || fail "the starting level changed"
# The strategic table: four places above 1 point kept, the new name at place 5 with its points.
place5=$((660 + 4 * 128))
[ "$(byte "$cfg" $place5)" -eq 10 ] || fail "the name at strategic place 5 is not 10 characters long"
[ "$(dd if="$cfg" bs=1 skip=$((place5 + 1)) count=10 status=none)" = "Eve Tester" ] ||
  fail "strategic place 5 is not Eve Tester"
[ "$(field32 "$cfg" $((place5 + 124)))" -gt 0 ] || fail "strategic place 5 holds no points"
[ "$(field32 "$cfg" $((660 + 3 * 128 + 124)))" -eq 2 ] || fail "strategic place 4 changed"

echo "PASS (screenshots in $shots)"
