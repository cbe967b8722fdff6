#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Lifespan developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# Start-up benchmark of the Windows program under Wine: Lifespan.exe from the
# portable archive against the minimal Qt Widgets window (bench/minimal.cpp),
# cross-built with the same static Qt kit and compiler and put beside it, so
# that both carry the very same Qt, plug-ins and C++ runtime. On a private
# X server (Xvfb with openbox), in a private Wine prefix with one persistent
# wineserver, bench/winwatch.cpp starts them in turn, after one
# unmeasured start of each, and takes for each start the time from
# CreateProcess to its first visible window, and one second later the peak
# working set and the private memory. Prints the medians and the targets, as
# bench/run.sh does on Linux.
#   bench/windows.sh [RUNS] [BUILD_DIR] [EARLIER.zip]
# RUNS: starts of each (default 15). BUILD_DIR: where scripts/windows.sh made
# lifespan-VERSION-win64.zip (default build-windows). EARLIER.zip: the
# portable archive of another build, measured in the same run as
# "Lifespan-earlier" (its program renamed, in a folder of its own, with
# whatever it ships beside it). The benchmark's own builds and its Wine
# prefix go into BENCH_DIR (default build-windows-bench).
set -euo pipefail
cd "$(dirname "$0")/.."

# shellcheck source=../desktops/wine-lib.sh
. desktops/wine-lib.sh

if [ "${1:-}" != --inside ]; then
    # Under the Wine and with the kit the program ships from.
    [ "$(. /etc/os-release && echo "${VERSION_CODENAME:-}")" = trixie ] || exec scripts/on-debian13.sh bench/windows.sh "$@"
    runs=${1:-15}
    build_dir=${2:-build-windows}
    bench_dir=$(realpath -m "${BENCH_DIR:-build-windows-bench}")
    archive=$(ls "$build_dir"/lifespan-*-win64.zip 2>/dev/null | tail -n 1 || true)
    [ -n "$archive" ] || { echo "bench: no lifespan-*-win64.zip in $build_dir: run scripts/windows.sh" >&2; exit 2; }
    archive=$(realpath "$archive")
    earlier=${3:+$(realpath "$3")}
    scripts/install-deps.sh windows openbox
    # The kit that built the archive; this never builds one.
    kit=$(scripts/windows-kit.sh --path)
    [ -f "$kit/.complete" ] || { echo "bench: no Qt kit in $kit: run scripts/windows.sh" >&2; exit 2; }

    # Configured afresh each time: CMake keeps the Qt it found in its cache,
    # and the minimal window must be built with the kit the archive was.
    cmake --fresh -S bench -B "$bench_dir/build" -DCMAKE_BUILD_TYPE=Release \
        -DCMAKE_TOOLCHAIN_FILE="$PWD/cmake/mingw-w64-x86_64.cmake" \
        -DCMAKE_PREFIX_PATH="$kit" -DQT_HOST_PATH=/usr \
        -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake >/dev/null
    cmake --build "$bench_dir/build" --parallel "$(nproc)" --target minimal winwatch >/dev/null
    desktops/wine-prefix.sh "$bench_dir/wineprefix"

    folder=$(mktemp -d)
    trap 'rm -rf "$folder"' EXIT
    (cd "$folder" && cmake -E tar xf "$archive")
    program=$(find "$folder" -name Lifespan.exe -print -quit)
    [ -n "$program" ] || { echo "bench: no Lifespan.exe in $archive" >&2; exit 2; }
    # Stripped, as CPack strips the program in the archive.
    x86_64-w64-mingw32-strip -o "$(dirname "$program")/minimal.exe" "$bench_dir/build/minimal.exe"
    earlier_program=
    if [ -n "$earlier" ]; then
        mkdir "$folder/earlier"
        (cd "$folder/earlier" && cmake -E tar xf "$earlier")
        earlier_program=$(find "$folder/earlier" -name Lifespan.exe -print -quit)
        [ -n "$earlier_program" ] || { echo "bench: no Lifespan.exe in $earlier" >&2; exit 2; }
        mv "$earlier_program" "${earlier_program%.exe}-earlier.exe"
        earlier_program=${earlier_program%.exe}-earlier.exe
    fi
    desktops/with-desktop.sh "$0" --inside "$runs" "$bench_dir" "$(dirname "$program")" "$earlier_program"
    exit
fi

# On the private display from here on.
runs=$2
bench_dir=$3
folder=$4
earlier_program=${5:-}
export WINEPREFIX=$bench_dir/wineprefix WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
results=$(mktemp)
trap 'wineserver -k 2>/dev/null || true; rm -f "$results" "$results.err"' EXIT
# One server for the whole run, which the first start would otherwise pay for.
wineserver -p
# Through files: Wine's helper processes would hold a pipe open.
programs=("$(windows_path "$folder/minimal.exe")" "$(windows_path "$folder/Lifespan.exe")")
[ -z "$earlier_program" ] || programs+=("$(windows_path "$earlier_program")")
wine "$bench_dir/build/winwatch.exe" "$runs" "${programs[@]}" \
    >"$results" 2>"$results.err" </dev/null || { tr -d '\r' <"$results.err" >&2; exit 1; }
sed -i 's/\r$//' "$results"

# shellcheck source=report.sh
. bench/report.sh
startup_report "$results" minimal Lifespan "runs: $runs of each, in turn, under $(wine --version) on $DISPLAY" \
    "peak WS"
if [ -n "$earlier_program" ]; then
    printf '%-10s %14.1f %14d %14d\n' earlier "$(median "$results" Lifespan-earlier 2)" \
        "$(median "$results" Lifespan-earlier 3)" "$(median "$results" Lifespan-earlier 4)"
fi
