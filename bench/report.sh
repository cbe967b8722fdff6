# shellcheck shell=bash
# SPDX-FileCopyrightText: 2026 Lifespan developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# The start-up report both benchmarks print, sourced by bench/run.sh and
# bench/windows.sh:
#   startup_report RESULTS MINIMAL LIFESPAN HEADING PEAK-NAME
# RESULTS holds one line per start, "NAME MILLISECONDS PEAK-KB PRIVATE-KB";
# MINIMAL and LIFESPAN are the names the two programs have there.

median() { # RESULTS NAME COLUMN
    awk -v name="$2" -v col="$3" '$1 == name { print $col }' "$1" | sort -g |
        awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'
}

startup_report() {
    local results=$1 minimal=$2 lifespan=$3 heading=$4 peak=$5
    local min_ms life_ms min_kb life_kb min_pv life_pv
    min_ms=$(median "$results" "$minimal" 2); life_ms=$(median "$results" "$lifespan" 2)
    min_kb=$(median "$results" "$minimal" 3); life_kb=$(median "$results" "$lifespan" 3)
    min_pv=$(median "$results" "$minimal" 4); life_pv=$(median "$results" "$lifespan" 4)
    echo "$heading"
    printf '%-10s %14s %14s %14s\n' "" "start-up, ms" "$peak, kB" "private, kB"
    printf '%-10s %14.1f %14d %14d\n' minimal "$min_ms" "$min_kb" "$min_pv"
    printf '%-10s %14.1f %14d %14d\n' lifespan "$life_ms" "$life_kb" "$life_pv"
    # The targets are the floor of this design. Start-up and peak within 5 %
    # of the minimal window's: the About window, built hidden at start-up,
    # pages in about 450 kB of the peak. Private memory at most 450 kB above
    # it: the heap that the further faces, the controls and the hidden About
    # window (about 50 kB of it) hold, which a minimal window does not have.
    awk -v a="$life_ms" -v b="$min_ms" -v c="$life_kb" -v d="$min_kb" -v e="$life_pv" -v f="$min_pv" \
        -v peak="$peak" 'BEGIN {
        printf "start-up  lifespan/minimal %.3f (target <= 1.05): %s\n", a / b, (a / b <= 1.05) ? "met" : "NOT met"
        printf "%-9s lifespan/minimal %.3f (target <= 1.05): %s\n", peak, c / d, (c / d <= 1.05) ? "met" : "NOT met"
        printf "private   lifespan-minimal %+d kB (target <= +450 kB): %s\n", e - f, (e - f <= 450) ? "met" : "NOT met"
    }'
}
