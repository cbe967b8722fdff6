# shellcheck shell=bash
# SPDX-FileCopyrightText: 2026 Lifespan developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# Makes the tests' Python harness (tests/harness, the package "harness")
# importable: puts tests/ first on PYTHONPATH. Sourced by every script that
# runs a Python suite or a tool built on the harness, so that no Python file
# edits sys.path.
PYTHONPATH=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)${PYTHONPATH:+:$PYTHONPATH}
export PYTHONPATH
