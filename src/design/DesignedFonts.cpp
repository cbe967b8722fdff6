// SPDX-FileCopyrightText: 2026 Lifespan developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "DesignedFonts.h"

#include "BundledFaces.h"

#include <QCoreApplication>
#include <QEvent>
#include <QFont>
#include <QFontDatabase>
#include <QVariant>
#include <QWidget>

#include <array>
#include <cstdlib>

namespace design {

namespace {

// Name of the dynamic property through which a design gives a widget's font
// height in pixels; negative values are the character height without
// internal leading, as a .ui font element can only carry whole points.
constexpr char FontHeightProperty[] = "fontHeight";

// The faces the designs name, each with installed faces of the same
// metrics for a desktop that lacks it: the statements must fit their boxes.
// Roboto Condensed draws the designed headings about as wide as designed
// (docs/screens-and-fonts.md gives the figures), and every statement fits
// its box (the widest needs 328 of the 330 pixels beside its indicator at
// 12 px, Liberation Sans 368, DejaVu Sans 426); the program carries it where
// the system has no package of it (BundledFaces.h).
// Microsoft Sans Serif, the scalable face Windows ships beside its bitmap
// MS Sans Serif, is what every Windows has, though not every statement
// fits in it. Liberation Serif keeps Times New Roman's advances.
struct DesignedFace
{
    QLatin1StringView name;
    std::array<QLatin1StringView, 2> sameMetrics;
};
constexpr DesignedFace DesignedFaces[] = {
    {QLatin1StringView("MS Sans Serif"),
     {QLatin1StringView("Roboto Condensed"), QLatin1StringView("Microsoft Sans Serif")}},
    {QLatin1StringView("Times New Roman"), {QLatin1StringView("Liberation Serif")}},
};

// Every text of the windows is Russian. A face the toolkit cannot draw
// Cyrillic in is as good as missing: it would borrow each letter from some
// other face, of other metrics. Windows' MS Sans Serif is a bitmap face,
// and the toolkit does not draw a bitmap face's Russian letters, not even
// where the face holds the Russian code page. A family the desktop lacks
// is neither scalable nor has a writing system. (QFontDatabase::hasFamily
// would first run the name through fontconfig's substitution rules, some
// 0.8 million instructions a call.)
bool canShowTexts(const QString &family)
{
    return QFontDatabase::isSmoothlyScalable(family)
        && QFontDatabase::writingSystems(family).contains(QFontDatabase::Cyrillic);
}

// The designed face where it can show the texts, else the first face of the
// same metrics that can; failing both, the designed name.
QString installedFace(const DesignedFace &designedFace)
{
    const QString designed(designedFace.name);
    if (canShowTexts(designed))
        return designed;
    for (QLatin1StringView face : designedFace.sameMetrics) {
        if (!face.isEmpty() && canShowTexts(QString(face)))
            return face;
    }
    return designed;
}

} // namespace

DesignedFontsOnSetup::DesignedFontsOnSetup()
{
    registerBundledFaces();
    m_faces.resize(std::size(DesignedFaces));
    QCoreApplication::instance()->installEventFilter(this);
}

DesignedFontsOnSetup::~DesignedFontsOnSetup()
{
    if (QCoreApplication *app = QCoreApplication::instance())
        app->removeEventFilter(this);
}

// The face is named outright rather than left to QFont's substitution
// table: for a family it lacks, Qt first asks fontconfig for a whole
// fallback list, a sort of every installed font, once per family and
// script, before it looks at the substitutes.
QString DesignedFontsOnSetup::faceFor(const QString &family)
{
    for (std::size_t i = 0; i < std::size(DesignedFaces); ++i) {
        if (family.compare(DesignedFaces[i].name, Qt::CaseInsensitive) != 0)
            continue;
        // A design gives dozens of widgets the same face, and the fonts
        // installed do not change while one window is set up.
        QString &face = m_faces[static_cast<qsizetype>(i)];
        if (face.isNull())
            face = installedFace(DesignedFaces[i]);
        // The designed face itself keeps the design's spelling.
        return face.compare(family, Qt::CaseInsensitive) == 0 ? family : face;
    }
    return family;
}

void DesignedFontsOnSetup::applyDesignedFont(QWidget *widget)
{
    const QVariant height = widget->property(FontHeightProperty);
    if (!height.isValid())
        return;
    QFont font = widget->font();
    const int pixels = std::abs(height.toInt());
    const QString face = faceFor(font.family());
    if (font.pixelSize() == pixels && (font.resolveMask() & QFont::SizeResolved)
        && face == font.family())
        return;
    font.setPixelSize(pixels);
    if (face != font.family())
        font.setFamilies({face});
    widget->setFont(font);
}

bool DesignedFontsOnSetup::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::DynamicPropertyChange && watched->isWidgetType()
        && static_cast<QDynamicPropertyChangeEvent *>(event)->propertyName() == FontHeightProperty)
        applyDesignedFont(static_cast<QWidget *>(watched));
    return false;
}

} // namespace design
