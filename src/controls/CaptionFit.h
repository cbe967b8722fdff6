// SPDX-FileCopyrightText: 2026 Lifespan developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Whether every check box of a window shows its whole caption in the face
// it got. A face of other metrics than the design's (a system without the
// faces the program asks for) cuts a statement off at its box's edge; the
// program says so rather than leave it to be noticed.
#pragma once

#include <QLoggingCategory>

class QWidget;

namespace controls {

// "lifespan.layout": a warning for each caption that does not fit, on by
// default; with its debug level on (QT_LOGGING_RULES=lifespan.layout.debug=true)
// a line for every check box: the room its caption needs against the room
// it has, and the face it is drawn in.
Q_DECLARE_LOGGING_CATEGORY(layoutLog)

// Checks and reports each check box among the children of parent.
void reportCaptionFit(const QWidget *parent);

// The same, once, when parent has been painted for the first time: the
// report measures every caption again, and the window should not wait for
// it before it is drawn.
void reportCaptionFitOncePainted(QWidget *parent);

} // namespace controls
