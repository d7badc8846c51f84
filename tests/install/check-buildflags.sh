#!/usr/bin/env bash
# A Debian build passes dpkg-buildflags' flags in the environment, preprocessor flags
# folded into the compiler's as debhelper does for CMake. Those that the project sets
# itself, fortify among them, must not be defined twice: the build configures and builds
# with every warning an error. Usage: check-buildflags.sh SOURCE_DIR
set -euo pipefail
source=$1
command -v dpkg-buildflags >/dev/null || { echo "dpkg-buildflags is not installed: skipped"; exit 77; }
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

eval "$(dpkg-buildflags --export=sh)"
export CXXFLAGS="$CXXFLAGS $CPPFLAGS"
echo "CXXFLAGS=$CXXFLAGS"
echo "LDFLAGS=$LDFLAGS"
cmake -S "$source" -B "$scratch" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_COMPILE_WARNING_AS_ERROR=ON \
    >"$scratch/log" 2>&1 || { cat "$scratch/log"; exit 1; }
cmake --build "$scratch" --target chromaquiz --parallel "$(nproc)" >>"$scratch/log" 2>&1 || { cat "$scratch/log"; exit 1; }
if grep -i "warning" "$scratch/log"; then
    echo "the build with Debian's flags warns"
    exit 1
fi
echo "built with Debian's flags, no warning"
