// SPDX-FileCopyrightText: 2026 Lifespan developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "StartupFailure.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QPluginLoader>
#include <QRegularExpression>
#include <QStringList>
#include <QtGlobal>
#include <QtPlugin>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include <windows.h>

namespace {

QtMessageHandler previousHandler = nullptr;

// With its standard error taken (redirected to a file or a pipe), the
// program writes the line there. Otherwise it has none, started from
// Explorer or from a console alike (a GUI program gets no console's
// handles), and shows the line in a message box.
[[noreturn]] void endWith(const QString &reason)
{
    const QString line = QLatin1String("lifespan: cannot open a window: ") + reason;
    const HANDLE errors = GetStdHandle(STD_ERROR_HANDLE);
    if (errors && errors != INVALID_HANDLE_VALUE) {
        std::fprintf(stderr, "%s\n", line.toUtf8().constData());
        std::fflush(stderr);
    } else {
        MessageBoxW(nullptr, reinterpret_cast<const wchar_t *>(line.utf16()), L"Lifespan", MB_OK | MB_ICONERROR);
    }
    // The toolkit is half started: nothing of it is worth cleaning up.
    std::_Exit(1);
}

// The platform plug-ins the program carries: Qt's static build links them
// in, and it loads none from files.
QStringList carriedPlugins()
{
    QStringList names;
    for (const QStaticPlugin &plugin : QPluginLoader::staticPlugins()) {
        const QJsonObject metaData = plugin.metaData();
        if (!metaData.value(QLatin1String("IID")).toString().contains(QLatin1String("QPA.QPlatformIntegrationFactoryInterface")))
            continue;
        for (const QJsonValue &key : metaData.value(QLatin1String("MetaData")).toObject().value(QLatin1String("Keys")).toArray())
            names << key.toString().toLower();
    }
    names.sort();
    return names;
}

void startupHandler(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    // The Windows plug-in found and still failed: Qt has said why in its own
    // message box already.
    static const QRegularExpression named(QStringLiteral("platform plugin \"([^\"]+)\""));
    static QString tried = QStringLiteral("windows");
    if (context.category && std::strcmp(context.category, "qt.qpa.plugin") == 0) {
        const QRegularExpressionMatch match = named.match(message);
        if (match.hasMatch())
            tried = match.captured(1);
    }
    if (type == QtFatalMsg)
        endWith(QLatin1String("Qt's platform plug-in \"") + tried + QLatin1String("\" did not start"));
    previousHandler(type, context, message);
}

} // namespace

void guardPlatformStart(int argc, char **argv)
{
    // A plug-in asked for that the program does not carry is told before Qt
    // tries it: Qt would first show a message box of its own that waits
    // for a click.
    QString asked;
    QString value;
    for (int i = 1; i + 1 < argc; ++i) {
        if (std::strcmp(argv[i], "-platform") == 0 || std::strcmp(argv[i], "--platform") == 0) {
            value = QString::fromLocal8Bit(argv[i + 1]);
            asked = QLatin1String("-platform ") + value;
        }
    }
    if (value.isEmpty() && qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) {
        value = qEnvironmentVariable("QT_QPA_PLATFORM");
        asked = QLatin1String("QT_QPA_PLATFORM=") + value;
    }
    if (!value.isEmpty()) {
        const QStringList carried = carriedPlugins();
        QStringList names;
        // Qt tries "a;b" in turn; "name:options" gives the plug-in options.
        for (const QString &entry : value.split(u';', Qt::SkipEmptyParts))
            names << entry.section(u':', 0, 0).toLower();
        const bool any = std::any_of(names.cbegin(), names.cend(), [&](const QString &n) { return carried.contains(n); });
        if (!any && !names.isEmpty()) {
            const QString remedy = asked.startsWith(u'-') ? QStringLiteral("leave out -platform, or give it one that is: ")
                                                          : QStringLiteral("unset QT_QPA_PLATFORM, or set it to one that is: ");
            endWith(QLatin1String("no Qt platform plug-in \"") + names.first() + QLatin1String("\" is installed (")
                    + asked + QLatin1String("): ") + remedy + carried.join(QLatin1String(", ")));
        }
    }
    previousHandler = qInstallMessageHandler(startupHandler);
}

void platformStarted()
{
    qInstallMessageHandler(previousHandler);
}
