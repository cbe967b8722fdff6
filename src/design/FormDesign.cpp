// SPDX-FileCopyrightText: 2026 Lifespan developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "FormDesign.h"

#include "ScreenScaling.h"
#include "WindowPlacement.h"

#include <QLabel>
#include <QRect>
#include <QScreen>
#include <QVariant>
#include <QWidget>

namespace design {

namespace {

// A designed label's size is that of its text in the designed face: here
// each takes the size of its text in the face it got, at its scaled size,
// and keeps its designed top-left corner. An empty label keeps its
// designed size until its owner gives it a text.
void sizeLabelsToText(QWidget *canvas)
{
    for (QLabel *label : canvas->findChildren<QLabel *>(Qt::FindDirectChildrenOnly)) {
        if (!label->text().isEmpty())
            label->adjustSize();
    }
}

} // namespace

void setUp(QWidget *form, QWidget *canvas)
{
    const QScreen *screen = form->screen();
    scaleToScreen(form, canvas, screen ? screen->logicalDotsPerInchY() : 96.0);
    sizeLabelsToText(canvas);

    const QRect outer = form->property("outerGeometry").toRect();
    if (outer.isValid()) {
        if (programPlacesWindows())
            form->move(outer.topLeft());
        keepOuterSize(form, outer.size());
    }
}

} // namespace design
