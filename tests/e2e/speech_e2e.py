#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 Lifespan developers
# SPDX-License-Identifier: GPL-3.0-or-later

"""What a screen reader says of the built lifespan program: Orca runs beside
it on the same X server and session bus, and every check reads what Orca
spoke from its own debug log (SPEECH OUTPUT lines, time-stamped).

Run it through run-e2e.sh --speech. The cases run under unittest, in the
order of CASES, on one program and one Orca; it prints unittest's report and
exits non-zero when any case failed.
"""

import argparse
import datetime
import os
import pty
import re
import subprocess
import sys
import threading

import lifespan_e2e  # noqa: F401  (chooses the AT-SPI version first)
from gi.repository import Atspi  # noqa: E402  (lifespan_e2e chose the version)
from harness import desktops, waiting
from harness.oracle import ABOUT_BUTTON, ABOUT_CAPTION, ABOUT_TEXT, BASE, BY_ID, FIXED_WORDS, LINK_CAPTION
from lifespan_e2e import (AtspiProgram, OrderedCases, S, act, descendants, has, menu_item_focused,  # noqa: E402
                          ordered_cases, run_ordered, stop_program, ticked_alone, wait_for)

# Orca 43 (Debian 12) writes the voice right after the text, Orca 48
# (Debian 13) after a space, or nothing.
SPOKEN = re.compile(r"^(\d\d):(\d\d):(\d\d)\.(\d+) - SPEECH OUTPUT: '(.*?)'(?: ?[\[{]|\s*$)")
PATIENCE = 30.0  # Orca writes its log in bursts
# Orca's own start, before it has heard anything of the program: on a machine
# busy with other desktops and a build, it has taken 30 s to say its first
# words. Only this wait is longer; the program's utterances keep PATIENCE.
ORCA_START_PATIENCE = 120.0


class Orca:
    """Orca itself, and what it has said since a moment."""

    def __init__(self, log):
        # Orca writes its debug log block by block, so a file would hold the
        # last utterances back until more came. On a terminal it writes line
        # by line: its log goes to a pseudo-terminal, read here as it comes,
        # and is kept in the log file for the record.
        self.log = log
        self.lines = []
        master, slave = pty.openpty()
        self.process = subprocess.Popen(["orca", "--debug-file=/dev/stdout"],
                                        stdout=slave, stderr=subprocess.DEVNULL,
                                        stdin=subprocess.DEVNULL)
        os.close(slave)
        self.reader = threading.Thread(target=self._read, args=(master,), daemon=True)
        self.reader.start()

    def _read(self, master):
        with open(self.log, "w", encoding="utf-8") as record:
            pending = b""
            while True:
                try:
                    chunk = os.read(master, 65536)
                except OSError:  # Orca has ended
                    break
                if not chunk:
                    break
                pending += chunk
                *complete, pending = pending.split(b"\n")
                for line in complete:
                    text = line.decode("utf-8", errors="replace").rstrip("\r")
                    record.write(text + "\n")
                    self.lines.append(text)
            record.flush()

    def said(self, since):
        """Utterances spoken at or after the wall-clock time since."""
        lines = list(self.lines)
        day = since.date()
        spoken = []
        for line in lines:
            m = SPOKEN.match(line)
            if not m:
                continue
            h, mi, s, micro, text = m.groups()
            at = datetime.datetime.combine(day, datetime.time(int(h), int(mi), int(s),
                                                              int(micro.ljust(6, "0")[:6])))
            if at >= since:
                spoken.append(text.strip())
        return spoken

    def expect(self, since, *expected, what, patience=PATIENCE):
        """Waits until Orca has said the expected utterances, in this order,
        since the given moment (others may come between them). Orca 43
        (Debian 12) ends a sentence with a full stop and says a notification's
        role and text in one utterance; Orca 48 (Debian 13) leaves the stop
        out and says them one after the other: an expected utterance may be
        heard as up to three in a row, stops aside. Where the two name a role
        differently, an expected utterance is a tuple of the ways it may be
        said."""
        def heard():
            said = self.said(since)
            spoken = [s.rstrip(".") for s in said]
            position = 0
            for utterance in expected:
                ways = {e.rstrip(".") for e in ((utterance,) if isinstance(utterance, str) else utterance)}
                position = next((start + count for start in range(position, len(spoken)) for count in (1, 2, 3)
                                 if " ".join(spoken[start:start + count]) in ways), None)
                if position is None:
                    return False, said
            return True, said
        wait_for(heard, f"Orca to say {list(expected)} after {what}", timeout=patience)

    def stop(self):
        if self.process.poll() is None:
            self.process.terminate()
            try:
                self.process.wait(timeout=10)
            except subprocess.TimeoutExpired:
                self.process.kill()
                self.process.wait()


def now():
    return datetime.datetime.now()


def announced(value):
    return f"notification {FIXED_WORDS}{value}."


def orca_key(*names):
    """A key with Orca's own modifier (Insert) held."""
    subprocess.run(["xdotool", "keydown", "Insert", "key", *names, "keyup", "Insert"], check=True)


def box_caption(box):
    return BY_ID[box].caption.strip()


# --- the checks --------------------------------------------------------------

def test_first_focus(p, orca, started):
    orca.expect(started, f"{box_caption('CheckBox1')} check box not checked.",
                what="the program started")


def change_and_hear(p, orca, change, what):
    """Ticks, then clears the focused first statement by one road; Orca says
    the new state, then the new result."""
    for state, value in (("checked", ticked_alone("CheckBox1")), ("not checked", BASE)):
        since = now()
        change()
        orca.expect(since, state, announced(value), what=f"{what} ({state})")


def test_tick_by_space(p, orca, _started):
    change_and_hear(p, orca, lambda: p.key("space"), "Space on CheckBox1")


def test_tick_by_mouse(p, orca, _started):
    point = p.caption_point("CheckBox1")
    change_and_hear(p, orca, lambda: p.click(*point), "a click on CheckBox1")


def test_tick_by_action(p, orca, _started):
    change_and_hear(p, orca, lambda: act(p.boxes["CheckBox1"], "Toggle", "CheckBox1"),
                    "a screen reader's Toggle on CheckBox1")


def test_tab(p, orca, _started):
    since = now()
    p.key("Tab")
    orca.expect(since, f"{box_caption('CheckBox2')} check box not checked.", what="Tab")
    since = now()
    p.key("shift+Tab")
    orca.expect(since, f"{box_caption('CheckBox1')} check box not checked.", what="Shift+Tab")


def test_greyed_by_review(p, orca, _started):
    since = now()
    p.key("space")
    orca.expect(since, "checked", announced(ticked_alone("CheckBox1")), what="ticking CheckBox1")
    wait_for(lambda: not has(p.boxes["CheckBox2"], S.SENSITIVE), "CheckBox2 to be greyed")
    # Flat review: the line below the focus holds CheckBox2; Orca+KP_5
    # presents the object under review in full.
    p.key("KP_Page_Up")
    since = now()
    orca_key("KP_Begin")
    orca.expect(since, f"{box_caption('CheckBox2')} check box not checked.", "grayed.",
                what="reviewing the greyed CheckBox2")
    since = now()
    p.key("space")
    orca.expect(since, "not checked", announced(BASE), what="clearing CheckBox1")


def test_about(p, orca, _started):
    # F10, not Alt: with Orca listening, Qt delivers each key only once the
    # accessibility registry has answered (after at most 100 ms, then a
    # copy). On a busy machine the copies of a lone Alt come late and switch
    # the menu bar off again as soon as it came on (docs/accessibility.md,
    # "The menu bar from the keyboard"); F10 acts on the press alone.
    since = now()
    p.key("F10")
    wait_for(lambda: menu_item_focused(p), "F10 to reach the menu")
    p.key("Return")
    try:
        orca.expect(since, f"{ABOUT_CAPTION} dialog.", what="opening the About window")
        # Its text is read line by line, the first line last: Orca 43 reads
        # it as the window opens, but Orca 48, when it hears the Return only
        # after the window has come (a busy machine), moves to the text
        # without a word ("Notify: False" in its log).
        lines = ABOUT_TEXT.split("\n")
        for line in lines[1:]:
            since = now()
            p.key("Down")
            orca.expect(since, line.strip(), what="Down in the About text")
        since = now()
        p.key("ctrl+Home")
        # Orca says the line it finds by the key it last heard. On a busy
        # machine Orca 48 may hear Ctrl+Home after the caret has moved, and
        # then says the character at the caret, at capital pitch, as a user
        # hears it: the first letter of the text, with the caret before it.
        orca.expect(since, (lines[0].strip(), lines[0][0]), what="Ctrl+Home in the About text")
        wait_for(lambda: about_caret(p) == 0, "the caret to be at the start of the About text")
        since = now()
        p.key("Tab")
        # Orca 43 calls the role "push button", Orca 48 "button".
        orca.expect(since, (f"{ABOUT_BUTTON} push button.", f"{ABOUT_BUTTON} button."), what="Tab to the button")
        p.key("Return")
        wait_for(lambda: p.about_window() is None, "the About window to close")
    finally:
        # The next case reviews the main window: a failure here leaves none open.
        if p.about_window() is not None:
            p.request_close(p.about_window())
            wait_for(lambda: p.about_window() is None, "the About window to close on request")


def about_caret(p):
    texts = [a for a in descendants(p.about_window()) if a.get_role() == Atspi.Role.TEXT]
    return Atspi.Text.get_caret_offset(texts[0]) if texts else None


def review_until(p, orca, review_key, spoken, what, presses=40):
    """Moves the flat review with review_key until Orca says something for
    which spoken() is true."""
    since = now()
    for _ in range(presses):
        p.key(review_key)
        # Not heard yet after one press is no failure: no screenshot, next press.
        heard, _ = waiting.poll(lambda: (any(spoken(s) for s in orca.said(since)), None), 0.4, 0.02)
        if heard:
            return
    wait_for(lambda: (any(spoken(s) for s in orca.said(since)), orca.said(since)), what,
             timeout=PATIENCE)


def test_link_by_review(p, orca, _started):
    # Down the window line by line to the foot, then word by word along it
    # (the credit comes first) to the link.
    review_until(p, orca, "KP_Page_Up", lambda s: LINK_CAPTION in s,
                 "the flat review to reach the line of the link")
    first_word = LINK_CAPTION.split()[0]
    review_until(p, orca, "KP_Right", lambda s: s.startswith(first_word),
                 "the flat review to reach the link on its line", presses=10)
    since = now()
    orca_key("KP_Begin")
    orca.expect(since, f"{LINK_CAPTION} link.", what="reviewing the link")


CASES = [
    ("first focus is spoken", test_first_focus),
    ("Space: the state, then the new result", test_tick_by_space),
    ("mouse: the state, then the new result", test_tick_by_mouse),
    ("a screen reader's Toggle: the state, then the new result", test_tick_by_action),
    ("Tab and Shift+Tab speak the statement and its state", test_tab),
    ("a greyed statement is spoken as unavailable", test_greyed_by_review),
    ("the About window is a dialog with its caption, read line by line", test_about),
    ("the link is spoken as a link", test_link_by_review),
]


@ordered_cases
class Speech(OrderedCases):
    """The cases on one program with Orca beside it, both started once."""

    CASES = CASES
    options = None  # set by main()
    orca = None
    program = None
    started = None

    @classmethod
    def setUpClass(cls):
        orca = Orca(cls.options.orca_log)
        cls.orca = orca
        cls.addClassCleanup(orca.stop)
        orca.expect(now() - datetime.timedelta(minutes=1), "Screen reader on.",
                    what="Orca starting", patience=ORCA_START_PATIENCE)
        cls.started = now()
        p = AtspiProgram(cls.options.program, cls.options.stderr, desktops.for_platform("x11"))
        cls.program = p
        # Cleanups run last first: the program ends before Orca.
        cls.addClassCleanup(stop_program, p)
        p.attach()

    def case_arguments(self):
        return (self.program, self.orca, self.started)


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--program", required=True)
    parser.add_argument("--stderr", required=True, help="file for the program's error output")
    parser.add_argument("--orca-log", required=True, help="Orca's debug log")
    Speech.options = parser.parse_args()

    Atspi.init()
    passed = run_ordered(Speech)
    if not passed and Speech.orca:
        spoken = [line for line in Speech.orca.lines if "SPEECH OUTPUT" in line]
        print("Orca said:\n" + "\n".join(spoken[-60:]))
    print("all passed" if passed else "FAILED")
    return 0 if passed else 1


if __name__ == "__main__":
    sys.exit(main())
