#!/usr/bin/env bash
# Copyright (c) 2026 The Chromaquiz developers
# SPDX-License-Identifier: MIT
# Debian's own checks of the package, pedantic: no error and no warning may remain; any
# other tag is shown. Skipped (status 77) where lintian is not installed.
# Usage: check-lintian.sh PACKAGE_DIR
set -euo pipefail
command -v lintian >/dev/null || { echo "lintian is not installed: skipped"; exit 77; }
deb=$(ls "$1"/chromaquiz_*.deb)
lintian --version
# Root is told that lintian is better run as an ordinary user; the checks are the same.
"$(dirname "$0")/../support/untranslated" lintian --pedantic --display-info --fail-on error,warning "$deb" 2> >(grep -v "root privileges" >&2)
echo "lintian: no error and no warning"
