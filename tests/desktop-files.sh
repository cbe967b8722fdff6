#!/usr/bin/env bash
# Installs the build into a scratch root and checks what desktops read from
# it: the desktop entry, the AppStream metainfo, the icon and the program.
#   tests/desktop-files.sh SOURCE_DIR BUILD_DIR
set -euo pipefail

source_dir=$1
build_dir=$2
id=org.example.Lifespan

for tool in desktop-file-validate appstreamcli; do
    command -v "$tool" >/dev/null || { echo "FAIL: $tool is not installed" >&2; exit 1; }
done

root=$(mktemp -d)
trap 'rm -rf "$root"' EXIT
DESTDIR="$root" cmake --install "$build_dir" --prefix /usr >/dev/null

failures=0
fail() { echo "FAIL: $*" >&2; failures=$((failures + 1)); }

desktop="$root/usr/share/applications/$id.desktop"
metainfo="$root/usr/share/metainfo/$id.metainfo.xml"
icon="$root/usr/share/icons/hicolor/32x32/apps/$id.png"
for file in "$root/usr/bin/lifespan" "$desktop" "$metainfo" "$icon"; do
    [ -f "$file" ] || fail "not installed: ${file#"$root"}"
done
[ "$failures" -eq 0 ] || exit 1
[ -x "$root/usr/bin/lifespan" ] || fail "the program is not executable"

desktop-file-validate "$desktop" || fail "desktop entry does not validate"
# validate-tree also pairs the metainfo with its desktop entry.
appstreamcli validate-tree --no-net "$root" || fail "metainfo does not validate"

# The entry must start the installed program and name the installed icon.
key() { sed -n "s/^$1=//p" "$desktop"; }
[ "$(key Exec)" = lifespan ] || fail "Exec is '$(key Exec)', not the installed program"
[ "$(key Icon)" = "$id" ] || fail "Icon is '$(key Icon)', not the installed icon $id"
[ -n "$(key 'Name\[ru\]')" ] || fail "no Russian Name"
[ -n "$(key 'Comment\[ru\]')" ] || fail "no Russian Comment"
grep -q "<binary>lifespan</binary>" "$metainfo" || fail "metainfo does not provide the lifespan binary"

# The hicolor directory promises 32 x 32: width and height from the PNG header.
size=$(od -An -tu1 -j16 -N8 "$icon" | awk '{ printf "%dx%d", $3 * 256 + $4, $7 * 256 + $8 }')
[ "$size" = 32x32 ] || fail "icon PNG is $size, not 32x32"

# The source picture: one 32 x 32 image of at most 16 colours.
read -r width height colours _ < <(grep -m1 -o '"[0-9]* [0-9]* [0-9]* [0-9]*' "$source_dir/resources/lifespan.xpm" | tr -d '"')
[ "$width-$height" = 32-32 ] || fail "XPM icon is ${width}x${height}, not 32x32"
[ "$colours" -le 16 ] || fail "XPM icon has $colours colours, more than 16"

[ "$failures" -eq 0 ] || exit 1
echo "desktop entry, metainfo and icon: all checks passed"
