// SPDX-FileCopyrightText: 2026 Lifespan developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "PlatformGuard.h"

#include "UnreachableDisplay.h"

#include <QtGlobal>

#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

QtMessageHandler previousHandler = nullptr;

void startupHandler(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if (type == QtFatalMsg) {
        std::fprintf(stderr, "lifespan: cannot open a window: %s\n", describeUnreachableDisplay().c_str());
        std::fflush(stderr);
        std::_Exit(1);
    }
    // The platform plug-in explains its failure over several lines; the
    // fatal message above sums it up.
    if (context.category && std::strncmp(context.category, "qt.qpa.", 7) == 0)
        return;
    if (previousHandler)
        previousHandler(type, context, message);
}

} // namespace

void guardPlatformStart()
{
    previousHandler = qInstallMessageHandler(startupHandler);
}

void platformStarted()
{
    qInstallMessageHandler(previousHandler);
}
