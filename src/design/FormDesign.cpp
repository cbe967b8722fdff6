// SPDX-FileCopyrightText: 2026 Lifespan developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "FormDesign.h"

#include "ScreenScaling.h"
#include "WindowPlacement.h"

#include <QRect>
#include <QScreen>
#include <QVariant>
#include <QWidget>

namespace design {

void setUp(QWidget *form, QWidget *canvas)
{
    const QScreen *screen = form->screen();
    scaleToScreen(form, canvas, screen ? screen->logicalDotsPerInchY() : 96.0);

    const QRect outer = form->property("outerGeometry").toRect();
    if (outer.isValid()) {
        if (programPlacesWindows())
            form->move(outer.topLeft());
        keepOuterSize(form, outer.size());
    }
}

} // namespace design
