# Copyright (c) 2026 The Chromaquiz developers
# SPDX-License-Identifier: MIT
"""The Makefile under make -j: the packages a target needs are installed, once, before
anything is configured or built. Runs the Makefile in a scratch copy whose tools and
CMake are stand-ins that write what they do into one log; the installer takes a second,
so that a build started beside it shows in the log before the install ends.
Usage: python3 test_make_order.py SOURCE_DIR"""

import os
import shutil
import subprocess
import sys
import tempfile
import unittest

SOURCE = None

# The files of the tree that the Makefile reads to make its package lists.
READ = ["Makefile", "packaging/debian/control", "tools/control-packages", "tools/jobs"]

INSTALLER = """echo "install begins" >>"$LOG"
sleep 1
echo "install ends" >>"$LOG"
"""
RECORDER = """echo "$(basename "$0") $*" >>"$LOG"
"""
# tools/package prints the package it made, which the Makefile copies.
PACKAGER = RECORDER + """mkdir -p "$1" && touch "$1/chromaquiz.deb" && echo "$1/chromaquiz.deb"
"""
STAND_INS = {
    "tools/ensure-packages": INSTALLER,
    "tools/run-from-tree": RECORDER,
    "tools/lint": RECORDER,
    "tools/screenshot": RECORDER,
    "tools/package": PACKAGER,
    "tools/on-debian": RECORDER,
    "tools/debian-check": RECORDER,
    "bench/run": RECORDER,
    "bin/cmake": RECORDER,
    "bin/ctest": RECORDER,
    "bin/clang-format": RECORDER,
    "bin/git": RECORDER,
}


class UnderParallelMake(unittest.TestCase):
    def setUp(self):
        self.tree = tempfile.mkdtemp(prefix="test-make-order-")
        self.addCleanup(shutil.rmtree, self.tree)
        for path in READ:
            os.makedirs(os.path.dirname(os.path.join(self.tree, path)), exist_ok=True)
            shutil.copy2(os.path.join(SOURCE, path), os.path.join(self.tree, path))
        for path, body in STAND_INS.items():
            os.makedirs(os.path.dirname(os.path.join(self.tree, path)), exist_ok=True)
            with open(os.path.join(self.tree, path), "w") as script:
                script.write("#!/bin/sh\n" + body)
            os.chmod(os.path.join(self.tree, path), 0o755)

    def make(self, goals):
        log = os.path.join(self.tree, "log")
        if os.path.exists(log):
            os.remove(log)
        # As in a maintainer's environment that makes every make parallel.
        env = {name: value for name, value in os.environ.items() if name != "DEB_RULES_REQUIRES_ROOT"}
        env.update(PATH=f"{self.tree}/bin:{os.environ['PATH']}", LOG=log, MAKEFLAGS="-j4")
        result = subprocess.run(["make", "--no-print-directory", *goals], cwd=self.tree, env=env,
                                capture_output=True, text=True, timeout=60)
        self.assertEqual(result.returncode, 0, result.stdout + result.stderr)
        with open(log) as lines:
            return lines.read().splitlines()

    def test_the_install_ends_before_anything_else_begins(self):
        cases = [
            # goals, what must have run after the install
            (["run"], ["cmake", "run-from-tree"]),
            (["test"], ["cmake", "ctest"]),
            (["lint"], ["cmake", "lint"]),
            (["bench"], ["cmake", "run"]),
            (["screenshot"], ["cmake", "screenshot"]),
            (["test-asan"], ["cmake", "ctest"]),
            (["format-check"], ["clang-format"]),
            (["package"], ["package"]),
            (["debian-check"], ["debian-check"]),
            # Two installs at once would fight over dpkg's lock: one for both.
            (["test", "lint"], ["cmake", "ctest", "lint"]),
        ]
        for goals, ran in cases:
            with self.subTest(" ".join(goals)):
                log = self.make(goals)
                self.assertEqual(log[:2], ["install begins", "install ends"], log)
                self.assertNotIn("install begins", log[2:], log)
                self.assertLessEqual(set(ran), {line.split()[0] for line in log[2:]}, log)


if __name__ == "__main__":
    SOURCE = sys.argv.pop(1)
    unittest.main(verbosity=2)
