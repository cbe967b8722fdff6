// Helpers that make a window built from a .ui design match the designed
// layout: pixel font heights, scaling to the screen's text size, and the
// outer (frame included) window size.
#pragma once

#include <QFont>
#include <QObject>
#include <QMargins>
#include <QSize>

class QRect;
class QPoint;
class QScreen;
class QWidget;

namespace formdesign {

// Name of the dynamic property through which a design gives a widget's font
// height in pixels; negative values are the character height without
// internal leading, as a .ui font element can only carry whole points.
inline constexpr char FontHeightProperty[] = "fontHeight";

// Gives every widget under (and including) root that carries the font
// height property its pixel size, and the installed face of the same
// metrics where the desktop lacks the designed one.
void applyDesignedFonts(QWidget *root);

// While one lives (around setupUi), a widget takes its designed font the
// moment the design sets the height property, before its text is set: text
// laid out and measured in the inherited font would be done again, and a
// face loaded for nothing. applyDesignedFonts afterwards changes nothing.
class DesignedFontsOnSetup : public QObject
{
public:
    DesignedFontsOnSetup();
    ~DesignedFontsOnSetup() override;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
};

// The form font's pixel size after the screen's first scaling step:
// designed pixels times dpi over 96, rounded to the nearest whole number.
int fontPixelsForDpi(int designedPixels, double dpi);

// A font size in whole points, scaled by numerator/denominator and rounded,
// given back in pixels; points are taken at the screen's dpi.
int scaledFontPixels(int pixels, int numerator, int denominator, double dpi);

// The window's two scaling steps. The designed text height is that of the
// form's font as designed, measured on this desktop: the same face measures
// differently here than on the desktop the layout was drawn on, so an
// absolute height would rescale even at 96 dpi. Returns true if the
// controls under canvas (and the canvas itself) were scaled.
bool scaleToScreen(QWidget *form, QWidget *canvas, double dpi);

// Everything a window built from a design needs after setupUi: font
// heights, scaling to the screen, and its designed place and outer size
// (from the "outerGeometry" property, frame included).
void setUp(QWidget *form, QWidget *canvas);

// Gives a top-level window the designed outer size, frame included, once
// the platform knows the frame (after the first exposure). At that and every
// later showing the frame is then made just small enough, and moved just
// enough, to lie wholly inside the work area of its monitor (the screen
// without taskbars and panels); the canvas keeps its size and the scroll
// bars show the rest. Where the desktop places windows, only the size is
// limited.
void keepOuterSize(QWidget *window, QSize outer);

// False where the desktop, not the client, places windows (Wayland): there
// move() is ignored and a window's position reads 0, 0.
bool clientPlacesWindows();

// The frame assumed where the compositor draws it and never tells its size:
// that of a common X11 window manager (openbox), so the client area is the
// one the designed outer size leaves there.
inline constexpr QMargins AssumedServerFrame{1, 20, 1, 5};

// The monitor a window lies on: the one it overlaps most, or the nearest.
QScreen *screenOf(const QRect &frame);

// The frame made just small enough, and moved just enough, to lie wholly
// inside area: unchanged where it already does.
QRect fitInside(const QRect &frame, const QRect &area);

// Where a window on the monitor "own" goes on the monitor "target": the same
// offset from the target's top-left corner, then pulled left and up so that
// it does not pass the target's right and bottom edges. A window already on
// the target stays where it is.
QPoint placeOnMonitor(const QRect &frame, const QRect &own, const QRect &target);

} // namespace formdesign
