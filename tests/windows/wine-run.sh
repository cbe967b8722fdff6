#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Lifespan developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# Runs a Windows program of the cross build under Wine, for CTest:
#   wine-run.sh PROGRAM.exe [ARGUMENT...]
# The prefix is $LIFESPAN_WINEPREFIX. The programs carry Qt and the
# compiler's runtime, linked in statically: no library path is given, so a
# program that needed a library beside it fails here as it would on Windows.
# Wine hands a program WINEQT_X as QT_X and hides the plain QT_ variables,
# so those are passed on that way. The program's output goes through a file: Wine's helper
# processes would hold a pipe open after the program ended.
set -euo pipefail
: "${LIFESPAN_WINEPREFIX:?the Wine prefix to run in}"

# shellcheck source=../../desktops/wine-lib.sh
. "$(dirname "$0")/../../desktops/wine-lib.sh"

export WINEPREFIX=$LIFESPAN_WINEPREFIX WINEDEBUG=${WINEDEBUG:--all} WINEDLLOVERRIDES="mscoree,mshtml="
export WINEQT_QPA_FONTDIR=$(windows_path "$LIFESPAN_WINEPREFIX/offscreen-fonts")
# A Windows program has no console: QtTest would write to the debugger.
export WINEQT_FORCE_STDERR_LOGGING=1
while IFS='=' read -r name _; do
    [[ $name == QT_* ]] && export "WINE$name=${!name}"
done < <(env)

output=$(mktemp)
trap 'rm -f "$output"' EXIT
status=0
wine "$@" >"$output" 2>&1 </dev/null || status=$?
# Wine prints CRLF line ends for the program's text.
tr -d '\r' <"$output"
exit "$status"
