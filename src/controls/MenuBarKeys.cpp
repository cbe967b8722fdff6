// SPDX-FileCopyrightText: 2026 Lifespan developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "MenuBarKeys.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QMenuBar>
#include <QShortcut>

namespace controls {

namespace {

// Qt's keyboard mode of a menu bar (the highlighted item, Enter, Space,
// Escape back to the control that had the focus) can be entered only by
// Alt: the bar watches its window for Alt's shortcut check and takes the
// Alt release that follows as the switch, on or off. F10 hands it the same
// pair, so both keys lead to one and the same mode, and each leaves it
// when the other entered it.
void toggleKeyboardMode(QMenuBar *bar)
{
    QWidget *window = bar->window();
    // A key event for a modifier key reports that modifier flipped: built
    // without modifiers, the check reads as Alt pressed alone, which is
    // what the bar waits for.
    QKeyEvent check(QEvent::ShortcutOverride, Qt::Key_Alt, Qt::NoModifier);
    QCoreApplication::sendEvent(window, &check);
    QKeyEvent release(QEvent::KeyRelease, Qt::Key_Alt, Qt::NoModifier);
    QCoreApplication::sendEvent(window, &release);
}

} // namespace

QShortcut *selectOnF10(QMenuBar *bar)
{
    // A shortcut acts on the key press itself, before the press is handed
    // to the focused control. With a screen reader listening, Qt hands
    // every key to the accessibility registry first and delivers a copy
    // of it only on the answer. Alt alone switches the bar on at its
    // release; released before the answer came, its late copies follow
    // and switch the bar off again at once. F10 does not wait.
    auto *f10 = new QShortcut(QKeySequence(Qt::Key_F10), bar);
    f10->setContext(Qt::WindowShortcut);
    QObject::connect(f10, &QShortcut::activated, bar, [bar] { toggleKeyboardMode(bar); });
    return f10;
}

} // namespace controls
