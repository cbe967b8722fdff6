// The end-to-end suite's hands and eyes inside Wine: what Windows itself
// knows of the program's windows, read through the Win32 API, and the few
// things only a Windows program can do.
//   wintool windows                 one JSON object per top-level window
//   wintool workarea                the desktop's work area as JSON
//   wintool close HWND              a close request, as the desktop sends it
//   wintool launch SHOW PROGRAM     starts PROGRAM with the show command SHOW
//   wintool record FILE ARG...      a stand-in browser: appends its arguments to FILE
// Plain Win32, no Qt: it sees the program as Windows does.

#include <windows.h>
#include <dwmapi.h>
#include <shellapi.h>

#include <cstdio>
#include <cwchar>
#include <string>
#include <vector>

namespace {

std::string utf8(const std::wstring &text)
{
    if (text.empty())
        return {};
    const int size = WideCharToMultiByte(CP_UTF8, 0, text.data(), int(text.size()), nullptr, 0, nullptr, nullptr);
    std::string out(size_t(size), '\0');
    WideCharToMultiByte(CP_UTF8, 0, text.data(), int(text.size()), out.data(), size, nullptr, nullptr);
    return out;
}

std::string jsonString(const std::wstring &text)
{
    std::string out = "\"";
    for (const char c : utf8(text)) {
        if (c == '"' || c == '\\') {
            out += '\\';
            out += c;
        } else if (static_cast<unsigned char>(c) < 0x20) {
            char escaped[8];
            std::snprintf(escaped, sizeof escaped, "\\u%04x", c);
            out += escaped;
        } else {
            out += c;
        }
    }
    return out + "\"";
}

std::string jsonRect(const RECT &r)
{
    char text[96];
    std::snprintf(text, sizeof text, "[%ld, %ld, %ld, %ld]", r.left, r.top, r.right - r.left, r.bottom - r.top);
    return text;
}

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
    int count = 0;
    wchar_t **argv = CommandLineToArgvW(GetCommandLineW(), &count);
    const std::vector<std::wstring> args(argv, argv + count);
    LocalFree(argv);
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
    if (verb == L"close" && count == 3) {
        const HWND window = reinterpret_cast<HWND>(static_cast<ULONG_PTR>(std::wcstoull(args[2].c_str(), nullptr, 10)));
        return PostMessageW(window, WM_CLOSE, 0, 0) ? 0 : 1;
    }
    if (verb == L"launch" && count == 4)
        return launch(std::wcstol(args[2].c_str(), nullptr, 10), args[3]);
    if (verb == L"record" && count >= 3)
        return record(args[2], std::vector<std::wstring>(args.begin() + 3, args.end()));
    std::fprintf(stderr, "usage: wintool windows | workarea | close HWND | launch SHOW PROGRAM | record FILE ARG...\n");
    return 2;
}
