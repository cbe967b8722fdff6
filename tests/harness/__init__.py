# SPDX-FileCopyrightText: 2026 Lifespan developers
# SPDX-License-Identifier: GPL-3.0-or-later

"""What the Python suites and the tools built on them share: the oracle of
what the program must show, the desktops the Linux suites drive, and waiting
for events.

Scripts reach it as the package "harness": every shell script that runs one
of them sources pythonpath.sh beside this file, which puts tests/ on
PYTHONPATH. No Python file edits sys.path.
"""
