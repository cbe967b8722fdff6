// SPDX-FileCopyrightText: 2026 Lifespan developers
// SPDX-License-Identifier: GPL-3.0-or-later
//
// The faces on Qt's Windows platform, in a Wine prefix that has what a
// stock Windows has and nothing of the Linux machine: the program draws
// the statements in the face it carries, and every statement is whole.

#include "UGlavn.h"

#include "WrapCheckBox.h"

#include <QFontDatabase>
#include <QFontInfo>
#include <QtTest>

class WindowsFacesTest : public QObject
{
    Q_OBJECT

private slots:
    // Before the program has registered its own face.
    void onlyWindowsFaces()
    {
        QCOMPARE(QGuiApplication::platformName(), QStringLiteral("windows"));
        const QStringList families = QFontDatabase::families();
        for (const char *windows : {"Arial", "Times New Roman", "Courier New", "Microsoft Sans Serif", "Tahoma"})
            QVERIFY2(families.contains(QLatin1String(windows)), windows);
        // What the Linux machine has, and a stock Windows has not.
        for (const QString &family : families) {
            for (const char *foreign : {"Liberation", "DejaVu", "Roboto", "Noto", "Nimbus", "URW", "Arial Narrow"})
                QVERIFY2(!family.startsWith(QLatin1String(foreign)), qPrintable(family));
        }
    }

    void statementsWholeInTheCarriedFace()
    {
        TForm1 window;
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        const auto boxes = window.findChildren<controls::WrapCheckBox *>();
        QCOMPARE(boxes.size(), 34);
        for (const controls::WrapCheckBox *box : boxes) {
            QCOMPARE(QFontInfo(box->font()).family(), QStringLiteral("Roboto Condensed"));
            const controls::WrapCheckBox::CaptionRoom room = box->captionRoom();
            QVERIFY2(room.fits(), qPrintable(QStringLiteral("%1 needs %2x%3 of %4x%5")
                                                 .arg(box->objectName())
                                                 .arg(room.needed.width()).arg(room.needed.height())
                                                 .arg(room.available.width()).arg(room.available.height())));
        }
    }
};

QTEST_MAIN(WindowsFacesTest)
#include "tst_windows_faces.moc"
