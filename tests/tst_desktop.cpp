// SPDX-FileCopyrightText: 2026 Lifespan developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The main window on a real X server with a window manager: what only a
// real desktop shows, the frame around the window and the first focus.

#include "DesktopPatience.h"
#include "Oracle.h"
#include "UGlavn.h"

#include <QAbstractButton>
#include <QLabel>
#include <QWindow>
#include <QtTest>

class DesktopTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        if (QGuiApplication::platformName() != QLatin1String("xcb"))
            QFAIL("needs an X server with a window manager: run it through desktops/with-desktop.sh");
    }

    void outerGeometryAndFirstFocus()
    {
        TForm1 window;
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window, DesktopPatience));
        QVERIFY(QTest::qWaitForWindowActive(&window, DesktopPatience));

        // The frame is the window manager's; the designed size includes it.
        QVERIFY(!window.windowHandle()->frameMargins().isNull());
        QTRY_COMPARE_WITH_TIMEOUT(window.frameGeometry(), oracle::mainWindow().frame, DesktopPatience);

        auto *first = window.findChild<QAbstractButton *>("CheckBox1");
        QTRY_COMPARE_WITH_TIMEOUT(QApplication::focusWidget(), first, DesktopPatience);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
        QVERIFY(first->isChecked());
        QCOMPARE(window.findChild<QLabel *>("Label1")->text(), QString::number(oracle::estimate({"CheckBox1"})));
    }
};

QTEST_MAIN(DesktopTest)
#include "tst_desktop.moc"
