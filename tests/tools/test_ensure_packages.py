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
# and FAKE_ARCHIVE (names separated by spaces); the package lists are in FAKE_LISTS.
# apt-get satisfy takes each argument as apt does, the first alternative the archive has,
# and records what it installed.
FAKES = {
    "dpkg-query": r"""
package=${!#}
case " $FAKE_INSTALLED " in *" $package "*) printf 'install ok installed' ;; *) exit 1 ;; esac
""",
    "apt-config": r"""
echo "lists='$FAKE_LISTS/'"
""",
    "apt-get": r"""
echo "apt-get $*" >>"$FAKE_LOG"
[ "$1" = update ] && exit 0
chosen=()
for entry in "${@:5}"; do
    found=
    for package in ${entry//|/ }; do
        case " $FAKE_ARCHIVE " in *" $package "*) found=$package; break ;; esac
    done
    [ -n "$found" ] || { echo " satisfy:command-line : Depends: ${entry// |/ but it is not installable or}" \
        "but it is not installable" >&2; echo "E: Unable to correct problems" >&2; exit 100; }
    chosen+=("$found")
done
echo "installed: ${chosen[*]}" >>"$FAKE_LOG"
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
        self.lists = os.path.join(self.folder, "lists")
        os.mkdir(self.lists)
        open(os.path.join(self.lists, "deb.debian.org_debian_dists_bookworm_main_binary-amd64_Packages"), "w").close()

    def ensure(self, entries, installed=(), archive=(), uid=0, extra_env=None, output=None):
        """Runs tools/ensure-packages; with output, its output goes into the calls' log."""
        env = outside_a_package_build()
        env.update(PATH=f"{self.folder}:{os.environ['PATH']}", FAKE_LOG=self.log, FAKE_LISTS=self.lists,
                   FAKE_INSTALLED=" ".join(installed), FAKE_ARCHIVE=" ".join(archive), FAKE_UID=str(uid),
                   **(extra_env or {}))
        command = [os.path.join(SOURCE, "tools", "ensure-packages"), *entries]
        if output:
            with open(self.log, "a") as log:
                result = subprocess.run(command, env=env, stdout=log, stderr=subprocess.STDOUT, text=True,
                                        timeout=30)
        else:
            result = subprocess.run(command, env=env, capture_output=True, text=True, timeout=30)
        calls = []
        if os.path.exists(self.log):
            with open(self.log) as log:
                calls = log.read().splitlines()
        installs = [call.split()[1:] for call in calls if call.startswith("installed:")]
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
        self.assertEqual(calls[-3:-1], ["sudo", "apt-get satisfy -y -q --no-install-recommends cmake"])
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
        self.assertIn("apt-get satisfy -y -q --no-install-recommends libfoo1t64 | libfoo1", calls)
        self.assertEqual(installs, [])
        self.assertIn("libfoo1t64 but it is not installable", result.stderr)

    def test_it_says_what_is_missing_and_why_before_any_sudo(self):
        # A password prompt must not come unexplained, not even for the update of a fresh
        # machine's missing package lists.
        cases = [("with package lists", True), ("a fresh machine without package lists", False)]
        for name, lists in cases:
            with self.subTest(name):
                if os.path.exists(self.log):
                    os.remove(self.log)
                for listed in os.listdir(self.lists):
                    os.remove(os.path.join(self.lists, listed))
                if lists:
                    open(os.path.join(self.lists, "main_binary-amd64_Packages"), "w").close()
                result, calls, installs = self.ensure(["cmake", "libfoo1t64|libfoo1"], archive=["cmake", "libfoo1"],
                                                      uid=1000, output=True)
                self.assertEqual(result.returncode, 0, calls)
                self.assertEqual(installs, [["cmake", "libfoo1"]])
                self.assertIn("sudo", calls)
                said = [line for line in calls[:calls.index("sudo")] if "sudo" in line and "cmake" in line]
                self.assertTrue(said, f"no line names what is missing and sudo before the first sudo: {calls}")
                self.assertIn("libfoo1t64 | libfoo1", said[0])
                self.assertEqual("apt-get update -q" in calls, not lists, calls)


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
