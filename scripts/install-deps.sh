#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Lifespan developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# Installs the Debian 12 or 13 packages a task needs, only those that are missing:
#   scripts/install-deps.sh build|test|windows|fresh|release [EXTRA-PACKAGE...]
# build: to build the program; test: to build it and run the Linux suites;
# windows: to cross-build it for Windows and run its suites under Wine
# (scripts/windows.sh asks for it); fresh: to make a fresh Debian root
# (scripts/fresh-debian.sh asks for it); release: to make and compare a
# release (scripts/release.sh asks for it; its Windows leg adds windows). scripts/test.sh runs both legs, and so
# installs both sets; a Linux-only run installs no Wine.
# Runs apt-get as root, through sudo otherwise. Quick when all is present.
set -euo pipefail

# The faces: Roboto Condensed for the statements (MS Sans Serif), Liberation
# Serif for Times New Roman, and DejaVu Sans, the proportional face
# fontconfig gives Qt's default font (the menu bar's) on a machine without a
# desktop's fonts; without it, fontconfig's first match is Liberation Mono.
# The same packages hold them in Debian 12 and 13. The program reads
# fontconfig's configuration ahead of Qt (libfontconfig-dev).
build_packages=(
    cmake g++ make pkg-config
    qt6-base-dev qt6-base-dev-tools libfontconfig-dev
    fonts-roboto-unhinted fonts-liberation fonts-dejavu-core
)
test_packages=(
    xvfb xauth x11-utils x11-xserver-utils openbox xdotool
    dbus dbus-x11 at-spi2-core python3 python3-gi python3-pyatspi gir1.2-atspi-2.0 python3-xlib
    valgrind desktop-file-utils appstream qt6-base-private-dev orca
    sway wtype wayvnc grim qt6-wayland
    dpkg-dev lintian rpm rpmlint man-db reuse osslsigncode
    qt6-gtk-platformtheme gnome-themes-extra
    fonts-wine imagemagick
)
# The Windows build: the cross compiler, the host Qt's tools for the kit's
# build, Wine to run and test it, NSIS for the installer. Wine's preloader
# holds the fixed addresses a Windows process needs before anything else can
# be mapped there; without it, now and then a Wine program ends at start with
# status 1 ("failed to map the shared user data"). The program carries
# Roboto Condensed (fonts-roboto-unhinted). The Wine prefix gets the faces a
# stock Windows has: Wine's own (fonts-wine), and stand-ins of Arial's,
# Times New Roman's, Courier New's and Microsoft Sans Serif's metrics made
# from the Liberation faces under those names with fontTools
# (desktops/wine-prefix.sh), which also cuts the carried face to the letters
# the program uses. advzip deflates the portable archive again. locales makes
# the Russian user's locale. Perl runs Qt's build scripts.
windows_packages=(
    cmake g++ ninja-build dpkg-dev xz-utils perl
    qt6-base-dev qt6-base-dev-tools qt6-base-private-dev
    g++-mingw-w64-x86-64-posix
    wine wine64 wine64-preloader fonts-wine nsis locales
    fonts-roboto-unhinted fonts-liberation fontconfig python3-fonttools advancecomp
    xvfb xauth x11-utils openbox xdotool imagemagick tesseract-ocr python3-pil
)

# A fresh Debian 12 or 13 root for trying the commands and the package as a new
# user meets them, and a desktop to see the program's window from outside.
fresh_packages=(
    debootstrap debian-archive-keyring gpgv util-linux procps git
    xvfb xauth x11-utils openbox xdotool imagemagick
)

# A release: the packagers, git for the source archive, strip-nondeterminism
# for the portable archive's member owners, osslsigncode to sign the Windows
# files where a certificate is given, diffoscope (without the many tools of
# its full package) to show what differs between two builds.
release_packages=(
    dpkg-dev rpm git strip-nondeterminism osslsigncode diffoscope-minimal
)

case "${1:-build}" in
    build) wanted=("${build_packages[@]}") ;;
    test) wanted=("${build_packages[@]}" "${test_packages[@]}" "${fresh_packages[@]}") ;;
    windows) wanted=("${windows_packages[@]}") ;;
    fresh) wanted=("${fresh_packages[@]}") ;;
    release) wanted=("${build_packages[@]}" "${release_packages[@]}") ;;
    *) echo "usage: $0 build|test|windows|fresh|release [EXTRA-PACKAGE...]" >&2; exit 2 ;;
esac
wanted+=("${@:2}")

missing=()
for package in "${wanted[@]}"; do
    status=$(dpkg-query -W -f='${Status}' "$package" 2>/dev/null || true)
    [ "$status" = "install ok installed" ] || missing+=("$package")
done
[ ${#missing[@]} -eq 0 ] && exit 0

echo "Installing: ${missing[*]}"
as_root=()
if [ "$(id -u)" -ne 0 ]; then
    command -v sudo >/dev/null || { echo "install-deps: run as root or install sudo" >&2; exit 1; }
    as_root=(sudo)
fi
export DEBIAN_FRONTEND=noninteractive
# Another apt run (an unattended upgrade, a second checkout) may hold the lock.
"${as_root[@]}" apt-get -o DPkg::Lock::Timeout=600 update -qq
"${as_root[@]}" apt-get -o DPkg::Lock::Timeout=600 install -y -qq --no-install-recommends "${missing[@]}"
