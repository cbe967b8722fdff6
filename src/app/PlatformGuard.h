// SPDX-FileCopyrightText: 2026 Lifespan developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Until the window system is up, a failure to start it ends the program
// with one line on stderr and status 1, instead of the toolkit's several
// lines and an abort. The line names what failed: a platform plug-in asked
// for that is not installed, one that cannot be loaded (with the loader's
// reason), or a display that cannot be reached.
void guardPlatformStart(int argc, char **argv);

// The window system is up: messages go their usual way again.
void platformStarted();
