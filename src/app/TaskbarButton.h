// SPDX-FileCopyrightText: 2026 Lifespan developers
// SPDX-License-Identifier: GPL-3.0-or-later

// On Windows the taskbar button of the program shows the application title
// (the program file's name), not the main window's caption, and its icon.
#pragma once

#include <QString>

class QWidget;

// Gives the program one taskbar button titled `title`: a small window of the
// application's own owns every top-level window given here, so none of them
// has a button of its own. Minimising the main window minimises the program
// to that button. Does nothing on other platforms, where the desktop entry
// names the program and nothing asks for a minimised start (ShowCommand.h).
class TaskbarButton
{
public:
    explicit TaskbarButton(const QString &title);
    ~TaskbarButton();
    TaskbarButton(const TaskbarButton &) = delete;
    TaskbarButton &operator=(const TaskbarButton &) = delete;

    // Before the window is first shown.
    void own(QWidget &window);
    // Shows the main window minimised to the button, without activating it.
    // Where the button could not be made, the window is minimised like any
    // other, still without taking the focus.
    void showMinimisedWithoutActivation(QWidget &mainWindow);

private:
    struct Native;
    Native *m_native = nullptr;
};
