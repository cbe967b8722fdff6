// SPDX-FileCopyrightText: 2026 Lifespan developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// How the program was asked to show its main window when started: a
// shortcut's "Run" setting, or start /max and /min on Windows. Elsewhere
// the desktop has no such request, and the window opens normally.
enum class ShowCommand {
    Normal,
    Maximised,
    MinimisedWithoutActivation,
};

ShowCommand startupShowCommand();
