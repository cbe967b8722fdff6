#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Lifespan developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# Runs a command line in a fresh Debian, as a new user would meet it:
#   scripts/fresh-debian.sh [--release 12|13] [--user] [--display] [--with FILE]... COMMAND-LINE
# A minimal root of Debian 12 "bookworm" (the default) or Debian 13
# "trixie" (debootstrap's minbase) gets a copy of this
# checkout at ~/lifespan, and COMMAND-LINE runs there in bash, as root, or
# with --user as a new user "tester" who may use sudo (sudo is installed
# for it first). --display lets it reach the caller's X display ($DISPLAY,
# served outside the root); --with copies FILE into ~/lifespan too.
# Exits with the command's status.
#
# The pristine root is made once and kept outside the clone
# (scripts/debian-root-lib.sh); each run copies it.
#
# Everything runs in private mount and process namespaces: the mounts
# (/proc, /dev, /sys, the display's socket) vanish with them, and every
# process started in the root ends when the command does, whatever happens.
set -euo pipefail
cd "$(dirname "$0")/.."
checkout=$PWD

as_user=
display=
suite=bookworm
extra_files=()
while [ $# -gt 0 ]; do
    case "$1" in
        --release)
            case "${2:-}" in
                12|bookworm) suite=bookworm ;;
                13|trixie) suite=trixie ;;
                *) echo "fresh-debian: --release takes 12 (bookworm) or 13 (trixie), not '${2:-}'" >&2; exit 2 ;;
            esac
            shift 2 ;;
        --user) as_user=tester; shift ;;
        --display) display=${DISPLAY:?--display needs DISPLAY}; shift ;;
        --with) extra_files+=("$(realpath "$2")"); shift 2 ;;
        *) break ;;
    esac
done
[ $# -eq 1 ] || { echo "usage: $0 [--release 12|13] [--user] [--display] [--with FILE]... COMMAND-LINE" >&2; exit 2; }
command_line=$1
# It mounts and changes root: as a user, through sudo.
if [ "$(id -u)" -ne 0 ]; then
    command -v sudo >/dev/null || { echo "fresh-debian: run it as root or install sudo" >&2; exit 2; }
    options=(--release "$suite")
    [ -z "$as_user" ] || options+=(--user)
    [ -z "$display" ] || options+=(--display)
    for file in "${extra_files[@]}"; do options+=(--with "$file"); done
    exec sudo --preserve-env=DISPLAY,LIFESPAN_FRESH_ROOT "$checkout/scripts/fresh-debian.sh" "${options[@]}" "$command_line"
fi

# unshare makes every mount private from / down, which it can only do where
# / is a mount. In a chroot into a plain folder it is not, and unshare would
# say no more than "cannot change root filesystem propagation".
private_namespaces=(unshare --mount --pid --fork --kill-child --propagation private)
if ! failure=$("${private_namespaces[@]}" true 2>&1); then
    if ! awk '$5 == "/" { found = 1 } END { exit !found }' /proc/self/mountinfo 2>/dev/null; then
        cat >&2 <<EOF
fresh-debian: / is not a mount here, as in a chroot into a plain folder, so no
private mount namespace can be made in it ($failure).
Make the folder a mount of its own before changing root into it, from outside:
    mount --bind FOLDER FOLDER
or run this where / is a mount: on the machine itself, in a container, or in
a root this script made.
EOF
    else
        echo "fresh-debian: cannot make private mount and process namespaces: $failure" >&2
    fi
    exit 1
fi

scripts/install-deps.sh fresh
# shellcheck source=debian-root-lib.sh
. scripts/debian-root-lib.sh
base=$(debian_base "$suite")

work=$(mktemp -d "${TMPDIR:-/var/tmp}/fresh-debian.XXXXXX")
trap 'rm -rf --one-file-system "$work"' EXIT
root=$work/root
started=$SECONDS
cp -a "$base" "$root"

debian_apt_setup "$root" "$suite"
printf '127.0.0.1 localhost\n127.0.1.1 %s\n' "$(cat "$root/etc/hostname")" >"$root/etc/hosts"

if [ -n "$as_user" ]; then
    home=/home/$as_user
else
    home=/root
fi
# The checkout as its user has it: a clone with its history, or an
# unpacked archive; not the builds made in it.
mkdir -p "$root$home/lifespan"
if git -C "$checkout" rev-parse --is-inside-work-tree >/dev/null 2>&1; then
    # A tracked file deleted and not yet committed is not part of it.
    { git -C "$checkout" ls-files -z -co --exclude-standard | (cd "$checkout" && while IFS= read -r -d '' file; do
          if [ -e "$file" ] || [ -L "$file" ]; then printf '%s\0' "$file"; fi; done); printf '.git\0'; } \
        | tar -C "$checkout" --null -T - -cf - | tar -C "$root$home/lifespan" -xf -
else
    tar -C "$checkout" --exclude='./build*' -cf - . | tar -C "$root$home/lifespan" -xf -
fi
for file in "${extra_files[@]}"; do cp "$file" "$root$home/lifespan/"; done
echo "fresh-debian: root ready in $((SECONDS - started)) s" >&2

# Runs inside the namespaces as their first process; the rest ends with it.
# It stays the first process (a trap keeps bash from handing its place to
# the command), so that the command does not run as a first process, which
# the kernel spares signals it has no handler for.
inside=$(cat <<'EOF'
set -eu
trap 'exit 143' TERM
# The root a mount of its own, as a machine's is: what runs inside may then
# make its own private mounts (a fresh root in the fresh root, say).
mount --bind "$root" "$root"
mount -t proc proc "$root/proc"
mount --rbind /dev "$root/dev"
mount --rbind /sys "$root/sys"
mount -t tmpfs -o mode=755 run "$root/run"
if [ -n "$display" ]; then
    number=${display#:}
    socket=/tmp/.X11-unix/X${number%%.*}
    mkdir -p -m 1777 "$root/tmp/.X11-unix"
    touch "$root$socket"
    mount --bind "$socket" "$root$socket"
fi
environment=(HOME="$home" PATH=/usr/local/sbin:/usr/local/bin:/usr/sbin:/usr/bin:/sbin:/bin TERM=dumb ${display:+DISPLAY=$display})
if [ -n "$as_user" ]; then
    chroot "$root" /usr/bin/env -i "${environment[@]}" bash -c '
        apt-get update -qq && DEBIAN_FRONTEND=noninteractive apt-get install -y -qq sudo >/dev/null
        useradd -m -s /bin/bash "$1"
        echo "$1 ALL=(ALL) NOPASSWD: ALL" >"/etc/sudoers.d/$1"
        chown -R "$1:" "/home/$1"' setup "$as_user" >/dev/null
    chroot --userspec="$as_user:$as_user" "$root" /usr/bin/env -i USER="$as_user" LOGNAME="$as_user" \
        "${environment[@]}" bash -c "cd ~/lifespan && $command_line"
else
    chroot "$root" /usr/bin/env -i USER=root LOGNAME=root "${environment[@]}" \
        bash -c "cd ~/lifespan && $command_line"
fi
EOF
)
# The tests' evidence (screenshots, logs) would go with the root: it is
# kept in this checkout's build/fresh-debian-evidence/, owned by whoever
# started the script.
keep_evidence() {
    local kept=$checkout/build/fresh-debian-evidence/$(date +%Y%m%d-%H%M%S) found=
    for folder in "$root$home"/lifespan/build*/test-artifacts; do
        [ -d "$folder" ] || continue
        found=1
        mkdir -p "$kept"
        cp -a "$folder" "$kept/$(basename "$(dirname "$folder")")"
    done
    [ -n "$found" ] || return 0
    [ -z "${SUDO_UID:-}" ] || chown -R "$SUDO_UID:$SUDO_GID" "$checkout/build/fresh-debian-evidence"
    echo "fresh-debian: the tests' evidence is kept in $kept" >&2
}

root=$root home=$home as_user=$as_user display=$display command_line=$command_line \
    "${private_namespaces[@]}" bash -c "$inside" &
namespaces=$!
# Ended from outside, it ends the command and all it started before the
# root is removed: unshare passes no signal on, but when the namespaces'
# first process (its child) is killed, the kernel kills every process in
# them.
trap 'pkill -KILL -P "$namespaces" || true' TERM INT HUP
status=0
wait "$namespaces" || status=$?
while kill -0 "$namespaces" 2>/dev/null; do wait "$namespaces" || status=$?; done
echo "fresh-debian: '$command_line' ended with status $status after $((SECONDS - started)) s" >&2
keep_evidence
exit "$status"
