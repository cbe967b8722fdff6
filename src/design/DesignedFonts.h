// SPDX-FileCopyrightText: 2026 Lifespan developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The fonts a design gives its widgets: heights in pixels, and where the
// desktop lacks a designed face, the installed face of the same metrics.
#pragma once

#include <QObject>
#include <QStringList>

class QEvent;
class QWidget;

namespace design {

// While one lives (around setupUi), every widget that carries the design's
// "fontHeight" property takes its pixel size, and the installed face of the
// same metrics where the desktop lacks the designed one, the moment the
// design sets that property, before its text is set: text laid out and
// measured in the inherited font would be done again, and a face loaded
// for nothing. This is the one place the designed fonts are given.
class DesignedFontsOnSetup : public QObject
{
public:
    DesignedFontsOnSetup();
    ~DesignedFontsOnSetup() override;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void applyDesignedFont(QWidget *widget);
    QString faceFor(const QString &family);

    // The face found for each designed face, looked up once per window.
    QStringList m_faces;
};

} // namespace design
