// SPDX-FileCopyrightText: 2026 Lifespan developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Drives one modal showing of the About window in the tests: the menu
// command runs exec(), so whatever a test does to the open window has to
// happen from inside that nested event loop.
#pragma once

#include "Oprogram.h"
#include "UGlavn.h"

#include <QAbstractEventDispatcher>
#include <QAction>
#include <QApplication>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTimer>
#include <QWindow>

#include <functional>

// The text box's editor, made when the window is first shown; null before.
inline QPlainTextEdit *memo()
{
    return Form2->findChild<QPlainTextEdit *>();
}

// The text box as the design places it.
inline QWidget *memoBox()
{
    return Form2->findChild<QWidget *>(QStringLiteral("Memo1"));
}

inline QPushButton *button()
{
    return Form2->findChild<QPushButton *>(QStringLiteral("Button1"));
}

inline QAction *aboutCommand()
{
    return Form1->findChild<QAction *>(QStringLiteral("N1"));
}

// What happened while the About window was shown modally.
struct Showing
{
    bool opened = false;       // it came up, exposed and active, while the command ran
    bool openAfterAct = false; // act left it open
    bool guardFired = false;   // it was still open when the guard ran out
    int result = -1;           // the modal result
    QWidget *focusAtOpen = nullptr;
};

// Chooses the menu command (through choose, or by triggering N1) and runs
// act once the About window is up, exposed and active. A window that act
// left open is closed afterwards, and a guard closes it in any case, so a
// fault cannot block the suite.
inline Showing showAbout(const std::function<void()> &act, const std::function<void()> &choose = {},
                         int guardMilliseconds = 20000)
{
    Showing showing;
    // Polls rather than firing once: choosing by keyboard runs the event
    // loop before the window is up.
    QTimer actor;
    actor.setInterval(10);
    QObject::connect(&actor, &QTimer::timeout, [&] {
        if (!Form2->isVisible() || !Form2->windowHandle()->isExposed()
            || QApplication::activeWindow() != Form2)
            return;
        actor.stop();
        showing.opened = true;
        showing.focusAtOpen = QApplication::focusWidget();
        act();
        // Key and mouse events are delivered synchronously, so whatever act
        // should have done is done.
        showing.openAfterAct = Form2->isVisible();
        if (showing.openAfterAct)
            Form2->reject();
        // QTest's key and mouse clicks on a window run the event loop once
        // more after delivering, here inside the window's own loop, after it
        // may already have been told to quit. On Windows that nested run
        // consumes the dispatcher's pending interrupt, so the window's loop
        // and the wait below, each in a pass that had found nothing to do,
        // would sleep until some unrelated message came, or for good. Real
        // input runs no loop of its own, so the wake-up is put back.
        if (QAbstractEventDispatcher *dispatcher = QAbstractEventDispatcher::instance())
            dispatcher->interrupt();
    });
    QTimer guard;
    guard.setSingleShot(true);
    QObject::connect(&guard, &QTimer::timeout, [&] {
        actor.stop();
        if (Form2->isVisible()) {
            showing.guardFired = true;
            Form2->reject();
        }
    });
    actor.start();
    guard.start(guardMilliseconds);
    QSignalSpy finished(Form2, &QDialog::finished);
    if (choose)
        choose();
    else
        aboutCommand()->trigger();
    // The command runs once control is back in the event loop.
    if (finished.isEmpty())
        finished.wait(guardMilliseconds + 5000);
    if (finished.count() == 1)
        showing.result = finished.first().first().toInt();
    return showing;
}
