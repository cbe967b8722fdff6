#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 Lifespan developers
# SPDX-License-Identifier: GPL-3.0-or-later

"""Sums a Ninja build's step times by target: where a build's time went.

    scripts/kit-build-times.py BUILD/.ninja_log

Each step's time is its own wall time; with every core busy their sum is
close to the CPU time the build took. Steps are grouped by the CMake target
they belong to (the folder before ".dir"), or by their own folder.
"""
import collections
import re
import sys


def target_of(output):
    match = re.search(r"([^/]+)\.dir/", output)
    if match:
        return match.group(1)
    return output.rsplit("/", 1)[0] if "/" in output else "(top)"


def main():
    if len(sys.argv) != 2:
        sys.exit("usage: kit-build-times.py BUILD/.ninja_log")
    seconds = collections.Counter()
    steps = collections.Counter()
    first, last = None, 0
    counted = set()
    with open(sys.argv[1], encoding="utf-8") as log:
        for line in log:
            if line.startswith("#"):
                continue
            start, end, _, output, command = line.rstrip("\n").split("\t")
            start, end = int(start), int(end)
            # A step with several outputs has a line for each.
            if (start, end, command) in counted:
                continue
            counted.add((start, end, command))
            first = start if first is None else min(first, start)
            last = max(last, end)
            target = target_of(output)
            seconds[target] += (end - start) / 1000
            steps[target] += 1
    total = sum(seconds.values())
    print(f"steps {sum(steps.values())}, step time {total / 60:.1f} min, "
          f"wall {((last - (first or 0)) / 1000) / 60:.1f} min")
    print(f"{'target':40} {'steps':>6} {'minutes':>8} {'share':>6}")
    for target, spent in seconds.most_common():
        print(f"{target:40} {steps[target]:6} {spent / 60:8.1f} {spent / total:6.1%}")


if __name__ == "__main__":
    main()
