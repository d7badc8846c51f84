#!/usr/bin/env bash
# Copyright (c) 2026 The Chromaquiz developers
# SPDX-License-Identifier: MIT
# The resources built into the program (translations and icons) are the same bytes when
# their files are made at another time: the files' times must stay out of them. Each is
# built once, then again with its files a year newer and rcc under a clock a year on,
# without SOURCE_DATE_EPOCH, which would hide a resource format that stores the times.
# Skipped (status 77) where ninja or faketime is missing. Usage: SOURCE_DIR
set -euo pipefail
source=$1
for tool in ninja faketime; do
    command -v $tool >/dev/null || { echo "$tool is not installed: skipped"; exit 77; }
done
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
unset SOURCE_DATE_EPOCH QT_RCC_SOURCE_DATE_OVERRIDE

cmake -S "$source" -B "$scratch/build" -G Ninja -DBUILD_TESTING=OFF >"$scratch/log" 2>&1 || { cat "$scratch/log"; exit 1; }
# rcc's output: ui/.rcc/ on Qt 6.4, ui/.qt/rcc/ on later Qt.
mapfile -t resources < <(ninja -C "$scratch/build" -t targets all | sed -n 's/^\(ui\/[^:]*\/qrc_[^:/]*\.cpp\):.*/\1/p')
[ ${#resources[@]} -ge 2 ] || { echo "no resources found among the build's targets"; exit 1; }
ninja -C "$scratch/build" "${resources[@]}" >>"$scratch/log" 2>&1 || { cat "$scratch/log"; exit 1; }
mkdir "$scratch/first"
for resource in "${resources[@]}"; do cp "$scratch/build/$resource" "$scratch/first/"; done

# What the resources hold, made a year later.
find "$scratch/build/ui" -maxdepth 2 \( -name '*.qm' -o -name '*.png' \) -exec touch -d '+400 days' {} +
faketime -f '+400d' ninja -C "$scratch/build" "${resources[@]}" >>"$scratch/log" 2>&1 || { cat "$scratch/log"; exit 1; }
status=0
for resource in "${resources[@]}"; do
    if cmp -s "$scratch/first/${resource##*/}" "$scratch/build/$resource"; then
        echo "${resource##*/}: the same"
    else
        echo "${resource##*/}: differs when its files are made at another time"
        status=1
    fi
done
exit $status
