// SPDX-FileCopyrightText: 2026 Lifespan developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string>

// What differs by platform when the program cannot open its first window
// (PlatformGuard.h says when that is).

// The window system the platform plug-in, loaded, failed to reach, as the
// user can check it: on X11 and Wayland systems the displays named in the
// environment; on Windows, which is its own window system, the plug-in.
// `setting` is how the user asked for the plug-in, or empty where Qt chose.
std::string unreachableWindowSystem(const std::string &plugin, const std::string &setting);

// The package that brings a platform plug-in, where the program knows it;
// else empty.
std::string packageOfPlatformPlugin(const std::string &plugin);

// Tells the user, then ends the program with status 1 at once: the
// toolkit is half started and nothing of it is worth cleaning up.
[[noreturn]] void endStartup(const std::string &line);
