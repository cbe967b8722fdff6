// SPDX-FileCopyrightText: 2026 Lifespan developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ProgramWindows.h"

#include "ControlsAccessible.h"

ProgramWindows::ProgramWindows()
{
    controls::installAccessibility();
    m_main = std::make_unique<TForm1>();
    Form1 = m_main.get();
    m_about = std::make_unique<TForm2>();
    Form2 = m_about.get();
}

ProgramWindows::~ProgramWindows()
{
    Form2 = nullptr;
    Form1 = nullptr;
    m_about.reset();
    m_main.reset();
}
