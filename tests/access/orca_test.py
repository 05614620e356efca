#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
# The game with the Orca screen reader, heard through a speech server that writes each utterance to a file:
# a shot from the keyboard is spoken with its colours, and an arcade game at level 10 stays within a couple
# of utterances a second. Run by orca_test.sh inside its own X server and D-Bus session.
# Usage: orca_test.py <gyrell> <sounds>
import atexit
import os
import re
import shutil
import struct
import subprocess
import sys
import tempfile
import time

game, sounds = sys.argv[1:3]
work = tempfile.mkdtemp()
atexit.register(shutil.rmtree, work, True)
log = os.path.join(work, "speech.log")
speechd = os.path.join(work, "config", "speech-dispatcher")
os.makedirs(os.path.join(speechd, "modules"))
with open(os.path.join(speechd, "speechd.conf"), "w") as f:
    f.write('AudioOutputMethod "libao"\nAddModule "logfile" "sd_generic" "logfile.conf"\n'
            'DefaultModule logfile\nLanguageDefaultModule "en" "logfile"\n')
with open(os.path.join(speechd, "modules", "logfile.conf"), "w") as f:
    # One line per utterance: no splitting at punctuation.
    f.write("GenericExecuteSynth \"printf '%%s\\\\n' \\'$DATA\\' >> %s\"\n" % log)
    f.write('GenericCmdDependency "printf"\nGenericDelimiters "~"\nGenericMaxChunkLength 4000\n'
            'AddVoice "en" "MALE1" "default"\nDefaultVoice "default"\nGenericLanguage "en" "english" "utf-8"\n')
# The speech server's audio goes nowhere.
with open(os.path.join(work, ".libao"), "w") as f:
    f.write("default_driver=null\n")
gamedir = os.path.join(work, "game")
os.makedirs(gamedir)
for name in ["Gyrell1.mid", "gyrell1.wav", "gyrell2.wav", "gyrell3.wav", "gyrell4.wav"]:
    shutil.copy(os.path.join(sounds, name), gamedir)
env = dict(os.environ, HOME=work, XDG_CONFIG_HOME=work + "/config", XDG_DATA_HOME=work + "/data",
           XDG_CACHE_HOME=work + "/cache", SDL_AUDIODRIVER="dummy", QT_QPA_PLATFORM="xcb",
           QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1")
started = []


def fail(message):
    print("FAIL: " + message, file=sys.stderr)
    print("Orca said:\n" + said(), file=sys.stderr)
    for p in started:
        p.kill()
    sys.exit(1)


def step(message):
    print("--- " + message, flush=True)


def said():
    try:
        with open(log, encoding="utf-8", errors="replace") as f:
            return f.read()
    except FileNotFoundError:
        return ""


def hear(pattern, seconds, what, since=0):
    end = time.time() + seconds
    while time.time() < end:
        found = re.search(pattern, said()[since:])
        if found:
            return found
        time.sleep(0.1)
    fail(what)


def key(*keys):
    subprocess.run(["xdotool", "key", "--clearmodifiers", *keys], check=True)


def start(program):
    p = subprocess.Popen(program, cwd=gamedir, env=env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    started.append(p)
    return p


step("Orca starts and speaks")
start(["orca", "--replace"])
hear(r"Screen reader on", 60, "Orca does not speak")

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
second.kill()
rate = len(heard) / seconds
print("\n".join("  heard: " + line for line in heard))
print("level 10: %d utterances in %d s, %.2f a second" % (len(heard), seconds, rate))
if not any("automatic launch" in line for line in heard):
    fail("no automatic launch heard at level 10")
if rate > 2.0:
    fail("%.2f utterances a second at level 10" % rate)
for p in started:
    p.kill()
print("PASS")
