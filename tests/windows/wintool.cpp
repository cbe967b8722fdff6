// SPDX-FileCopyrightText: 2026 Lifespan developers
// SPDX-License-Identifier: GPL-3.0-or-later
//
// The end-to-end suite's hands and eyes inside Wine: what Windows itself
// knows of the program's windows, read through the Win32 API, and the few
// things only a Windows program can do.
//   wintool windows                 one JSON object per top-level window
//   wintool workarea                the desktop's work area as JSON
//   wintool close HWND              a close request, as the desktop sends it
//   wintool launch SHOW PROGRAM     starts PROGRAM with the show command SHOW
//   wintool record FILE ARG...      a stand-in browser: appends its arguments to FILE
//   wintool run COMMAND-LINE        runs a command line as given, waits, prints its exit code
//   wintool hold FILE UNTIL         keeps FILE loaded, as a running program does, until UNTIL exists
//   wintool texts HWND              the class and text of each control in a window
//   wintool command HWND ID         presses the dialog button ID (IDRETRY 4, IDCANCEL 2, IDOK 1)
//   wintool kill PID                ends a process at once
//   wintool uia-root HWND           asks a window for its UI Automation root, as a screen reader does first
//   wintool keep-desktop UNTIL      keeps the desktop open until UNTIL exists
// Plain Win32, no Qt: it sees the program as Windows does.

#include <windows.h>
#include <dwmapi.h>

#include "CommandLineArguments.h"
#include "JsonText.h"

#include <cstdio>
#include <cwchar>
#include <string>
#include <vector>

namespace {

std::wstring textOf(HWND window)
{
    wchar_t text[512] = {};
    GetWindowTextW(window, text, 512);
    return text;
}

// The windows that Windows' taskbar gives a button of their own.
bool hasTaskbarButton(HWND window, LONG_PTR exStyle)
{
    if (exStyle & WS_EX_APPWINDOW)
        return true;
    return !(exStyle & WS_EX_TOOLWINDOW) && GetWindow(window, GW_OWNER) == nullptr;
}

// The frame as the user sees it. Since Windows 10 the sizing borders at the
// sides and the foot of a sizeable window are invisible, and the desktop
// window manager tells the visible bounds; where it does not (Wine, which
// draws those borders), the same borders are taken off.
RECT visibleFrame(HWND window, LONG_PTR style)
{
    RECT frame{}, bounds{};
    GetWindowRect(window, &frame);
    if (SUCCEEDED(DwmGetWindowAttribute(window, DWMWA_EXTENDED_FRAME_BOUNDS, &bounds, sizeof bounds))
        && !EqualRect(&bounds, &frame))
        return bounds;
    if (style & WS_THICKFRAME) {
        const int border = GetSystemMetrics(SM_CXSIZEFRAME) + GetSystemMetrics(SM_CXPADDEDBORDER);
        frame.left += border;
        frame.right -= border;
        frame.bottom -= GetSystemMetrics(SM_CYSIZEFRAME) + GetSystemMetrics(SM_CXPADDEDBORDER);
    }
    return frame;
}

BOOL CALLBACK printWindow(HWND window, LPARAM)
{
    DWORD process = 0;
    GetWindowThreadProcessId(window, &process);
    wchar_t className[256] = {};
    GetClassNameW(window, className, 256);
    const LONG_PTR style = GetWindowLongPtrW(window, GWL_STYLE);
    const LONG_PTR exStyle = GetWindowLongPtrW(window, GWL_EXSTYLE);
    RECT frame{}, client{};
    GetWindowRect(window, &frame);
    GetClientRect(window, &client);
    POINT origin{0, 0};
    ClientToScreen(window, &origin);
    const HWND owner = GetWindow(window, GW_OWNER);
    std::printf("{\"hwnd\": %llu, \"pid\": %lu, \"title\": %s, \"class\": %s, \"frame\": %s, \"visible_frame\": %s, "
                "\"client\": [%ld, %ld, %ld, %ld], \"enabled\": %s, \"iconic\": %s, \"zoomed\": %s, "
                "\"foreground\": %s, \"owner\": %llu, \"caption\": %s, \"sysmenu\": %s, "
                "\"minimizebox\": %s, \"maximizebox\": %s, \"sizable\": %s, \"taskbar\": %s, \"visible\": %s}\n",
                static_cast<unsigned long long>(reinterpret_cast<ULONG_PTR>(window)), process,
                jsonString(textOf(window)).c_str(), jsonString(className).c_str(), jsonRect(frame).c_str(),
                jsonRect(visibleFrame(window, style)).c_str(),
                origin.x, origin.y, client.right, client.bottom, IsWindowEnabled(window) ? "true" : "false",
                IsIconic(window) ? "true" : "false", IsZoomed(window) ? "true" : "false",
                GetForegroundWindow() == window ? "true" : "false",
                static_cast<unsigned long long>(reinterpret_cast<ULONG_PTR>(owner)),
                (style & WS_CAPTION) == WS_CAPTION ? "true" : "false", (style & WS_SYSMENU) ? "true" : "false",
                (style & WS_MINIMIZEBOX) ? "true" : "false", (style & WS_MAXIMIZEBOX) ? "true" : "false",
                (style & WS_THICKFRAME) ? "true" : "false",
                IsWindowVisible(window) && hasTaskbarButton(window, exStyle) ? "true" : "false",
                IsWindowVisible(window) ? "true" : "false");
    return TRUE;
}

int launch(int show, const std::wstring &program)
{
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    startup.dwFlags = STARTF_USESHOWWINDOW;
    startup.wShowWindow = WORD(show);
    PROCESS_INFORMATION process{};
    std::wstring commandLine = L"\"" + program + L"\"";
    if (!CreateProcessW(program.c_str(), commandLine.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr,
                        &startup, &process)) {
        std::fprintf(stderr, "wintool: cannot start the program (error %lu)\n", GetLastError());
        return 1;
    }
    std::printf("{\"pid\": %lu}\n", process.dwProcessId);
    CloseHandle(process.hThread);
    CloseHandle(process.hProcess);
    return 0;
}

// The command line goes to Windows as it is: an installer's /D= takes the
// rest of it unquoted, spaces and all. The exit code is printed in full,
// where a Unix exit status would keep its low byte only.
int run(std::wstring commandLine)
{
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION process{};
    if (!CreateProcessW(nullptr, commandLine.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup,
                        &process)) {
        std::fprintf(stderr, "wintool: cannot start %s (error %lu)\n", utf8(commandLine).c_str(), GetLastError());
        return 1;
    }
    std::printf("{\"pid\": %lu}\n", process.dwProcessId);
    std::fflush(stdout);
    WaitForSingleObject(process.hProcess, INFINITE);
    DWORD code = 0;
    GetExitCodeProcess(process.hProcess, &code);
    std::printf("{\"exit\": %lu}\n", code);
    CloseHandle(process.hThread);
    CloseHandle(process.hProcess);
    return 0;
}

// Mapped as an image, as the program maps its libraries, the file can be
// neither replaced nor deleted until it is let go.
int hold(const std::wstring &path, const std::wstring &until)
{
    const HMODULE module = LoadLibraryExW(path.c_str(), nullptr, DONT_RESOLVE_DLL_REFERENCES);
    if (!module) {
        std::fprintf(stderr, "wintool: cannot load %s (error %lu)\n", utf8(path).c_str(), GetLastError());
        return 1;
    }
    std::printf("{\"held\": true}\n");
    std::fflush(stdout);
    while (GetFileAttributesW(until.c_str()) == INVALID_FILE_ATTRIBUTES)
        Sleep(50);
    FreeLibrary(module);
    return 0;
}

// Wine closes a desktop one second after the last program on it has gone
// (its server's close_desktop_timeout), and a program started in that second
// opens its windows on a desktop that is going away, where nobody sees them.
// Windows' desktop stays for the whole session; a hidden window of this
// process keeps Wine's so too.
int keepDesktop(const std::wstring &until)
{
    const HWND anchor = CreateWindowExW(0, L"STATIC", L"", WS_POPUP, 0, 0, 0, 0, nullptr, nullptr, nullptr, nullptr);
    if (!anchor) {
        std::fprintf(stderr, "wintool: cannot join the desktop (error %lu)\n", GetLastError());
        return 1;
    }
    std::printf("{\"desktop kept\": true}\n");
    std::fflush(stdout);
    while (GetFileAttributesW(until.c_str()) == INVALID_FILE_ATTRIBUTES) {
        MSG message;
        while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE))
            DispatchMessageW(&message);
        MsgWaitForMultipleObjects(0, nullptr, FALSE, 100, QS_ALLINPUT);
    }
    DestroyWindow(anchor);
    return 0;
}

BOOL CALLBACK printControl(HWND control, LPARAM)
{
    wchar_t className[256] = {};
    GetClassNameW(control, className, 256);
    std::printf("{\"class\": %s, \"id\": %d, \"text\": %s}\n", jsonString(className).c_str(),
                GetDlgCtrlID(control), jsonString(textOf(control)).c_str());
    return TRUE;
}

HWND windowFrom(const std::wstring &number)
{
    return reinterpret_cast<HWND>(static_cast<ULONG_PTR>(std::wcstoull(number.c_str(), nullptr, 10)));
}

// Each call appends one JSON line: the arguments as Windows split them.
int record(const std::wstring &path, const std::vector<std::wstring> &arguments)
{
    std::string line = "[";
    for (size_t i = 0; i < arguments.size(); ++i)
        line += (i ? ", " : "") + jsonString(arguments[i]);
    line += "]\n";
    FILE *file = _wfopen(path.c_str(), L"ab");
    if (!file)
        return 1;
    std::fwrite(line.data(), 1, line.size(), file);
    return std::fclose(file) == 0 ? 0 : 1;
}

} // namespace

int main()
{
    // Windows gives a program that is not aware of the screen's dpi 96 dpi
    // and coordinates scaled to it, and Wine 10 does too: the tool
    // reads the desktop in its own pixels, as the program draws in them.
    SetProcessDpiAwarenessContext(DPI_AWARENESS_CONTEXT_PER_MONITOR_AWARE_V2);
    const std::vector<std::wstring> args = commandLineArguments();
    const size_t count = args.size();
    const std::wstring verb = count > 1 ? args[1] : L"";

    if (verb == L"windows" && count == 2) {
        EnumWindows(printWindow, 0);
        return 0;
    }
    if (verb == L"workarea" && count == 2) {
        RECT area{};
        SystemParametersInfoW(SPI_GETWORKAREA, 0, &area, 0);
        std::printf("{\"workarea\": %s, \"dpi\": %u}\n", jsonRect(area).c_str(), GetDpiForSystem());
        return 0;
    }
    if (verb == L"close" && count == 3)
        return PostMessageW(windowFrom(args[2]), WM_CLOSE, 0, 0) ? 0 : 1;
    if (verb == L"launch" && count == 4)
        return launch(std::wcstol(args[2].c_str(), nullptr, 10), args[3]);
    if (verb == L"record" && count >= 3)
        return record(args[2], std::vector<std::wstring>(args.begin() + 3, args.end()));
    if (verb == L"run" && count == 3)
        return run(args[2]);
    if (verb == L"hold" && count == 4)
        return hold(args[2], args[3]);
    if (verb == L"texts" && count == 3) {
        EnumChildWindows(windowFrom(args[2]), printControl, 0);
        return 0;
    }
    if (verb == L"command" && count == 4)
        return PostMessageW(windowFrom(args[2]), WM_COMMAND, WPARAM(std::wcstoul(args[3].c_str(), nullptr, 10)), 0)
            ? 0 : 1;
    if (verb == L"kill" && count == 3) {
        const HANDLE process = OpenProcess(PROCESS_TERMINATE, FALSE, DWORD(std::wcstoul(args[2].c_str(), nullptr, 10)));
        const bool ended = process && TerminateProcess(process, 1);
        if (process)
            CloseHandle(process);
        return ended ? 0 : 1;
    }
    if (verb == L"keep-desktop" && count == 3)
        return keepDesktop(args[2]);
    if (verb == L"uia-root" && count == 3) {
        // UiaRootObjectId: a UI Automation client's first question to a
        // window, which turns Qt's accessibility on.
        constexpr LPARAM uiaRootObjectId = -25;
        DWORD_PTR answer = 0;
        const LRESULT sent = SendMessageTimeoutW(windowFrom(args[2]), WM_GETOBJECT, 0, uiaRootObjectId,
                                                 SMTO_ABORTIFHUNG, 10000, &answer);
        std::printf("{\"answered\": %s}\n", sent ? "true" : "false");
        return sent ? 0 : 1;
    }
    std::fprintf(stderr, "usage: wintool windows | workarea | close HWND | launch SHOW PROGRAM | record FILE ARG...\n"
                         "       | run COMMAND-LINE | hold FILE UNTIL | texts HWND | command HWND ID | kill PID\n"
                         "       | uia-root HWND | keep-desktop UNTIL\n");
    return 2;
}
