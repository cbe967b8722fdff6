// SPDX-FileCopyrightText: 2026 Lifespan developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "PlatformGuard.h"

#include "PlatformPlugins.h"
#include "StartupFailure.h"

#include <QRegularExpression>
#include <QtGlobal>

#include <algorithm>
#include <cstring>
#include <utility>

namespace {

QtMessageHandler previousHandler = nullptr;

PlatformRequest request;
// The platform plug-ins Qt tried and could not start, in its order, as its
// messages name them.
QStringList triedPlugins;

// A message of the start, kept until the window system is up.
struct HeldMessage
{
    QtMsgType type;
    const char *file;
    int line;
    const char *function;
    const char *category;
    QString text;
};
QList<HeldMessage> heldMessages;

[[noreturn]] void endWith(const QString &reason)
{
    endStartup("lifespan: cannot open a window: " + reason.toStdString());
}

QString quoted(const QString &name)
{
    return u'"' + name + u'"';
}

QString notInstalled(const QString &name)
{
    QString text = QLatin1String("no Qt platform plug-in ") + quoted(name) + QLatin1String(" is installed");
    if (!request.setting.isEmpty())
        text += QLatin1String(" (") + request.setting + u')';
    const QString package = QString::fromStdString(packageOfPlatformPlugin(name.toStdString()));
    QStringList remedies;
    if (!package.isEmpty())
        remedies << QLatin1String("install ") + package;
    if (!request.withdrawal.isEmpty())
        remedies << request.withdrawal;
    if (package.isEmpty())
        remedies << request.replacement + QLatin1String(" one that is: ") + installedPlatformPlugins().join(u", ");
    return text + QLatin1String(": ") + remedies.join(QLatin1String(", or "));
}

QString cannotLoad(const QString &name, const QString &loadError)
{
    // The loader's own words, without Qt's preamble that repeats the file:
    // "Cannot load library FILE: (REASON)" in Qt 6.4, without the brackets
    // in Qt 6.8.
    static const QRegularExpression preamble(
        QStringLiteral("^Cannot load library [^:]*: (?:\\((?<bracketed>.*)\\)|(?<bare>.*))$"));
    const QRegularExpressionMatch match = preamble.match(loadError);
    const QString reason = !match.hasMatch() ? loadError
        : match.hasCaptured(u"bracketed") ? match.captured(u"bracketed")
                                           : match.captured(u"bare");
    return QLatin1String("Qt's platform plug-in ") + quoted(name) + QLatin1String(" cannot be loaded: ") + reason;
}

// Why Qt ended the start with `fatal`. A plug-in that loads and still did
// not start found no window system to reach; else the first that could not
// be loaded, else the first that is not there.
QString whyNoWindow(const QString &fatal)
{
    // Qt named no plug-in that failed: the failure is not the platform's,
    // and Qt's own words say what it is.
    if (triedPlugins.isEmpty())
        return fatal.section(u'\n', 0, 0);
    QString unloadable;
    QString missing;
    for (const QString &name : std::as_const(triedPlugins)) {
        const PlatformPlugin plugin = loadPlatformPlugin(name);
        switch (plugin.state) {
        case PluginState::Loadable:
            return QString::fromStdString(unreachableWindowSystem(name.toStdString(), request.setting.toStdString()));
        case PluginState::Unloadable:
            if (unloadable.isEmpty())
                unloadable = cannotLoad(name, plugin.loadError);
            break;
        case PluginState::Missing:
            if (missing.isEmpty())
                missing = notInstalled(name);
            break;
        }
    }
    return unloadable.isEmpty() ? missing : unloadable;
}

void startupHandler(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if (type == QtFatalMsg)
        endWith(whyNoWindow(message));
    // The platform plug-ins explain their failures over several lines; the
    // one line above sums them up.
    if (context.category && std::strncmp(context.category, "qt.qpa.", 7) == 0) {
        static const QRegularExpression named(QStringLiteral("platform plugin \"([^\"]+)\""));
        const QString name = named.match(message).captured(1).toLower();
        if (!name.isEmpty() && !triedPlugins.contains(name))
            triedPlugins << name;
        return;
    }
    // Other messages wait: some plug-ins say why they failed without a
    // category of their own, and a start that fails says one line only.
    // The file, function and category names are the program's constants.
    heldMessages.append({type, context.file, context.line, context.function, context.category, message});
}

} // namespace

void guardPlatformStart(int argc, char **argv)
{
    request = platformRequest(argc, argv);
    // None of the plug-ins asked for is there at all: said before Qt tries
    // them, as on Windows Qt would first show a message box of its own.
    if (!request.names.isEmpty()) {
        const QStringList installed = installedPlatformPlugins();
        const bool any = std::any_of(request.names.cbegin(), request.names.cend(),
                                     [&](const QString &name) { return installed.contains(name); });
        if (!any)
            endWith(notInstalled(request.names.first()));
    }
    previousHandler = qInstallMessageHandler(startupHandler);
}

void platformStarted()
{
    qInstallMessageHandler(previousHandler);
    for (const HeldMessage &held : std::as_const(heldMessages))
        qt_message_output(held.type, QMessageLogContext(held.file, held.line, held.function, held.category), held.text);
    heldMessages.clear();
}
