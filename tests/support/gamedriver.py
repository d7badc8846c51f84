# Copyright (c) 2026 The Chromaquiz developers
# SPDX-License-Identifier: MIT
"""The built game started in a session of sessions.py or desktops.py, driven from outside
(xdotool, wmctrl) and read as a screen reader reads it (AT-SPI)."""

import os
import re
import subprocess
import tempfile
import time
import warnings

# pyatspi still calls the AT-SPI interfaces by their older names.
warnings.filterwarnings("ignore", category=DeprecationWarning, module="pyatspi")
import pyatspi  # noqa: E402

from sessions import Timeout, stop, wait_for  # noqa: E402


def describe(accessible, depth=0):
    """The accessible tree as a screen reader sees it, one line a node."""
    try:
        line = f"{'  ' * depth}{accessible.getRoleName()} {accessible.name!r}"
        if accessible.description:
            line += f" ({accessible.description})"
        return "\n".join([line] + [describe(child, depth + 1) for child in accessible if child is not None])
    except Exception as error:
        return f"{'  ' * depth}<gone: {error}>"


# What the game tells a screen reader its hint log and order labels 1, 2, 3 are, by language.
DESCRIPTIONS = {
    "en": ("Hints", ["Colour of peg 1", "Colour of peg 2", "Colour of peg 3"]),
    "de": ("Hinweise", ["Farbe von Stift 1", "Farbe von Stift 2", "Farbe von Stift 3"]),
    "he": ("רמזים", ["צבע יתד 1", "צבע יתד 2", "צבע יתד 3"]),
    "ar": ("تلميحات", ["لون الوتد ١", "لون الوتد ٢", "لون الوتد ٣"]),
    "fa": ("راهنمایی‌ها", ["رنگ مهرهٔ ۱", "رنگ مهرهٔ ۲", "رنگ مهرهٔ ۳"]),
    "hi": ("संकेत", ["गोटी 1 का रंग", "गोटी 2 का रंग", "गोटी 3 का रंग"]),
    "ta": ("குறிப்புகள்", ["காய் 1-இன் நிறம்", "காய் 2-இன் நிறம்", "காய் 3-இன் நிறம்"]),
    "ur": ("اشارے", ["گوٹی 1 کا رنگ", "گوٹی 2 کا رنگ", "گوٹی 3 کا رنگ"]),
}


class Game:
    """The built program, started in a session and watched through AT-SPI, in the given
    language whatever the desktop running the tests speaks."""

    def __init__(self, binary, session, language="en"):
        self.session = session
        self.descriptions = DESCRIPTIONS[language]
        env = dict(session.env, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1", LANGUAGE=language)
        self.output = tempfile.TemporaryFile(mode="w+")
        self.process = subprocess.Popen([binary], env=env, stdout=self.output, stderr=subprocess.STDOUT)
        self.messages = []  # every message box text read, in order
        self.app = None
        try:
            self.app = wait_for(self._find_app, "the game on the accessibility bus", report=self.report)
            self.window = wait_for(lambda: self._window(), "the game's window", report=self.report)
            # A screen reader announces a frame by its title, anything else as a mere panel.
            if self.window.getRole() != pyatspi.ROLE_FRAME:
                raise AssertionError(f"the game's window reaches screen readers as a {self.window.getRoleName()}, "
                                     f"not a frame\n{self.report()}")
        except BaseException:
            self.end()
            raise

    # -- reading -------------------------------------------------------------------------
    def _find_app(self):
        desktop = pyatspi.Registry.getDesktop(0)
        for app in desktop:
            if app is not None and app.name == os.path.basename(self.process.args[0]):
                if app.get_process_id() == self.process.pid:
                    return app
        return None

    def _window(self):
        for child in self.app:
            if child is not None and child.name == "Chromaquiz":
                return child
        return None

    def report(self):
        self.output.seek(0)
        lines = [f"the game's output: {self.output.read()!r}", f"messages read so far: {self.messages}"]
        if self.app is not None:
            lines.append(describe(self.app))
        return "\n".join(lines)

    def control(self, name, frame=None):
        parent = self.window
        if frame is not None:
            parent = next(c for c in self.window if c.name == frame)
        for child in parent:
            if child.name == name:
                return child
        raise LookupError(f"no control {name!r}" + (f" in {frame!r}" if frame else ""))

    def labelled(self, description):
        return next(c for c in self.window if c.getRole() == pyatspi.ROLE_LABEL and c.description == description)

    def hints(self):
        text = self.labelled(self.descriptions[0]).name
        return [line for line in text.split("\r\n") if line]

    def order(self):
        return [self.labelled(description).name for description in self.descriptions[1]]

    def alerts(self):
        return [c for c in self.app if c is not None and c.getRole() == pyatspi.ROLE_ALERT]

    def alert_text(self):
        """The text of the one message box up, or None."""
        alerts = self.alerts()
        if len(alerts) != 1:
            return None
        texts = [c.name for c in alerts[0] if c.getRole() == pyatspi.ROLE_LABEL and c.name]
        return texts[0] if len(texts) == 1 else None

    def wait_alert(self, what):
        text = wait_for(self.alert_text, what, report=self.report)
        self.messages.append(text)
        return text

    # -- ending --------------------------------------------------------------------------
    def wait_exit(self, timeout=10):
        try:
            return self.process.wait(timeout)
        except subprocess.TimeoutExpired:
            raise Timeout(f"the game did not end\n{self.report()}") from None

    def end(self):
        stop(self.process)
        self.output.close()


class XGame(Game):
    """The game under X: keys and clicks with xdotool, the close control with wmctrl."""

    def __init__(self, binary, session, language="en"):
        super().__init__(binary, session, language)
        try:
            # Generous: in a package build every test of the suite starts at once, and on
            # Debian 13 the window was now and then not up within 15 s there.
            self.xid = wait_for(lambda: self._visible_windows(), "the game's window on screen", timeout=60,
                                report=lambda: f"{self.report()}\n{self.x_report()}")[0]
            self.wait_focus()
        except BaseException:
            self.end()
            raise

    def _visible_windows(self):
        result = self.session.run("xdotool", "search", "--onlyvisible", "--pid", str(self.process.pid),
                                  "--name", "^Chromaquiz$")
        return result.stdout.split() if result.returncode == 0 else []

    def x_report(self):
        """What the X server and the window manager hold of the game's windows."""
        def run(*command, keep=("",)):
            result = self.session.run(*command)
            out = [line for line in result.stdout.splitlines() if any(word in line for word in keep)]
            return f"$ {' '.join(command)}: {result.returncode}\n" + "\n".join(out) + result.stderr.strip()
        lines = [f"the game's process: {self.process.pid}", self.session.wm_report(),
                 run("xprop", "-root", "_NET_CLIENT_LIST", "_NET_ACTIVE_WINDOW", "_NET_CURRENT_DESKTOP",
                     "_NET_SUPPORTING_WM_CHECK")]
        named = self.session.run("xdotool", "search", "--name", "^Chromaquiz$").stdout.split()
        for window in dict.fromkeys(named + self.session.run("xdotool", "search", "--pid",
                                                             str(self.process.pid)).stdout.split()):
            lines.append(run("xwininfo", "-id", window, keep=("Window id", "Map State", "-geometry")))
            lines.append(run("xprop", "-id", window, "_NET_WM_PID", "WM_NAME", "_NET_WM_NAME", "WM_STATE",
                             "_NET_WM_STATE", "_NET_WM_DESKTOP", "WM_HINTS"))
        return "\n".join(lines)

    def geometry(self):
        shell = self.session.run("xdotool", "getwindowgeometry", "--shell", self.xid).stdout
        return dict(re.findall(r"(\w+)=(\d+)", shell))

    def fixed_size(self):
        """The size the game asks the window manager to keep, least and most alike, as
        (width, height); None where the two differ."""
        hints = self.session.run("xprop", "-id", self.xid, "WM_NORMAL_HINTS").stdout
        least, most = (re.search(rf"program specified {kind} size: (\d+) by (\d+)", hints)
                       for kind in ("minimum", "maximum"))
        return (int(least[1]), int(least[2])) if least and most and least.groups() == most.groups() else None

    def wait_focus(self):
        wait_for(lambda: self.session.run("xdotool", "getactivewindow").stdout.strip() == str(int(self.xid)),
                 "the game's window to have the focus", report=self.report)

    def key(self, *keys):
        result = self.session.run("xdotool", "key", *keys)
        assert result.returncode == 0, result.stderr

    def key_held(self, key, seconds):
        """Presses key and lets it go after the given time, shorter than the autorepeat delay."""
        for action in ("keydown", "keyup"):
            result = self.session.run("xdotool", action, key)
            assert result.returncode == 0, result.stderr
            if action == "keydown":
                time.sleep(seconds)

    def dismiss(self):
        """Presses Enter on the message box and waits until it is gone (another may follow)."""
        text = self.alert_text()
        self.key("Return")
        wait_for(lambda: self.alert_text() != text, f"the message box {text!r} to close", report=self.report)

    def click(self, accessible):
        x, y, width, height = accessible.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
        result = self.session.run("xdotool", "mousemove", "--sync", str(x + 6), str(y + height // 2), "click", "1")
        assert result.returncode == 0, result.stderr

    def close_control(self):
        result = self.session.run("wmctrl", "-i", "-c", self.xid)
        assert result.returncode == 0, result.stderr
