#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Lifespan developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# Runs a command on a private X server with a window manager:
#   desktops/with-desktop.sh [--screen WIDTHxHEIGHT] [--xft-dpi DPI] [--panel PIXELS] COMMAND [ARG...]
# Xvfb at 96 dpi, 1280x1024 unless --screen says otherwise, openbox managing
# frames and focus. Both end with the command. --xft-dpi sets the desktop's
# text resolution (Xft.dpi), from which Qt takes its scale: 144 is 150 %.
# --panel keeps that many pixels at the foot of the screen out of the work
# area, as a taskbar does.
#
# Any number of these may run side by side: Xvfb chooses a free display
# itself, nothing else is shared, and every wait is for an event, not a time.
set -euo pipefail

screen=1280x1024
xft_dpi=
panel=0
while [ $# -gt 0 ]; do
    case "$1" in
        --screen) screen=$2; shift 2 ;;
        --xft-dpi) xft_dpi=$2; shift 2 ;;
        --panel) panel=$2; shift 2 ;;
        *) break ;;
    esac
done
[ $# -gt 0 ] || { echo "usage: $0 [--screen WIDTHxHEIGHT] [--xft-dpi DPI] [--panel PIXELS] COMMAND [ARG...]" >&2; exit 2; }

runner=with-desktop
# shellcheck source=desktop-runner-lib.sh
. "$(dirname "$0")/desktop-runner-lib.sh"
require_tools Xvfb openbox xdpyinfo xprop ${xft_dpi:+xrdb}

work=$(mktemp -d)
xvfb_pid=
openbox_pid=
cleanup() {
    [ -n "$openbox_pid" ] && kill "$openbox_pid" 2>/dev/null || true
    [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null || true
    wait 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT

start_xvfb "$screen"

# Before any client of ours: Qt reads it once, when it connects. -nocpp:
# the text goes in as it is, without the C preprocessor.
if [ -n "$xft_dpi" ]; then
    echo "Xft.dpi: $xft_dpi" | xrdb -nocpp -merge 2>"$work/xrdb.log" || give_up "xrdb could not set Xft.dpi"
fi

# openbox's own settings, with the panel's strip as a margin of the screen.
sed "/<margins>/,/<\/margins>/s|<bottom>0</bottom>|<bottom>$panel</bottom>|" \
    /etc/xdg/openbox/rc.xml >"$work/rc.xml"
openbox --sm-disable --config-file "$work/rc.xml" >"$work/openbox.log" 2>&1 &
openbox_pid=$!
# openbox announces itself on the root window once it manages the screen,
# and then publishes the work area.
wm_announced() { xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'; }
await "$openbox_pid" wm_announced || give_up "openbox did not start managing the screen on $DISPLAY"
height=${screen#*x}
work_area_ready() { xprop -root _NET_WORKAREA 2>/dev/null | grep -q "^_NET_WORKAREA(CARDINAL) = 0, 0, [0-9]*, $((height - panel))\b"; }
await "$openbox_pid" work_area_ready || give_up "openbox did not publish the work area on $DISPLAY"

# The X server above, not a Wayland desktop the caller may sit in.
unset WAYLAND_DISPLAY
export QT_QPA_PLATFORM=xcb
status=0
"$@" || status=$?
exit "$status"
