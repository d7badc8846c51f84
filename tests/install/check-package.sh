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
# The face each script of the game's languages wants most, the first of its list in the
# game's table (the function that names each script's faces), must come from a package
# the game Recommends: without it a player of the package gets no face for that script.
# A package that is a set of faces (fonts-thai-tlwg) brings them by its Depends, a level
# or two down. Only font packages are followed: the rest (fontconfig) brings faces of its own.
names() { sed 's/([^)]*)//g; s/[[:space:]]//g; s/[,|]/\n/g' | grep .; }
# shellcheck disable=SC2016  # dpkg-query's own ${Field}, not the shell's
depends() { { xargs dpkg-query -W -f='${Depends},' 2>/dev/null || true; } | names; }
recommended=$(field Recommends | names)
brought=$recommended
while brought=$(grep '^fonts-' <<<"$brought" | depends | grep '^fonts-' | grep -vxF "$recommended"); do
    recommended+=$'\n'$brought
done
mapfile -t wanted < <(sed -n '/^QStringList scriptfamilies(/,/^}/s/^ *return {"\([^"]*\)".*/\1/p' "$here"/../../ui/*.cpp |
    sort -u)
[ ${#wanted[@]} -gt 0 ] || { echo "no script faces found in the game's table"; exit 1; }
for face in "${wanted[@]}"; do
    mapfile -t files < <(fc-list --format='%{file}\n' ":family=$face")
    [ ${#files[@]} -gt 0 ] || { echo "$face is not installed here, so its package cannot be told"; exit 1; }
    # dpkg -S: "package[, package...]: file".
    from=$(dpkg -S "${files[@]}" 2>/dev/null | sed 's/: .*//; s/, /\n/g' | sort -u)
    package=$(grep -xF "$recommended" <<<"$from" | head -n 1) ||
        { echo "$face comes from ${from//$'\n'/ }, which the package does not recommend"; exit 1; }
    echo "$face: $package"
done
if [ -z "$(field Maintainer)" ] || [ -z "$(field Description)" ]; then echo "no maintainer or description"; exit 1; fi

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
