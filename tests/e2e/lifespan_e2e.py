#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 Lifespan developers
# SPDX-License-Identifier: GPL-3.0-or-later

"""Uses the built lifespan program from outside, as a person and a screen
reader do: real input from the desktop's own tools, and everything it checks
read over AT-SPI (names, roles, states, text, extents, events) or from the
desktop, never from inside the process.

One list of cases (CASES, at the end) runs on either desktop, X11 or
Wayland; harness/desktops.py holds what differs between them: how keys and
clicks reach the program, and what the desktop says about its windows. What
the program must show comes from the hand-written oracle (harness/oracle.py).

Run it through run-e2e.sh, which provides the desktop, the session bus, the
stand-in xdg-open and the harness on the Python path. The cases run under
unittest, in the order of CASES, on one running program; it prints
unittest's report (one line per case, then each failure with its trace) and
exits non-zero when any case failed.
"""

import argparse
import configparser
import os
import subprocess
import sys
import time
import unittest

import gi

gi.require_version("Atspi", "2.0")
from gi.repository import Atspi, Gio, GLib  # noqa: E402

from harness import desktops, waiting  # noqa: E402
from harness.desktops import Failure  # noqa: E402
from harness.oracle import (  # noqa: E402
    ABOUT_BUTTON, ABOUT_CAPTION, ABOUT_OUTER, ABOUT_TEXT, BASE, BY_ID, CAPTION, FIXED_WORDS, FIXED_WORDS_AT,
    LINK_AT, LINK_CAPTION, MENU_ITEM, OUTER, RESULT_AT, STATEMENTS, TAB_ORDER, others_in_group, state_after)

TIMEOUT = 15.0
# The id a launcher that shows start-up notification starts the program with.
STARTUP_ID = "lifespan-e2e-launcher_TIME0"


def check(condition, message):
    if not condition:
        raise Failure(message)


# --- AT-SPI ------------------------------------------------------------------

def pump():
    context = GLib.MainContext.default()
    while context.pending():
        context.iteration(False)


def wait_for(condition, what, timeout=TIMEOUT):
    """Waits until condition() is true; fails naming what was awaited and
    what was seen last (condition may return (ok, seen))."""
    last = [None]

    def attempt():
        pump()
        try:
            outcome = condition()
        except GLib.Error as error:  # the object may be gone or not there yet
            outcome = (False, f"AT-SPI error: {error.message}")
        ok, last[0] = outcome if isinstance(outcome, tuple) else (outcome, last[0])
        return ok, last[0]
    ok, seen = waiting.poll(attempt, timeout, 0.02)
    if not ok:
        raise Failure(waiting.timed_out(what, timeout, seen) + "; " + save_screen())


def save_screen():
    """Saves what the desktop shows, for a failure's message: the file's
    name, or why there is none. CTest gives the folder
    ($LIFESPAN_E2E_ARTIFACTS)."""
    folder = os.environ.get("LIFESPAN_E2E_ARTIFACTS") or os.environ.get("TMPDIR", "/tmp")
    os.makedirs(folder, exist_ok=True)
    path = os.path.join(folder, f"failure-{time.strftime('%H%M%S')}-{os.getpid()}.png")
    command = ["grim", path] if os.environ.get("WAYLAND_DISPLAY") else ["import", "-window", "root", path]
    try:
        done = subprocess.run(command, capture_output=True, text=True, timeout=30)
    except (OSError, subprocess.TimeoutExpired) as error:
        return f"no screenshot: {error}"
    return f"the screen: {path}" if done.returncode == 0 else f"no screenshot: {done.stderr.strip()}"


def children(accessible):
    return [accessible.get_child_at_index(i) for i in range(accessible.get_child_count())]


def descendants(accessible):
    for child in children(accessible):
        yield child
        yield from descendants(child)


def has(accessible, state):
    return accessible.get_state_set().contains(state)


def extents(accessible):
    r = accessible.get_extents(Atspi.CoordType.SCREEN)
    return (r.x, r.y, r.width, r.height)


def text_of(accessible):
    # Through the Text interface by name: libatspi 2.56 (Debian 13) gives
    # Accessible a get_text() of its own, which hides the interface's.
    return Atspi.Text.get_text(accessible, 0, Atspi.Text.get_character_count(accessible))


S = Atspi.StateType


class AtspiProgram:
    """The running program as a screen reader sees it over AT-SPI, with the
    desktop's input and windows at hand."""

    def __init__(self, path, stderr_path, desktop):
        self.desktop = desktop
        self.stderr = open(stderr_path, "w+")
        env = dict(os.environ)
        self.startup = None
        if desktop.startup_id_variable:
            env[desktop.startup_id_variable] = STARTUP_ID
            self.startup = desktop.watch_startup()
        self.process = subprocess.Popen([path], stdout=subprocess.DEVNULL,
                                        stderr=self.stderr, env=env)
        self.app = None
        self.name_changes = []
        self.listener = Atspi.EventListener.new(self._on_name_change)

    # What a screen reader hears when the result changes. Listened to only
    # while a case needs it: with any listener registered, Qt holds each key
    # back until the accessibility registry has answered, and on Wayland a
    # lone Alt then no longer reaches the menu bar (F10 does).
    NAME_EVENTS = ("object:property-change:accessible-name", "object:text-changed:insert")

    def listen_to_names(self, on):
        for event in self.NAME_EVENTS:
            (self.listener.register if on else self.listener.deregister)(event)

    def _on_name_change(self, event):
        try:
            if event.source.get_role() == Atspi.Role.LABEL:
                self.name_changes.append(event.source.get_name())
        except GLib.Error:
            pass

    def attach(self):
        def found():
            if self.process.poll() is not None:
                raise Failure(f"the program ended at start with status {self.process.returncode}")
            desktop = Atspi.get_desktop(0)
            for app in children(desktop):
                if app.get_process_id() == self.process.pid:
                    self.app = app
                    return self.main_window() is not None
            return False
        wait_for(found, "the program to appear on the accessibility bus", timeout=20)
        # Read every name and state live: a stale cached value would hide
        # exactly the changes under test.
        self.app.set_cache_mask(Atspi.Cache.NONE)
        self.window = self.main_window()
        wait_for(lambda: has(self.window, S.ACTIVE), "the main window to become active", timeout=20)
        self.boxes = {}
        by_caption = {s.caption: s.id for s in STATEMENTS}
        for accessible in descendants(self.window):
            role = accessible.get_role()
            name = accessible.get_name()
            if role == Atspi.Role.CHECK_BOX:
                check(name in by_caption, f"unexpected check box {name!r}")
                check(by_caption[name] not in self.boxes, f"two check boxes named {name!r}")
                self.boxes[by_caption[name]] = accessible
            elif role == Atspi.Role.LINK:
                self.link = accessible
        missing = [i for i in TAB_ORDER if i not in self.boxes]
        check(not missing, "no check box captioned "
              + ", ".join(f"{BY_ID[i].caption!r} ({i})" for i in missing))
        self.canvas = self.boxes["CheckBox1"].get_parent()
        labels = [a for a in children(self.canvas) if a.get_role() == Atspi.Role.LABEL]
        fixed = [a for a in labels if a.get_name() == FIXED_WORDS]
        check(len(fixed) == 1, f"no label reads the fixed words {FIXED_WORDS!r}; labels: "
              + repr([a.get_name() for a in labels]))
        self.fixed_words = fixed[0]
        origin = self.origin()
        at_result = [a for a in labels
                     if extents(a)[:2] == (origin[0] + RESULT_AT[0], origin[1] + RESULT_AT[1])]
        check(len(at_result) == 1, f"no label stands at the result place {RESULT_AT}")
        self.result = at_result[0]

    def main_window(self):
        for child in children(self.app):
            if child.get_role() == Atspi.Role.FRAME:
                return child
        return None

    def about_window(self):
        """The About window while it is shown, else None."""
        for child in children(self.app):
            if child.get_role() == Atspi.Role.DIALOG and has(child, S.SHOWING):
                return child
        return None

    def origin(self):
        """Screen position of the canvas that holds the designed layout."""
        return extents(self.canvas)[:2]

    def designed_point(self, x, y):
        ox, oy = self.origin()
        return ox + x, oy + y

    # A statement takes a click on its caption and on its check indicator,
    # both inside its designed box.

    def caption_point(self, box):
        x, y, _w, h = BY_ID[box].box
        return self.designed_point(x + 24, y + h // 2)

    def indicator_point(self, box):
        x, y, _w, h = BY_ID[box].box
        return self.designed_point(x + 6, y + h // 2)

    # Input, through the desktop's own tools.

    def key(self, *names):
        """Keys by their X keysym names, modifiers joined with "+"."""
        self.desktop.key(*names)

    def click(self, x, y, count=1, window=None):
        """A left click at (x, y) in AT-SPI coordinates of window (the main
        window unless given), where the desktop has it on the screen."""
        window = window or self.window
        point = self.desktop.to_screen(self.process.pid, window.get_name(),
                                       extents(window)[:2], (x, y))
        self.desktop.click(*point, count=count)

    def request_close(self, window):
        """What the desktop sends when the user closes the window."""
        self.desktop.request_close(self.process.pid, window.get_name())

    def focused_box(self):
        focused = [i for i, a in self.boxes.items() if has(a, S.FOCUSED)]
        if len(focused) == 1:
            return focused[0]
        return f"{len(focused)} statements {focused}" if focused else "no statement"

    def wait_focus(self, box, after):
        wait_for(lambda: (self.focused_box() == box, self.focused_box()),
                 f"focus on {box} ({BY_ID[box].caption!r}) after {after}")

    def wait_result(self, expected, after):
        wait_for(lambda: (self.result.get_name() == expected, self.result.get_name()),
                 f"the result label to read {expected!r} after {after}")


# --- the checks --------------------------------------------------------------

def ticked_alone(box):
    """What the result label reads with this statement ticked alone."""
    return str(state_after([box])[0])


def wait_geometry(p, caption, designed, what):
    """The window's geometry as this desktop lets the program decide it."""
    expected = p.desktop.expected_geometry(designed)
    seen = lambda: p.desktop.geometry(p.process.pid, caption)  # noqa: E731
    wait_for(lambda: (seen() == expected, seen()),
             f"{what}'s {p.desktop.geometry_kind} to be {expected} "
             f"(designed outer {designed[2]} x {designed[3]} at {designed[:2]})")


def test_window(p):
    check(p.window.get_name() == CAPTION,
          f"main window caption over AT-SPI is {p.window.get_name()!r}, expected {CAPTION!r}")
    wait_geometry(p, CAPTION, OUTER, "the main window")


def test_identity(p):
    """Docks match the window to the desktop entry, and so to its name and
    icon; a launcher's start-up notification ends on it."""
    entry = p.entry
    seen = lambda: p.desktop.identity(p.process.pid, CAPTION)  # noqa: E731
    wait_for(lambda: (p.desktop.identity_matches(seen(), entry), seen()),
             f"the main window to name the desktop entry {entry['id']}")
    if p.startup:
        done = f"remove: ID={STARTUP_ID}"
        wait_for(lambda: (done in p.startup.poll(), p.startup.messages),
                 f"the program to end the start-up notification it was started with "
                 f"({p.desktop.startup_id_variable}={STARTUP_ID}): {done!r}")


def test_start_state(p):
    for box in TAB_ORDER:
        a = p.boxes[box]
        check(not has(a, S.CHECKED), f"{box} is ticked at start")
        check(has(a, S.ENABLED) and has(a, S.SENSITIVE), f"{box} is greyed at start")
    check(p.result.get_name() == "", f"the result label reads {p.result.get_name()!r} at start, "
          "expected nothing after the fixed words")
    fx, fy = extents(p.fixed_words)[:2]
    ox, oy = p.origin()
    check((fx - ox, fy - oy) == FIXED_WORDS_AT,
          f"the fixed words stand at {(fx - ox, fy - oy)}, designed at {FIXED_WORDS_AT}")
    check(p.focused_box() == "CheckBox1",
          f"first focus is on {p.focused_box()}, expected CheckBox1 ({BY_ID['CheckBox1'].caption!r})")


def test_keyboard_walk(p):
    # Space right after start ticks the first statement.
    p.key("space")
    wait_for(lambda: has(p.boxes["CheckBox1"], S.CHECKED), "Space to tick CheckBox1")
    p.wait_result(ticked_alone("CheckBox1"), "Space on CheckBox1")
    wait_for(lambda: not has(p.boxes["CheckBox2"], S.ENABLED),
             "CheckBox2 to be greyed while CheckBox1 is ticked")
    # The greyed box is skipped both ways.
    p.key("Tab")
    p.wait_focus("CheckBox3", "Tab past the greyed CheckBox2")
    p.key("shift+Tab")
    p.wait_focus("CheckBox1", "Shift+Tab past the greyed CheckBox2")
    p.key("space")
    p.wait_result(str(BASE), "Space clearing CheckBox1")
    wait_for(lambda: has(p.boxes["CheckBox2"], S.ENABLED), "CheckBox2 to be available again")

    # A full round each way, wrapping at both ends.
    order = TAB_ORDER
    for step in range(1, len(order) + 1):
        p.key("Tab")
        p.wait_focus(order[step % len(order)], f"Tab number {step} from CheckBox1")
    for step in range(1, len(order) + 1):
        p.key("shift+Tab")
        p.wait_focus(order[-step % len(order)], f"Shift+Tab number {step} from CheckBox1")

    # Arrows: Right and Down forward, Left and Up backward, wrapping too.
    moves = [("Left", "CheckBox35"), ("Up", "CheckBox34"), ("Right", "CheckBox35"),
             ("Down", "CheckBox1"), ("Down", "CheckBox2"), ("Right", "CheckBox3"),
             ("Up", "CheckBox2"), ("Left", "CheckBox1")]
    for name, expected in moves:
        p.key(name)
        p.wait_focus(expected, f"the {name} arrow")
    # Space toggles the focused box, not just the first one.
    p.key("Right", "Right", "space")
    wait_for(lambda: has(p.boxes["CheckBox3"], S.CHECKED), "Space to tick focused CheckBox3")
    p.wait_result(ticked_alone("CheckBox3"), "Space on CheckBox3")
    p.key("space")
    p.wait_result(str(BASE), "Space clearing CheckBox3")
    p.key("Left", "Left")
    p.wait_focus("CheckBox1", "two Left arrows back to the start")


def test_statements_by_mouse(p):
    p.listen_to_names(True)
    try:
        statements_by_mouse(p)
    finally:
        p.listen_to_names(False)


def statements_by_mouse(p):
    before = len(p.name_changes)
    for box, caption, years, *_ in STATEMENTS:
        a = p.boxes[box]
        others = others_in_group(box)
        # Tick on the caption, clear on the indicator.
        tick_at = p.caption_point(box)
        where = f"{box} ({caption!r}, {years:+d}) clicked on its caption at {tick_at}"
        p.click(*tick_at)
        wait_for(lambda: (has(a, S.CHECKED), extents(a)), f"{where} to be ticked (box extents)")
        p.wait_result(ticked_alone(box), f"ticking {where}")
        for other in others:
            wait_for(lambda o=other: not has(p.boxes[o], S.ENABLED)
                     and not has(p.boxes[o], S.SENSITIVE),
                     f"{other} to be greyed while {box} is ticked")
        check(has(a, S.ENABLED), f"{box} greyed itself when ticked")
        p.click(*p.indicator_point(box))
        wait_for(lambda: not has(a, S.CHECKED), f"{box} to be cleared by a click on its indicator")
        p.wait_result(str(BASE), f"clearing {box}")
        for other in others:
            wait_for(lambda o=other: has(p.boxes[o], S.ENABLED),
                     f"{other} to be available again after {box} was cleared")
    # Every change of the result was announced to the screen reader.
    wait_for(lambda: len(p.name_changes) - before >= 2 * len(STATEMENTS),
             "a name-changed event from the result label for every change "
             f"(got {len(p.name_changes) - before} for {2 * len(STATEMENTS)} changes)")
    expected = [v for s in STATEMENTS for v in (ticked_alone(s.id), str(BASE))]
    # A toolkit may announce one change both as a new name and as new text.
    announced = []
    for value in p.name_changes[before:]:
        if value.isdigit() and (not announced or announced[-1] != value):
            announced.append(value)
    check(announced == expected, f"announced results {announced}, expected {expected}")


def test_greyed_box_ignores_input(p):
    one, two = p.boxes["CheckBox1"], p.boxes["CheckBox2"]
    p.click(*p.caption_point("CheckBox1"))
    wait_for(lambda: not has(two, S.ENABLED), "CheckBox2 to be greyed after clicking CheckBox1")
    p.click(*p.caption_point("CheckBox2"))
    p.click(*p.indicator_point("CheckBox2"))
    # Input is handled in order: once the next click on CheckBox1 is seen,
    # the clicks on the greyed box have been handled too.
    p.click(*p.caption_point("CheckBox1"))
    wait_for(lambda: not has(one, S.CHECKED), "CheckBox1 to be cleared")
    check(not has(two, S.CHECKED), "a click on the greyed CheckBox2 ticked it")
    p.wait_result(str(BASE), "clicks on a greyed box and clearing CheckBox1")


def menu_command(p):
    """The menu bar's one command, which opens the About window."""
    menu = [a for a in descendants(p.window)
            if a.get_role() == Atspi.Role.MENU_ITEM and a.get_name() == MENU_ITEM]
    check(len(menu) == 1, f"no menu item {MENU_ITEM!r} in the main window")
    return menu[0]


def menu_item_focused(p):
    items = [a for a in descendants(p.window) if a.get_role() == Atspi.Role.MENU_ITEM]
    return (any(has(a, S.FOCUSED) for a in items),
            [(a.get_name(), [s.value_nick for s in a.get_state_set().get_states()])
             for a in items] + [p.focused_box()])


def about_opened(p, by):
    """The About window that `by` opened, active, its text and its one button."""
    wait_for(lambda: p.about_window() is not None, f"the About window after {by}")
    about = p.about_window()
    wait_for(lambda: has(about, S.ACTIVE), "the About window to become active")
    texts = [a for a in descendants(about) if a.get_role() == Atspi.Role.TEXT]
    buttons = [a for a in descendants(about) if a.get_role() == Atspi.Role.PUSH_BUTTON]
    check(len(texts) == 1, f"the About window has {len(texts)} text objects, expected 1")
    check([b.get_name() for b in buttons] == [ABOUT_BUTTON],
          f"the About window's buttons are {[b.get_name() for b in buttons]}, "
          f"expected [{ABOUT_BUTTON!r}]")
    return about, texts[0], buttons[0]


def about_closed(p, by):
    """The About window gone after `by`, and the main window active again."""
    wait_for(lambda: p.about_window() is None, f"{by} to close the About window")
    wait_for(lambda: has(p.window, S.ACTIVE), "the main window to be active again")


def test_about_by_mouse(p):
    x, y, w, h = extents(menu_command(p))
    p.click(x + w // 2, y + h // 2)
    about, memo, button = about_opened(p, "a click on the menu")
    check(about.get_name() == ABOUT_CAPTION,
          f"the About window's caption is {about.get_name()!r}, expected {ABOUT_CAPTION!r}")
    wait_geometry(p, ABOUT_CAPTION, ABOUT_OUTER, "the About window")
    check(text_of(memo) == ABOUT_TEXT, f"the About text reads {text_of(memo)!r}")
    check(not has(memo, S.EDITABLE), "the About text is editable")
    wait_for(lambda: has(memo, S.FOCUSED), "the focus on the About text at the first showing")
    # The main window takes no input meanwhile; Escape leaves the window open.
    p.click(*p.caption_point("CheckBox1"))
    p.desktop.refocus_modal(p.process.pid, ABOUT_CAPTION)
    wait_for(lambda: has(about, S.ACTIVE), "the About window to be active after a click "
             "on the main window")
    p.key("Escape", "Tab")
    wait_for(lambda: has(button, S.FOCUSED), f"Tab to move the focus to {ABOUT_BUTTON!r}")
    check(p.about_window() is not None, "Escape closed the About window")
    # A close request from the desktop closes it.
    p.request_close(about)
    about_closed(p, "a close request")
    check(not has(p.boxes["CheckBox1"], S.CHECKED), "a click on the main window reached "
          "CheckBox1 while the About window was open")
    check(p.process.poll() is None, "the program ended when the About window was closed")


def test_about_by_keyboard(p):
    # Alt alone enters the menu bar, Enter chooses its one command.
    p.key("alt")
    wait_for(lambda: menu_item_focused(p), "Alt to put the focus on the menu item")
    p.key("Return")
    _about, memo, button = about_opened(p, "Alt, Enter")
    check(text_of(memo) == ABOUT_TEXT, "the About text changed at the second showing")
    wait_for(lambda: has(button, S.FOCUSED),
             f"the focus back on {ABOUT_BUTTON!r}, where it was when the window was closed")
    # Enter on the text does nothing; on the button it closes the window.
    p.key("shift+Tab", "Return", "Escape")
    wait_for(lambda: has(memo, S.FOCUSED), "Shift+Tab to move the focus to the About text")
    check(p.about_window() is not None, "Enter or Escape on the About text closed the window")
    p.key("Tab", "Return")
    about_closed(p, f"Enter on {ABOUT_BUTTON!r}")
    p.wait_focus("CheckBox1", "closing the About window")
    # The keyboard works on the main window again.
    p.key("space")
    p.wait_result(ticked_alone("CheckBox1"), "Space on CheckBox1 after the About window closed")
    p.key("space")
    p.wait_result(str(BASE), "Space clearing CheckBox1")


def test_menu_bar_by_f10(p):
    # With a screen reader listening, as here, Qt asks it about every key
    # before the program sees the key; F10 must reach the menu bar even so.
    p.listen_to_names(True)
    try:
        menu_bar_by_f10(p)
    finally:
        p.listen_to_names(False)


def menu_bar_by_f10(p):
    p.key("Tab")
    p.wait_focus("CheckBox2", "Tab")
    # F10 again, and Escape, leave the menu bar for the statement that had
    # the focus.
    for leave in ("F10", "Escape"):
        p.key("F10")
        wait_for(lambda: menu_item_focused(p), "F10 to put the focus on the menu item")
        p.key(leave)
        wait_for(lambda: not menu_item_focused(p)[0], f"{leave} to leave the menu bar")
        p.wait_focus("CheckBox2", f"F10, then {leave}")
    p.key("F10")
    wait_for(lambda: menu_item_focused(p), "F10 to put the focus on the menu item")
    p.key("Return")
    _about, _memo, button = about_opened(p, "F10, Enter")
    wait_for(lambda: has(button, S.FOCUSED),
             f"the focus back on {ABOUT_BUTTON!r}, where it was when the window was closed")
    p.key("Return")
    about_closed(p, f"Enter on {ABOUT_BUTTON!r}")
    p.wait_focus("CheckBox2", "closing the About window opened by F10")
    p.key("shift+Tab")
    p.wait_focus("CheckBox1", "Shift+Tab back to the start")


def opened_lines(path):
    try:
        with open(path, encoding="utf-8") as f:
            return f.read().splitlines()
    except FileNotFoundError:
        return []


def openers_running(opener):
    """Whether a stand-in xdg-open started by the program is still running."""
    # A script runs as its interpreter with the script's path first.
    path = os.fsencode(opener)
    for pid in filter(str.isdigit, os.listdir("/proc")):
        try:
            with open(f"/proc/{pid}/cmdline", "rb") as f:
                if path in f.read().split(b"\0")[:2]:
                    return True
        except OSError:
            pass
    return False


def settle_link_presses(p, opener):
    """Waits until every address the presses so far asked for is recorded.

    Input is handled in order, and the opener is started (exec included)
    within the handling of the press; so once a later click has visibly
    toggled CheckBox1, no more openers can come from the link, and once those
    started have ended, their lines are in the file."""
    one = p.boxes["CheckBox1"]
    for ticked in (True, False):
        p.click(*p.caption_point("CheckBox1"))
        wait_for(lambda t=ticked: has(one, S.CHECKED) == t,
                 f"CheckBox1 to be {'ticked' if ticked else 'cleared'} after the link presses")
    wait_for(lambda: not openers_running(opener), "the stand-in xdg-open to end")


def test_link(p):
    opened, opener, host = p.opened, p.opener, p.link_host
    check(hasattr(p, "link"), "no object with the role link in the main window")
    check(p.link.get_name() == LINK_CAPTION,
          f"the link is named {p.link.get_name()!r}, expected {LINK_CAPTION!r}")
    lx, ly = extents(p.link)[:2]
    ox, oy = p.origin()
    check((lx - ox, ly - oy) == LINK_AT, f"the link stands at {(lx - ox, ly - oy)}, "
          f"designed at {LINK_AT}")
    address = f"http://{host}/program.htm"
    point = p.designed_point(LINK_AT[0] + 10, LINK_AT[1] + 7)
    p.click(*point)
    settle_link_presses(p, opener)
    check(opened_lines(opened) == [address],
          f"xdg-open received {opened_lines(opened)}, expected exactly [{address!r}]")
    # A double click opens the address once more, not twice.
    p.click(*point, count=2)
    settle_link_presses(p, opener)
    check(opened_lines(opened) == [address, address],
          f"after a press and a double click xdg-open received {opened_lines(opened)}, "
          "expected the address twice")
    check(p.process.poll() is None, "the program ended after opening the link")
    wait_for(lambda: has(p.window, S.ACTIVE), "the main window to stay active")
    p.wait_result(str(BASE), "the link presses")


# --- a screen reader's actions -------------------------------------------------

ANSWER_WITHIN = 1.0  # seconds; a screen reader's request must not wait


def action_names(accessible):
    action = accessible.get_action_iface()
    if action is None:
        return []
    return [action.get_action_name(i) for i in range(action.get_n_actions())]


def act(accessible, name, what):
    """Runs the named action the way a screen reader does and checks that
    the call answers at once."""
    names = action_names(accessible)
    lowered = [n.lower() for n in names]
    check(name.lower() in lowered, f"{what} offers no {name!r} action; it offers {names}")
    started = time.monotonic()
    done = accessible.get_action_iface().do_action(lowered.index(name.lower()))
    took = time.monotonic() - started
    check(done, f"the {name!r} action of {what} reported failure")
    check(took < ANSWER_WITHIN, f"the {name!r} action of {what} answered after {took:.2f} s")


def test_statements_by_actions(p):
    # Toggle and Press, each ticking and clearing: a pair, a wrapped statement
    # without group, a three-member group.
    for action in ("Toggle", "Press"):
        for box in ("CheckBox1", "CheckBox8", "CheckBox26", "CheckBox34"):
            a = p.boxes[box]
            where = f"{action} on {box} ({BY_ID[box].caption!r}, {BY_ID[box].years:+d})"
            act(a, action, box)
            wait_for(lambda: has(a, S.CHECKED), f"{where} to tick it")
            p.wait_result(ticked_alone(box), where)
            for other in others_in_group(box):
                wait_for(lambda o=other: not has(p.boxes[o], S.ENABLED),
                         f"{other} to be greyed after {where}")
                names = [n.lower() for n in action_names(p.boxes[other])]
                check("toggle" not in names and "press" not in names,
                      f"the greyed {other} still offers {action_names(p.boxes[other])}")
            act(a, action, box)
            wait_for(lambda: not has(a, S.CHECKED), f"a second {where} to clear it")
            p.wait_result(str(BASE), f"a second {where}")
            for other in others_in_group(box):
                wait_for(lambda o=other: has(p.boxes[o], S.ENABLED),
                         f"{other} to be available again")


def test_about_by_actions(p):
    # The command's press answers at once, although the window it opens is
    # modal and stays open.
    act(menu_command(p), "Press", f"the menu command {MENU_ITEM!r}")
    about, _memo, button = about_opened(p, "the menu's Press")

    # Minimised by the window manager, it comes straight back, active, over
    # the main window it blocks. (sway minimises nothing.)
    if p.desktop.minimises:
        p.desktop.minimise(p.process.pid, ABOUT_CAPTION)
        wait_for(lambda: has(about, S.SHOWING) and has(about, S.ACTIVE)
                 and has(p.window, S.SHOWING),
                 "the minimised About window to come back, active")
        # Picking the blocked main window hands the activation back to it.
        p.desktop.pick(p.process.pid, CAPTION)
        wait_for(lambda: has(about, S.SHOWING) and has(about, S.ACTIVE),
                 "the About window to stay active when the main window is picked")

    act(button, "Press", f"the button {ABOUT_BUTTON!r}")
    about_closed(p, f"Press on {ABOUT_BUTTON!r}")


def test_link_by_action(p):
    opened, host = p.opened, p.link_host
    before = opened_lines(opened)
    names = action_names(p.link)
    check(len(names) == 1, f"the link offers {names}, expected one press action")
    act(p.link, names[0], "the link")
    address = f"http://{host}/program.htm"
    wait_for(lambda: (opened_lines(opened) == before + [address], opened_lines(opened)),
             "the stand-in xdg-open to receive the address once after the link's action")
    check(not has(p.link, S.FOCUSABLE), "the link takes keyboard focus")


def test_close_request_ends(p):
    p.request_close(p.window)
    try:
        status = p.process.wait(timeout=TIMEOUT)
    except subprocess.TimeoutExpired:
        raise Failure("the program still runs after a close request on the main window") from None
    check(status == 0, f"the program ended with status {status} after a close request, "
          "expected 0")


def enable_screen_reader():
    """Says on the session bus what a screen reader says when it starts;
    the toolkit then exposes the program on the accessibility bus."""
    bus = Gio.bus_get_sync(Gio.BusType.SESSION)
    bus.call_sync("org.a11y.Bus", "/org/a11y/bus", "org.freedesktop.DBus.Properties", "Set",
                  GLib.Variant("(ssv)", ("org.a11y.Status", "ScreenReaderEnabled",
                                         GLib.Variant("b", True))),
                  None, Gio.DBusCallFlags.NONE, 10000, None)


def read_desktop_entry(path):
    parser = configparser.ConfigParser(interpolation=None)
    parser.optionxform = str  # keys are case-sensitive
    parser.read(path, encoding="utf-8")
    entry = dict(parser["Desktop Entry"])
    entry["id"] = os.path.basename(path).removesuffix(".desktop")
    return entry


# One list of cases for every desktop, run in this order on one program.
CASES = [
    ("window caption and geometry", test_window),
    ("the window names its desktop entry", test_identity),
    ("start state read by a screen reader", test_start_state),
    ("keyboard walk", test_keyboard_walk),
    ("every statement ticked and cleared by mouse", test_statements_by_mouse),
    ("greyed statement ignores the mouse", test_greyed_box_ignores_input),
    ("About window by mouse, Escape, close request", test_about_by_mouse),
    ("About window by keyboard", test_about_by_keyboard),
    ("menu bar by F10 with a screen reader listening", test_menu_bar_by_f10),
    ("link opens its address", test_link),
    ("statements ticked and cleared by a screen reader's actions", test_statements_by_actions),
    ("About window by a screen reader's actions, minimised and back", test_about_by_actions),
    ("link followed by a screen reader's action", test_link_by_action),
    ("a close request ends the program with status 0", test_close_request_ends),
]


class OrderedCases(unittest.TestCase):
    """Cases that run in a fixed order on one program started for them all:
    each leaves the program as the next one expects it. A subclass lists
    them in CASES as (description, function), gives in case_arguments()
    what each function is called with, and is decorated with ordered_cases,
    which makes each function a test method described by its description."""

    CASES = []

    def case_arguments(self):
        return ()

    @classmethod
    def suite(cls):
        return unittest.TestSuite(cls(function.__name__) for _, function in cls.CASES)


def ordered_cases(case_class):
    for description, function in case_class.CASES:
        def method(self, function=function):
            function(*self.case_arguments())
        method.__name__ = function.__name__
        method.__doc__ = description
        setattr(case_class, function.__name__, method)
    return case_class


def run_ordered(case_class):
    """Runs the cases in their order with unittest's report on standard
    output; returns whether all passed."""
    runner = unittest.TextTestRunner(stream=sys.stdout, verbosity=2)
    return runner.run(case_class.suite()).wasSuccessful()


def stop_program(p):
    if p.process.poll() is None:
        p.process.kill()
        p.process.wait()


@ordered_cases
class Session(OrderedCases):
    """The cases on one program, started and attached to once."""

    CASES = CASES
    options = None  # set by main()
    program = None

    @classmethod
    def setUpClass(cls):
        options = cls.options
        p = AtspiProgram(options.program, options.stderr, desktops.for_platform(options.desktop))
        cls.program = p
        # Run also when attaching fails, which skips tearDownClass.
        cls.addClassCleanup(stop_program, p)
        p.link_host, p.opener, p.opened = options.link_host, options.opener, options.opened
        p.entry = read_desktop_entry(options.desktop_entry)
        p.attach()

    def case_arguments(self):
        return (self.program,)


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--desktop", choices=["x11", "wayland"], default="x11")
    parser.add_argument("--program", required=True)
    parser.add_argument("--link-host", required=True)
    parser.add_argument("--desktop-entry", required=True, help="the installed desktop entry")
    parser.add_argument("--opener", required=True, help="the stand-in xdg-open")
    parser.add_argument("--opened", required=True, help="file the stand-in xdg-open appends to")
    parser.add_argument("--stderr", required=True, help="file for the program's error output")
    Session.options = parser.parse_args()

    enable_screen_reader()
    Atspi.init()
    passed = run_ordered(Session)
    if not passed:
        with open(Session.options.stderr, encoding="utf-8", errors="replace") as stderr:
            output = stderr.read()
        if output:
            print("program error output:\n" + output)
    print(f"on {Session.options.desktop}: {'all passed' if passed else 'FAILED'}")
    return 0 if passed else 1


if __name__ == "__main__":
    sys.exit(main())
