#!/usr/bin/env bash
# Makes docs/screenshot.png: the real main window, title bar included, on a
# private X server (Xvfb with openbox); with --wayland, docs/screenshot-wayland.png
# on a private headless sway, whose title bar and border it carries. Installs
# what is missing and brings the Release build in build/ (or BUILD_DIR) up to
# date first. With --windows, docs/screenshot-windows.png: the Windows program,
# installed with its installer, in Wine's virtual desktop on a private X
# server, with the frames and the taskbar that Wine draws as Windows does.
#   scripts/screenshot.sh [--wayland | --windows] [OUTPUT.png]
set -euo pipefail
cd "$(dirname "$0")/.."

if [ "${1:-}" = --windows ]; then
    output=$(realpath -m "${2:-docs/screenshot-windows.png}")
    scripts/windows.sh Release >/dev/null
    cmake --build build-windows --target lifespan_wintool >/dev/null
    package=$(ls build-windows/lifespan-*-win64.exe)
    mkdir -p "$(dirname "$output")"
    LIFESPAN_E2E_SCREENSHOT=$output exec tests/windows/windows-e2e.sh \
        "$package" "${package%.exe}.zip" build-windows/tests/lifespan_wintool.exe example.org
fi

build_dir=${BUILD_DIR:-build}

if [ "${1:-}" != --inside ] && [ "${1:-}" != --inside-wayland ]; then
    platform=x11
    if [ "${1:-}" = --wayland ]; then
        platform=wayland
        shift
    fi
    if [ "$platform" = wayland ]; then
        output=${1:-docs/screenshot-wayland.png}
        scripts/install-deps.sh build sway wtype wayvnc grim qt6-wayland python3
    else
        output=${1:-docs/screenshot.png}
        scripts/install-deps.sh build xvfb xauth openbox x11-utils xdotool imagemagick
    fi
    cmake -S . -B "$build_dir" -DCMAKE_BUILD_TYPE=Release >/dev/null
    cmake --build "$build_dir" --parallel "$(nproc)" --target lifespan >/dev/null
    mkdir -p "$(dirname "$output")"
    if [ "$platform" = wayland ]; then
        exec tests/with-wayland.sh "$0" --inside-wayland "$build_dir/lifespan" "$output"
    fi
    exec tests/with-desktop.sh "$0" --inside "$build_dir/lifespan" "$output"
fi

if [ "$1" = --inside-wayland ]; then
    program=$2
    output=$3
    runtime=$(mktemp -d)
    XDG_RUNTIME_DIR=$runtime "$program" &
    pid=$!
    trap 'kill "$pid" 2>/dev/null && wait "$pid" 2>/dev/null; rm -rf "$runtime"' EXIT
    # The window with its frame, once it has its own size: "x,y wxh" for grim.
    frame_of() {
        swaymsg -t get_tree -r | python3 -c '
import json, sys
pid = int(sys.argv[1])
def walk(n):
    if n.get("pid") == pid and n["window_rect"]["width"] == 741:
        r, d = n["rect"], n["deco_rect"]
        print("%d,%d %dx%d" % (r["x"], r["y"] - d["height"], r["width"], r["height"] + d["height"]))
    for c in n.get("nodes", []) + n.get("floating_nodes", []):
        walk(c)
walk(json.load(sys.stdin))' "$pid"
    }
    frame=
    for _ in $(seq 400); do
        frame=$(frame_of)
        [ -n "$frame" ] && break
        sleep 0.05
    done
    [ -n "$frame" ] || { echo "screenshot: the window did not come up" >&2; exit 1; }
    # Let it paint at that size.
    sleep 1.5
    grim -g "$frame" "$output"
    echo "wrote $output ($frame)"
    exit 0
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
