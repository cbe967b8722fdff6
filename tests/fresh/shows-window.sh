#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Lifespan developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# A command line on a fresh Debian 12, seen as its user sees it:
#   desktops/with-desktop.sh tests/fresh/shows-window.sh NAME [--user] [--with FILE]... COMMAND-LINE
# Runs COMMAND-LINE in a fresh root (scripts/fresh-debian.sh, as root, or
# as a user with sudo) with this display, and passes once the main window
# shows on it with its title, read from outside the root. Then it ends the
# program and everything else the root started. NAME names the run's
# folder of evidence, build/test-artifacts/NAME/ unless
# $LIFESPAN_FRESH_ARTIFACTS says otherwise.
set -euo pipefail
name=$1
shift
artifacts=${LIFESPAN_FRESH_ARTIFACTS:-$(cd "$(dirname "$0")/../.." && pwd)/build/test-artifacts/$name}
mkdir -p "$artifacts"
log=$artifacts/command.log
title='До какого возраста вы проживете?'
# Installing Qt and building take about four minutes on two cores.
patience=1200

"$(dirname "$0")/../../scripts/fresh-debian.sh" --display "$@" >"$log" 2>&1 &
runner=$!
trap 'kill "$runner" 2>/dev/null; wait "$runner" 2>/dev/null || true' EXIT
started=$SECONDS

# shellcheck source=../../desktops/window-titled.sh
. "$(dirname "$0")/../../desktops/window-titled.sh"
shown() { window_titled "$title" >/dev/null; }
give_up() {
    echo "FAIL: $name: $1; the command's last words:"
    tail -n 40 "$log" | sed 's/^/    /'
    import -window root "$artifacts/screen.png" 2>/dev/null && echo "    screen: $artifacts/screen.png"
    exit 1
}

until shown; do
    if ! kill -0 "$runner" 2>/dev/null; then
        status=0
        wait "$runner" || status=$?
        give_up "it ended with status $status before the window showed"
    fi
    [ $((SECONDS - started)) -lt "$patience" ] || give_up "no window titled '$title' after $patience s"
    sleep 1
done
import -window root "$artifacts/screen.png" 2>/dev/null || true
echo "PASS: $name: the main window '$title' showed $((SECONDS - started)) s after the start (screen: $artifacts/screen.png)"
