// SPDX-FileCopyrightText: 2026 Lifespan developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Until the window system is up, a failure to start it ends the program
// with one line and status 1, instead of the toolkit's several lines and an
// abort. The line names what failed, from what Qt says as it tries its
// platform plug-ins: one asked for that is not installed, one that cannot
// be loaded, or a display that cannot be reached. On Linux the line goes to
// standard error; on Windows there too where it was taken, else into a
// message box.
void guardPlatformStart(int argc, char **argv);

// The window system is up: messages go their usual way again.
void platformStarted();
