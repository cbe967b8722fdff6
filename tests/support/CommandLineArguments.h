// SPDX-FileCopyrightText: 2026 Lifespan developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The arguments of a small Win32 tool, its own name first, as Windows splits
// its command line: in UTF-16, whatever the code page.
#pragma once

#include <windows.h>
#include <shellapi.h>

#include <string>
#include <vector>

inline std::vector<std::wstring> commandLineArguments()
{
    int count = 0;
    wchar_t **argv = CommandLineToArgvW(GetCommandLineW(), &count);
    if (!argv)
        return {};
    std::vector<std::wstring> arguments(argv, argv + count);
    LocalFree(argv);
    return arguments;
}
