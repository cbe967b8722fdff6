// SPDX-FileCopyrightText: 2026 Lifespan developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "UnreachableDisplay.h"

#include <cstdlib>

namespace {

std::string valueOf(const char *name)
{
    const char *value = std::getenv(name);
    return value && *value ? value : "unset";
}

} // namespace

std::string describeUnreachableDisplay()
{
    return "no usable display (DISPLAY=" + valueOf("DISPLAY") + ", WAYLAND_DISPLAY="
        + valueOf("WAYLAND_DISPLAY") + ")";
}
