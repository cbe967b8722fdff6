#!/usr/bin/env bash
# Start-up benchmark: lifespan against a minimal Qt Widgets window (a main
# window with a menu bar and a label), both Release builds, started in turn
# on one X server (Xvfb with openbox). For each: the time from process start
# to its window being mapped, and the peak resident memory (VmHWM) and the
# private (anonymous) memory one second later. Then the
# toggle latency of lifespan's window, offscreen and on the X server: Space
# on a statement until the repaint of the new estimate has ended, 1,000
# ticks and 1,000 clears. Prints the medians and the targets.
#   bench/run.sh [RUNS]        (default 15 runs of each; BUILD_DIR=build-bench)
set -euo pipefail
cd "$(dirname "$0")/.."

build_dir=${BUILD_DIR:-build-bench}

if [ "${1:-}" != --inside ]; then
    runs=${1:-15}
    scripts/install-deps.sh build xvfb xauth openbox x11-utils libxcb1-dev
    cmake -S . -B "$build_dir" -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF >/dev/null
    cmake --build "$build_dir" --parallel "$(nproc)" --target lifespan >/dev/null
    cmake -S bench -B "$build_dir/bench" -DCMAKE_BUILD_TYPE=Release >/dev/null
    cmake --build "$build_dir/bench" --parallel "$(nproc)" --target minimal mapwatch toggle >/dev/null
    exec tests/with-desktop.sh "$0" --inside "$runs" "$build_dir"
fi

# On the private display from here on.
runs=$2
build_dir=$3
watch=$build_dir/bench/mapwatch
results=$(mktemp)
trap 'rm -f "$results"' EXIT
toggles=${TOGGLES:-1000}

measure() { # NAME PROGRAM
    local line
    line=$("$watch" "$2" 2>/dev/null) || { echo "bench: $1 did not start" >&2; exit 1; }
    echo "$1 $line" >>"$results"
}

# One unmeasured start each fills the caches (fontconfig, shared libraries).
"$watch" "$build_dir/bench/minimal" >/dev/null 2>&1
"$watch" "$build_dir/lifespan" >/dev/null 2>&1
for ((i = 1; i <= runs; i++)); do
    measure minimal "$build_dir/bench/minimal"
    measure lifespan "$build_dir/lifespan"
done

median() { # NAME COLUMN
    awk -v name="$1" -v col="$2" '$1 == name { print $col }' "$results" | sort -g |
        awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'
}
min_ms=$(median minimal 2); life_ms=$(median lifespan 2)
min_kb=$(median minimal 3); life_kb=$(median lifespan 3)
min_pv=$(median minimal 4); life_pv=$(median lifespan 4)

# Latency: median and 99th percentile of each platform's samples.
read -r off_med off_p99 off_n < <(QT_QPA_PLATFORM=offscreen "$build_dir/bench/toggle" "$toggles")
read -r x_med x_p99 x_n < <(QT_QPA_PLATFORM=xcb "$build_dir/bench/toggle" "$toggles")

echo "runs: $runs of each, alternating, on $DISPLAY"
printf '%-10s %14s %14s %14s\n' "" "start-up, ms" "peak RSS, kB" "private, kB"
printf '%-10s %14.1f %14d %14d\n' minimal "$min_ms" "$min_kb" "$min_pv"
printf '%-10s %14.1f %14d %14d\n' lifespan "$life_ms" "$life_kb" "$life_pv"
# The targets are the floor of this design: the About window is built at
# start-up, hidden, which costs about 450 kB of peak and 50 kB of private
# memory that a minimal window does not have.
awk -v a="$life_ms" -v b="$min_ms" -v c="$life_kb" -v d="$min_kb" -v e="$life_pv" -v f="$min_pv" 'BEGIN {
    printf "start-up  lifespan/minimal %.3f (target <= 1.05): %s\n", a / b, (a / b <= 1.05) ? "met" : "NOT met"
    printf "peak RSS  lifespan/minimal %.3f (target <= 1.05): %s\n", c / d, (c / d <= 1.05) ? "met" : "NOT met"
    printf "private   lifespan-minimal %+d kB (target <= +450 kB): %s\n", e - f, (e - f <= 450) ? "met" : "NOT met"
}'
for leg in "offscreen $off_med $off_p99 $off_n" "xcb $x_med $x_p99 $x_n"; do
    set -- $leg
    awk -v leg="$1" -v med="$2" -v p99="$3" -v n="$4" 'BEGIN {
        printf "toggle    %-9s median %.3f ms, p99 %.3f ms over %d events (target p99 < 1 ms): %s\n",
            leg, med, p99, n, (p99 < 1) ? "met" : "NOT met"
    }'
done
