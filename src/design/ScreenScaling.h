// Scaling a designed window to the screen's text size.
#pragma once

class QWidget;

namespace design {

// The window's two scaling steps. The designed text height is that of the
// form's font as designed, measured on this desktop: the same face measures
// differently here than on the desktop the layout was drawn on, so an
// absolute height would rescale even at 96 dpi. Returns true if the
// controls under canvas (and the canvas itself) were scaled.
bool scaleToScreen(QWidget *form, QWidget *canvas, double dpi);

} // namespace design
