#!/usr/bin/env bash
# Copyright (c) 2026 The Chromaquiz developers
# SPDX-License-Identifier: MIT
# Installs the build into a scratch prefix and checks the freedesktop layout and files,
# the program in the folder the build was configured with (CMAKE_INSTALL_BINDIR).
# Usage: check-install.sh BUILD_DIR APP_ID VERSION BINDIR
set -euo pipefail
build=$1 id=$2 version=$3 bindir=$4
prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT

# Under DESTDIR, so that an absolute BINDIR (/usr/games) lands in the scratch folder too.
DESTDIR=$prefix cmake --install "$build" --prefix / >/dev/null
bindir=${bindir#/}

status=0
for file in "$bindir/chromaquiz" share/applications/$id.desktop \
            share/icons/hicolor/scalable/apps/$id.svg share/metainfo/$id.metainfo.xml share/man/man6/chromaquiz.6; do
    if [ ! -s "$prefix/$file" ]; then
        echo "missing from the install: $file"
        status=1
    fi
done
[ -x "$prefix/$bindir/chromaquiz" ] || { echo "$bindir/chromaquiz is not executable"; status=1; }
# Distributions compress manual pages themselves.
[ ! -e "$prefix/share/man/man6/chromaquiz.6.gz" ] || { echo "the manual page is installed compressed"; status=1; }
# The program goes to one folder only; the Debian copyright and changelog are the package's alone.
for folder in bin games; do
    [ "$folder" = "$bindir" ] || [ ! -e "$prefix/$folder" ] || { echo "the install holds $folder/ besides $bindir/"; status=1; }
done
[ ! -e "$prefix/share/doc" ] || { echo "the install holds share/doc, which only the Debian package has"; status=1; }
[ $status -eq 0 ] || exit 1

# The program has no libraries of its own, so neither copy may send the loader elsewhere
# (an empty entry would be the current folder).
for binary in "$build/ui/chromaquiz" "$prefix/$bindir/chromaquiz"; do
    if "$(dirname "$0")/../support/untranslated" readelf -d "$binary" | grep -E '\((RPATH|RUNPATH)\)'; then
        echo "$binary carries a library search path"
        exit 1
    fi
done

desktop-file-validate "$prefix/share/applications/$id.desktop"
appstreamcli validate --no-net --pedantic "$prefix/share/metainfo/$id.metainfo.xml"
grep -q "<release version=\"$version\"" "$prefix/share/metainfo/$id.metainfo.xml" ||
    { echo "metainfo does not give the release $version"; exit 1; }
# AppStream 1.0 asks for both (0.16 does not), and software centres show them.
for element in '<url type="homepage">https://' '<developer id="'; do
    grep -q "$element" "$prefix/share/metainfo/$id.metainfo.xml" ||
        { echo "metainfo lacks $element"; exit 1; }
done
grep -q "^Icon=$id$" "$prefix/share/applications/$id.desktop" ||
    { echo "desktop entry names another icon"; exit 1; }
echo "install layout ok"
