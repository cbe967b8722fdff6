// SPDX-FileCopyrightText: 2026 Lifespan developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "WrapCheckBox.h"

#include <QStyleOptionButton>
#include <QStyleOptionFocusRect>
#include <QStylePainter>

namespace controls {

WrapCheckBox::WrapCheckBox(QWidget *parent)
    : QCheckBox(parent)
{
}

void WrapCheckBox::setWordWrap(bool on)
{
    if (m_wordWrap == on)
        return;
    m_wordWrap = on;
    update();
}

void WrapCheckBox::paintEvent(QPaintEvent *event)
{
    if (!m_wordWrap) {
        QCheckBox::paintEvent(event);
        return;
    }

    // The style lays out a check box for one line of text only, so draw the
    // indicator through the style and the caption ourselves, wrapped and
    // centred vertically as a native multi-line check box does.
    QStylePainter painter(this);
    QStyleOptionButton option;
    initStyleOption(&option);
    const QString caption = option.text;
    option.text.clear();

    QStyleOptionButton indicator = option;
    indicator.rect = style()->subElementRect(QStyle::SE_CheckBoxIndicator, &option, this);
    painter.drawPrimitive(QStyle::PE_IndicatorCheckBox, indicator);

    const QRect textArea = style()->subElementRect(QStyle::SE_CheckBoxContents, &option, this);
    const int flags = Qt::AlignLeft | Qt::AlignVCenter | Qt::TextWordWrap;
    style()->drawItemText(&painter, textArea, flags, option.palette, isEnabled(), caption,
                          QPalette::WindowText);

    if (hasFocus()) {
        QStyleOptionFocusRect focus;
        focus.initFrom(this);
        focus.rect = painter.fontMetrics().boundingRect(textArea, flags, caption).adjusted(-1, 0, 1, 0);
        painter.drawPrimitive(QStyle::PE_FrameFocusRect, focus);
    }
}

bool WrapCheckBox::hitButton(const QPoint &pos) const
{
    return rect().contains(pos);
}

void WrapCheckBox::nextCheckState()
{
    // A click that was started while the box was available (a screen
    // reader's press clicks a moment later) lands on a greyed box when
    // another member of its group was ticked meanwhile: it changes nothing.
    if (isEnabled())
        QCheckBox::nextCheckState();
}

} // namespace controls
