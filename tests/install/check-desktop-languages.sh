#!/usr/bin/env bash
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
        grep -q "^$key\[$language\]=." "$desktop" || { echo "desktop entry lacks $key[$language]"; status=1; }
    done
    # Each element once per English one: name, summary, the description's paragraphs and
    # the screenshot's caption.
    for element in name summary p caption; do
        english=$(grep -c "<$element>" "$metainfo" || true)
        translated=$(grep -c "<$element xml:lang=\"$language\">" "$metainfo" || true)
        [ "$english" -eq "$translated" ] ||
            { echo "metainfo has $translated of $english <$element> in $language"; status=1; }
    done
done
[ $status -eq 0 ] && echo "desktop entry and metainfo in every language"
exit $status
