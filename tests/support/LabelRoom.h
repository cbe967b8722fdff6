// SPDX-FileCopyrightText: 2026 Lifespan developers
// SPDX-License-Identifier: GPL-3.0-or-later

// How far a label that sizes itself to its text may come out from its
// designed size, as measured with the faces the suites run with. Hinted as
// Windows hints, the widest heading is 3 % wider than designed; on Linux,
// in the face's own advances, no label is wider.
// The faces' lines are higher than the design's: 16 pixels where it had 13,
// at most 25 % more.
#pragma once

#include <QSize>
#include <QString>
#include <QSysInfo>

// The system decides, not the platform plug-in: offscreen on Windows draws
// with Windows' own font engine.
inline int labelWidthPercent()
{
    return QSysInfo::productType() == u"windows" ? 103 : 100;
}
constexpr int labelHeightPercent = 125;

// Empty when size is within the room of designed, else what is wrong.
inline QString labelRoomFault(const QSize &size, const QSize &designed)
{
    if (size.width() * 100 > designed.width() * labelWidthPercent())
        return QStringLiteral("%1 pixels wide against the designed %2").arg(size.width()).arg(designed.width());
    if (size.height() * 100 > designed.height() * labelHeightPercent)
        return QStringLiteral("%1 pixels high against the designed %2").arg(size.height()).arg(designed.height());
    return {};
}
