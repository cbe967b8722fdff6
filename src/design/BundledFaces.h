// SPDX-FileCopyrightText: 2026 Lifespan developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The faces the program carries for a system that has no package of them
// (Windows). A build for a distribution leaves them out and depends on the
// distribution's package of the same faces (LIFESPAN_BUNDLE_FACES).
#pragma once

namespace design {

// Registers the carried faces with the font database, once per process;
// later calls do nothing. Without carried faces it does nothing at all.
void registerBundledFaces();

} // namespace design
