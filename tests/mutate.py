#!/usr/bin/env python3
"""The changes tests/mutate.sh makes to the program's data: lists them, or
applies one of them by name to a source tree.

    tests/mutate.py TREE list KINDS   -> "kind<TAB>name<TAB>first suite" per line
    tests/mutate.py TREE apply NAME   -> applies it, prints the changed file

KINDS is "all" or a comma-separated list of the kinds below.
"""
import os
import re
import sys

KINDS = ["years", "groups", "captions", "bindings", "tabstops", "places", "prefixes"]
STATEMENTS = "src/questionnaire/Statements.cpp"
DESIGNS = ["src/mainwindow/UGlavn.ui", "src/about/Oprogram.ui"]
LINK_LABEL = "src/controls/LinkLabel.cpp"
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
