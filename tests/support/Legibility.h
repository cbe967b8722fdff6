// SPDX-FileCopyrightText: 2026 Lifespan developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Whether a text colour reads on its background, by the program's own WCAG 2
// contrast (tst_contrast holds it to published reference pairs), and what
// still counts as a link's blue.
#pragma once

#include "Contrast.h"

#include <QColor>
#include <QString>

inline double contrastOf(const QColor &text, const QColor &background)
{
    return controls::contrastRatio(text, background);
}

// "(r, g, b) on (r, g, b): N.NN:1", for failure messages and measurements.
inline QString describe(const QColor &text, const QColor &background)
{
    return QStringLiteral("(%1, %2, %3) on (%4, %5, %6): %7:1")
        .arg(text.red()).arg(text.green()).arg(text.blue())
        .arg(background.red()).arg(background.green()).arg(background.blue())
        .arg(contrastOf(text, background), 0, 'f', 2);
}

// Its hue is blue and it is not a grey.
inline bool blueish(const QColor &colour)
{
    return colour.hsvHue() >= 190 && colour.hsvHue() <= 250 && colour.hsvSaturation() >= 64;
}
