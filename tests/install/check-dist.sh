#!/usr/bin/env bash
# Copyright (c) 2026 The Chromaquiz developers
# SPDX-License-Identifier: MIT
# The release tarball (tools/dist, `make dist`) of the last commit: made twice, a second
# apart, it is the same bytes; it holds exactly the files git tracks, under
# chromaquiz-VERSION/, each stamped with the commit's time. Skipped (status 77) outside
# a git checkout. Usage: check-dist.sh SOURCE_DIR VERSION
set -euo pipefail
source=$1 version=$2
git -C "$source" rev-parse --verify -q HEAD >/dev/null ||
    { echo "$source is not a git checkout with a commit: skipped"; exit 77; }
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

"$source/tools/dist" "$scratch/one" HEAD >/dev/null
sleep 1
"$source/tools/dist" "$scratch/two" HEAD >/dev/null
one=$scratch/one/chromaquiz-$version.tar.gz
cmp "$one" "$scratch/two/chromaquiz-$version.tar.gz" || { echo "two tarballs of one commit differ"; exit 1; }

diff <(git -C "$source" ls-tree -r --name-only HEAD | sed "s|^|chromaquiz-$version/|" | sort) \
     <(tar -tzf "$one" | grep -v '/$' | sort) || { echo "the tarball does not hold what git tracks"; exit 1; }
commit_time=$(git -C "$source" log -1 --format=%ct HEAD)
other_times=$(TZ=UTC0 tar --list --verbose --full-time -zf "$one" | awk '{ print $4 " " $5 }' | sort -u |
              grep -vx "$(TZ=UTC0 date -d "@$commit_time" '+%Y-%m-%d %H:%M:%S')" || true)
[ -z "$other_times" ] || { echo "files stamped with times other than the commit's: $other_times"; exit 1; }
echo "chromaquiz-$version.tar.gz: $(stat -c %s "$one") bytes, the same twice, stamped with the commit's time"
