#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 Lifespan developers
# SPDX-License-Identifier: GPL-3.0-or-later

"""Records which of Qt's third-party components a static kit compiles into a
program, with their licences, for the notices that travel with it.

    kit-attributions.py BUILD SOURCE OUT.json LIBRARY...

BUILD is the kit's Ninja build tree, SOURCE the qtbase source, LIBRARY the
static libraries (relative to BUILD) that a program of the kit links. Qt
describes each component in a qt_attribution.json beside its sources; a
component counts as compiled in when the build of those libraries read a
file of it: a source, a header (from Ninja's dependency log) or a file that
rcc embedded. OUT.json holds the components, sorted, with their licence
texts, and the text of the LGPL-3.0 under which Qt itself is used. No path
of the build machine goes into it.
"""

import json
import os
import re
import subprocess
import sys


def ninja(build, *arguments):
    return subprocess.run(["ninja", "-C", build, "-t", *arguments], check=True,
                          capture_output=True, text=True).stdout


def files_read(build, libraries):
    inputs = [line.strip() for line in ninja(build, "inputs", *libraries).splitlines() if line.strip()]
    objects = [path for path in inputs if path.endswith((".obj", ".o"))]
    read = set(inputs)
    # Headers come from the compiler's dependency files, kept in Ninja's log.
    for start in range(0, len(objects), 500):
        for line in ninja(build, "deps", *objects[start:start + 500]).splitlines():
            if line.startswith("    "):
                read.add(line.strip())
    return {os.path.realpath(os.path.join(build, path)) for path in read}


def attribution_entries(source):
    for folder, directories, names in os.walk(os.path.join(source, "src")):
        directories[:] = sorted(d for d in directories if d not in ("tests", "examples"))
        if "qt_attribution.json" in names:
            path = os.path.join(folder, "qt_attribution.json")
            # Qt's files allow line breaks inside strings.
            with open(path, encoding="utf-8") as file:
                entries = json.loads(file.read(), strict=False)
            for entry in entries if isinstance(entries, list) else [entries]:
                yield folder, entry


def scopes(folder, entry):
    """The files and folders whose use means the component is compiled in."""
    if entry.get("Path"):
        return [os.path.join(folder, entry["Path"])]
    files = entry.get("Files", "")
    # A list in Qt 6.8's files, a string of names before.
    words = files if isinstance(files, list) else re.split(r"[\s,]+", files)
    listed = [os.path.join(folder, word) for word in words if word]
    listed = [path for path in listed if os.path.exists(path)]
    return listed or [folder]


def copyright_of(folder, entry):
    """One string: Qt 6.8 may list the lines, or name a file that holds them."""
    lines = entry.get("Copyright", "")
    if not lines and entry.get("CopyrightFile"):
        with open(os.path.join(folder, entry["CopyrightFile"]), encoding="utf-8", errors="replace") as file:
            lines = file.read().strip()
    return "\n".join(lines) if isinstance(lines, list) else lines


def licence_texts(folder, entry):
    names = entry.get("LicenseFiles") or ([entry["LicenseFile"]] if entry.get("LicenseFile") else [])
    texts = []
    for name in names:
        with open(os.path.join(folder, name), encoding="utf-8", errors="replace") as file:
            texts.append(file.read().strip() + "\n")
    return texts


def main(build, source, out, *libraries):
    source = os.path.realpath(source)
    read = files_read(build, libraries)
    components = []
    for folder, entry in attribution_entries(source):
        places = [os.path.realpath(path) for path in scopes(folder, entry)]
        if not any(path == place or path.startswith(place + os.sep) for path in read for place in places):
            continue
        components.append({
            "id": entry["Id"],
            "name": entry["Name"],
            "version": entry.get("Version", ""),
            "licence": entry.get("License", ""),
            "licence_id": entry.get("LicenseId", ""),
            "copyright": copyright_of(folder, entry),
            "homepage": entry.get("Homepage", ""),
            "where": os.path.relpath(folder, source),
            "licence_texts": licence_texts(folder, entry),
        })
    components.sort(key=lambda component: component["id"])
    with open(os.path.join(source, "LICENSES", "LGPL-3.0-only.txt"), encoding="utf-8") as file:
        lgpl = file.read()
    with open(out, "w", encoding="utf-8") as file:
        json.dump({"qt_licence": "LGPL-3.0-only", "qt_licence_text": lgpl, "components": components},
                  file, indent=1, ensure_ascii=False, sort_keys=True)
        file.write("\n")
    print(" ".join(component["id"] for component in components))


if __name__ == "__main__":
    if len(sys.argv) < 5:
        sys.exit(__doc__.strip().splitlines()[2].strip())
    main(*sys.argv[1:])
