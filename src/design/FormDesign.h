// SPDX-FileCopyrightText: 2026 Lifespan developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Makes a window built from a .ui design match the designed layout. The
// steps live beside it: DesignedFonts (pixel font heights and the faces of
// the same metrics, given while setupUi runs), then, strung together here,
// ScreenScaling (the screen's text size) and WindowPlacement (the outer size
// on the monitor's work area).
#pragma once

class QWidget;

namespace design {

// Everything a window built from a design needs after setupUi, whose
// fonts DesignedFontsOnSetup has given as it ran: scaling to the screen,
// labels sized to their texts, and its designed place and outer size (from the "outerGeometry"
// property, frame included).
void setUp(QWidget *form, QWidget *canvas);

} // namespace design
