// SPDX-FileCopyrightText: 2026 Lifespan developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "BundledFaces.h"

#include <QDirIterator>
#include <QFontDatabase>

namespace design {

namespace {

// Where the build puts the carried faces among the program's resources
// (src/design/CMakeLists.txt); a build that carries none has no such folder.
constexpr char BundledFacesFolder[] = ":/lifespan/faces";

bool registerAll()
{
    QDirIterator faces(QString::fromLatin1(BundledFacesFolder), QDir::Files);
    while (faces.hasNext()) {
        const QString face = faces.next();
        if (QFontDatabase::addApplicationFont(face) < 0)
            qWarning("lifespan: the carried face %s could not be registered", qPrintable(face));
    }
    return true;
}

} // namespace

void registerBundledFaces()
{
    [[maybe_unused]] static const bool registered = registerAll();
}

} // namespace design
