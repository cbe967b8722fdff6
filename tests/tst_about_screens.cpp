// SPDX-FileCopyrightText: 2026 Lifespan developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Where the About window comes up on a desktop with two monitors (run on the
// offscreen platform with two-screens.json: "left" 1280x1024 at 0,0 and
// "right" 800x600 at 1280,0). It follows the active main window to its
// monitor at the same offset, pulled back inside the right and bottom edges,
// and lies wholly on that monitor.

#include "AboutShowing.h"
#include "ProgramWindows.h"

#include <QtTest>

#include <QScreen>

#include <optional>

namespace {

// Shows the About window from the menu, notes its outer geometry once it is
// up (after moving it to moveTo, if given), and closes it with a close
// request. An invalid rectangle means it never came up.
QRect aboutFrameWhenShown(QPoint moveTo = {})
{
    QRect frame;
    showAbout([&] {
        if (!moveTo.isNull())
            Form2->move(moveTo);
        frame = Form2->frameGeometry();
        Form2->windowHandle()->close();
    });
    return frame;
}

QScreen *screenNamed(const QString &name)
{
    for (QScreen *screen : QGuiApplication::screens())
        if (screen->name() == name)
            return screen;
    return nullptr;
}

} // namespace

class AboutScreensTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void followsTheActiveWindow_data();
    void followsTheActiveWindow();

private:
    std::optional<ProgramWindows> m_windows;
};

void AboutScreensTest::initTestCase()
{
    QCOMPARE(QGuiApplication::screens().size(), 2);
    QVERIFY(screenNamed(QStringLiteral("left")));
    QVERIFY(screenNamed(QStringLiteral("right")));
    QCOMPARE(screenNamed(QStringLiteral("right"))->geometry(), QRect(1280, 0, 800, 600));
}

void AboutScreensTest::init()
{
    m_windows.emplace();
}

void AboutScreensTest::cleanup()
{
    m_windows.reset();
}

void AboutScreensTest::followsTheActiveWindow_data()
{
    // Shown once before, and moved to aboutPlace while shown, as by the user;
    // otherwise placed at aboutPlace before its first showing.
    QTest::addColumn<bool>("shownBefore");
    QTest::addColumn<QPoint>("mainPlace");
    QTest::addColumn<QPoint>("aboutPlace"); // null: where it is
    QTest::addColumn<QPoint>("expected");

    const QPoint onLeft(189, 114);
    const QPoint onRight(1290, 10);
    const QPoint asIs;

    QTest::newRow("designed place, main on the same monitor")
            << false << onLeft << asIs << QPoint(278, 250);
    QTest::newRow("designed place, main on the other: pulled left")
            << false << onRight << asIs << QPoint(2080 - 531, 250);
    QTest::newRow("same offset on the other monitor")
            << false << onRight << QPoint(100, 40) << QPoint(1380, 40);
    QTest::newRow("pulled up")
            << false << onRight << QPoint(100, 450) << QPoint(1380, 600 - 244);
    QTest::newRow("pulled left and up")
            << false << onRight << QPoint(700, 700) << QPoint(2080 - 531, 600 - 244);
    QTest::newRow("back to the larger monitor")
            << false << onLeft << QPoint(1280 + 150, 60) << QPoint(150, 60);
    QTest::newRow("already on the main window's monitor")
            << false << onRight << QPoint(1300, 300) << QPoint(1300, 300);
    // Stays on its monitor, but not across the edge to the other.
    QTest::newRow("mostly on the main window's monitor")
            << false << onLeft << QPoint(1000, 100) << QPoint(1280 - 531, 100);
    QTest::newRow("mostly on the other monitor")
            << false << onRight << QPoint(1000, 100) << QPoint(2080 - 531, 100);
    QTest::newRow("shown before, then main moved")
            << true << onRight << asIs << QPoint(2080 - 531, 250);
    QTest::newRow("shown before and moved, then main moved")
            << true << onRight << QPoint(640, 300) << QPoint(2080 - 531, 300);
}

void AboutScreensTest::followsTheActiveWindow()
{
    QFETCH(bool, shownBefore);
    QFETCH(QPoint, mainPlace);
    QFETCH(QPoint, aboutPlace);
    QFETCH(QPoint, expected);

    Form1->show();
    QVERIFY(QTest::qWaitForWindowActive(Form1));
    if (shownBefore) {
        const QPoint moveTo = aboutPlace.isNull() ? QPoint(278, 250) : aboutPlace;
        QCOMPARE(aboutFrameWhenShown(moveTo), QRect(moveTo, QSize(531, 244)));
    }

    Form1->move(mainPlace);
    QTRY_COMPARE(Form1->frameGeometry().topLeft(), mainPlace);
    Form1->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(Form1));
    if (!shownBefore && !aboutPlace.isNull())
        Form2->move(aboutPlace);

    const QRect frame = aboutFrameWhenShown();
    QCOMPARE(frame, QRect(expected, QSize(531, 244)));
}

QTEST_MAIN(AboutScreensTest)
#include "tst_about_screens.moc"
