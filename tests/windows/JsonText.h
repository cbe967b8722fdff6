// SPDX-FileCopyrightText: 2026 Lifespan developers
// SPDX-License-Identifier: GPL-3.0-or-later
//
// UTF-8 and JSON strings for the small Win32 tools that report to the
// Python harness, one JSON object a line.
#pragma once

#include <windows.h>

#include <cstdio>
#include <string>
#include <string_view>

// Windows' UTF-16 as UTF-8. A length of -1 reads up to the terminating zero.
inline std::string utf8(const wchar_t *text, int length = -1)
{
    if (!text || length == 0)
        return {};
    const int size = WideCharToMultiByte(CP_UTF8, 0, text, length, nullptr, 0, nullptr, nullptr);
    std::string out(size_t(size), '\0');
    WideCharToMultiByte(CP_UTF8, 0, text, length, out.data(), size, nullptr, nullptr);
    if (length < 0 && !out.empty())
        out.pop_back(); // the terminating zero
    return out;
}

inline std::string utf8(const std::wstring &text) { return utf8(text.data(), int(text.size())); }

// A quoted JSON string: quotes, backslashes and control characters escaped,
// everything else passed through as UTF-8.
inline std::string jsonString(std::string_view text)
{
    std::string out = "\"";
    for (const char c : text) {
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

inline std::string jsonString(const std::wstring &text) { return jsonString(utf8(text)); }

// A rectangle as [left, top, width, height].
inline std::string jsonRect(const RECT &r)
{
    char text[96];
    std::snprintf(text, sizeof text, "[%ld, %ld, %ld, %ld]", r.left, r.top, r.right - r.left, r.bottom - r.top);
    return text;
}
