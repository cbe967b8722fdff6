// SPDX-FileCopyrightText: 2026 Lifespan developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "WindowPlacement.h"

#include <QEvent>
#include <QGuiApplication>
#include <QMargins>
#include <QPointer>
#include <QRect>
#include <QScreen>
#include <QWidget>
#include <QWindow>

#include <algorithm>

namespace design {

namespace {

// The only window manager's frame the program holds as numbers, here and
// nowhere else in it. Where a Wayland compositor draws the frame itself
// (xdg-decoration), it never tells the client the frame's size, so there is
// nothing to measure and a size must be assumed: that of openbox's frame, a
// common X11 window manager's, so the window gets the client area that the
// designed outer size leaves inside that frame. Everywhere else the
// platform's own frame margins are used. The Wayland end-to-end suite
// writes the same numbers down by hand (tests/harness/desktops.py), as the
// suites write down all they expect, so that a change here fails there.
constexpr QMargins AssumedServerFrame{1, 20, 1, 5};

// The frame made just small enough, and moved just enough, to lie wholly
// inside area: unchanged where it already does.
QRect fitInside(const QRect &frame, const QRect &area)
{
    QRect fitted(frame.topLeft(), frame.size().boundedTo(area.size()));
    fitted.moveLeft(std::clamp(fitted.left(), area.left(), area.left() + area.width() - fitted.width()));
    fitted.moveTop(std::clamp(fitted.top(), area.top(), area.top() + area.height() - fitted.height()));
    return fitted;
}

// Watches the window's platform window and, each time the program shows the
// window, once it is exposed (only then does the platform know the frame):
// gives the frame its outer size, the designed one at the first showing and
// the one the user left it at later, and keeps it inside the monitor's work
// area.
class OuterSizeKeeper : public QObject
{
public:
    OuterSizeKeeper(QWidget *window, QSize outer)
        : QObject(window), m_widget(window), m_outer(outer)
    {
        window->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        // A window that comes back from the taskbar is left where it was.
        if (watched == m_widget && event->type() == QEvent::Show && !event->spontaneous()
            && m_widget->windowHandle()) {
            m_handle = m_widget->windowHandle();
            m_handle->installEventFilter(this);
            // Where the program meant the frame to go. A window manager may
            // already have pulled it in before its size is right.
            m_place = m_widget->pos();
        } else if (watched == m_handle && event->type() == QEvent::Expose && m_handle->isExposed()) {
            m_handle->removeEventFilter(this);
            fit();
        }
        return false;
    }

private:
    void fit()
    {
        // A window shown maximised or full screen has the size the desktop
        // gives it; resizing it would take it out of that state.
        if (m_widget->windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen)) {
            m_outer = QSize();
            return;
        }
        QMargins frame = m_handle->frameMargins();
        // No frame of our own on Wayland means the compositor draws one.
        if (frame.isNull() && !programPlacesWindows())
            frame = AssumedServerFrame;
        const QRect current = m_handle->geometry().marginsAdded(frame);
        QRect outer(m_place, m_outer.isValid() ? m_outer : current.size());
        m_outer = QSize();
        // Where the program places its windows, the monitor is the one the
        // window is meant for; elsewhere positions read 0, 0 and only the
        // platform knows it.
        const bool placed = programPlacesWindows();
        const QScreen *screen = placed ? screenOf(outer) : m_handle->screen();
        if (screen) {
            QRect area = screen->availableGeometry();
            // At a scale other than 100 % the frame margins and the work
            // area reach us rounded to whole scaled pixels: a pixel to spare
            // on each edge keeps the frame inside in device pixels.
            if (!area.contains(outer) && screen->devicePixelRatio() != 1.0)
                area.adjust(1, 1, -1, -1);
            outer = fitInside(outer, area);
        }
        m_widget->resize(outer.size().shrunkBy(frame));
        if (placed && outer.topLeft() != current.topLeft())
            m_widget->move(outer.topLeft());
    }

    QPointer<QWidget> m_widget;
    QPointer<QWindow> m_handle;
    QSize m_outer;
    QPoint m_place;
};

} // namespace

void keepOuterSize(QWidget *window, QSize outer)
{
    new OuterSizeKeeper(window, outer);
}

bool programPlacesWindows()
{
    return !QGuiApplication::platformName().startsWith(QLatin1String("wayland"));
}

QScreen *screenOf(const QRect &frame)
{
    QScreen *best = nullptr;
    qint64 bestArea = -1;
    qint64 bestDistance = 0;
    for (QScreen *screen : QGuiApplication::screens()) {
        const QRect overlap = screen->geometry().intersected(frame);
        const qint64 area = overlap.isEmpty() ? 0 : qint64(overlap.width()) * overlap.height();
        const QPoint d = screen->geometry().center() - frame.center();
        const qint64 distance = qint64(d.x()) * d.x() + qint64(d.y()) * d.y();
        if (area > bestArea || (area == bestArea && area == 0 && distance < bestDistance)) {
            best = screen;
            bestArea = area;
            bestDistance = distance;
        }
    }
    return best;
}

QPoint placeOnMonitor(const QRect &frame, const QRect &own, const QRect &target)
{
    if (own == target)
        return frame.topLeft();
    QPoint place = target.topLeft() + (frame.topLeft() - own.topLeft());
    const int rightEdge = target.x() + target.width();
    const int bottomEdge = target.y() + target.height();
    if (place.x() + frame.width() > rightEdge)
        place.setX(rightEdge - frame.width());
    if (place.y() + frame.height() > bottomEdge)
        place.setY(bottomEdge - frame.height());
    return place;
}

} // namespace design
