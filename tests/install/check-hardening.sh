#!/usr/bin/env bash
# Copyright (c) 2026 The Chromaquiz developers
# SPDX-License-Identifier: MIT
# The program carries the hardening every build gets: the packaged one, where Debian's
# flags would add what the project's own lacked, and the one of the build tree that
# make run plays, which has only the project's. Fortify and control-flow
# protection are not asked: the only fortifiable calls sit in the C++ library's inline
# code, and Debian 12's start files lack the control-flow marking. Branch protection is
# AArch64's own, asked only there (by the hardening-check versions that know it).
# Usage: check-hardening.sh PACKAGE_DIR | PROGRAM
set -euo pipefail
command -v hardening-check >/dev/null || { echo "hardening-check is not installed: skipped"; exit 77; }
if [ -d "$1" ]; then
    deb=$(ls "$1"/chromaquiz_*.deb)
    scratch=$(mktemp -d)
    trap 'rm -rf "$scratch"' EXIT
    dpkg-deb -x "$deb" "$scratch"
    program=$scratch/usr/games/chromaquiz
else
    program=$1
fi
options=(--nofortify --nocfprotection)
usage=$("$(dirname "$0")/../support/untranslated" hardening-check --help 2>&1 || true)
if [ "$(dpkg --print-architecture)" != arm64 ] && grep -q -- --nobranchprotection <<<"$usage"; then
    options+=(--nobranchprotection)
fi
hardening-check "${options[@]}" "$program"
