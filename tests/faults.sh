#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Lifespan developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# The built program under faults, used from outside:
#   tests/faults.sh PATH/TO/lifespan
# - no display, or a display that does not answer: one line, status 1, no core
# - arguments the toolkit does not know: ignored
# - SIGTERM, SIGINT, SIGHUP: a clean end with status 0
set -uo pipefail
program=$1
failures=0
scratch=$(mktemp -d)
pid=
trap '[ -n "$pid" ] && kill -9 "$pid" 2>/dev/null; rm -rf "$scratch"' EXIT
out=$scratch/out
err=$scratch/err
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }
# What the program said, for a failure's message.
said() { for file in "$out" "$err"; do [ -s "$file" ] && sed 's/^/    /' "$file"; done; true; }
pass() { echo "PASS: $*"; }

# A display nobody serves: no socket, no lock file, so no X server that a
# suite beside this one started can answer for it.
dead_display=4711
while [ -e "/tmp/.X11-unix/X$dead_display" ] || [ -e "/tmp/.X$dead_display-lock" ]; do
    dead_display=$((dead_display + 1))
done

for case in "no DISPLAY" "dead display"; do
    if [ "$case" = "no DISPLAY" ]; then
        env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$program" >"$out" 2>"$err"
    else
        env -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM DISPLAY=":$dead_display" "$program" >"$out" 2>"$err"
    fi
    status=$?
    lines=$(grep -c '' "$err")
    if [ "$status" -eq 1 ] && [ "$lines" -eq 1 ] && grep -q '^lifespan: cannot open a window' "$err" \
        && [ ! -s "$out" ]; then
        pass "$case: $(cat "$err")"
    else
        fail "$case: status $status, $lines lines on stderr:"
        sed 's/^/    /' "$err"
    fi
done

# True once the program catches all three signals: its handlers are in
# place, and a signal from then on ends the event loop (at once, or as soon
# as it starts). Between fork and exec the process is this shell, whose
# handlers (for SIGINT at least) it still holds, and an exec shows the new
# program a moment before it drops them: so the program is started through
# env, whose own exec has dropped the shell's handlers before the program's
# begins. What was read last goes into $seen for a failure's message.
program_path=$(realpath "$program")
handlers_mask=$(( (1 << ($(kill -l TERM) - 1)) | (1 << ($(kill -l INT) - 1)) | (1 << ($(kill -l HUP) - 1)) ))
seen=
ready() {
    local exe caught
    exe=$(readlink "/proc/$1/exe" 2>/dev/null) || exe="(gone)"
    caught=$(awk '/^SigCgt:/ { print $2 }' "/proc/$1/status" 2>/dev/null) || true
    seen="running $exe, catching signals ${caught:-(unreadable)}"
    [ "$exe" = "$program_path" ] && [ -n "$caught" ] && (( (16#$caught & handlers_mask) == handlers_mask ))
}

# A running program (offscreen), ended by a signal once it is ready for it.
# The deadline is generous: a loaded machine starts the program slowly.
for signal in TERM INT HUP; do
    env QT_QPA_PLATFORM=offscreen "$program" --unknown-option -x value positional >"$out" 2>"$err" &
    pid=$!
    deadline=$((SECONDS + 60))
    waited=$SECONDS
    while kill -0 "$pid" 2>/dev/null && ! ready "$pid" && [ "$SECONDS" -lt "$deadline" ]; do
        sleep 0.05
    done
    if ! kill -0 "$pid" 2>/dev/null; then
        wait "$pid"
        fail "SIG$signal: the program had already ended (status $?) with unknown arguments"
        said
        pid=
        continue
    fi
    if ! ready "$pid"; then
        fail "SIG$signal: not ready after $((SECONDS - waited)) s; last seen: $seen"
        said
        kill -9 "$pid"; wait "$pid"; pid=
        continue
    fi
    kill -s "$signal" "$pid"
    deadline=$((SECONDS + 60))
    while kill -0 "$pid" 2>/dev/null && [ "$SECONDS" -lt "$deadline" ]; do sleep 0.05; done
    if kill -0 "$pid" 2>/dev/null; then
        kill -9 "$pid"; wait "$pid"; pid=
        fail "SIG$signal: still running 60 s after the signal"
        said
        continue
    fi
    wait "$pid"
    status=$?
    pid=
    if [ "$status" -eq 0 ]; then pass "SIG$signal with unknown arguments: status 0"; else fail "SIG$signal: status $status"; said; fi
done

[ "$failures" -eq 0 ]
