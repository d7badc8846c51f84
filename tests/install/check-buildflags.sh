#!/usr/bin/env bash
# Copyright (c) 2026 The Chromaquiz developers
# SPDX-License-Identifier: MIT
# A Debian build passes dpkg-buildflags' flags in the environment, preprocessor flags
# folded into the compiler's as debhelper does for CMake. Those that the project sets
# itself, fortify among them, must not be defined twice: the build configures and builds
# with every warning an error. It builds with DEB_BUILD_OPTIONS' parallel=N jobs, else
# one a processor. Usage: check-buildflags.sh SOURCE_DIR
set -euo pipefail
source=$1
command -v dpkg-buildflags >/dev/null || { echo "dpkg-buildflags is not installed: skipped"; exit 77; }
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

jobs=$("$source/tools/jobs")
eval "$(dpkg-buildflags --export=sh)"
# shellcheck disable=SC2153  # set by dpkg-buildflags' export above
export CXXFLAGS="$CXXFLAGS $CPPFLAGS"
echo "CXXFLAGS=$CXXFLAGS"
echo "LDFLAGS=$LDFLAGS"
echo "jobs: $jobs"
# The program alone, tests switched off as in a package build without checks: then
# GoogleTest may not even be looked for.
cmake -S "$source" -B "$scratch" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_COMPILE_WARNING_AS_ERROR=ON \
    -DBUILD_TESTING=OFF -DCMAKE_DISABLE_FIND_PACKAGE_GTest=ON --no-warn-unused-cli \
    >"$scratch/log" 2>&1 || { cat "$scratch/log"; exit 1; }
# Its own jobs, not a share of those of a make it runs under, which would say so in a warning.
env -u MAKEFLAGS -u MFLAGS -u MAKELEVEL cmake --build "$scratch" --target chromaquiz --parallel "$jobs" >>"$scratch/log" 2>&1 || { cat "$scratch/log"; exit 1; }
if grep -i "warning" "$scratch/log"; then
    echo "the build with Debian's flags warns"
    exit 1
fi
echo "built with Debian's flags, no warning"
