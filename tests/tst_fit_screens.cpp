// SPDX-FileCopyrightText: 2026 Lifespan developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Both windows on screens of many sizes and scales (offscreen platform, one
// virtual screen per case, swapped in through the platform's configuration
// call). Where the designed frame fits the screen it stays exactly as
// designed; where it does not, the frame is made just small enough and
// moved just enough to lie wholly on the screen, and the canvas keeps its
// size behind scroll bars. The offscreen platform knows no taskbars: its
// work area is the whole screen.

#include "AboutShowing.h"
#include "Oracle.h"
#include "ProgramWindows.h"

#include <QtTest>

#include <QJsonArray>
#include <QJsonObject>
#include <QLabel>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>

#include <qpa/qplatformnativeinterface.h>

#include <optional>

namespace {

// Replaces every screen with one of the given size in device pixels, at
// the given scale. The scale comes as on X11, from the desktop's dpi: the
// toolkit scales by dpi over 96. A new name each time: the platform tells
// the toolkit of a new dpi only for a screen it adds.
void useOnlyScreen(QSize pixels, double dpr)
{
    static int count = 0;
    QPlatformNativeInterface *native = QGuiApplication::platformNativeInterface();
    using SetConfiguration = void (*)(const QJsonObject &, QPlatformNativeInterface *);
    const auto set = reinterpret_cast<SetConfiguration>(
        native->nativeResourceForIntegration("setConfiguration"));
    QVERIFY2(set, "the offscreen platform's configuration call is missing");
    const QJsonObject screen{{"name", QStringLiteral("screen %1").arg(++count)},
                             {"x", 0}, {"y", 0},
                             {"width", pixels.width()}, {"height", pixels.height()},
                             {"logicalDpi", 96 * dpr}, {"logicalBaseDpi", 96}, {"dpr", 1}};
    set(QJsonObject{{"screens", QJsonArray{screen}}}, native);
    QCOMPARE(QGuiApplication::screens().size(), 1);
    QCOMPARE(QGuiApplication::primaryScreen()->devicePixelRatio(), dpr);
}

// Edges apart by at most slack: at a fractional scale the frame margins and
// the work area reach the program rounded to whole pixels, and it keeps a
// pixel to spare rather than pass the screen's edge.
bool near(const QRect &actual, const QRect &expected, int slack)
{
    return std::abs(actual.left() - expected.left()) <= slack
        && std::abs(actual.top() - expected.top()) <= slack
        && std::abs(actual.right() - expected.right()) <= slack
        && std::abs(actual.bottom() - expected.bottom()) <= slack;
}

QString describe(const QRect &r)
{
    return QStringLiteral("%1,%2 %3x%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
}

void verifyFrame(const QRect &frame, const QRect &designed, const QRect &expected, double dpr)
{
    const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
    const QString seen = describe(frame) + " on " + describe(area) + ", expected " + describe(expected);
    QVERIFY2(area.contains(frame), qPrintable("off the screen: " + seen));
    if (expected == designed)
        QVERIFY2(frame == designed, qPrintable("not as designed: " + seen));
    else
        QVERIFY2(near(frame, expected, dpr == 1.0 ? 0 : 2), qPrintable("not fitted: " + seen));
}

} // namespace

class FitScreensTest : public QObject
{
    Q_OBJECT

private slots:
    void cleanup();

    void fitsTheScreen_data();
    void fitsTheScreen();
    void aboutFitsAtEachShowing();

private:
    // Built in each case once its screen is in place, as at start-up.
    std::optional<ProgramWindows> m_windows;
};

void FitScreensTest::cleanup()
{
    m_windows.reset();
}

void FitScreensTest::fitsTheScreen_data()
{
    QTest::addColumn<QSize>("pixels");
    QTest::addColumn<double>("dpr");
    // The frame that just fits, in the toolkit's device-independent pixels.
    QTest::addColumn<QRect>("main");
    QTest::addColumn<QRect>("about");
    const QRect designedMain = oracle::mainWindow().frame;
    const QRect designedAbout = oracle::aboutWindow().frame;

    // 911 x 512: too low, and then too far right.
    QTest::newRow("1366x768 at 150 %") << QSize(1366, 768) << 1.5
                                       << QRect(168, 0, 743, 512) << designedAbout;
    // 1024 x 576: moved up only.
    QTest::newRow("1280x720 at 125 %") << QSize(1280, 720) << 1.25
                                       << QRect(189, 5, 743, 571) << designedAbout;
    // 960 x 600
    QTest::newRow("1920x1200 at 200 %") << QSize(1920, 1200) << 2.0
                                        << QRect(189, 29, 743, 571) << designedAbout;
    QTest::newRow("1024x600 at 100 %") << QSize(1024, 600) << 1.0
                                       << QRect(189, 29, 743, 571) << designedAbout;
    // 400 x 240: both windows smaller in both directions.
    QTest::newRow("800x480 at 200 %") << QSize(800, 480) << 2.0
                                      << QRect(0, 0, 400, 240) << QRect(0, 0, 400, 240);
    QTest::newRow("2560x1440 at 100 %") << QSize(2560, 1440) << 1.0 << designedMain << designedAbout;
    QTest::newRow("3840x2160 at 200 %") << QSize(3840, 2160) << 2.0 << designedMain << designedAbout;
}

void FitScreensTest::fitsTheScreen()
{
    QFETCH(QSize, pixels);
    QFETCH(double, dpr);
    QFETCH(QRect, main);
    QFETCH(QRect, about);

    useOnlyScreen(pixels, dpr);
    m_windows.emplace();
    Form1->show();
    QVERIFY(QTest::qWaitForWindowActive(Form1));
    verifyFrame(Form1->frameGeometry(), oracle::mainWindow().frame, main, dpr);
    if (QTest::currentTestFailed())
        return;

    // The canvas keeps its size; what the window no longer shows, the scroll
    // bars bring into view, the estimate at the foot among it.
    auto *scroll = Form1->findChild<QScrollArea *>(QStringLiteral("ScrollBox"));
    auto *estimate = Form1->findChild<QLabel *>(QStringLiteral("Label1"));
    QCOMPARE(scroll->widget()->size(), QSize(726, 503));
    const bool lower = main.height() < oracle::mainWindow().frame.height();
    QTRY_COMPARE(scroll->verticalScrollBar()->isVisible(), lower);
    QTest::keyClick(Form1->focusWidget(), Qt::Key_Space);
    QCOMPARE(estimate->text(), QString::number(oracle::estimate({"CheckBox1"})));
    scroll->ensureWidgetVisible(estimate);
    const QRect shown(estimate->mapTo(scroll->viewport(), QPoint()), estimate->size());
    QVERIFY2(scroll->viewport()->rect().contains(shown), qPrintable(describe(shown)));

    QRect frame;
    const Showing showing = showAbout([&] { frame = Form2->frameGeometry(); });
    QVERIFY(showing.opened);
    verifyFrame(frame, oracle::aboutWindow().frame, about, dpr);
}

void FitScreensTest::aboutFitsAtEachShowing()
{
    // Left partly off a 1024 x 600 screen and larger than it by the user;
    // the next showing brings it back whole, no larger than the screen.
    useOnlyScreen(QSize(1024, 600), 1.0);
    m_windows.emplace();
    Form1->show();
    QVERIFY(QTest::qWaitForWindowActive(Form1));
    QVERIFY(showAbout([] {
                Form2->move(900, 500);
                Form2->resize(1100, 300);
            }).opened);

    QRect frame;
    QVERIFY(showAbout([&] { frame = Form2->frameGeometry(); }).opened);
    // The frame adds 2 pixels on every side to the client's 1100 x 300.
    QCOMPARE(frame, QRect(0, 600 - 304, 1024, 304));
}

QTEST_MAIN(FitScreensTest)
#include "tst_fit_screens.moc"
