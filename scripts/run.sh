#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Lifespan developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# Installs what is missing, builds a Release into build/ and starts lifespan.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/install-deps.sh build
# Only the program: the test suites need packages of their own.
cmake -S . -B build -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF >/dev/null
cmake --build build --parallel "$(nproc)" --target lifespan
exec build/lifespan "$@"
