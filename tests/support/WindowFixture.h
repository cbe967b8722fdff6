// The program's two windows as main() builds them, for a test or the
// benchmark: the accessible interfaces installed, then the main window, then
// the About window, hidden, each in its global (Form1, Form2). Nothing is
// shown. The globals are cleared before the windows go, the About window
// first, as main() leaves them.
#pragma once

#include "ControlsAccessible.h"
#include "Oprogram.h"
#include "UGlavn.h"

#include <memory>

class WindowFixture
{
public:
    WindowFixture()
    {
        controls::installAccessibility();
        m_main = std::make_unique<TForm1>();
        Form1 = m_main.get();
        m_about = std::make_unique<TForm2>();
        Form2 = m_about.get();
    }

    ~WindowFixture()
    {
        Form2 = nullptr;
        Form1 = nullptr;
        m_about.reset();
        m_main.reset();
    }

    WindowFixture(const WindowFixture &) = delete;
    WindowFixture &operator=(const WindowFixture &) = delete;

    TForm1 &main() const { return *m_main; }
    TForm2 &about() const { return *m_about; }

private:
    std::unique_ptr<TForm1> m_main;
    std::unique_ptr<TForm2> m_about;
};
