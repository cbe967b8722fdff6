#!/usr/bin/env bash
# The built program under faults, used from outside:
#   tests/faults.sh PATH/TO/lifespan
# - no display, or a display that does not answer: one line, status 1, no core
# - arguments the toolkit does not know: ignored
# - SIGTERM, SIGINT, SIGHUP: a clean end with status 0
set -uo pipefail
program=$1
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }
pass() { echo "PASS: $*"; }

for case in "no DISPLAY" "dead display"; do
    if [ "$case" = "no DISPLAY" ]; then
        env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$program" >/tmp/faults.out.$$ 2>/tmp/faults.err.$$
    else
        env -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM DISPLAY=:4711 "$program" >/tmp/faults.out.$$ 2>/tmp/faults.err.$$
    fi
    status=$?
    lines=$(grep -c '' /tmp/faults.err.$$)
    if [ "$status" -eq 1 ] && [ "$lines" -eq 1 ] && grep -q '^lifespan: cannot open a window' /tmp/faults.err.$$ \
        && [ ! -s /tmp/faults.out.$$ ]; then
        pass "$case: $(cat /tmp/faults.err.$$)"
    else
        fail "$case: status $status, $lines lines on stderr:"
        sed 's/^/    /' /tmp/faults.err.$$
    fi
done
rm -f /tmp/faults.out.$$ /tmp/faults.err.$$

# A running program (offscreen), ended by a signal after it settled.
for signal in TERM INT HUP; do
    QT_QPA_PLATFORM=offscreen "$program" --unknown-option -x value positional >/dev/null 2>&1 &
    pid=$!
    sleep 1
    if ! kill -0 "$pid" 2>/dev/null; then
        wait "$pid"
        fail "SIG$signal: the program had already ended (status $?) with unknown arguments"
        continue
    fi
    kill -s "$signal" "$pid"
    status=0
    for _ in $(seq 50); do kill -0 "$pid" 2>/dev/null || break; sleep 0.1; done
    if kill -0 "$pid" 2>/dev/null; then
        kill -9 "$pid"
        fail "SIG$signal: still running after 5 s"
        continue
    fi
    wait "$pid"
    status=$?
    if [ "$status" -eq 0 ]; then pass "SIG$signal with unknown arguments: status 0"; else fail "SIG$signal: status $status"; fi
done

[ "$failures" -eq 0 ]
