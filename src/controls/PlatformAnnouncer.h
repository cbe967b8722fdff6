// SPDX-FileCopyrightText: 2026 Lifespan developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Hands an announcer's message to the platform's screen readers where the
// toolkit's own accessibility events do not reach them. On Linux the
// toolkit serves: a notification shown anew is spoken, and nothing more is
// done here. On Windows the message goes to UI Automation directly
// (PlatformAnnouncer_win.cpp).
#pragma once

class QString;
class QWidget;

namespace controls {

// SOURCE is the announcing control; ACTIVITY names the kind of message, so
// that a reader can group or mute it.
void announceThroughPlatform(const QWidget &source, const QString &message, const QString &activity);

} // namespace controls
