// SPDX-FileCopyrightText: 2026 Lifespan developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "DesktopOpener.h"

#include <QDesktopServices>
#include <QUrl>

namespace controls {

namespace {

// The address travels as one argument to the desktop's handler (xdg-open,
// the Windows shell or Launch Services), never through a command shell.
bool openWithDesktop(const QString &address)
{
    return QDesktopServices::openUrl(QUrl(address, QUrl::TolerantMode));
}

Opener &currentOpener()
{
    static Opener opener = openWithDesktop;
    return opener;
}

} // namespace

Opener setOpener(Opener opener)
{
    Opener previous = std::move(currentOpener());
    currentOpener() = opener ? std::move(opener) : Opener(openWithDesktop);
    return previous;
}

bool openAddress(const QString &address)
{
    return currentOpener()(address);
}

} // namespace controls
