# Copyright (c) 2026 The Chromaquiz developers
# SPDX-License-Identifier: MIT
"""The built game where a KDE desktop's general font is set to one size or another, which
Qt's KDE platform theme reads from a kdeglobals of the test's own: under Xvfb and openbox,
as the X server shows it.
Usage: tests/support/with-private-bus python3 tests/e2e/test_text_size.py PATH_TO_CHROMAQUIZ"""

import os
import re
import subprocess
import sys
import unittest

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), os.pardir, "support"))
from gamedriver import XGame  # noqa: E402
from kde import KdeSettings, general_font  # noqa: E402
from xscreen import Screen, luminance  # noqa: E402
from xsessiontest import XSessionTest  # noqa: E402

BINARY = None
# KDE's own default size of its general font, in points.
KDE_DEFAULT = 10
# (case, the general font's size in points or None for none set, how much the window grows)
SIZES = [
    ("no_font_set_keeps_the_design", None, 1),
    ("a_smaller_font_never_shrinks_the_design", 9, 1),
    ("twelve_points_grow_it_a_fifth", 12, 1.2),
    ("sixteen_points_grow_it_three_fifths", 16, 1.6),
]


class TextSizeTest(XSessionTest):
    @classmethod
    def setUpClass(cls):
        super().setUpClass()
        cls.kde = KdeSettings()
        cls.addClassCleanup(cls.kde.close)
        cls.default = cls.look(KDE_DEFAULT)

    @classmethod
    def look(cls, points):
        """The game on a desktop of that font size: its client area's size, its pixels
        there, and each control's rectangle within it."""
        cls.kde.use(cls.session.env, general_font(points))
        game = XGame(BINARY, cls.session)
        try:
            info = cls.session.run("xwininfo", "-id", game.xid).stdout
            x, y, width, height = (int(re.search(rf"{key}:\s+(-?\d+)", info)[1])
                                   for key in ("Absolute upper-left X", "Absolute upper-left Y", "Width", "Height"))
            # Read until two reads agree, so that no paint is caught half done.
            previous = None
            while True:
                screen = Screen(cls.session)
                pixels = b"".join(screen.pixels[3 * ((y + row) * screen.width + x):3 * ((y + row) * screen.width + x + width)]
                                  for row in range(height))
                if pixels == previous:
                    break
                previous = pixels
            controls = {}
            for control in game.window:
                cx, cy, cwidth, cheight = control.queryComponent().getExtents(0)
                controls[control.name] = (cx - x, cy - y, cwidth, cheight)
            return {"size": (width, height), "pixels": pixels, "controls": controls}
        finally:
            game.end()

    def shrunk(self, look, size):
        """The look's pixels resampled to the given size."""
        return subprocess.run(["convert", "-size", "{}x{}".format(*look["size"]), "-depth", "8", "rgb:-",
                               "-resize", "{}x{}!".format(*size), "rgb:-"],
                              input=look["pixels"], capture_output=True, check=True, timeout=30).stdout

    @staticmethod
    def ink_width(look, place):
        """How wide the dark letters within a rectangle of the window stand, in pixels."""
        width = look["size"][0]
        cx, cy, cwidth, cheight = place
        columns = [x for x in range(cx + 4, cx + cwidth - 4)
                   if any(luminance(look["pixels"][3 * (y * width + x):3 * (y * width + x) + 3]) < 0.1
                          for y in range(cy + 4, cy + cheight - 4))]
        return columns[-1] - columns[0] + 1

    def test_the_whole_design_grows_with_the_desktops_font(self):
        base_width, base_height = self.default["size"]
        for case, points, zoom in SIZES:
            with self.subTest(case):
                seen = self.look(points)
                self.assertEqual(seen["size"], (round(base_width * zoom), round(base_height * zoom)))
                if zoom == 1:
                    self.assertTrue(seen["pixels"] == self.default["pixels"], "the window looks otherwise")
                    continue
                # The letters grew with the window.
                button = self.default["controls"]["Check Guess"]
                grown = self.ink_width(seen, [round(v * zoom) for v in button])
                self.assertAlmostEqual(grown / self.ink_width(self.default, button), zoom, delta=0.1,
                                       msg="the caption's letters")
                # Brought back to the design's size, the window is the design's, but for what
                # resampling blurs: every place and size grew alike.
                shrunk = self.shrunk(seen, self.default["size"])
                apart = sum(abs(a - b) > 96 for a, b in zip(shrunk, self.default["pixels"])) / len(shrunk)
                self.assertLess(apart, 0.01, "places and sizes")


if __name__ == "__main__":
    BINARY = sys.argv[1]
    del sys.argv[1]
    unittest.main(verbosity=2, warnings=False)  # keeps the filter set in gamedriver.py
