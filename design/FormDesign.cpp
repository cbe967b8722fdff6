#include "FormDesign.h"

#include <QCoreApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QPointer>
#include <QScreen>
#include <QWidget>
#include <QWindow>

#include <algorithm>
#include <cmath>

namespace formdesign {

namespace {

int mulDiv(double value, int numerator, int denominator)
{
    return static_cast<int>(std::lround(value * numerator / denominator));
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
        QMargins frame = m_handle->frameMargins();
        // No frame of our own on Wayland means the compositor draws one.
        if (frame.isNull() && !clientPlacesWindows())
            frame = AssumedServerFrame;
        const QRect current = m_handle->geometry().marginsAdded(frame);
        QRect outer(m_place, m_outer.isValid() ? m_outer : current.size());
        m_outer = QSize();
        // Where the client places its windows, the monitor is the one the
        // window is meant for; elsewhere positions read 0, 0 and only the
        // platform knows it.
        const bool placed = clientPlacesWindows()
            && !(m_widget->windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen));
        const QScreen *screen = clientPlacesWindows() ? screenOf(outer) : m_handle->screen();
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

namespace {

// The faces the designs name that a desktop may lack, each with an installed
// face of the same metrics: the statements must fit their boxes. Liberation
// Sans Narrow is the only face at hand whose captions fit (the widest
// statement needs 302 of 331 pixels at 12 px; Liberation Sans needs 368,
// DejaVu Sans 426); Liberation Serif keeps Times New Roman's advances.
struct Twin
{
    QLatin1StringView designed;
    QLatin1StringView face;
};
constexpr Twin Twins[] = {
    {QLatin1StringView("MS Sans Serif"), QLatin1StringView("Liberation Sans Narrow")},
    {QLatin1StringView("Times New Roman"), QLatin1StringView("Liberation Serif")},
};

bool isInstalled(const QStringList &families, QLatin1StringView family)
{
    // A family that several foundries make is listed as "Family [Foundry]".
    for (const QString &name : families) {
        if (name.startsWith(family, Qt::CaseInsensitive)
            && (name.size() == family.size() || QStringView(name).sliced(family.size()).startsWith(u" [")))
            return true;
    }
    return false;
}

QString installedFace(const QString &designed)
{
    for (const Twin &twin : Twins) {
        if (designed.compare(twin.designed, Qt::CaseInsensitive) != 0)
            continue;
        const QStringList families = QFontDatabase::families();
        if (!isInstalled(families, twin.designed) && isInstalled(families, twin.face))
            return twin.face;
    }
    return designed;
}

// The face is named outright rather than left to QFont's substitution
// table: for a family it lacks, Qt first asks fontconfig for a whole
// fallback list, a sort of every installed font, once per family and
// script, before it looks at the substitutes.
void applyDesignedFont(QWidget *widget)
{
    const QVariant height = widget->property(FontHeightProperty);
    if (!height.isValid())
        return;
    QFont font = widget->font();
    const int pixels = std::abs(height.toInt());
    const QString face = installedFace(font.family());
    if (font.pixelSize() == pixels && (font.resolveMask() & QFont::SizeResolved)
        && face == font.family())
        return;
    font.setPixelSize(pixels);
    if (face != font.family())
        font.setFamilies({face});
    widget->setFont(font);
}

} // namespace

void applyDesignedFonts(QWidget *root)
{
    QList<QWidget *> widgets = root->findChildren<QWidget *>();
    widgets.prepend(root);
    for (QWidget *widget : widgets)
        applyDesignedFont(widget);
}

DesignedFontsOnSetup::DesignedFontsOnSetup()
{
    QCoreApplication::instance()->installEventFilter(this);
}

DesignedFontsOnSetup::~DesignedFontsOnSetup()
{
    if (QCoreApplication *app = QCoreApplication::instance())
        app->removeEventFilter(this);
}

bool DesignedFontsOnSetup::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::DynamicPropertyChange && watched->isWidgetType()
        && static_cast<QDynamicPropertyChangeEvent *>(event)->propertyName() == FontHeightProperty)
        applyDesignedFont(static_cast<QWidget *>(watched));
    return false;
}

int fontPixelsForDpi(int designedPixels, double dpi)
{
    return static_cast<int>(std::lround(designedPixels * dpi / 96.0));
}

int scaledFontPixels(int pixels, int numerator, int denominator, double dpi)
{
    const int points = static_cast<int>(std::lround(pixels * 72.0 / dpi));
    const int scaledPoints = mulDiv(points, numerator, denominator);
    return static_cast<int>(std::lround(scaledPoints * dpi / 72.0));
}

bool scaleToScreen(QWidget *form, QWidget *canvas, double dpi)
{
    const QFont designed = form->font();
    QFont screenFont = designed;
    if (std::lround(dpi) != 96 && designed.pixelSize() > 0)
        screenFont.setPixelSize(fontPixelsForDpi(designed.pixelSize(), dpi));
    form->setFont(screenFont);
    // The same font measures the same: no face is loaded only to find that.
    if (screenFont == designed)
        return false;

    const int measured = QFontMetrics(screenFont).height();
    const int reference = QFontMetrics(designed).height();
    if (measured == reference)
        return false;

    auto scaleRect = [&](const QRect &r) {
        const int left = mulDiv(r.left(), measured, reference);
        const int top = mulDiv(r.top(), measured, reference);
        const int right = mulDiv(r.left() + r.width(), measured, reference);
        const int bottom = mulDiv(r.top() + r.height(), measured, reference);
        return QRect(left, top, right - left, bottom - top);
    };

    canvas->setFixedSize(scaleRect(QRect(QPoint(), canvas->size())).size());
    for (QWidget *control : canvas->findChildren<QWidget *>(Qt::FindDirectChildrenOnly)) {
        control->setGeometry(scaleRect(control->geometry()));
        QFont font = control->font();
        if (font.pixelSize() > 0) {
            font.setPixelSize(scaledFontPixels(font.pixelSize(), measured, reference, dpi));
            control->setFont(font);
        }
    }
    return true;
}

void keepOuterSize(QWidget *window, QSize outer)
{
    new OuterSizeKeeper(window, outer);
}

void setUp(QWidget *form, QWidget *canvas)
{
    applyDesignedFonts(form);
    const QScreen *screen = form->screen();
    scaleToScreen(form, canvas, screen ? screen->logicalDotsPerInchY() : 96.0);

    const QRect outer = form->property("outerGeometry").toRect();
    if (outer.isValid()) {
        if (clientPlacesWindows())
            form->move(outer.topLeft());
        keepOuterSize(form, outer.size());
    }
}

bool clientPlacesWindows()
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

QRect fitInside(const QRect &frame, const QRect &area)
{
    QRect fitted(frame.topLeft(), frame.size().boundedTo(area.size()));
    fitted.moveLeft(std::clamp(fitted.left(), area.left(), area.left() + area.width() - fitted.width()));
    fitted.moveTop(std::clamp(fitted.top(), area.top(), area.top() + area.height() - fitted.height()));
    return fitted;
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

} // namespace formdesign
