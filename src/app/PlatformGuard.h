// SPDX-FileCopyrightText: 2026 Lifespan developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Until the window system is up, a failure to reach a display ends the
// program with one clear line on stderr and status 1, instead of the
// toolkit's several lines and an abort.
void guardPlatformStart();

// The window system is up: messages go their usual way again.
void platformStarted();
