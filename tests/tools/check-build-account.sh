#!/usr/bin/env bash
# Copyright (c) 2026 The Chromaquiz developers
# SPDX-License-Identifier: MIT
# The build account of make debian-check, made and removed by the real useradd, usermod
# and userdel in a scratch system (their --prefix): the system's passwd, group, subuid and
# subgid must be as they were after the run, also where userdel refused once (a process
# of the account still running); where it refuses for good, the failure is reported with
# userdel's words and the subordinate ids are removed anyway. Needs root: skipped
# (status 77) otherwise. Usage: check-build-account.sh SOURCE_DIR
set -euo pipefail
source=$1
[ "$(id -u)" -eq 0 ] || { echo "not root: skipped"; exit 77; }
for tool in useradd usermod userdel; do
    command -v $tool >/dev/null || { echo "$tool is not installed: skipped"; exit 77; }
done
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
real_userdel=$(command -v userdel)
user=chromaquiz-check-test

fail() { echo "$case: $*"; exit 1; }

# A small system of its own: root, another user with a range of ids, and the rules.
system() {
    local root=$1 subids=$2
    rm -rf "$root"
    mkdir -p "$root/etc" "$root/var/tmp"
    printf 'root:x:0:0:root:/root:/bin/bash\nplayer:x:1000:1000::/home/player:/bin/bash\n' >"$root/etc/passwd"
    printf 'root:x:0:\nplayer:x:1000:\n' >"$root/etc/group"
    printf 'root:*:19000:0:99999:7:::\nplayer:*:19000:0:99999:7:::\n' >"$root/etc/shadow"
    printf 'root:*::\nplayer:!::\n' >"$root/etc/gshadow"
    chmod 0640 "$root/etc/shadow" "$root/etc/gshadow"
    cp /etc/login.defs "$root/etc/" 2>/dev/null || true
    if [ "$subids" = yes ]; then
        echo "player:100000:65536" >"$root/etc/subuid"
        echo "player:100000:65536" >"$root/etc/subgid"
    fi
}

# userdel as the row wants it: as it is, refusing the first time, or always.
stand_in() {
    mkdir -p "$tmp/bin"
    case $1 in
        real) rm -f "$tmp/bin/userdel" ;;
        once | always)
            cat >"$tmp/bin/userdel" <<STUB
#!/bin/sh
if [ "$1" = always ] || [ ! -e "$tmp/refused" ]; then
    touch "$tmp/refused"
    echo "userdel: user $user is currently used by process 4242" >&2
    exit 8
fi
exec "$real_userdel" "\$@"
STUB
            chmod +x "$tmp/bin/userdel"
            ;;
    esac
    rm -f "$tmp/refused"
}

# name | subuid and subgid before | userdel | whether the removal succeeds
cases=(
    "a run that ends well|yes|real|removed"
    "a system without subordinate ids before|no|real|removed"
    "userdel refused once, a process of the account still running|yes|once|removed"
    "userdel refusing for good|yes|always|reported"
)
for row in "${cases[@]}"; do
    IFS='|' read -r case subids userdel expected <<<"$row"
    root=$tmp/root
    system "$root" "$subids"
    cp -a "$root/etc" "$tmp/before"
    stand_in "$userdel"
    status=0
    report=$(PATH="$tmp/bin:$PATH" ACCOUNT_ROOT=$root bash -c '
        set -euo pipefail
        . "$1/tools/build-account"
        account_make "$2" /var/tmp/home
        grep -q "^$2:" "$ACCOUNT_ROOT/etc/passwd" || { echo "the account was not made"; exit 3; }
        grep -q "^$2:" "$ACCOUNT_ROOT/etc/subuid" || { echo "the account has no subordinate ids"; exit 3; }
        account_remove "$2"' - "$source" "$user" 2>&1) || status=$?
    [ $status -ne 3 ] || fail "$report"
    if [ "$expected" = removed ]; then
        [ $status -eq 0 ] || fail "the removal failed ($status): $report"
        for file in passwd group subuid subgid; do
            if [ -e "$tmp/before/$file" ]; then
                cmp -s "$tmp/before/$file" "$root/etc/$file" || fail "$file is not as it was: $(cat "$root/etc/$file")"
            else
                [ ! -e "$root/etc/$file" ] || fail "$file was made for the run and left"
            fi
        done
    else
        [ $status -ne 0 ] || fail "a failed removal was reported as success: $report"
        grep -q "build account $user is left in .*passwd.*currently used by process" <<<"$report" ||
            fail "the failure does not say what is left and why: $report"
        for file in subuid subgid; do
            cmp -s "$tmp/before/$file" "$root/etc/$file" || fail "$file is not as it was: $(cat "$root/etc/$file")"
        done
    fi
    rm -rf "$tmp/before"
    echo "$case: as it should be"
done
