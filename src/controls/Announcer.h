// SPDX-FileCopyrightText: 2026 Lifespan developers
// SPDX-License-Identifier: GPL-3.0-or-later

// An invisible control through which a window tells a screen reader what
// changed elsewhere on it: the message is spoken without anything moving,
// appearing or taking the focus on screen. Screen readers on Linux speak a
// notification when it appears, so each message shows the control anew;
// where a platform's readers hear nothing of that, the message also goes to
// them through the platform (PlatformAnnouncer.h).
#pragma once

#include <QWidget>

namespace controls {

class Announcer : public QWidget
{
    Q_OBJECT

public:
    // ACTIVITY names what the messages are about, for readers that group
    // or mute messages by kind.
    explicit Announcer(const QString &activity, QWidget *parent = nullptr);

    QString message() const { return m_message; }

    // Announces the message once control is back in the event loop, so that
    // the change that caused it (a box's new state) is presented first.
    void announce(const QString &message);

private:
    void present();

    QString m_activity;
    QString m_message;
    bool m_pending = false;
};

} // namespace controls
