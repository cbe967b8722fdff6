#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Lifespan developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# Builds the Debian package and the RPM as docs/packages.md does, from a scratch
# Release build without the test suites, and checks them as a distribution
# would: lintian and rpmlint with no error or warning, the same files in both
# and nothing else, and what the .deb installs validated in a scratch root.
# Then the .deb is installed on fresh Debian 12 and 13 as its user would (on
# 13 alone when it was built there), and the program must show its window on
# this display.
#   desktops/with-desktop.sh tests/packages.sh SOURCE_DIR [LINK_HOST]
set -euo pipefail

source_dir=$(cd "$1" && pwd)
link_host=${2:-example.org}
id=org.example.Lifespan

for tool in cpack dpkg-deb lintian rpmbuild rpm rpmlint desktop-file-validate appstreamcli man; do
    command -v "$tool" >/dev/null || { echo "FAIL: $tool is not installed" >&2; exit 1; }
done

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

failures=0
fail() { echo "FAIL: $*" >&2; failures=$((failures + 1)); }
# Runs a build step quietly, showing its output only when it fails.
quietly() { "$@" >"$work/step.log" 2>&1 || { cat "$work/step.log" >&2; echo "FAIL: $*" >&2; exit 1; }; }

quietly cmake -S "$source_dir" -B "$work/build" -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF \
    -DLIFESPAN_LINK_HOST="$link_host"
quietly cmake --build "$work/build" --parallel "$(nproc)"
quietly cpack --config "$work/build/CPackConfig.cmake" -G "DEB;RPM" -B "$work/out"
deb=$(echo "$work"/out/*.deb)
rpm=$(echo "$work"/out/*.rpm)
[ -f "$deb" ] && [ -f "$rpm" ] || { echo "FAIL: cpack made '$deb' and '$rpm'" >&2; exit 1; }

# Linters: any error or warning fails.
echo "== lintian $(basename "$deb")"
# The one warning let through: a first upload to Debian closes its ITP bug; this package is not uploaded there.
lintian_status=0
lintian_out=$(lintian --fail-on error,warning --display-info --suppress-tags initial-upload-closes-no-bugs "$deb" 2>&1) ||
    lintian_status=$?
grep -v '^running with root privileges' <<<"$lintian_out" || true
[ "$lintian_status" -eq 0 ] || fail "lintian reports errors or warnings"
echo "== rpmlint $(basename "$rpm")"
rpmlint_out=$(rpmlint -c "$source_dir/packaging/rpmlint.toml" "$rpm" 2>&1) || true
echo "$rpmlint_out"
grep -q ' 0 errors, 0 warnings' <<<"$rpmlint_out" || fail "rpmlint reports errors or warnings"

# The same files in both packages, and only these. Directories differ by
# design: a .deb lists every one, an RPM owns only its own.
expected="/usr/bin/lifespan
/usr/share/applications/$id.desktop
/usr/share/doc/lifespan/changelog.Debian.gz
/usr/share/doc/lifespan/copyright
/usr/share/icons/hicolor/128x128/apps/$id.png
/usr/share/icons/hicolor/32x32/apps/$id.png
/usr/share/icons/hicolor/64x64/apps/$id.png
/usr/share/icons/hicolor/scalable/apps/$id.svg
/usr/share/man/man1/lifespan.1.gz
/usr/share/metainfo/$id.metainfo.xml"
deb_files=$(dpkg-deb -c "$deb" | awk '$1 !~ /^d/ { print substr($6, 2) }' | LC_ALL=C sort)
rpm_files=$(rpm -qp --qf '[%{FILEMODES:perms} %{FILENAMES}\n]' "$rpm" | awk '$1 !~ /^d/ { print $2 }' | LC_ALL=C sort)
rpm_dirs=$(rpm -qp --qf '[%{FILEMODES:perms} %{FILENAMES}\n]' "$rpm" | awk '$1 ~ /^d/ { print $2 }')
diff -u --label expected --label "$(basename "$deb")" <(echo "$expected") <(echo "$deb_files") ||
    fail "the .deb holds other files than expected"
diff -u --label "$(basename "$deb")" --label "$(basename "$rpm")" <(echo "$deb_files") <(echo "$rpm_files") ||
    fail "the RPM holds other files than the .deb"
[ "$rpm_dirs" = /usr/share/doc/lifespan ] ||
    fail "the RPM owns directories other than its doc directory: $(echo $rpm_dirs)"

# What each package declares, as its distribution names it.
deb_field() { dpkg-deb -f "$deb" "$1"; }
rpm_tag() { rpm -qp --qf "%{$1}" "$rpm"; }
deb_depends=$(deb_field Depends | tr -d ' ' | tr ',' '\n' | sed 's/(.*//')
rpm_requires=$(rpm -qp --requires "$rpm" | sed 's/ .*//')
while read -r list wanted; do
    grep -qxF "$wanted" <<<"${!list}" || fail "$list lacks $wanted"
done <<'TABLE'
deb_depends fonts-roboto-unhinted
deb_depends fonts-liberation
deb_depends fonts-dejavu-core
deb_depends libqt6widgets6
rpm_requires qt6-qtbase
rpm_requires qt6-qtbase-gui
rpm_requires google-roboto-condensed-fonts
rpm_requires liberation-serif-fonts
rpm_requires dejavu-sans-fonts
rpm_requires libQt6Widgets.so.6()(64bit)
TABLE
[ "$(rpm_tag LICENSE)" = GPL-3.0-or-later ] || fail "RPM licence is '$(rpm_tag LICENSE)'"
[ "$(rpm_tag SUMMARY)" = "$(deb_field Description | head -n1)" ] || fail "the summaries differ"
[ "$(rpm_tag DESCRIPTION)" = "$(deb_field Description | tail -n +2 | sed 's/^ //')" ] ||
    fail "the descriptions differ: RPM '$(rpm_tag DESCRIPTION)'"

# One version everywhere: both packages, both changelogs, the metainfo.
root="$work/root"
dpkg-deb -x "$deb" "$root"
version=$(deb_field Version)
upstream=${version%-*}
metainfo="$root/usr/share/metainfo/$id.metainfo.xml"
deb_changelog_version=$(zcat "$root/usr/share/doc/lifespan/changelog.Debian.gz" | sed -n '1s/^lifespan (\(.*\)) .*/\1/p')
rpm_changelog_version=$(rpm -qp --changelog "$rpm" | sed -n '1s/.* - //p')
metainfo_version=$(grep -m1 -o '<release version="[^"]*"' "$metainfo" | cut -d'"' -f2 || true)
while read -r what got wanted; do
    [ "$got" = "$wanted" ] || fail "$what is '$got', not '$wanted'"
done <<TABLE
RPM-version $(rpm_tag VERSION)-$(rpm_tag RELEASE) $version
Debian-changelog $deb_changelog_version $version
RPM-changelog $rpm_changelog_version $version
metainfo-release $metainfo_version $upstream
TABLE

# One licence everywhere: the copyright file points at Debian's copy of the
# GPL 3, which must be the tree's LICENSE; the metainfo and the RPM name it.
copyright="$root/usr/share/doc/lifespan/copyright"
grep -qx 'License: GPL-3+' "$copyright" || fail "copyright names no GPL-3+ licence"
grep -qF '/usr/share/common-licenses/GPL-3' "$copyright" || fail "copyright does not point at the GPL 3 text"
cmp -s "$source_dir/LICENSE" /usr/share/common-licenses/GPL-3 || fail "LICENSE is not the GPL 3 text"
grep -qF '<project_license>GPL-3.0-or-later</project_license>' "$metainfo" ||
    fail "metainfo names another project licence"

# Configured files carry the configured values, no placeholder.
for file in "$copyright" "$root/usr/share/doc/lifespan/changelog.Debian.gz" "$root/usr/share/man/man1/lifespan.1.gz"; do
    ! zcat -f "$file" | grep -n '@[A-Z_]*@' || fail "${file#"$root"} keeps a placeholder"
done

# What desktops and man read, as installed from the .deb.
desktop-file-validate "$root/usr/share/applications/$id.desktop" || fail "desktop entry does not validate"
appstreamcli validate --no-net "$metainfo" || fail "metainfo does not validate"
page="$root/usr/share/man/man1/lifespan.1.gz"
rendered=$(MANWIDTH=80 man -l "$page" 2>&1) || fail "man cannot show the manual page"
warnings=$(LC_ALL=C.UTF-8 MANROFFSEQ='' man --warnings -E UTF-8 -l -Tutf8 -Z "$page" 2>&1 >/dev/null) ||
    fail "man cannot format the manual page"
[ -z "$warnings" ] || fail "the manual page draws warnings: $warnings"
grep -qF "http://$link_host/program.htm" <<<"$rendered" || fail "the manual page does not give the link's address"

# On fresh Debian 12 and 13 roots: apt-get brings what the package
# declares, and nothing else is there to hide a missing declaration (not
# even what it only recommends). Each must show the window, every
# statement whole. A package takes the library versions of the Debian it
# was built on, so one built on Debian 13 is for 13 alone; the published
# .deb is built on 12 for both (docs/releasing.md).
built_on=$(. /etc/os-release && echo "${VERSION_ID%%.*}")
for release in 12 13; do
    if [[ "$built_on" =~ ^[0-9]+$ ]] && [ "$release" -lt "$built_on" ]; then
        echo "== $(basename "$deb"), built on Debian $built_on, is not for Debian $release: not installed there"
        continue
    fi
    echo "== $(basename "$deb") on a fresh Debian $release"
    "$source_dir/tests/fresh/shows-window.sh" "deb-on-fresh-debian-$release" --release "$release" --with "$deb" \
        "apt-get update -qq && DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends ./$(basename "$deb") && exec lifespan" ||
        fail "the .deb did not install and show its window, every statement whole, on a fresh Debian $release"
done

[ "$failures" -eq 0 ] || exit 1
echo "$(basename "$deb") and $(basename "$rpm"): all checks passed"
