#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 Lifespan developers
# SPDX-License-Identifier: GPL-3.0-or-later

"""Mutation run: makes, one at a time, every slip of the hand in the program's
data that matters (a statement's years, its group, a caption, a handler's
binding, a tab stop, a designed place, a link prefix), builds it and runs the
fast suites (CTest labels unit and widgets), which must fail on each.

    tests/mutate.py [--only KIND[,KIND...]] [--match REGEX] [--list]

Works on a scratch copy of the working tree (uncommitted changes included),
with one build directory reused from change to change; the working tree is
never touched. Prints a table of the changes and whether they were caught,
and ends non-zero if one survived.
"""
import argparse
import dataclasses
import json
import os
import re
import shutil
import subprocess
import sys
import tempfile

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
KINDS = ["years", "groups", "captions", "bindings", "tabstops", "places", "prefixes"]
STATEMENTS = "src/questionnaire/Statements.cpp"
DESIGNS = ["src/mainwindow/UGlavn.ui", "src/about/Oprogram.ui"]
LINK_LABEL = "src/controls/LinkLabel.cpp"
# The credit line's wording is the author's to choose.
FREE_CAPTIONS = {"Label5"}
FAST_SUITES = "^(unit|widgets)$"


@dataclasses.dataclass
class Mutant:
    kind: str
    name: str
    path: str
    edits: list  # (start, end, new text), positions in the file's text

    def likeliest_suite(self):
        """The suite to run first; the others follow if it passes."""
        if self.path == STATEMENTS:
            return "tst_model"
        if self.path == LINK_LABEL or "LinkLabel1" in self.name:
            return "tst_linklabel"
        if self.path.endswith("Oprogram.ui") or " N1 " in self.name:
            return "tst_about"
        return "tst_mainwindow"


def read(tree, path):
    # newline="" keeps the file's own line ends, so a change alters one thing.
    with open(os.path.join(tree, path), encoding="utf-8", newline="") as f:
        return f.read()


def other(c):
    """A different character, as a slip of the hand would put there."""
    return {":": ";", "/": "|", "ё": "е"}.get(c, "ё")


def statement_mutants(tree):
    text = read(tree, STATEMENTS)
    row = re.compile(r'\{"(CheckBox\d+)",\s*([+-]?\d+),\s*G::(\w+)\}')
    rows = list(row.finditer(text))
    groups = [m.group(3) for m in rows]
    for i, m in enumerate(rows):
        sid, years = m.group(1), int(m.group(2))
        for how, value in (("+1", years + 1), ("-1", years - 1), ("sign", -years)):
            yield Mutant("years", f"years {sid} {years:+d} -> {value:+d} ({how})", STATEMENTS,
                         [(m.start(2), m.end(2), f"{value:+d}")])
        group = m.group(3)
        if group != "None":
            new = "None"
        else:
            # The nearest grouped neighbour, above first.
            order = list(range(i - 1, -1, -1)) + list(range(i + 1, len(rows)))
            new = next(groups[j] for j in order if groups[j] != "None")
        yield Mutant("groups", f"group {sid} {group} -> {new}", STATEMENTS, [(m.start(3), m.end(3), new)])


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


def design_mutants(tree):
    for path in DESIGNS:
        text = read(tree, path)
        spans = owners(text)
        design = os.path.basename(path)
        caption = re.compile(r'<property name="(text|windowTitle|plainText|Caption)"><string[^>]*>(.*?)</string>', re.S)
        for m in caption.finditer(text):
            owner = owner_at(spans, m.start())
            if not m.group(2) or owner in FREE_CAPTIONS:
                continue
            at = m.end(2) - 1
            yield Mutant("captions", f"caption {owner} in {design}, last character", path,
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
                yield Mutant("places", f"place {owner} {edge} {value} -> {value + 1}", path,
                             [(m.start(g), m.end(g), str(value + 1))])

        connection = re.compile(r'<connection>\s*<sender>(\w+)</sender>\s*<signal>[^<]*</signal>\s*'
                                r'<receiver>\w+</receiver>\s*<slot>([^<]*)</slot>', re.S)
        found = list(connection.finditer(text))
        for a, b in zip(found, found[1:]):
            yield Mutant("bindings", f"binding {a.group(1)} <-> {b.group(1)} in {design}", path,
                         [(a.start(2), a.end(2), b.group(2)), (b.start(2), b.end(2), a.group(2))])

        stops = list(re.finditer(r'<tabstop>(\w+)</tabstop>', text))
        for a, b in zip(stops, stops[1:]):
            yield Mutant("tabstops", f"tab stops {a.group(1)} <-> {b.group(1)} in {design}", path,
                         [(a.start(1), a.end(1), b.group(1)), (b.start(1), b.end(1), a.group(1))])


def prefix_mutants(tree):
    text = read(tree, LINK_LABEL)
    for m in re.finditer(r'case (lt\w+): return QStringLiteral\("([^"]*)"\)', text):
        at = m.end(2) - 1
        changed = m.group(2)[:-1] + other(text[at])
        yield Mutant("prefixes", f"prefix {m.group(1)} {m.group(2)} -> {changed}", LINK_LABEL,
                     [(at, at + 1, other(text[at]))])


def chosen_mutants(tree, kinds, match):
    """The mutants of the given kinds, kind by kind, whose names match."""
    every = [*statement_mutants(tree), *design_mutants(tree), *prefix_mutants(tree)]
    return [m for kind in kinds for m in every
            if m.kind == kind and (not match or re.search(match, m.name))]


def apply(tree, mutant):
    text = read(tree, mutant.path)
    for start, end, new in sorted(mutant.edits, reverse=True):
        text = text[:start] + new + text[end:]
    with open(os.path.join(tree, mutant.path), "w", encoding="utf-8", newline="") as f:
        f.write(text)


def copy_working_tree(destination):
    """Copies the files git knows of or would add, as they are on disk."""
    listed = subprocess.run(["git", "ls-files", "-z", "--cached", "--others", "--exclude-standard"],
                            cwd=ROOT, check=True, capture_output=True).stdout
    for path in listed.decode().split("\0"):
        source = os.path.join(ROOT, path)
        # A file deleted but not yet staged is still listed.
        if not path or not os.path.lexists(source):
            continue
        target = os.path.join(destination, path)
        os.makedirs(os.path.dirname(target), exist_ok=True)
        shutil.copy2(source, target, follow_symlinks=False)


class Build:
    """One build directory of the scratch copy, and its fast suites."""

    def __init__(self, source, build):
        self.source, self.build = source, build
        self.suites = []  # (suite, the targets it runs)
        self.log = ""

    def succeeds(self, command):
        done = subprocess.run(command, stdout=subprocess.PIPE, stderr=subprocess.STDOUT, text=True)
        self.log = done.stdout
        return done.returncode == 0

    def configure(self):
        launcher = ["-DCMAKE_CXX_COMPILER_LAUNCHER=ccache"] if shutil.which("ccache") else []
        return self.succeeds(["cmake", "-S", self.source, "-B", self.build, "-G", "Ninja",
                              "-DCMAKE_BUILD_TYPE=Debug", "-DCMAKE_CXX_FLAGS_DEBUG=-O0",
                              "-DBUILD_TESTING=ON", *launcher])

    def compile(self, targets=("all",)):
        return self.succeeds(["nice", "cmake", "--build", self.build, "--parallel", "2",
                              "--target", *targets])

    def find_suites(self):
        """The fast suites in CTest's order, each with what it runs: its
        executable, or, for a script such as the installed-files suite, the
        whole build. CTest names an executable only once it is built."""
        shown = subprocess.run(["ctest", "--test-dir", self.build, "-L", FAST_SUITES,
                                "--show-only=json-v1"], check=True, capture_output=True, text=True)
        for test in json.loads(shown.stdout)["tests"]:
            command = (test.get("command") or [""])[0]
            built = command.startswith(self.build + "/")
            self.suites.append((test["name"], os.path.basename(command) if built else "all"))

    def first_failure(self, likeliest=None):
        """Builds and runs the fast suites one by one, the likeliest to fail
        first, and stops at the first that fails: a caught change costs one
        suite's build and run, a survivor all of them.
        Returns None if all pass, else (the suite, whether it was built)."""
        ordered = sorted(self.suites, key=lambda suite: suite[0] != likeliest)
        for name, target in ordered:
            if not self.compile([target]):
                return name, False
            if not self.succeeds(["nice", "ctest", "--test-dir", self.build, "-L", FAST_SUITES,
                                  "-R", f"^{name}$", "--timeout", "60"]):
                return name, True
        return None


def verdict_of(build, mutant):
    failure = build.first_failure(mutant.likeliest_suite())
    if failure is None:
        return "SURVIVED"
    suite, built = failure
    return f"caught by {suite}" if built else f"NOT BUILT: {suite}"


def try_each(scratch, tree, mutants):
    """Builds the unchanged tree, checks that the fast suites pass on it, then
    makes each change in turn. Returns (change, verdict) for each."""
    build = Build(tree, os.path.join(scratch, "build"))
    subprocess.run([os.path.join(ROOT, "scripts/install-deps.sh"), "build", "ninja-build", "ccache"], check=True)
    # The cache makes the first build quick after an earlier run, and every
    # restored file a hit; paths are taken relative to the scratch copy.
    os.environ.update(CCACHE_BASEDIR=scratch, CCACHE_NOHASHDIR="true")
    print(f"Configuring and building in {build.build}", flush=True)
    if not build.configure():
        sys.exit(build.log + "mutate.py: the unchanged tree does not configure")
    if not build.compile():
        sys.exit(build.log + "mutate.py: the unchanged tree does not build")
    build.find_suites()
    failure = build.first_failure()
    if failure:
        sys.exit(build.log + f"mutate.py: {failure[0]} fails on the unchanged tree")

    results = []
    for n, mutant in enumerate(mutants, 1):
        changed = os.path.join(tree, mutant.path)
        with open(changed, "rb") as f:
            original = f.read()
        apply(tree, mutant)
        verdict = verdict_of(build, mutant)
        # Written anew, so the next build sees the original again.
        with open(changed, "wb") as f:
            f.write(original)
        print(f"[{n}/{len(mutants)}] {mutant.name}: {verdict}", file=sys.stderr, flush=True)
        results.append((mutant.name, verdict))
    return results


def report(results):
    caught = sum(verdict.startswith("caught") for _, verdict in results)
    print()
    print(f"{'Mutation':<62} Caught?")
    for name, verdict in results:
        print(f"{name:<62} {verdict}")
    print()
    print(f"Caught {caught} of {len(results)} ({100 * caught / len(results):.1f}%)")
    return caught == len(results)


def no_mutation():
    print("mutate.py: no mutation chosen", file=sys.stderr)
    return 2


def main():
    parser = argparse.ArgumentParser(description=__doc__,
                                     formatter_class=argparse.RawDescriptionHelpFormatter,
                                     epilog=f"KIND: {' '.join(KINDS)} (default all)")
    parser.add_argument("--only", metavar="KIND[,KIND...]", default=",".join(KINDS),
                        help="makes the changes of these kinds only")
    parser.add_argument("--match", metavar="REGEX",
                        help="keeps the changes whose names match this Python regular expression")
    parser.add_argument("--list", action="store_true", help="names the changes and makes none")
    args = parser.parse_args()
    kinds = args.only.split(",")
    unknown = [kind for kind in kinds if kind not in KINDS]
    if unknown:
        parser.error(f"unknown kind {', '.join(unknown)}; kinds: {' '.join(KINDS)}")

    if args.list:
        mutants = chosen_mutants(ROOT, kinds, args.match)
        for mutant in mutants:
            print(f"{mutant.kind}\t{mutant.name}\t{mutant.likeliest_suite()}")
        return 0 if mutants else no_mutation()

    scratch = tempfile.mkdtemp(prefix="mutate.")
    try:
        tree = os.path.join(scratch, "tree")
        copy_working_tree(tree)
        # The changes are found in the copy too: an edit of the working tree
        # during a run changes nothing.
        mutants = chosen_mutants(tree, kinds, args.match)
        if not mutants:
            return no_mutation()
        return 0 if report(try_each(scratch, tree, mutants)) else 1
    finally:
        shutil.rmtree(scratch)

if __name__ == "__main__":
    sys.exit(main())
