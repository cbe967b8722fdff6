// SPDX-FileCopyrightText: 2026 Lifespan developers
// SPDX-License-Identifier: GPL-3.0-or-later
//
// On Windows the program draws with the style of its platform,
// "windowsvista", which the static build links in as a plug-in. Without the
// plug-in, Qt falls back to its own "windows" style: under Wine, which has no
// visual theme, the two draw alike, so the style is asked for by name.
// Qt 6.7 and later pick their Windows 11 style on Windows 11: run in a
// prefix that reports Windows 11, the program still draws with the same.

#include "ProgramStyle.h"
#include "UGlavn.h"

#include <QAbstractButton>
#include <QApplication>
#include <QOperatingSystemVersion>
#include <QStyle>
#include <QStyleFactory>
#include <QtTest>

class WindowsStyleTest : public QObject
{
    Q_OBJECT

    // The style Qt picked by itself, before the program's start-up step.
    QString platformDefault;

private slots:
    void initTestCase()
    {
        platformDefault = QApplication::style()->name();
        useProgramStyle();
    }

    void platformStyleIsLinkedIn()
    {
        QCOMPARE(QGuiApplication::platformName(), QStringLiteral("windows"));
        QVERIFY2(QStyleFactory::keys().contains(QStringLiteral("windowsvista"), Qt::CaseInsensitive),
                 qPrintable(QStyleFactory::keys().join(u", ")));
        QCOMPARE(QApplication::style()->name(), QStringLiteral("windowsvista"));
    }

    void windows11StyleIsSetAside()
    {
        if (QOperatingSystemVersion::current() < QOperatingSystemVersion::Windows11)
            QSKIP(qPrintable(QStringLiteral("the prefix reports Windows build %1, before Windows 11")
                                 .arg(QOperatingSystemVersion::current().microVersion())));
        if (!QStyleFactory::keys().contains(QStringLiteral("windows11"), Qt::CaseInsensitive))
            QSKIP(qPrintable(QStringLiteral("Qt %1 has no Windows 11 style").arg(QLatin1String(qVersion()))));
        // The case this run is for: Qt itself would draw in its Windows 11 style.
        QCOMPARE(platformDefault.toLower(), QStringLiteral("windows11"));
        QCOMPARE(QApplication::style()->name(), QStringLiteral("windowsvista"));
    }

    void mainWindowDrawsWithIt()
    {
        TForm1 window;
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        const auto boxes = window.findChildren<QAbstractButton *>();
        QVERIFY(!boxes.isEmpty());
        for (const QAbstractButton *box : boxes)
            QCOMPARE(box->style()->name(), QStringLiteral("windowsvista"));
    }
};

QTEST_MAIN(WindowsStyleTest)
#include "tst_windows_style.moc"
