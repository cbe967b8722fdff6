#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Lifespan developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# Runs a command in a Wine prefix of its own, a copy of a made one:
#   private-prefix.sh TEMPLATE COMMAND [ARG...]
# A Wine prefix has one wineserver and one desktop process for every program
# in it. A suite that shows windows on an X server of its own must not share
# them: the desktop process started by another suite (on another X server,
# or on none) would own its windows, and when that suite's server goes, the
# windows go with it ("CreateWindowEx failed"). TEMPLATE is made once
# (wine-prefix.sh); the copy lives as long as COMMAND, which finds it in
# $LIFESPAN_WINEPREFIX.
set -euo pipefail
template=$1
shift
"$(dirname "$0")/wine-prefix.sh" "$template"
prefix=$(mktemp -d "${TMPDIR:-/tmp}/lifespan-wineprefix.XXXXXX")
cleanup() {
    WINEPREFIX=$prefix wineserver -k 2>/dev/null || true
    WINEPREFIX=$prefix wineserver -w 2>/dev/null || true
    rm -rf "$prefix"
}
trap cleanup EXIT
cp -a "$template/." "$prefix/"
status=0
LIFESPAN_WINEPREFIX=$prefix "$@" || status=$?
exit "$status"
