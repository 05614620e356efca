#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
# The game with the Orca screen reader, heard through a speech server that writes each utterance to a file:
# a shot from the keyboard is spoken with its colours, an arcade game at level 10 stays within a couple of
# utterances a second, and a countdown warning is spoken within a second while Orca reads the board. Run by
# tests/support/withorca.sh inside its own X server and D-Bus session.
# With a language, the game alone speaks it (Orca stays English): its window, a launcher's name and a shot are
# heard in the words of that language's catalogue.
# Usage: orca_test.py <gyrell> <sounds> [<language> <its .ts catalogue>]
import atexit
import os
import re
import shutil
import struct
import sys
import tempfile
import time

import pyatspi

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "support"))
from orcaspeech import Orca, pump, step  # noqa: E402

game, sounds = sys.argv[1:3]
language, catalogue = (sys.argv[3:5] + [None, None])[:2]
work = tempfile.mkdtemp()
atexit.register(shutil.rmtree, work, True)
orca = Orca(work, sounds, lambda: print("The game announced:\n" + "\n".join("  %.2f %s" % entry for entry in shown),
                                        file=sys.stderr))
gamedir, slow, said, timeline, key, start, fail = (orca.gamedir, orca.slow, orca.said, orca.timeline, orca.key,
                                                   orca.start, orca.fail)
started = orca.started


def hear(pattern, seconds, what, since=0):
    return orca.hear(pattern, seconds, what, since, pump)


# The game's announcements as they reach the bus, with the time each arrived.
shown = []


def record(event):
    try:
        if event.detail1 and event.source.getRoleName() == "notification":
            shown.append((time.time(), event.source.name))
    except Exception:
        pass


pyatspi.Registry.registerEventListener(record, "object:state-changed:showing")


def announced(pattern, seconds, what):
    end = time.time() + seconds
    while time.time() < end:
        pump()
        for at, name in shown:
            if re.search(pattern, name):
                return at
        time.sleep(0.02)
    fail(what)


step("Orca starts and speaks")
start(["orca", "--replace"])
hear(r"Screen reader on", 60, "Orca does not speak")

if language:
    import xml.etree.ElementTree as ET

    def translated(context, source, form=0):
        for c in ET.parse(catalogue).getroot().findall("context"):
            if c.findtext("name") == context:
                for m in c.findall("message"):
                    if m.findtext("source") == source and not m.findtext("comment"):
                        t = m.find("translation")
                        forms = t.findall("numerusform")
                        return (forms[form].text if forms else t.text) or ""
        fail("no %s text %r in %s" % (context, source, catalogue))

    def pattern(text):
        # The catalogue's text with its placeholders as any words.
        return re.sub(r"%[1-9n]", lambda m: ".+?", re.escape(text).replace(r"\%", "%"))

    orca.env["LANG"] = language + ".UTF-8"
    step("the game speaks %s" % language)
    game_run = start([game])
    notice = translated("Session", "There is no configuration file in the current directly, so sound and music "
                                   "have been deactivated.  To activate them, open the GAME menu and select PREFERENCES.")
    hear(re.escape(notice[:30]), 30, "the start-up notice is not read in %s" % language)
    mark = len(said())
    key("Return")
    hear(r"The Gyrell frame", 30, "the main window is not read", mark)
    mark = len(said())
    key("Right")
    top9 = translated("Words", "Top %1").replace("%1", "9")
    found = hear(re.escape(top9) + r"[^\n]*\n", 15, "the launcher is not named %r" % top9, mark)
    if re.search(r"\bTop 9\b", said()[mark:]) and "Top 9" != top9:
        fail("the launcher is named in English")
    mark = len(said())
    key("space")
    landed = [pattern(translated("Words", source)) for source in
              ("%1 landed at %2; the %3 it hit turned %4", "%1 landed at %2; the run of %n it hit changed colour",
               "%1 flew off the board", "%1 landed at %2 in front of a vanishing block")]
    hear("|".join(landed), 15, "the shot is not announced in %s" % language, mark)
    mark = len(said())
    key("ctrl+q")
    hear(pattern(translated("Playtime", "You have been playing the Gyrell for %1, %2 and %3.")), 30,
         "no play-time message in %s" % language, mark)
    key("Return")
    game_run.wait(30)
    print("heard in %s:\n%s" % (language, said()))
    for p in started:
        p.kill()
    print("PASS")
    sys.exit(0)

step("a shot from the keyboard is announced with its colours")
first = start([game])
hear(r"OK push button", 30, "the start-up notice is not read")
key("Return")
hear(r"The Gyrell frame", 30, "the main window is not read")
mark = len(said())
key("Right")
hear(r"Top 9 push button\.\n(hits|blocked|clear)", 15, "the launcher under the cursor is not read", mark)
# On a fresh board Top 9 aims at a block, and its preview ends with where the shot lands and what it makes.
hear(r"Top 9 push button\.\nhits [^\n]*, lands at row \d+, column 9; (no line|makes [^\n]*, they vanish)\.?\n", 15,
     "the launcher's preview does not say where the shot lands", mark)
mark = len(said())
key("space")
colours = "green|teal|blue|purple|red|orange"
hear(r"(%s) landed at row \d+, column \d+; the (%s) it hit turned (%s)" % (colours, colours, colours), 15,
     "the keyboard shot is not announced with its colours", mark)

step("the menus are read with their shortcuts, and Colour symbols with its state")


def close_menus():
    # Escape closes the menu, then leaves the menu bar; the focus is back once a launcher is read.
    mark = len(said())
    for _ in range(3):
        key("Escape")
        time.sleep(0.7)
        if re.search(r"push button", said()[mark:]):
            return
    hear(r"push button", 10, "the focus does not come back to the playfield from the menus", mark)


def view_item(name):
    """Opens the View menu and walks down to the item; what Orca said meanwhile."""
    mark = len(said())
    key("alt+g")
    hear(r"New F2", 15, "the Game menu does not open", mark)
    key("Right")
    for _ in range(8):
        key("Down")
        time.sleep(0.4)
        if name in said()[mark:]:
            break
    return mark


# Qt 6.4's own items gave the shortcut where Orca does not read it, and Colour symbols no state while off.
mark = len(said())
key("alt+g")
hear(r"\bNew F2\b", 15, "the Game menu's New is not read with its shortcut F2", mark)
key("Down")
hear(r"\bPreferences Ctrl\+P\b", 15, "Preferences is not read with its shortcut Ctrl+P", mark)
close_menus()
mark = view_item("Colour symbols")
hear(r"Colour symbols check box not checked\.?\nCtrl\+B", 15, "Colour symbols is not read as not checked with Ctrl+B",
     mark)
key("Return")
time.sleep(0.5)
mark = view_item("Colour symbols")
hear(r"Colour symbols check box checked\.?\nCtrl\+B", 15, "Colour symbols is not read as checked once on", mark)
close_menus()
print("\n".join("  heard: " + line for line in said()[mark:].splitlines()))
key("ctrl+q")
hear(r"You have been playing", 30, "no play-time message at the quit")
key("Return")
first.wait(30)

step("an arcade game at level 10 says no more than a couple of things a second")
config = os.path.join(gamedir, "gyrell.cfg")
with open(config, "r+b") as f:
    f.seek(4)
    f.write(struct.pack("<i", 10))
second = start([game])
hear(r"The Gyrell frame", 30, "the level-10 game is not read")
mark = len(said())
seconds = 20
time.sleep(seconds)
heard = said()[mark:].splitlines()
# Quit, not killed: Orca would wait on the vanished program before it spoke again.
mark = len(said())
key("ctrl+q")
hear(r"You have been playing", 30, "no play-time message at the quit of the level-10 game", mark)
key("Return")
second.wait(30)
rate = len(heard) / seconds
print("\n".join("  heard: " + line for line in heard))
print("level 10: %d utterances in %d s, %.2f a second" % (len(heard), seconds, rate))
if not any("automatic launch" in line for line in heard):
    fail("no automatic launch heard at level 10")
if rate > 2.0:
    fail("%.2f utterances a second at level 10" % rate)

step("a countdown warning is spoken within a second while Orca reads the board")
with open(config, "r+b") as f:
    f.seek(4)
    f.write(struct.pack("<i", 1))
# From here each utterance takes as long as speaking it would, so what Orca is given queues behind it.
open(slow, "w").close()
mark = len(said())
del shown[:]
third = start([game])
hear(r"The Gyrell frame", 30, "the level-1 game is not read", mark)
# Sixteen seconds from the first block to the automatic launch: at ten seconds left the board is asked for,
# and five seconds later the next warning comes while the board is being read.
announced(r"^10 seconds$", 40, "no warning at ten seconds left")
pressed = time.time()
key("b")
warned = announced(r"^5 seconds$", 15, "no warning at five seconds left")
end = time.time() + 5
while time.time() < end and not any(re.match(r"5 seconds\.?$", text) and at >= pressed for at, text in timeline()):
    time.sleep(0.05)
heard = [(at, text) for at, text in timeline() if at >= pressed - 0.5]
print("\n".join("  %+6.2f s %s" % (at - warned, text) for at, text in heard))
spoken = [at for at, text in heard if re.match(r"5 seconds\.?$", text)]
if not spoken:
    fail("the warning at five seconds left is not spoken")
board = [text for at, text in heard if at < spoken[0] and text.startswith("Row ")]
if not board:
    fail("the board was not being read when the warning came")
lag = spoken[0] - warned
print("warning spoken %.2f s after the game gave it" % lag)
if lag > 1.0:
    fail("the warning at five seconds left waited %.2f s behind the board" % lag)
third.kill()
for p in started:
    p.kill()
print("PASS")
