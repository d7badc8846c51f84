# Copyright (c) 2026 The Chromaquiz developers
# SPDX-License-Identifier: MIT
"""The real Orca screen reader, with its default settings in a home of its own, on a
session's display and D-Bus, and a speech-dispatcher of its own that speaks into a file.
What Orca says is read from the "SPEECH OUTPUT" lines of its debug log; what
speech-dispatcher passed on to its speech engine, from that file, which Orca's log alone
cannot tell when speech-dispatcher has died. Both are ended here by their process ids."""

import ctypes
import os
import pty
import re
import shutil
import signal
import subprocess
import tempfile
import threading
import time

from sessions import stop, wait_for

SPOKEN = re.compile(r" - SPEECH OUTPUT: '(.*)'(?: voice=\S+)?\s*\[?\{", re.DOTALL)
# The voices of speech-dispatcher here, one a language of the desktops Orca is tested on.
VOICES = {
    "en": "en-voice", "de": "de-voice", "fa": "fa-voice", "hi": "hi-voice", "ta": "ta-voice", "ur": "ur-voice",
}

# Orca refuses to start while any other Orca of the same user runs, wherever it runs: on
# a shared machine that may be another session's. This stand-in for pgrep answers its
# question for this session's D-Bus alone.
SESSION_PGREP = """#!/bin/sh
for pid in $(/usr/bin/pgrep "$@"); do
    if tr '\\0' '\\n' < "/proc/$pid/environ" 2>/dev/null | grep -qxF "DBUS_SESSION_BUS_ADDRESS=$DBUS_SESSION_BUS_ADDRESS"; then
        echo "$pid"
    fi
done
"""


def desktop_environment(base, locale, folder):
    """base in the given locale and no other, so that neither the machine's locale nor its
    language list leaks in. A locale other than C is compiled into folder from glibc's
    sources: a machine seldom has generated the one wanted, and without it
    speech-dispatcher refuses to start and Orca names roles in English."""
    env = {name: value for name, value in base.items() if name not in ("LANGUAGE", "LOCPATH")
           and not name.startswith("LC_")}
    env["LANG"] = locale
    if locale.startswith("C."):
        return env
    source, _, charmap = locale.partition(".")
    made = subprocess.run(["localedef", "--inputfile", source, "--charmap", charmap, os.path.join(folder, locale)],
                          capture_output=True, text=True)
    # Warnings give a status of 1 and a locale all the same.
    if not os.path.exists(os.path.join(folder, locale, "LC_CTYPE")):
        raise RuntimeError(f"localedef made no {locale} (status {made.returncode}; the sources come with Debian's "
                           f"locales package):\n{made.stderr}")
    env["LOCPATH"] = folder
    return env


def ends_with_the_test():
    """Run in a child before it starts: the child is killed when the test dies, even
    when the test itself is killed and cannot end it by its id."""
    pr_set_pdeathsig = 1
    ctypes.CDLL(None, use_errno=True).prctl(pr_set_pdeathsig, signal.SIGKILL)


class ScreenReader:
    """Orca and its speech-dispatcher on the session, ready once Orca has said one of
    on_words, each version's words for being on."""

    def __init__(self, session, on_words):
        self.home = tempfile.mkdtemp(prefix="test-orca-")
        self.speech = []  # what Orca said, in order
        self.orca = self.speechd = None
        self._lock = threading.Lock()
        try:
            self.env = self._environment(session.env)
            self.speechd = self._start_speechd()
            self.orca = self._start_orca()
            self.wait_said(lambda text: text in on_words, "Orca to say it is on", start=0, timeout=60)
        except BaseException:
            self.close()
            raise

    def _path(self, *parts):
        return os.path.join(self.home, *parts)

    def _environment(self, base):
        for folder in ("config", "data", "cache", "runtime", "bin", "speechd/modules"):
            os.makedirs(self._path(folder), mode=0o700)
        with open(self._path("bin", "pgrep"), "w") as script:
            script.write(SESSION_PGREP)
        os.chmod(self._path("bin", "pgrep"), 0o755)
        return dict(base, HOME=self.home, XDG_CONFIG_HOME=self._path("config"), XDG_DATA_HOME=self._path("data"),
                    XDG_CACHE_HOME=self._path("cache"), XDG_RUNTIME_DIR=self._path("runtime"),
                    GSETTINGS_BACKEND="memory", PATH=f"{self._path('bin')}:{base['PATH']}",
                    SPEECHD_ADDRESS=f"unix_socket:{self._path('runtime', 'speechd.sock')}")

    def _start_speechd(self):
        # A generic module that writes each text to a file needs no sound card; the sound
        # output is still opened, on ALSA's null device. Before each text it writes the
        # language and the voice it was asked to speak in; it has a voice in each language
        # of the desktops tested, so that a text in the wrong one shows.
        with open(self._path("speechd", "speechd.conf"), "w") as conf:
            conf.write('AudioOutputMethod "alsa"\nAudioALSADevice "null"\n'
                       'AddModule "file" "sd_generic" "file.conf"\nDefaultModule file\nDefaultLanguage "en"\n')
            conf.writelines(f'LanguageDefaultModule "{language}" "file"\n' for language in VOICES)
        with open(self._path("speechd", "modules", "file.conf"), "w") as conf:
            conf.write('GenericExecuteSynth "printf \'%%s\\\\t%%s\\\\t%%s\\\\n\' \\\'$LANGUAGE\\\' \\\'$VOICE\\\' '
                       '\\\'$DATA\\\' >> %s"\n' % self._path("spoken.txt"))
            # The texts as they are: the module's default character set is Latin-1.
            for language, voice in VOICES.items():
                conf.write(f'GenericLanguage "{language}" "{language}" "utf-8"\n'
                           f'AddVoice "{language}" "MALE1" "{voice}"\n')
        socket = self._path("runtime", "speechd.sock")
        self.speechd_log = open(self._path("speechd.out"), "w+")
        speechd = subprocess.Popen(
            ["speech-dispatcher", "--run-single", "--timeout", "0", "--config-dir", self._path("speechd"),
             "--communication-method", "unix_socket", "--socket-path", socket, "--pid-file",
             self._path("runtime", "speechd.pid"), "--log-dir", self.home],
            env=self.env, stdout=self.speechd_log, stderr=subprocess.STDOUT, preexec_fn=ends_with_the_test)
        wait_for(lambda: os.path.exists(socket) or speechd.poll() is not None, "speech-dispatcher's socket")
        if speechd.poll() is not None:
            raise RuntimeError(f"speech-dispatcher did not start:\n{self._read(self._path('speech-dispatcher.log'))}")
        return speechd

    def _start_orca(self):
        # A terminal as debug file: Orca writes it line by line, so speech is read as it
        # happens rather than when a buffer fills.
        # The terminal stays open here too until Orca has ended: a terminal that no one
        # holds open reads as closed.
        self._pty, self._terminal = pty.openpty()
        orca = subprocess.Popen(["orca", "--debug-file", os.ttyname(self._terminal)], env=self.env,
                                stdin=subprocess.DEVNULL, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL,
                                preexec_fn=ends_with_the_test)
        self._reader = threading.Thread(target=self._read_log, daemon=True)
        self._reader.start()
        return orca

    def _read_log(self):
        pending, utterance = b"", None
        with open(self._path("orca-debug.log"), "wb") as copy:
            while True:
                try:
                    chunk = os.read(self._pty, 65536)
                except OSError:  # Orca closed its end
                    break
                if not chunk:
                    break
                copy.write(chunk)
                pending += chunk
                *lines, pending = pending.split(b"\n")
                for line in lines:
                    text = line.decode("utf-8", "replace").rstrip("\r")
                    # Text of several lines goes on in lines of their own.
                    if " - SPEECH OUTPUT: '" in text:
                        utterance = text
                    elif utterance is not None:
                        utterance += "\n" + text.strip()
                    else:
                        continue
                    match = SPOKEN.search(utterance)
                    if match:
                        with self._lock:
                            self.speech.append(" ".join(match.group(1).split()))
                        utterance = None

    @staticmethod
    def _read(path):
        try:
            with open(path) as file:
                return file.read()
        except OSError as error:
            return f"({error})"

    # -- listening -----------------------------------------------------------------------
    def engine_heard(self):
        """What speech-dispatcher passed on to its speech engine, a line each, as
        (language, voice, text); a text's lines after its first have neither."""
        try:
            with open(self._path("spoken.txt"), errors="replace") as file:
                lines = file.read().splitlines()
        except FileNotFoundError:
            return []
        heard = []
        for line in lines:
            parts = line.split("\t", 2)
            language, voice, text = parts if len(parts) == 3 else (None, None, line)
            heard.append((language, voice, " ".join(text.split())))
        return heard

    def mark(self):
        with self._lock:
            return len(self.speech)

    def said(self, start):
        with self._lock:
            return self.speech[start:]

    def wait_said(self, wanted, what, start, timeout=20):
        """Waits until an utterance since start fulfils wanted, and returns it."""
        def probe():
            return next((text for text in self.said(start) if wanted(text)), None)
        if self.orca is not None and self.orca.poll() is not None:
            raise RuntimeError(f"Orca ended with {self.orca.returncode}")
        return wait_for(probe, what, timeout=timeout, report=lambda: f"Orca said since: {self.said(start)}")

    def quiet(self, start, seconds=1.0):
        """What was said since start, once Orca has been silent for a while."""
        last, since = self.mark(), time.monotonic()
        while time.monotonic() - since < seconds:
            time.sleep(0.05)
            now = self.mark()
            if now != last:
                last, since = now, time.monotonic()
        return self.said(start)

    def close(self):
        if self.orca is not None:
            stop(self.orca)
            os.close(self._terminal)
            self._reader.join(5)
            os.close(self._pty)
        if self.speechd is not None:
            stop(self.speechd)
            self.speechd_log.close()
        shutil.rmtree(self.home, ignore_errors=True)
