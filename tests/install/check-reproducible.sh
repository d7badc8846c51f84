#!/usr/bin/env bash
# Copyright (c) 2026 The Chromaquiz developers
# SPDX-License-Identifier: MIT
# `make package` in two fresh clones of the last commit, in folders of different names
# and depths, must give byte-identical packages: nothing of the folder or of the time of
# the build may reach them. Skipped (status 77) outside a git checkout.
# Usage: check-reproducible.sh SOURCE_DIR
set -euo pipefail
source=$1
git -C "$source" rev-parse --verify -q HEAD >/dev/null ||
    { echo "$source is not a git checkout with a commit: skipped"; exit 77; }
[ -z "$(git -C "$source" status --porcelain --untracked-files=no)" ] ||
    echo "note: uncommitted changes are not part of this check; it builds $(git -C "$source" rev-parse --short HEAD)"
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

# The two builds run side by side, each with half of the processors (or of
# DEB_BUILD_OPTIONS' parallel=N); the second starts two seconds later, so that a time of
# the build, kept to the second, differs between them.
jobs=$(nproc)
[[ " ${DEB_BUILD_OPTIONS:-} " =~ \ parallel=([0-9]+)\  ]] && jobs=${BASH_REMATCH[1]}
jobs=$(( (jobs + 1) / 2 ))
package() {
    git clone -q "$source" "$1"
    env -u SOURCE_DATE_EPOCH -u MAKEFLAGS -u MFLAGS -u MAKELEVEL make -C "$1" package JOBS=$jobs >"$1.log" 2>&1 || { cat "$1.log"; return 1; }
}
package "$scratch/a/chromaquiz" &
first=$!
sleep 2
package "$scratch/second/build-place/chromaquiz" &
second=$!
wait $first
wait $second

one=$(ls "$scratch"/a/chromaquiz/build/chromaquiz_*.deb)
two=$(ls "$scratch"/second/build-place/chromaquiz/build/chromaquiz_*.deb)
sha256sum "$one" "$two" | sed "s|$scratch/||"
if ! cmp -s "$one" "$two"; then
    echo "the two packages differ:"
    diff <(dpkg-deb -c "$one") <(dpkg-deb -c "$two") || true
    for member in control.tar.gz data.tar.xz; do
        cmp -s <(ar p "$one" $member) <(ar p "$two" $member) || echo "  $member differs"
    done
    exit 1
fi
echo "the packages are identical"
