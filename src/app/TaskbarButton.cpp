// SPDX-FileCopyrightText: 2026 Lifespan developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "TaskbarButton.h"

// Elsewhere the desktop entry names the program and gives its icon: the
// windows keep their own buttons. Only Windows passes a program a show
// command, so nothing here is ever asked for a minimised start.

TaskbarButton::TaskbarButton(const QString &) {}
TaskbarButton::~TaskbarButton() = default;
void TaskbarButton::own(QWidget &) {}
void TaskbarButton::showMinimisedWithoutActivation(QWidget &) {}
