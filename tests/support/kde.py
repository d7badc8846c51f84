# Copyright (c) 2026 The Chromaquiz developers
# SPDX-License-Identifier: MIT
"""KDE desktops for the game under test: a kdeglobals in a configuration folder of the
test's own, which Qt's KDE platform theme reads where the desktop says it is KDE's. The
dark one's is kde-dark/kdeglobals beside this file."""

import os
import shutil
import tempfile


class KdeSettings:
    """Configuration folders of their own, a kdeglobals in each, all removed on close."""

    def __init__(self):
        self.root = tempfile.mkdtemp(prefix="test-kde-")
        self.made = 0

    def use(self, env, kdeglobals):
        """Makes env a KDE desktop whose kdeglobals holds that text."""
        self.made += 1
        folder = os.path.join(self.root, str(self.made))
        os.makedirs(folder)
        with open(os.path.join(folder, "kdeglobals"), "w") as file:
            file.write(kdeglobals)
        env.update(XDG_CONFIG_HOME=folder, XDG_CURRENT_DESKTOP="KDE", KDE_SESSION_VERSION="5")

    def close(self):
        shutil.rmtree(self.root, ignore_errors=True)


def general_font(points):
    """The kdeglobals of a desktop whose general font is set to that size in points, or to
    none for None."""
    return "" if points is None else f"[General]\nfont=Noto Sans,{points},-1,5,50,0,0,0,0,0\n"
