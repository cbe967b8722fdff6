// SPDX-FileCopyrightText: 2026 Lifespan developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Contrast between a text colour and its background, as WCAG 2 measures it:
// (L1 + 0.05) / (L2 + 0.05) of the two colours' relative luminances, from
// 1:1 (the same colour) to 21:1 (black on white). Text reads at 4.5:1.
#pragma once

#include <QColor>

namespace controls {

inline constexpr double ReadableContrast = 4.5;

double relativeLuminance(const QColor &colour);
double contrastRatio(const QColor &a, const QColor &b);

// The designed colour where it reads on the background; else the link
// colour where that reads; else the designed colour mixed, in steps of 1/32,
// toward whichever of white and black contrasts more with the background,
// until it reads. That end always does (at least 4.58:1), and is the answer
// if no step before it reads.
QColor readableColour(const QColor &designed, const QColor &background, const QColor &link);

} // namespace controls
