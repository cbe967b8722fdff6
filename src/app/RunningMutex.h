// SPDX-FileCopyrightText: 2026 Lifespan developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Lets the installer and the uninstaller see that the program is open, so
// that they ask for it to be closed before they replace or remove its files.
// On Windows: a mutex named after the application id in the user's session,
// held until the process ends. Elsewhere the package manager replaces files
// in use safely, and nothing is done.
void holdRunningMutex();
