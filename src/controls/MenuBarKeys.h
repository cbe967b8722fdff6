// SPDX-FileCopyrightText: 2026 Lifespan developers
// SPDX-License-Identifier: GPL-3.0-or-later

// F10 selects a window's menu bar, as on Windows, where both Alt and F10 do:
// the first item is highlighted for the keyboard, Enter or Space chooses it,
// Escape leaves the bar and gives the focus back to the control that had
// it, and F10 again leaves it as well.
#pragma once

class QMenuBar;
class QShortcut;

namespace controls {

// Binds F10 on the bar's window. Returns the binding, which the bar owns.
QShortcut *selectOnF10(QMenuBar *bar);

} // namespace controls
