#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 Lifespan developers
# SPDX-License-Identifier: GPL-3.0-or-later

"""What a Windows user downloads, read as a file: the program alone needs
nothing but Windows' own libraries and carries no path of the machine that
built it; the portable archive holds the program and the licence texts and
nothing else; and every third-party component found compiled into the
program has its notice.

    one_file.py LIFESPAN.EXE ARCHIVE.zip OBJDUMP
"""

import os
import re
import subprocess
import sys
import unittest
import zipfile

PROGRAM, ARCHIVE, OBJDUMP = sys.argv[1:4] if len(sys.argv) >= 4 else (None, None, None)

# Windows' own libraries, as Windows 10 and later have them in the system
# folder: the Win32 core, the shell and the libraries Qt's Windows platform
# and style use (Qt 6.8's adds Direct3D 12, in every Windows 10), and the
# API sets.
WINDOWS_OWN = {
    "advapi32.dll", "comdlg32.dll", "d3d11.dll", "d3d12.dll", "d3d9.dll", "dwmapi.dll", "dwrite.dll", "dxgi.dll",
    "gdi32.dll", "imm32.dll", "kernel32.dll", "msvcrt.dll", "netapi32.dll", "ole32.dll",
    "oleaut32.dll", "setupapi.dll", "shell32.dll", "shlwapi.dll", "user32.dll", "userenv.dll",
    "uxtheme.dll", "version.dll", "winmm.dll", "ws2_32.dll", "wtsapi32.dll", "authz.dll",
    "mpr.dll", "shcore.dll", "comctl32.dll",
}

# Strings that only a given component puts into a program, and the name
# under which its notice gives it.
MARKERS = [
    (rb"inflate 1\.[23]\.\d+ Copyright", "(zlib)"),
    (rb"libpng version 1\.6", "LibPNG"),
    (rb"FREETYPE_PROPERTIES", "Freetype 2"),
    (rb"HB_SHAPER_LIST", "HarfBuzz"),
    (rb"\\C is not allowed in a lookbehind assertion", "PCRE2"),
    (rb"Mingw-w64 runtime failure", "mingw-w64-x86-64-dev"),
    (rb"basic_string::_M_create", "g++-mingw-w64-x86-64-posix"),
]


def read(path):
    with open(path, "rb") as file:
        return file.read()


def read_notices():
    with zipfile.ZipFile(ARCHIVE) as archive:
        return next(archive.read(name) for name in archive.namelist()
                    if name.endswith("/THIRD-PARTY-NOTICES.txt")).decode("utf-8")


class OneFile(unittest.TestCase):
    def test_imports_only_windows_own_libraries(self):
        dump = subprocess.run([OBJDUMP, "-p", PROGRAM], check=True, capture_output=True, text=True).stdout
        imported = {name.lower() for name in re.findall(r"DLL Name: (\S+)", dump)}
        self.assertTrue(imported)
        foreign = sorted(name for name in imported
                         if name not in WINDOWS_OWN and not name.startswith(("api-ms-win-", "ext-ms-win-")))
        self.assertEqual(foreign, [])

    def test_no_path_of_the_build_machine(self):
        program = read(PROGRAM)
        # A static QtCore records its install prefix here unless it is
        # relocatable; then it is empty, or gone with the unused sections.
        self.assertEqual(re.findall(rb"qt_prfxpath=([^\0]+)", program), [])
        sources = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
        for place in sorted({os.path.expanduser("~"), sources, os.path.dirname(os.path.abspath(PROGRAM)),
                             "/tmp/", "/var/tmp/", ".cache/lifespan"}):
            with self.subTest(place=place):
                self.assertNotIn(place.encode(), program)

    def test_archive_holds_the_program_and_the_licences(self):
        with zipfile.ZipFile(ARCHIVE) as archive:
            names = [name for name in archive.namelist() if not name.endswith("/")]
        top = {name.split("/")[0] for name in names}
        self.assertEqual(len(top), 1)
        self.assertEqual(sorted(name.split("/", 1)[1] for name in names),
                         ["LICENSE.txt", "Lifespan.exe", "THIRD-PARTY-NOTICES.txt"])

    def test_every_component_found_in_the_program_has_a_notice(self):
        program = read(PROGRAM)
        notices = read_notices()
        self.assertIn("GNU LESSER GENERAL PUBLIC LICENSE", notices)
        for marker, name in MARKERS:
            with self.subTest(component=name):
                self.assertRegex(program, marker, "the marker is gone: update the table")
                self.assertIn(name, notices)

    def test_the_carried_face_has_its_notice(self):
        # The face goes in compressed among the resources, where no string
        # of it can be found: its notice and licence are looked for alone.
        notices = read_notices()
        self.assertIn("RobotoCondensed-Regular.ttf", notices)
        self.assertIn("Copyright: 2015, Google Inc.", notices)
        self.assertIn("Apache License\n                           Version 2.0", notices)


if __name__ == "__main__":
    if len(sys.argv) < 4:
        sys.exit(__doc__.strip().splitlines()[-1].strip())
    unittest.main(argv=sys.argv[:1], verbosity=2)
