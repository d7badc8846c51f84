# Copyright (c) 2026 The Chromaquiz developers
# SPDX-License-Identifier: MIT
"""The pixels an X session's screen shows, read with ImageMagick, and how light they are."""

import re
import subprocess


def luminance(rgb):
    """The relative luminance of an 8-bit sRGB colour, 0 for black to 1 for white."""
    def channel(value):
        value /= 255
        return value / 12.92 if value <= 0.04045 else ((value + 0.055) / 1.055) ** 2.4
    r, g, b = (channel(v) for v in rgb)
    return 0.2126 * r + 0.7152 * g + 0.0722 * b


def contrast(a, b):
    la, lb = luminance(a), luminance(b)
    return (max(la, lb) + 0.05) / (min(la, lb) + 0.05)


class Screen:
    """The pixels of the whole screen, read once."""

    def __init__(self, session):
        ppm = subprocess.run(["import", "-window", "root", "-depth", "8", "ppm:-"], env=session.env,
                             capture_output=True, timeout=30, check=True).stdout
        header = re.match(rb"P6\s+(\d+)\s+(\d+)\s+255\s", ppm)
        self.width = int(header[1])
        self.pixels = ppm[header.end():]

    def at(self, x, y):
        offset = 3 * (y * self.width + x)
        return tuple(self.pixels[offset:offset + 3])
