#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 Lifespan developers
# SPDX-License-Identifier: GPL-3.0-or-later

"""Writes the notices of the third-party software that the Windows program
carries, linked in statically:

    notices.py OUT QT_VERSION QT_ATTRIBUTIONS.json FACES RUNTIME-PART...

QT_ATTRIBUTIONS.json is the kit's record of Qt's components compiled into a
program (scripts/kit-attributions.py). FACES lists the font files compiled
into the program, separated by ";" (empty for none). Each RUNTIME-PART is a
library or object of MinGW-w64's runtime that the program links. The
notice of each face and runtime part comes from the copyright file of the
Debian package that provides it; a face's licence, which such a file only
names, is given in full from Debian's common licences.
"""

import json
import os
import subprocess
import sys


def debian_package(path):
    # The compiler may name a file by a link to the one the package holds.
    for name in dict.fromkeys([path, os.path.realpath(path)]):
        found = subprocess.run(["dpkg-query", "-S", name], capture_output=True, text=True)
        if found.returncode == 0:
            return found.stdout.split(":")[0]
    sys.exit(f"notices: no Debian package provides {path}")


def package_version(package):
    return subprocess.run(["dpkg-query", "-W", "-f=${Version}", package],
                          check=True, capture_output=True, text=True).stdout


def copyright_text(package):
    with open(f"/usr/share/doc/{package}/copyright", encoding="utf-8") as file:
        return file.read().strip() + "\n"


def main_licence(copyright):
    """The licence of a Debian copyright file's "Files: *" stanza."""
    for stanza in copyright.split("\n\n"):
        fields = dict(line.split(": ", 1) for line in stanza.splitlines() if ": " in line and line[0] != " ")
        if fields.get("Files", "").strip() == "*":
            return fields["License"].strip()
    sys.exit("notices: the copyright file has no stanza for all its files")


def heading(text, underline):
    return f"{text}\n{underline * len(text)}\n\n"


def main(out, qt_version, attributions, faces, *runtime_parts):
    with open(attributions, encoding="utf-8") as file:
        record = json.load(file)
    components = record["components"]

    face_packages = {}
    for face in (path for path in faces.split(";") if path):
        face_packages.setdefault(debian_package(face), []).append(face.rsplit("/", 1)[-1])

    packages = {}
    for part in runtime_parts:
        packages.setdefault(debian_package(part), []).append(part.rsplit("/", 1)[-1])
    # The GCC packages share one copyright file: each text is given once.
    runtime = {}
    for package in sorted(packages):
        runtime.setdefault(copyright_text(package), []).append(package)

    parts = [heading("Third-party software in Lifespan.exe", "="), f"""\
Lifespan is free software under the GNU General Public License, version 3
or later (LICENSE.txt). Lifespan.exe carries the following software too,
linked into it; each is under its own licence, given in full below.

- Qt {qt_version} (Qt Core, Qt GUI, Qt Widgets, the Windows platform and
  style plug-ins): LGPL-3.0-only
"""]
    for component in components:
        version = f" {component['version']}" if component["version"] else ""
        parts.append(f"- {component['name']}{version}: {component['licence_id'] or component['licence']}\n")
    for package, files in face_packages.items():
        parts.append(f"- {package} {package_version(package)} (Debian), a face: {', '.join(files)}: "
                     f"{main_licence(copyright_text(package))}\n")
    for packages_of_text in runtime.values():
        for package in packages_of_text:
            parts.append(f"- {package} {package_version(package)} (Debian): {', '.join(packages[package])}\n")
    parts.append("""
Qt is used under the LGPL-3.0, which lets you relink the program with
another build of Qt: the complete sources of Lifespan and the recipe of its
Qt kit come with its source archive (docs/windows.md, "Static linking").

""")

    parts.append(heading(f"Qt {qt_version}", "-"))
    parts.append("GNU Lesser General Public License, version 3 (it adds to the GNU General\n"
                 "Public License, version 3, whose text is in LICENSE.txt):\n\n")
    parts.append(record["qt_licence_text"].strip() + "\n\n")

    for component in components:
        version = f" {component['version']}" if component["version"] else ""
        parts.append(heading(f"{component['name']}{version}", "-"))
        for label, key in (("In Qt", "where"), ("Home page", "homepage"), ("Licence", "licence"),
                           ("Copyright", "copyright")):
            if component[key]:
                parts.append(f"{label}: {component[key]}\n")
        parts.append("\n")
        for text in component["licence_texts"]:
            parts.append(text + "\n")

    for package, files in face_packages.items():
        copyright = copyright_text(package)
        licence = main_licence(copyright)
        parts.append(heading(f"The face {', '.join(files)}: {package} {package_version(package)}", "-"))
        # The build carries each face as a subset (src/design/CMakeLists.txt),
        # a change that the face's licence asks to be stated.
        parts.append("Changed: the program carries the face as a subset of its letters (Latin,\n"
                     "Russian Cyrillic and their punctuation), cut by fontTools' subsetter;\n"
                     "the outlines, advances and kerning of the letters kept are the face's own.\n\n")
        parts.append("As the Debian package's copyright file gives it:\n\n")
        parts.append(copyright + "\n")
        with open(f"/usr/share/common-licenses/{licence}", encoding="utf-8") as file:
            parts.append(f"The {licence} licence, in full:\n\n{file.read().strip()}\n\n")

    for text, packages_of_text in runtime.items():
        names = ", ".join(f"{package} {package_version(package)}" for package in packages_of_text)
        parts.append(heading(f"The compiler's runtime: {names}", "-"))
        parts.append("As the Debian package's copyright file gives it:\n\n")
        parts.append(text + "\n")

    with open(out, "w", encoding="utf-8", newline="\n") as file:
        file.write("".join(parts).rstrip() + "\n")


if __name__ == "__main__":
    if len(sys.argv) < 6:
        sys.exit("usage: notices.py OUT QT_VERSION QT_ATTRIBUTIONS.json FACES RUNTIME-PART...")
    main(*sys.argv[1:])
