// SPDX-FileCopyrightText: 2026 Lifespan developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "DeferredPlainTextEdit.h"

#include <QMetaProperty>

namespace controls {

DeferredPlainTextEdit::DeferredPlainTextEdit(QWidget *parent)
    : QWidget(parent)
{
    // Until the editor is made, the box holds the focus the window gives it.
    setFocusPolicy(Qt::StrongFocus);
}

void DeferredPlainTextEdit::makeEditor()
{
    m_editor = new QPlainTextEdit(this);
    for (const QByteArray &name : dynamicPropertyNames()) {
        if (m_editor->metaObject()->indexOfProperty(name.constData()) >= 0)
            m_editor->setProperty(name.constData(), property(name.constData()));
    }
    if (testAttribute(Qt::WA_SetCursor))
        m_editor->viewport()->setCursor(cursor());
    m_editor->setGeometry(rect());
    // A new widget comes last in its window's tab order: the editor takes
    // the box's place there, and the focus the window holds for the box.
    QWidget::setTabOrder(this, m_editor);
    const bool focused = window()->focusWidget() == this;
    setFocusProxy(m_editor);
    m_editor->show();
    if (focused)
        m_editor->setFocus(Qt::OtherFocusReason);
}

void DeferredPlainTextEdit::showEvent(QShowEvent *event)
{
    if (!m_editor)
        makeEditor();
    QWidget::showEvent(event);
}

void DeferredPlainTextEdit::resizeEvent(QResizeEvent *event)
{
    if (m_editor)
        m_editor->setGeometry(rect());
    QWidget::resizeEvent(event);
}

} // namespace controls
