# Copyright (c) 2026 The Chromaquiz developers
# SPDX-License-Identifier: MIT
"""The access keys of the right-to-left languages under the keyboard layouts their players
type with: their own, Hebrew and Arabic, active (with the Latin layout such a desktop keeps
beside it), and a Latin one alone. Each key is pressed by its key code, as the keyboard
sends it, so that the active layout gives it its own letter.
Usage: tests/support/with-private-bus python3 tests/e2e/test_layouts.py PATH_TO_CHROMAQUIZ"""

import os
import sys
import unittest

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), os.pardir, "support"))
from gamedriver import XGame  # noqa: E402
from sessions import wait_for  # noqa: E402
from xsessiontest import XSessionTest  # noqa: E402

BINARY = None
# The evdev key codes of the keys marked G (Check Guess) and I (I Give Up!).
KEY_G, KEY_I = "42", "31"


class AccessKeysUnderEveryLayoutTest(XSessionTest):
    def use_layout(self, layouts):
        result = self.session.run("setxkbmap", "-layout", layouts)
        self.assertEqual(result.returncode, 0, result.stderr)

    def test_check_and_give_up_keys_under_each_layout(self):
        for layout in ("us", "il,us", "ara,us"):
            self.use_layout(layout)
            for language in ("he", "ar"):
                with self.subTest(layout=layout, language=language):
                    self.check_key_checks(language)
                    self.give_up_key_reveals(language)

    def check_key_checks(self, language):
        game = XGame(BINARY, self.session, language)
        try:
            game.key(f"alt+{KEY_G}")
            # One game in 125 is won at its first check.
            wait_for(lambda: len(game.hints()) == 1 or game.alerts(), "a hint line or a message",
                     report=game.report)
        finally:
            game.end()

    def give_up_key_reveals(self, language):
        game = XGame(BINARY, self.session, language)
        try:
            game.key(f"alt+{KEY_I}")
            game.wait_alert("the revealed code")
            game.key("Return")
            self.assertEqual(game.wait_exit(), 0, game.report())
        finally:
            game.end()


if __name__ == "__main__":
    BINARY = sys.argv.pop(1)
    unittest.main(verbosity=2, warnings=False)  # keeps the filter set in gamedriver.py
