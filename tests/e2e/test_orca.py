# Copyright (c) 2026 The Chromaquiz developers
# SPDX-License-Identifier: MIT
"""A whole game played by keyboard with the real Orca screen reader listening, asserting
what a blind player hears. Usage: dbus-run-session -- python3 test_orca.py PATH_TO_CHROMAQUIZ

Orca runs with its default settings in a home of its own, on this session's display and
D-Bus, with a speech-dispatcher of its own that speaks into a file. What Orca says is
read from the "SPEECH OUTPUT" lines of its debug log; each hint must also reach that file,
which Orca's log alone cannot tell when speech-dispatcher has died."""

import ctypes
import os
import pty
import re
import shutil
import signal
import subprocess
import sys
import tempfile
import threading
import time
import unittest

import pyatspi

from session import Timeout, XGame, XSession, stop, wait_for

BINARY = None
SPOKEN = re.compile(r" - SPEECH OUTPUT: '(.*)'(?: voice=\S+)?\s*\[?\{", re.DOTALL)
TITLE = re.compile(r"^Chromaquiz( frame)?\.?$")
HINT = re.compile(r"Pegs correct: [0-3] Colors Correct: [0-3]")
REVEAL = re.compile(r"The correct answer was, \w+, \w+, \w+")

# Orca refuses to start while any other Orca of the same user runs, wherever it runs: on
# a shared machine that may be another session's. This stand-in for pgrep answers its
# question for this session's D-Bus alone.
SESSION_PGREP = """#!/bin/sh
for pid in $(/usr/bin/pgrep "$@"); do
    if tr '\\0' '\\n' < /proc/$pid/environ 2>/dev/null | grep -qxF "DBUS_SESSION_BUS_ADDRESS=$DBUS_SESSION_BUS_ADDRESS"; then
        echo "$pid"
    fi
done
"""


def ends_with_the_test():
    """Run in a child before it starts: the child is killed when the test dies, even
    when the test itself is killed and cannot end it by its id."""
    pr_set_pdeathsig = 1
    ctypes.CDLL(None, use_errno=True).prctl(pr_set_pdeathsig, signal.SIGKILL)


class ScreenReader:
    """Orca and its speech-dispatcher, both ended here by their process ids."""

    def __init__(self, session):
        self.home = tempfile.mkdtemp(prefix="chromaquiz-orca-")
        self.speech = []  # what Orca said, in order
        self.orca = self.speechd = None
        self._lock = threading.Lock()
        try:
            self.env = self._environment(session.env)
            self.speechd = self._start_speechd()
            self.orca = self._start_orca()
            self.wait_said(lambda text: text == "Screen reader on.", "Orca to say it is on", start=0, timeout=60)
        except BaseException:
            self.close()
            raise

    def _path(self, *parts):
        return os.path.join(self.home, *parts)

    def _environment(self, base):
        for folder in ("config", "data", "cache", "runtime", "bin", "speechd/modules"):
            os.makedirs(self._path(folder), mode=0o700)
        with open(self._path("bin", "pgrep"), "w") as script:
            script.write(SESSION_PGREP)
        os.chmod(self._path("bin", "pgrep"), 0o755)
        env = dict(base, HOME=self.home, XDG_CONFIG_HOME=self._path("config"), XDG_DATA_HOME=self._path("data"),
                   XDG_CACHE_HOME=self._path("cache"), XDG_RUNTIME_DIR=self._path("runtime"),
                   GSETTINGS_BACKEND="memory", PATH=f"{self._path('bin')}:{base['PATH']}",
                   SPEECHD_ADDRESS=f"unix_socket:{self._path('runtime', 'speechd.sock')}")
        for name in ("LANG", "LANGUAGE", "LC_ALL", "LC_MESSAGES"):
            env.pop(name, None)
        env["LANG"] = "C.UTF-8"
        return env

    def _start_speechd(self):
        # A generic module that writes each text to a file needs no sound card; the sound
        # output is still opened, on ALSA's null device.
        with open(self._path("speechd", "speechd.conf"), "w") as conf:
            conf.write('AudioOutputMethod "alsa"\nAudioALSADevice "null"\n'
                       'AddModule "file" "sd_generic" "file.conf"\nDefaultModule file\n'
                       'LanguageDefaultModule "en" "file"\nDefaultLanguage "en"\n')
        with open(self._path("speechd", "modules", "file.conf"), "w") as conf:
            conf.write('GenericExecuteSynth "printf \'%%s\\\\n\' \\\'$DATA\\\' >> %s"\n'
                       'AddVoice "en" "MALE1" "default"\n' % self._path("spoken.txt"))
        socket = self._path("runtime", "speechd.sock")
        self.speechd_log = open(self._path("speechd.out"), "w+")
        speechd = subprocess.Popen(
            ["speech-dispatcher", "--run-single", "--timeout", "0", "--config-dir", self._path("speechd"),
             "--communication-method", "unix_socket", "--socket-path", socket, "--pid-file",
             self._path("runtime", "speechd.pid"), "--log-dir", self.home],
            env=self.env, stdout=self.speechd_log, stderr=subprocess.STDOUT, preexec_fn=ends_with_the_test)
        wait_for(lambda: os.path.exists(socket) or speechd.poll() is not None, "speech-dispatcher's socket")
        if speechd.poll() is not None:
            raise RuntimeError(f"speech-dispatcher did not start:\n{self._read(self._path('speech-dispatcher.log'))}")
        return speechd

    def _start_orca(self):
        # A terminal as debug file: Orca writes it line by line, so speech is read as it
        # happens rather than when a buffer fills.
        # The terminal stays open here too until Orca has ended: a terminal that no one
        # holds open reads as closed.
        self._pty, self._terminal = pty.openpty()
        orca = subprocess.Popen(["orca", "--debug-file", os.ttyname(self._terminal)], env=self.env,
                                stdin=subprocess.DEVNULL, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL,
                                preexec_fn=ends_with_the_test)
        self._reader = threading.Thread(target=self._read_log, daemon=True)
        self._reader.start()
        return orca

    def _read_log(self):
        pending, utterance = b"", None
        with open(self._path("orca-debug.log"), "wb") as copy:
            while True:
                try:
                    chunk = os.read(self._pty, 65536)
                except OSError:  # Orca closed its end
                    break
                if not chunk:
                    break
                copy.write(chunk)
                pending += chunk
                *lines, pending = pending.split(b"\n")
                for line in lines:
                    text = line.decode("utf-8", "replace").rstrip("\r")
                    # Text of several lines goes on in lines of their own.
                    if " - SPEECH OUTPUT: '" in text:
                        utterance = text
                    elif utterance is not None:
                        utterance += "\n" + text.strip()
                    else:
                        continue
                    match = SPOKEN.search(utterance)
                    if match:
                        with self._lock:
                            self.speech.append(" ".join(match.group(1).split()))
                        utterance = None

    @staticmethod
    def _read(path):
        try:
            with open(path) as file:
                return file.read()
        except OSError as error:
            return f"({error})"

    # -- listening -----------------------------------------------------------------------
    def engine_heard(self):
        """What speech-dispatcher passed on to its speech engine, a line each."""
        try:
            with open(self._path("spoken.txt"), errors="replace") as file:
                return [" ".join(line.split()) for line in file]
        except FileNotFoundError:
            return []

    def mark(self):
        with self._lock:
            return len(self.speech)

    def said(self, start):
        with self._lock:
            return self.speech[start:]

    def wait_said(self, wanted, what, start, timeout=20):
        """Waits until an utterance since start fulfils wanted, and returns it."""
        def probe():
            return next((text for text in self.said(start) if wanted(text)), None)
        if self.orca is not None and self.orca.poll() is not None:
            raise RuntimeError(f"Orca ended with {self.orca.returncode}")
        return wait_for(probe, what, timeout=timeout, report=lambda: f"Orca said since: {self.said(start)}")

    def quiet(self, start, seconds=1.0):
        """What was said since start, once Orca has been silent for a while."""
        last, since = self.mark(), time.monotonic()
        while time.monotonic() - since < seconds:
            time.sleep(0.05)
            now = self.mark()
            if now != last:
                last, since = now, time.monotonic()
        return self.said(start)

    def close(self):
        if self.orca is not None:
            stop(self.orca)
            os.close(self._terminal)
            self._reader.join(5)
            os.close(self._pty)
        if self.speechd is not None:
            stop(self.speechd)
            self.speechd_log.close()
        shutil.rmtree(self.home, ignore_errors=True)


class OrcaGameTest(unittest.TestCase):
    """One game as a blind player plays it; every step's speech is kept for the report."""

    def setUp(self):
        self.session = XSession()
        self.addCleanup(self.session.close)
        self.reader = ScreenReader(self.session)
        self.addCleanup(self.reader.close)
        self.steps = []  # (what was pressed, what Orca said)

    def report(self):
        return "\n".join(f"{keys}: {said}" for keys, said in self.steps)

    def step(self, keys, expect, what):
        """Presses keys, waits for an utterance that expect accepts, and keeps everything
        said until Orca falls silent."""
        start = self.reader.mark()
        for key in keys.split():
            self.game.key(key)
        try:
            self.reader.wait_said(expect, what, start)
        except Timeout as error:
            self.steps.append((keys, self.reader.said(start)))
            self.fail(f"{error}\nstep by step:\n{self.report()}\n{self.game.report()}")
        said = self.reader.quiet(start)
        self.steps.append((keys, said))
        return said

    def assert_once(self, said, text):
        """text is said, and once each time its message box is presented. Between two
        boxes in a row the window manager may give the focus back to the game's window
        for a moment; the box that follows is then presented again, after that window."""
        self.assertTrue([t for t in said if text in t], f"{text!r} unsaid\n{self.report()}")
        presentations = [[]]
        for utterance in said:
            if " Peg panel" in utterance:  # the focus back in the game's window
                presentations.append([])
            presentations[-1].append(utterance)
        for presented in presentations:
            self.assertLessEqual(len([t for t in presented if text in t]), 1, f"{text!r} twice\n{self.report()}")

    def wait_engine_heard(self, line, since, what):
        """line reaches the speech engine, in what speech-dispatcher passed on since."""
        wait_for(lambda: [text for text in self.reader.engine_heard()[since:] if line in text],
                 f"speech-dispatcher to pass {what} on",
                 report=lambda: f"it passed on: {self.reader.engine_heard()[since:]}\n{self.report()}")

    def focused(self):
        return pyatspi.findDescendant(self.game.window, lambda c: c.getState().contains(pyatspi.STATE_FOCUSED))

    def start_game(self):
        start = self.reader.mark()
        self.game = XGame(BINARY, self.session)
        self.addCleanup(self.game.end)
        # Orca 51 no longer says the role of a frame; the title is what matters.
        self.reader.wait_said(lambda text: TITLE.match(text), "the title at start", start)
        self.steps.append(("start", self.reader.quiet(start)))

    def check(self, number):
        """Alt+G with the focus on a peg: the new hint is spoken by itself, once, and the
        focus stays. Returns False when the check won instead."""
        hints = len(self.game.hints())
        heard = len(self.reader.engine_heard())
        focus = self.focused()
        said = self.step("alt+g", lambda text: HINT.search(text) or text.startswith("You won"),
                         f"the hint of check {number}")
        if any(text.startswith("You won") for text in said):
            return False
        wait_for(lambda: len(self.game.hints()) == hints + 1, f"hint line {number}", report=self.game.report)
        line = self.game.hints()[-1]
        spoken = [text for text in said if HINT.search(text)]
        self.assertEqual(len(spoken), 1, f"one hint, once\n{self.report()}")
        self.assertEqual(HINT.search(spoken[0]).group(0), line, self.report())
        self.wait_engine_heard(line, heard, f"hint {number}")
        self.assertEqual(self.focused(), focus, f"the focus moved\n{self.report()}")
        self.assertFalse([text for text in said if "push button" in text], f"the focus moved\n{self.report()}")
        return True

    def review_lines(self, key, most):
        """Presses key, a line up or down each, until Orca falls silent at the window's
        edge; what it said, a line each. Each key is held a moment, as a finger holds it,
        and pressed once Orca has answered the last: Orca 51 acts on a key when it is idle,
        and if the key's release came first, it starts its review afresh at the focus and
        reads a line again."""
        lines = []
        for _ in range(most):
            start = self.reader.mark()
            self.game.key_held(key, 0.2)
            said = self.reader.quiet(start, seconds=0.5)
            if not said:
                break
            lines.append(" ".join(said))
        return lines

    def review_the_log(self):
        """Orca's flat review from the top of the window to its bottom: every hint on a
        line of its own, oldest first; on the same line only what stands beside it."""
        self.step("KP_Up", lambda text: True, "the review line at the focus")
        self.steps.append(("KP_Home to the top", self.review_lines("KP_Home", 15)))
        lines = self.review_lines("KP_Prior", 20)
        self.steps.append(("KP_Prior to the bottom", lines))
        for line in lines:
            self.assertLessEqual(len(HINT.findall(line)), 1, f"hints run together\n{self.report()}")
        self.assertEqual([HINT.search(line).group(0) for line in lines if HINT.search(line)], self.game.hints(),
                         self.report())

    def play_to_the_ninth_check(self):
        """Eight checks alternating between two guesses the first two checks proved wrong.
        Returns False if one of those two won."""
        said = self.step("alt+f", lambda text: text.startswith("Yellow"), "the first frame and its option")
        self.assertTrue([text for text in said if text.startswith("First Peg panel")], self.report())
        if not self.check(1):
            return False
        self.step("Down", lambda text: text.startswith("Blue"), "the option the arrow chose")
        if not self.check(2):
            return False
        for number in range(3, 9):
            self.step("Up" if number % 2 else "Down", lambda text: text.startswith(("Yellow", "Blue")), "the new option")
            self.assertTrue(self.check(number))
        return True

    def test_a_blind_player_hears_every_hint_and_the_ending(self):
        for _ in range(3):  # a code of Yellow, Yellow, Yellow or Blue, Yellow, Yellow wins early
            self.start_game()
            if self.play_to_the_ninth_check():
                break
            self.game.wait_alert("the win")
            self.game.dismiss()
            self.game.wait_exit()
            self.steps.append(("(won early; a new game)", []))
        else:
            self.fail(f"three games won early\n{self.report()}")

        self.step("Up", lambda text: text.startswith("Yellow"), "the new option")
        said = self.step("alt+g", lambda text: "Last Guess" in text, "Last Guess")
        self.assert_once(said, "Last Guess")
        self.assertFalse([text for text in said if HINT.search(text)], f"a hint before Last Guess\n{self.report()}")
        heard = len(self.reader.engine_heard())
        said = self.step("Return", HINT.search, "the ninth hint after Last Guess")
        wait_for(lambda: len(self.game.hints()) == 9, "the ninth hint line", report=self.game.report)
        self.wait_engine_heard(self.game.hints()[-1], heard, "the ninth hint")
        spoken = [HINT.search(text).group(0) for text in said if HINT.search(text)]
        self.assertEqual(spoken, [self.game.hints()[-1]], self.report())
        # After the returning focus, which would otherwise cut it short.
        self.assertRegex(said[-1], HINT, self.report())
        self.review_the_log()

        self.step("Down", lambda text: text.startswith("Blue"), "the new option")
        said = self.step("alt+g", lambda text: "You lose" in text, "You lose")
        self.assert_once(said, "You lose")
        self.assertFalse([text for text in said if HINT.search(text)], f"a hint on losing\n{self.report()}")
        said = self.step("Return", REVEAL.search, "the revealed code")
        self.assert_once(said, self.game.alert_text())
        self.game.key("Return")
        self.assertEqual(self.game.wait_exit(), 0, self.game.report())
        print(f"\nwhat Orca said, step by step:\n{self.report()}", file=sys.stderr)


if __name__ == "__main__":
    BINARY = sys.argv.pop(1)
    unittest.main(verbosity=2, warnings=False)
