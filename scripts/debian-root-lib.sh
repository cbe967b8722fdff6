# SPDX-FileCopyrightText: 2026 Lifespan developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# Debian roots made by debootstrap, sourced by scripts/fresh-debian.sh and
# scripts/on-debian13.sh. Runs as root.
#
# The pristine minbase root of each release is made once and kept under
# $LIFESPAN_FRESH_ROOT (default ~/.cache/lifespan/fresh-debian). Its packages
# come from this machine's own apt configuration, read now: the mirror of its
# Debian's main component, the source entries and the settings that say how
# to fetch. The other release comes from the same mirror, its suites named for
# it (trixie, trixie-updates, trixie-security).

debian_root_cache=${LIFESPAN_FRESH_ROOT:-${XDG_CACHE_HOME:-$HOME/.cache}/lifespan/fresh-debian}

# This machine's own release, whose suite names its apt sources carry.
host_suite=$(. /etc/os-release && echo "${VERSION_CODENAME:-}")

debian_mirror() {
    apt-get indextargets --format '$(REPO_URI) $(RELEASE) $(COMPONENT)' 'Created-By: Packages' \
        | awk -v suite="$host_suite" '$2 == suite && $3 == "main" { print $1; exit }'
}

# Prints the pristine root of SUITE (bookworm or trixie), made if missing.
debian_base() {
    local suite=$1 base=$debian_root_cache/$1-minbase uri
    mkdir -p "$debian_root_cache"
    (
        flock 9
        [ ! -d "$base" ] || exit 0
        uri=$(debian_mirror)
        if [ -z "$uri" ]; then
            apt-get update -qq
            uri=$(debian_mirror)
        fi
        [ -n "$uri" ] || { echo "debian-root: this machine's apt knows no mirror of $host_suite main" >&2; exit 1; }
        echo "debian-root: making the base root of $suite from $uri (about two minutes, once)" >&2
        rm -rf "$base.new"
        debootstrap --variant=minbase "$suite" "$base.new" "$uri" >"$debian_root_cache/debootstrap.log" 2>&1 \
            || { tail -n 20 "$debian_root_cache/debootstrap.log" >&2; exit 1; }
        # What debootstrap leaves in the package cache is not part of a machine.
        rm -rf "$base.new"/var/cache/apt/archives/*.deb "$base.new"/var/lib/apt/lists/*
        mv "$base.new" "$base"
    ) 9>"$debian_root_cache/lock" || return 1
    echo "$base"
}

# Gives ROOT, a root of SUITE, the machine's own ways to the packages: its
# source entries, the keyrings they name, and its settings for fetching (a
# proxy, an archive snapshot whose Release files are past their date); and
# its name lookup.
debian_apt_setup() {
    local root=$1 suite=$2 source keyring setting
    rm -f "$root"/etc/apt/sources.list
    for source in /etc/apt/sources.list /etc/apt/sources.list.d/*.list /etc/apt/sources.list.d/*.sources; do
        [ -f "$source" ] || continue
        mkdir -p "$root$(dirname "$source")"
        cp "$source" "$root$source"
        # The other release's suites: bookworm, bookworm-updates and
        # bookworm-security become trixie, trixie-updates and trixie-security.
        [ "$suite" = "$host_suite" ] || sed -i -E "s/\b$host_suite(-updates|-security|-backports)?\b/$suite\1/g" "$root$source"
        for keyring in $(grep -ohE '(Signed-By: *|signed-by=)/[^] ]+' "$source" | sed 's/.*[:=] *//'); do
            [ -f "$keyring" ] && [ ! -f "$root$keyring" ] && { mkdir -p "$root$(dirname "$keyring")"; cp "$keyring" "$root$keyring"; }
        done
    done
    # Only the machine's own settings: a file a package installed (appstream's
    # 50appstream names Acquire too) is the root's packages' to bring, and a
    # copy would stop the root's own version at its configuration prompt.
    for setting in $(grep -l 'Acquire' /etc/apt/apt.conf.d/* 2>/dev/null); do
        dpkg-query -S "$setting" >/dev/null 2>&1 || cp "$setting" "$root/etc/apt/apt.conf.d/"
    done
    cp /etc/resolv.conf "$root/etc/resolv.conf"
}
