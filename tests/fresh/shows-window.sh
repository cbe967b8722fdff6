#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Lifespan developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# A command line on a fresh Debian, seen as its user sees it:
#   desktops/with-desktop.sh tests/fresh/shows-window.sh NAME [--release 12|13] [--user] [--with FILE]... COMMAND-LINE
# Runs COMMAND-LINE in a fresh root (scripts/fresh-debian.sh, as root, or
# as a user with sudo) with this display, and passes once the main window
# shows on it with its title, read from outside the root, and with every
# statement whole: the program's own report of each check box's caption
# against its box (the lifespan.layout log, turned on for the command)
# must say that all 34 fit, and in which face. Then it ends the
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

statements=34
# The command line comes last; the program it starts reports its layout.
set -- "${@:1:$#-1}" "export QT_LOGGING_RULES=lifespan.layout.debug=true; ${!#}"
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
# The report is written while the window is built, before it shows.
report=$(grep -E '^lifespan\.layout: ' "$log" || true)
cut=$(grep -F ': its caption is cut: ' <<<"$report" || true)
[ -z "$cut" ] || give_up "statements are cut on its screen:
$cut"
fits=$(grep -cF ': fits: ' <<<"$report" || true)
[ "$fits" -eq "$statements" ] || give_up "the program reported $fits of its $statements statements as whole"
faces=$(sed -n 's/.*(\(.*\), [0-9]* px)$/\1/p' <<<"$report" | LC_ALL=C sort -u | paste -sd, -)
echo "PASS: $name: the main window '$title' showed $((SECONDS - started)) s after the start, every statement whole, in $faces (screen: $artifacts/screen.png)"
