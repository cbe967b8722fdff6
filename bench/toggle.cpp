// SPDX-FileCopyrightText: 2026 Lifespan developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Toggle latency on the real window: from a Space key event on a statement
// to the end of the repaint that shows the new estimate. The statement is
// ticked and cleared in turn; the repaint of the result label is forced, and
// a paint event on the label is required for a sample to count.
//   toggle [TICKS]   ->   "<median ms> <p99 ms> <samples>"

#include "EventCounter.h"
#include "ProgramWindows.h"

#include <QAbstractButton>
#include <QApplication>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QLabel>
#include <QWindow>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <vector>

namespace {

bool awaitExposed(QWidget &window)
{
    QElapsedTimer wait;
    wait.start();
    while (!(window.windowHandle() && window.windowHandle()->isExposed())) {
        if (wait.elapsed() > 10000)
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    }
    return true;
}

double percentile(std::vector<double> sorted, double p)
{
    const auto index = static_cast<size_t>(p * static_cast<double>(sorted.size() - 1) + 0.5);
    return sorted[std::min(index, sorted.size() - 1)];
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    const int ticks = argc > 1 ? std::atoi(argv[1]) : 1000;

    const ProgramWindows windows;
    TForm1 &mainWindow = windows.main();
    mainWindow.show();
    if (!awaitExposed(mainWindow)) {
        std::fprintf(stderr, "toggle: the window was never exposed\n");
        return 1;
    }
    mainWindow.activateWindow();
    QCoreApplication::processEvents();

    auto *box = mainWindow.findChild<QAbstractButton *>(QStringLiteral("CheckBox1"));
    auto *result = mainWindow.findChild<QLabel *>(QStringLiteral("Label1"));
    if (!box || !result) {
        std::fprintf(stderr, "toggle: the statement or the result label is missing\n");
        return 1;
    }
    const EventCounter paints(result, {QEvent::Paint});

    std::vector<double> samples;
    samples.reserve(static_cast<size_t>(ticks) * 2);
    QElapsedTimer clock;
    for (int i = 0; i < ticks * 2; ++i) {
        const QString before = result->text();
        const bool wasChecked = box->isChecked();
        const int paintsBefore = paints.count();
        clock.start();
        QKeyEvent press(QEvent::KeyPress, Qt::Key_Space, Qt::NoModifier, QStringLiteral(" "));
        QKeyEvent release(QEvent::KeyRelease, Qt::Key_Space, Qt::NoModifier, QStringLiteral(" "));
        QCoreApplication::sendEvent(box, &press);
        QCoreApplication::sendEvent(box, &release);
        result->repaint();
        const qint64 ns = clock.nsecsElapsed();
        if (box->isChecked() == wasChecked || result->text() == before || paints.count() == paintsBefore) {
            std::fprintf(stderr, "toggle: event %d did not tick, change or repaint the result\n", i);
            return 1;
        }
        samples.push_back(static_cast<double>(ns) / 1e6);
        // What the event loop would do between two presses: the queued
        // announcement, the statement's own repaint.
        QCoreApplication::processEvents();
    }
    std::sort(samples.begin(), samples.end());
    std::printf("%.3f %.3f %zu\n", percentile(samples, 0.5), percentile(samples, 0.99), samples.size());
    return 0;
}
