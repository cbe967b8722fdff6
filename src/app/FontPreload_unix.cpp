// SPDX-FileCopyrightText: 2026 Lifespan developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "FontPreload.h"

#include <fontconfig/fontconfig.h>
#include <malloc.h>

#include <cstdlib>
#include <string>
#include <system_error>

namespace {

// Qt takes the start-up notification's id out of the environment while it
// connects to the desktop, when the thread below may be in getenv. Taking a
// variable out moves every later one down a place, and a getenv across the
// move can miss one of them; at the end, it moves none.
void moveToEnd(const char *name)
{
    const char *value = std::getenv(name);
    if (!value)
        return;
    const std::string kept(value);
    unsetenv(name);
    setenv(name, kept.c_str(), 1);
}

} // namespace

FontPreload::FontPreload()
{
    // glibc gives each new thread a malloc arena of its own, and what the
    // thread frees stays there after it has ended. The program's other
    // threads, Qt's, are mostly idle: one arena serves them all.
    mallopt(M_ARENA_MAX, 1);
    moveToEnd("DESKTOP_STARTUP_ID");
    moveToEnd("XDG_ACTIVATION_TOKEN");
    // fontconfig parses its configuration files at its first call, a sixth
    // of the work before the window shows; Qt's own call then finds them
    // read. Without the thread, Qt reads them itself.
    try {
        m_thread = std::thread([] { FcInit(); });
    } catch (const std::system_error &) {
    }
}

FontPreload::~FontPreload()
{
    finish();
}

void FontPreload::finish()
{
    if (m_thread.joinable())
        m_thread.join();
}
