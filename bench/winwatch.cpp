// SPDX-FileCopyrightText: 2026 Lifespan developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The Windows side of the start-up benchmark, run under Wine: starts
// programs in turn and reports, for each start, how long it took until the
// program's first window was visible, and its peak working set and private
// memory (the commit charge) one second later:
//   winwatch ROUNDS PROGRAM.exe...
//   ->   one line per start: "<name> <milliseconds> <peak kB> <private kB>"
// Every program starts once unmeasured first, then ROUNDS times, in turn,
// each round beginning with the next.
// All starts come from this one process: while it runs, Wine's own helper
// processes (the desktop, the services) stay up, so their start-up is not
// counted against the first program measured after a pause.
// The moment is the first visible top-level window of the process with a
// client area: a window of no size, such as the one that carries a taskbar
// button, is not what the user sees. Windows are polled each millisecond.
// Wine takes both figures from the process's /proc status: the peak working
// set is VmHWM, the commit charge RssAnon (plus swap), which is what
// bench/run.sh counts as private on Linux. It fills PagefileUsage only;
// PrivateUsage, the same figure on Windows, stays 0 there.
// Plain Win32, no Qt, linked statically: it loads none of the libraries it
// measures.

#include <windows.h>
#include <psapi.h>

#include "CommandLineArguments.h"

#include <cstdio>
#include <cwchar>
#include <string>
#include <vector>

namespace {

struct Search
{
    DWORD processId;
    HWND found;
};

BOOL CALLBACK findShownWindow(HWND window, LPARAM data)
{
    auto *search = reinterpret_cast<Search *>(data);
    DWORD owner = 0;
    GetWindowThreadProcessId(window, &owner);
    if (owner != search->processId || !IsWindowVisible(window))
        return TRUE;
    RECT client{};
    GetClientRect(window, &client);
    if (client.right <= client.left || client.bottom <= client.top)
        return TRUE;
    search->found = window;
    return FALSE;
}

double millisecondsSince(const LARGE_INTEGER &start)
{
    LARGE_INTEGER now, frequency;
    QueryPerformanceCounter(&now);
    QueryPerformanceFrequency(&frequency);
    return double(now.QuadPart - start.QuadPart) * 1000.0 / double(frequency.QuadPart);
}

// The file name without its folder and extension, as the results name it.
std::string nameOf(const std::wstring &program)
{
    std::wstring name = program.substr(program.find_last_of(L"\\/") + 1);
    if (const size_t dot = name.rfind(L'.'); dot != std::wstring::npos)
        name.resize(dot);
    return std::string(name.begin(), name.end());
}

// A close request to the window, as the desktop sends it; the process is
// ended if it has not gone after five seconds.
void end(const PROCESS_INFORMATION &process, HWND window)
{
    if (window)
        PostMessageW(window, WM_CLOSE, 0, 0);
    if (WaitForSingleObject(process.hProcess, 5000) != WAIT_OBJECT_0) {
        TerminateProcess(process.hProcess, 1);
        WaitForSingleObject(process.hProcess, INFINITE);
    }
    CloseHandle(process.hThread);
    CloseHandle(process.hProcess);
    // The desktop, the window manager and Wine's own processes tidy up after
    // the program for a moment; the next start should not share it.
    Sleep(500);
}

// One start of the program; false if it did not show a window.
bool measure(const std::wstring &program, bool report)
{
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION process{};
    std::wstring commandLine = L"\"" + program + L"\"";
    LARGE_INTEGER start;
    QueryPerformanceCounter(&start);
    if (!CreateProcessW(program.c_str(), commandLine.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr,
                        &startup, &process)) {
        std::fprintf(stderr, "winwatch: cannot start %s (error %lu)\n", nameOf(program).c_str(), GetLastError());
        return false;
    }
    Search search{process.dwProcessId, nullptr};
    double shownAfter = 0;
    for (;;) {
        EnumWindows(findShownWindow, reinterpret_cast<LPARAM>(&search));
        if (search.found) {
            shownAfter = millisecondsSince(start);
            break;
        }
        // The wait is the polling interval, and sees the program end.
        if (WaitForSingleObject(process.hProcess, 1) == WAIT_OBJECT_0) {
            std::fprintf(stderr, "winwatch: %s ended before showing a window\n", nameOf(program).c_str());
            end(process, nullptr);
            return false;
        }
        if (millisecondsSince(start) > 30000) {
            std::fprintf(stderr, "winwatch: no window from %s within 30 s\n", nameOf(program).c_str());
            end(process, nullptr);
            return false;
        }
    }

    Sleep(1000);
    PROCESS_MEMORY_COUNTERS memory{};
    memory.cb = sizeof memory;
    const bool counted = GetProcessMemoryInfo(process.hProcess, &memory, sizeof memory);
    end(process, search.found);
    if (!counted) {
        std::fprintf(stderr, "winwatch: no memory counters for %s (error %lu)\n", nameOf(program).c_str(),
                     GetLastError());
        return false;
    }
    if (report) {
        std::printf("%s %.2f %llu %llu\n", nameOf(program).c_str(), shownAfter,
                    static_cast<unsigned long long>(memory.PeakWorkingSetSize / 1024),
                    static_cast<unsigned long long>(memory.PagefileUsage / 1024));
        std::fflush(stdout);
    }
    return true;
}

} // namespace

int main()
{
    const std::vector<std::wstring> args = commandLineArguments();
    const long rounds = args.size() > 2 ? std::wcstol(args[1].c_str(), nullptr, 10) : 0;
    if (rounds < 1) {
        std::fprintf(stderr, "usage: winwatch ROUNDS PROGRAM.exe...\n");
        return 2;
    }
    // Each round begins with the next program: each starts as often right
    // after each of the others.
    const size_t programs = args.size() - 2;
    for (long round = 0; round <= rounds; ++round)
        for (size_t i = 0; i < programs; ++i)
            if (!measure(args[2 + (size_t(round) + i) % programs], round > 0))
                return 1;
    return 0;
}
