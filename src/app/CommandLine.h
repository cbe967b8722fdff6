// SPDX-FileCopyrightText: 2026 Lifespan developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Answers --help (-h) and --version (-v), as desktop programs do, before
// anything needs a display, and ends the program with status 0; returns at
// once for any other command line, whose arguments are the toolkit's or
// ignored. The answer goes to standard output, or on Windows, where a
// program started from the desktop has none, into a message box, as Qt's
// command-line parser gives it there.
void answerHelpOrVersion(int argc, char **argv);
