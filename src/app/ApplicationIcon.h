// SPDX-FileCopyrightText: 2026 Lifespan developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QIcon>

// The program's icon for its main window: the hourglass of
// resources/lifespan.xpm at its own 32x32 pixels.
QIcon applicationIcon();
