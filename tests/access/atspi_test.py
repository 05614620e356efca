#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
# The real game read and driven through AT-SPI, as a screen reader sees it: the board table against a
# screenshot, the launchers, a Press action, the keyboard focus, the status texts, the announcements, the
# menus and the key list.
# Run by atspi_test.sh inside its own X server and D-Bus session. Usage: atspi_test.py <gyrell> <sounds> <shots>
import atexit
import os
import re
import shutil
import subprocess
import sys
import tempfile
import time

import pyatspi

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "support"))
from orcaspeech import pump, step  # noqa: E402

game, sounds, shots = sys.argv[1:4]
os.makedirs(shots, exist_ok=True)
work = tempfile.mkdtemp()
atexit.register(shutil.rmtree, work, True)
for name in ["Gyrell1.mid", "gyrell1.wav", "gyrell2.wav", "gyrell3.wav", "gyrell4.wav"]:
    shutil.copy(os.path.join(sounds, name), work)
env = dict(os.environ, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1", HOME=work, XDG_CONFIG_HOME=work + "/config",
           XDG_DATA_HOME=work + "/data", SDL_AUDIODRIVER="dummy", QT_QPA_PLATFORM="xcb")
process = subprocess.Popen([game], cwd=work, env=env)

# Face colours of the tiles at a cell's centre, by the words a cell's name ends with.
FACES = {
    "green": (103, 211, 103), "teal": (95, 191, 191), "blue": (103, 103, 211), "purple": (191, 95, 191),
    "red": (211, 103, 103), "orange": (255, 255, 0), "empty": (0, 0, 80),
}

events = []


def fail(message):
    print("FAIL: " + message, file=sys.stderr)
    process.kill()
    sys.exit(1)


def waitfor(condition, seconds, what):
    end = time.time() + seconds
    while time.time() < end:
        pump()
        result = condition()
        if result:
            return result
        time.sleep(0.05)
    fail(what)


def record(event):
    try:
        events.append((event.type, event.source.name, event.source.getRoleName(), event.detail1))
    except Exception:
        pass


pyatspi.Registry.registerEventListener(record, "object:state-changed:showing", "object:state-changed:focused")


def application():
    for app in pyatspi.Registry.getDesktop(0):
        try:
            if app and app.get_process_id() == process.pid:
                return app
        except Exception:
            pass
    return None


def find(root, predicate):
    return pyatspi.findDescendant(root, predicate, True)


def spoken(pattern):
    """The announcements so far that match the pattern."""
    return [name for (kind, name, role, detail) in events
            if kind.startswith("object:state-changed:showing") and role == "notification" and re.search(pattern, name)]


def spoken_joined(pattern):
    """The announcements so far joined by spaces, as a long review is said in pieces, if they match."""
    joined = " ".join(spoken(""))
    return joined if re.search(pattern, joined) else None


def focused_names():
    return [name for (kind, name, role, detail) in events if kind.startswith("object:state-changed:focused") and detail == 1]


def screenshot(name):
    path = os.path.join(shots, name + ".png")
    subprocess.run(["import", "-window", "root", path], check=True)
    raw = subprocess.run(["/usr/bin/convert", path, "-depth", "8", "rgb:-"], check=True, capture_output=True).stdout
    return lambda x, y: tuple(raw[(y * 1024 + x) * 3:(y * 1024 + x) * 3 + 3])


def nearest(colour):
    return min(FACES, key=lambda k: sum((a - b) ** 2 for a, b in zip(FACES[k], colour)))


# ---------------------------------------------------------------------------------------------------------
step("the game's tree: the start-up notice is an alert with an OK button that can be pressed")
app = waitfor(application, 30, "the game does not show up on the accessibility bus")
ok = waitfor(lambda: find(app, lambda o: o.getRoleName() == "push button" and o.name == "OK"), 30, "no notice box")
ok.queryAction().doAction(0)
playfield = waitfor(lambda: find(app, lambda o: o.name == "Playfield"), 30, "no playfield in the tree")
if "S: status" not in playfield.description:
    fail("the playfield's description does not list the review keys: %r" % playfield.description)
if playfield.childCount != 70:
    fail("the playfield has %d children, not board, 68 launchers and the status panel" % playfield.childCount)

step("the board is a 16 by 16 table whose cell names match the picture")
board = playfield[0]
table = board.queryTable()
if board.getRoleName() != "table" or table.nRows != 16 or table.nColumns != 16:
    fail("the board is a %s of %d by %d" % (board.getRoleName(), table.nRows, table.nColumns))
time.sleep(0.5)
names, extents = {}, {}
for r in range(16):
    for c in range(16):
        cell = table.getAccessibleAt(r, c)
        names[(r, c)] = cell.name
        extents[(r, c)] = cell.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
pixel = screenshot("board")
for (r, c), name in names.items():
    match = re.fullmatch(r"row (\d+), column (\d+): (\w+)", name)
    if not match or (int(match.group(1)), int(match.group(2))) != (r + 1, c + 1):
        fail("cell %d,%d is named %r" % (r, c, name))
    box = extents[(r, c)]
    if (box.width, box.height) != (20, 20):
        fail("cell %r spans %dx%d pixels" % (name, box.width, box.height))
    seen = nearest(pixel(box.x + 10, box.y + 10))
    if seen != match.group(3):
        fail("cell %r shows %s in the screenshot" % (name, seen))
filled = sum(1 for n in names.values() if not n.endswith("empty"))
if filled != 8:
    fail("a level-1 board has 8 blocks, the table names %d" % filled)

step("the launchers are 68 push buttons with unique names and a Press action")
launchers = [playfield[i] for i in range(1, 69)]
launcher_names = [l.name for l in launchers]
if len(set(launcher_names)) != 68:
    fail("launcher names are not unique: %r" % launcher_names)
for wanted in ["Top 7", "Left 13", "Top-left corner", "Bottom-right corner", "Right 16"]:
    if wanted not in launcher_names:
        fail("no launcher named %r" % wanted)
if any(l.getRoleName() != "push button" for l in launchers):
    fail("a launcher is not a push button")

status = playfield[69]
lines = [status[i] for i in range(status.childCount)]


def status_line(prefix):
    for line in lines:
        if line.name.startswith(prefix):
            return line.name
    fail("no status line %r in %r" % (prefix, [l.name for l in lines]))


if status_line("Score:") != "Score: 0" or status_line("Level:") != "Level: 1":
    fail("the status panel starts as %r" % [l.name for l in lines])
status_line("Colour cycle:")

step("a Press action fires the block, the status follows and the landing is announced")
top = [l for l in launchers if re.fullmatch(r"Top \d+", l.name) and l.description.startswith("hits")]
if not top:
    fail("no top launcher aims at a block: %r" % [l.description for l in launchers])
launcher = top[0]
column = int(launcher.name.split()[1])
hit_row = int(re.search(r"at row (\d+)", launcher.description).group(1))
foretold = re.search(r"lands at row (\d+), column (\d+); (no line|makes .+, they vanish)$", launcher.description)
if not foretold or (int(foretold.group(1)), int(foretold.group(2))) != (hit_row - 1, column):
    fail("the preview does not say where the shot lands: %r" % launcher.description)
colour = status_line("Next block:").split(": ")[1]
left = int(status_line("Blocks left:").split(": ")[1])
actions = launcher.queryAction()
if actions.getName(0) != "Press":
    fail("the launcher's action is %r" % actions.getName(0))
actions.doAction(0)
waitfor(lambda: status_line("Blocks left:") == "Blocks left: %d" % (left - 1), 10,
        "the blocks left do not go down after a Press")
landing = "%s landed at row %d, column %d" % (colour, hit_row - 1, column)
waitfor(lambda: spoken(re.escape(landing)), 10, "no announcement %r; heard %r" % (landing, spoken("")))
name = table.getAccessibleAt(hit_row - 2, column - 1).name
if not (name.endswith(": " + colour) or "vanishing" in name):
    fail("the landing cell is %r" % name)

step("the playfield holds the focus, and the arrow keys move it from launcher to launcher")
window = subprocess.run(["xdotool", "search", "--onlyvisible", "--name", "^The Gyrell$"], capture_output=True,
                        text=True).stdout.split()
subprocess.run(["xdotool", "windowactivate", "--sync", window[0]], check=False)
waitfor(lambda: playfield.getState().contains(pyatspi.STATE_FOCUSED), 10, "the playfield does not take the focus")
del events[:]
subprocess.run(["xdotool", "key", "--clearmodifiers", "Right"], check=True)
waitfor(lambda: "Top 9" in focused_names(), 10, "Right does not focus Top 9: %r" % focused_names())
subprocess.run(["xdotool", "key", "--clearmodifiers", "Left", "Left"], check=True)
waitfor(lambda: "Top 7" in focused_names(), 10, "Left Left does not focus Top 7: %r" % focused_names())
focused = [l.name for l in launchers if l.getState().contains(pyatspi.STATE_FOCUSED)]
if focused != ["Top 7"]:
    fail("the focused launchers are %r" % focused)

step("a shot from the keyboard is announced with its colour")
colour = status_line("Next block:").split(": ")[1]
score_before = status_line("Score:")
del events[:]
subprocess.run(["xdotool", "key", "--clearmodifiers", "space"], check=True)
waitfor(lambda: spoken(r"\b%s\b.*(landed|flew off|blocked)" % colour) or spoken("blocked"), 10,
        "the keyboard shot is not announced: %r" % spoken(""))

step("the review keys speak the status and the board")
del events[:]
subprocess.run(["xdotool", "key", "--clearmodifiers", "s"], check=True)
waitfor(lambda: spoken_joined(r"^Score: -?\d+\. Next block: \w+"), 10, "S does not speak the status")
subprocess.run(["xdotool", "key", "--clearmodifiers", "b"], check=True)
waitfor(lambda: spoken_joined(r"blocks? on the board\.$"), 30, "B does not speak the board")
# A screen reader reads a menu item's shortcut from the last part of "mnemonic;path;accelerator" and says
# "not checked" only of an item marked checkable or of a check box. Qt 6.4's own items gave the shortcut as
# the whole binding, which was not read, and its bridge passes no "checkable" on: a checkable item is a
# check box.
step("the menu items carry their shortcuts, and Colour symbols is a check box, off, then on after Ctrl+B")
items = {}
for name in ["New", "Preferences", "Help", "Quit", "Colour symbols"]:
    item = waitfor(lambda: find(app, lambda o: o.getRoleName() in ("menu item", "check box") and o.name == name),
                   10, "no menu item %r" % name)
    try:
        binding = item.queryAction().getKeyBinding(0)
    except Exception:
        binding = ""
    states = item.getState()
    items[name] = (binding, item.getRoleName(), states.contains(pyatspi.STATE_CHECKED))
    print("  %s: key binding %r, %s, checked %s" % ((name,) + items[name]))
for name, binding in [("New", "n;<Alt>g:n;F2"), ("Preferences", "p;<Alt>g:p;<Control>p"), ("Help", "h;<Alt>g:h;F1"),
                      ("Quit", "q;<Alt>g:q;<Control>q"), ("Colour symbols", "s;<Alt>v:s;<Control>b")]:
    if items[name][0] != binding:
        fail("the menu item %r has the key binding %r, not %r" % (name, items[name][0], binding))
    if items[name][1:] != ("check box" if name == "Colour symbols" else "menu item", False):
        fail("the menu item %r is a %s, checked %s" % ((name,) + items[name][1:]))
symbols = find(app, lambda o: o.name == "Colour symbols")
subprocess.run(["xdotool", "key", "--clearmodifiers", "ctrl+b"], check=True)
waitfor(lambda: symbols.getState().contains(pyatspi.STATE_CHECKED), 10, "Colour symbols on is not exposed as checked")

step("View > Keys opens a list a screen reader reads row by row, and Escape closes it")
subprocess.run(["xdotool", "key", "--clearmodifiers", "alt+v", "k"], check=True)
keys = waitfor(lambda: find(app, lambda o: o.getRoleName() in ("tree table", "tree", "table") and o.name == "Keys"),
               10, "no list named Keys after View > Keys")
print("  the key list is a %s of %d rows" % (keys.getRoleName(), keys.queryTable().nRows))
for words in ["Arrow keys", "Move between launchers", "Game menu (Alt+G)", "Ctrl+Q", "Quit", "The shoulder buttons"]:
    waitfor(lambda: find(keys, lambda o: o.name == words), 10, "the key list has no cell %r" % words)
screenshot("keys")
dialog = find(app, lambda o: o.getRoleName() == "dialog" and o.name == "Keys")
subprocess.run(["xdotool", "key", "--clearmodifiers", "Escape"], check=True)
waitfor(lambda: not dialog.getState().contains(pyatspi.STATE_SHOWING), 10, "Escape does not close the key list")

screenshot("end")
process.kill()
print("PASS")
