// SPDX-FileCopyrightText: 2026 Lifespan developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "StartupFailure.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibrary>
#include <QRegularExpression>
#include <QtGlobal>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <string_view>
#include <thread>

namespace {

// What Qt said while it tried its platform plug-ins. Qt's message handler is
// a plain function, so this lives for the start alone, here.
struct Attempt
{
    QtMessageHandler previous = nullptr;
    QString platformArgument;   // the value of -platform, which Qt takes out of argv
    QStringList missing;        // "Could not find the Qt platform plugin"
    QStringList silent;         // found, and failed without a word: it cannot be loaded
    QString unreachable;        // found, loaded, and said why it failed: no display
    bool pluginSpoke = false;   // a message since Qt named the last plug-in
    std::thread::id main;       // the thread that starts Qt
    QString threadFatal;        // a plug-in's thread gave up first (Wayland's, its connection lost)
    // Held by the thread in the handler; the loader, asked on the way out,
    // may speak on the same thread.
    std::recursive_mutex speaking;
    // The file, function and category names are the program's constants.
    struct Held { QtMsgType type; const char *file; int line; const char *function; const char *category; QString text; };
    QList<Held> held;
};
Attempt *attempt = nullptr;

QString environment(const char *name)
{
    const QString value = qEnvironmentVariable(name);
    return value.isEmpty() ? QStringLiteral("unset") : value;
}

bool waylandSession()
{
    return qEnvironmentVariableIsSet("WAYLAND_DISPLAY") || qgetenv("XDG_SESSION_TYPE") == "wayland";
}

// How the user asked for the plug-in, or empty where Qt chose it.
QString askedFor(const QString &plugin)
{
    if (!attempt->platformArgument.isEmpty())
        return QLatin1String("-platform ") + attempt->platformArgument;
    const QString variable = qEnvironmentVariable("QT_QPA_PLATFORM");
    if (variable.split(u';').contains(plugin, Qt::CaseInsensitive)
        || variable.startsWith(plugin + u':', Qt::CaseInsensitive))
        return QLatin1String("QT_QPA_PLATFORM=") + variable;
    return {};
}

QString notInstalled(const QString &plugin, const QString &available)
{
    const QString asked = askedFor(plugin);
    QString text = QLatin1String("no Qt platform plug-in \"") + plugin + QLatin1String("\" is installed");
    if (!asked.isEmpty())
        text += QLatin1String(" (") + asked + u')';
    else if (waylandSession() && plugin.startsWith(u"wayland"))
        text += QLatin1String(" for this Wayland session (WAYLAND_DISPLAY=") + environment("WAYLAND_DISPLAY") + u')';
    // The Wayland plug-ins come apart from the rest of Qt, and the program's
    // packages only recommend them; every other plug-in a desktop uses comes
    // with the Qt libraries the program needs.
    if (plugin.startsWith(u"wayland"))
        return text + QLatin1String(": install qt6-wayland (Debian; qt6-qtwayland on Fedora)");
    if (asked.startsWith(u'-'))
        return text + QLatin1String(": leave out -platform, or give it one that is: ") + available;
    if (!asked.isEmpty())
        return text + QLatin1String(": unset QT_QPA_PLATFORM, or set it to one that is: ") + available;
    return text + QLatin1String(": set QT_QPA_PLATFORM to one that is: ") + available;
}

QString noDisplay(const QString &plugin);

// Qt does not say why a plug-in it found could not be loaded; the system's
// loader does, asked again here, on the way out. A plug-in that loads after
// all started and gave up without a word (Wayland's, with Qt 6.8, where no
// compositor answers).
QString cannotLoad(const QString &plugin)
{
    QString reason;
    QStringList folders{qEnvironmentVariable("QT_QPA_PLATFORM_PLUGIN_PATH")};
    for (const QString &path : QCoreApplication::libraryPaths())
        folders << path + QLatin1String("/platforms");
    for (const QString &folder : std::as_const(folders)) {
        const QDir dir(folder);
        for (const QString &file : dir.entryList({QLatin1String("*") + plugin + u'*'}, QDir::Files)) {
            QLibrary library(dir.filePath(file));
            if (!library.load()) {
                // "Cannot load library FILE: (REASON)", without the brackets in Qt 6.8.
                reason = library.errorString().section(QLatin1String(": "), 1).remove(QRegularExpression("^\\(|\\)$"));
                break;
            }
        }
    }
    if (reason.isEmpty())
        return noDisplay(plugin);
    return QLatin1String("Qt's platform plug-in \"") + plugin + QLatin1String("\" cannot be loaded: ") + reason;
}

QString noDisplay(const QString &plugin)
{
    QString text = QLatin1String("no usable display (DISPLAY=") + environment("DISPLAY")
        + QLatin1String(", WAYLAND_DISPLAY=") + environment("WAYLAND_DISPLAY") + u')';
    // A plug-in asked for by name reaches only its own kind of display.
    const QString asked = askedFor(plugin);
    if (!asked.isEmpty())
        text += QLatin1String(" for the platform plug-in \"") + plugin + QLatin1String("\" (") + asked + u')';
    return text;
}

// Why Qt gave up, from what it said on the way; Qt's own fatal message
// lists the plug-ins there are.
QString whyNoWindow(const QString &fatal)
{
    static const QRegularExpression listed(QStringLiteral("Available platform plugins are: (.*)\\."));
    const QString available = listed.match(fatal).captured(1);
    for (const QString &plugin : std::as_const(attempt->missing)) {
        if (plugin.startsWith(u"wayland") && waylandSession())
            return notInstalled(plugin, available);
    }
    if (!attempt->unreachable.isEmpty())
        return noDisplay(attempt->unreachable);
    if (!attempt->silent.isEmpty())
        return cannotLoad(attempt->silent.first());
    if (!attempt->missing.isEmpty())
        return notInstalled(attempt->missing.first(), available);
    return fatal.section(u'\n', 0, 0);
}

[[noreturn]] void giveUp(const QString &why)
{
    const QByteArray line = "lifespan: cannot open a window: " + why.toLocal8Bit() + '\n';
    std::fwrite(line.constData(), 1, line.size(), stderr);
    std::fflush(stderr);
    // The toolkit is half started: nothing of it is worth cleaning up.
    std::_Exit(1);
}

void startupHandler(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    // A plug-in's threads speak too. The main thread's fatal message keeps
    // the lock until the program ends: one line, from one thread.
    std::unique_lock lock(attempt->speaking);
    if (type == QtFatalMsg && std::this_thread::get_id() != attempt->main) {
        // A plug-in's own thread gave up (Wayland's, its connection lost):
        // the start fails on the main thread, which says why, or says this
        // if the window system starts after all (platformStarted).
        attempt->threadFatal = message;
        attempt->pluginSpoke = true;
        lock.unlock();
        while (true)
            std::this_thread::sleep_for(std::chrono::hours(1));
    }
    if (type == QtFatalMsg) {
        lock.release();
        giveUp(whyNoWindow(message));
    }
    static const QRegularExpression tried(QStringLiteral("^Could not (find|load) the Qt platform plugin \"([^\"]+)\""));
    if (context.category && std::string_view(context.category) == "qt.qpa.plugin") {
        const QRegularExpressionMatch match = tried.match(message);
        if (match.hasMatch()) {
            const QString plugin = match.captured(2).toLower();
            if (match.captured(1) == u"find")
                attempt->missing << plugin;
            else if (!attempt->pluginSpoke)
                attempt->silent << plugin;
            else if (attempt->unreachable.isEmpty())
                attempt->unreachable = plugin;
            attempt->pluginSpoke = false;
        }
        return;
    }
    // A plug-in that loaded says why it failed in its own words (xcb in
    // qt.qpa.xcb, Wayland without a category); they wait, as a start that
    // fails says one line only, and go out once the window system is up.
    if (type == QtCriticalMsg || (context.category && std::strncmp(context.category, "qt.qpa.", 7) == 0))
        attempt->pluginSpoke = true;
    attempt->held.append({type, context.file, context.line, context.function, context.category, message});
}

} // namespace

void guardPlatformStart(int argc, char **argv)
{
    static Attempt start;
    attempt = &start;
    for (int i = 1; i + 1 < argc; ++i) {
        if (std::strcmp(argv[i], "-platform") == 0 || std::strcmp(argv[i], "--platform") == 0)
            start.platformArgument = QString::fromLocal8Bit(argv[i + 1]);
    }
    start.main = std::this_thread::get_id();
    start.previous = qInstallMessageHandler(startupHandler);
}

void platformStarted()
{
    std::unique_lock lock(attempt->speaking);
    if (!attempt->threadFatal.isEmpty())
        giveUp(attempt->threadFatal);
    qInstallMessageHandler(attempt->previous);
    lock.unlock();
    for (const Attempt::Held &held : std::as_const(attempt->held))
        qt_message_output(held.type, QMessageLogContext(held.file, held.line, held.function, held.category), held.text);
    attempt->held.clear();
}
