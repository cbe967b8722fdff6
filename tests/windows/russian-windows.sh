#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Lifespan developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# Runs a command against a Wine prefix in the Russian code page, as a
# Russian Windows is, where the bitmap MS Sans Serif holds Cyrillic:
#   russian-windows.sh PREFIX COMMAND [ARG...]
# Makes the ru_RU.UTF-8 locale Wine takes its code page from (beside the
# prefix, PREFIX.locales) and the prefix, once, then runs COMMAND in a copy
# of its own (desktops/private-prefix.sh), with LIFESPAN_WINEPREFIX set to
# the copy.
set -euo pipefail
prefix=$1
shift
desktops=$(dirname "$0")/../../desktops
# shellcheck source=../../desktops/wine-lib.sh
. "$desktops/wine-lib.sh"
use_russian_locale "$prefix.locales" || { echo "russian-windows: could not make the ru_RU.UTF-8 locale" >&2; exit 2; }
exec "$desktops/private-prefix.sh" "$prefix" "$@"
