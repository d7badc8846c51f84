#!/usr/bin/env bash
# Copyright (c) 2026 The Chromaquiz developers
# SPDX-License-Identifier: MIT
# `make run`'s desktop entry: in the user's data folder, the source tree's entry but for Exec,
# which runs the build's program even from a path that needs quoting, with the icon beside it,
# and both named in the output with the way to remove them.
# Usage: check-run-from-tree.sh SOURCE_DIR PROGRAM
set -euo pipefail
source=$1 program=$2
id=io.chromaquiz.Chromaquiz
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
build="$tmp/build \$\"\`dir"
mkdir -p "$build/ui"
cp "$program" "$build/ui/chromaquiz"
data=$tmp/data
output=$(XDG_DATA_HOME=$data "$source/tools/run-from-tree" "$build" --version)
entry=$data/applications/$id.desktop
icon=$data/icons/hicolor/scalable/apps/$id.svg

grep -qx "chromaquiz .*" <<<"$output" || { echo "the program did not run: $output"; exit 1; }
for file in "$entry" "$icon"; do
    grep -qF "$file" <<<"$output" || { echo "the output does not name $file: $output"; exit 1; }
done
grep -qF "rm '$entry' '$icon'" <<<"$output" || { echo "the output does not say how to remove them: $output"; exit 1; }
cmp "$icon" "$source/desktop/$id.svg"
desktop-file-validate "$entry"
diff <(grep -v '^Exec=' "$source/desktop/$id.desktop") <(grep -v '^Exec=' "$entry")
# The program as the desktop entry format reads Exec: string escapes first, then the
# quoted argument's own.
exec_line=$(python3 - "$entry" <<'PY'
import re, sys
for line in open(sys.argv[1], encoding="utf-8"):
    if line.startswith("Exec="):
        value = re.sub(r"\\(.)", lambda m: {"s": " ", "n": "\n", "t": "\t", "r": "\r"}.get(m[1], m[1] if m[1] == "\\" else "\\" + m[1]), line[5:].rstrip("\n"))
        match = re.fullmatch(r'"((?:[^"\\]|\\["`$\\])*)"(?: .*)?', value)
        print(re.sub(r'\\(["`$\\])', r"\1", match[1]) if match else "(unquoted) " + value)
PY
)
[ "$exec_line" = "$build/ui/chromaquiz" ] || { echo "Exec runs $exec_line, not $build/ui/chromaquiz"; exit 1; }
echo "run-from-tree names the build's program to the desktop"
