# Copyright (c) 2026 The Chromaquiz developers
# SPDX-License-Identifier: MIT
"""The session starters the tests, tools and benchmark run in: what a command finds
inside each, that its status comes back out, and that nothing of the session outlives it.
Usage: python3 tests/support/test_starters.py"""

import os
import subprocess
import unittest

HERE = os.path.dirname(os.path.abspath(__file__))
X = os.path.join(HERE, "with-x-session")
BUS = os.path.join(HERE, "with-private-bus")
# What the caller brings, which a private session must not hand on.
CALLER = {"DISPLAY": ":4242", "XDG_RUNTIME_DIR": "/nonexistent/runtime",
          "DBUS_SESSION_BUS_ADDRESS": "unix:path=/nonexistent/bus"}
# What the command finds, one key=value a line.
PROBE = r"""
echo "DISPLAY=${DISPLAY:-}"
echo "XDG_RUNTIME_DIR=${XDG_RUNTIME_DIR:-}"
echo "DBUS_SESSION_BUS_ADDRESS=${DBUS_SESSION_BUS_ADDRESS:-}"
echo "window manager=$(xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -c 'window id' || true)"
echo "screen=$(xwininfo -root 2>/dev/null | sed -n 's/^ *-geometry \([0-9x]*\).*/\1/p')"
echo "accessibility bus=$(dbus-send --session --print-reply --dest=org.freedesktop.DBus /org/freedesktop/DBus \
    org.freedesktop.DBus.NameHasOwner string:org.a11y.Bus 2>/dev/null | grep -c 'boolean true' || true)"
"""
NEW = object()  # set, and not the caller's


def run(starter, script):
    return subprocess.run([*starter, "sh", "-c", script], env=dict(os.environ, **CALLER), capture_output=True,
                          text=True, timeout=120)


class StarterTest(unittest.TestCase):
    # (case, starter, what the command must find)
    FOUND = [
        ("X session managed by openbox", [X], {"DISPLAY": NEW, "window manager": "1", "screen": "1024x768"}),
        ("X session with no window manager", [X, "--no-window-manager"], {"DISPLAY": NEW, "window manager": "0"}),
        ("X session of the screen asked", [X, "--screen", "800x600x24"], {"screen": "800x600"}),
        ("private bus, away from the caller's display", [BUS],
         {"DISPLAY": "", "XDG_RUNTIME_DIR": NEW, "DBUS_SESSION_BUS_ADDRESS": NEW, "accessibility bus": "0"}),
        ("private bus with the accessibility bus up first", [BUS, "--accessibility"], {"accessibility bus": "1"}),
        ("X session on a private bus", [BUS, X],
         {"DISPLAY": NEW, "DBUS_SESSION_BUS_ADDRESS": NEW, "window manager": "1"}),
    ]

    def test_command_finds_its_own_session(self):
        for case, starter, expected in self.FOUND:
            with self.subTest(case):
                result = run(starter, PROBE)
                self.assertEqual(result.returncode, 0, result.stderr)
                found = dict(line.split("=", 1) for line in result.stdout.splitlines())
                for key, value in expected.items():
                    if value is NEW:
                        self.assertNotIn(found[key], ("", CALLER[key]), f"{key}: {result.stdout}")
                    else:
                        self.assertEqual(found[key], value, f"{key}: {result.stdout}{result.stderr}")

    # (case, starter, what of the session the command names, and how to tell it still stands)
    ENDED = [
        # The server is known by a mark on its root window: another test's server may take
        # the same display number as soon as this one is gone.
        ("X server", [X], 'xprop -root -f _STARTER_MARK 8s -set _STARTER_MARK "$$" && echo "$DISPLAY $$"',
         lambda named: named.split()[1] in subprocess.run(
             ["xprop", "-display", named.split()[0], "-root", "_STARTER_MARK"], capture_output=True,
             text=True).stdout),
        ("runtime folder", [BUS], 'echo "$XDG_RUNTIME_DIR"', os.path.exists),
    ]

    def test_status_comes_back_and_the_session_goes(self):
        for case, starter, name, stands in self.ENDED:
            with self.subTest(case):
                result = run(starter, f"{name}; exit 3")
                self.assertEqual(result.returncode, 3, result.stderr)
                self.assertFalse(stands(result.stdout.strip()), f"{result.stdout.strip()} outlived its command")


if __name__ == "__main__":
    unittest.main(verbosity=2)
