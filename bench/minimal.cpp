// SPDX-FileCopyrightText: 2026 Lifespan developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The floor for the start-up benchmark: the least a Qt Widgets program with
// a main window, a menu bar and a label does before its window is mapped.
//   minimal [--faces]
// With --faces it also measures, before it shows the window, one text in
// each face that lifespan's window sizes its labels in before it is shown
// on Debian: Roboto Condensed at 12 and 16 pixels and Liberation Serif at
// 13. That is what those faces cost by themselves.

#include <QApplication>
#include <QFontMetrics>
#include <QLabel>
#include <QMainWindow>
#include <QMenuBar>

namespace {

void measure(const QString &family, int pixels, const QString &text)
{
    QFont font(family);
    font.setPixelSize(pixels);
    QFontMetrics(font).size(0, text);
}

} // namespace

int main(int argc, char *argv[])
{
    const bool faces = argc > 1 && qstrcmp(argv[1], "--faces") == 0;
    QApplication app(argc, argv);
    QMainWindow window;
    window.setWindowTitle(QStringLiteral("До какого возраста вы проживете?"));
    window.menuBar()->addAction(QStringLiteral("О программе"));
    window.setCentralWidget(new QLabel(QStringLiteral("Вы проживете ")));
    if (faces) {
        measure(QStringLiteral("Roboto Condensed"), 12, QStringLiteral("Вы выкуриваете в день:"));
        measure(QStringLiteral("Roboto Condensed"), 16, QStringLiteral("Вы проживете "));
        measure(QStringLiteral("Liberation Serif"), 13, QStringLiteral("Мои программы"));
    }
    window.resize(743, 546);
    window.show();
    return app.exec();
}
