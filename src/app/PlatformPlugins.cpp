// SPDX-FileCopyrightText: 2026 Lifespan developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "PlatformPlugins.h"

#include <QCoreApplication>
#include <QDir>
#include <QJsonArray>
#include <QJsonObject>
#include <QLibrary>
#include <QPluginLoader>
#include <QtPlugin>

#include <optional>

namespace {

// A platform plug-in's interface keeps this name across Qt's versions,
// which add their own number after it.
const QString platformInterface = QStringLiteral("org.qt-project.Qt.QPA.QPlatformIntegrationFactoryInterface");

// The folder Qt is told to take platform plug-ins from first, if any.
QString platformPluginFolder = qEnvironmentVariable("QT_QPA_PLATFORM_PLUGIN_PATH");

QStringList keysOf(const QJsonObject &metaData)
{
    QStringList keys;
    if (!metaData.value(QLatin1String("IID")).toString().startsWith(platformInterface))
        return keys;
    const QJsonArray array = metaData.value(QLatin1String("MetaData")).toObject().value(QLatin1String("Keys")).toArray();
    for (const QJsonValue &key : array)
        keys << key.toString().toLower();
    return keys;
}

// Every file in the folders Qt takes platform plug-ins from; reading a
// file's metadata does not load it.
QStringList pluginFiles()
{
    QStringList folders;
    if (!platformPluginFolder.isEmpty())
        folders << platformPluginFolder;
    for (const QString &path : QCoreApplication::libraryPaths())
        folders << path + QLatin1String("/platforms");
    QStringList files;
    for (const QString &folder : folders) {
        const QDir dir(folder);
        for (const QString &file : dir.entryList(QDir::Files))
            files << dir.filePath(file);
    }
    return files;
}

} // namespace

PlatformRequest platformRequest(int argc, char **argv)
{
    QString value;
    PlatformRequest request;
    for (int i = 1; i + 1 < argc; ++i) {
        const QByteArray arg(argv[i]);
        if (arg == "-platform" || arg == "--platform") {
            value = QString::fromLocal8Bit(argv[i + 1]);
            request.setting = QLatin1String("-platform ") + value;
            request.withdrawal = QStringLiteral("leave out -platform");
            request.replacement = QStringLiteral("give it");
        } else if (arg == "-platformpluginpath" || arg == "--platformpluginpath") {
            platformPluginFolder = QString::fromLocal8Bit(argv[i + 1]);
        }
    }
    if (value.isEmpty() && !qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        value = qEnvironmentVariable("QT_QPA_PLATFORM");
        request.setting = QLatin1String("QT_QPA_PLATFORM=") + value;
        request.withdrawal = QStringLiteral("unset QT_QPA_PLATFORM");
        request.replacement = QStringLiteral("set it to");
    }
    // Qt tries "a;b" in turn; "name:options" gives the plug-in options.
    for (const QString &entry : value.split(u';', Qt::SkipEmptyParts)) {
        const QString name = entry.section(u':', 0, 0).toLower();
        if (!name.isEmpty())
            request.names << name;
    }
    return request;
}

QStringList installedPlatformPlugins()
{
    QStringList names;
    for (const QStaticPlugin &plugin : QPluginLoader::staticPlugins())
        names << keysOf(plugin.metaData());
    for (const QString &file : pluginFiles())
        names << keysOf(QPluginLoader(file).metaData());
    names.sort();
    names.removeDuplicates();
    return names;
}

PlatformPlugin loadPlatformPlugin(const QString &name)
{
    const QString key = name.toLower();
    for (const QStaticPlugin &plugin : QPluginLoader::staticPlugins()) {
        if (keysOf(plugin.metaData()).contains(key))
            return {PluginState::Loadable, {}};
    }
    std::optional<PlatformPlugin> found;
    for (const QString &file : pluginFiles()) {
        QPluginLoader loader(file);
        if (!keysOf(loader.metaData()).contains(key))
            continue;
        // The library alone: once Qt has failed to load a plug-in, the
        // plug-in loader no longer tells why.
        QLibrary library(file);
        if (library.load())
            return {PluginState::Loadable, {}};
        if (!found)
            found = PlatformPlugin{PluginState::Unloadable, library.errorString()};
    }
    return found.value_or(PlatformPlugin{});
}
