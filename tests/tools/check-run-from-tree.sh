#!/usr/bin/env bash
# Copyright (c) 2026 The Chromaquiz developers
# SPDX-License-Identifier: MIT
# `make run`'s desktop entry: in the user's data folder, the source tree's entry but for Exec,
# which runs the build's program even from a path that needs quoting, with the icon beside it,
# and both named in the output with the way to remove them. Its own copies from an earlier run
# it replaces; an entry and icon it did not write (an installed game's) it leaves as they
# are, says so in one line and plays anyway. Where it has no data folder to write into (no
# HOME, HOME a file) it plays anyway too, saying why in one line.
# Usage: check-run-from-tree.sh SOURCE_DIR PROGRAM
set -euo pipefail
source=$1 program=$2
id=io.chromaquiz.Chromaquiz
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
builds=("$tmp/build \$\"\`dir" "$tmp/other build")
for build in "${builds[@]}"; do
    mkdir -p "$build/ui"
    cp "$program" "$build/ui/chromaquiz"
done

fail() { echo "$case: $*"; exit 1; }
# The environment of the run: the data folder, or what stands in for HOME.
environment=()
play() { output=$(env "${environment[@]}" "$source/tools/run-from-tree" "$1" --version 2>&1) || fail "status $?: $output"; }

# The program as the desktop entry format reads Exec: string escapes first, then the
# quoted argument's own.
exec_in() {
    python3 - "$1" <<'PY'
import re, sys
for line in open(sys.argv[1], encoding="utf-8"):
    if line.startswith("Exec="):
        value = re.sub(r"\\(.)", lambda m: {"s": " ", "n": "\n", "t": "\t", "r": "\r"}.get(m[1], m[1] if m[1] == "\\" else "\\" + m[1]), line[5:].rstrip("\n"))
        match = re.fullmatch(r'"((?:[^"\\]|\\["`$\\])*)"(?: .*)?', value)
        print(re.sub(r'\\(["`$\\])', r"\1", match[1]) if match else "(unquoted) " + value)
PY
}

# Both files are make run's, for the program of BUILD, and named with the way to remove them.
expect_written() {
    local build=$1
    for file in "$entry" "$icon"; do
        grep -qF "$file" <<<"$output" || fail "the output does not name $file: $output"
    done
    grep -qF "rm '$icon' '$entry'" <<<"$output" || fail "the output does not say how to remove them: $output"
    # Its mark aside, the icon is the source's.
    cmp <(grep -v '^<!-- Written by make run' "$icon") "$source/desktop/$id.svg" || fail "the icon is not the source's"
    desktop-file-validate "$entry" || fail "the entry is not valid"
    diff <(grep -v '^Exec=' "$source/desktop/$id.desktop") <(grep -v -e '^Exec=' -e '^# Written by make run' "$entry") ||
        fail "the entry differs from the source's beyond Exec"
    [ "$(exec_in "$entry")" = "$build/ui/chromaquiz" ] || fail "Exec runs $(exec_in "$entry"), not $build/ui/chromaquiz"
}

# Both files are as an install left them: untouched, named in one line, not to be removed.
expect_left() {
    cmp "$entry" "$tmp/installed.desktop" || fail "the installed entry was overwritten"
    cmp "$icon" "$source/desktop/$id.svg" || fail "the installed icon was overwritten"
    { [ "$(grep -cF "$entry" <<<"$output")" = 1 ] && grep -F "$entry" <<<"$output" | grep -qF "$icon"; } ||
        fail "no one line names both files it left: $output"
    ! grep -q "^remove them" <<<"$output" || fail "the output says to remove what it did not write: $output"
}

# No data folder at all: one line says why, no line claims a file, and nothing was
# written by this run, neither in the test's folder nor beside the tools, where a
# data folder made of an empty HOME would land.
expect_unwritten() {
    [ "$(grep -c "No desktop entry written" <<<"$output")" = 1 ] || fail "no one line says why nothing was written: $output"
    ! grep -q "named on the desktop by" <<<"$output" || fail "the output claims files it did not write: $output"
    local made
    made=$(find "$tmp" "$source"/.local -newer "$tmp/started" -name "$id.*" 2>/dev/null || true)
    [ -z "$made" ] || fail "written after all: $made"
}

# What the data folder holds before the run: nothing, make run's own copies from another
# build, or what `make install prefix=~/.local` puts there; or no HOME, or HOME a file.
sed 's/^Exec=.*/Exec=chromaquiz/' "$source/desktop/$id.desktop" >"$tmp/installed.desktop"
before() {
    case $1 in
        nothing) ;;
        no-home) environment=(-u HOME -u XDG_DATA_HOME) ;;
        home-a-file)
            touch "$tmp/home-a-file"
            environment=(-u XDG_DATA_HOME HOME="$tmp/home-a-file")
            ;;
        data-a-file)
            touch "$tmp/data-a-file"
            environment=(XDG_DATA_HOME="$tmp/data-a-file")
            ;;
        own) play "${builds[1]}" ;;
        installed)
            mkdir -p "$(dirname "$entry")" "$(dirname "$icon")"
            cp "$tmp/installed.desktop" "$entry"
            cp "$source/desktop/$id.svg" "$icon"
            ;;
    esac
}

# name | the data folder before | what must follow the run of the first build
cases=(
    "an empty data folder|nothing|written"
    "its own copies from an earlier run of another build|own|written"
    "an installed entry and icon|installed|left"
    "no HOME and no XDG_DATA_HOME|no-home|unwritten"
    "HOME a file|home-a-file|unwritten"
    "XDG_DATA_HOME a file|data-a-file|unwritten"
)
for row in "${cases[@]}"; do
    IFS='|' read -r case state expected <<<"$row"
    data=$tmp/data-$state
    entry=$data/applications/$id.desktop
    icon=$data/icons/hicolor/scalable/apps/$id.svg
    environment=(XDG_DATA_HOME="$data")
    before "$state"
    touch "$tmp/started"
    play "${builds[0]}"
    grep -qx "chromaquiz .*" <<<"$output" || fail "the program did not run: $output"
    "expect_$expected" "${builds[0]}"
    echo "$case: as it should be"
done
