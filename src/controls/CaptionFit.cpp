// SPDX-FileCopyrightText: 2026 Lifespan developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "CaptionFit.h"

#include "WrapCheckBox.h"

#include <QFontInfo>

namespace controls {

Q_LOGGING_CATEGORY(layoutLog, "lifespan.layout", QtWarningMsg)

void reportCaptionFit(const QWidget *parent)
{
    if (!layoutLog().isWarningEnabled())
        return;
    for (const WrapCheckBox *box : parent->findChildren<WrapCheckBox *>(Qt::FindDirectChildrenOnly)) {
        const WrapCheckBox::CaptionRoom room = box->captionRoom();
        const char *dimension = box->wordWrap() ? "high" : "wide";
        const QFontInfo face(box->font());
        if (room.needed > room.available) {
            qCWarning(layoutLog, "%s: its caption is cut: it needs %d pixels %s, the box has %d (%s, %d px)",
                      qPrintable(box->objectName()), room.needed, dimension, room.available,
                      qPrintable(face.family()), face.pixelSize());
        } else {
            qCDebug(layoutLog, "%s: fits: needs %d pixels %s of %d (%s, %d px)",
                    qPrintable(box->objectName()), room.needed, dimension, room.available,
                    qPrintable(face.family()), face.pixelSize());
        }
    }
}

} // namespace controls
