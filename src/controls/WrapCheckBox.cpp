// SPDX-FileCopyrightText: 2026 Lifespan developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "WrapCheckBox.h"

#include <QFontMetrics>
#include <QtMath>
#include <QStyleOptionButton>
#include <QStyleOptionFocusRect>
#include <QStylePainter>
#include <QTextLayout>

#include <algorithm>

namespace controls {

namespace {

// A wrapped caption's lines, laid out within a width and placed so that
// their ink stands centred in a rectangle, as a native multi-line check
// box centres its text.
//
// The lines stand one pixel further apart than the font's size, as the
// designed face's 13-pixel lines at 12 pixels do: the box heights are
// those lines'. A face's own line spacing counts the room its tallest
// accents need (16 pixels at 12 for Roboto Condensed), which would push a
// two-line caption out of its 25-pixel box. Where even the designed
// spacing leaves the ink a pixel too tall for the box, the lines close up
// to the font's size, no further: the captions' letters still do not
// touch there.
class WrappedCaption
{
public:
    WrappedCaption(const QString &caption, const QFont &font, QSize room)
        : m_layout(caption, font)
    {
        const QFontMetrics metrics(font);
        QTextOption option(Qt::AlignLeft);
        option.setWrapMode(QTextOption::WordWrap);
        m_layout.setTextOption(option);
        m_layout.beginLayout();
        QList<QTextLine> lines;
        qreal widest = 0;
        for (QTextLine line = m_layout.createLine(); line.isValid(); line = m_layout.createLine()) {
            line.setLineWidth(room.width());
            widest = std::max(widest, line.naturalTextWidth());
            lines.append(line);
        }
        // The ink of the caption's own letters, from above its first
        // baseline to below its last.
        const QRect letters = metrics.tightBoundingRect(caption);
        const int gaps = std::max<int>(lines.size(), 1) - 1;
        int pitch = metrics.lineSpacing();
        if (font.pixelSize() > 0) {
            pitch = std::min(pitch, font.pixelSize() + 1);
            if (gaps > 0 && gaps * pitch + letters.height() > room.height())
                pitch = std::max(font.pixelSize(), (room.height() - letters.height()) / gaps);
        }
        for (int i = 0; i < lines.size(); ++i)
            lines[i].setPosition(QPointF(0, i * pitch));
        m_layout.endLayout();
        m_ink = QRect(0, metrics.ascent() + letters.top(), qCeil(widest), gaps * pitch + letters.height());
    }

    int inkHeight() const { return m_ink.height(); }

    // Where the lines go for their ink to stand centred in area.
    QPoint origin(const QRect &area) const
    {
        return QPoint(area.left(), area.top() + (area.height() - m_ink.height()) / 2 - m_ink.top());
    }

    QRect inkAt(const QRect &area) const { return m_ink.translated(origin(area)); }

    void draw(QPainter *painter, const QRect &area) const { m_layout.draw(painter, origin(area)); }

private:
    QTextLayout m_layout;
    QRect m_ink;
};

} // namespace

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

QRect WrapCheckBox::captionArea() const
{
    QStyleOptionButton option;
    initStyleOption(&option);
    return style()->subElementRect(QStyle::SE_CheckBoxContents, &option, this);
}

WrapCheckBox::CaptionRoom WrapCheckBox::captionRoom() const
{
    const QRect area = captionArea();
    if (m_wordWrap)
        return {WrappedCaption(text(), font(), QSize(area.width(), height())).inkHeight(), height()};
    return {fontMetrics().horizontalAdvance(text()), area.width()};
}

void WrapCheckBox::paintEvent(QPaintEvent *event)
{
    if (!m_wordWrap) {
        QCheckBox::paintEvent(event);
        return;
    }

    // The style lays out a check box for one line of text only, so draw the
    // indicator through the style and the caption ourselves.
    QStylePainter painter(this);
    QStyleOptionButton option;
    initStyleOption(&option);
    option.text.clear();

    QStyleOptionButton indicator = option;
    indicator.rect = style()->subElementRect(QStyle::SE_CheckBoxIndicator, &option, this);
    painter.drawPrimitive(QStyle::PE_IndicatorCheckBox, indicator);

    const QRect area = style()->subElementRect(QStyle::SE_CheckBoxContents, &option, this);
    const WrappedCaption caption(text(), font(), QSize(area.width(), height()));
    painter.setPen(palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::WindowText));
    caption.draw(&painter, area);

    if (hasFocus()) {
        QStyleOptionFocusRect focus;
        focus.initFrom(this);
        focus.rect = caption.inkAt(area).adjusted(-1, -1, 1, 1) & rect();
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
