// SPDX-FileCopyrightText: 2026 Lifespan developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "CanvasScrollArea.h"

namespace controls {

CanvasScrollArea::CanvasScrollArea(QWidget *parent)
    : QScrollArea(parent)
{
}

QSize CanvasScrollArea::sizeHint() const
{
    if (!widget() || widgetResizable())
        return QScrollArea::sizeHint();
    const int frame = 2 * frameWidth();
    return widget()->size() + QSize(frame, frame);
}

} // namespace controls
