// Whether a text colour reads on its background: WCAG 2 contrast, written out
// here apart from the program's own, and what still counts as a link's blue.
#pragma once

#include <QColor>
#include <QString>

#include <algorithm>
#include <cmath>

inline double luminance(const QColor &colour)
{
    const auto linear = [](int channel) {
        const double c = channel / 255.0;
        return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(colour.red()) + 0.7152 * linear(colour.green())
           + 0.0722 * linear(colour.blue());
}

inline double contrastOf(const QColor &a, const QColor &b)
{
    const double la = luminance(a);
    const double lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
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
