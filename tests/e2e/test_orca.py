# Copyright (c) 2026 The Chromaquiz developers
# SPDX-License-Identifier: MIT
"""A whole game played by keyboard with the real Orca screen reader listening, asserting
what a blind player hears, on an English desktop and on German, Persian, Hindi, Tamil and Urdu ones.
Usage: tests/support/with-private-bus python3 tests/e2e/test_orca.py PATH_TO_CHROMAQUIZ [TEST_NAME...]

Orca runs with its default settings in a home of its own, on this session's display and
D-Bus, with a speech-dispatcher of its own that speaks into a file. What Orca says is
read from the "SPEECH OUTPUT" lines of its debug log; each hint must also reach that file,
which Orca's log alone cannot tell when speech-dispatcher has died, and reach it in the
voice of the desktop's language."""

import ctypes
import dataclasses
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

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), os.pardir, "support"))
from gamedriver import XGame  # noqa: E402
from sessions import Timeout, XSession, stop, wait_for  # noqa: E402

BINARY = None
SPOKEN = re.compile(r" - SPEECH OUTPUT: '(.*)'(?: voice=\S+)?\s*\[?\{", re.DOTALL)
# The voices of the test's speech-dispatcher, one a language.
VOICES = {"en": "en-voice", "de": "de-voice", "fa": "fa-voice", "hi": "hi-voice", "ta": "ta-voice", "ur": "ur-voice"}


@dataclasses.dataclass(frozen=True)
class Desktop:
    """A desktop in one language: its locale, which Orca and the game share; the game's
    access keys and texts in its translation; Orca's own words around them; and the
    language Orca is to ask speech-dispatcher for, if the desktop names one."""
    locale: str
    game_language: str
    speech_language: str | None
    orca_on: tuple[str, ...]  # each version of Orca's words
    title: re.Pattern
    hint: re.Pattern
    reveal: re.Pattern
    first_peg_key: str
    check_key: str
    first_peg_panel: str
    peg_panel: str  # the focus on any peg's frame
    push_button: re.Pattern  # the role of a button, as Orca says it
    yellow: str
    blue: str
    won: str
    last_guess: str
    lose: str


ENGLISH = Desktop(
    # Orca 43 asks for English in the C locale; Orca 48 asks for "c", which has no voice.
    locale="C.UTF-8", game_language="en", speech_language=None, orca_on=("Screen reader on.",),
    title=re.compile(r"^Chromaquiz( frame)?\.?$"), hint=re.compile(r"Pegs correct: [0-3] Colors Correct: [0-3]"),
    reveal=re.compile(r"The correct answer was, \w+, \w+, \w+"), first_peg_key="alt+f", check_key="alt+g",
    first_peg_panel="First Peg panel", peg_panel=" Peg panel", push_button=re.compile(r"\bpush button\b"),
    yellow="Yellow", blue="Blue", won="You won", last_guess="Last Guess", lose="You lose")
GERMAN = Desktop(
    locale="de_DE.UTF-8", game_language="de", speech_language="de", orca_on=("Bildschirmleser an.",),
    title=re.compile(r"^Chromaquiz( Rahmen)?\.?$"), hint=re.compile(r"Stifte richtig: [0-3] Farben richtig: [0-3]"),
    reveal=re.compile(r"Die richtige Lösung war: \w+, \w+, \w+"), first_peg_key="alt+e", check_key="alt+p",
    # A button is a "Druckknopf" to Orca 43, a "Knopf" to Orca 48.
    first_peg_panel="Erster Stift Panel", peg_panel=" Stift Panel", push_button=re.compile(r"\b(Druck)?[Kk]nopf\b"),
    yellow="Gelb", blue="Blau", won="Gewonnen", last_guess="Letzter Versuch", lose="Verloren")
# Orca 43 says that it is on in English in both, and names keys in English in Persian;
# Orca 48 says it in Persian. A button is a "push button" to Orca 43, a plain "button" to
# Orca 48, and neither word is a radio button's. A peg's frame is the only panel whose
# caption ends in its access key.
PERSIAN = Desktop(
    locale="fa_IR.UTF-8", game_language="fa", speech_language="fa",
    orca_on=("Screen reader on.", "صفحه‌خوان روشن."),
    title=re.compile(r"^Chromaquiz( قاب)?\.?$"), hint=re.compile(r"جای درست: [۰-۳] رنگ درست: [۰-۳]"),
    reveal=re.compile(r"پاسخ درست: \S+، \S+، \S+"), first_peg_key="alt+f", check_key="alt+g",
    first_peg_panel="مهرهٔ اول", peg_panel=") تابلو", push_button=re.compile(r"دکمه(?!ٔ رادیویی)"),
    yellow="زرد", blue="آبی", won="بردی", last_guess="آخرین حدس", lose="باختی")
HINDI = Desktop(
    locale="hi_IN.UTF-8", game_language="hi", speech_language="hi", orca_on=("Screen reader on.",),
    title=re.compile(r"^Chromaquiz( फ्रेम)?\.?$"), hint=re.compile(r"सही जगह: [0-3] सही रंग: [0-3]"),
    reveal=re.compile(r"सही उत्तर था: \S+, \S+, \S+"), first_peg_key="alt+f", check_key="alt+g",
    first_peg_panel="पहली गोटी", peg_panel=") पटल", push_button=re.compile(r"(?<!रेडियो )बटन"),
    yellow="पीला", blue="नीला", won="आप जीत गए", last_guess="आख़िरी अनुमान", lose="आप हार गए")
# Tamil role names come from the accessibility toolkit's catalogue; a radio button is a
# "தேர்வு பொத்தான்".
TAMIL = Desktop(
    locale="ta_IN.UTF-8", game_language="ta", speech_language="ta", orca_on=("Screen reader on.",),
    title=re.compile(r"^Chromaquiz( சட்டம்)?\.?$"), hint=re.compile(r"இடம் சரி: [0-3] நிறம் சரி: [0-3]"),
    reveal=re.compile(r"சரியான விடை: \S+, \S+, \S+"), first_peg_key="alt+f", check_key="alt+g",
    first_peg_panel="1ஆம் காய்", peg_panel=") பலகம்", push_button=re.compile(r"(?<!தேர்வு )பொத்தான்"),
    yellow="மஞ்சள்", blue="நீலம்", won="நீங்கள் வென்றீர்கள்", last_guess="கடைசி ஊகம்", lose="நீங்கள் தோற்றீர்கள்")
# Neither Orca nor the accessibility toolkit has Urdu words: the roles are said in English.
URDU = Desktop(
    locale="ur_PK.UTF-8", game_language="ur", speech_language="ur", orca_on=("Screen reader on.",),
    title=re.compile(r"^Chromaquiz( frame)?\.?$"), hint=re.compile(r"صحیح جگہ: [0-3] صحیح رنگ: [0-3]"),
    reveal=re.compile(r"صحیح جواب تھا: \S+، \S+، \S+"), first_peg_key="alt+f", check_key="alt+g",
    first_peg_panel="پہلی گوٹی", peg_panel=") panel", push_button=re.compile(r"(?<!radio )\bbutton\b"),
    yellow="زرد", blue="نیلا", won="آپ جیت گئے", last_guess="آخری اندازہ", lose="آپ ہار گئے")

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


def desktop_environment(base, locale, folder):
    """base in the given locale and no other, so that neither the machine's locale nor its
    language list leaks in. A locale other than C is compiled into folder from glibc's
    sources: a machine seldom has generated the one wanted, and without it
    speech-dispatcher refuses to start and Orca names roles in English."""
    env = {name: value for name, value in base.items() if name not in ("LANGUAGE", "LOCPATH")
           and not name.startswith("LC_")}
    env["LANG"] = locale
    if locale.startswith("C."):
        return env
    source, _, charmap = locale.partition(".")
    made = subprocess.run(["localedef", "--inputfile", source, "--charmap", charmap, os.path.join(folder, locale)],
                          capture_output=True, text=True)
    # Warnings give a status of 1 and a locale all the same.
    if not os.path.exists(os.path.join(folder, locale, "LC_CTYPE")):
        raise RuntimeError(f"localedef made no {locale} (status {made.returncode}; the sources come with Debian's "
                           f"locales package):\n{made.stderr}")
    env["LOCPATH"] = folder
    return env


def ends_with_the_test():
    """Run in a child before it starts: the child is killed when the test dies, even
    when the test itself is killed and cannot end it by its id."""
    pr_set_pdeathsig = 1
    ctypes.CDLL(None, use_errno=True).prctl(pr_set_pdeathsig, signal.SIGKILL)


class ScreenReader:
    """Orca and its speech-dispatcher, both ended here by their process ids."""

    def __init__(self, session, desktop):
        self.home = tempfile.mkdtemp(prefix="test-orca-")
        self.speech = []  # what Orca said, in order
        self.orca = self.speechd = None
        self._lock = threading.Lock()
        try:
            self.env = self._environment(session.env)
            self.speechd = self._start_speechd()
            self.orca = self._start_orca()
            self.wait_said(lambda text: text in desktop.orca_on, "Orca to say it is on", start=0, timeout=60)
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
        return dict(base, HOME=self.home, XDG_CONFIG_HOME=self._path("config"), XDG_DATA_HOME=self._path("data"),
                    XDG_CACHE_HOME=self._path("cache"), XDG_RUNTIME_DIR=self._path("runtime"),
                    GSETTINGS_BACKEND="memory", PATH=f"{self._path('bin')}:{base['PATH']}",
                    SPEECHD_ADDRESS=f"unix_socket:{self._path('runtime', 'speechd.sock')}")

    def _start_speechd(self):
        # A generic module that writes each text to a file needs no sound card; the sound
        # output is still opened, on ALSA's null device. Before each text it writes the
        # language and the voice it was asked to speak in; it has a voice in each language
        # of the desktops here, so that a text in the wrong one shows.
        with open(self._path("speechd", "speechd.conf"), "w") as conf:
            conf.write('AudioOutputMethod "alsa"\nAudioALSADevice "null"\n'
                       'AddModule "file" "sd_generic" "file.conf"\nDefaultModule file\nDefaultLanguage "en"\n')
            conf.writelines(f'LanguageDefaultModule "{language}" "file"\n' for language in VOICES)
        with open(self._path("speechd", "modules", "file.conf"), "w") as conf:
            conf.write('GenericExecuteSynth "printf \'%%s\\\\t%%s\\\\t%%s\\\\n\' \\\'$LANGUAGE\\\' \\\'$VOICE\\\' '
                       '\\\'$DATA\\\' >> %s"\n' % self._path("spoken.txt"))
            # The texts as they are: the module's default character set is Latin-1.
            for language, voice in VOICES.items():
                conf.write(f'GenericLanguage "{language}" "{language}" "utf-8"\n'
                           f'AddVoice "{language}" "MALE1" "{voice}"\n')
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
        """What speech-dispatcher passed on to its speech engine, a line each, as
        (language, voice, text); a text's lines after its first have neither."""
        try:
            with open(self._path("spoken.txt"), errors="replace") as file:
                lines = file.read().splitlines()
        except FileNotFoundError:
            return []
        heard = []
        for line in lines:
            parts = line.split("\t", 2)
            language, voice, text = parts if len(parts) == 3 else (None, None, line)
            heard.append((language, voice, " ".join(text.split())))
        return heard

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
    """One game as a blind player plays it on an English desktop; every step's speech is
    kept for the report."""

    desktop = ENGLISH

    def setUp(self):
        locales = tempfile.mkdtemp(prefix="test-locale-")
        self.addCleanup(shutil.rmtree, locales, ignore_errors=True)
        self.session = XSession()
        self.addCleanup(self.session.close)
        # The game and Orca both live on this desktop; so do openbox and the tools, which
        # say nothing.
        self.session.env = desktop_environment(self.session.env, self.desktop.locale, locales)
        self.reader = ScreenReader(self.session, self.desktop)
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
            if self.desktop.peg_panel in utterance:  # the focus back in the game's window
                presentations.append([])
            presentations[-1].append(utterance)
        for presented in presentations:
            self.assertLessEqual(len([t for t in presented if text in t]), 1, f"{text!r} twice\n{self.report()}")

    def wait_engine_heard(self, line, since, what):
        """line reaches the speech engine, in what speech-dispatcher passed on since, and
        in the voice of the desktop's language when it has one."""
        def report():
            return f"it passed on: {self.reader.engine_heard()[since:]}\n{self.report()}"
        heard = wait_for(lambda: [(language, voice) for language, voice, text in self.reader.engine_heard()[since:]
                                  if line in text], f"speech-dispatcher to pass {what} on", report=report)
        language = self.desktop.speech_language
        if language is not None:
            self.assertEqual(set(heard), {(language, VOICES[language])}, f"{what} in another voice\n{report()}")

    def focused(self):
        return pyatspi.findDescendant(self.game.window, lambda c: c.getState().contains(pyatspi.STATE_FOCUSED))

    def start_game(self):
        start = self.reader.mark()
        self.game = XGame(BINARY, self.session, self.desktop.game_language)
        self.addCleanup(self.game.end)
        # Orca 51 no longer says the role of a frame; the title is what matters.
        self.reader.wait_said(lambda text: self.desktop.title.match(text), "the title at start", start)
        self.steps.append(("start", self.reader.quiet(start)))

    def check(self, number):
        """Alt+G with the focus on a peg: the new hint is spoken by itself, once, and the
        focus stays. Returns False when the check won instead."""
        hints = len(self.game.hints())
        heard = len(self.reader.engine_heard())
        focus = self.focused()
        hint, won = self.desktop.hint, self.desktop.won
        said = self.step(self.desktop.check_key, lambda text: hint.search(text) or won in text,
                         f"the hint of check {number}")
        if any(won in text for text in said):
            return False
        wait_for(lambda: len(self.game.hints()) == hints + 1, f"hint line {number}", report=self.game.report)
        line = self.game.hints()[-1]
        spoken = [text for text in said if hint.search(text)]
        self.assertEqual(len(spoken), 1, f"one hint, once\n{self.report()}")
        self.assertEqual(hint.search(spoken[0]).group(0), line, self.report())
        self.wait_engine_heard(line, heard, f"hint {number}")
        self.assertEqual(self.focused(), focus, f"the focus moved\n{self.report()}")
        self.assertFalse([text for text in said if self.desktop.push_button.search(text)],
                         f"the focus moved\n{self.report()}")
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
        hint = self.desktop.hint
        for line in lines:
            self.assertLessEqual(len(hint.findall(line)), 1, f"hints run together\n{self.report()}")
        self.assertEqual([hint.search(line).group(0) for line in lines if hint.search(line)], self.game.hints(),
                         self.report())

    def play_to_the_ninth_check(self):
        """Eight checks alternating between two guesses the first two checks proved wrong.
        Returns False if one of those two won."""
        desktop = self.desktop
        said = self.step(desktop.first_peg_key, lambda text: text.startswith(desktop.yellow),
                         "the first frame and its option")
        self.assertTrue([text for text in said if text.startswith(desktop.first_peg_panel)], self.report())
        if not self.check(1):
            return False
        self.step("Down", lambda text: text.startswith(desktop.blue), "the option the arrow chose")
        if not self.check(2):
            return False
        for number in range(3, 9):
            self.step("Up" if number % 2 else "Down", lambda text: text.startswith((desktop.yellow, desktop.blue)),
                      "the new option")
            self.assertTrue(self.check(number))
        return True

    def test_a_blind_player_hears_every_hint_and_the_ending(self):
        desktop = self.desktop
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

        self.step("Up", lambda text: text.startswith(desktop.yellow), "the new option")
        said = self.step(desktop.check_key, lambda text: desktop.last_guess in text, "Last Guess")
        self.assert_once(said, desktop.last_guess)
        self.assertFalse([text for text in said if desktop.hint.search(text)],
                         f"a hint before Last Guess\n{self.report()}")
        heard = len(self.reader.engine_heard())
        said = self.step("Return", desktop.hint.search, "the ninth hint after Last Guess")
        wait_for(lambda: len(self.game.hints()) == 9, "the ninth hint line", report=self.game.report)
        self.wait_engine_heard(self.game.hints()[-1], heard, "the ninth hint")
        spoken = [desktop.hint.search(text).group(0) for text in said if desktop.hint.search(text)]
        self.assertEqual(spoken, [self.game.hints()[-1]], self.report())
        # After the returning focus, which would otherwise cut it short.
        self.assertRegex(said[-1], desktop.hint, self.report())
        self.review_the_log()

        self.step("Down", lambda text: text.startswith(desktop.blue), "the new option")
        said = self.step(desktop.check_key, lambda text: desktop.lose in text, "You lose")
        self.assert_once(said, desktop.lose)
        self.assertFalse([text for text in said if desktop.hint.search(text)], f"a hint on losing\n{self.report()}")
        said = self.step("Return", desktop.reveal.search, "the revealed code")
        self.assert_once(said, self.game.alert_text())
        self.game.key("Return")
        self.assertEqual(self.game.wait_exit(), 0, self.game.report())
        print(f"\nwhat Orca said, step by step:\n{self.report()}", file=sys.stderr)


class GermanOrcaGameTest(OrcaGameTest):
    """The same game on a German desktop: the game speaks German, and so does Orca, which
    has speech-dispatcher speak in the voice of its own locale."""

    desktop = GERMAN


class PersianOrcaGameTest(OrcaGameTest):
    """On a Persian desktop: a right-to-left window, mirrored, whose access keys are the
    Latin letters in parentheses after each caption."""

    desktop = PERSIAN


class HindiOrcaGameTest(OrcaGameTest):
    """On a Hindi desktop, in Devanagari."""

    desktop = HINDI


class TamilOrcaGameTest(OrcaGameTest):
    """On a Tamil desktop, in Tamil's own voice."""

    desktop = TAMIL


class UrduOrcaGameTest(OrcaGameTest):
    """On an Urdu desktop: right to left, in Urdu's own voice, with Western digits."""

    desktop = URDU


if __name__ == "__main__":
    BINARY = sys.argv.pop(1)
    unittest.main(verbosity=2, warnings=False)
