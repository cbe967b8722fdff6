// SPDX-FileCopyrightText: 2026 Lifespan developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "CaptionFit.h"

#include "WrapCheckBox.h"

#include <QEvent>
#include <QFontInfo>
#include <QTimer>

namespace controls {

Q_LOGGING_CATEGORY(layoutLog, "lifespan.layout", QtWarningMsg)

namespace {

// Waits for the first paint of the widget it belongs to, then has the
// report made as soon as that paint has reached the screen, and goes.
class ReportOncePainted : public QObject
{
public:
    explicit ReportOncePainted(QWidget *parent)
        : QObject(parent)
    {
        parent->installEventFilter(this);
    }

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Paint) {
            watched->removeEventFilter(this);
            // Queued: it runs when the paint and its flush are over.
            QTimer::singleShot(0, this, [this] {
                reportCaptionFit(static_cast<QWidget *>(parent()));
                deleteLater();
            });
        }
        return false;
    }
};

} // namespace

void reportCaptionFitOncePainted(QWidget *parent)
{
    if (layoutLog().isWarningEnabled())
        new ReportOncePainted(parent);
}

void reportCaptionFit(const QWidget *parent)
{
    if (!layoutLog().isWarningEnabled())
        return;
    for (const WrapCheckBox *box : parent->findChildren<WrapCheckBox *>(Qt::FindDirectChildrenOnly)) {
        const WrapCheckBox::CaptionRoom room = box->captionRoom();
        const QFontInfo face(box->font());
        const QString needed = box->wordWrap()
            ? QStringLiteral("%1x%2 pixels (%3 lines)").arg(room.needed.width()).arg(room.needed.height()).arg(room.lines)
            : QStringLiteral("%1 pixels wide").arg(room.needed.width());
        const QString available = box->wordWrap()
            ? QStringLiteral("%1x%2").arg(room.available.width()).arg(room.available.height())
            : QString::number(room.available.width());
        if (!room.fits()) {
            qCWarning(layoutLog, "%s: its caption is cut: it needs %s, the box has %s (%s, %d px)",
                      qPrintable(box->objectName()), qPrintable(needed), qPrintable(available),
                      qPrintable(face.family()), face.pixelSize());
        } else {
            qCDebug(layoutLog, "%s: fits: needs %s of %s (%s, %d px)", qPrintable(box->objectName()),
                    qPrintable(needed), qPrintable(available), qPrintable(face.family()), face.pixelSize());
        }
    }
}

} // namespace controls
