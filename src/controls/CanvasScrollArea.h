// SPDX-FileCopyrightText: 2026 Lifespan developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QScrollArea>

namespace controls {

// The scroll area a window's fixed-size canvas sits in. Its size hint is the
// canvas and the frame, all of it worth showing. QScrollArea's own hint caps
// that at 36 by 24 lines of its font: the window's face would be loaded at
// the window's size only to measure a line that nothing draws.
class CanvasScrollArea : public QScrollArea
{
    Q_OBJECT

public:
    explicit CanvasScrollArea(QWidget *parent = nullptr);

    QSize sizeHint() const override;
};

} // namespace controls
