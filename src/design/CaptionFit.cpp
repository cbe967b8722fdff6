// SPDX-FileCopyrightText: 2026 Lifespan developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "CaptionFit.h"

#include <QAbstractButton>
#include <QFontInfo>
#include <QFontMetrics>
#include <QStyle>
#include <QStyleOptionButton>

namespace design {

// Measures the caption of each checkable button lying directly on a canvas against the room it
// has, and logs under lifespan.layout a warning where it is cut, a debug line where it fits. It
// changes no widget, so its figures hold only for the texts, fonts and sizes set before the call.
Q_LOGGING_CATEGORY(layoutLog, "lifespan.layout")

void reportCaptionFit(const QWidget *canvas)
{
    // With warnings off nothing is measured, so the debug lines stay silent too.
    if (!layoutLog().isWarningEnabled())
        return;
    for (const QAbstractButton *box : canvas->findChildren<QAbstractButton *>(Qt::FindDirectChildrenOnly)) {
        if (!box->isCheckable() || box->text().isEmpty())
            continue;
        QStyleOptionButton option;
        option.initFrom(box);
        option.text = box->text();
        // The style's contents rectangle leaves out the indicator.
        const QRect room = box->style()->subElementRect(QStyle::SE_CheckBoxContents, &option, box);
        const QFontMetrics metrics(box->font());
        // A caption that wraps grows downwards; one that does not, sideways.
        const bool wraps = box->property("wordWrap").toBool();
        // Lines break at the room's width; its height does not limit the result.
        const int needed = wraps ? metrics.boundingRect(room, Qt::TextWordWrap, box->text()).height()
                                 : metrics.horizontalAdvance(box->text());
        const int available = wraps ? box->height() : room.width();
        const char *dimension = wraps ? "high" : "wide";
        const QFontInfo face(box->font());
        // An exact fit passes: 330 of 330 pixels is fine, 331 is cut.
        if (needed > available) {
            qCWarning(layoutLog, "%s: its caption is cut: it needs %d pixels %s, the box has %d (%s, %d px)",
                      qPrintable(box->objectName()), needed, dimension, available,
                      qPrintable(face.family()), face.pixelSize());
        } else {
            qCDebug(layoutLog, "%s: fits: needs %d pixels %s of %d (%s, %d px)",
                    qPrintable(box->objectName()), needed, dimension, available,
                    qPrintable(face.family()), face.pixelSize());
        }
    }
}

} // namespace design
