// SPDX-FileCopyrightText: 2026 Lifespan developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

// The title the desktop shows for the program: the program file's name up
// to its first dot, every letter after the first in lower case.
QString applicationTitle(const QString &programPath);
