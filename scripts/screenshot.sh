#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Lifespan developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# Makes the README's screenshots from the real program, each on a private
# desktop of its own:
#   scripts/screenshot.sh [--wayland | --windows] [OUTPUT.png]
#   (no option)  docs/screenshot.png: the main window, title bar included, on
#                Xvfb with openbox
#   --wayland    docs/screenshot-wayland.png: on a headless sway, with sway's
#                title bar and border
#   --windows    docs/screenshot-windows.png: the Windows program, installed
#                with its installer, in Wine's virtual desktop on a private X
#                server, with the frames and the taskbar that Wine draws as
#                Windows does; its letters drawn by Qt's FreeType engine,
#                which places them as Windows' DirectWrite does and Wine's
#                does not (docs/screens-and-fonts.md, "On Windows")
# Installs what is missing and brings the Release build (build/ or BUILD_DIR;
# for Windows build-windows/) up to date first. What runs on the private
# desktop is in scripts/screenshot/.
set -euo pipefail
cd "$(dirname "$0")/.."

build_dir=${BUILD_DIR:-build}

build_program() {
    cmake -S . -B "$build_dir" -DCMAKE_BUILD_TYPE=Release >/dev/null
    cmake --build "$build_dir" --parallel "$(nproc)" --target lifespan >/dev/null
}

x11_screenshot() {
    local output=$1
    scripts/install-deps.sh build xvfb xauth openbox x11-utils xdotool imagemagick
    build_program
    desktops/with-desktop.sh scripts/screenshot/capture-x11.sh "$build_dir/lifespan" "$output"
}

wayland_screenshot() {
    local output=$1
    scripts/install-deps.sh build sway wtype wayvnc grim qt6-wayland python3
    build_program
    desktops/with-wayland.sh scripts/screenshot/capture-wayland.sh "$build_dir/lifespan" "$output"
}

# The Windows end-to-end suite's own start-up (X server, Wine prefix, silent
# install) with its screenshot case alone.
windows_screenshot() {
    local output=$1 package host
    scripts/windows.sh Release >/dev/null
    cmake --build build-windows --target lifespan_wintool >/dev/null
    package=$(ls build-windows/lifespan-*-win64.exe)
    host=$(sed -n 's/^LIFESPAN_LINK_HOST:[A-Z]*=//p' build-windows/CMakeCache.txt)
    LIFESPAN_E2E_SCREENSHOT=$output LIFESPAN_E2E_SCREENSHOT_PLATFORM=windows:fontengine=freetype \
        tests/windows/windows-e2e.sh \
        "$package" "${package%.exe}.zip" build-windows/tests/lifespan_wintool.exe "$host"
}

mode=x11
case "${1:-}" in
    --wayland|--windows) mode=${1#--}; shift ;;
    -*) echo "usage: $0 [--wayland | --windows] [OUTPUT.png]" >&2; exit 2 ;;
esac
case $mode in
    x11) default=docs/screenshot.png ;;
    *) default=docs/screenshot-$mode.png ;;
esac
output=$(realpath -m "${1:-$default}")
# The Windows program as it ships: made and shown with Debian 13's Qt and Wine.
[ "$mode" != windows ] || [ "$(. /etc/os-release && echo "${VERSION_CODENAME:-}")" = trixie ] || exec scripts/on-debian13.sh scripts/screenshot.sh --windows "$output"
mkdir -p "$(dirname "$output")"
"${mode}_screenshot" "$output"
