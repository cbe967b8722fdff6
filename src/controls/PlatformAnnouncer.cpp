// SPDX-FileCopyrightText: 2026 Lifespan developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "PlatformAnnouncer.h"

namespace controls {

void announceThroughPlatform(const QWidget &, const QString &, const QString &) {}

} // namespace controls
