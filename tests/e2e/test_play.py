# Copyright (c) 2026 The Chromaquiz developers
# SPDX-License-Identifier: MIT
"""The built game, played from outside as a player and a screen reader meet it.
Usage: tests/support/with-private-bus python3 tests/e2e/test_play.py PATH_TO_CHROMAQUIZ"""

import itertools
import re
import os
import sys
import time
import unittest

import pyatspi

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), os.pardir, "support"))
from gamedriver import Game, XGame  # noqa: E402
from sessions import WaylandSession, XSession, wait_for  # noqa: E402
from xsessiontest import XSessionTest  # noqa: E402

COLOURS = ["Yellow", "Blue", "Red", "Green", "White"]
FRAMES = ["First Peg", "Second Peg", "Third Peg"]
REVEAL = re.compile(r"^The correct answer was, (\w+), (\w+), (\w+)$")
BINARY = None


def score(code, guess):
    """The hint a guess earns, from the rules: exact places, and colours matched at most
    as often as the code holds them."""
    pegs = sum(c == g for c, g in zip(code, guess))
    colours = sum(min(code.count(c), guess.count(c)) for c in COLOURS)
    return f"Pegs correct: {pegs} Colors Correct: {colours}"


def settle():
    """Time for the game to act on input that must change nothing; there is no event
    to wait for when nothing happens."""
    time.sleep(0.3)


class XGameTest(XSessionTest):
    def setUp(self):
        self.game = XGame(BINARY, self.session)
        self.addCleanup(self.game.end)

    def choose(self, guess):
        """Sets the three pegs with the frames' access keys and the arrow keys."""
        for frame_key, now, colour in zip("fst", self.game.order(), guess):
            steps = COLOURS.index(colour) - COLOURS.index(now)
            self.game.key(f"alt+{frame_key}", *(["Down"] * steps if steps > 0 else ["Up"] * -steps))
        wait_for(lambda: self.game.order() == list(guess), f"the order labels to read {guess}",
                 report=self.game.report)

    def check(self):
        """Alt+G, then waits for a new hint line or a message box."""
        before = len(self.game.hints())
        self.game.key("alt+g")
        wait_for(lambda: len(self.game.hints()) > before or self.game.alerts(), "a hint line or a message",
                 report=self.game.report)
        return len(self.game.hints()) > before

    def assert_exits_cleanly(self):
        self.assertEqual(self.game.wait_exit(), 0, self.game.report())

    def test_startup_shows_one_window_with_every_control_named(self):
        self.assertEqual(self.game.session.run("xdotool", "getwindowname", self.game.xid).stdout.strip(),
                         "Chromaquiz")
        geometry = self.game.geometry()
        self.assertEqual((int(geometry["WIDTH"]), int(geometry["HEIGHT"])), self.game.fixed_size())
        self.assertEqual(self.game.order(), ["Yellow"] * 3)
        self.assertEqual(self.game.hints(), [])
        seen = {(c.getRole(), c.name) for c in self.game.window}
        for role, name in [(pyatspi.ROLE_PUSH_BUTTON, "Check Guess"), (pyatspi.ROLE_PUSH_BUTTON, "I Give Up!"),
                           (pyatspi.ROLE_PUSH_BUTTON, "Exit"), (pyatspi.ROLE_LABEL, "Order:")] + [
                              (pyatspi.ROLE_PANEL, frame) for frame in FRAMES]:
            self.assertIn((role, name), seen, self.game.report())
        for frame in FRAMES:
            options = [(c.getRole(), c.name) for c in self.game.control(frame)]
            self.assertEqual(options, [(pyatspi.ROLE_RADIO_BUTTON, c) for c in COLOURS], self.game.report())

    def test_exit_key_ends_without_a_question(self):
        self.game.key("alt+x")
        self.assert_exits_cleanly()
        self.assertEqual(self.game.messages, [])

    def test_close_control_ends_without_a_question(self):
        self.game.close_control()
        self.assert_exits_cleanly()

    def test_give_up_reveals_three_colours(self):
        self.game.key("alt+i")
        reveal = REVEAL.match(self.game.wait_alert("the revealed code"))
        self.assertIsNotNone(reveal, self.game.messages)
        self.assertTrue(set(reveal.groups()) <= set(COLOURS), reveal.groups())
        press_ok(self.game)  # as a screen reader user would
        self.assert_exits_cleanly()

    def test_mouse_click_chooses_an_option(self):
        self.game.click(self.game.control("Red", frame="Second Peg"))
        wait_for(lambda: self.game.order() == ["Yellow", "Red", "Yellow"], "lblO2 to read Red",
                 report=self.game.report)
        self.assertTrue(self.game.control("Red", frame="Second Peg").getState().contains(pyatspi.STATE_CHECKED))

    def test_screen_reader_toggle_chooses_an_option(self):
        # An assistive tool's Toggle action checks the option without a click.
        do_action(self.game.control("Green", frame="Third Peg"), "Toggle")
        wait_for(lambda: self.game.order() == ["Yellow", "Yellow", "Green"], "lblO3 to read Green",
                 report=self.game.report)

    def test_keyboard_game_to_the_end_agrees_with_the_revealed_code(self):
        # Ten different guesses; a win on the way ends the game early.
        guesses = [(COLOURS[i % 5], COLOURS[(i // 5 + i) % 5], COLOURS[(3 * i + 1) % 5]) for i in range(10)]
        self.assertEqual(len(set(guesses)), 10)
        played = []
        for number, guess in enumerate(guesses, start=1):
            self.choose(guess)
            played.append(guess)
            if self.check():
                self.assertLess(number, 9)
                continue
            message = self.game.wait_alert(f"the message of check {number}")
            if message == "You won!":
                self.game.dismiss()
                self.assert_exits_cleanly()
                return
            if number == 9:
                self.assertEqual(message, "Last Guess")
                self.assertEqual(len(self.game.hints()), 8, "the warning comes before the ninth line")
                self.box_blocks_the_game()
                self.game.dismiss()
                wait_for(lambda: len(self.game.hints()) == 9, "the ninth hint line", report=self.game.report)
                self.game.wait_focus()
                continue
            self.assertEqual(number, 10, f"unexpected message {message!r}")
            self.assertEqual(message, "You lose")
            self.game.dismiss()
            code = REVEAL.match(self.game.wait_alert("the revealed code"))
            self.assertIsNotNone(code, self.game.messages)
            self.assertEqual(len(self.game.hints()), 9, "the losing check adds no line")
            lines = self.game.hints()
            self.game.dismiss()
            self.assert_exits_cleanly()
            self.assertEqual(lines, [score(list(code.groups()), list(g)) for g in played[:9]])
            return
        self.fail(f"ten checks did not end the game\n{self.game.report()}")

    def box_blocks_the_game(self):
        """While a message box is up, neither Alt+G nor the close control reaches the game."""
        self.game.key("alt+g")
        self.game.close_control()
        settle()
        self.assertIsNone(self.game.process.poll(), "the game ended under a message box")
        self.assertEqual(len(self.game.alerts()), 1, self.game.report())
        self.assertEqual(len(self.game.hints()), 8, self.game.report())


class GermanGameTest(unittest.TestCase):
    """The game on a German desktop, played by keyboard to the revealed code and read as a
    screen reader reads it: every text it speaks is German."""

    COLOURS = ["Gelb", "Blau", "Rot", "Grün", "Weiß"]
    FRAMES = ["Erster Stift", "Zweiter Stift", "Dritter Stift"]
    REVEAL = re.compile(r"^Die richtige Lösung war: (\w+), (\w+), (\w+)$")

    @staticmethod
    def hint(code, guess):
        pegs = sum(c == g for c, g in zip(code, guess))
        colours = sum(min(code.count(c), guess.count(c)) for c in set(code))
        return f"Stifte richtig: {pegs} Farben richtig: {colours}"

    def test_game_to_the_reveal_in_german(self):
        session = XSession()
        self.addCleanup(session.close)
        # Only the first check can win (1 in 125); a new game draws a new code.
        for _ in range(3):
            game = XGame(BINARY, session, language="de")
            self.addCleanup(game.end)
            if self.play_to_the_reveal(game):
                return
        self.fail("three games won at their first check")

    def play_to_the_reveal(self, game):
        seen = {(c.getRole(), c.name) for c in game.window}
        for role, name in [(pyatspi.ROLE_PUSH_BUTTON, "Tipp prüfen"), (pyatspi.ROLE_PUSH_BUTTON, "Ich gebe auf!"),
                           (pyatspi.ROLE_PUSH_BUTTON, "Beenden"), (pyatspi.ROLE_LABEL, "Reihenfolge:")] + [
                              (pyatspi.ROLE_PANEL, frame) for frame in self.FRAMES]:
            self.assertIn((role, name), seen, game.report())
        for frame in self.FRAMES:
            self.assertEqual([c.name for c in game.control(frame)], self.COLOURS, game.report())
        self.assertEqual(game.order(), ["Gelb"] * 3)

        played = []
        for number in range(1, 11):
            guess = self.next_guess(played, game.hints())
            self.choose(game, guess)
            played.append(guess)
            game.key("alt+p")
            wait_for(lambda: len(game.hints()) == number or game.alerts(), f"the answer to check {number}",
                     report=game.report)
            if number == 1 and game.alerts():
                self.assertEqual(game.wait_alert("the win"), "Gewonnen!")
                game.dismiss()
                self.assertEqual(game.wait_exit(), 0, game.report())
                return False
            if number == 9:
                self.assertEqual(game.wait_alert("the warning"), "Letzter Versuch")
                game.dismiss()
                wait_for(lambda: len(game.hints()) == 9, "the ninth hint line", report=game.report)
                game.wait_focus()
        self.assertEqual(game.wait_alert("the loss"), "Verloren")
        game.dismiss()
        code = self.REVEAL.match(game.wait_alert("the revealed code"))
        self.assertIsNotNone(code, game.messages)
        self.assertTrue(set(code.groups()) <= set(self.COLOURS), code.groups())
        self.assertEqual(game.hints(), [self.hint(list(code.groups()), g) for g in played[:9]])
        ok = pyatspi.findDescendant(game.alerts()[0], lambda c: c.getRole() == pyatspi.ROLE_PUSH_BUTTON)
        self.assertEqual(ok.name, "OK")
        game.dismiss()
        self.assertEqual(game.wait_exit(), 0, game.report())
        return True

    def next_guess(self, played, hints):
        """Yellow three times first; then a guess the hints so far rule out as the code, so
        that no check after the first can win."""
        if not played:
            return ("Gelb",) * 3
        for guess in itertools.product(self.COLOURS, repeat=3):
            if guess not in played and any(self.hint(guess, g) != h for g, h in zip(played, hints)):
                return guess
        raise AssertionError("no guess left")

    def choose(self, game, guess):
        for frame_key, now, colour in zip("ezd", game.order(), guess):
            steps = self.COLOURS.index(colour) - self.COLOURS.index(now)
            game.key(f"alt+{frame_key}", *(["Down"] * steps if steps > 0 else ["Up"] * -steps))
        wait_for(lambda: game.order() == list(guess), f"the order labels to read {guess}", report=game.report)


class WaylandGameTest(unittest.TestCase):
    def test_screen_reader_plays_a_check_and_exits(self):
        session = WaylandSession()
        self.addCleanup(session.close)
        game = Game(BINARY, session)
        self.addCleanup(game.end)
        names = {c.name for c in game.window}
        self.assertTrue({"Check Guess", "I Give Up!", "Exit", *FRAMES} <= names, game.report())
        press(game.control("Check Guess"))
        wait_for(lambda: game.hints() or game.alert_text(), "the first hint", report=game.report)
        if game.hints():
            self.assertRegex(game.hints()[0], r"^Pegs correct: [0-3] Colors Correct: [0-3]$")
            press(game.control("Exit"))
        else:  # the code was Yellow, Yellow, Yellow
            self.assertEqual(game.alert_text(), "You won!")
            press_ok(game)
        self.assertEqual(game.wait_exit(), 0, game.report())


def do_action(accessible, name):
    action = accessible.queryAction()
    names = [action.getName(i) for i in range(action.nActions)]
    action.doAction(names.index(name))


def press(accessible):
    do_action(accessible, "Press")


def press_ok(game):
    """Presses the OK button of the message box that is up."""
    press(pyatspi.findDescendant(game.alerts()[0], lambda c: c.getRole() == pyatspi.ROLE_PUSH_BUTTON))


if __name__ == "__main__":
    BINARY = sys.argv.pop(1)
    unittest.main(verbosity=2, warnings=False)  # keeps the filter set in gamedriver.py
