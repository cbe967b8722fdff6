// SPDX-FileCopyrightText: 2026 Lifespan developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ProgramStyle.h"

#include <QApplication>
#include <QStringList>
#include <QStyle>

namespace {

const QString designedStyle = QStringLiteral("windowsvista");

bool userNamedStyle()
{
    if (qEnvironmentVariableIsSet("QT_STYLE_OVERRIDE"))
        return true;
    // Windows keeps the whole command line, -style among it.
    const QStringList arguments = QCoreApplication::arguments();
    for (const QString &argument : arguments.mid(1)) {
        if (argument == u"-style" || argument.startsWith(u"-style="))
            return true;
    }
    return false;
}

} // namespace

// Qt 6.7 and later draw with their Windows 11 style on Windows 11, whose
// boxes and margins are larger. The windows are laid out for, and tested
// in, the style Windows 10 gets (and every Windows, with Qt 6.4): the
// program keeps that one.
void useProgramStyle()
{
    if (QApplication::style()->name() == designedStyle || userNamedStyle())
        return;
    QApplication::setStyle(designedStyle);
}
