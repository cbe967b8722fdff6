// SPDX-FileCopyrightText: 2026 Lifespan developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ApplicationTitle.h"

#include <QFileInfo>

QString applicationTitle(const QString &programPath)
{
    const QString fileName = QFileInfo(programPath).fileName();
    // Without a dot indexOf gives -1, and left(-1) keeps the whole name; a name starting with a
    // dot leaves nothing.
    const QString stem = fileName.left(fileName.indexOf(QLatin1Char('.')));
    if (stem.isEmpty())
        return stem;
    return stem.left(1) + stem.mid(1).toLower();
}
