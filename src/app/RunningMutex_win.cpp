// SPDX-FileCopyrightText: 2026 Lifespan developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "RunningMutex.h"

#include <windows.h>

void holdRunningMutex()
{
    // Every copy of the program opens the same mutex; Windows closes the
    // handle, and with the last one removes the mutex, when a process ends.
    // "Local\" is the user's session: another user's program is not ours.
    CreateMutexW(nullptr, FALSE, L"Local\\" LIFESPAN_APP_ID);
}
