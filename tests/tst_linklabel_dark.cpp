// SPDX-FileCopyrightText: 2026 Lifespan developers
// SPDX-License-Identifier: GPL-3.0-or-later

// LinkLabel1 on a dark desktop: the real main window on an X server with a
// window manager, under Qt's gtk3 platform theme with GTK's Adwaita:dark, as
// a GNOME user with the dark style gets it. The window follows the theme's
// dark palette; the link must read on it (WCAG 2 contrast of at least 4.5:1)
// in the colours the label holds and in the pixels the X server shows.
#include "DesktopPatience.h"
#include "Legibility.h"
#include "LinkLabel.h"
#include "UGlavn.h"

#include <QApplication>
#include <QDir>
#include <QLibraryInfo>
#include <QScreen>
#include <QScrollArea>
#include <QtTest>

namespace {

int pixelsOf(const QImage &image, const QColor &colour)
{
    int count = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x)
            count += image.pixelColor(x, y) == colour ? 1 : 0;
    }
    return count;
}

} // namespace

class TestLinkLabelDark : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void linkReadsOnDarkMainWindow();
};

void TestLinkLabelDark::initTestCase()
{
    // Without the plug-in Qt quietly keeps its light palette, and every check
    // below would pass on it: that must fail here, not pass or skip.
    const QDir plugins(QLibraryInfo::path(QLibraryInfo::PluginsPath));
    QVERIFY2(plugins.exists(QStringLiteral("platformthemes/libqgtk3.so")),
             qPrintable(QStringLiteral("Qt's gtk3 platform theme is missing from %1 "
                                       "(qt6-gtk-platformtheme: scripts/install-deps.sh test)")
                            .arg(plugins.path())));
    const QPalette palette = QApplication::palette();
    const QColor window = palette.color(QPalette::Window);
    QVERIFY2(controls::relativeLuminance(window) < controls::relativeLuminance(palette.color(QPalette::WindowText))
                 && controls::relativeLuminance(window) < 0.1,
             qPrintable(QStringLiteral("the application's palette is not dark (window %1, %2, %3): "
                                       "the gtk3 theme with Adwaita:dark did not load")
                            .arg(window.red()).arg(window.green()).arg(window.blue())));
}

void TestLinkLabelDark::linkReadsOnDarkMainWindow()
{
    TForm1 form;
    auto *link = form.findChild<TLinkLabel *>(QStringLiteral("LinkLabel1"));
    QVERIFY(link);
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form, DesktopPatience));
    if (auto *scroll = form.findChild<QScrollArea *>())
        scroll->ensureWidgetVisible(link);

    // The window follows the dark palette, and the label stands on it.
    const QColor window = form.palette().color(QPalette::Window);
    QVERIFY2(controls::relativeLuminance(window) < 0.1, qPrintable(describe(window, window)));
    const QColor background = link->palette().color(QPalette::Window);
    QCOMPARE(background, window);

    const QColor text = link->palette().color(QPalette::WindowText);
    QVERIFY2(contrastOf(text, background) >= 4.5, qPrintable(describe(text, background)));
    QVERIFY2(blueish(text), qPrintable(describe(text, background)));
    QVERIFY(link->font().underline());
    qInfo("Adwaita:dark: pure blue %s; LinkLabel1 %s; the palette's link colour %s",
          qPrintable(describe(QColor(0, 0, 255), background)),
          qPrintable(describe(text, background)),
          qPrintable(describe(link->palette().color(QPalette::Link), background)));

    // What the X server shows around the label: the window's background
    // beside the caption, and the text colour along the underline at least.
    const QRect area(link->mapTo(&form, QPoint(-3, -3)), link->size() + QSize(6, 6));
    QImage shown;
    const auto grab = [&] {
        shown = form.screen()
                    ->grabWindow(form.winId(), area.x(), area.y(), area.width(), area.height())
                    .toImage();
        return shown;
    };
    QTRY_VERIFY_WITH_TIMEOUT(pixelsOf(grab(), text) >= link->width() / 2, DesktopPatience);
    const QColor drawnBackground = shown.pixelColor(0, 0);
    QCOMPARE(drawnBackground, background);
    QVERIFY2(contrastOf(text, drawnBackground) >= 4.5, qPrintable(describe(text, drawnBackground)));
    qInfo("on the screen: %d pixels of %s", pixelsOf(shown, text),
          qPrintable(describe(text, drawnBackground)));
}

int main(int argc, char *argv[])
{
    // Before the application picks its platform theme.
    qputenv("QT_QPA_PLATFORMTHEME", "gtk3");
    qputenv("GTK_THEME", "Adwaita:dark");
    QApplication app(argc, argv);
    TestLinkLabelDark test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "tst_linklabel_dark.moc"
