// SPDX-FileCopyrightText: 2026 Lifespan developers
// SPDX-License-Identifier: GPL-3.0-or-later
//
// The style the program draws with on Qt's Windows platform, started as the
// program starts: its own, "windowsvista", which the static build links in
// as a plug-in, where Qt would pick its Windows 11 style by itself; the one
// the user names (-style, QT_STYLE_OVERRIDE) otherwise. Without the
// plug-in, Qt falls back to its own "windows" style: under Wine, which has
// no visual theme, the two draw alike, so the style is asked for by name.
// CTest runs it once a case (WindowsTests.cmake), with the Windows the prefix
// reports and the style expected in LIFESPAN_EXPECTED_WINDOWS and
// LIFESPAN_EXPECTED_STYLE.

#include "ProgramStyle.h"
#include "UGlavn.h"

#include <QAbstractButton>
#include <QApplication>
#include <QOperatingSystemVersion>
#include <QStyle>
#include <QStyleFactory>
#include <QtTest>

#include <optional>

namespace {
std::optional<ProgramStyle> programStyle;
}

class WindowsStyleTest : public QObject
{
    Q_OBJECT

    QString expected = qEnvironmentVariable("LIFESPAN_EXPECTED_STYLE");
    // The style Qt picked by itself, before the program's start-up step.
    QString platformPick;

private slots:
    void initTestCase()
    {
        QVERIFY2(!expected.isEmpty(), "LIFESPAN_EXPECTED_STYLE names the style the case expects");
        platformPick = QApplication::style()->name();
        programStyle->use();
    }

    void prefixReportsItsWindows()
    {
        const auto windows = qEnvironmentVariableIntValue("LIFESPAN_EXPECTED_WINDOWS");
        const auto reported = QOperatingSystemVersion::current();
        if (windows == 11) {
            // A prefix that was to report Windows 11 and did not would test
            // nothing of what Qt does there.
            QVERIFY2(reported >= QOperatingSystemVersion::Windows11,
                     qPrintable(QStringLiteral("the prefix reports Windows build %1, before Windows 11")
                                    .arg(reported.microVersion())));
            QVERIFY2(QStyleFactory::keys().contains(QStringLiteral("windows11"), Qt::CaseInsensitive),
                     qPrintable(QStyleFactory::keys().join(u", ")));
        } else {
            QVERIFY(reported < QOperatingSystemVersion::Windows11);
        }
    }

    void styleIsTheExpectedOne()
    {
        QCOMPARE(QGuiApplication::platformName(), QStringLiteral("windows"));
        QVERIFY2(QStyleFactory::keys().contains(QStringLiteral("windowsvista"), Qt::CaseInsensitive),
                 qPrintable(QStyleFactory::keys().join(u", ")));
        QCOMPARE(QApplication::style()->name().toLower(), expected);
    }

    // Where the program replaces Qt's pick, it does so only for Qt's
    // Windows 11 style: a user's style, or Windows 10's, is Qt's own.
    void onlyQtsWindows11PickIsReplaced()
    {
        if (platformPick.toLower() != expected)
            QCOMPARE(platformPick.toLower(), QStringLiteral("windows11"));
    }

    void mainWindowDrawsWithIt()
    {
        TForm1 window;
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        const auto boxes = window.findChildren<QAbstractButton *>();
        QVERIFY(!boxes.isEmpty());
        for (const QAbstractButton *box : boxes)
            QCOMPARE(box->style()->name().toLower(), expected);
    }
};

// As the program starts: the style's arguments read before the application
// takes them.
int main(int argc, char *argv[])
{
    programStyle.emplace(argc, argv);
    QApplication app(argc, argv);
    WindowsStyleTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_windows_style.moc"
