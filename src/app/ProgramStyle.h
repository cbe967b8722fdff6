// SPDX-FileCopyrightText: 2026 Lifespan developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Keeps the style the windows are laid out for, once the application is
// made: where the platform would pick another by itself, the program asks
// for its own, unless the user named a style (-style, QT_STYLE_OVERRIDE).
void useProgramStyle();
