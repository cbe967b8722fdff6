#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Lifespan developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# Runs a command on a private headless Wayland desktop:
#   desktops/with-wayland.sh COMMAND [ARG...]
# sway without screens or input devices, every window floating at its own
# size. The seat gets a keyboard that stays for the whole run (wtype holding
# one open) and a pointer from wayvnc, whose RFB socket the command finds in
# DESKTOP_VNC_SOCKET; WAYLAND_DISPLAY (an absolute path) and SWAYSOCK lead
# to the compositor. All of it ends with the command.
#
# sway refuses to run as root: run as root, this starts it as the
# unprivileged user lifespan-desktop (created here once), while the command
# stays root and connects to its sockets. Any number of these may run side by
# side: every name is private to the run, and every wait is for an event.
set -euo pipefail

runner=with-wayland
# shellcheck source=desktop-runner-lib.sh
. "$(dirname "$0")/desktop-runner-lib.sh"
require_tools sway swaymsg wtype wayvnc setpriv

desktop_user=lifespan-desktop
work=$(mktemp -d)
runtime=
sway_pid=
keyboard_pid=
vnc_pid=
cleanup() {
    for pid in "$keyboard_pid" "$vnc_pid" "$sway_pid"; do
        [ -n "$pid" ] && kill "$pid" 2>/dev/null || true
    done
    wait 2>/dev/null || true
    rm -rf "$work" ${runtime:+"$runtime"}
}
trap cleanup EXIT

as_desktop_user=()
if [ "$(id -u)" -eq 0 ]; then
    # Two runs may both find the user missing; one of them creates it.
    id -u "$desktop_user" >/dev/null 2>&1 \
        || useradd --system --no-create-home --home-dir /nonexistent --shell /usr/sbin/nologin \
            "$desktop_user" 2>"$work/useradd.log" \
        || id -u "$desktop_user" >/dev/null 2>&1 \
        || give_up "cannot create the user $desktop_user to run sway"
    as_desktop_user=(setpriv "--reuid=$desktop_user" "--regid=$(id -g "$desktop_user")" --clear-groups)
fi

# The compositor's runtime folder, owned by whoever runs it.
runtime=$(mktemp -d)
cat >"$runtime/sway.conf" <<'CONFIG'
# Windows keep their own size; no X server, no bar.
for_window [title=".*"] floating enable
output * mode 1280x1024
xwayland disable
CONFIG
[ ${#as_desktop_user[@]} -eq 0 ] || chown -R "$desktop_user" "$runtime"

env -i PATH="$PATH" HOME=/nonexistent XDG_RUNTIME_DIR="$runtime" \
    WLR_BACKENDS=headless WLR_LIBINPUT_NO_DEVICES=1 WLR_RENDERER=pixman \
    "${as_desktop_user[@]}" sway --config "$runtime/sway.conf" >"$work/sway.log" 2>&1 &
sway_pid=$!

socket_of() { find "$runtime" -maxdepth 1 -type s -name "$1" -print -quit; }
sway_serves() {
    [ -n "$(socket_of 'wayland-*')" ] && [ -n "$(socket_of 'sway-ipc.*')" ] \
        && SWAYSOCK=$(socket_of 'sway-ipc.*') swaymsg -t get_version >/dev/null 2>&1
}
await "$sway_pid" sway_serves || give_up "sway did not start serving"
export WAYLAND_DISPLAY SWAYSOCK
WAYLAND_DISPLAY=$(socket_of 'wayland-*')
SWAYSOCK=$(socket_of 'sway-ipc.*')
unset DISPLAY
# A bar or a message from sway means the configuration was not taken whole.
if grep -q 'Error on line' "$work/sway.log"; then give_up "sway did not take its configuration"; fi

# A keyboard for the whole run, so that the seat offers one to the program.
wtype -s 900000 2>"$work/wtype.log" &
keyboard_pid=$!
# A pointer: wayvnc adds one to the seat, driven over its RFB socket.
export DESKTOP_VNC_SOCKET="$work/vnc.sock"
wayvnc --unix-socket "$DESKTOP_VNC_SOCKET" >"$work/wayvnc.log" 2>&1 &
vnc_pid=$!

seat_has() { swaymsg -t get_inputs -r 2>/dev/null | grep -q "\"type\": \"$1\""; }
await "$keyboard_pid" seat_has keyboard || give_up "the held keyboard did not reach the seat"
await "$vnc_pid" test -S "$DESKTOP_VNC_SOCKET" || give_up "wayvnc did not open its socket"
# Its pointer reaches the seat at its start (wayvnc 0.5, Debian 12) or only
# once a client connects (0.9, Debian 13): the harness waits for it then.

export QT_QPA_PLATFORM=wayland
status=0
"$@" || status=$?
if [ "$status" -ne 0 ]; then
    echo "$runner: the desktop's logs, last lines:" >&2
    show_logs 30
fi
exit "$status"
