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

cat >"$scratch/mutants.py" <<'PYTHON'
# Lists the mutations of a source tree, or applies one of them by name.
#   mutants.py TREE list KINDS      -> "kind<TAB>name<TAB>first suite" per line
#   mutants.py TREE apply NAME      -> applies it, prints the changed file
import os
import re
import sys

KINDS = ["years", "groups", "captions", "bindings", "tabstops", "places", "prefixes"]
STATEMENTS = "questionnaire/Statements.cpp"
DESIGNS = ["mainwindow/UGlavn.ui", "about/Oprogram.ui"]
LINK_LABEL = "controls/LinkLabel.cpp"
# The credit line's wording is the author's to choose.
FREE_CAPTIONS = {"Label5"}

tree = sys.argv[1]


def read(path):
    with open(os.path.join(tree, path), encoding="utf-8") as f:
        return f.read()


def other(c):
    """A different character, as a slip of the hand would put there."""
    return {":": ";", "/": "|", "ё": "е"}.get(c, "ё")


def mutant(kind, name, path, edits):
    return {"kind": kind, "name": name, "path": path, "edits": edits}


def statement_mutants():
    text = read(STATEMENTS)
    row = re.compile(r'\{"(CheckBox\d+)",\s*([+-]?\d+),\s*G::(\w+)\}')
    rows = list(row.finditer(text))
    groups = [m.group(3) for m in rows]
    for i, m in enumerate(rows):
        sid, years = m.group(1), int(m.group(2))
        for how, value in (("+1", years + 1), ("-1", years - 1), ("sign", -years)):
            yield mutant("years", f"years {sid} {years:+d} -> {value:+d} ({how})", STATEMENTS,
                         [(m.start(2), m.end(2), f"{value:+d}")])
        group = m.group(3)
        if group != "None":
            new = "None"
        else:
            # The nearest grouped neighbour, above first.
            order = list(range(i - 1, -1, -1)) + list(range(i + 1, len(rows)))
            new = next(groups[j] for j in order if groups[j] != "None")
        yield mutant("groups", f"group {sid} {group} -> {new}", STATEMENTS, [(m.start(3), m.end(3), new)])


def owners(text):
    """(position, name of the widget or action the position lies in)."""
    token = re.compile(r'<(widget|action)\b[^>]*\bname="(\w+)"[^>]*>|</(widget|action)>')
    stack, spans = [], []
    for m in token.finditer(text):
        if m.group(1):
            stack.append(m.group(2))
        else:
            stack.pop()
        spans.append((m.start(), stack[-1] if stack else None))
    return spans


def owner_at(spans, pos):
    name = None
    for start, owner in spans:
        if start > pos:
            break
        name = owner
    return name


def design_mutants():
    for path in DESIGNS:
        text = read(path)
        spans = owners(text)
        design = os.path.basename(path)
        caption = re.compile(r'<property name="(text|windowTitle|plainText|Caption)"><string[^>]*>(.*?)</string>', re.S)
        for m in caption.finditer(text):
            owner = owner_at(spans, m.start())
            if not m.group(2) or owner in FREE_CAPTIONS:
                continue
            at = m.end(2) - 1
            yield mutant("captions", f"caption {owner} in {design}, last character", path,
                         [(at, at + 1, other(text[at]))])

        place = re.compile(r'<property name="(geometry|outerGeometry)"[^>]*><rect><x>(-?\d+)</x><y>(-?\d+)</y>')
        for m in place.finditer(text):
            owner = owner_at(spans, m.start())
            window = owner in ("Form1", "Form2")
            # A window's place is its outer geometry; the canvas is placed by
            # its scroll area.
            if (window and m.group(1) != "outerGeometry") or owner == "Canvas":
                continue
            for edge, g in (("left", 2), ("top", 3)):
                value = int(m.group(g))
                yield mutant("places", f"place {owner} {edge} {value} -> {value + 1}", path,
                             [(m.start(g), m.end(g), str(value + 1))])

        connection = re.compile(r'<connection>\s*<sender>(\w+)</sender>\s*<signal>[^<]*</signal>\s*'
                                r'<receiver>\w+</receiver>\s*<slot>([^<]*)</slot>', re.S)
        found = list(connection.finditer(text))
        for a, b in zip(found, found[1:]):
            yield mutant("bindings", f"binding {a.group(1)} <-> {b.group(1)} in {design}", path,
                         [(a.start(2), a.end(2), b.group(2)), (b.start(2), b.end(2), a.group(2))])

        stops = list(re.finditer(r'<tabstop>(\w+)</tabstop>', text))
        for a, b in zip(stops, stops[1:]):
            yield mutant("tabstops", f"tab stops {a.group(1)} <-> {b.group(1)} in {design}", path,
                         [(a.start(1), a.end(1), b.group(1)), (b.start(1), b.end(1), a.group(1))])


def prefix_mutants():
    text = read(LINK_LABEL)
    for m in re.finditer(r'case (lt\w+): return QStringLiteral\("([^"]*)"\)', text):
        at = m.end(2) - 1
        changed = m.group(2)[:-1] + other(text[at])
        yield mutant("prefixes", f"prefix {m.group(1)} {m.group(2)} -> {changed}", LINK_LABEL,
                     [(at, at + 1, other(text[at]))])


def likeliest_suite(m):
    """The suite to run first; the others follow if it passes."""
    if m["path"] == STATEMENTS:
        return "tst_model"
    if m["path"] == LINK_LABEL or "LinkLabel1" in m["name"]:
        return "tst_linklabel"
    if m["path"].endswith("Oprogram.ui") or " N1 " in m["name"]:
        return "tst_about"
    return "tst_mainwindow"


def all_mutants():
    yield from statement_mutants()
    yield from design_mutants()
    yield from prefix_mutants()


command = sys.argv[2]
if command == "list":
    wanted = KINDS if sys.argv[3] == "all" else sys.argv[3].split(",")
    unknown = [k for k in wanted if k not in KINDS]
    if unknown:
        sys.exit(f"unknown kind {', '.join(unknown)}; kinds: {' '.join(KINDS)}")
    chosen = [m for m in all_mutants() if m["kind"] in wanted]
    chosen.sort(key=lambda m: wanted.index(m["kind"]))
    for m in chosen:
        print(f"{m['kind']}\t{m['name']}\t{likeliest_suite(m)}")
elif command == "apply":
    m = next(m for m in all_mutants() if m["name"] == sys.argv[3])
    text = read(m["path"])
    for start, end, new in sorted(m["edits"], reverse=True):
        text = text[:start] + new + text[end:]
    with open(os.path.join(tree, m["path"]), "w", encoding="utf-8") as f:
        f.write(text)
    print(m["path"])
PYTHON

mapfile -t mutants < <(python3 "$scratch/mutants.py" "$src" list "$kinds" | grep -E -- "${match:-.}" || true)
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
    changed=$(python3 "$scratch/mutants.py" "$src" apply "$name")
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
