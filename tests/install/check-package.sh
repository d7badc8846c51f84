#!/usr/bin/env bash
# Copyright (c) 2026 The Chromaquiz developers
# SPDX-License-Identifier: MIT
# Checks the Debian package's contents and fields, then unpacks it into a scratch folder,
# starts the unpacked program once under Xvfb and checks that its window carries the
# game's icon. It installs nothing, whoever runs it: installing, upgrading and removing
# are piuparts' and autopkgtest's, in a system of their own (make debian-check). The
# start is skipped (status 77) where Xvfb, xdotool or xprop is missing.
# Usage: check-package.sh PACKAGE_DIR APP_ID VERSION
set -euo pipefail
shopt -s extglob
packages=$1 id=$2 version=$3
here=$(cd "$(dirname "$0")" && pwd)
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

deb=$(ls "$packages"/chromaquiz_*.deb)
echo "package: $(basename "$deb"), $(stat -c %s "$deb") bytes"

contents=$("$here/../support/untranslated" dpkg-deb -c "$deb")
for file in ./usr/games/chromaquiz ./usr/share/applications/$id.desktop \
            ./usr/share/icons/hicolor/scalable/apps/$id.svg ./usr/share/metainfo/$id.metainfo.xml \
            ./usr/share/man/man6/chromaquiz.6.gz ./usr/share/doc/chromaquiz/copyright \
            ./usr/share/doc/chromaquiz/changelog.gz ./usr/share/doc/chromaquiz/changelog.Debian.gz; do
    grep -q " $file$" <<<"$contents" || { echo "the package lacks $file"; echo "$contents"; exit 1; }
done

field() { dpkg-deb -f "$deb" "$1"; }
echo "Depends: $(field Depends)"
echo "Recommends: $(field Recommends)"
# The upstream version, then the packaging's own revision.
[[ "$(field Version)" == "$version"-+([0-9]) ]] || { echo "package version $(field Version), not $version-N"; exit 1; }
for needed in libc6 libqt6widgets6 libstdc++6 fonts-liberation2; do
    grep -q "$needed" <<<"$(field Depends)" || { echo "Depends lacks $needed"; exit 1; }
done
grep -q qt6-wayland <<<"$(field Recommends)" || { echo "Recommends lacks qt6-wayland"; exit 1; }
# Faces for the scripts of the game's languages: Arabic, Persian, Hebrew and Georgian, then
# Han, kana and Hangul, then Devanagari, Bengali, Thai and Khmer.
for face in fonts-dejavu-core fonts-noto-cjk fonts-lohit-deva fonts-beng-extra fonts-thai-tlwg fonts-khmeros; do
    grep -q "$face" <<<"$(field Recommends)" || { echo "Recommends lacks $face"; exit 1; }
done
[ -n "$(field Maintainer)" ] && [ -n "$(field Description)" ] || { echo "no maintainer or description"; exit 1; }

grep -q " ./usr/bin/" <<<"$contents" && { echo "the package has a /usr/bin, not only /usr/games"; exit 1; }
doc() { dpkg-deb --fsys-tarfile "$deb" | tar -xO "./usr/share/doc/chromaquiz/$1" | gzip -dc | head -n 1; }
[[ "$(doc changelog.Debian.gz)" == "chromaquiz ($(field Version)) "* ]] ||
    { echo "the Debian changelog names another version: $(doc changelog.Debian.gz)"; exit 1; }
[[ "$(doc changelog.gz)" == "Chromaquiz $version "* ]] || { echo "the upstream changelog is not NEWS of $version"; exit 1; }

# Starts the program, waits for its window and its icon, then ends it by its process id.
starts() {
    "$1" &
    local game=$!
    local found=1 window
    if window=$(timeout 20 xdotool search --sync --onlyvisible --name '^Chromaquiz$'); then
        if "$here/../support/untranslated" xprop -id "${window%%$'\n'*}" _NET_WM_ICON | grep -q 'Icon (32 x 32)'; then
            found=0
        else
            echo "the window has no icon"
        fi
    fi
    kill "$game" 2>/dev/null || true
    wait "$game" 2>/dev/null || true
    return $found
}
export -f starts
export here

for tool in Xvfb xdotool xprop; do
    command -v $tool >/dev/null || { echo "$tool is not installed: the start is skipped"; exit 77; }
done
dpkg-deb -x "$deb" "$scratch/root"
"$here/../support/with-x-session" --no-window-manager bash -c "starts '$scratch/root/usr/games/chromaquiz'" || { echo "the unpacked game showed no window"; exit 1; }
echo "unpacked and started"
