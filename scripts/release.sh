#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Lifespan developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# Makes the release of the checkout's HEAD commit, every file a user
# downloads, into dist/:
#   scripts/release.sh [--no-windows] [--jobs N]
#   dist/lifespan-VERSION-win64.exe     the Windows installer
#   dist/lifespan-VERSION-win64.zip     the portable archive
#   dist/lifespan_VERSION-R_amd64.deb   the Debian package
#   dist/lifespan-VERSION-R.x86_64.rpm  the RPM
#   dist/lifespan-VERSION.tar.gz        the source archive (git archive)
#   dist/lifespan_VERSION.buildinfo     the systems, Debian packages and Qt kit it was built with
#   dist/SHA256SUMS                     the checksums of all of these
# VERSION is the CMake project's. The same commit gives the same bytes,
# whoever builds it, where and when (docs/releasing.md). With a code-signing
# certificate (LIFESPAN_SIGN_PKCS12, LIFESPAN_SIGN_PASSWORD_FILE: see
# scripts/sign-windows.sh), the signed Windows files go into dist/signed/
# besides. --no-windows leaves the Windows files out. Installs what is
# missing; refuses a checkout with uncommitted changes.
set -euo pipefail
cd "$(dirname "$0")/.."
checkout=$PWD

windows=yes
jobs=$(nproc)
while [ $# -gt 0 ]; do
    case $1 in
        --no-windows) windows=no ;;
        --jobs) jobs=${2:?--jobs takes a number}; shift ;;
        --jobs=*) jobs=${1#--jobs=} ;;
        *) echo "usage: $0 [--no-windows] [--jobs N]" >&2; exit 2 ;;
    esac
    shift
done
[[ $jobs =~ ^[1-9][0-9]*$ ]] || { echo "release: --jobs takes a number, not '$jobs'" >&2; exit 2; }

git rev-parse --is-inside-work-tree >/dev/null 2>&1 ||
    { echo "release: $checkout is not a git checkout; a release is made from a commit" >&2; exit 1; }
if [ -n "$(git status --porcelain)" ]; then
    echo "release: the checkout has uncommitted changes (see git status); commit them or set them aside, a release is made from a commit alone" >&2
    exit 1
fi

scripts/install-deps.sh release

# What the caller's shell may vary and the build must not take in: the
# locale (sort orders, messages), the time zone, the umask (the modes of
# the files made). The files' times come from the commit.
export LC_ALL=C.UTF-8 TZ=UTC
unset LANG LANGUAGE LOCPATH
umask 022
commit=$(git rev-parse HEAD)
SOURCE_DATE_EPOCH=$(git log -1 --format=%ct HEAD)
export SOURCE_DATE_EPOCH
version=$(git show HEAD:CMakeLists.txt | sed -n 's/^set(LIFESPAN_VERSION \([^ )]*\).*/\1/p')
[[ $version =~ ^[0-9][0-9A-Za-z.+~]*$ ]] ||
    { echo "release: no version found in CMakeLists.txt's set(LIFESPAN_VERSION ...)" >&2; exit 1; }

# The commit's own files, exported into a folder of their own: nothing
# untracked reaches the release, and the developers' build folders stay
# as they are. The export is kept until the next release, to look into.
work=$checkout/build-dist
source_dir=$work/lifespan-$version
logs=$work/logs
rm -rf "$work"
mkdir -p "$source_dir" "$logs"
git archive --format=tar HEAD | tar -x -C "$source_dir"
# Where a path of the export reaches a compiled file, it reads the same in
# every build. CMake puts these flags into the command lines unquoted.
[[ $source_dir != *[\'\"\\]* ]] ||
    { echo "release: the checkout's path holds a quote or a backslash: $checkout" >&2; exit 1; }
CFLAGS="'-ffile-prefix-map=$source_dir=/usr/src/lifespan-$version'"
CXXFLAGS=$CFLAGS
export CFLAGS CXXFLAGS

# Runs a step into its log, showing the log's end when it fails.
step() {
    local name=$1
    shift
    echo "release: $name (log: ${logs#"$checkout"/}/$name.log)"
    "$@" >"$logs/$name.log" 2>&1 || { tail -n 40 "$logs/$name.log" >&2; echo "release: $name failed" >&2; exit 1; }
}

started=$SECONDS
linux=$source_dir/build-release
step linux-build eval 'cmake -S "$source_dir" -B "$linux" -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF &&
    cmake --build "$linux" --parallel "$jobs"'
# rpmbuild takes no path with a space: the packages are made in a
# temporary folder whose path has none.
temp_root=${TMPDIR:-/tmp}
[[ $temp_root != *[[:space:]]* ]] || temp_root=/tmp
packages=$(mktemp -d "$temp_root/lifespan-packages.XXXXXX")
trap 'rm -rf "$packages"' EXIT
step linux-packages eval '(cd "$linux" && cpack -G "DEB;RPM" -B "$packages")'
linux_seconds=$((SECONDS - started))

products=()
# The one file of a pattern: the packagers name them, this script does not.
one_file() {
    local files=("$@")
    [ ${#files[@]} -eq 1 ] && [ -f "${files[0]}" ] ||
        { echo "release: expected one file, found: ${files[*]}" >&2; exit 1; }
    products+=("${files[0]}")
}
one_file "$packages"/lifespan_"$version"-*.deb
one_file "$packages"/lifespan-"$version"-*.rpm

windows_seconds=0
if [ "$windows" = yes ]; then
    started=$SECONDS
    # scripts/windows.sh builds with as many jobs as nproc gives, and nproc
    # takes OMP_NUM_THREADS.
    step windows-build eval '(cd "$source_dir" && OMP_NUM_THREADS=$jobs scripts/windows.sh Release --program-only)'
    windows_seconds=$((SECONDS - started))
    one_file "$source_dir"/build-windows/lifespan-"$version"-win64.exe
    one_file "$source_dir"/build-windows/lifespan-"$version"-win64.zip
    kit=$(cd "$source_dir" && scripts/windows-kit.sh --path)
fi

rm -rf dist
mkdir dist
cp "${products[@]}" dist/
if [ "$windows" = yes ]; then
    # CPack's ZIP gives each member the user and group ids of whoever
    # built it; strip-nondeterminism sets them to 0, as in the .deb.
    strip-nondeterminism --type zip --timestamp "$SOURCE_DATE_EPOCH" --clamp-timestamp \
        "dist/lifespan-$version-win64.zip"
    # Deflated again by zopfli, the most thorough deflate: the same zip
    # for every unzipper, 4 % smaller. Debian 13's advzip, with
    # the Windows files' other tools, so that every machine gives the same.
    step windows-zip scripts/on-debian13.sh advzip --recompress --shrink-insane --quiet \
        "dist/lifespan-$version-win64.zip"
fi
git archive --format=tar.gz --prefix="lifespan-$version/" -o "dist/lifespan-$version.tar.gz" HEAD

# The build record, as Debian's .buildinfo keeps one: what was built, from
# which commit, and for each system that made files (this machine's for the
# Linux files and the source archive, Debian 13's for the Windows ones) its
# release and every Debian package of the build's tools with the packages
# they depend on, at their exact versions; for the Windows files also the Qt
# kit, by its folder's name and a digest of its files.
buildinfo=dist/lifespan_$version.buildinfo
linux_roots=(cmake make g++ binutils libc6-dev qt6-base-dev qt6-base-dev-tools libfontconfig-dev dpkg-dev rpm git gzip tar
    fonts-roboto-unhinted fonts-liberation)
windows_roots=(cmake g++ qt6-base-dev qt6-base-dev-tools g++-mingw-w64-x86-64-posix binutils-mingw-w64-x86-64
    mingw-w64-x86-64-dev nsis ninja-build fonts-roboto-unhinted python3-fonttools advancecomp)
{
    echo "Format: 1.0"
    echo "Source: lifespan"
    echo "Version: $version"
    echo "Git-Commit: $commit"
    echo "Source-Date-Epoch: $SOURCE_DATE_EPOCH"
    echo "Build-Architecture: $(dpkg --print-architecture)"
    echo "Checksums-Sha256:"
    for file in dist/*; do
        [ "$file" = "$buildinfo" ] || echo " $(sha256sum <"$file" | cut -d' ' -f1) $(stat -c %s "$file") ${file#dist/}"
    done
    echo "Environment:"
    echo " LC_ALL=\"$LC_ALL\""
    echo " SOURCE_DATE_EPOCH=\"$SOURCE_DATE_EPOCH\""
    echo " TZ=\"$TZ\""
    echo "Build-Origin: $(scripts/build-depends.sh --origin)"
    echo "Files: $(cd dist && ls -- *.deb *.rpm *.tar.gz | xargs)"
    echo "Installed-Build-Depends:"
    scripts/build-depends.sh "${linux_roots[@]}"
    if [ "$windows" = yes ]; then
        echo "Windows-Build-Origin: $(scripts/on-debian13.sh scripts/build-depends.sh --origin)"
        echo "Windows-Files: $(cd dist && ls -- *-win64.* | xargs)"
        echo "Qt-Kit: $(basename "$kit")"
        # What of the kit goes into a program: its headers and libraries;
        # not its CMake and qmake files, which name the kit's own folder.
        echo "Qt-Kit-Sha256: $(cd "$kit" && { find include -type f -print0; find lib plugins -name '*.a' -print0; } |
            LC_ALL=C sort -z | xargs -0 sha256sum | sha256sum | cut -d' ' -f1)"
        # What the program carries, compiled in, as its notices list it.
        echo "Windows-Components:"
        awk '/^- / { if (line != "") print line; line = " " substr($0, 3); next }
             /^  / && line != "" { line = line " " substr($0, 3); next }
             /^Qt is used under/ { print line; exit }' "$source_dir/build-windows/generated/THIRD-PARTY-NOTICES.txt"
        echo "Windows-Installed-Build-Depends:"
        scripts/on-debian13.sh scripts/build-depends.sh "${windows_roots[@]}"
    fi
} >"$buildinfo"

(cd dist && find . -maxdepth 1 -type f ! -name SHA256SUMS -printf '%P\n' | sort | xargs -d '\n' sha256sum) >dist/SHA256SUMS

# The signed files are extra: the unsigned ones are those anyone can make
# again, and each signed one is its unsigned twin with a signature added.
if [ -n "${LIFESPAN_SIGN_PKCS12:-}" ]; then
    if [ "$windows" = yes ]; then
        echo "release: signing the installer and the portable archive's program"
        mkdir dist/signed
        for file in "lifespan-$version-win64.exe" "lifespan-$version-win64.zip"; do
            scripts/sign-windows.sh "dist/$file" "dist/signed/$file"
        done
        (cd dist/signed && sha256sum -- *) >dist/signed/SHA256SUMS
    else
        echo "release: LIFESPAN_SIGN_PKCS12 is set, but without the Windows files there is nothing to sign" >&2
    fi
fi

echo "release: lifespan $version from $commit in dist/ (Linux ${linux_seconds}s, Windows ${windows_seconds}s):"
sed 's/^/  /' dist/SHA256SUMS
