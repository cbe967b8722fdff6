# shellcheck shell=bash
# SPDX-FileCopyrightText: 2026 Lifespan developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# Shared by the scripts that run Windows programs under Wine
# (tests/windows/wine-run.sh, windows-e2e.sh and russian-windows.sh,
# bench/windows.sh); sourced.

# Wine lends a Windows program every face of the Linux machine through
# fontconfig, faces no Windows has. Given a fontconfig that knows none, its
# programs see only the faces in their prefix (desktops/wine-prefix.sh).
export FONTCONFIG_FILE
FONTCONFIG_FILE=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)/no-system-fonts.conf

# A Linux path as Windows programs under Wine see it: on drive Z:.
windows_path() { local path=${1//\//\\}; echo "Z:$path"; }

# Gives the programs started from here on the Russian code page, which Wine
# takes from the locale: makes ru_RU.UTF-8 in FOLDER unless it is there
# (beside a prefix, so that the system's locales stay as they are) and
# exports it. Fails if the locale cannot be made.
use_russian_locale() { # FOLDER
    if [ ! -d "$1/ru_RU.UTF-8" ]; then
        mkdir -p "$1"
        localedef -i ru_RU -f UTF-8 "$1/ru_RU.UTF-8" || return 1
    fi
    export LOCPATH=$1
    # bash itself looks for the locale where LOCPATH does not reach it, and
    # would warn of a fault that is not one; the programs it starts find it.
    { export LANG=ru_RU.UTF-8 LC_ALL=ru_RU.UTF-8; } 2>/dev/null
}
