// SPDX-FileCopyrightText: 2026 Lifespan developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Scaling a designed window to the screen's text size.
#pragma once

class QWidget;

namespace design {

// Scales the window in two steps: the form's font to the screen's dpi, then
// the canvas and every control on it by how much taller that font's text is
// than the designed text. The designed text height is that of the form's
// font as designed, measured on this desktop: the same face measures
// differently here than on the desktop the layout was drawn on, so an
// absolute height would rescale even at 96 dpi.
void scaleToScreen(QWidget *form, QWidget *canvas, double dpi);

} // namespace design
