// SPDX-FileCopyrightText: 2026 Lifespan developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Where a window goes and how large its frame is: on the monitor it is
// meant for, inside that monitor's work area.
#pragma once

#include <QSize>

class QPoint;
class QRect;
class QScreen;
class QWidget;

namespace design {

// Gives a top-level window the designed outer size, frame included, once
// the platform knows the frame (after the first exposure). At that and every
// later showing the frame is then made just small enough, and moved just
// enough, to lie wholly inside the work area of its monitor (the screen
// without taskbars and panels); the canvas keeps its size and the scroll
// bars show the rest. Where the desktop places windows, only the size is
// limited.
void keepOuterSize(QWidget *window, QSize outer);

// Whether the program's own move() places its windows: false on Wayland,
// where the compositor places them, move() is ignored and a window's
// position reads 0, 0.
bool programPlacesWindows();

// The monitor a window lies on: the one it overlaps most, or the nearest.
QScreen *screenOf(const QRect &frame);

// Where a window on the monitor "own" goes on the monitor "target": the same
// offset from the target's top-left corner, then pulled left and up so that
// it does not pass the target's right and bottom edges. A window already on
// the target stays where it is.
QPoint placeOnMonitor(const QRect &frame, const QRect &own, const QRect &target);

} // namespace design
