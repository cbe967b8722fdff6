// SPDX-FileCopyrightText: 2026 Lifespan developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "WrapCheckBox.h"

#include <QFontMetrics>
#include <QStyleOptionButton>
#include <QStyleOptionFocusRect>
#include <QStylePainter>
#include <QTextLayout>
#include <QtMath>

#include <algorithm>

namespace controls {

namespace {

// A wrapped caption's lines, laid out within a width and placed so that
// their ink stands centred in a rectangle, as a native multi-line check
// box centres its text.
//
// The lines are set solid, one font size apart, as the design's box
// heights want them: two lines in 25 pixels, three in 41. A face's own line
// spacing counts the room its tallest accents need (16 pixels at 12 for
// Roboto Condensed), which would push a two-line caption out of its box;
// the captions' own letters reach less far above and below their line, and
// lines set solid still do not touch.
class WrappedCaption
{
public:
    WrappedCaption(const QString &caption, const QFont &font, int width)
        : m_layout(caption, font)
    {
        const QFontMetrics metrics(font);
        const int pitch = font.pixelSize() > 0 ? std::min(font.pixelSize(), metrics.lineSpacing())
                                               : metrics.lineSpacing();
        QTextOption option(Qt::AlignLeft);
        option.setWrapMode(QTextOption::WordWrap);
        m_layout.setTextOption(option);
        m_layout.beginLayout();
        int lines = 0;
        qreal widest = 0;
        for (QTextLine line = m_layout.createLine(); line.isValid(); line = m_layout.createLine()) {
            line.setLineWidth(width);
            line.setPosition(QPointF(0, lines * pitch));
            widest = std::max(widest, line.naturalTextWidth());
            ++lines;
        }
        m_layout.endLayout();
        // The ink of the caption's own letters, from above its first
        // baseline to below its last.
        const QRect letters = metrics.tightBoundingRect(caption);
        m_ink = QRect(0, metrics.ascent() + letters.top(), qCeil(widest),
                      (std::max(lines, 1) - 1) * pitch + letters.height());
    }

    // The widest line, and the height of the lines' ink.
    QSize inkSize() const { return m_ink.size(); }
    int lineCount() const { return m_layout.lineCount(); }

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
    keepFacesOwnAdvances();
}

// The box's width is fixed, and its caption must fit it as the face's own
// advances lay it out. Hinted as Windows' GDI hints, each letter's advance
// is rounded to whole pixels, and a caption comes out some 5 % wider: the
// widest statement no longer fits. Hinted vertically only, as Linux
// desktops hint by default, the letters keep their advances (on Windows
// through DirectWrite) and stay as sharp.
void WrapCheckBox::keepFacesOwnAdvances()
{
    if (font().hintingPreference() == QFont::PreferVerticalHinting)
        return;
    QFont own = font();
    own.setHintingPreference(QFont::PreferVerticalHinting);
    setFont(own);
}

void WrapCheckBox::changeEvent(QEvent *event)
{
    QCheckBox::changeEvent(event);
    // A design's font replaces the box's own: once more, then settled.
    if (event->type() == QEvent::FontChange)
        keepFacesOwnAdvances();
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
    if (m_wordWrap) {
        const WrappedCaption caption(text(), font(), area.width());
        return {caption.inkSize(), QSize(area.width(), height()), caption.lineCount()};
    }
    return {QSize(fontMetrics().horizontalAdvance(text()), 0), QSize(area.width(), height())};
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
    const WrappedCaption caption(text(), font(), area.width());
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
