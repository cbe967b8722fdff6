# shellcheck shell=bash
# SPDX-FileCopyrightText: 2026 Lifespan developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# Shared by the scripts that start a private desktop (with-desktop.sh,
# with-wayland.sh, tests/windows/windows-e2e.sh); sourced once they have set
# $runner (their name, for messages). Before give_up or start_xvfb they set
# $work, their private folder, where each tool writes NAME.log.

# Stops the run, status 2, unless every tool named is installed.
require_tools() {
    local tool
    for tool in "$@"; do
        command -v "$tool" >/dev/null || { echo "$runner: $tool is not installed" >&2; exit 2; }
    done
}

# The last LINES lines of every tool's log, each marked with the tool's name.
show_logs() { # LINES
    local log
    for log in "$work"/*.log; do
        if [ -s "$log" ]; then tail -n "$1" "$log" | sed "s|^|  $(basename "$log" .log): |" >&2; fi
    done
}

# Fails the run with the tools' own words, not only ours.
give_up() {
    echo "$runner: $1" >&2
    show_logs 40
    exit 2
}

# Polls a condition every 50 ms for up to 30 s, while the process lives.
await() {
    local pid=$1; shift
    for _ in $(seq 600); do
        "$@" && return 0
        kill -0 "$pid" 2>/dev/null || return 1
        sleep 0.05
    done
    return 1
}

# Starts Xvfb at 96 dpi with a screen of WIDTHxHEIGHT on a display it finds
# free itself, and exports DISPLAY once the server accepts connections. Sets
# $xvfb_pid, for the caller's cleanup.
start_xvfb() { # WIDTHxHEIGHT
    # A fresh container may lack the socket directory that a booted system has.
    [ -d /tmp/.X11-unix ] || mkdir -m 1777 /tmp/.X11-unix 2>/dev/null || true
    # Xvfb writes the display's number to the given fd once it serves.
    # -noreset: without it the server resets whenever its last client leaves,
    # and a client connecting in that moment (the desktop's first, right
    # after the probe below) is turned away.
    Xvfb -displayfd 3 -noreset -screen 0 "${1}x24" -dpi 96 -nolisten tcp \
        3>"$work/display" >"$work/Xvfb.log" 2>&1 &
    xvfb_pid=$!
    await "$xvfb_pid" test -s "$work/display" || give_up "Xvfb did not report a display"
    export DISPLAY=":$(head -n1 "$work/display")"
    xdpyinfo >/dev/null 2>"$work/xdpyinfo.log" || give_up "the display $DISPLAY does not accept connections"
}
