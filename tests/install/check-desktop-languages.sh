#!/usr/bin/env bash
# Copyright (c) 2026 The Chromaquiz developers
# SPDX-License-Identifier: MIT
# The desktop entry and the metainfo speak every language the game speaks: each of their
# translatable texts in each language of ui/translations.
# Usage: check-desktop-languages.sh SOURCE_DIR APP_ID
set -euo pipefail
source=$1 id=$2
desktop="$source/desktop/$id.desktop"
metainfo="$source/desktop/$id.metainfo.xml.in"

status=0
for ts in "$source"/ui/translations/chromaquiz_*.ts; do
    language=${ts##*/chromaquiz_}
    language=${language%.ts}
    for key in Name GenericName Comment Keywords; do
        grep -q "^$key\[$language\]=." "$desktop" || { echo "desktop entry lacks ${key}[$language]"; status=1; }
    done
    # Each element once per English one: the component's name and summary, the
    # description's paragraphs and the screenshot's caption (not the developer's name).
    python3 - "$metainfo" "$language" <<'PY' || status=1
import sys
import xml.etree.ElementTree as tree
root = tree.parse(sys.argv[1]).getroot()
lang = "{http://www.w3.org/XML/1998/namespace}lang"
status = 0
for path in ["name", "summary", "description/p", "screenshots/screenshot/caption"]:
    found = root.findall(path)
    english = sum(lang not in e.attrib for e in found)
    translated = sum(e.get(lang) == sys.argv[2] for e in found)
    if english != translated:
        print(f"metainfo has {translated} of {english} <{path}> in {sys.argv[2]}")
        status = 1
sys.exit(status)
PY
done
[ $status -eq 0 ] && echo "desktop entry and metainfo in every language"
exit $status
