#!/usr/bin/env bash
# Copyright (c) 2026 The Chromaquiz developers
# SPDX-License-Identifier: MIT
# The manual page renders without a warning from man or groff, and describes every
# option and key that the program's own --help lists. Usage: check-manpage.sh PAGE PROGRAM
set -euo pipefail
page=$1 program=$2
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

untranslated=$(dirname "$0")/../support/untranslated
# man renders this page in well under a second; it has been seen to hang (under faketime).
rendered=0
MANWIDTH=80 timeout 30 "$untranslated" man --warnings -E UTF-8 -l "$page" >"$scratch/page" 2>"$scratch/warnings" ||
    rendered=$?
[ $rendered -ne 124 ] || { echo "man did not render $page within 30 s"; exit 1; }
if [ $rendered -ne 0 ] || [ -s "$scratch/warnings" ]; then
    echo "man (status $rendered) warns about $page:"
    cat "$scratch/warnings"
    exit 1
fi
for section in NAME SYNOPSIS DESCRIPTION OPTIONS "EXIT STATUS" FILES; do
    grep -q "^$section$" "$scratch/page" || { echo "the manual page has no $section section"; exit 1; }
done
mapfile -t options < <(env -u DISPLAY -u WAYLAND_DISPLAY timeout 10 "$program" --help | grep -oE '^ +(-[a-z], )?--[a-z-]+' |
                       tr -d ' ' | tr ',' '\n')
[ ${#options[@]} -gt 0 ] || { echo "--help lists no option"; exit 1; }
options_section=$(sed -n '/^OPTIONS$/,/^[A-Z]/p' "$scratch/page")
for option in "${options[@]}"; do
    grep -qe "$option" <<<"$options_section" || { echo "the manual page does not describe $option"; exit 1; }
done
# The keys the help names are the manual's too.
mapfile -t keys < <(env -u DISPLAY -u WAYLAND_DISPLAY timeout 10 "$program" --help |
                    grep -oE '(\<(Ctrl|Alt|Shift)\+[A-Z]\>)|(\<F[0-9]{1,2}\>)' | sort -u)
description=$(sed -n '/^DESCRIPTION$/,/^OPTIONS$/p' "$scratch/page")
for key in "${keys[@]}"; do
    grep -qwF -e "$key" <<<"$description" || { echo "the manual page does not describe the key $key"; exit 1; }
done
echo "manual page ok: renders cleanly, describes ${options[*]} and the keys ${keys[*]}"
