#!/usr/bin/env python3
"""Waits until the program's main window on sway has the client size the
program gives it where the compositor draws the frame, and prints the
window with its title bar and border as grim takes a region: "x,y wxh".
    sway-frame.py PID
The size comes from the end-to-end suites: the designed outer size in the
hand-written oracle, less the frame they assume."""

import json
import os
import sys
import time

TESTS = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "tests")
sys.path.insert(0, os.path.join(TESTS, "e2e"))
import desktops  # noqa: E402

with open(os.path.join(TESTS, "oracle", "questionnaire.json"), encoding="utf-8") as f:
    OUTER = json.load(f)["main_window"]["outer"]
WIDTH, HEIGHT, _ = desktops.Wayland.expected_geometry(OUTER)

pid = int(sys.argv[1])
deadline = time.monotonic() + 20
while time.monotonic() < deadline:
    for node in desktops.Wayland.windows(pid):
        content = node["window_rect"]
        if (content["width"], content["height"]) == (WIDTH, HEIGHT):
            r, deco = node["rect"], node["deco_rect"]
            print(f"{r['x']},{r['y'] - deco['height']} {r['width']}x{r['height'] + deco['height']}")
            sys.exit(0)
    time.sleep(0.05)
sys.exit(f"screenshot: the window did not come up at {WIDTH} x {HEIGHT}")
