// SPDX-FileCopyrightText: 2026 Lifespan developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ProgramStyle.h"

// The desktop's own style is the one the windows are laid out for.
ProgramStyle::ProgramStyle(int, char **) {}

void ProgramStyle::use() const {}
