#include "DesignedFonts.h"

#include <QCoreApplication>
#include <QEvent>
#include <QFont>
#include <QFontDatabase>
#include <QStringList>
#include <QVariant>
#include <QWidget>

#include <array>
#include <cstdlib>

namespace formdesign {

namespace {

// Name of the dynamic property through which a design gives a widget's font
// height in pixels; negative values are the character height without
// internal leading, as a .ui font element can only carry whole points.
constexpr char FontHeightProperty[] = "fontHeight";

// The faces the designs name, each with installed faces of the same
// metrics for a desktop that lacks it: the statements must fit their boxes.
// Liberation Sans Narrow is the only face at hand whose captions fit (the
// widest statement needs 302 of 331 pixels at 12 px; Liberation Sans needs
// 368, DejaVu Sans 426); Microsoft Sans Serif, the scalable face Windows
// ships beside its bitmap MS Sans Serif, is what every Windows has.
// Liberation Serif keeps Times New Roman's advances.
struct Twins
{
    QLatin1StringView designed;
    std::array<QLatin1StringView, 2> faces;
};
constexpr Twins FaceTwins[] = {
    {QLatin1StringView("MS Sans Serif"),
     {QLatin1StringView("Liberation Sans Narrow"), QLatin1StringView("Microsoft Sans Serif")}},
    {QLatin1StringView("Times New Roman"), {QLatin1StringView("Liberation Serif")}},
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

// Every text of the windows is Russian. A face the toolkit cannot draw
// Cyrillic in is as good as missing: it would borrow each letter from some
// other face, of other metrics. Windows' MS Sans Serif is a bitmap face,
// and the toolkit does not draw a bitmap face's Russian letters, not even
// where the face holds the Russian code page.
bool canShowTexts(const QStringList &families, QLatin1StringView family)
{
    return isInstalled(families, family) && QFontDatabase::isSmoothlyScalable(family)
        && QFontDatabase::writingSystems(family).contains(QFontDatabase::Cyrillic);
}

QString installedFace(const QString &designed)
{
    for (const Twins &twins : FaceTwins) {
        if (designed.compare(twins.designed, Qt::CaseInsensitive) != 0)
            continue;
        const QStringList families = QFontDatabase::families();
        if (canShowTexts(families, twins.designed))
            return designed;
        for (QLatin1StringView face : twins.faces) {
            if (!face.isEmpty() && canShowTexts(families, face))
                return face;
        }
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

} // namespace formdesign
