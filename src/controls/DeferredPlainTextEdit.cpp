// SPDX-FileCopyrightText: 2026 Lifespan developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "DeferredPlainTextEdit.h"

#include <QEvent>

#include <utility>

namespace controls {

DeferredPlainTextEdit::DeferredPlainTextEdit(QWidget *parent)
    : QPlainTextEdit(parent)
{
}

void DeferredPlainTextEdit::setText(const QString &text)
{
    if (m_shown)
        setPlainText(text);
    else
        m_text = text;
}

QString DeferredPlainTextEdit::text() const
{
    return m_shown ? toPlainText() : m_text;
}

void DeferredPlainTextEdit::changeEvent(QEvent *event)
{
    // QPlainTextEdit lays its document out again in a new font; before the
    // first showing there is nothing to lay out, and the font is handed to
    // the document then.
    if (!m_shown && event->type() == QEvent::FontChange) {
        QAbstractScrollArea::changeEvent(event);
        return;
    }
    QPlainTextEdit::changeEvent(event);
}

void DeferredPlainTextEdit::showEvent(QShowEvent *event)
{
    if (!m_shown) {
        m_shown = true;
        document()->setDefaultFont(font());
        setPlainText(std::exchange(m_text, QString()));
    }
    QPlainTextEdit::showEvent(event);
}

} // namespace controls
