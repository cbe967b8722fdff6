// SPDX-FileCopyrightText: 2026 Lifespan developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ScreenScaling.h"

#include <QFont>
#include <QFontMetrics>
#include <QRect>
#include <QWidget>

#include <cmath>

namespace design {

namespace {

int mulDiv(double value, int numerator, int denominator)
{
    return static_cast<int>(std::lround(value * numerator / denominator));
}

// The form font's pixel size after the screen's first scaling step:
// designed pixels times dpi over 96, rounded to the nearest whole number.
int fontPixelsForDpi(int designedPixels, double dpi)
{
    return static_cast<int>(std::lround(designedPixels * dpi / 96.0));
}

// A font size in whole points, scaled by numerator/denominator and rounded,
// given back in pixels; points are taken at the screen's dpi.
int scaledFontPixels(int pixels, int numerator, int denominator, double dpi)
{
    const int points = static_cast<int>(std::lround(pixels * 72.0 / dpi));
    const int scaledPoints = mulDiv(points, numerator, denominator);
    return static_cast<int>(std::lround(scaledPoints * dpi / 72.0));
}

} // namespace

void scaleToScreen(QWidget *form, QWidget *canvas, double dpi)
{
    const QFont designed = form->font();
    QFont screenFont = designed;
    if (std::lround(dpi) != 96 && designed.pixelSize() > 0)
        screenFont.setPixelSize(fontPixelsForDpi(designed.pixelSize(), dpi));
    form->setFont(screenFont);
    // The same font measures the same: no face is loaded only to find that.
    if (screenFont == designed)
        return;

    const int measured = QFontMetrics(screenFont).height();
    const int reference = QFontMetrics(designed).height();
    if (measured == reference)
        return;

    auto scaleRect = [&](const QRect &r) {
        const int left = mulDiv(r.left(), measured, reference);
        const int top = mulDiv(r.top(), measured, reference);
        const int right = mulDiv(r.left() + r.width(), measured, reference);
        const int bottom = mulDiv(r.top() + r.height(), measured, reference);
        return QRect(left, top, right - left, bottom - top);
    };

    canvas->setFixedSize(scaleRect(QRect(QPoint(), canvas->size())).size());
    for (QWidget *control : canvas->findChildren<QWidget *>(Qt::FindDirectChildrenOnly)) {
        control->setGeometry(scaleRect(control->geometry()));
        QFont font = control->font();
        if (font.pixelSize() > 0) {
            font.setPixelSize(scaledFontPixels(font.pixelSize(), measured, reference, dpi));
            control->setFont(font);
        }
    }
}

} // namespace design
