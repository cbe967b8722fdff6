// SPDX-FileCopyrightText: 2026 Lifespan developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ShowCommand.h"

#include <windows.h>

// Qt does not apply the show command the process was started with, and
// Windows applies it only to a first ShowWindow that Qt does not make in
// that form: it is read here.
ShowCommand startupShowCommand()
{
    STARTUPINFOW startup{};
    startup.cb = sizeof(startup);
    GetStartupInfoW(&startup);
    if (!(startup.dwFlags & STARTF_USESHOWWINDOW))
        return ShowCommand::Normal;
    switch (startup.wShowWindow) {
    case SW_SHOWMAXIMIZED:
        return ShowCommand::Maximised;
    case SW_SHOWMINNOACTIVE:
        return ShowCommand::MinimisedWithoutActivation;
    default:
        return ShowCommand::Normal;
    }
}
