// SPDX-FileCopyrightText: 2026 Lifespan developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The one place where the program asks the desktop to open an address.
// Tests replace the opener to capture addresses without starting a browser.
#pragma once

#include <QString>

#include <functional>

namespace controls {

using Opener = std::function<bool(const QString &address)>;

// Installs a new opener and returns the one it replaces. An empty opener
// restores the desktop's own.
Opener setOpener(Opener opener);

// Hands the address to the current opener; true if it was accepted.
bool openAddress(const QString &address);

} // namespace controls
