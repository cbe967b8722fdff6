#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Lifespan developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# Makes a Wine prefix for the Windows program and its tests, once:
#   wine-prefix.sh PREFIX
# A new prefix asks for neither Mono nor Gecko, and gets the Windows faces
# that Debian's fonts-wine ships (Tahoma, MS Sans Serif, ...), which Wine
# itself does not look for where Debian puts them. Qt's offscreen platform
# on Windows reads font files from one folder of its own (QT_QPA_FONTDIR,
# see tests/windows/wine-run.sh) and has no system font: PREFIX/offscreen-fonts
# gets the faces the suites run with on Linux, the Liberation faces that
# stand in for Arial, Arial Narrow, Times New Roman and Courier New, and
# DejaVu Sans.
set -euo pipefail
prefix=$1
[ -f "$prefix/.complete" ] && exit 0
mkdir -p "$(dirname "$prefix")"
# Two runs of the same build beside each other make it once.
exec 9>"$prefix.lock"
flock 9
[ -f "$prefix/.complete" ] && exit 0
rm -rf "$prefix"
export WINEPREFIX=$prefix WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
export WINEARCH=win64
unset DISPLAY WAYLAND_DISPLAY
# Wine's helper processes keep inherited descriptors open: never a pipe.
wine wineboot -i >"$prefix.log" 2>&1 </dev/null
wineserver -w
cp /usr/share/wine/fonts/*.tt? /usr/share/wine/fonts/*.fon "$prefix/drive_c/windows/Fonts/" 2>/dev/null || true
mkdir -p "$prefix/offscreen-fonts"
# Found by family, not by folder: Debian 12 and 13 keep them in different
# packages and folders. Where Debian 12 has a face twice (fonts-liberation
# and fonts-liberation2), the later version, in liberation2/, is copied last.
for family in "Liberation Sans" "Liberation Sans Narrow" "Liberation Serif" "Liberation Mono" "DejaVu Sans"; do
    files=$(fc-list -f '%{file}\n' ":family=$family" | LC_ALL=C sort)
    [ -n "$files" ] || { echo "wine-prefix: no face of the family $family is installed" >&2; exit 1; }
    while IFS= read -r file; do cp "$file" "$prefix/offscreen-fonts/"; done <<<"$files"
done
touch "$prefix/.complete"
