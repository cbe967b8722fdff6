#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Lifespan developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# Installs the build into a scratch root and checks what desktops read from
# it: the desktop entry, the AppStream metainfo, the icons and the program.
#   tests/desktop-files.sh SOURCE_DIR BUILD_DIR
set -euo pipefail

source_dir=$1
build_dir=$2
id=org.example.Lifespan

for tool in desktop-file-validate appstreamcli python3; do
    command -v "$tool" >/dev/null || { echo "FAIL: $tool is not installed" >&2; exit 1; }
done

root=$(mktemp -d)
trap 'rm -rf "$root"' EXIT
DESTDIR="$root" cmake --install "$build_dir" --prefix /usr >/dev/null

failures=0
fail() { echo "FAIL: $*" >&2; failures=$((failures + 1)); }

desktop="$root/usr/share/applications/$id.desktop"
metainfo="$root/usr/share/metainfo/$id.metainfo.xml"
hicolor="$root/usr/share/icons/hicolor"
svg="$hicolor/scalable/apps/$id.svg"
png_sizes=(32 64 128)
files=("$root/usr/bin/lifespan" "$desktop" "$metainfo" "$svg")
for size in "${png_sizes[@]}"; do
    files+=("$hicolor/${size}x$size/apps/$id.png")
done
for file in "${files[@]}"; do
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

# Width x height from a PNG's header.
png_size() { od -An -tu1 -j16 -N8 "$1" | awk '{ printf "%dx%d", $3 * 256 + $4, $7 * 256 + $8 }'; }

# Each hicolor directory promises its size.
for size in "${png_sizes[@]}"; do
    got=$(png_size "$hicolor/${size}x$size/apps/$id.png")
    [ "$got" = "${size}x$size" ] || fail "icon in ${size}x$size is $got"
done

# The source picture: one 32 x 32 image of at most 16 colours.
xpm="$source_dir/resources/lifespan.xpm"
read -r width height colours _ < <(grep -m1 -o '"[0-9]* [0-9]* [0-9]* [0-9]*' "$xpm" | tr -d '"')
[ "$width-$height" = 32-32 ] || fail "XPM icon is ${width}x${height}, not 32x32"
[ "$colours" -le 16 ] || fail "XPM icon has $colours colours, more than 16"

# The scalable icon is a square SVG drawn in the XPM's colours, so the two
# pictures cannot drift apart unnoticed.
python3 - "$svg" "$xpm" <<'PY' || fail "scalable icon does not match the XPM"
import re, sys
import xml.etree.ElementTree as ET

svg_path, xpm_path = sys.argv[1:]
root = ET.parse(svg_path).getroot()
problems = []
if root.tag != "{http://www.w3.org/2000/svg}svg":
    problems.append(f"root element is {root.tag}, not svg")
box = root.get("viewBox", "").split()
if len(box) != 4 or box[2] != box[3]:
    problems.append(f"viewBox '{root.get('viewBox')}' is not square")
palette = {c.upper() for c in re.findall(r'"\S+\s+c\s+(#[0-9A-Fa-f]{6})', open(xpm_path).read())}
used = set()
for element in root.iter():
    for attribute in ("fill", "stroke"):
        value = element.get(attribute, "")
        if value.startswith("#"):
            used.add(value.upper())
        elif value not in ("", "none") and not value.startswith("url("):
            problems.append(f"{attribute}='{value}' is not a colour of the XPM")
for colour in sorted(used - palette):
    problems.append(f"colour {colour} is not in the XPM's palette")
for problem in problems:
    print(f"FAIL: {svg_path}: {problem}", file=sys.stderr)
sys.exit(1 if problems else 0)
PY

# The screenshot the metainfo announces is the tree's, at its real size.
screenshot="$source_dir/docs/screenshot.png"
image=$(grep -o '<image type="source"[^<]*</image>' "$metainfo" || true)
[[ $image == *'>https://'*'/docs/screenshot.png</image>' ]] ||
    fail "metainfo names no https address of docs/screenshot.png: '$image'"
announced=$(sed -n 's/.*width="\([0-9]*\)" height="\([0-9]*\)".*/\1x\2/p' <<<"$image")
[ "$announced" = "$(png_size "$screenshot")" ] ||
    fail "metainfo gives the screenshot as '$announced', docs/screenshot.png is $(png_size "$screenshot")"

[ "$failures" -eq 0 ] || exit 1
echo "desktop entry, metainfo and icons: all checks passed"
