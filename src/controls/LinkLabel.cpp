// SPDX-FileCopyrightText: 2026 Lifespan developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "LinkLabel.h"

#include "Contrast.h"
#include "DesktopOpener.h"

#include <QMouseEvent>

namespace controls {

namespace {

// The designed font colour, clBlue.
const QColor designedBlue(0, 0, 255);

} // namespace

TLinkLabel::TLinkLabel(QWidget *owner)
    : QLabel(owner)
{
    // Underline only, on the face and size the owner gives.
    QFont own = font();
    own.setBold(false);
    own.setItalic(false);
    own.setStrikeOut(false);
    own.setUnderline(true);
    setFont(own);

    // Where clBlue cannot be read, a readable colour stands in for it
    // (showReadableColour).
    QPalette blue = palette();
    blue.setColor(QPalette::WindowText, designedBlue);
    setPalette(blue);

    setCursor(Qt::PointingHandCursor);
    setTextFormat(Qt::PlainText);
    setCaption(QString());
}

void TLinkLabel::setLinkType(tLinkType type)
{
    m_linkType = type;
}

void TLinkLabel::setHyperLink(const QString &link)
{
    m_hyperLink = link;
    if (text().isEmpty())
        setCaption(m_hyperLink);
}

void TLinkLabel::setCaption(const QString &caption)
{
    setText(caption);
    adjustSize();
}

QString TLinkLabel::prefix(tLinkType type)
{
    switch (type) {
    case ltfile: return QStringLiteral("file://");
    case ltftp: return QStringLiteral("ftp://");
    case ltgopher: return QStringLiteral("gopher://");
    case lthttp: return QStringLiteral("http://");
    case lthttps: return QStringLiteral("https://");
    case ltmailto: return QStringLiteral("mailto:");
    case ltnews: return QStringLiteral("news:");
    case lttelnet: return QStringLiteral("telnet:");
    case ltwais: return QStringLiteral("wais:");
    }
    return QString();
}

QString TLinkLabel::address() const
{
    return prefix(m_linkType) + m_hyperLink;
}

void TLinkLabel::mousePressEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton) {
        QLabel::mousePressEvent(event);
        return;
    }
    // The press is the whole action: it is not passed on, so it starts no
    // click and no drag. Whether the desktop opened anything is not shown.
    openAddress(address());
    event->accept();
}

void TLinkLabel::mouseDoubleClickEvent(QMouseEvent *event)
{
    // The second press of a double click gets the label's ordinary handling;
    // the base class would route it to mousePressEvent and open again.
    QLabel::mousePressEvent(event);
}

void TLinkLabel::showReadableColour()
{
    // The label draws no background of its own: its palette's Window and
    // Link are the window's (or the application's), inherited, and only its
    // text colour is its own. So a later change of either palette comes back
    // here, and the choice depends on that background and link colour alone.
    QPalette own = palette();
    for (const auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        own.setColor(group, QPalette::WindowText,
                     readableColour(designedBlue, own.color(group, QPalette::Window),
                                    own.color(group, QPalette::Link)));
    }
    // Setting it comes back here once, and then nothing is left to change.
    if (own != palette())
        setPalette(own);
}

void TLinkLabel::changeEvent(QEvent *event)
{
    QLabel::changeEvent(event);
    if (event->type() == QEvent::PaletteChange) {
        showReadableColour();
        return;
    }
    if (event->type() != QEvent::FontChange)
        return;
    // A font given to the label, by this constructor or by a design, is its
    // own from then on: every attribute is marked as set, so no later change
    // of the window's font reaches it (a font naming only some attributes
    // would keep taking the others from the window). Setting it again comes
    // back here once, with everything already marked.
    if (font().resolveMask() != QFont::AllPropertiesResolved) {
        QFont own = font();
        own.setResolveMask(QFont::AllPropertiesResolved);
        setFont(own);
        return;
    }
    // An empty caption's size is the same in every font, and measuring it
    // would load the face for nothing: a design sets the font, and then its
    // height, before the caption.
    if (!text().isEmpty())
        adjustSize();
}

} // namespace controls
