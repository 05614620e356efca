#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
# The game played by ear: every decision comes from what Orca speaks (its speech log), and only keys go
# back. It wins strategic level 1 and plays arcade to level 3, and checks that each shot's preview said what
# the shot then did. Along the way it counts the keys it takes to aim and fire at the launcher it chose, and
# measures how late the countdown's warnings and the automatic launch are spoken; that measure alone also
# watches the game's announcements on the accessibility bus, to know when each was given.
# Run by tests/support/withorca.sh. Usage: byear_test.py <gyrell> <sounds> [play log to keep]
import atexit
import collections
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
keep = sys.argv[3] if len(sys.argv) > 3 else ""
# The strategic game of this seed is won by the choices below; the arcade game needs no particular seed.
SEED = "88"
work = tempfile.mkdtemp()
atexit.register(shutil.rmtree, work, True)
orca = Orca(work, sounds, lambda: save_log())
orca.env["GYRELL_SEED"] = SEED
COLOURS = ["green", "teal", "blue", "purple", "red", "orange"]
LAST = 17


def save_log():
    if keep:
        with open(keep, "w") as f:
            f.write(orca.said())


# Only for the figures: when the game gave each announcement.
given = []


def record(event):
    # Qt's bridge sends no text with a name change, so the notification is read as it shows.
    try:
        if event.detail1 and event.source.getRoleName() == "notification":
            given.append((time.time(), event.source.name))
    except Exception:
        pass


pyatspi.Registry.registerEventListener(record, "object:state-changed:showing")


def hear(pattern, seconds, what, since=0):
    return orca.hear(pattern, seconds, what, since, pump)


def lines_since(mark):
    return orca.said()[mark:].split("\n")


def quiet(mark, seconds):
    """Waits until nothing more has been said for `seconds`; what was said after `mark`."""
    size = len(orca.said())
    still = time.time()
    while time.time() - still < seconds:
        pump()
        time.sleep(0.05)
        now = len(orca.said())
        if now != size:
            size, still = now, time.time()
    return orca.said()[mark:]


# ---- the ring, as the help and the W key describe it
def launcher_of(name):
    name = name.strip()
    corners = {"Top-left corner": (0, 0), "Top-right corner": (LAST, 0), "Bottom-left corner": (0, LAST),
               "Bottom-right corner": (LAST, LAST)}
    if name in corners:
        return corners[name]
    side, number = name.split()
    n = int(number)
    return {"Top": (n, 0), "Bottom": (n, LAST), "Left": (0, n), "Right": (LAST, n)}[side]


def name_of(at):
    c, r = at
    corners = {(0, 0): "Top-left corner", (LAST, 0): "Top-right corner", (0, LAST): "Bottom-left corner",
               (LAST, LAST): "Bottom-right corner"}
    if at in corners:
        return corners[at]
    if r == 0:
        return "Top %d" % c
    if r == LAST:
        return "Bottom %d" % c
    return ("Left %d" if c == 0 else "Right %d") % r


def ring():
    cells = [(c, 0) for c in range(LAST + 1)] + [(LAST, r) for r in range(1, LAST + 1)]
    cells += [(c, LAST) for c in range(LAST - 1, -1, -1)] + [(0, r) for r in range(LAST - 1, 0, -1)]
    return cells


RING = ring()


def side_of(at):
    c, r = at
    if r == 0:
        return "top"
    if r == LAST:
        return "bottom"
    return "left" if c == 0 else "right"


def cell_at(side, place):
    return {"top": (place, 0), "bottom": (place, LAST), "left": (0, place), "right": (LAST, place)}[side]


def place_on(at):
    return at[0] if at[1] in (0, LAST) else at[1]


SIDES = ["top", "right", "bottom", "left"]


def keystep(at, key):
    """Where a key takes the cursor, as the help says the keys go."""
    c, r = at
    ends = (0, LAST)
    if key in ("Left", "Right"):
        s = -1 if key == "Left" else 1
        if r in ends:
            return (min(max(c + s, 0), LAST), r)
        return (LAST - c, r) if (c == 0) == (s > 0) else at
    if key in ("Up", "Down"):
        s = -1 if key == "Up" else 1
        if c in ends:
            return (c, min(max(r + s, 0), LAST))
        return (c, LAST - r) if (r == 0) == (s > 0) else at
    if key == "Home":
        return cell_at(side_of(at), 0)
    if key == "End":
        return cell_at(side_of(at), LAST)
    if key in ("Prior", "Next"):
        q = 1 if key == "Next" else -1
        if c in ends and r in ends:
            return RING[(RING.index(at) + q * LAST) % len(RING)]
        return cell_at(SIDES[(SIDES.index(side_of(at)) + q) % 4], place_on(at))
    if key == "o":
        return (LAST - c if c in ends else c, LAST - r if r in ends else r)
    raise ValueError(key)


def number_keys(n):
    return ["0"] if n == 10 else list(str(n))


def aim(start, goal):
    """The fewest keys from one launcher to another: moves, then at most one number at the end, since a
    number typed soon after a 1 would join it."""
    moves = ["Left", "Right", "Up", "Down", "Home", "End", "Prior", "Next", "o"]
    paths = {start: []}
    frontier = [start]
    while frontier:
        nxt = []
        for at in frontier:
            for key in moves:
                to = keystep(at, key)
                if to not in paths:
                    paths[to] = paths[at] + [key]
                    nxt.append(to)
        frontier = nxt
    best = paths[goal]
    for at, path in paths.items():
        n = place_on(goal)
        if side_of(at) == side_of(goal) and 1 <= n <= 16 and at != goal:
            if len(path) + len(number_keys(n)) < len(best):
                best = path + number_keys(n)
    return best


def survey_key(at):
    c, r = at
    if r == 0 and c < LAST:
        return "Right"
    if c == LAST and r < LAST:
        return "Down"
    if r == LAST and c > 0:
        return "Left"
    return "Up"


# ---- what the words say
Preview = collections.namedtuple("Preview", "kind hit turns landing vanish text")
PLACE = r"row (\d+)(?:, column (\d+))?|column (\d+)"


def counts(text):
    """"3 red and 4 blue" → {"red": 3, "blue": 4}."""
    return {colour: int(n) for n, colour in re.findall(r"(\d+) (%s)" % "|".join(COLOURS), text)}


def met_cell(launcher, words):
    """The cell a preview's "at row 4" or "at column 9" names, as seen from the launcher."""
    m = re.search(r" at (row (\d+), column (\d+)|row (\d+)|column (\d+))", words)
    if m.group(2):
        return (int(m.group(3)), int(m.group(2)))
    if m.group(4):
        return (launcher[0], int(m.group(4)))
    return (int(m.group(5)), launcher[1])


def parse_preview(launcher, text):
    text = text.strip().rstrip(".")
    if text.startswith("blocked"):
        return Preview("blocked", None, None, None, {}, text)
    if text.startswith("the level ends"):
        return Preview("levelfirst", None, None, None, {}, text)
    if text.startswith("clear path"):
        return Preview("clear", None, None, None, counts(text.split(";", 1)[1]) if ";" in text else {}, text)
    landing = re.search(r"lands at row (\d+), column (\d+)", text)
    at = (int(landing.group(2)), int(landing.group(1)))
    vanish = counts(text.split(";", 1)[1]) if "makes" in text else {}
    if text.startswith("stops"):
        return Preview("stops", None, None, at, vanish, text)
    hit = re.match(r"hits (\w+)", text).group(1)
    turns = re.search(r"it turns (\w+)", text)
    return Preview("hits", (met_cell(launcher, text), hit), turns.group(1) if turns else None, at, vanish, text)


def choose(previews, fired):
    """The shot by its preview: the most blocks vanishing, else a landing beside blocks of the colour fired,
    or where the block hit turns that colour; never a shot that flies off for nothing."""
    known = {p.hit[0]: p.hit[1] for p in previews.values() if p.kind == "hits"}
    best, best_score = None, None
    for launcher in RING:
        p = previews.get(launcher)
        if not p or p.kind == "blocked":
            continue
        if p.kind == "levelfirst":
            score = 1000
        elif p.vanish:
            score = 100 + sum(p.vanish.values())
        elif p.kind == "clear":
            score = -50
        else:
            score = 3 if p.kind == "hits" and p.turns == fired else 0
            c, r = p.landing
            score += sum(2 for d in ((1, 0), (-1, 0), (0, 1), (0, -1)) if known.get((c + d[0], r + d[1])) == fired)
        if best_score is None or score > best_score:
            best, best_score = launcher, score
    return best


PREVIEW_START = r"(hits |blocked by |clear path|stops at |the level ends)"


def focused(mark, name, seconds, what):
    """The launcher Orca read after `mark` (the one named, if given) and the first preview line after it:
    another announcement may come between the two."""
    pattern = (re.escape(name) if name else r"(?:Top|Bottom|Left|Right)[^\n]*?") + r" push button\.\n"
    pattern = "(%s)(?:[^\n]*\n)*?(%s[^\n]*)\n" % (pattern, PREVIEW_START)
    found = hear(pattern, seconds, what, mark)
    return launcher_of(found.group(1).split(" push button")[0]), found.group(2)


# ---- playing
figures = {"aim": [], "survey": [], "shots": 0, "checked": 0, "wrong": [], "delays": [], "cut": []}


class Player:
    def __init__(self, strategic):
        self.strategic = strategic
        self.cursor = None
        self.queue = []
        self.level = 1

    def press(self, key):
        orca.key(key)
        if key not in ("space", "q", "Return"):
            self.cursor = keystep(self.cursor, key) if key[0] not in "0123456789" else self.cursor

    def read_queue(self):
        """Q: the coming blocks, said a piece at a time, each piece but the last ending in a comma."""
        mark = len(orca.said())
        orca.key("q")
        end = time.time() + 20
        while time.time() < end:
            pump()
            text = orca.said()[mark:]
            if "Coming:" in text:
                lines = text[text.index("Coming:") + 7:].split("\n")
                done = [line for line in lines[:-1] if re.search(r"\b(%s)\b" % "|".join(COLOURS), line)]
                if done and not done[-1].strip().rstrip(".").endswith(","):
                    self.queue = re.findall(r"\b(%s)\b" % "|".join(COLOURS), "\n".join(lines[:lines.index(done[-1]) + 1]))
                    return
            time.sleep(0.05)
        orca.fail("Q does not say the coming blocks")

    def survey(self):
        """Walks the ring once and hears every launcher's preview."""
        previews = {}
        for _ in range(len(RING) + 4):
            key = survey_key(self.cursor)
            mark = len(orca.said())
            orca.key(key)
            self.cursor, text = focused(mark, None, 10, "the launcher after %s from %s is not read" % (key, self.cursor))
            previews[self.cursor] = parse_preview(self.cursor, text)
            if len(previews) == len(RING):
                break
        return previews

    def aim_and_fire(self, goal):
        keys = aim(self.cursor, goal)
        mark = len(orca.said())
        for key in keys:
            orca.key(key)
            if key[0] in "0123456789":
                self.cursor = goal if key == keys[-1] else self.cursor
            else:
                self.cursor = keystep(self.cursor, key)
        preview = None
        if keys:
            # The preview heard last, at the launcher aimed at: the board may have changed since the survey.
            at, text = focused(mark, name_of(goal), 10, "the aimed launcher %s is not read" % name_of(goal))
            preview = parse_preview(at, text)
        mark = len(orca.said())
        orca.key("space")
        figures["aim"].append(len(keys) + 1)
        return mark, preview

    def check(self, preview, fired, words):
        """The preview against what the shot was said to do."""
        figures["checked"] += 1
        problems = []
        landed = re.search(r"(\w+) landed at row (\d+), column (\d+)", words)
        if preview.kind == "clear":
            if "flew off the board" not in words:
                problems.append("no flight off the board")
        elif preview.kind in ("hits", "stops"):
            if not landed or (int(landed.group(3)), int(landed.group(2))) != preview.landing:
                problems.append("landed elsewhere")
            if preview.kind == "hits" and preview.turns:
                turned = re.search(r"the (\w+) it hit turned (\w+)", words)
                if not turned or (turned.group(1), turned.group(2)) != (preview.hit[1], preview.turns):
                    problems.append("the hit block turned otherwise")
        vanished = re.search(r"([^\n.]*?) vanished", words)
        said = counts(vanished.group(1)) if vanished else {}
        if preview.kind != "levelfirst" and said != preview.vanish:
            problems.append("vanished %r, foretold %r" % (said, preview.vanish))
        if problems:
            figures["wrong"].append((preview.text, words.strip().replace("\n", " | "), problems))

    def shoot(self):
        if not self.queue:
            self.read_queue()
        fired = self.queue.pop(0) if self.queue else None
        begun = time.time()
        previews = self.survey()
        figures["survey"].append(time.time() - begun)
        goal = choose(previews, fired)
        if goal is None:
            time.sleep(0.5)
            return ""
        mark, preview = self.aim_and_fire(goal)
        preview = preview or previews[goal]
        figures["shots"] += 1
        hear(r"(landed at|flew off the board|was lost|You are now entering|Game Over|automatic launch)", 15,
             "the shot from %s is not said" % (goal,), mark)
        words = quiet(mark, 0.7)
        if "automatic launch" not in words.split("landed")[0]:
            self.check(preview, fired, words)
        print("  %-20s %-75s -> %s" % ("%s %s" % (fired, goal), preview.text[:75],
                                        words.strip().replace("\n", " | ")[:140]), flush=True)
        return words

    def answer_boxes(self, words):
        """A level box is read after the words of the shot that earned it; OK closes it."""
        m = re.search(r"You are now entering level (\d+)", words)
        if not m:
            return False
        before = words[:m.start()]
        if not re.search(r"Level %s, score \d+" % m.group(1), before):
            orca.fail("the level box came before the shot's words: %r" % words)
        hear(r"OK push button", 10, "the level box has no OK")
        mark = len(orca.said())
        orca.key("Return")
        hear(r"push button\.\n", 15, "the playfield is not back after the level box", mark)
        quiet(mark, 0.5)
        self.level = int(m.group(1))
        self.queue = []
        return True


def start_game(style, level=1):
    config = os.path.join(orca.gamedir, "gyrell.cfg")
    if os.path.exists(config):
        with open(config, "r+b") as f:
            f.seek(4)
            f.write(struct.pack("<i", level))
            f.seek(16)
            f.write(struct.pack("<i", style))
    mark = len(orca.said())
    p = orca.start([game])
    if not os.path.exists(config):
        hear(r"OK push button", 30, "the start-up notice is not read", mark)
        orca.key("Return")
    hear(r"(Top|Bottom|Left|Right)[^\n]* push button\.\n[^\n]+\n", 30, "the playfield is not read", mark)
    return p


def quit_game(p):
    mark = len(orca.said())
    orca.key("ctrl+q")
    # A score that earns a place asks for a name first, and says the score and the place.
    if "New High Score" in hear(r"You have been playing|New High Score[^\n]*", 30, "no play-time message at the quit",
                                mark).group(0):
        hear(r"Enter your name", 10, "the name entry is not read", mark)
        orca.key("e", "a", "r", "Return")
        hear(r"You have been playing", 30, "no play-time message after the name", mark)
    orca.key("Return")
    p.wait(30)


step("Orca starts and speaks")
orca.start(["orca", "--replace"])
hear(r"Screen reader on", 60, "Orca does not speak")

step("the first run writes the settings; the strategic game of seed %s follows" % SEED)
first = start_game(0)
quit_game(first)
played = time.time()
strategic = start_game(1)
player = Player(True)
player.cursor = (8, 0)
# The cursor's first move stops the introduction.
while player.level < 2:
    words = player.shoot()
    if "Game Over" in words:
        orca.fail("strategic level 1 lost")
    player.answer_boxes(words)
strategic_time = time.time() - played
step("strategic level 1 won by ear in %d shots, %.0f s" % (figures["shots"], strategic_time))
quit_game(strategic)

step("arcade, played to level 3")
shots_before = figures["shots"]
arcade = start_game(0)
player = Player(False)
player.cursor = (8, 0)
arcade_begun = time.time()
given_before = len(given)
while player.level < 3:
    words = player.shoot()
    if "Game Over" in words:
        orca.fail("arcade game over before level 3")
    if not player.answer_boxes(words):
        player.queue = []
arcade_time = time.time() - arcade_begun
step("arcade level 3 reached in %d shots, %.0f s" % (figures["shots"] - shots_before, arcade_time))

step("at level 3, with speech at a speaking rate, B reads the board while the countdown runs out")
open(orca.slow, "w").close()
reading = time.time()
mark = len(orca.said())
orca.key("b")
hear(r"automatic launch[^\n]*\n", 40, "no automatic launch is heard while the board is read", mark)
os.remove(orca.slow)
# The player moves on, which stops the rest of the board.
orca.key("Right")
quiet(mark, 1.0)
quit_game(arcade)

# How late each warning and automatic launch was spoken after the game gave it.
spoken = orca.timeline()
missed = []
for at, text in given[given_before:]:
    if re.match(r"(10|5|3) seconds$|automatic launch", text):
        later = [t for t, said in spoken if at - 0.05 <= t <= at + 5 and text.split(",")[0] in said]
        if later:
            figures["delays"].append((text + (" (while B is read)" if at > reading else ""), later[0] - at))
        elif any(at - 0.1 <= t <= at + 0.3 and said.endswith("push button.") for t, said in spoken):
            # Orca drops what it has not begun to say when the focus moves: the player's own key cut it off.
            figures["cut"].append(text)
        else:
            missed.append((text, ["%+.2f %s" % (t - at, said) for t, said in spoken if at - 2 <= t <= at + 2]))
save_log()
aims = figures["aim"]
print("shots %d, aim and fire %.2f keys on average (most %d), survey %.1f s on average" %
      (figures["shots"], sum(aims) / len(aims), max(aims), sum(figures["survey"]) / len(figures["survey"])))
for text, delay in figures["delays"]:
    print("  spoken %.2f s after it was given: %s" % (delay, text))
if figures["delays"]:
    print("warnings and automatic launches: %d, spoken at most %.2f s late" %
          (len(figures["delays"]), max(d for _, d in figures["delays"])))
for text in figures["cut"]:
    print("  cut off by the player's next key, at 18 keys a second: %s" % text)
for text, around in missed:
    print("  NOT SPOKEN within 5 s: %r; Orca said around it: %r" % (text, around))
print("previews checked against the shot: %d, wrong: %d" % (figures["checked"], len(figures["wrong"])))
for preview, words, problems in figures["wrong"]:
    print("  WRONG: %r then %r: %s" % (preview, words, problems))
if figures["wrong"]:
    orca.fail("%d previews did not say what the shot did" % len(figures["wrong"]))
if missed:
    orca.fail("%d warnings were not spoken" % len(missed))
if figures["delays"] and max(d for _, d in figures["delays"]) > 1.0:
    orca.fail("a warning was spoken more than 1 s after the game gave it")
orca.stop()
print("PASS")
