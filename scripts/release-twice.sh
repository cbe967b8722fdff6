#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Lifespan developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# Makes the release of the checkout's HEAD commit twice, with what may differ
# between two builds varied, and fails unless both dist/ folders hold the
# same files, byte for byte; the first file that differs is shown with
# diffoscope.
#   scripts/release-twice.sh [--no-windows] [--jobs N]
# Each build is scripts/release.sh in a clone of the commit of its own, so
# this checkout's own files and folders play no part. The first runs as the
# caller runs it, with N jobs (default: nproc). The second, some minutes
# later, is two folders deeper, with spaces in its path; with another time
# zone, locale and umask, and about half the jobs; and, run as root, as an
# unprivileged user made for it, with a copy of the Qt kit in a folder of
# that user's own (as root, where the system gives that user no user
# namespace).
set -euo pipefail
cd "$(dirname "$0")/.."
checkout=$PWD

options=()
jobs=$(nproc)
while [ $# -gt 0 ]; do
    case $1 in
        --no-windows) options+=(--no-windows) ;;
        --jobs) jobs=${2:?--jobs takes a number}; shift ;;
        *) echo "usage: $0 [--no-windows] [--jobs N]" >&2; exit 2 ;;
    esac
    shift
done
[[ $jobs =~ ^[1-9][0-9]*$ ]] || { echo "release-twice: --jobs takes a number, not '$jobs'" >&2; exit 2; }
other_jobs=$(( jobs > 2 ? (jobs + 1) / 2 : jobs + 1 ))
commit=$(git rev-parse HEAD)
[ -z "$(git status --porcelain)" ] ||
    echo "release-twice: the checkout has uncommitted changes; the builds take the commit $commit alone"

base=$(mktemp -d "${TMPDIR:-/tmp}/lifespan-twice.XXXXXX")
kept=no
trap '[ "$kept" = yes ] || rm -rf "$base"' EXIT
first=$base/first/lifespan
other="$base/one level/and another/lifespan"
# A clone of the commit, at the path given.
clone() {
    mkdir -p "$(dirname "$1")"
    git clone -q "$checkout" "$1"
    git -C "$1" fetch -q "$checkout" HEAD
    git -C "$1" checkout -q --detach FETCH_HEAD
    [ "$(git -C "$1" rev-parse HEAD)" = "$commit" ]
}

clone "$first"
echo "release-twice: the first build: as $(id -un), in $first, $jobs jobs"
started=$SECONDS
"$first/scripts/release.sh" --jobs "$jobs" "${options[@]}"
first_seconds=$((SECONDS - started))

clone "$other"
mkdir -p "$base/home" "$base/tmp" "$base/locale"

# Russian, which sorts and writes otherwise than the caller's locale, made
# for this build where Debian's locale sources are installed; UTC+14 without
# daylight saving; files private to their owner.
variations=(TZ=LINT-14 LANG=ru_RU.UTF-8 LC_ALL=ru_RU.UTF-8 HOME="$base/home" TMPDIR="$base/tmp")
if ! locale -a 2>/dev/null | grep -qx 'ru_RU.utf8'; then
    if localedef -i ru_RU -f UTF-8 "$base/locale/ru_RU.UTF-8" >/dev/null 2>&1; then
        variations+=(LOCPATH="$base/locale")
    else
        variations=(TZ=LINT-14 LANG=C.UTF-8 LC_ALL=C.UTF-8 HOME="$base/home" TMPDIR="$base/tmp")
    fi
fi
as_user=()
user=$(id -un)
windows=yes
[[ " ${options[*]} " != *" --no-windows "* ]] || windows=no
if [ "$(id -u)" -eq 0 ]; then
    user=lifespan-rebuild
    id -u "$user" >/dev/null 2>&1 ||
        useradd --system --no-create-home --home-dir /nonexistent --shell /usr/sbin/nologin "$user"
    # A user enters the Debian 13 root of the Windows build through a user
    # namespace of its own (scripts/on-debian13.sh), which the kernel
    # refuses inside a chroot: there the second build runs as root, with
    # the rest varied still.
    if [ "$windows" = yes ] && [ "$(. /etc/os-release && echo "${VERSION_CODENAME:-}")" != trixie ] &&
        ! runuser -u "$user" -- unshare --user --map-root-user true 2>/dev/null; then
        echo "release-twice: this system gives $user no user namespace (a chroot?): the second build runs as root"
        user=root
    fi
fi
if [ "$user" = lifespan-rebuild ]; then
    owned=("$base/home" "$base/tmp" "$base/locale" "$base/one level")
    if [ "$windows" = yes ]; then
        kit=$("$first/scripts/windows-kit.sh" --path)
        mkdir "$base/kits"
        cp -a "$kit" "$base/kits/"
        variations+=(LIFESPAN_KIT_ROOT="$base/kits")
        owned+=("$base/kits")
    fi
    chown -R "$user:" "${owned[@]}"
    chmod 755 "$base"
    as_user=(runuser -u "$user" --)
elif [ "$windows" = yes ]; then
    # The first build's kit, which the second one's home would not hold.
    kit=$("$first/scripts/windows-kit.sh" --path)
    variations+=(LIFESPAN_KIT_ROOT="$(dirname "$kit")")
fi
echo "release-twice: the second build: as $user, in '$other', ${variations[*]:0:3}, umask 077, $other_jobs jobs"
started=$SECONDS
"${as_user[@]}" env "${variations[@]}" bash -c 'umask 077 && cd "$1" && shift && exec scripts/release.sh "$@"' \
    release "$other" --jobs "$other_jobs" "${options[@]}"
second_seconds=$((SECONDS - started))

# Every file of either dist/, but the signed ones: a signature is made anew
# each time. The checksums and the build record come last, as they differ
# wherever a file they list does.
mapfile -t files < <( { (cd "$first/dist" && find . -path ./signed -prune -o -type f -print)
                        (cd "$other/dist" && find . -path ./signed -prune -o -type f -print); } |
                      LC_ALL=C sort -u | awk '/SHA256SUMS$|\.buildinfo$/ { last[++n] = $0; next } { print }
                                              END { for (i = 1; i <= n; i++) print last[i] }')
differing=()
for file in "${files[@]}"; do
    cmp -s "$first/dist/$file" "$other/dist/$file" || differing+=("${file#./}")
done
if [ ${#differing[@]} -gt 0 ]; then
    kept=yes
    echo "release-twice: FAIL: the two builds differ in: ${differing[*]}" >&2
    file=${differing[0]}
    if [ -f "$first/dist/$file" ] && [ -f "$other/dist/$file" ]; then
        echo "release-twice: what differs in $file (diffoscope):" >&2
        diffoscope --no-progress --text - "$first/dist/$file" "$other/dist/$file" 2>&1 | head -n 80 >&2 || true
    else
        echo "release-twice: $file is missing from one of them" >&2
    fi
    echo "release-twice: both builds are kept in $base" >&2
    exit 1
fi
echo "release-twice: both builds gave the same ${#files[@]} files (first ${first_seconds}s, second ${second_seconds}s)"
