#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Lifespan developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# scripts/sign-windows.sh with a throw-away code-signing certificate made
# here: a signed program and a signed portable archive verify against it;
# the signature, moved onto the unsigned twin, gives the signed file byte for
# byte (the check docs/releasing.md gives) and fits no other file; a wrong
# password signs nothing; the password is never printed.
#   tests/sign-windows.sh SOURCE_DIR
set -euo pipefail
source_dir=$(cd "$1" && pwd)
sign=$source_dir/scripts/sign-windows.sh
for tool in osslsigncode openssl python3 cmake; do
    command -v "$tool" >/dev/null || { echo "FAIL: $tool is not installed" >&2; exit 1; }
done

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work"
failures=0
fail() { echo "FAIL: $*" >&2; failures=$((failures + 1)); }

# A small x86-64 program with data after its one section, as an installer
# carries its archive, of a length no multiple of 8: signing pads it first.
# ARGUMENTS: file, byte the data is made of.
make_program() {
    python3 - "$1" "$2" <<'EOF'
import struct, sys
dos = bytearray(64)
dos[0:2] = b'MZ'
struct.pack_into('<I', dos, 0x3c, 64)
coff = struct.pack('<HHIIIHH', 0x8664, 1, 0, 0, 0, 240, 0x0022)
optional = struct.pack('<HBBIIIII', 0x20b, 14, 0, 0x200, 0, 0, 0x1000, 0x1000)
optional += struct.pack('<QIIHHHHHHIIIIHHQQQQII', 0x140000000, 0x1000, 0x200, 6, 0, 0, 0, 6, 0, 0,
                        0x2000, 0x200, 0, 2, 0x8160, 0x100000, 0x1000, 0x100000, 0x1000, 0, 16)
optional += bytes(16 * 8)
text = struct.pack('<8sIIIIIIHHI', b'.text', 0x1000, 0x1000, 0x200, 0x200, 0, 0, 0, 0, 0x60000020)
headers = (bytes(dos) + b'PE\0\0' + coff + optional + text).ljust(0x200, b'\0')
code = b'\x31\xc0\xc3'.ljust(0x200, b'\0')  # xor eax, eax; ret
open(sys.argv[1], 'wb').write(headers + code + sys.argv[2].encode() * 1001)
EOF
}

password='throw away, 7 words long'
printf '%s\n' "$password" >password
openssl req -x509 -newkey rsa:2048 -nodes -days 1 -subj '/CN=Lifespan throw-away signer' \
    -addext keyUsage=digitalSignature -addext extendedKeyUsage=codeSigning \
    -keyout key.pem -out cert.pem 2>/dev/null
openssl pkcs12 -export -in cert.pem -inkey key.pem -passout file:password -out cert.p12
export LIFESPAN_SIGN_PKCS12=$work/cert.p12 LIFESPAN_SIGN_PASSWORD_FILE=$work/password

make_program Lifespan.exe a
make_program other.exe b
printf 'notices\n' >NOTICES.txt
mkdir archive && cp Lifespan.exe NOTICES.txt archive/
(cd archive && cmake -E tar cf ../portable.zip --format=zip -- NOTICES.txt Lifespan.exe)

verifies() { osslsigncode verify -CAfile cert.pem -TSA-CAfile cert.pem -in "$1" >verify.log 2>&1; }
# The check of a signed file against its unsigned twin.
twin_of() {
    rm -f signature.p7 attached.exe
    osslsigncode extract-signature -in "$1" -out signature.p7 >/dev/null 2>&1 &&
        osslsigncode attach-signature -CAfile cert.pem -TSA-CAfile cert.pem -sigin signature.p7 -in "$2" -out attached.exe >/dev/null 2>&1 &&
        cmp -s attached.exe "$1"
}

echo "== a program"
"$sign" Lifespan.exe signed.exe >out.log 2>&1 || { cat out.log >&2; fail "signing a program failed"; }
verifies signed.exe || { cat verify.log >&2; fail "the signed program does not verify"; }
twin_of signed.exe Lifespan.exe || fail "the signed program is not its unsigned twin and the signature"
! twin_of signed.exe other.exe || fail "the signature fits another program too"

echo "== a portable archive"
"$sign" portable.zip signed.zip >>out.log 2>&1 || { cat out.log >&2; fail "signing an archive failed"; }
[ "$(cmake -E tar tf signed.zip)" = "$(cmake -E tar tf portable.zip)" ] ||
    fail "the signed archive holds other members: $(cmake -E tar tf signed.zip | tr '\n' ' ')"
mkdir unpacked && (cd unpacked && cmake -E tar xf ../signed.zip)
verifies unpacked/Lifespan.exe || { cat verify.log >&2; fail "the archive's program does not verify"; }
twin_of unpacked/Lifespan.exe Lifespan.exe || fail "the archive's program is not its unsigned twin and the signature"
cmp -s unpacked/NOTICES.txt NOTICES.txt || fail "the archive's other member changed"

echo "== refusals"
while read -r case pkcs12 password_file; do
    rm -f refused.exe
    [ "$pkcs12" != - ] || pkcs12=
    [ "$password_file" != - ] || password_file=
    status=0
    LIFESPAN_SIGN_PKCS12=$pkcs12 LIFESPAN_SIGN_PASSWORD_FILE=$password_file \
        "$sign" Lifespan.exe refused.exe >>out.log 2>&1 || status=$?
    [ "$status" -ne 0 ] || fail "$case: signed all the same"
    [ ! -e refused.exe ] || fail "$case: left a file"
done <<TABLE
wrong-password $work/cert.p12 $work/NOTICES.txt
no-password $work/cert.p12 -
no-certificate - $work/password
missing-certificate $work/nothing.p12 $work/password
TABLE
! grep -qF "$password" out.log || fail "the password was printed"

[ "$failures" -eq 0 ] || exit 1
echo "sign-windows: all checks passed"
