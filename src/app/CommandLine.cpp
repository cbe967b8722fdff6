// SPDX-FileCopyrightText: 2026 Lifespan developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "CommandLine.h"

#include <QCommandLineParser>
#include <QCoreApplication>

#include <string_view>

void answerHelpOrVersion(int argc, char **argv)
{
    bool asked = false;
    for (int i = 1; i < argc && !asked; ++i) {
        const std::string_view argument(argv[i]);
        asked = argument == "--help" || argument == "-h" || argument == "-?" || argument == "--help-all"
                || argument == "--version" || argument == "-v";
    }
    if (!asked)
        return;

    // A core application alone: it needs no display.
    QCoreApplication application(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("lifespan"));
    QCoreApplication::setApplicationVersion(QStringLiteral(LIFESPAN_VERSION));
    QCommandLineParser parser;
    parser.setApplicationDescription(
        QStringLiteral("«До какого возраста вы проживете?» (To what age will you live?):\n"
                       "a life-expectancy self-test in Russian. It takes no arguments of its own;\n"
                       "Qt's options, such as -platform and -style, work as in any Qt program."));
    const QCommandLineOption help = parser.addHelpOption();
    const QCommandLineOption version = parser.addVersionOption();
    // The toolkit's own options are no error here.
    parser.parse(QCoreApplication::arguments());
    if (parser.isSet(version) && !parser.isSet(help))
        parser.showVersion();
    parser.showHelp(0);
}
