#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Lifespan developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# Run on a private headless sway (desktops/with-wayland.sh): starts the program
# and saves its main window with sway's title bar and border.
#   capture-wayland.sh PATH/TO/lifespan OUTPUT.png
set -euo pipefail
here=$(dirname "$0")
program=$1
output=$2
# shellcheck source=../../tests/harness/pythonpath.sh
. "$here/../../tests/harness/pythonpath.sh"

runtime=$(mktemp -d)
XDG_RUNTIME_DIR=$runtime "$program" &
pid=$!
trap 'kill "$pid" 2>/dev/null && wait "$pid" 2>/dev/null; rm -rf "$runtime"' EXIT
frame=$(python3 "$here/sway-frame.py" "$pid")
# Let it paint at that size.
sleep 1.5
grim -g "$frame" "$output"
echo "wrote $output ($frame)"
