// SPDX-FileCopyrightText: 2026 Lifespan developers
// SPDX-License-Identifier: GPL-3.0-or-later

// A check box whose caption may break into several lines within its width,
// and which, like a native button control, reacts to a click anywhere in
// its rectangle. It stays one check box: one focus stop, one accessible
// object named by its whole caption.
#pragma once

#include <QCheckBox>

namespace controls {

class WrapCheckBox : public QCheckBox
{
    Q_OBJECT
    Q_PROPERTY(bool wordWrap READ wordWrap WRITE setWordWrap)

public:
    explicit WrapCheckBox(QWidget *parent = nullptr);

    bool wordWrap() const { return m_wordWrap; }
    void setWordWrap(bool on);

    // The room the caption takes beside the indicator, against the room it
    // has there: the width of its widest line, and for a wrapped caption
    // the height of its lines' ink (a one-line caption's height is the
    // style's to give, and counts as 0).
    struct CaptionRoom
    {
        QSize needed;
        QSize available;
        int lines = 1;

        bool fits() const
        {
            return needed.width() <= available.width() && needed.height() <= available.height();
        }
    };
    CaptionRoom captionRoom() const;

protected:
    void changeEvent(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    bool hitButton(const QPoint &pos) const override;
    void nextCheckState() override;

private:
    QRect captionArea() const;
    void keepFacesOwnAdvances();

    bool m_wordWrap = false;
};

} // namespace controls
