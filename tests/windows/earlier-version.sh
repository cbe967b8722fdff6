#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Lifespan developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# Builds an earlier version of the program, with its installer, for the
# upgrade tests: the same sources as version 0.9.0, shipping the files of the
# layout that version 1.0.0 had, a folder of Qt's and the compiler's
# libraries and plug-ins beside the program, and one file more
# (dropped-later.txt) than the current version does.
#   earlier-version.sh SOURCE BUILD [CMAKE-OPTION...]
# The options are the current Windows build's own: its toolchain, Qt kit
# and icon tool. The old layout's libraries are stand-ins under their names:
# the program, linked statically, loads none of them.
# Two runs of the same build's tests side by side take turns here, and the
# installer is put in place whole: the other run may be installing it.
set -euo pipefail
source=$1
build=$2
shift 2
mkdir -p "$(dirname "$build")"
exec 9>"$build.lock"
flock 9

extra=$build.shipped
rm -rf "$extra"
mkdir -p "$extra/platforms" "$extra/styles"
for file in Qt6Core.dll Qt6Gui.dll Qt6Widgets.dll libstdc++-6.dll libgcc_s_seh-1.dll libwinpthread-1.dll \
    platforms/qwindows.dll styles/qwindowsvistastyle.dll; do
    echo "Stands in for the $file that version 1.0.0 shipped." >"$extra/$file"
done
cp "$source/tests/windows/dropped-later.txt" "$extra/"

cmake -S "$source" -B "$build" -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF \
    -DLIFESPAN_VERSION=0.9.0 -DLIFESPAN_WINDOWS_EXTRA_FILES="$extra" \
    "$@" >"$build.configure.log" 2>&1 || { tail -n 30 "$build.configure.log" >&2; exit 1; }
cmake --build "$build" --parallel "$(nproc)" >"$build.build.log" 2>&1 || { tail -n 30 "$build.build.log" >&2; exit 1; }
(cd "$build" && cpack -G NSIS -B "$build/packing" >cpack.log 2>&1) || { tail -n 30 "$build/cpack.log" >&2; exit 1; }
mv -f "$build/packing/lifespan-0.9.0-win64.exe" "$build/lifespan-0.9.0-win64.exe"
ls "$build"/lifespan-0.9.0-win64.exe
