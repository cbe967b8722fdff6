// SPDX-FileCopyrightText: 2026 Lifespan developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string>

// What the program was given to reach the window system with, for the one
// line it ends with when that failed at start-up (PlatformGuard.h): on X11
// and Wayland systems the displays named in its environment, elsewhere the
// platform plug-in asked for.
std::string describeUnreachableDisplay();
