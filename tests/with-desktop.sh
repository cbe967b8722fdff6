#!/usr/bin/env bash
# Runs a command on a private X server with a window manager:
#   tests/with-desktop.sh COMMAND [ARG...]
# Xvfb at 96 dpi, openbox managing frames and focus. Both end with the command.
set -euo pipefail

for tool in Xvfb openbox; do
    command -v "$tool" >/dev/null || { echo "with-desktop: $tool is not installed" >&2; exit 2; }
done

# A fresh container may lack the socket directory that a booted system has.
[ -d /tmp/.X11-unix ] || mkdir -m 1777 /tmp/.X11-unix 2>/dev/null || true

# Xvfb picks a free display itself and writes its number to the given fd.
numberfile=$(mktemp)
Xvfb -displayfd 3 -screen 0 1280x1024x24 -dpi 96 -nolisten tcp 3>"$numberfile" >/dev/null 2>&1 &
xvfb=$!
openbox_pid=
cleanup() {
    [ -n "$openbox_pid" ] && kill "$openbox_pid" 2>/dev/null || true
    kill "$xvfb" 2>/dev/null || true
    wait 2>/dev/null || true
    rm -f "$numberfile"
}
trap cleanup EXIT

for _ in $(seq 200); do
    [ -s "$numberfile" ] && break
    kill -0 "$xvfb" 2>/dev/null || { echo "with-desktop: Xvfb did not start" >&2; exit 2; }
    sleep 0.05
done
[ -s "$numberfile" ] || { echo "with-desktop: Xvfb did not report a display" >&2; exit 2; }
export DISPLAY=":$(head -n1 "$numberfile")"

openbox --sm-disable >/dev/null 2>&1 &
openbox_pid=$!
# openbox announces itself on the root window once it manages the screen.
managed=
for _ in $(seq 400); do
    if xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'; then managed=1; break; fi
    kill -0 "$openbox_pid" 2>/dev/null || break
    sleep 0.05
done
[ -n "$managed" ] || { echo "with-desktop: openbox did not start managing the screen" >&2; exit 2; }

unset QT_QPA_PLATFORM
"$@"
