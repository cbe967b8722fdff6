// SPDX-FileCopyrightText: 2026 Lifespan developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <thread>

// Where the desktop's font configuration is a step of its own (fontconfig
// on Linux), reads it on a second thread while the toolkit starts and
// connects to the display, instead of after that, when the first window
// asks for its fonts. Made before the QApplication; finish() before
// anything asks for a font.
class FontPreload
{
public:
    FontPreload();
    ~FontPreload();
    FontPreload(const FontPreload &) = delete;
    FontPreload &operator=(const FontPreload &) = delete;

    // Waits until the configuration is read.
    void finish();

private:
    std::thread m_thread;
};
