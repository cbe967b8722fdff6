#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Lifespan developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# Start-up benchmark: lifespan against a minimal Qt Widgets window (a main
# window with a menu bar and a label), both Release builds, started in turn
# on one X server (Xvfb with openbox, and a session bus), the order changing
# every round. For
# each: the time from process start to its window being mapped, and the peak
# resident memory (VmHWM) and the private (anonymous) memory one second
# later. The minimal window with --faces, which also measures a text in each
# face lifespan sizes its labels in before its window is shown, tells what
# those faces cost by themselves. Then the
# toggle latency of lifespan's window, offscreen and on the X server: Space
# on a statement until the repaint of the new estimate has ended, 1,000
# ticks and 1,000 clears. Prints the medians and the targets.
#   bench/run.sh [RUNS]        (default 15 runs of each; BUILD_DIR=build-bench)
set -euo pipefail
cd "$(dirname "$0")/.."

build_dir=${BUILD_DIR:-build-bench}

if [ "${1:-}" != --inside ]; then
    runs=${1:-15}
    scripts/install-deps.sh build xvfb xauth openbox x11-utils libxcb1-dev dbus-daemon
    cmake -S . -B "$build_dir" -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF >/dev/null
    cmake --build "$build_dir" --parallel "$(nproc)" --target lifespan >/dev/null
    cmake -S bench -B "$build_dir/bench" -DCMAKE_BUILD_TYPE=Release >/dev/null
    cmake --build "$build_dir/bench" --parallel "$(nproc)" --target minimal mapwatch toggle >/dev/null
    # With a session bus, as on a desktop. Qt asks for the bus as it
    # starts, and without one libdbus starts dbus-launch to look for it: a
    # process started within every start of either program, which no
    # desktop user waits for.
    exec desktops/with-desktop.sh dbus-run-session -- "$0" --inside "$runs" "$build_dir"
fi

# On the private display from here on.
runs=$2
build_dir=$3
watch=$build_dir/bench/mapwatch
results=$(mktemp)
trap 'rm -f "$results"' EXIT
toggles=${TOGGLES:-1000}

measure() { # NAME PROGRAM [ARG...]
    local name=$1 line
    shift
    line=$("$watch" "$@" 2>/dev/null) || { echo "bench: $name did not start" >&2; exit 1; }
    echo "$name $line" >>"$results"
}

# One unmeasured start each fills the caches (fontconfig, shared libraries).
"$watch" "$build_dir/bench/minimal" --faces >/dev/null 2>&1
"$watch" "$build_dir/lifespan" >/dev/null 2>&1
# Each program starts as often right after each of the others.
programs=(minimal faces lifespan)
for ((i = 0; i < runs; i++)); do
    for ((j = 0; j < 3; j++)); do
        case ${programs[(i + j) % 3]} in
        minimal) measure minimal "$build_dir/bench/minimal" ;;
        faces) measure faces "$build_dir/bench/minimal" --faces ;;
        lifespan) measure lifespan "$build_dir/lifespan" ;;
        esac
    done
done

# Latency: median and 99th percentile of each platform's samples.
read -r off_med off_p99 off_n < <(QT_QPA_PLATFORM=offscreen "$build_dir/bench/toggle" "$toggles")
read -r x_med x_p99 x_n < <(QT_QPA_PLATFORM=xcb "$build_dir/bench/toggle" "$toggles")

# shellcheck source=report.sh
. bench/report.sh
startup_report "$results" minimal lifespan "runs: $runs of each, in turn, on $DISPLAY" "peak RSS"
faces_ms=$(median "$results" faces 2); faces_kb=$(median "$results" faces 3); faces_pv=$(median "$results" faces 4)
min_ms=$(median "$results" minimal 2); min_kb=$(median "$results" minimal 3); min_pv=$(median "$results" minimal 4)
awk -v a="$faces_ms" -v b="$min_ms" -v c="$faces_kb" -v d="$min_kb" -v e="$faces_pv" -v f="$min_pv" 'BEGIN {
    printf "the faces alone (minimal --faces/minimal): start-up %.3f, peak RSS %.3f, private %+d kB\n",
        a / b, c / d, e - f
}'
for leg in "offscreen $off_med $off_p99 $off_n" "xcb $x_med $x_p99 $x_n"; do
    set -- $leg
    awk -v leg="$1" -v med="$2" -v p99="$3" -v n="$4" 'BEGIN {
        printf "toggle    %-9s median %.3f ms, p99 %.3f ms over %d events (target p99 < 1 ms): %s\n",
            leg, med, p99, n, (p99 < 1) ? "met" : "NOT met"
    }'
done
