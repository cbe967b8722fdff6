// SPDX-FileCopyrightText: 2026 Lifespan developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "FontPreload.h"

// Windows keeps its fonts in a system service that the toolkit asks when it
// needs them: there is nothing to read ahead.
FontPreload::FontPreload() = default;

FontPreload::~FontPreload() = default;

void FontPreload::finish() {}
