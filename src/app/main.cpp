// SPDX-FileCopyrightText: 2026 Lifespan developers
// SPDX-License-Identifier: GPL-3.0-or-later

// lifespan: a life-expectancy self-test. Creates the main window and the
// hidden About window, shows the main window and runs until it is closed.

#include "ApplicationIcon.h"
#include "ApplicationTitle.h"
#include "CommandLine.h"
#include "FontPreload.h"
#include "ProgramStyle.h"
#include "ProgramWindows.h"
#include "RunningMutex.h"
#include "ShowCommand.h"
#include "StartupFailure.h"
#include "TaskbarButton.h"
#include "Termination.h"

#include <QApplication>

namespace {

// Honours the show command the program was started with: maximised, or
// minimised without activation.
void showMainWindow(QWidget &window, TaskbarButton &taskbar)
{
    switch (startupShowCommand()) {
    case ShowCommand::Maximised:
        window.showMaximized();
        break;
    case ShowCommand::MinimisedWithoutActivation:
        taskbar.showMinimisedWithoutActivation(window);
        break;
    case ShowCommand::Normal:
        window.show();
        break;
    }
}

} // namespace

int main(int argc, char *argv[])
{
    answerHelpOrVersion(argc, argv);
    holdRunningMutex();
    guardPlatformStart(argc, argv);
    const ProgramStyle style(argc, argv);
    FontPreload fonts;
    QApplication app(argc, argv);
    platformStarted();
    fonts.finish();
    style.use();
    // Arguments other than the toolkit's own, --help and --version are ignored.
    QApplication::setApplicationName(applicationTitle(QApplication::applicationFilePath()));
    // Docks and task switchers on Wayland match the window to its desktop
    // entry, and so to its name and icon, by this id.
    QGuiApplication::setDesktopFileName(QStringLiteral(LIFESPAN_APP_ID));
    quitOnTerminationSignals(&app);
    TaskbarButton taskbar(QApplication::applicationName());

    // TForm1, then TForm2, hidden; Form1 and Form2 are cleared before they go.
    const ProgramWindows windows;
    // The icon belongs to the main window only: the About window shows none.
    windows.main().setWindowIcon(applicationIcon());
    taskbar.own(windows.main());
    taskbar.own(windows.about());

    showMainWindow(windows.main(), taskbar);
    return app.exec();
}
