#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Lifespan developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# The Windows program end to end under Wine, as a Windows user has it:
#   tests/windows/windows-e2e.sh INSTALLER.exe ARCHIVE.zip WINTOOL.exe LINK_HOST [CASE...]
# A private X server (1366x768) shows a private Wine prefix's virtual desktop,
# with its taskbar, where Wine draws the frames as Windows does. The suite
# installs the program silently, uses the installed Lifespan.exe with real X
# input, reads what Windows knows of its windows through WINTOOL and the
# screen's pixels, and uninstalls it again. The shell's open command for
# http addresses is a stand-in that records what it is given: no browser
# ever starts. The Windows user is a Russian one: a Cyrillic user name, so
# that %LOCALAPPDATA% and every folder of the user's hold Cyrillic letters,
# and the Russian code page. The upgrade cases take an earlier version's
# installer from $LIFESPAN_EARLIER_INSTALLER. Nothing is shared with a run
# beside it. With LIFESPAN_E2E_SCREENSHOT=FILE.png set it only saves the
# screen with the program on it (scripts/screenshot.sh --windows).
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
# shellcheck source=../harness/pythonpath.sh
. "$here/../harness/pythonpath.sh"
installer=$(realpath "${1:?usage: windows-e2e.sh INSTALLER ARCHIVE WINTOOL LINK_HOST [CASE...]}")
archive=$(realpath "$2")
wintool=$(realpath "$3")
host=$4
shift 4 # what is left names cases to run alone, as unittest takes them

runner=windows-e2e
# shellcheck source=../../desktops/desktop-runner-lib.sh
. "$here/../../desktops/desktop-runner-lib.sh"
# shellcheck source=../../desktops/wine-lib.sh
. "$here/../../desktops/wine-lib.sh"
require_tools Xvfb xdpyinfo xdotool import tesseract wine wineserver

work=$(mktemp -d)
xvfb_pid=
cleanup() {
    WINEPREFIX=$work/prefix wineserver -k 2>/dev/null || true
    [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null || true
    wait 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT

start_xvfb 1366x768
unset WAYLAND_DISPLAY

# Wine takes the user's name from $USER and the code page from the locale.
use_russian_locale "$work/locales" >"$work/localedef.log" 2>&1 || give_up "the ru_RU.UTF-8 locale was not made"
export USER=Иван LOGNAME=Иван
export WINEPREFIX=$work/prefix WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
"$here/../../desktops/wine-prefix.sh" "$WINEPREFIX" || give_up "the Wine prefix was not made"
# Every program runs in one virtual desktop the size of the screen, with a
# taskbar; the shell opens http addresses with the stand-in.
cat >"$work/setup.reg" <<EOF
Windows Registry Editor Version 5.00

[HKEY_CURRENT_USER\\Software\\Wine\\Explorer]
"Desktop"="Default"

[HKEY_CURRENT_USER\\Software\\Wine\\Explorer\\Desktops]
"Default"="1366x768"

[HKEY_CURRENT_USER\\Software\\Wine\\Explorer\\Desktops\\Default]
"EnableShell"=dword:00000001

[HKEY_LOCAL_MACHINE\\Software\\Classes\\http\\shell\\open\\command]
@="\\"$(windows_path "$wintool" | sed 's/\\/\\\\/g')\\" record \\"$(windows_path "$work/opened" | sed 's/\\/\\\\/g')\\" \\"%1\\""
EOF
wine regedit /S "$(windows_path "$work/setup.reg")" >"$work/regedit.log" 2>&1 </dev/null
wineserver -w
# Start the desktop now, so that no later Wine command starts its helper
# processes with the suite's pipes.
wine explorer /desktop=Default,1366x768 >"$work/explorer.log" 2>&1 </dev/null &

python=/usr/bin/python3
[ -x "$python" ] || python=python3
status=0
LIFESPAN_E2E_WORK=$work LIFESPAN_INSTALLER=$installer LIFESPAN_ARCHIVE=$archive \
LIFESPAN_WINTOOL=$wintool LIFESPAN_LINK_HOST=$host \
    "$python" "$here/windows_e2e.py" "$@" || status=$?
exit "$status"
