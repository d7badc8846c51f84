# Copyright (c) 2026 The Chromaquiz developers
# SPDX-License-Identifier: MIT
"""Tests that share one X session of sessions.py: started for their class, and ended after
its last test or as soon as the rest of the class's set-up fails."""

import unittest

from sessions import XSession


class XSessionTest(unittest.TestCase):
    session = None

    @classmethod
    def setUpClass(cls):
        cls.session = XSession()
        cls.addClassCleanup(cls.session.close)
