# Copyright (c) 2026 The Chromaquiz developers
# SPDX-License-Identifier: MIT
"""The built game on GNOME Shell or KWin, headless, as a Wayland client and through
Xwayland at several monitor scales: what the desktop tells of the window (its title, and
the desktop entry and icon it is tied to) and where a message box opens. Exits with 77,
skipped, where the desktop is not installed.
Usage: tests/support/with-private-bus python3 tests/e2e/test_desktop_shells.py PATH_TO_CHROMAQUIZ \\
           DESKTOP_ENTRY ICON gnome|kde"""

import configparser
import os
import sys
import time
import unittest

import pyatspi

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), os.pardir, "support"))
from desktops import GnomeShellSession, KWinSession, desktop_version  # noqa: E402
from gamedriver import Game  # noqa: E402
from sessions import Timeout, wait_for  # noqa: E402

BINARY = ENTRY = ICON = DESKTOP = VERSION = None
SOURCE = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
PROGRAMS = {"gnome": "gnome-shell", "kde": "kwin_wayland"}
# The major versions whose interfaces the sessions know (Debian 12's and 13's): the shell's
# extensions and KWin's scripting change between them.
VERSIONS = {"gnome": {43, 48}, "kde": {5, 6}}
# (route, monitor scale); GNOME scales in one session, KWin starts anew for each scale.
CASES = {
    "gnome": [("wayland", 1), ("wayland", 1.25), ("wayland", 2), ("xcb", 1), ("xcb", 1.25), ("xcb", 2)],
    "kde": [("wayland", 1), ("wayland", 2), ("xcb", 1), ("xcb", 2)],
}
# (desktop, major version, route) where a box is known not to open centred.
# workaround(Mutter 43, Qt < 6.8): Mutter 43 centres a window over its parent only if it
# knows it as a dialog, which Qt 6.4 has no means to tell it on Wayland: the boxes go where
# any new window would. Mutter 48 learns it from Qt 6.8, which speaks the xdg-dialog
# protocol, and centres them.
KNOWN_MISPLACED = {("gnome", 43, "wayland")}
# (desktop, major version, route) where KWin names the desktop entry it ties the window
# to (and so its icon): KWin 5 for a Wayland window alone, KWin 6 also for an X11 one,
# which it finds by its class, the entry's StartupWMClass.
ENTRY_NAMED = {("kde", 5, "wayland"), ("kde", 6, "wayland"), ("kde", 6, "xcb")}
# Qt on X11 allows for the frame on placing a box, and the window manager adds it again:
# the box's centre may stand off the game's by about a title bar.
SLACK = 48


def entry():
    parser = configparser.RawConfigParser(interpolation=None)
    parser.optionxform = str
    parser.read(ENTRY, encoding="utf-8")
    return parser["Desktop Entry"]


class DesktopTest(unittest.TestCase):
    session = None
    session_scale = None

    @classmethod
    def tearDownClass(cls):
        if cls.session is not None:
            cls.session.close()

    def start(self, route, scale):
        cls = type(self)
        if DESKTOP == "gnome":
            if cls.session is None:
                cls.session = GnomeShellSession(os.path.join(SOURCE, "tests", "support", "gnome-shell-unsafe"),
                                                entries=[ENTRY], icons=[ICON],
                                                programs=[os.path.dirname(os.path.abspath(BINARY))])
            cls.session.set_scale(scale)
        elif cls.session_scale != scale:
            if cls.session is not None:
                cls.session.close()
                cls.session = None
            cls.session = KWinSession(scale=scale, entries=[ENTRY], icons=[ICON])
            cls.session_scale = scale
        self.session.env["QT_QPA_PLATFORM"] = route
        game = Game(BINARY, self.session)
        self.addCleanup(game.end)
        return game

    def windows(self, game, count):
        """The game's windows as the desktop knows them, once there are so many, the
        first one the game's own."""
        def mine():
            windows = [w for w in self.session.windows() if w["pid"] == game.process.pid]
            return windows if len(windows) == count else None
        windows = wait_for(mine, f"{count} of the game's windows", report=game.report)
        parent = "transient_for" if DESKTOP == "gnome" else "transient"
        return sorted(windows, key=lambda w: bool(w[parent]))

    def settled(self, game, count):
        """The game's windows, once they stand where they stood a moment before."""
        before = self.windows(game, count)
        time.sleep(0.3)
        after = self.windows(game, count)
        return after if [w["frame"] for w in after] == [w["frame"] for w in before] else None

    def check(self, route, scale, centred=True):
        """The window's title and the desktop entry it is tied to; the box of the revealed
        code, tied to the same; and, if asked, the box's place over the game."""
        game = self.start(route, scale)
        window, = self.windows(game, 1)
        desktop_entry = entry()
        entry_id = os.path.splitext(os.path.basename(ENTRY))[0]
        if DESKTOP == "gnome":
            self.assertEqual(window["title"], "Chromaquiz", window)
            # The shell tied the window to the desktop entry, and so to its name and icon.
            self.assertEqual(window["app"], f"{entry_id}.desktop", window)
            self.assertEqual(window["icon"], desktop_entry["Icon"], window)
            # By the access key, as a player would: the shell must give the window the
            # keyboard, and the game must know it has it, or the keys go nowhere.
            wait_for(lambda: self.windows(game, 1)[0]["focus"], "the game's window to have the focus",
                     report=game.report)
            wait_for(lambda: game.window.getState().contains(pyatspi.STATE_ACTIVE), "the game to know it is active",
                     report=game.report)
            # A made-up key can still go astray on a busy machine, the shell just set to a
            # new scale: pressed again while no box has come of it. In the box the key does
            # nothing, so a late first press does no harm.
            for _ in range(3):
                self.session.key("Alt_L", "i")
                try:
                    wait_for(game.alert_text, "the revealed code", timeout=5)
                    break
                except Timeout:
                    pass
        else:
            self.assertEqual(window["caption"], "Chromaquiz", window)
            self.assertFalse(window["no_border"], window)
            if (DESKTOP, VERSION, route) in ENTRY_NAMED:
                self.assertEqual(window["desktop_file"], entry_id, window)
            if route == "xcb":
                self.assertEqual(window["resource_class"], desktop_entry["StartupWMClass"].lower(), window)
            # KWin takes no made-up keys for Wayland clients from outside.
            game.control("I Give Up!").queryAction().doAction(0)
        game.wait_alert("the revealed code")
        self.windows(game, 2)
        # A window manager may first show a box where it then moves it from.
        window, box = wait_for(lambda: self.settled(game, 2), "the windows to stay in place", report=game.report)
        for key in ("app", "icon", "desktop_file", "resource_class"):
            if key in window:
                self.assertEqual(box[key], window[key], box)
        # A message box is a dialog of a fixed size: nothing to maximise. Minimising is the
        # window manager's to offer: KWin offers it for every window, and on Wayland a client
        # cannot say it is a dialog; mutter takes a dialog's word for it under X11.
        self.assertFalse(box["maximizable"], box)
        if DESKTOP == "gnome" and route == "xcb":
            self.assertFalse(box["minimizable"], box)
        if centred:
            gx, gy, gwidth, gheight = window["frame"]
            bx, by, bwidth, bheight = box["frame"]
            dx, dy = (bx + bwidth / 2) - (gx + gwidth / 2), (by + bheight / 2) - (gy + gheight / 2)
            self.assertTrue(abs(dx) <= SLACK and abs(dy) <= SLACK,
                            f"game {window['frame']}, box {box['frame']} at scale {scale}")


def add_cases():
    for route, scale in CASES[DESKTOP]:
        name = f"test_{route}_at_scale_{scale:g}".replace(".", "_")

        def whole(self, route=route, scale=scale):
            self.check(route, scale)
        if (DESKTOP, VERSION, route) not in KNOWN_MISPLACED:
            setattr(DesktopTest, f"{name}_title_entry_icon_and_centred_box", whole)
            continue

        # All but the box's place, which alone may fail here.
        def identity(self, route=route, scale=scale):
            self.check(route, scale, centred=False)
        setattr(DesktopTest, f"{name}_title_entry_and_icon", identity)
        setattr(DesktopTest, f"{name}_message_box_centred_over_the_game", unittest.expectedFailure(whole))


if __name__ == "__main__":
    BINARY, ENTRY, ICON, DESKTOP = sys.argv[1:5]
    del sys.argv[1:5]
    VERSION = desktop_version(DESKTOP)
    if VERSION not in VERSIONS[DESKTOP]:
        known = "is not installed" if VERSION is None else f"{VERSION} is not known here"
        print(f"skipped: {PROGRAMS[DESKTOP]} {known}")
        sys.exit(77)
    add_cases()
    unittest.main(verbosity=2, warnings=False)  # keeps the filter set in gamedriver.py
