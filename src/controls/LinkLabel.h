// SPDX-FileCopyrightText: 2026 Lifespan developers
// SPDX-License-Identifier: GPL-3.0-or-later

// TLinkLabel: a label that opens an address when the left mouse button goes
// down on it. The address is the prefix of its link type followed by its
// link text, joined without any check.
//
// Its text is clBlue, underlined, wherever blue reads on the window behind
// it (WCAG 2 contrast of 4.5:1, as on the designed light palette). On a
// palette where it does not, a dark one say, the palette's link colour
// stands in if that reads, else the blue mixed toward white or black,
// whichever stands out more from the window, until it reads; a change of the
// palette at run time is followed.
#pragma once

#include <QLabel>

#include <cstdint>

namespace controls {

class TLinkLabel : public QLabel
{
    Q_OBJECT
    Q_PROPERTY(tLinkType LinkType READ linkType WRITE setLinkType)
    Q_PROPERTY(QString HyperLink READ hyperLink WRITE setHyperLink)
    // The caption as a design sets it: it sizes the label (setCaption).
    Q_PROPERTY(QString Caption READ text WRITE setCaption)

public:
    enum tLinkType : std::uint8_t {
        ltfile,
        ltftp,
        ltgopher,
        lthttp,
        lthttps,
        ltmailto,
        ltnews,
        lttelnet,
        ltwais,
    };
    Q_ENUM(tLinkType)

    // The owner becomes the parent, so a label made in code on a window is
    // on that window at once and starts from the window's font.
    explicit TLinkLabel(QWidget *owner = nullptr);

    tLinkType linkType() const { return m_linkType; }
    void setLinkType(tLinkType type);

    QString hyperLink() const { return m_hyperLink; }
    void setHyperLink(const QString &link);

    // Sets the caption and sizes the label to it, as an auto-sized label
    // does. QLabel::setText, which is not virtual, sets the text alone:
    // QLabel sends no event for a new text that the size could follow.
    void setCaption(const QString &caption);

    static QString prefix(tLinkType type);
    QString address() const;

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    void showReadableColour();

    tLinkType m_linkType = lthttp;
    QString m_hyperLink;
};

} // namespace controls

// The label goes by its plain name outside the controls too.
using controls::TLinkLabel;
