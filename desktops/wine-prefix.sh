#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Lifespan developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# Makes a Wine prefix for the Windows program and its tests, once:
#   wine-prefix.sh PREFIX
# A new prefix asks for neither Mono nor Gecko, and has the faces a stock
# Windows has that the program's designs can reach, and no other: Wine's
# own (Debian's fonts-wine: Tahoma, the bitmap MS Sans Serif, ...), which
# Wine itself does not look for where Debian puts them, and stand-ins of
# Arial, Times New Roman, Courier New and Microsoft Sans Serif under those
# names (stand-in-faces.py). Wine's processes see none of the Linux
# machine's faces (wine-lib.sh). Qt's offscreen platform on Windows reads
# font files from one folder of its own (QT_QPA_FONTDIR, see
# tests/windows/wine-run.sh) and has no system font: PREFIX/offscreen-fonts
# gets the same scalable faces, Tahoma and the stand-ins.
set -euo pipefail
prefix=$1
[ -f "$prefix/.complete" ] && exit 0
mkdir -p "$(dirname "$prefix")"
# Two runs of the same build beside each other make it once.
exec 9>"$prefix.lock"
flock 9
[ -f "$prefix/.complete" ] && exit 0
rm -rf "$prefix"
here=$(dirname "$0")
# shellcheck source=wine-lib.sh
. "$here/wine-lib.sh"
export WINEPREFIX=$prefix WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
export WINEARCH=win64
unset DISPLAY WAYLAND_DISPLAY
# Wine's helper processes keep inherited descriptors open: never a pipe.
wine wineboot -i >"$prefix.log" 2>&1 </dev/null
wineserver -w
fonts=$prefix/drive_c/windows/Fonts
cp /usr/share/wine/fonts/*.ttf /usr/share/wine/fonts/*.fon "$fonts/"
# The stand-ins are made with the system's fontconfig, which finds the
# Liberation faces they are made of.
env -u FONTCONFIG_FILE "$here/stand-in-faces.py" "$prefix/stand-ins"
cp "$prefix"/stand-ins/*.ttf "$fonts/"
# Windows lists its faces in the registry, by full name, and DirectWrite,
# Qt 6.8's font database there, finds none that is not listed: Tahoma and
# the stand-ins are listed as a stock Windows lists its own faces.
registry=$prefix/faces.reg
{
    printf 'Windows Registry Editor Version 5.00\n\n'
    printf '[HKEY_LOCAL_MACHINE\\Software\\Microsoft\\Windows NT\\CurrentVersion\\Fonts]\n'
    for face in "$prefix"/stand-ins/*.ttf /usr/share/wine/fonts/tahoma*.ttf; do
        printf '"%s (TrueType)"="%s"\n' "$(fc-scan --format '%{fullname[0]}' "$face")" "${face##*/}"
    done
} >"$registry"
wine reg import "$(windows_path "$registry")" >>"$prefix.log" 2>&1 </dev/null
wineserver -w
rm "$registry"
mkdir -p "$prefix/offscreen-fonts"
cp "$prefix"/stand-ins/*.ttf /usr/share/wine/fonts/tahoma*.ttf "$prefix/offscreen-fonts/"
rm -rf "$prefix/stand-ins"
touch "$prefix/.complete"
