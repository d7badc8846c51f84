# Copyright (c) 2026 The Chromaquiz developers
# SPDX-License-Identifier: MIT
"""The built game on a dark KDE desktop, as the window manager and the screen show it:
Xvfb and openbox, with Breeze Dark's colours in a kdeglobals of the test's own, which Qt's
KDE platform theme reads.
Usage: tests/support/with-private-bus python3 tests/e2e/test_dark_kde.py PATH_TO_CHROMAQUIZ \\
           DESKTOP_ENTRY KDEGLOBALS"""

import configparser
import os
import re
import sys
import unittest

import pyatspi

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), os.pardir, "support"))
from gamedriver import XGame  # noqa: E402
from kde import KdeSettings  # noqa: E402
from sessions import wait_for  # noqa: E402
from xscreen import Screen, contrast, luminance  # noqa: E402
from xsessiontest import XSessionTest  # noqa: E402

BINARY = DESKTOP_ENTRY = KDEGLOBALS = None
COLOURS = ["Yellow", "Blue", "Red", "Green", "White"]
FRAMES = ["First Peg", "Second Peg", "Third Peg"]
# _MOTIF_WM_HINTS: flags, functions, decorations, ...; the bits for maximising.
MWM_FUNC_MAXIMIZE = 1 << 4
MWM_DECOR_MAXIMIZE = 1 << 6


class DarkKdeDesktopTest(XSessionTest):
    @classmethod
    def setUpClass(cls):
        super().setUpClass()
        kde = KdeSettings()
        cls.addClassCleanup(kde.close)
        with open(KDEGLOBALS) as kdeglobals:
            kde.use(cls.session.env, kdeglobals.read())

    def setUp(self):
        self.game = XGame(BINARY, self.session)
        self.addCleanup(self.game.end)

    def xprop(self, window, *atoms):
        return self.session.run("xprop", "-id", window, *atoms).stdout

    def frame(self, window):
        """The window's rectangle with the window manager's frame, on the screen."""
        info = self.session.run("xwininfo", "-id", window).stdout
        x, y, width, height = (int(re.search(rf"{key}:\s+(-?\d+)", info)[1])
                               for key in ("Absolute upper-left X", "Absolute upper-left Y", "Width", "Height"))
        extents = re.search(r"= (\d+), (\d+), (\d+), (\d+)", self.xprop(window, "_NET_FRAME_EXTENTS"))
        left, right, top, bottom = (int(v) for v in extents.groups()) if extents else (0, 0, 0, 0)
        return x - left, y - top, width + left + right, height + top + bottom

    def test_window_manager_sees_the_desktop_entrys_name_class_and_icons(self):
        entry = configparser.RawConfigParser(interpolation=None)
        entry.optionxform = str
        entry.read(DESKTOP_ENTRY, encoding="utf-8")
        props = self.xprop(self.game.xid, "_NET_WM_NAME", "WM_CLASS", "_NET_WM_ICON", "_MOTIF_WM_HINTS")
        self.assertIn('_NET_WM_NAME(UTF8_STRING) = "Chromaquiz"', props)
        wm_class = re.search(r'WM_CLASS\(STRING\) = "([^"]*)", "([^"]*)"', props)
        self.assertEqual(wm_class[2], entry["Desktop Entry"]["StartupWMClass"], props)
        sizes = {int(size) for size in re.findall(r"Icon \((\d+) x \1\)", props)}
        self.assertTrue(sizes and max(sizes) >= 64, sizes)
        hints = [int(v, 16) for v in re.search(r"_MOTIF_WM_HINTS\(_MOTIF_WM_HINTS\) = (.*)", props)[1].split(", ")]
        self.assertFalse(hints[1] & MWM_FUNC_MAXIMIZE or hints[2] & MWM_DECOR_MAXIMIZE, hints)

    def test_radio_indicators_stand_out_from_their_chips_on_the_dark_desktop(self):
        screen = Screen(self.session)
        x, y, _, _ = self.frame(self.game.xid)
        self.assertLess(luminance(screen.at(x + 300, y + 300)), 0.1, "the window took no dark palette")
        for frame in FRAMES:
            for colour in COLOURS:
                option = self.game.control(colour, frame=frame)
                ox, oy, width, height = option.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
                chip = screen.at(ox + width - 2, oy + 1)
                # The indicator's outline, at the left of its middle rows.
                outline = max(contrast(screen.at(ox + dx, oy + height // 2 + dy), chip)
                              for dx in range(3) for dy in (-1, 0, 1))
                self.assertGreaterEqual(outline, 3, f"{colour} in {frame}")

    def test_message_box_opens_centred_over_the_game(self):
        # Away from the middle of the screen, where a box of no window would go.
        self.session.run("xdotool", "windowmove", "--sync", self.game.xid, "40", "30")
        wait_for(lambda: max(abs(self.frame(self.game.xid)[0] - 40), abs(self.frame(self.game.xid)[1] - 30)) < 30,
                 "the game to move", report=self.game.report)
        self.game.key("alt+i")
        self.game.wait_alert("the revealed code")
        boxes = wait_for(lambda: [w for w in self.game._visible_windows() if w != self.game.xid],
                         "the message box on screen", report=self.game.report)
        self.assertIn('_NET_WM_NAME(UTF8_STRING) = "Chromaquiz"', self.xprop(boxes[0], "_NET_WM_NAME"))
        gx, gy, gwidth, gheight = self.frame(self.game.xid)
        bx, by, bwidth, bheight = self.frame(boxes[0])
        # Qt allows for the frame on placing a box where the window manager then adds it as
        # well, so the box may stand as much higher as the frame is tall.
        width, height = self.game.fixed_size()
        slack_x, slack_y = gwidth - width + 1, gheight - height + 1
        dx, dy = (bx + bwidth / 2) - (gx + gwidth / 2), (by + bheight / 2) - (gy + gheight / 2)
        self.assertTrue(abs(dx) <= slack_x and abs(dy) <= slack_y,
                        f"game {gx, gy, gwidth, gheight}, box {bx, by, bwidth, bheight}")
        self.game.dismiss()
        self.assertEqual(self.game.wait_exit(), 0, self.game.report())


if __name__ == "__main__":
    BINARY, DESKTOP_ENTRY, KDEGLOBALS = sys.argv[1:4]
    del sys.argv[1:4]
    unittest.main(verbosity=2, warnings=False)  # keeps the filter set in gamedriver.py
