// SPDX-FileCopyrightText: 2026 Lifespan developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>
#include <QStringList>

// Qt's platform plug-ins as the program can see them without starting one:
// the ones linked in and the ones in the folders Qt loads them from.

// The plug-ins asked for by name, and where: by the -platform argument,
// which Qt takes first, or by QT_QPA_PLATFORM. Empty names: Qt picks.
struct PlatformRequest
{
    QStringList names;
    // As the user wrote it: "QT_QPA_PLATFORM=wayland" or "-platform wayland".
    QString setting;
    // What takes the request back, and what asks for another: "unset
    // QT_QPA_PLATFORM" and "set it to", or "leave out -platform" and "give it".
    QString withdrawal;
    QString replacement = QStringLiteral("set QT_QPA_PLATFORM to");
};
PlatformRequest platformRequest(int argc, char **argv);

// The names of every platform plug-in there is, sorted.
QStringList installedPlatformPlugins();

enum class PluginState { Missing, Unloadable, Loadable };
struct PlatformPlugin
{
    PluginState state = PluginState::Missing;
    // Why it cannot be loaded, as the system's loader said it.
    QString loadError;
};
// Loads the plug-in's library to learn whether it can be (Qt, starting it,
// loads the same one).
PlatformPlugin loadPlatformPlugin(const QString &name);
