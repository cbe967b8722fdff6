// SPDX-FileCopyrightText: 2026 Lifespan developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The program's two windows, built as start-up builds them and as the tests
// and the benchmark take them: the controls' accessible interfaces installed,
// then the main window, then the About window, hidden, each in its global
// (Form1, Form2). Nothing is shown. When they go, the globals are cleared
// first, then the About window goes, then the main window.
#pragma once

#include "Oprogram.h"
#include "UGlavn.h"

#include <memory>

class ProgramWindows
{
public:
    ProgramWindows();
    ~ProgramWindows();
    ProgramWindows(const ProgramWindows &) = delete;
    ProgramWindows &operator=(const ProgramWindows &) = delete;

    TForm1 &main() const { return *m_main; }
    TForm2 &about() const { return *m_about; }

private:
    std::unique_ptr<TForm1> m_main;
    std::unique_ptr<TForm2> m_about;
};
