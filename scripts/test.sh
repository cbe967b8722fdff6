#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Lifespan developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# Installs what is missing; checks that every file states its licence and
# copyright (reuse lint); builds into build/ and runs every test through
# CTest; then builds again with AddressSanitizer and UndefinedBehaviorSanitizer
# into build-asan/ and runs the unit and widget suites there, failing on any
# report; then builds the Windows program, its installer and archive
# (scripts/windows.sh, into build-windows/) and runs the unit and widget
# suites, the installer and the installed program under Wine. Exits non-zero
# on any failure.
set -euo pipefail
cd "$(dirname "$0")/.."
jobs=$(nproc)

scripts/install-deps.sh test
reuse lint --quiet || { reuse lint >&2; exit 1; }

cmake -S . -B build -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=ON >/dev/null
cmake --build build --parallel "$jobs"
# Every desktop suite owns its X server, so the suites may run side by side.
ctest --test-dir build --output-on-failure --timeout 600 --parallel "$jobs"

cmake -S . -B build-asan -DCMAKE_BUILD_TYPE=Debug -DBUILD_TESTING=ON -DLIFESPAN_SANITIZE=ON >/dev/null
cmake --build build-asan --parallel "$jobs"
ASAN_OPTIONS=detect_leaks=1:strict_string_checks=1:detect_stack_use_after_return=1 \
UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1 \
    ctest --test-dir build-asan --parallel "$jobs" --label-regex '^(unit|widgets)$' --output-on-failure --timeout 600

# Windows, cross-built and run under Wine, with Debian 13's Qt 6.8 and Wine 10
# on any Debian (scripts/on-debian13.sh). The first run on a machine builds
# the Qt kit (scripts/windows-kit.sh); later runs reuse it.
scripts/windows.sh Release
scripts/on-debian13.sh ctest --test-dir build-windows --output-on-failure --timeout 600 --parallel "$jobs" \
    --label-regex '^(unit|widgets|windows)$'
# The Debug configuration builds too: the program (the suites' own code is
# built in Debug by the sanitizers' build above).
scripts/windows.sh Debug --program-only >/dev/null
