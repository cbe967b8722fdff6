// SPDX-FileCopyrightText: 2026 Lifespan developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ApplicationIcon.h"

#include "ApplicationIconPixels.h"

#include <QImage>
#include <QPixmap>

QIcon applicationIcon()
{
    // The pixels are compiled in ready to use (made from the XPM at build
    // time): the frame shows the icon as soon as the window maps, and no
    // image decoder is loaded or run for one small picture.
    const QImage image(reinterpret_cast<const uchar *>(iconpixels::argb), iconpixels::width,
                       iconpixels::height, QImage::Format_ARGB32);
    return QIcon(QPixmap::fromImage(image));
}
