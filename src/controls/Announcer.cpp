// SPDX-FileCopyrightText: 2026 Lifespan developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Announcer.h"

#include "PlatformAnnouncer.h"

#include <QAccessible>
#include <QMetaObject>

namespace controls {

Announcer::Announcer(const QString &activity, QWidget *parent)
    : QWidget(parent), m_activity(activity)
{
    setFocusPolicy(Qt::NoFocus);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setGeometry(0, 0, 0, 0);
    hide();
}

void Announcer::announce(const QString &message)
{
    m_message = message;
    // Several changes within one event are announced once, with the last.
    if (m_pending)
        return;
    m_pending = true;
    QMetaObject::invokeMethod(this, &Announcer::present, Qt::QueuedConnection);
}

void Announcer::present()
{
    m_pending = false;
    hide();
#if QT_CONFIG(accessibility)
    QAccessibleEvent renamed(this, QAccessible::NameChanged);
    QAccessible::updateAccessibility(&renamed);
#endif
    show();
    announceThroughPlatform(*this, m_message, m_activity);
}

} // namespace controls
