// SPDX-FileCopyrightText: 2026 Lifespan developers
// SPDX-License-Identifier: GPL-3.0-or-later
//
// On Windows the program draws with the style of its platform,
// "windowsvista", which the static build links in as a plug-in. Without the
// plug-in, Qt falls back to its own "windows" style: under Wine, which has no
// visual theme, the two draw alike, so the style is asked for by name.

#include "UGlavn.h"

#include <QAbstractButton>
#include <QApplication>
#include <QStyle>
#include <QStyleFactory>
#include <QtTest>

class WindowsStyleTest : public QObject
{
    Q_OBJECT

private slots:
    void platformStyleIsLinkedIn()
    {
        QCOMPARE(QGuiApplication::platformName(), QStringLiteral("windows"));
        QVERIFY2(QStyleFactory::keys().contains(QStringLiteral("windowsvista"), Qt::CaseInsensitive),
                 qPrintable(QStyleFactory::keys().join(u", ")));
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
