# Copyright (c) 2026 The Chromaquiz developers
# SPDX-License-Identifier: MIT
"""A whole game played by keyboard with the real Orca screen reader listening, asserting
what a blind player hears, on an English desktop and on German, Persian, Hindi, Tamil and
Urdu ones: each hint must also reach speech-dispatcher, in the voice of the desktop's
language.
Orca and its speech-dispatcher are screenreader.py's.
Usage: tests/support/with-private-bus python3 tests/e2e/test_orca.py PATH_TO_CHROMAQUIZ [TEST_NAME...]"""

import dataclasses
import os
import re
import shutil
import sys
import tempfile
import unittest

import pyatspi

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), os.pardir, "support"))
from gamedriver import XGame  # noqa: E402
from screenreader import VOICES, ScreenReader, desktop_environment  # noqa: E402
from sessions import Timeout, XSession, wait_for  # noqa: E402
from translations import Translation  # noqa: E402

BINARY = None
COLOURS = ["Yellow", "Blue", "Red", "Green", "White"]
FRAMES = ["&First Peg", "&Second Peg", "&Third Peg"]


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


def desktop(locale, game_language, speech_language, orca_on, frame, panel, push_button):
    """The desktop whose Orca says orca_on on starting, names a window's role frame and a
    group's panel, and says push_button of a button; the game's words come from its
    translation."""
    words = Translation(game_language)
    count = f"[{words.number(0)}-{words.number(3)}]"
    colour = "(?:" + "|".join(re.escape(words.text(name, "in the sentence that reveals the code"))
                              for name in COLOURS) + ")"
    frames = [words.caption(name) for name in FRAMES]
    # What ends every peg's caption: the frame's word, or the access key's parenthesis.
    ending = os.path.commonprefix([caption[::-1] for caption in frames])[::-1]
    # workaround(Orca < 51): the title is followed by the frame's role, which Orca 51 no
    # longer says.
    title = re.compile(rf"^Chromaquiz( {frame})?\.?$")
    return Desktop(
        locale=locale, game_language=game_language, speech_language=speech_language, orca_on=orca_on, title=title,
        hint=re.compile(words.pattern("%1 %2", "the two halves of a hint line",
                                      p1=words.pattern("Pegs correct: %1", p1=count),
                                      p2=words.pattern("Colors Correct: %1", p1=count))),
        reveal=re.compile(words.pattern("The correct answer was, %1, %2, %3", p1=colour, p2=colour, p3=colour)),
        first_peg_key=words.access_key(FRAMES[0]), check_key=words.access_key("Check &Guess"),
        first_peg_panel=f"{frames[0]} {panel}", peg_panel=f"{ending} {panel}", push_button=push_button,
        yellow=words.text("Yellow"), blue=words.text("Blue"), won=words.text("You won!"),
        last_guess=words.text("Last Guess"), lose=words.text("You lose"))


ENGLISH = desktop(
    # workaround(Orca 48): asks for "c" in the C locale, which has no voice, where Orca 43
    # asks for English: no language asked for.
    "C.UTF-8", "en", None, orca_on=("Screen reader on.",), frame="frame", panel="panel",
    push_button=re.compile(r"\bpush button\b"))
GERMAN = desktop(
    "de_DE.UTF-8", "de", "de", orca_on=("Bildschirmleser an.",), frame="Rahmen", panel="Panel",
    # workaround(Orca 43): a button is a "Druckknopf" to it, a "Knopf" to Orca 48.
    push_button=re.compile(r"\b(Druck)?[Kk]nopf\b"))
# workaround(Orca 43): says that it is on in English in both, and names keys in English in
# Persian; Orca 48 says it in Persian. A button is a "push button" to Orca 43, a plain
# "button" to Orca 48, and neither word is a radio button's.
PERSIAN = desktop(
    "fa_IR.UTF-8", "fa", "fa", orca_on=("Screen reader on.", "صفحه‌خوان روشن."), frame="قاب", panel="تابلو",
    push_button=re.compile(r"دکمه(?!ٔ رادیویی)"))
HINDI = desktop(
    "hi_IN.UTF-8", "hi", "hi", orca_on=("Screen reader on.",), frame="फ्रेम", panel="पटल",
    push_button=re.compile(r"(?<!रेडियो )बटन"))
# Tamil role names come from the accessibility toolkit's catalogue; a radio button is a
# "தேர்வு பொத்தான்".
TAMIL = desktop(
    "ta_IN.UTF-8", "ta", "ta", orca_on=("Screen reader on.",), frame="சட்டம்", panel="பலகம்",
    push_button=re.compile(r"(?<!தேர்வு )பொத்தான்"))
# Neither Orca nor the accessibility toolkit has Urdu words: the roles are said in English.
URDU = desktop(
    "ur_PK.UTF-8", "ur", "ur", orca_on=("Screen reader on.",), frame="frame", panel="panel",
    push_button=re.compile(r"(?<!radio )\bbutton\b"))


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
        self.reader = ScreenReader(self.session, self.desktop.orca_on)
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
        # The title is what matters, with or without the frame's role after it.
        self.reader.wait_said(lambda text: self.desktop.title.match(text), "the title at start", start)
        # The title can be said before the toolkit has taken the window's activation, and
        # a key pressed then reaches no control: once after a game won early, Alt+F did not.
        wait_for(lambda: self.focused() is not None, "a control of the game's with the focus",
                 report=self.game.report)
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
        and pressed once Orca has answered the last."""
        # workaround(Orca 51): acts on a key when it is idle, and if the key's release came
        # first, starts its review afresh at the focus and reads a line again.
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
