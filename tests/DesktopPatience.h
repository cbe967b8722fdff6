// SPDX-FileCopyrightText: 2026 Lifespan developers
// SPDX-License-Identifier: GPL-3.0-or-later

// How long the real-desktop suites wait for the X server and the window
// manager. A loaded machine, or several desktops side by side, can take
// seconds to map and activate a window; a fault never ends a wait early
// enough to matter, so the waits are generous.
#pragma once

inline constexpr int DesktopPatience = 30000; // milliseconds
