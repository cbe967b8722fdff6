#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Lifespan developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# Signs a Windows program or installer, or the programs in a portable
# archive, with the maintainer's code-signing certificate (Authenticode,
# with Debian's osslsigncode):
#   scripts/sign-windows.sh UNSIGNED.exe SIGNED.exe
#   scripts/sign-windows.sh UNSIGNED.zip SIGNED.zip
# The certificate stays outside the repository, and neither it nor its
# password is printed:
#   LIFESPAN_SIGN_PKCS12          the PKCS#12 file: the certificate, its chain and its key
#   LIFESPAN_SIGN_PASSWORD_FILE   the file holding that file's password (unset: it has none)
#   LIFESPAN_SIGN_TIMESTAMP_URL   an RFC 3161 time-stamping server (optional), so that
#                                 the signature stays valid after the certificate expires
# A signed program is its unsigned twin with the signature added, and nothing
# else: docs/releasing.md says how to check that. In an archive, only the
# .exe members change; the others and their order stay.
set -euo pipefail
[ $# -eq 2 ] || { echo "usage: $0 UNSIGNED SIGNED" >&2; exit 2; }
in=$1
out=$2
pkcs12=${LIFESPAN_SIGN_PKCS12:-}
password_file=${LIFESPAN_SIGN_PASSWORD_FILE:-}
[ -n "$pkcs12" ] || { echo "sign-windows: LIFESPAN_SIGN_PKCS12 names no certificate file" >&2; exit 2; }
[ -r "$pkcs12" ] || { echo "sign-windows: cannot read the certificate file LIFESPAN_SIGN_PKCS12 names" >&2; exit 1; }
[ -z "$password_file" ] || [ -r "$password_file" ] ||
    { echo "sign-windows: cannot read the password file LIFESPAN_SIGN_PASSWORD_FILE names" >&2; exit 1; }
[ -f "$in" ] || { echo "sign-windows: no file $in" >&2; exit 1; }
command -v osslsigncode >/dev/null || { echo "sign-windows: osslsigncode is not installed" >&2; exit 1; }

options=(-pkcs12 "$pkcs12" -h sha256 -n Lifespan)
[ -z "$password_file" ] || options+=(-readpass "$password_file")
[ -z "${LIFESPAN_SIGN_TIMESTAMP_URL:-}" ] || options+=(-ts "$LIFESPAN_SIGN_TIMESTAMP_URL")

sign() {
    local output
    rm -f "$2"
    output=$(osslsigncode sign "${options[@]}" -in "$1" -out "$2" 2>&1) ||
        { echo "$output" >&2; echo "sign-windows: osslsigncode could not sign $1" >&2; rm -f "$2"; exit 1; }
}

case $in in
    *.zip)
        work=$(mktemp -d)
        trap 'rm -rf "$work"' EXIT
        mkdir "$work/members"
        cmake -E chdir "$work/members" cmake -E tar xf "$(realpath "$in")"
        mapfile -t members < <(cmake -E tar tf "$in" | grep -v '/$')
        for member in "${members[@]}"; do
            case ${member,,} in
                *.exe) sign "$work/members/$member" "$work/signed.exe"
                       mv "$work/signed.exe" "$work/members/$member" ;;
            esac
        done
        # The archive's times: the commit's in a release, else now.
        mtime=$(date -u -d "@${SOURCE_DATE_EPOCH:-$(date +%s)}" '+%Y-%m-%d %H:%M:%S UTC')
        rm -f "$out"
        out_path=$(realpath -m "$out")
        (cd "$work/members" && TZ=UTC cmake -E tar cf "$out_path" --format=zip --mtime="$mtime" -- "${members[@]}")
        ;;
    *) sign "$in" "$out" ;;
esac
