#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 Lifespan developers
# SPDX-License-Identifier: GPL-3.0-or-later

"""Writes stand-ins of the faces a stock Windows ships that the program's
designs can reach, under their Windows names and file names, made from the
Liberation faces of the same metrics:

    stand-in-faces.py FOLDER

Arial, Times New Roman and Courier New in their four styles, and Microsoft
Sans Serif, whose advances are within one per cent of Arial's. Only the
names change: the outlines and metrics are the Liberation faces'. They are
for a test prefix of Wine's, never shipped.
"""

import os
import subprocess
import sys

from fontTools.ttLib import TTFont

STYLES = {"Regular": "", "Bold": "bd", "Italic": "i", "Bold Italic": "bi"}

# Windows name, its file name's stem, the Liberation family of its metrics,
# and the styles Windows has of it.
STAND_INS = [
    ("Arial", "arial", "Liberation Sans", list(STYLES)),
    ("Times New Roman", "times", "Liberation Serif", list(STYLES)),
    ("Courier New", "cour", "Liberation Mono", list(STYLES)),
    ("Microsoft Sans Serif", "micross", "Liberation Sans", ["Regular"]),
]


def installed(family, style):
    """The installed file of a family's style; the newest where Debian has two."""
    found = subprocess.run(["fc-list", "-f", "%{file}\n", f":family={family}:style={style}"],
                           check=True, capture_output=True, text=True).stdout.split()
    if not found:
        sys.exit(f"stand-in-faces: no {family} {style} is installed (fonts-liberation)")
    # Debian 12 has fonts-liberation's 1.07 beside fonts-liberation2's 2.x.
    return sorted(found, key=lambda path: ("liberation2" in path, path))[-1]


def renamed(path, family, style, out):
    face = TTFont(path, recalcTimestamp=False)
    full = family if style == "Regular" else f"{family} {style}"
    postscript = full.replace(" ", "")
    names = face["name"]
    # Family, style (kept), unique id, full name, PostScript name, and the
    # typographic family and style where the face has them.
    for record in list(names.names):
        if record.nameID in (1, 16):
            names.setName(family, record.nameID, record.platformID, record.platEncID, record.langID)
        elif record.nameID == 3:
            names.setName(f"{full} (stand-in)", 3, record.platformID, record.platEncID, record.langID)
        elif record.nameID == 4:
            names.setName(full, 4, record.platformID, record.platEncID, record.langID)
        elif record.nameID == 6:
            names.setName(postscript, 6, record.platformID, record.platEncID, record.langID)
    face.save(out)


def main(folder):
    os.makedirs(folder, exist_ok=True)
    for family, stem, source, styles in STAND_INS:
        for style in styles:
            out = os.path.join(folder, f"{stem}{STYLES[style]}.ttf")
            renamed(installed(source, style), family, style, out)


if __name__ == "__main__":
    if len(sys.argv) != 2:
        sys.exit("usage: stand-in-faces.py FOLDER")
    main(sys.argv[1])
