#!/usr/bin/env bash
# Mutation run: makes, one at a time, every slip of the hand in the program's
# data that matters (a statement's years, its group, a caption, a handler's
# binding, a tab stop, a designed place, a link prefix), builds it and runs
# the fast suites (CTest labels unit and widgets), which must fail on each.
#   tests/mutate.sh [--only KIND[,KIND...]] [--match REGEX] [--list]
# KIND: years groups captions bindings tabstops places prefixes (default all);
# --match keeps the changes whose names match an extended regular expression.
# Works on a scratch copy of the working tree (uncommitted changes included)
# with one build directory reused from change to change; the working tree is
# never touched. Prints a table of the changes and whether they were caught,
# and ends non-zero if one survived.
set -euo pipefail

root=$(cd "$(dirname "$0")/.." && pwd)
kinds=all
match=
list_only=0
while [ $# -gt 0 ]; do
    case $1 in
        --only) kinds=${2:?--only needs a kind}; shift 2 ;;
        --only=*) kinds=${1#--only=}; shift ;;
        --match) match=${2:?--match needs a regular expression}; shift 2 ;;
        --match=*) match=${1#--match=}; shift ;;
        --list) list_only=1; shift ;;
        -h|--help) sed -n '2,12p' "$0" | sed 's/^# \{0,1\}//'; exit 0 ;;
        *) echo "mutate.sh: unknown argument $1" >&2; exit 2 ;;
    esac
done

scratch=$(mktemp -d "${TMPDIR:-/tmp}/mutate.XXXXXX")
trap 'rm -rf "$scratch"' EXIT
src=$scratch/src
pristine=$scratch/pristine
build=$scratch/build
mkdir -p "$src"
(cd "$root" && git ls-files -z --cached --others --exclude-standard \
    | xargs -0 sh -c 'for f; do [ -e "$f" ] && printf "%s\0" "$f"; done' sh \
    | tar --null -T - -cf -) | tar -xf - -C "$src"
cp -a "$src" "$pristine"

# tests/mutate.py lists the changes and applies them, run from the copy:
# an edit of the working tree during a run changes nothing.
mutator=$pristine/tests/mutate.py

mapfile -t mutants < <(python3 "$mutator" "$src" list "$kinds" | grep -E -- "${match:-.}" || true)
[ ${#mutants[@]} -gt 0 ] || { echo "mutate.sh: no mutation chosen" >&2; exit 2; }
if [ "$list_only" -eq 1 ]; then
    printf '%s\n' "${mutants[@]}"
    exit 0
fi

"$root/scripts/install-deps.sh" build python3 ninja-build ccache

# The cache makes the first build quick after an earlier run, and every
# restored file a hit; paths are taken relative to the scratch copy.
export CCACHE_BASEDIR=$scratch CCACHE_NOHASHDIR=true
launcher=()
command -v ccache >/dev/null && launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
echo "Configuring and building in $build"
cmake -S "$src" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_FLAGS_DEBUG=-O0 \
    -DBUILD_TESTING=ON "${launcher[@]}" >"$scratch/configure.log" \
    || { cat "$scratch/configure.log"; exit 1; }

# Everything once: CTest names a suite's executable only when it exists.
nice cmake --build "$build" --parallel 2 >"$scratch/build.log" 2>&1 \
    || { cat "$scratch/build.log"; echo "mutate.sh: the unchanged tree does not build" >&2; exit 1; }

# The fast suites in CTest's order, each with what it runs: its executable,
# or, for a script such as the installed-files suite, the whole build.
mapfile -t suites < <(ctest --test-dir "$build" -L '^(unit|widgets)$' --show-only=json-v1 | python3 -c '
import json, os, sys
build = sys.argv[1]
for test in json.load(sys.stdin)["tests"]:
    command = (test.get("command") or [""])[0]
    built = command.startswith(build + "/")
    print(test["name"] + "\t" + (os.path.basename(command) if built else "all"))' "$build")

# Builds and runs the fast suites one by one, the likeliest to fail first,
# and stops at the first that fails: a caught change costs one suite's
# build and run, a survivor all of them. Prints the failing suite.
run_suites() {
    local hint=$1 line name ordered=()
    local -a targets
    for line in "${suites[@]}"; do [ "${line%%$'\t'*}" = "$hint" ] && ordered+=("$line"); done
    for line in "${suites[@]}"; do [ "${line%%$'\t'*}" = "$hint" ] || ordered+=("$line"); done
    for line in "${ordered[@]}"; do
        name=${line%%$'\t'*}
        read -r -a targets <<<"${line#*$'\t'}"
        if ! nice cmake --build "$build" --parallel 2 --target "${targets[@]}" >"$scratch/build.log" 2>&1; then
            echo "$name (not built)"
            return 2
        fi
        if ! nice ctest --test-dir "$build" -L '^(unit|widgets)$' -R "^$name\$" --timeout 60 \
            >"$scratch/ctest.log" 2>&1; then
            echo "$name"
            return 1
        fi
    done
}

if ! first=$(run_suites ""); then
    cat "$scratch/build.log" "$scratch/ctest.log"
    echo "mutate.sh: $first fails on the unchanged tree" >&2
    exit 1
fi

results=()
caught=0
total=${#mutants[@]}
n=0
for line in "${mutants[@]}"; do
    IFS=$'\t' read -r _ name hint <<<"$line"
    n=$((n + 1))
    changed=$(python3 "$mutator" "$src" apply "$name")
    if first=$(run_suites "$hint"); then
        verdict="SURVIVED"
    elif [ $? -eq 2 ]; then
        verdict="NOT BUILT: $first"
    else
        verdict="caught by $first"
        caught=$((caught + 1))
    fi
    # A fresh time stamp, so the next build sees the original again.
    cp "$pristine/$changed" "$src/$changed"
    printf '[%d/%d] %s: %s\n' "$n" "$total" "$name" "$verdict" >&2
    results+=("$name"$'\t'"$verdict")
done

echo
printf '%-62s %s\n' "Mutation" "Caught?"
printf '%s\n' "${results[@]}" | awk -F'\t' '{ printf "%-62s %s\n", $1, $2 }'
echo
awk -v c="$caught" -v t="$total" 'BEGIN { printf "Caught %d of %d (%.1f%%)\n", c, t, 100 * c / t }'
[ "$caught" -eq "$total" ]
