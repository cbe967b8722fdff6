# SPDX-FileCopyrightText: 2026 Lifespan developers
# SPDX-License-Identifier: GPL-3.0-or-later

"""Waiting for a condition, shared by the end-to-end suites on Linux and
under Wine: every wait is for an event, polled, never a fixed sleep, and a
wait that runs out names what it waited for and what it saw last."""

import time


def poll(condition, timeout, interval):
    """Calls condition() until it returns (True, seen) or timeout seconds
    have passed; returns (ok, seen) of the last call."""
    deadline = time.monotonic() + timeout
    while True:
        ok, seen = condition()
        if ok or time.monotonic() > deadline:
            return ok, seen
        time.sleep(interval)


def timed_out(what, timeout, seen):
    """The first line of a failed wait's message."""
    return (f"timed out after {timeout:.0f} s waiting for {what}"
            + (f"; last seen: {seen}" if seen is not None else ""))
