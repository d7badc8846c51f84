#!/usr/bin/env bash
# Copyright (c) 2026 The Chromaquiz developers
# SPDX-License-Identifier: MIT
# The Debian package built twice by Debian's reprotest from the tree tools/package
# prepared, the second time in another folder, a year and more later by the clock, in
# another time zone, locale, umask, home, search path and environment, on another kernel
# name and without address randomisation: the packages must be byte-identical. Skipped
# (status 77) where reprotest or faketime is not installed. It builds with DEB_BUILD_OPTIONS'
# parallel=N jobs, else one a processor.
# Usage: check-reproducible.sh PREPARED_TREE
set -euo pipefail
tree=$1
for tool in reprotest faketime; do
    command -v $tool >/dev/null || { echo "$tool is not installed: skipped"; exit 77; }
done
# The variations that need neither root nor a file system of their own.
variations=-all,+build_path,+time,+timezone,+locales,+umask,+home,+exec_path,+environment,+kernel,+aslr
diff_options=(--no-diffoscope)
command -v diffoscope >/dev/null && diff_options=()

jobs=$("$tree/tools/jobs")
log=$(mktemp)
trap 'rm -f "$log"' EXIT
# Its own jobs, not a share of those of a make it runs under.
if ! env -u SOURCE_DATE_EPOCH -u MAKEFLAGS -u MFLAGS -u MAKELEVEL DEB_BUILD_OPTIONS="nocheck parallel=$jobs" \
    reprotest "${diff_options[@]}" --variations="$variations" \
    -c "dpkg-buildpackage -b -us -uc -Pnocheck" "$tree" '../chromaquiz_*.deb' -- null >"$log" 2>&1; then
    # Where the packages differ, if they were built; else how the build ended.
    if grep -q '^--- .*/control$' "$log"; then sed -n '/^--- .*\/control$/,$p' "$log"; else tail -n 80 "$log"; fi
    echo "the two packages differ, or a build failed"
    exit 1
fi
sed -n '/^Reproduction successful/,$p' "$log"
echo "the packages are identical"
