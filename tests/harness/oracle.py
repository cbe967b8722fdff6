# SPDX-FileCopyrightText: 2026 Lifespan developers
# SPDX-License-Identifier: GPL-3.0-or-later

"""What the program must show, for every Python suite and tool: read from
tests/oracle/questionnaire.json, which is written out by hand and never
copied from the program's own table or designs. The C++ suites read the same
file through tests/oracle/Oracle.h.

The rules of the questionnaire are written here once for Python: what a
ticked statement adds to the estimate, and which statements it greys.
"""

import collections
import json
import os

_FILE = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "oracle", "questionnaire.json")
with open(_FILE, encoding="utf-8") as _file:
    _ORACLE = json.load(_file)
_LABELS = {label["name"]: label for label in _ORACLE["labels"]}

# id: the statement's object name; caption: spacing as shown; group: its
# exclusion group, None for none; box: the designed (x, y, width, height) in
# client pixels of the main window's design; wrap: the caption wraps.
Statement = collections.namedtuple("Statement", "id caption years group box wrap")

BASE = _ORACLE["base_age"]  # the estimate with nothing ticked

CAPTION = _ORACLE["main_window"]["caption"]
OUTER = tuple(_ORACLE["main_window"]["outer"])  # frame included, on the screen
MENU_ITEM = _ORACLE["main_window"]["menu_item"]

ABOUT_CAPTION = _ORACLE["about_window"]["caption"]
ABOUT_OUTER = tuple(_ORACLE["about_window"]["outer"])
ABOUT_BUTTON = _ORACLE["about_window"]["button"]
ABOUT_TEXT = "\n".join(_ORACLE["about_window"]["text"])

FIXED_WORDS = _LABELS["Label4"]["text"]  # before the estimate
FIXED_WORDS_AT = tuple(_LABELS["Label4"]["place"][:2])
RESULT_AT = tuple(_LABELS["Label1"]["place"][:2])  # the estimate

LINK_CAPTION = _ORACLE["link"]["caption"]
LINK_AT = tuple(_ORACLE["link"]["at"])

STATEMENTS = [Statement(s["id"], s["caption"], s["years"], s["group"], tuple(s["box"]), s["wrap"])
              for s in _ORACLE["statements"]]  # in tab order
BY_ID = {s.id: s for s in STATEMENTS}
TAB_ORDER = [s.id for s in STATEMENTS]


def others_in_group(name):
    """The statements that the named one greys while it is ticked, in tab
    order."""
    group = BY_ID[name].group
    return [s.id for s in STATEMENTS if group and s.group == group and s.id != name]


def state_after(clicks):
    """The estimate and the set of greyed statements after the named
    statements are clicked in turn. A click on a greyed statement changes
    nothing. The estimate is None while no statement was ever ticked: the
    result stays empty until the first tick."""
    ticked = []
    estimate = None
    for name in clicks:
        if any(other in ticked for other in others_in_group(name)):
            continue
        years = BY_ID[name].years
        if estimate is None:
            estimate = BASE
        if name in ticked:
            ticked.remove(name)
            estimate -= years
        else:
            ticked.append(name)
            estimate += years
    greyed = {other for name in ticked for other in others_in_group(name)}
    return estimate, greyed
