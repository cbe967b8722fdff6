#!/usr/bin/env bash
# Runs a command against a Wine prefix in the Russian code page, as a
# Russian Windows is, where the bitmap MS Sans Serif holds Cyrillic:
#   russian-windows.sh PREFIX COMMAND [ARG...]
# Makes the ru_RU.UTF-8 locale Wine takes its code page from (beside the
# prefix, so the system's locales stay as they are) and the prefix, once,
# then runs COMMAND in a copy of its own (desktops/private-prefix.sh), with
# LIFESPAN_WINEPREFIX set to the copy.
set -euo pipefail
prefix=$1
shift
locales=$prefix.locales
if [ ! -d "$locales/ru_RU.UTF-8" ]; then
    mkdir -p "$locales"
    localedef -i ru_RU -f UTF-8 "$locales/ru_RU.UTF-8" \
        || { echo "russian-windows: could not make the ru_RU.UTF-8 locale" >&2; exit 2; }
fi
export LOCPATH=$locales
# bash itself looks for the locale where LOCPATH does not reach it, and
# would warn of a fault that is not one; the programs it starts find it.
{ export LANG=ru_RU.UTF-8 LC_ALL=ru_RU.UTF-8; } 2>/dev/null
exec "$(dirname "$0")/../../desktops/private-prefix.sh" "$prefix" "$@"
