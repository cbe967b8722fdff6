// SPDX-FileCopyrightText: 2026 Lifespan developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The floor for the start-up benchmark: the least a Qt Widgets program with
// a main window, a menu bar and a label does before its window is mapped.

#include <QApplication>
#include <QLabel>
#include <QMainWindow>
#include <QMenuBar>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QMainWindow window;
    window.setWindowTitle(QStringLiteral("До какого возраста вы проживете?"));
    window.menuBar()->addAction(QStringLiteral("О программе"));
    window.setCentralWidget(new QLabel(QStringLiteral("Вы проживете ")));
    window.resize(743, 546);
    window.show();
    return app.exec();
}
