# Copyright (c) 2026 The Chromaquiz developers
# SPDX-License-Identifier: MIT
"""tools/ensure-packages against a fake apt, and the Makefile's package step on a system
without apt. Usage: python3 test_ensure_packages.py SOURCE_DIR"""

import os
import shutil
import subprocess
import sys
import tempfile
import unittest

SOURCE = None

# Each fake records its command line, one line a call, and answers from FAKE_INSTALLED
# and FAKE_ARCHIVE (names separated by spaces).
FAKES = {
    "dpkg-query": r"""
package=${!#}
case " $FAKE_INSTALLED " in *" $package "*) printf 'install ok installed' ;; *) exit 1 ;; esac
""",
    "apt-cache": r"""
echo "apt-cache $*" >>"$FAKE_LOG"
package=${!#}
case " $FAKE_ARCHIVE " in *" $package "*) echo "Package: $package" ;; *) exit 100 ;; esac
""",
    "apt-get": r"""
echo "apt-get $*" >>"$FAKE_LOG"
[ "$1" = update ] && exit 0
for package in "${@:5}"; do
    case " $FAKE_ARCHIVE " in *" $package "*) ;; *) echo "E: Unable to locate package $package" >&2; exit 100 ;; esac
done
""",
    "sudo": r"""
echo "sudo" >>"$FAKE_LOG"
exec "$@"
""",
    "id": r"""
echo "$FAKE_UID"
""",
}


def outside_a_package_build():
    """The environment without the variable that marks a Debian package build, so that the
    tests see what a user's run does also when they run inside one."""
    return {name: value for name, value in os.environ.items() if name != "DEB_RULES_REQUIRES_ROOT"}


def write_fakes(folder):
    for name, body in FAKES.items():
        path = os.path.join(folder, name)
        with open(path, "w") as script:
            script.write("#!/bin/bash\n" + body)
        os.chmod(path, 0o755)


class WithApt(unittest.TestCase):
    def setUp(self):
        self.folder = tempfile.mkdtemp(prefix="test-ensure-")
        self.addCleanup(shutil.rmtree, self.folder)
        write_fakes(self.folder)
        self.log = os.path.join(self.folder, "calls")

    def ensure(self, entries, installed=(), archive=(), uid=0, extra_env=None):
        env = outside_a_package_build()
        env.update(PATH=f"{self.folder}:{os.environ['PATH']}", FAKE_LOG=self.log,
                   FAKE_INSTALLED=" ".join(installed), FAKE_ARCHIVE=" ".join(archive), FAKE_UID=str(uid),
                   **(extra_env or {}))
        result = subprocess.run([os.path.join(SOURCE, "tools", "ensure-packages"), *entries], env=env,
                                capture_output=True, text=True, timeout=30)
        calls = []
        if os.path.exists(self.log):
            with open(self.log) as log:
                calls = log.read().splitlines()
        installs = [call.split()[5:] for call in calls if call.startswith("apt-get install")]
        return result, calls, installs

    def test_installs_the_name_the_release_has(self):
        cases = [
            # name, entries, installed, archive, what is installed
            ("renamed on the newer release", ["libfoo1t64|libfoo1"], [], ["libfoo1t64"], [["libfoo1t64"]]),
            ("old name on the older release", ["libfoo1t64|libfoo1"], [], ["libfoo1"], [["libfoo1"]]),
            ("either name installed already", ["libfoo1t64|libfoo1"], ["libfoo1"], ["libfoo1t64"], []),
            ("only the missing ones", ["cmake", "make", "libbar2t64|libbar2"], ["make"],
             ["cmake", "make", "libbar2"], [["cmake", "libbar2"]]),
            ("nothing missing", ["cmake", "make"], ["cmake", "make"], [], []),
        ]
        for name, entries, installed, archive, expected in cases:
            with self.subTest(name):
                if os.path.exists(self.log):
                    os.remove(self.log)
                result, _, installs = self.ensure(entries, installed, archive)
                self.assertEqual(result.returncode, 0, result.stderr)
                self.assertEqual(installs, expected)

    def test_an_ordinary_user_installs_through_sudo_and_root_without(self):
        _, calls, _ = self.ensure(["cmake"], archive=["cmake"], uid=1000)
        self.assertEqual(calls[-2:], ["sudo", "apt-get install -y -q --no-install-recommends cmake"])
        os.remove(self.log)
        _, calls, _ = self.ensure(["cmake"], archive=["cmake"], uid=0)
        self.assertNotIn("sudo", calls)

    def test_a_debian_package_build_installs_nothing(self):
        # dpkg-buildpackage sets this for debian/rules; its build root is offline.
        for uid in (0, 1000):
            with self.subTest(uid=uid):
                result, calls, _ = self.ensure(["cmake"], archive=["cmake"], uid=uid,
                                               extra_env={"DEB_RULES_REQUIRES_ROOT": "no"})
                self.assertEqual(result.returncode, 0, result.stderr)
                self.assertEqual([call for call in calls if call.startswith("apt")], [])

    def test_a_name_no_release_has_fails_with_apts_own_words(self):
        result, calls, installs = self.ensure(["libfoo1t64|libfoo1"], archive=[])
        self.assertNotEqual(result.returncode, 0)
        self.assertIn("apt-get update -q", calls, "a stale package list was not refreshed first")
        self.assertEqual(installs[-1], ["libfoo1t64"])
        self.assertIn("Unable to locate package libfoo1t64", result.stderr)


class WithoutApt(unittest.TestCase):
    def test_the_package_step_says_what_is_needed_and_goes_on(self):
        # A PATH with make and a shell but no dpkg-query and no apt-get, as on Fedora or Arch.
        folder = tempfile.mkdtemp(prefix="test-noapt-")
        self.addCleanup(shutil.rmtree, folder)
        for tool in ("make", "bash", "sh"):
            os.symlink(shutil.which(tool), os.path.join(folder, tool))
        for target in ("deps-run", "deps-test"):
            with self.subTest(target):
                result = subprocess.run(["make", "--no-print-directory", "-C", SOURCE, target],
                                        env=dict(outside_a_package_build(), PATH=folder), capture_output=True,
                                        text=True, timeout=30)
                self.assertEqual(result.returncode, 0, result.stderr)
                for needed in ("Qt 6.4 or newer", "CMake 3.25 or newer", "C++20 compiler", "GoogleTest"):
                    self.assertIn(needed, result.stderr)
                if target == "deps-test":
                    for tool in ("Xvfb", "xdotool", "openbox", "weston", "AT-SPI", "appstreamcli"):
                        self.assertIn(tool, result.stderr)


class WhichTargetsInstall(unittest.TestCase):
    def test_only_the_set_up_commands_install(self):
        # What make would run, not run: a packager's make, make install and make dist take
        # what is there; the README's commands bring what is missing.
        cases = [("all", False), ("install", False), ("dist", False), ("run", True), ("test", True)]
        for target, installs in cases:
            with self.subTest(target):
                result = subprocess.run(["make", "--no-print-directory", "-n", "-C", SOURCE, target],
                                        env=outside_a_package_build(),
                                        capture_output=True, text=True, timeout=30)
                self.assertEqual(result.returncode, 0, result.stderr)
                self.assertEqual("tools/ensure-packages" in result.stdout, installs, result.stdout)


    def test_install_goes_to_usr_only_in_a_debian_package_build(self):
        # debhelper passes DESTDIR alone; /usr/local is not a package's to fill.
        cases = [("a user's make install", {}, "/usr/local"),
                 ("a Debian package build", {"DEB_RULES_REQUIRES_ROOT": "no"}, "/usr")]
        for name, extra, prefix in cases:
            with self.subTest(name):
                result = subprocess.run(["make", "--no-print-directory", "-n", "-C", SOURCE, "install"],
                                        env=dict(outside_a_package_build(), **extra), capture_output=True,
                                        text=True, timeout=30)
                self.assertEqual(result.returncode, 0, result.stderr)
                self.assertIn(f"-DCMAKE_INSTALL_PREFIX={prefix} ", result.stdout)


if __name__ == "__main__":
    SOURCE = sys.argv.pop(1)
    unittest.main(verbosity=2)
