#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Lifespan developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# Runs a command with Debian 13's system in place of this machine's:
#   scripts/on-debian13.sh COMMAND [ARGUMENT...]
#   scripts/on-debian13.sh --prepare     only make the root and install into it
# The Windows program is made and tested with Debian 13's Qt 6.8, MinGW-w64
# and Wine 10, whatever Debian the machine runs (docs/building-for-windows.md).
# On Debian 13 the command runs as it is. Elsewhere a Debian 13 root with the
# packages of the `windows` set (scripts/install-deps.sh) is made once, as
# root (through sudo for a user), under $LIFESPAN_DEBIAN13_ROOT (default
# /var/cache/lifespan/debian13, shared by the machine's users), and its /usr,
# /etc and /var take the place of the machine's in private mount and process
# namespaces. The rest stays the machine's own: the home folders, /tmp, the
# checkout and the users, so the command finds its files where they are and
# what it makes stays after it. A user who is not root enters through a user
# namespace of their own, and needs no sudo once the root is ready. Every
# process the command starts ends with it. Exits with the command's status.
set -euo pipefail
here=$PWD
cd "$(dirname "$0")/.."
checkout=$PWD

[ $# -gt 0 ] || { echo "usage: $0 COMMAND [ARGUMENT...] | --prepare" >&2; exit 2; }
if [ "$(. /etc/os-release && echo "${VERSION_CODENAME:-}")" = trixie ]; then
    [ "$1" = --prepare ] && exec scripts/install-deps.sh windows
    cd "$here"
    exec "$@"
fi

root=${LIFESPAN_DEBIAN13_ROOT:-/var/cache/lifespan/debian13}
# What the root was made with: another list of packages installs the rest.
stamp=$root/.lifespan-prepared-$(sha256sum scripts/install-deps.sh | cut -c1-12)

# The namespaces' first process: it stays so (a trap keeps bash from
# handing its place to the command), as the kernel spares a first process
# the signals it has no handler for.
inside=$(cat <<'EOF'
set -eu
trap 'exit 143' TERM
# The machine's users and name lookup over the root's, then the root's
# system over the machine's.
for file in passwd group hosts resolv.conf; do
    [ -e "/etc/$file" ] && [ -e "$root/etc/$file" ] && mount --bind "/etc/$file" "$root/etc/$file"
done
for folder in usr etc var; do
    mount --rbind "$root/$folder" "/$folder"
done
cd "$here"
PATH=/usr/local/sbin:/usr/local/bin:/usr/sbin:/usr/bin:/sbin:/bin "$@"
EOF
)
enter() {
    local namespaces=(unshare --mount --pid --fork --kill-child --mount-proc --propagation private)
    # A user is root in a user namespace of their own: the files they own
    # stay theirs, the root's are read-only to them.
    [ "$(id -u)" -eq 0 ] || namespaces=(unshare --user --map-root-user "${namespaces[@]:1}")
    root=$root here=$here "${namespaces[@]}" bash -c "$inside" on-debian13 "$@"
}

prepare() {
    if [ "$(id -u)" -ne 0 ]; then
        command -v sudo >/dev/null ||
            { echo "on-debian13: the Debian 13 root $root is not ready; make it as root, or install sudo" >&2; exit 1; }
        sudo --preserve-env=LIFESPAN_DEBIAN13_ROOT,LIFESPAN_FRESH_ROOT "$checkout/scripts/on-debian13.sh" --prepare
        return
    fi
    if [ ! -d "$root" ]; then
        scripts/install-deps.sh fresh
        # shellcheck source=debian-root-lib.sh
        . scripts/debian-root-lib.sh
        local base
        base=$(debian_base trixie)
        echo "on-debian13: making the Debian 13 root $root, once" >&2
        mkdir -p "$(dirname "$root")"
        rm -rf "$root.new"
        cp -a "$base" "$root.new"
        debian_apt_setup "$root.new" trixie
        mv "$root.new" "$root"
    fi
    enter scripts/install-deps.sh windows
    rm -f "$root"/.lifespan-prepared-*
    touch "$stamp"
}

if [ "$1" = --prepare ]; then
    prepare
    exit 0
fi
[ -f "$stamp" ] || prepare
enter "$@"
