#!/usr/bin/env bash
# Builds an earlier version of the program, with its installer, for the
# upgrade tests: the same sources as version 0.9.0, shipping one file more
# (dropped-later.txt) than the current version does.
#   earlier-version.sh SOURCE BUILD [CMAKE-OPTION...]
# The options are the current Windows build's own: its toolchain, Qt kit
# and icon tool.
set -euo pipefail
source=$1
build=$2
shift 2
cmake -S "$source" -B "$build" -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF \
    -DLIFESPAN_VERSION=0.9.0 -DLIFESPAN_WINDOWS_EXTRA_FILES="$source/tests/windows/dropped-later.txt" \
    "$@" >"$build.configure.log" 2>&1 || { tail -n 30 "$build.configure.log" >&2; exit 1; }
cmake --build "$build" --parallel "$(nproc)" >"$build.build.log" 2>&1 || { tail -n 30 "$build.build.log" >&2; exit 1; }
(cd "$build" && cpack -G NSIS >cpack.log 2>&1) || { tail -n 30 "$build/cpack.log" >&2; exit 1; }
ls "$build"/lifespan-0.9.0-win64.exe
