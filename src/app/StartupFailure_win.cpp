// SPDX-FileCopyrightText: 2026 Lifespan developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "StartupFailure.h"

#include <QString>

#include <cstdio>
#include <cstdlib>

#include <windows.h>

std::string unreachableWindowSystem(const std::string &plugin, const std::string &setting)
{
    std::string text = "Qt's platform plug-in \"" + plugin + "\" did not start";
    if (!setting.empty())
        text += " (" + setting + ")";
    return text;
}

// The program carries its platform plug-in: there is nothing to install.
std::string packageOfPlatformPlugin(const std::string &)
{
    return {};
}

// With its standard error taken (redirected to a file or a pipe), the
// program writes the line there. Otherwise it has none, started from
// Explorer or from a console alike (a GUI program gets no console's
// handles), and shows the line in a message box.
void endStartup(const std::string &line)
{
    const HANDLE errors = GetStdHandle(STD_ERROR_HANDLE);
    if (errors && errors != INVALID_HANDLE_VALUE) {
        std::fprintf(stderr, "%s\n", line.c_str());
        std::fflush(stderr);
    } else {
        const std::wstring text = QString::fromStdString(line).toStdWString();
        MessageBoxW(nullptr, text.c_str(), L"Lifespan", MB_OK | MB_ICONERROR);
    }
    std::_Exit(1);
}
