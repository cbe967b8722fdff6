// SPDX-FileCopyrightText: 2026 Lifespan developers
// SPDX-License-Identifier: GPL-3.0-or-later

// How assistive technology (screen readers, and tests that read the program
// as one does) sees this program's own controls:
// - a TLinkLabel is a link named by its caption, with a press action that
//   opens its address exactly as a left-button press does;
// - an Announcer is a notification named by its message;
// - a WrapCheckBox is a check box whose area is its whole rectangle (the
//   area that takes the mouse), however many lines its caption wraps to.
#pragma once

namespace controls {

// Registers the accessible interfaces once per process; later calls do
// nothing. The windows are built after it (ProgramWindows.h): the controls
// themselves never call it.
void installAccessibility();

} // namespace controls
