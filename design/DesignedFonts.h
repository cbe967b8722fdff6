// The fonts a design gives its widgets: heights in pixels, and where the
// desktop lacks a designed face, the installed face of the same metrics.
#pragma once

#include <QObject>

class QEvent;
class QWidget;

namespace formdesign {

// Gives every widget under (and including) root that carries the design's
// "fontHeight" property its pixel size, and the installed face of the same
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

} // namespace formdesign
