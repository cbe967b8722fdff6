#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 Lifespan developers
# SPDX-License-Identifier: GPL-3.0-or-later

"""Waits until the program's main window on sway has the client size the
program gives it where the compositor draws the frame, and prints the
window with its title bar and border as grim takes a region: "x,y wxh".
    sway-frame.py PID
The size comes from the end-to-end suites' harness (tests/harness, on the
Python path from capture-wayland.sh): the designed outer size in the
hand-written oracle, less the frame the suites assume."""

import sys
import time

from harness.desktops import Wayland
from harness.oracle import OUTER

WIDTH, HEIGHT, _ = Wayland.expected_geometry(OUTER)

pid = int(sys.argv[1])
deadline = time.monotonic() + 20
while time.monotonic() < deadline:
    for node in Wayland.windows(pid):
        content = node["window_rect"]
        if (content["width"], content["height"]) == (WIDTH, HEIGHT):
            r, deco = node["rect"], node["deco_rect"]
            print(f"{r['x']},{r['y'] - deco['height']} {r['width']}x{r['height'] + deco['height']}")
            sys.exit(0)
    time.sleep(0.05)
sys.exit(f"screenshot: the window did not come up at {WIDTH} x {HEIGHT}")
