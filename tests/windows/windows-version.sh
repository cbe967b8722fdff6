#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Lifespan developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# Runs COMMAND with the Wine prefix $LIFESPAN_WINEPREFIX telling programs
# that it is the given Windows (a name of winecfg's: win10, win11):
#   windows-version.sh VERSION COMMAND...
# The program under test reads the version it is given; a test that needs
# Windows 11 checks that it got it.
set -euo pipefail
: "${LIFESPAN_WINEPREFIX:?the Wine prefix to set}"
version=$1
shift
WINEPREFIX=$LIFESPAN_WINEPREFIX WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml=" \
    wine reg add 'HKCU\Software\Wine' /v Version /t REG_SZ /d "$version" /f >/dev/null 2>&1 \
    || { echo "windows-version: could not set the prefix's Windows version to $version" >&2; exit 2; }
exec "$@"
