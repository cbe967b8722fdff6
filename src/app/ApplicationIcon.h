#pragma once

#include <QIcon>

// The program's icon for its main window: the hourglass of
// resources/lifespan.xpm at its own 32x32 pixels.
QIcon applicationIcon();
