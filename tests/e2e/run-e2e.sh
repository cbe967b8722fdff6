#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Lifespan developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# Runs the end-to-end suite on the built program:
#   tests/e2e/run-e2e.sh [--wayland | --speech] PATH/TO/lifespan [LINK_HOST]
# The program runs on a private X server with openbox (desktops/with-desktop.sh),
# or with --wayland on a private headless sway (desktops/with-wayland.sh), on a
# private session bus whose accessibility bus starts on demand, with a
# stand-in xdg-open first on PATH that only records what it is given, so no
# browser ever starts. LINK_HOST is the host the link's address must carry.
# With --speech the screen reader Orca runs beside the program on X11, and
# the checks read what it says.
set -euo pipefail

here=$(cd "$(dirname "$0")" && pwd)
# shellcheck source=../harness/pythonpath.sh
. "$here/../harness/pythonpath.sh"
platform=x11
suite=lifespan_e2e.py
case "${1:-}" in
    --wayland) platform=wayland; shift ;;
    --speech) suite=speech_e2e.py; shift ;;
esac
program=$(realpath "${1:?usage: run-e2e.sh [--wayland | --speech] PATH/TO/lifespan [LINK_HOST]}")
host=${2:-example.org}

case $platform in
    x11) desktop=("$here/../../desktops/with-desktop.sh"); tools=(xdotool xwininfo xprop) ;;
    wayland) desktop=("$here/../../desktops/with-wayland.sh"); tools=(swaymsg wtype) ;;
esac
for tool in dbus-run-session "${tools[@]}"; do
    command -v "$tool" >/dev/null || { echo "e2e: $tool is not installed" >&2; exit 2; }
done
# The AT-SPI bindings belong to the system's Python, not to one that a
# version manager may put first on PATH.
python=
for candidate in /usr/bin/python3 python3; do
    if "$candidate" -c 'import gi; gi.require_version("Atspi", "2.0"); from gi.repository import Atspi' 2>/dev/null; then
        python=$candidate
        break
    fi
done
[ -n "$python" ] || { echo "e2e: no python3 with the AT-SPI bindings (python3-gi, gir1.2-atspi-2.0)" >&2; exit 2; }
if [ "$platform" = x11 ] && ! "$python" -c 'import Xlib' 2>/dev/null; then
    echo "e2e: $python has no X protocol module for the start-up notification (python3-xlib)" >&2; exit 2
fi

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -m 700 "$work/bin" "$work/runtime"
cat >"$work/bin/xdg-open" <<STANDIN
#!/bin/sh
printf '%s\n' "\$*" >>'$work/opened'
STANDIN
chmod +x "$work/bin/xdg-open"

# Nothing from the caller's desktop may choose another opener or bus.
unset BROWSER DEFAULT_BROWSER XDG_CURRENT_DESKTOP XDG_SESSION_DESKTOP DESKTOP_SESSION \
    KDE_FULL_SESSION GNOME_DESKTOP_SESSION_ID DBUS_SESSION_BUS_ADDRESS AT_SPI_BUS_ADDRESS \
    QT_ACCESSIBILITY QT_LINUX_ACCESSIBILITY_ALWAYS_ON
export PATH="$work/bin:$PATH" XDG_RUNTIME_DIR="$work/runtime"

if [ "$suite" = speech_e2e.py ]; then
    command -v orca >/dev/null || { echo "e2e: orca is not installed" >&2; exit 2; }
    # Orca runs once per user and will not start beside another: speech
    # runs take turns, and a screen reader the user has running is never
    # replaced (the run then fails, saying so).
    command -v flock >/dev/null || { echo "e2e: flock is not installed" >&2; exit 2; }
    exec 9>>"${TMPDIR:-/tmp}/lifespan-orca-$(id -u).lock"
    flock -w 900 9 || { echo "e2e: another speech run held Orca for 15 minutes" >&2; exit 2; }
    if pgrep -u "$(id -u)" -x orca >/dev/null; then
        echo "e2e: Orca is already running for this user; the speech checks need their own" >&2
        exit 2
    fi
    # Orca's own settings start from nothing, in the run's own home. No
    # speech server is started: Orca logs what it would have said.
    mkdir -m 700 "$work/home"
    status=0
    "${desktop[@]}" dbus-run-session -- env HOME="$work/home" SPEECHD_CMD=/bin/false \
        "$python" "$here/speech_e2e.py" --program "$program" --stderr "$work/stderr" \
        --orca-log "$work/orca.log" || status=$?
    # Orca's whole log says what it made of each event: kept with the
    # screenshots when a check failed.
    if [ "$status" -ne 0 ] && [ -n "${LIFESPAN_E2E_ARTIFACTS:-}" ]; then
        mkdir -p "$LIFESPAN_E2E_ARTIFACTS"
        cp "$work/orca.log" "$LIFESPAN_E2E_ARTIFACTS/orca-$(date +%H%M%S).log" 2>/dev/null || true
    fi
    exit "$status"
fi
"${desktop[@]}" dbus-run-session -- \
    "$python" "$here/lifespan_e2e.py" --desktop "$platform" --program "$program" \
    --link-host "$host" --desktop-entry "$here/../../resources/org.example.Lifespan.desktop" \
    --opener "$work/bin/xdg-open" --opened "$work/opened" --stderr "$work/stderr"
