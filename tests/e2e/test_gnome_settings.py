# Copyright (c) 2026 The Chromaquiz developers
# SPDX-License-Identifier: MIT
"""The built game on headless GNOME Shell, natively on Wayland and through Xwayland, where
GNOME's Large Text, dark style and high contrast are set with gsettings and reach
applications through the desktop portal, as in a GNOME session: the window grows with the
text and takes the style, and at GNOME's defaults it is as it is with no portal at all.
Exits with 77, skipped, where GNOME Shell or the portal is not installed.
Usage: tests/support/with-private-bus python3 tests/e2e/test_gnome_settings.py PATH_TO_CHROMAQUIZ"""

import collections
import os
import subprocess
import sys
import tempfile
import time
import unittest

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), os.pardir, "support"))
from desktops import GnomeShellSession, desktop_version  # noqa: E402
from gamedriver import Game  # noqa: E402
from sessions import wait_for  # noqa: E402

BINARY = None
SOURCE = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
ROUTES = ("wayland", "xcb")
INTERFACE = "org.gnome.desktop.interface"
# The design's client area, in pixels at scale 1.
DESIGN = (596, 312)


class GnomeSettingsTest(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.session = GnomeShellSession(os.path.join(SOURCE, "tests", "support", "gnome-shell-unsafe"),
                                        programs=[os.path.dirname(os.path.abspath(BINARY))])
        cls.shots = tempfile.mkdtemp(prefix="chromaquiz-gnome-settings-")
        try:
            # First with no portal on the bus: the game as every desktop without one sees it.
            cls.without_portal = {route: cls.look(route) for route in ROUTES}
            cls.session.start_portal()
        except BaseException:
            cls.session.close()
            raise

    @classmethod
    def tearDownClass(cls):
        cls.session.close()
        subprocess.run(["rm", "-rf", cls.shots], check=False)

    def tearDown(self):
        for key, value in [("text-scaling-factor", "1.0"), ("color-scheme", "'default'")]:
            self.session.set(INTERFACE, key, value)
        self.session.set("org.gnome.desktop.a11y.interface", "high-contrast", "false")

    @classmethod
    def look(cls, route):
        """The game through the route: its size in the design's pixels as it reports it to
        screen readers, its frame's size and pixels on the screen, and the commonest colour
        there."""
        cls.session.env["QT_QPA_PLATFORM"] = route
        game = Game(BINARY, cls.session)
        try:
            def current_frame():
                windows = [w for w in cls.session.windows() if w["pid"] == game.process.pid]
                return windows[0]["frame"] if len(windows) == 1 and windows[0]["frame"][2] > 0 else None

            def settled():
                # The shell may first show the window where, or at a size at which, it then
                # does not stay.
                before = current_frame()
                time.sleep(0.3)
                return before if before is not None and current_frame() == before else None
            frame = wait_for(settled, "the game's window to settle on the shell", report=game.report)
            size = tuple(game.window.queryComponent().getExtents(0)[2:])
            frame_size = tuple(frame[2:])
            # Read until two reads agree, so that no paint is caught half done.
            previous = None
            while True:
                path = os.path.join(cls.shots, "window.png")
                cls.session.screenshot(path, frame)
                pixels = subprocess.run(["convert", path, "-depth", "8", "rgb:-"], capture_output=True,
                                        check=True, timeout=30).stdout
                if pixels == previous:
                    break
                previous = pixels
            colours = collections.Counter(pixels[i:i + 3] for i in range(0, len(pixels), 3))
            # The client area: at the frame's bottom, within borders as wide as its bottom one;
            # the title bar above it shows the shell's idea of the focus, which comes and goes.
            width, height = frame[2:]
            border = (width - size[0]) // 2
            top = height - size[1] - border
            client = b"".join(pixels[3 * (row * width + border):3 * (row * width + border + size[0])]
                              for row in range(top, top + size[1]))
            return {"size": size, "frame": frame_size, "pixels": client, "commonest": tuple(colours.most_common(1)[0][0])}
        finally:
            game.end()

    def test_at_gnomes_defaults_the_window_is_as_without_a_portal(self):
        for route in ROUTES:
            with self.subTest(route):
                seen = self.look(route)
                self.assertEqual(seen["size"], DESIGN)
                self.assertEqual(seen["frame"], self.without_portal[route]["frame"])
                self.assertTrue(seen["pixels"] == self.without_portal[route]["pixels"], "the window looks otherwise")

    def test_large_text_grows_the_whole_window(self):
        for factor in (1.5, 2.0):
            self.session.set(INTERFACE, "text-scaling-factor", str(factor))
            for route in ROUTES:
                with self.subTest(route=route, factor=factor):
                    # The title bar and borders do not grow with the text: what the frame
                    # gains is the client area's growth.
                    width, height = self.look(route)["frame"]
                    base_width, base_height = self.without_portal[route]["frame"]
                    self.assertLessEqual(abs(width - base_width - DESIGN[0] * (factor - 1)), 1, (width, height))
                    self.assertLessEqual(abs(height - base_height - DESIGN[1] * (factor - 1)), 1, (width, height))

    def test_dark_style_brings_a_dark_window(self):
        self.session.set(INTERFACE, "color-scheme", "'prefer-dark'")
        for route in ROUTES:
            with self.subTest(route):
                commonest = self.look(route)["commonest"]
                self.assertLess(max(commonest), 80, commonest)

    def test_high_contrast_brings_black_on_white(self):
        self.session.set("org.gnome.desktop.a11y.interface", "high-contrast", "true")
        for route in ROUTES:
            with self.subTest(route):
                self.assertEqual(self.look(route)["commonest"], (255, 255, 255))


if __name__ == "__main__":
    BINARY = sys.argv[1]
    del sys.argv[1]
    if desktop_version("gnome") is None or not GnomeShellSession.has_portal():
        print("skipped: GNOME Shell or the desktop portal is not installed")
        sys.exit(77)
    unittest.main(verbosity=2, warnings=False)  # keeps the filter set in gamedriver.py
