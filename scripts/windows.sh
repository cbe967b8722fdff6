#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Lifespan developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# Builds the Windows x86-64 program, its installer and its portable archive
# on Debian, from the same sources and CMake as the Linux build:
#   scripts/windows.sh [Release|Debug] [--program-only]
# Made with Debian 13's Qt 6.8, MinGW-w64 and NSIS on any Debian
# (scripts/on-debian13.sh). Installs what is missing (MinGW-w64, Wine, NSIS,
# ...), builds the Qt kit once (scripts/windows-kit.sh; later runs reuse
# it), then
# builds into build-windows/ (build-windows-debug/ for Debug) and packs:
#   build-windows/Lifespan.exe                    the program
#   build-windows/lifespan-VERSION-win64.exe      the installer (NSIS)
#   build-windows/lifespan-VERSION-win64.zip      the portable archive
# and the test suites too, unless --program-only is given (a release's build).
set -euo pipefail
cd "$(dirname "$0")/.."
[ "$(. /etc/os-release && echo "${VERSION_CODENAME:-}")" = trixie ] || exec scripts/on-debian13.sh scripts/windows.sh "$@"
config=Release
testing=ON
for argument in "$@"; do
    case $argument in
        Release|Debug) config=$argument ;;
        --program-only) testing=OFF ;;
        *) echo "usage: $0 [Release|Debug] [--program-only]" >&2; exit 2 ;;
    esac
done
build=build-windows
[ "$config" = Release ] || build=build-windows-debug
jobs=$(nproc)

kit=$(scripts/windows-kit.sh)

# The icon tool runs while building, so it is built for this machine.
cmake -S . -B build-host-tools -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF >/dev/null
cmake --build build-host-tools --parallel "$jobs" --target lifespan_xpm2png >/dev/null

# CMake keeps the Qt it found in its cache: a build folder made with another
# kit is configured afresh, or it would go on linking the old kit.
if [ -f "$build/CMakeCache.txt" ] && ! grep -qxF "Qt6_DIR:PATH=$kit/lib/cmake/Qt6" "$build/CMakeCache.txt"; then
    rm -f "$build/CMakeCache.txt"
fi
cmake -S . -B "$build" -DCMAKE_BUILD_TYPE="$config" -DBUILD_TESTING="$testing" \
    -DCMAKE_TOOLCHAIN_FILE=cmake/mingw-w64-x86_64.cmake \
    -DCMAKE_PREFIX_PATH="$kit" -DQT_HOST_PATH=/usr \
    -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake \
    -DLIFESPAN_XPM2PNG="$PWD/build-host-tools/lifespan_xpm2png" >/dev/null
cmake --build "$build" --parallel "$jobs"
(cd "$build" && cpack -C "$config" >cpack.log 2>&1) || { tail -n 30 "$build/cpack.log" >&2; exit 1; }
ls "$build"/lifespan-*-win64.exe "$build"/lifespan-*-win64.zip
