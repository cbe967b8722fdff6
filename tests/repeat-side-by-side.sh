#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Lifespan developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# Runs the same tests again and again, two runs side by side, to show that
# they do not fail by chance on a busy machine:
#   tests/repeat-side-by-side.sh BUILD_DIR ROUNDS CTEST-SELECTION...
# for example
#   tests/repeat-side-by-side.sh build 10 -L '^(desktop|e2e|wayland)$'
#   tests/repeat-side-by-side.sh build-windows 10 -R '^(windows_e2e|tst_mainwindow_windows_faces)$'
# Each round starts the selection twice at once (each run one test at a
# time) and waits for both. Prints each failure with its output, then the
# counts; exits non-zero if any test failed.
set -uo pipefail
build=${1:?usage: repeat-side-by-side.sh BUILD_DIR ROUNDS CTEST-SELECTION...}
rounds=${2:?usage: repeat-side-by-side.sh BUILD_DIR ROUNDS CTEST-SELECTION...}
shift 2
[ $# -gt 0 ] || { echo "repeat-side-by-side: name the tests to repeat (-L LABEL or -R NAME)" >&2; exit 2; }

logs=$(mktemp -d)
trap 'rm -rf "$logs"' EXIT
runs=0
failed=0
for round in $(seq "$rounds"); do
    for side in a b; do
        ctest --test-dir "$build" --output-on-failure --timeout 900 "$@" >"$logs/$round$side" 2>&1 &
    done
    wait
    for side in a b; do
        log=$logs/$round$side
        passed=$(sed -n 's/.*tests passed, \([0-9]*\) tests failed out of \([0-9]*\).*/\1 \2/p' "$log")
        if [ -z "$passed" ]; then
            echo "round $round$side: ctest gave no summary:"; tail -n 40 "$log"
            failed=$((failed + 1))
            continue
        fi
        read -r bad total <<<"$passed"
        runs=$((runs + total))
        if [ "$bad" -ne 0 ]; then
            failed=$((failed + bad))
            echo "round $round$side: $bad of $total failed:"
            cat "$log"
        fi
    done
    echo "round $round of $rounds: $failed failed of $runs so far"
done
echo "repeat-side-by-side: $rounds rounds, two runs each: $runs test runs, $failed failed"
[ "$failed" -eq 0 ]
