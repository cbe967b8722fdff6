#!/usr/bin/env bash
# Installs what is missing, builds a Release into build/ and starts lifespan.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/install-deps.sh build
cmake -S . -B build -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build build --parallel "$(nproc)" --target lifespan
exec build/lifespan "$@"
