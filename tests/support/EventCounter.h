// SPDX-FileCopyrightText: 2026 Lifespan developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Counts the events of some types that reach a watched object (an object of
// the program, or the application to see every object's). A match function,
// where given, picks which of them count (one key of all key presses). The
// counter only watches: every event goes on to its receiver.
#pragma once

#include <QEvent>
#include <QList>
#include <QObject>
#include <QPointer>

#include <functional>
#include <utility>

class EventCounter : public QObject
{
public:
    using Match = std::function<bool(const QEvent *)>;

    EventCounter(QObject *watched, QList<QEvent::Type> types, Match match = {})
        : m_watched(watched), m_types(std::move(types)), m_counts(m_types.size(), 0),
          m_match(std::move(match))
    {
        watched->installEventFilter(this);
    }

    ~EventCounter() override
    {
        if (m_watched)
            m_watched->removeEventFilter(this);
    }

    // The events of every watched type, or of one.
    int count() const
    {
        int all = 0;
        for (int n : m_counts)
            all += n;
        return all;
    }
    int count(QEvent::Type type) const
    {
        const qsizetype at = m_types.indexOf(type);
        return at < 0 ? 0 : m_counts[at];
    }

    void reset() { m_counts.fill(0); }

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        const qsizetype at = m_types.indexOf(event->type());
        if (at >= 0 && (!m_match || m_match(event)))
            ++m_counts[at];
        return false;
    }

private:
    QPointer<QObject> m_watched;
    QList<QEvent::Type> m_types;
    QList<int> m_counts;
    Match m_match;
};
