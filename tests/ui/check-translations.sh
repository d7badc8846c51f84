#!/usr/bin/env bash
# Copyright (c) 2026 The Chromaquiz developers
# SPDX-License-Identifier: MIT
# Every translation is complete and up to date: lupdate, run on a copy of each .ts file
# against the sources, finds no text without its translation and none the sources dropped.
# Usage: check-translations.sh LUPDATE SOURCE_DIR
set -euo pipefail
lupdate=$1 source=$2
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

status=0
for ts in "$source"/ui/translations/*.ts; do
    copy="$scratch/${ts##*/}"
    cp "$ts" "$copy"
    "$lupdate" -silent -locations none "$source/ui" -ts "$copy" 2>"$scratch/said"
    # lupdate leaves alone a translation in a language it knows no plural rules for (Central
    # Kurdish): that one is checked under English's rules, which finds the same entries.
    if grep -q "language is not recognized" "$scratch/said"; then
        sed -i -E '0,/<TS /s/ language="[^"]*"/ language="en"/' "$copy"
        "$lupdate" -silent -locations none "$source/ui" -ts "$copy"
    else
        cat "$scratch/said" >&2
    fi
    if grep -q -E 'type="(unfinished|vanished|obsolete)"' "$copy"; then
        echo "${ts##*/} is not complete; run: cmake --build build --target update_translations"
        grep -B 2 -E 'type="(unfinished|vanished|obsolete)"' "$copy" | grep '<source>'
        status=1
    fi
done
[ $status -eq 0 ] && echo "translations complete"
exit $status
