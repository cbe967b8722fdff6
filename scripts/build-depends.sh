#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Lifespan developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# What a release's build record lists of the system it runs on
# (scripts/release.sh):
#   scripts/build-depends.sh --origin       the Debian release, as "NAME, VERSION"
#   scripts/build-depends.sh PACKAGE...     the packages and everything they
#                                           depend on, at their installed versions
# The packages come as Debian's .buildinfo lists them, one " NAME (= VERSION),"
# a line, the last without its comma; alternatives and virtual packages are
# resolved to what is installed.
set -euo pipefail

if [ "${1:-}" = --origin ]; then
    echo "$(. /etc/os-release && echo "$PRETTY_NAME"), $(cat /etc/debian_version)"
    exit 0
fi
dpkg-query -W -f='${db:Status-Abbrev}\t${Package}\t${Version}\t${Provides}\t${Pre-Depends}, ${Depends}\n' |
    awk -F'\t' -v roots="$*" '
        $1 ~ /^ii/ {
            version[$2] = $3
            depends[$2] = $5
            n = split($4, provided, /, */)
            for (i = 1; i <= n; i++) { sub(/ .*/, "", provided[i]); if (provided[i] != "") provider[provided[i]] = provider[provided[i]] " " $2 }
        }
        function want(name,    list, n, i, alternatives, m, j, dep) {
            sub(/:.*/, "", name)
            if (name in seen) return
            seen[name] = 1
            if (!(name in version)) {
                n = split(provider[name], list, " ")
                for (i = 1; i <= n; i++) want(list[i])
                return
            }
            found[name] = 1
            n = split(depends[name], list, /, */)
            for (i = 1; i <= n; i++) {
                m = split(list[i], alternatives, / *\| */)
                for (j = 1; j <= m; j++) {
                    dep = alternatives[j]
                    sub(/^ */, "", dep); sub(/[ (].*/, "", dep)
                    if (dep != "") want(dep)
                }
            }
        }
        END {
            n = split(roots, list, " ")
            for (i = 1; i <= n; i++) want(list[i])
            for (name in found) print name "\t" version[name]
        }' |
    LC_ALL=C sort | awk -F'\t' '{ lines[NR] = " " $1 " (= " $2 ")" } END { for (i = 1; i <= NR; i++) print lines[i] (i < NR ? "," : "") }'
