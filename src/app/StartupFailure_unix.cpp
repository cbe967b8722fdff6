// SPDX-FileCopyrightText: 2026 Lifespan developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "StartupFailure.h"

#include <cstdio>
#include <cstdlib>

namespace {

std::string valueOf(const char *name)
{
    const char *value = std::getenv(name);
    return value && *value ? value : "unset";
}

} // namespace

std::string unreachableWindowSystem(const std::string &plugin, const std::string &setting)
{
    std::string text = "no usable display (DISPLAY=" + valueOf("DISPLAY") + ", WAYLAND_DISPLAY="
        + valueOf("WAYLAND_DISPLAY") + ")";
    // A plug-in asked for by name reaches only its own kind of display.
    if (!setting.empty())
        text += " for the platform plug-in \"" + plugin + "\" (" + setting + ")";
    return text;
}

// The Wayland plug-ins come apart from the rest of Qt, and the program's
// packages only recommend them; every other plug-in a desktop uses comes
// with the Qt libraries the program needs.
std::string packageOfPlatformPlugin(const std::string &plugin)
{
    if (plugin.rfind("wayland", 0) == 0)
        return "qt6-wayland (Debian; qt6-qtwayland on Fedora)";
    return {};
}

void endStartup(const std::string &line)
{
    std::fprintf(stderr, "%s\n", line.c_str());
    std::fflush(stderr);
    std::_Exit(1);
}
