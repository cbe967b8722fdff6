// SPDX-FileCopyrightText: 2026 Lifespan developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ProgramStyle.h"

#include <QApplication>
#include <QStyle>

#include <cstring>

// A style the user names, as Qt reads it: -style NAME, -style=NAME, the same
// with two dashes, or QT_STYLE_OVERRIDE.
ProgramStyle::ProgramStyle(int argc, char **argv)
{
    namedByUser = !qEnvironmentVariableIsEmpty("QT_STYLE_OVERRIDE");
    for (int i = 1; i < argc && !namedByUser; ++i) {
        const char *argument = argv[i];
        if (std::strncmp(argument, "--", 2) == 0)
            ++argument;
        namedByUser = (std::strcmp(argument, "-style") == 0 && i + 1 < argc)
                      || std::strncmp(argument, "-style=", 7) == 0;
    }
}

// Qt 6.7 and later draw with their Windows 11 style on Windows 11, whose
// boxes and margins are larger. The windows are laid out for, and tested
// in, the style Windows 10 gets: the program keeps that one where Qt picked
// the other by itself.
void ProgramStyle::use() const
{
    if (!namedByUser && QApplication::style()->name() == u"windows11")
        QApplication::setStyle(QStringLiteral("windowsvista"));
}
