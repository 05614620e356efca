# SPDX-License-Identifier: GPL-3.0-or-later
# Orca heard through a speech server that writes each utterance to a file, for the scripts that run the
# game with the screen reader: the speech server's setup, the game's folder, reading what was said, keys;
# and the two helpers every script on the accessibility bus uses.
import os
import re
import shutil
import subprocess
import sys
import time

from gi.repository import GLib

SOUNDS = ["Gyrell1.mid", "gyrell1.wav", "gyrell2.wav", "gyrell3.wav", "gyrell4.wav"]


def step(message):
    print("--- " + message, flush=True)


def pump():
    """Lets the accessibility bus's events in."""
    context = GLib.MainContext.default()
    while context.pending():
        context.iteration(False)


class Orca:
    """One speech log per scratch folder. While the file `slow` exists, each utterance takes as long as a
    voice speaking 15 characters a second would, and the next waits for it."""

    def __init__(self, work, sounds, on_fail=None):
        self.work = work
        self.log = os.path.join(work, "speech.log")
        self.timed = os.path.join(work, "timed.log")
        self.slow = os.path.join(work, "slow")
        self.on_fail = on_fail
        self.started = []
        speechd = os.path.join(work, "config", "speech-dispatcher")
        os.makedirs(os.path.join(speechd, "modules"))
        with open(os.path.join(speechd, "speechd.conf"), "w") as f:
            f.write('AudioOutputMethod "libao"\nAddModule "logfile" "sd_generic" "logfile.conf"\n'
                    'DefaultModule logfile\nLanguageDefaultModule "en" "logfile"\n')
        # One line per utterance, and a second log with the time each began.
        say = os.path.join(work, "say.sh")
        with open(say, "w") as f:
            f.write('printf "%%s\\n" "$1" >> %s\nprintf "%%s %%s\\n" "$(date +%%s.%%N)" "$1" >> %s\n'
                    'if [ -f %s ]; then sleep "$(awk -v n=${#1} \'BEGIN { print n / 15 }\')"; fi\n'
                    % (self.log, self.timed, self.slow))
        with open(os.path.join(speechd, "modules", "logfile.conf"), "w") as f:
            # No splitting at punctuation.
            f.write("GenericExecuteSynth \"sh %s \\'$DATA\\'\"\n" % say)
            f.write('GenericCmdDependency "printf"\nGenericDelimiters "~"\nGenericMaxChunkLength 4000\n'
                    'AddVoice "en" "MALE1" "default"\nDefaultVoice "default"\nGenericLanguage "en" "english" "utf-8"\n')
        # The speech server's audio goes nowhere.
        with open(os.path.join(work, ".libao"), "w") as f:
            f.write("default_driver=null\n")
        self.gamedir = os.path.join(work, "game")
        os.makedirs(self.gamedir)
        for name in SOUNDS:
            shutil.copy(os.path.join(sounds, name), self.gamedir)
        self.env = dict(os.environ, HOME=work, XDG_CONFIG_HOME=work + "/config", XDG_DATA_HOME=work + "/data",
                        XDG_CACHE_HOME=work + "/cache", SDL_AUDIODRIVER="dummy", QT_QPA_PLATFORM="xcb",
                        QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1")

    def fail(self, message):
        print("FAIL: " + message, file=sys.stderr)
        if self.on_fail:
            self.on_fail()
        print("Orca said:\n" + self.said()[-6000:], file=sys.stderr)
        self.stop()
        sys.exit(1)

    def stop(self):
        for p in self.started:
            p.kill()

    def said(self):
        try:
            with open(self.log, encoding="utf-8", errors="replace") as f:
                return f.read()
        except FileNotFoundError:
            return ""

    def hear(self, pattern, seconds, what, since=0, idle=None):
        """The first match of the pattern in what was said after `since`; fails after `seconds`."""
        end = time.time() + seconds
        while time.time() < end:
            if idle:
                idle()
            found = re.search(pattern, self.said()[since:])
            if found:
                return found
            time.sleep(0.02)
        self.fail(what)

    def timeline(self):
        """Every utterance with the time it began."""
        try:
            with open(self.timed, encoding="utf-8", errors="replace") as f:
                lines = [line.rstrip("\n").split(" ", 1) for line in f if re.match(r"\d+\.\d+ ", line)]
        except FileNotFoundError:
            return []
        return [(float(at), text) for at, text in lines]

    def key(self, *keys):
        subprocess.run(["xdotool", "key", "--clearmodifiers", *keys], check=True)

    def start(self, program):
        p = subprocess.Popen(program, cwd=self.gamedir, env=self.env, stdout=subprocess.DEVNULL,
                             stderr=subprocess.DEVNULL)
        self.started.append(p)
        return p
