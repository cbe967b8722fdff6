// SPDX-FileCopyrightText: 2026 Lifespan developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Contrast.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace controls {

namespace {

// The fifth root of a value in (0, 1], by Newton's method from above, which
// comes down on the root without overshooting it.
constexpr double fifthRoot(double value)
{
    double root = 1.0;
    for (;;) {
        const double fourth = root * root * root * root;
        const double next = root - (fourth * root - value) / (5.0 * fourth);
        if (next >= root)
            return root;
        root = next;
    }
}

// A channel's linear light, ((v + 0.055) / 1.055) to the power 2.4 above the
// toe, worked out by the compiler for each of the 256 values a channel takes:
// the power is the square's fifth root times the square. The maths library's
// pow would map its code and tables into every start for this one check.
constexpr std::array<double, 256> LinearChannels = [] {
    std::array<double, 256> linear{};
    for (int channel = 0; channel < 256; ++channel) {
        const double value = channel / 255.0;
        const double base = (value + 0.055) / 1.055;
        const double square = base * base;
        linear[channel] = value <= 0.03928 ? value / 12.92 : square * fifthRoot(square);
    }
    return linear;
}();

double linear(int channel)
{
    return LinearChannels[static_cast<std::size_t>(channel)];
}

QColor mixed(const QColor &from, const QColor &to, double share)
{
    const auto channel = [share](int a, int b) { return int(std::lround(a + (b - a) * share)); };
    return QColor(channel(from.red(), to.red()), channel(from.green(), to.green()),
                  channel(from.blue(), to.blue()));
}

} // namespace

double relativeLuminance(const QColor &colour)
{
    const QColor rgb = colour.toRgb();
    return 0.2126 * linear(rgb.red()) + 0.7152 * linear(rgb.green()) + 0.0722 * linear(rgb.blue());
}

double contrastRatio(const QColor &a, const QColor &b)
{
    const double la = relativeLuminance(a);
    const double lb = relativeLuminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

QColor readableColour(const QColor &designed, const QColor &background, const QColor &link)
{
    if (contrastRatio(designed, background) >= ReadableContrast)
        return designed;
    if (contrastRatio(link, background) >= ReadableContrast)
        return link;
    const QColor white(255, 255, 255);
    const QColor black(0, 0, 0);
    const QColor end = contrastRatio(white, background) >= contrastRatio(black, background) ? white : black;
    constexpr int steps = 32;
    for (int step = 1; step < steps; ++step) {
        const QColor colour = mixed(designed, end, double(step) / steps);
        if (contrastRatio(colour, background) >= ReadableContrast)
            return colour;
    }
    return end;
}

} // namespace controls
