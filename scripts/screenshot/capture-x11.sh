#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Lifespan developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# Run on a private X server with openbox (desktops/with-desktop.sh): starts the
# program and saves its main window, openbox's frame included.
#   capture-x11.sh PATH/TO/lifespan OUTPUT.png
set -euo pipefail
program=$1
output=$2

"$program" &
pid=$!
trap 'kill "$pid" 2>/dev/null && wait "$pid" 2>/dev/null || true' EXIT
client=$(xdotool search --sync --onlyvisible --pid "$pid" --class lifespan | head -n1)
xdotool windowactivate --sync "$client" >/dev/null 2>&1 || true
# Let the window settle at its designed size and paint.
sleep 1.5
# openbox reparents the client into its frame; capture the frame.
frame=$(xwininfo -id "$client" -children | sed -n 's/^ *Parent window id: \(0x[0-9a-f]*\).*/\1/p')
import -window "${frame:-$client}" -strip "$output"
echo "wrote $output ($(identify -format '%wx%h' "$output"))"
