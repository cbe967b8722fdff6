#!/usr/bin/env bash
# Makes docs/screenshot.png: the real main window, title bar included, on a
# private X server (Xvfb with openbox). Installs what is missing and brings
# the Release build in build/ (or BUILD_DIR) up to date first.
#   scripts/screenshot.sh [OUTPUT.png]
set -euo pipefail
cd "$(dirname "$0")/.."

build_dir=${BUILD_DIR:-build}
output=${1:-docs/screenshot.png}

if [ "${1:-}" != --inside ]; then
    scripts/install-deps.sh build xvfb xauth openbox x11-utils xdotool imagemagick
    cmake -S . -B "$build_dir" -DCMAKE_BUILD_TYPE=Release >/dev/null
    cmake --build "$build_dir" --parallel "$(nproc)" --target lifespan >/dev/null
    mkdir -p "$(dirname "$output")"
    exec tests/with-desktop.sh "$0" --inside "$build_dir/lifespan" "$output"
fi

# On the private display from here on.
program=$2
output=$3
"$program" &
pid=$!
trap 'kill "$pid" 2>/dev/null && wait "$pid" 2>/dev/null || true' EXIT
client=$(xdotool search --sync --onlyvisible --pid "$pid" --class lifespan | head -n1)
xdotool windowactivate --sync "$client" >/dev/null 2>&1 || true
# Let the window settle at its designed size and paint.
sleep 1.5
# openbox reparents the client into its frame; capture the frame.
frame=$(xwininfo -id "$client" -children | sed -n 's/^ *Parent window id: \(0x[0-9a-f]*\).*/\1/p')
import -window "${frame:-$client}" -strip "$output"
echo "wrote $output ($(identify -format '%wx%h' "$output"))"
