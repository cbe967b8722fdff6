#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Lifespan developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# The Windows program asked for a platform plug-in it does not carry:
#   start-failure.sh RUNNER... PROGRAM.exe
# It must end with status 1 and one line that names the plug-in and the one
# it has, before Qt's own message box, which would wait for a click.
set -uo pipefail
expected='lifespan: cannot open a window: no Qt platform plug-in "foo" is installed (QT_QPA_PLATFORM=foo): unset QT_QPA_PLATFORM, or set it to one that is: windows'
said=$(QT_QPA_PLATFORM=foo "$@")
status=$?
if [ "$status" -eq 1 ] && [ "$said" = "$expected" ]; then
    echo "PASS: $said"
else
    echo "FAIL: status $status, expected 1; the program said:"
    printf '%s\n' "$said" | sed 's/^/    /'
    echo "expected the one line:"
    echo "    $expected"
    exit 1
fi
