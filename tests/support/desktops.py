# Copyright (c) 2026 The Chromaquiz developers
# SPDX-License-Identifier: MIT
"""Headless GNOME Shell and KWin, each on the bus the caller runs on, read and driven
through the desktop's own interfaces. Every process started here is ended here, by its
own process id."""

import json
import os
import re
import shlex
import shutil
import signal
import subprocess
import tempfile

from gi.repository import Gio, GLib

from sessions import stop, wait_for


def children(pid):
    """The ids of the processes that pid started and that still run."""
    found = []
    for entry in os.listdir("/proc"):
        try:
            with open(f"/proc/{entry}/stat") as stat:
                # The parent's id follows the command's name, which is in brackets.
                if int(stat.read().rpartition(")")[2].split()[1]) == pid:
                    found.append(int(entry))
        except (OSError, ValueError, IndexError):
            pass
    return found


def stop_with_children(process):
    """Stops a compositor and then whatever it started (its Xwayland) that outlived it."""
    left = children(process.pid)
    stop(process)
    for pid in left:
        try:
            os.kill(pid, signal.SIGTERM)
        except ProcessLookupError:
            pass


def desktop_data(data, entries, icons):
    """Puts desktop entries and their scalable icons in a data folder of a session's own,
    where desktops look them up."""
    os.makedirs(os.path.join(data, "applications"))
    os.makedirs(os.path.join(data, "icons", "hicolor", "scalable", "apps"))
    for entry in entries:
        shutil.copy(entry, os.path.join(data, "applications"))
    for icon in icons:
        shutil.copy(icon, os.path.join(data, "icons", "hicolor", "scalable", "apps"))


class GnomeShellSession:
    """GNOME Shell's headless backend with one virtual monitor, on the bus the test runs
    on, its settings, extensions and desktop entries in folders of its own. The shell's
    Eval, opened by a test extension, reads and drives it."""

    EXTENSION = "unsafe-for-tests@chromaquiz.io"

    def __init__(self, extension_dir, monitor="1600x1000", dark=False, entries=(), icons=(), programs=()):
        self.root = tempfile.mkdtemp(prefix="test-gnome-")
        self.portal = []
        runtime, config, data = (os.path.join(self.root, name) for name in ("runtime", "config", "data"))
        for folder in (runtime, config, data):
            os.makedirs(folder, mode=0o700)
        self.version = desktop_version("gnome")
        extension = os.path.join(data, "gnome-shell", "extensions", self.EXTENSION)
        shutil.copytree(extension_dir, extension)
        if self.version < 45:
            # workaround(GNOME Shell < 45): took its extensions as scripts, not yet as ES
            # modules.
            os.replace(os.path.join(extension, "extension-imports.js"), os.path.join(extension, "extension.js"))
        desktop_data(data, entries, icons)
        # The keyfile backend, unlike the memory one, is read at start: the extension and
        # the fractional scales must be there when the shell comes up.
        settings = os.path.join(config, "glib-2.0", "settings")
        os.makedirs(settings)
        with open(os.path.join(settings, "keyfile"), "w") as keyfile:
            keyfile.write(f"[org/gnome/shell]\nenabled-extensions=['{self.EXTENSION}']\n"
                          "welcome-dialog-last-shown-version='999'\n"
                          "[org/gnome/mutter]\nexperimental-features=['scale-monitor-framebuffer']\n"
                          "[org/gnome/desktop/interface]\nenable-animations=false\n"
                          f"color-scheme='{'prefer-dark' if dark else 'default'}'\n")
        self.socket = "test-gnome"
        self.env = dict(os.environ, XDG_RUNTIME_DIR=runtime, XDG_CONFIG_HOME=config, XDG_DATA_HOME=data,
                        GSETTINGS_BACKEND="keyfile", WAYLAND_DISPLAY=self.socket, XDG_SESSION_TYPE="wayland",
                        XDG_CURRENT_DESKTOP="GNOME")
        self.env.pop("DISPLAY", None)
        # GLib passes over a desktop entry whose program is not on the path.
        self.env["PATH"] = os.pathsep.join([*programs, os.environ.get("PATH", os.defpath)])
        # The shell asks logind on the system bus for the session it runs in, and gives up
        # at start without a bus there; the test's own bus stands in, with no logind on it.
        self.env["DBUS_SYSTEM_BUS_ADDRESS"] = os.environ["DBUS_SESSION_BUS_ADDRESS"]
        self.log = open(os.path.join(self.root, "shell.log"), "w+")
        self.shell = subprocess.Popen(
            ["gnome-shell", "--headless", "--virtual-monitor", monitor, "--wayland",
             f"--wayland-display={self.socket}"],
            env=self.env, stdout=self.log, stderr=subprocess.STDOUT)
        self.bus = Gio.bus_get_sync(Gio.BusType.SESSION, None)
        try:
            wait_for(lambda: self.shell.poll() is not None or self._ready(), "GNOME Shell to start",
                     timeout=60, report=self.report)
            if self.shell.poll() is not None:
                raise RuntimeError(f"GNOME Shell did not start:\n{self.report()}")
            # Xwayland's display, which the shell chose and set in its own environment.
            self.env["DISPLAY"] = self.eval("imports.gi.GLib.getenv('DISPLAY')")
            self.env["XAUTHORITY"] = self.eval("imports.gi.GLib.getenv('XAUTHORITY')") or ""
            # A new virtual keyboard takes a moment to get its keymap: made now, not at the
            # first key.
            self.key()
        except BaseException:
            self.close()
            raise

    def _ready(self):
        # Eval is refused until the extension is on; wait_for takes the error as a no. Main
        # is the shell's, in the scope Eval runs code in, under every version.
        return self.eval("!Main.layoutManager._startingUp && !Main.overview.visible")

    def report(self):
        self.log.seek(0)
        lines = [line for line in self.log.read().splitlines() if "fd limit" not in line]
        return "GNOME Shell's output, its end:\n" + "\n".join(lines[-40:])

    def call(self, destination, path, method, signature=None, *args):
        """A method's reply on the test's bus, as Python values."""
        interface, _, name = method.rpartition(".")
        parameters = GLib.Variant(signature, args) if signature else None
        return self.bus.call_sync(destination, path, interface, name, parameters, None,
                                  Gio.DBusCallFlags.NONE, 30000, None).unpack()

    def eval(self, code):
        """The value of JavaScript code run in the shell, through JSON."""
        success, value = self.call("org.gnome.Shell", "/org/gnome/Shell", "org.gnome.Shell.Eval", "(s)", code)
        if not success:
            raise RuntimeError(f"Eval of {code!r}: {value or 'refused'}")
        return json.loads(value) if value else None

    def set_scale(self, scale):
        """Gives the one monitor the supported scale nearest to the one asked, and returns it."""
        config = ("org.gnome.Mutter.DisplayConfig", "/org/gnome/Mutter/DisplayConfig")
        serial, monitors, _, _ = self.call(*config, "org.gnome.Mutter.DisplayConfig.GetCurrentState")
        (connector, *_), modes, _ = monitors[0]
        mode = next(m for m in modes if m[6].get("is-current"))
        nearest = min(mode[5], key=lambda supported: abs(supported - scale))
        self.call(*config, "org.gnome.Mutter.DisplayConfig.ApplyMonitorsConfig", "(uua(iiduba(ssa{sv}))a{sv})",
                  serial, 1, [(0, 0, nearest, 0, True, [(connector, mode[0], {})])], {})
        wait_for(lambda: abs(self.eval("global.display.get_monitor_scale(0)") - nearest) < 1e-6,
                 f"the monitor to take scale {nearest}", report=self.report)
        return nearest

    def windows(self):
        """Every window the shell manages, as the shell knows it."""
        return self.eval("""global.display.list_all_windows().map(w => {
            const app = imports.gi.Shell.WindowTracker.get_default().get_window_app(w);
            const frame = w.get_frame_rect(), buffer = w.get_buffer_rect();
            return {id: w.get_id(), title: w.get_title(), pid: w.get_pid(), wm_class: w.get_wm_class(),
                    client: w.get_client_type() === 0 ? 'wayland' : 'x11', type: w.get_window_type(),
                    decorated: w.decorated, transient_for: w.get_transient_for()?.get_id() ?? null,
                    focus: w.has_focus(), app: app?.get_id() ?? null,
                    minimizable: w.can_minimize(), maximizable: w.can_maximize(),
                    icon: app?.get_icon()?.to_string() ?? null,
                    frame: [frame.x, frame.y, frame.width, frame.height],
                    buffer: [buffer.x, buffer.y, buffer.width, buffer.height]};
        })""")

    def key(self, *keys):
        """Presses and lets go the keys, each name as Clutter has it (Alt_L, i), held in
        turn: alt+i is key('Alt_L', 'i')."""
        self.eval(f"""(() => {{
            const Clutter = imports.gi.Clutter, GLib = imports.gi.GLib;
            global._chromaquizKeyboard ??= Clutter.get_default_backend().get_default_seat()
                .create_virtual_device(Clutter.InputDeviceType.KEYBOARD_DEVICE);
            const keyboard = global._chromaquizKeyboard, keys = {json.dumps(list(keys))};
            for (const key of keys)
                keyboard.notify_keyval(GLib.get_monotonic_time(), Clutter[`KEY_${{key}}`], Clutter.KeyState.PRESSED);
            for (const key of keys.reverse())
                keyboard.notify_keyval(GLib.get_monotonic_time(), Clutter[`KEY_${{key}}`], Clutter.KeyState.RELEASED);
        }})()""")

    def screenshot(self, path, area=None):
        """The screen, or an area of it in logical pixels (x, y, width, height), in the
        monitor's own pixels, to a PNG file."""
        shot = ("org.gnome.Shell.Screenshot", "/org/gnome/Shell/Screenshot")
        if area is None:
            success, _ = self.call(*shot, "org.gnome.Shell.Screenshot.Screenshot", "(bbs)", False, False, path)
        else:
            success, _ = self.call(*shot, "org.gnome.Shell.Screenshot.ScreenshotArea", "(iiiibs)", *area, False, path)
        if not success:
            raise RuntimeError(f"the shell took no screenshot to {path}")

    # The desktop portal and GNOME's backends of it, where GNOME publishes its settings to
    # applications; started here rather than by the bus, so that they read the session's own.
    PORTAL = "/usr/libexec/xdg-desktop-portal"
    # The document portal first: the portal would have the bus start it, in the bus's runtime
    # folder, where it mounts a file system that outlives the test.
    PORTAL_BACKENDS = ("/usr/libexec/xdg-document-portal", "/usr/libexec/xdg-desktop-portal-gnome",
                       "/usr/libexec/xdg-desktop-portal-gtk")

    @classmethod
    def has_portal(cls):
        return all(os.access(program, os.X_OK) for program in (cls.PORTAL, *cls.PORTAL_BACKENDS))

    def start_portal(self):
        """The portal on the session's bus, with the settings the session's keyfile holds."""
        names = ["org.freedesktop.portal.Documents", "org.freedesktop.impl.portal.desktop.gnome",
                 "org.freedesktop.impl.portal.desktop.gtk", "org.freedesktop.portal.Desktop"]
        for program, name in zip([*self.PORTAL_BACKENDS, self.PORTAL], names):
            self.portal.append(subprocess.Popen([program], env=self.env, stdout=self.log, stderr=subprocess.STDOUT))
            wait_for(lambda name=name: self.call("org.freedesktop.DBus", "/org/freedesktop/DBus",
                                                 "org.freedesktop.DBus.NameHasOwner", "(s)", name)[0],
                     f"{name} on the bus", timeout=30, report=self.report)

    def stop_portal(self):
        for process in reversed(self.portal):
            stop(process)
        self.portal.clear()

    def set(self, schema, key, value):
        """A GNOME setting, as `gsettings set` writes it: the portal tells of it at once."""
        subprocess.run(["gsettings", "set", schema, key, value], env=self.env, check=True, timeout=30)

    def close(self):
        self.stop_portal()
        stop_with_children(self.shell)
        self.log.close()
        shutil.rmtree(self.root, ignore_errors=True)


def runnable_kwin(folder):
    """kwin_wayland, or a copy of it in folder where it cannot run as it is: the program
    asks for a capability (CAP_SYS_RESOURCE) in its file, and the kernel refuses to run it
    where that is not to be had, as in a container; a copy has none."""
    program = shutil.which("kwin_wayland")
    try:
        subprocess.run([program, "--version"], capture_output=True, timeout=30)
    except PermissionError:
        program = shutil.copy(program, os.path.join(folder, "kwin_wayland"))
    return program


def desktop_version(desktop):
    """The major version of GNOME Shell ("gnome") or KWin ("kde") installed, or None."""
    if desktop == "gnome":
        if not shutil.which("gnome-shell"):
            return None
        output = subprocess.run(["gnome-shell", "--version"], capture_output=True, text=True, timeout=30).stdout
    else:
        if not shutil.which("kwin_wayland"):
            return None
        with tempfile.TemporaryDirectory() as folder:
            output = subprocess.run([runnable_kwin(folder), "--version"], capture_output=True, text=True,
                                    timeout=30).stdout
    found = re.search(r"(\d+)\.\d+", output)
    return int(found[1]) if found else None


class KWinSession:
    """KWin's virtual backend with Xwayland, on the bus the test runs on, its settings
    (a kdeglobals, if given) in a folder of its own. KWin scripts read what it knows of
    the windows; its screenshot interface, open to any caller here, shows them."""

    # What KWin's major versions name differently: where on the bus a loaded script is
    # run, the scripts' list of windows, and whether a window is an X11 one (KWin 6 shows
    # scripts no X11 window id: unknown).
    SCRIPTING = {5: ("/{}", "workspace.clientList()", "!!c.windowId"),
                 6: ("/Scripting/Script{}", "workspace.windowList()", "null")}

    def __init__(self, size=(1600, 1000), scale=1, kdeglobals=None, entries=(), icons=()):
        self.version = desktop_version("kde")
        self.script_path, self.window_list, self.x11 = self.SCRIPTING[self.version]
        self.root = tempfile.mkdtemp(prefix="test-kwin-")
        runtime, config, data = (os.path.join(self.root, name) for name in ("runtime", "config", "data"))
        for folder in (runtime, config, data):
            os.makedirs(folder, mode=0o700)
        desktop_data(data, entries, icons)
        if kdeglobals:
            shutil.copy(kdeglobals, os.path.join(config, "kdeglobals"))
        if self.version >= 6:
            # workaround(KWin 6): makes the virtual screen --scale times the size, as KWin 5
            # did, but then gives it the scale its own settings have for a screen it has not
            # met, 1: the scale goes in those settings.
            mode = {"width": size[0] * scale, "height": size[1] * scale, "refreshRate": 60000}
            with open(os.path.join(config, "kwinoutputconfig.json"), "w") as outputs:
                json.dump([{"name": "outputs", "data": [{"connectorName": "Virtual-0", "mode": mode, "scale": scale}]},
                           {"name": "setups", "data": [{"lidClosed": False, "outputs": [
                               {"enabled": True, "outputIndex": 0, "position": {"x": 0, "y": 0}, "priority": 0}]}]}],
                          outputs)
        self.socket = "test-kwin"
        self.env = dict(os.environ, XDG_RUNTIME_DIR=runtime, XDG_CONFIG_HOME=config, XDG_DATA_HOME=data,
                        WAYLAND_DISPLAY=self.socket, XDG_SESSION_TYPE="wayland", XDG_CURRENT_DESKTOP="KDE",
                        KDE_SESSION_VERSION=str(self.version), KWIN_SCREENSHOT_NO_PERMISSION_CHECKS="1",
                        # What KWin scripts print reaches KWin's output only so.
                        QT_LOGGING_RULES="kwin_scripting.debug=true")
        self.env.pop("DISPLAY", None)
        self.program = runnable_kwin(self.root)
        self.log = open(os.path.join(self.root, "kwin.log"), "w+")
        self.kwin = subprocess.Popen(
            [self.program, "--virtual", "--width", str(size[0]), "--height", str(size[1]), "--scale", str(scale),
             "--xwayland", "--socket", self.socket, "--no-lockscreen", "--no-global-shortcuts", "--no-kactivities",
             # What KWin starts once Xwayland is up, one command line an argument, gets
             # Xwayland's display in its environment.
             shlex.join(["sh", "-c", 'printf "%s\\n" "$DISPLAY" > "$0.new" && mv "$0.new" "$0"',
                         os.path.join(self.root, "display")])],
            env=self.env, stdout=self.log, stderr=subprocess.STDOUT)
        self.bus = Gio.bus_get_sync(Gio.BusType.SESSION, None)
        self.scripts = 0
        try:
            wait_for(lambda: self.kwin.poll() is not None or self.display(), "KWin and its Xwayland to start",
                     timeout=60, report=self.report)
            if self.kwin.poll() is not None:
                raise RuntimeError(f"KWin did not start:\n{self.report()}")
            self.env["DISPLAY"] = self.display()
            # Its scripting may come up after Xwayland.
            wait_for(lambda: self.windows(timeout=2) is not None, "KWin to run scripts", timeout=60,
                     report=self.report)
        except BaseException:
            self.close()
            raise

    def display(self):
        """The X display KWin's Xwayland serves, once it does."""
        try:
            with open(os.path.join(self.root, "display")) as display:
                return display.read().strip()
        except FileNotFoundError:
            return None

    def report(self):
        self.log.seek(0)
        return "KWin's output, its end:\n" + "\n".join(self.log.read().splitlines()[-40:])

    def call(self, destination, path, method, signature=None, *args, fds=None):
        interface, _, name = method.rpartition(".")
        parameters = GLib.Variant(signature, args) if signature else None
        if fds is None:
            return self.bus.call_sync(destination, path, interface, name, parameters, None,
                                      Gio.DBusCallFlags.NONE, 30000, None).unpack()
        reply, _ = self.bus.call_with_unix_fd_list_sync(destination, path, interface, name, parameters, None,
                                                        Gio.DBusCallFlags.NONE, 30000, fds, None)
        return reply.unpack()

    def script(self, code):
        """Runs a KWin script; what it prints goes to KWin's output."""
        self.scripts += 1
        path = os.path.join(self.root, f"script-{self.scripts}.js")
        with open(path, "w") as script:
            script.write(code)
        name = f"chromaquiz-{self.scripts}"
        number, = self.call("org.kde.KWin", "/Scripting", "org.kde.kwin.Scripting.loadScript", "(ss)", path, name)
        if number < 0:
            raise RuntimeError(f"KWin did not load {path}")
        self.call("org.kde.KWin", self.script_path.format(number), "org.kde.kwin.Script.run")
        return name

    def windows(self, timeout=15.0):
        """Every window KWin manages, as it knows it."""
        marker = f"CHROMAQUIZ-WINDOWS-{self.scripts + 1} "
        name = self.script("const rect = r => r ? [r.x, r.y, r.width, r.height] : null;\n"
                           "print(%r + JSON.stringify(%s.map(c => ({"
                           "caption: c.caption, pid: c.pid, resource_class: String(c.resourceClass), "
                           "resource_name: String(c.resourceName), desktop_file: c.desktopFileName, "
                           "x11: %s, transient: c.transient, no_border: c.noBorder, "
                           "active: c.active, minimizable: c.minimizable, maximizable: c.maximizable, "
                           "frame: rect(c.frameGeometry), "
                           "buffer: rect(c.bufferGeometry)}))));" % (marker, self.window_list, self.x11))

        def printed():
            self.log.seek(0)
            found = re.search("^(?:js: )?" + re.escape(marker) + "(.*)$", self.log.read(), re.M)
            return (json.loads(found[1]),) if found else None  # a list, and true even when empty
        try:
            return wait_for(printed, "KWin's list of windows", timeout=timeout, report=self.report)[0]
        finally:
            self.call("org.kde.KWin", "/Scripting", "org.kde.kwin.Scripting.unloadScript", "(s)", name)

    def screenshot(self, path, area=None):
        """The screen, or an area of it in logical pixels (x, y, width, height), in the
        screen's own pixels, to a PNG file."""
        read_end, write_end = os.pipe()
        options = {"native-resolution": GLib.Variant("b", True)}
        try:
            fds = Gio.UnixFDList()
            fds.append(write_end)
            shot = ("org.kde.KWin", "/org/kde/KWin/ScreenShot2")
            if area is None:
                info, = self.call(*shot, "org.kde.KWin.ScreenShot2.CaptureWorkspace", "(a{sv}h)", options, 0, fds=fds)
            else:
                info, = self.call(*shot, "org.kde.KWin.ScreenShot2.CaptureArea", "(iiuua{sv}h)", *area, options, 0,
                                  fds=fds)
            width, height, stride = info["width"], info["height"], info["stride"]
            # Read to the image's size: the fd list keeps a writing end open here.
            pixels = bytearray()
            while len(pixels) < stride * height:
                chunk = os.read(read_end, stride * height - len(pixels))
                if not chunk:
                    break
                pixels += chunk
        finally:
            os.close(read_end)
            os.close(write_end)
        # QImage's 32-bit formats lie in memory as B, G, R, A, a row every stride bytes (a
        # multiple of 4): the picture is the left part of stride / 4 such pixels a row. No
        # dates in the file, so that the same picture makes the same file.
        subprocess.run(["convert", "-size", f"{stride // 4}x{height}", "-depth", "8", "bgra:-",
                        "-crop", f"{width}x{height}+0+0", "+repage", "-alpha", "off",
                        "-define", "png:exclude-chunk=date,time", f"PNG24:{path}"],
                       input=bytes(pixels), check=True, capture_output=True, timeout=60)
        return info

    def close(self):
        stop_with_children(self.kwin)
        self.log.close()
        shutil.rmtree(self.root, ignore_errors=True)
