# Copyright (c) 2026 The Chromaquiz developers
# SPDX-License-Identifier: MIT
"""The sessions the game is tested and pictured in: Xvfb, with openbox managing it unless
asked otherwise, and weston's headless Wayland. Every process started here is ended here,
by its own process id. The desktop shells are in desktops.py, the game driven and read
through AT-SPI in gamedriver.py."""

import os
import shutil
import subprocess
import tempfile
import time

POLL = 0.01
UNTRANSLATED = os.path.join(os.path.dirname(os.path.abspath(__file__)), "untranslated")


class Timeout(AssertionError):
    pass


def wait_for(probe, what, timeout=15.0, report=None):
    """Polls probe until it returns something true, and returns that."""
    deadline = time.monotonic() + timeout
    while True:
        try:
            value = probe()
        except Exception as error:  # the accessible tree changes under our feet
            value, last_error = None, error
        else:
            last_error = None
        if value:
            return value
        if time.monotonic() > deadline:
            detail = f" (last error: {last_error})" if last_error else ""
            seen = f"\n{report()}" if report else ""
            raise Timeout(f"timed out waiting for {what}{detail}{seen}")
        time.sleep(POLL)


def stop(process):
    if process.poll() is None:
        process.terminate()
        try:
            process.wait(5)
        except subprocess.TimeoutExpired:
            process.kill()
            process.wait()


class XSession:
    """Xvfb on a free display, with openbox giving the game's window the focus unless asked
    for none. env is the caller's environment on that display, with Qt told to use it."""

    def __init__(self, screen="1024x768x24", window_manager=True):
        # -noreset: by default the server resets whenever its last client leaves, and a client
        # connecting just then (openbox, while wmctrl polls) would be refused.
        read_end, write_end = os.pipe()
        self.xvfb = subprocess.Popen(
            ["Xvfb", "-displayfd", str(write_end), "-screen", "0", screen, "-nolisten", "tcp", "-noreset"],
            pass_fds=(write_end,), stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        os.close(write_end)
        self.wm = None
        try:
            with os.fdopen(read_end) as displays:
                number = displays.readline().strip()
            if not number:
                raise RuntimeError("Xvfb gave no display")
            self.display = f":{number}"
            self.env = dict(os.environ, DISPLAY=self.display, QT_QPA_PLATFORM="xcb")
            self.env.pop("WAYLAND_DISPLAY", None)
            if window_manager:
                self._start_openbox()
        except BaseException:
            self.close()
            raise

    def _start_openbox(self):
        self.wm_log = tempfile.TemporaryFile(mode="w+")
        self.wm = subprocess.Popen(["openbox", "--sm-disable"], env=self.env, stdout=self.wm_log,
                                   stderr=subprocess.STDOUT)
        # openbox names itself before it has set itself up, and a window mapped meanwhile was
        # now and then never managed (Debian 13, all tests at once in a package build). It
        # shows and hides the desktop only in its event loop, once set up.
        for showing in (True, False):
            wait_for(lambda: self.wm.poll() is not None or self._show_desktop(showing),
                     "openbox to manage the display", report=self.wm_report)
            if self.wm.poll() is not None:
                raise RuntimeError(self.wm_report())

    def _show_desktop(self, showing):
        self.run("wmctrl", "-k", "on" if showing else "off")
        return self.run("xprop", "-root", "_NET_SHOWING_DESKTOP").stdout.strip().endswith(f"= {int(showing)}")

    def wm_report(self):
        if self.wm is None:
            return "no window manager"
        self.wm_log.seek(0)
        state = "running" if self.wm.poll() is None else f"ended with {self.wm.returncode}"
        return f"openbox {state}: {self.wm_log.read()!r}"

    def run(self, *command):
        # The tools' output is read, so in their untranslated words.
        return subprocess.run((UNTRANSLATED, *command), env=self.env, capture_output=True, text=True, timeout=30)

    def close(self):
        if self.wm is not None:
            stop(self.wm)
            self.wm_log.close()
        stop(self.xvfb)


class WaylandSession:
    """weston's headless backend, on a socket of its own."""

    def __init__(self):
        self.runtime = tempfile.mkdtemp(prefix="test-wayland-")
        os.chmod(self.runtime, 0o700)
        socket = "chromaquiz-e2e"
        self.env = dict(os.environ, XDG_RUNTIME_DIR=self.runtime, WAYLAND_DISPLAY=socket, QT_QPA_PLATFORM="wayland")
        self.env.pop("DISPLAY", None)
        self.log = open(os.path.join(self.runtime, "weston.log"), "w+")
        self.weston = subprocess.Popen(
            ["weston", "--backend=headless-backend.so", f"--socket={socket}", "--idle-time=0", "--no-config"],
            env=self.env, stdout=self.log, stderr=subprocess.STDOUT)
        try:
            wait_for(lambda: os.path.exists(os.path.join(self.runtime, socket)) or self.weston.poll() is not None,
                     "weston's socket")
            if self.weston.poll() is not None:
                self.log.seek(0)
                raise RuntimeError(f"weston did not start:\n{self.log.read()}")
        except BaseException:
            self.close()
            raise

    def close(self):
        stop(self.weston)
        self.log.close()
        shutil.rmtree(self.runtime, ignore_errors=True)
