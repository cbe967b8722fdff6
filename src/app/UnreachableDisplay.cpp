// SPDX-FileCopyrightText: 2026 Lifespan developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "UnreachableDisplay.h"

#include <cstdlib>

// Where there is no display to name (on Windows the window system is always
// there), what can fail is Qt's platform plug-in: the one QT_QPA_PLATFORM
// names, or the platform's own.
std::string describeUnreachableDisplay()
{
    const char *platform = std::getenv("QT_QPA_PLATFORM");
    return std::string("Qt's platform plug-in did not start (QT_QPA_PLATFORM=")
        + (platform && *platform ? platform : "unset") + ")";
}
