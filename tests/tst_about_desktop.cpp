// SPDX-FileCopyrightText: 2026 Lifespan developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The About window on a real X desktop with a window manager: its outer
// geometry once the frame is known, and which keys and close requests end
// the modal showing. Keys are typed through the X server (xdotool), so they
// come the same way as the user's and reach the window manager first.

#include "AboutShowing.h"
#include "DesktopPatience.h"
#include "EventCounter.h"
#include "Oracle.h"
#include "ProgramWindows.h"

#include <QtTest>

#include <QPlainTextEdit>
#include <QProcess>
#include <QPushButton>

#include <functional>
#include <optional>

namespace {

// Types a key combination (xdotool syntax, "alt+F4") on the X server.
bool typeKeys(const QString &keys)
{
    return QProcess::execute(QStringLiteral("xdotool"), {QStringLiteral("key"), keys}) == 0;
}

struct FramedShowing
{
    bool opened = false;
    bool closed = false; // act closed it
    QRect frame;         // outer geometry once up
    int result = -1;
};

// Runs the menu command and, once the About window is framed, act.
FramedShowing showFramedAbout(const std::function<void()> &act)
{
    FramedShowing framed;
    const Showing showing = showAbout([&] {
        // The frame size is set once the window manager has framed it; the
        // test compares what it finally is.
        static_cast<void>(QTest::qWaitFor(
            [] { return Form2->frameGeometry() == oracle::aboutWindow().frame; }, 5000));
        framed.frame = Form2->frameGeometry();
        act();
    }, {}, 30000);
    framed.opened = showing.opened;
    framed.closed = showing.opened && !showing.openAfterAct;
    framed.result = showing.result;
    return framed;
}

} // namespace

class AboutDesktopTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();

    void outerGeometry();
    void closing_data();
    void closing();
    void minimisedComesBack();

private:
    std::optional<ProgramWindows> m_windows;
};

void AboutDesktopTest::initTestCase()
{
    QCOMPARE(QGuiApplication::platformName(), QStringLiteral("xcb"));
    QVERIFY2(!QStandardPaths::findExecutable(QStringLiteral("xdotool")).isEmpty(),
             "xdotool is needed to type keys through the X server (scripts/install-deps.sh test)");
    m_windows.emplace();
    Form1->show();
    QVERIFY(QTest::qWaitForWindowActive(Form1, DesktopPatience));
}

void AboutDesktopTest::cleanupTestCase()
{
    m_windows.reset();
}

void AboutDesktopTest::outerGeometry()
{
    const FramedShowing showing = showFramedAbout([] {});
    QVERIFY(showing.opened);
    QCOMPARE(showing.frame, oracle::aboutWindow().frame);
    QTRY_COMPARE_WITH_TIMEOUT(QApplication::activeWindow(), Form1, DesktopPatience);
}

void AboutDesktopTest::closing_data()
{
    QTest::addColumn<bool>("onButton");
    QTest::addColumn<QString>("how"); // keys for xdotool, or "close" for QWindow::close
    QTest::addColumn<int>("watchedKey"); // a key that must arrive first, or 0
    QTest::addColumn<bool>("closes");

    QTest::newRow("Escape, text focused") << false << "Escape" << int(Qt::Key_Escape) << false;
    QTest::newRow("Return, text focused") << false << "Return" << int(Qt::Key_Return) << false;
    QTest::newRow("Escape, button focused") << true << "Escape" << int(Qt::Key_Escape) << false;
    QTest::newRow("Return, button focused") << true << "Return" << 0 << true;
    QTest::newRow("close request") << false << "close" << 0 << true;
    QTest::newRow("Alt+F4 through the window manager") << false << "alt+F4" << 0 << true;
}

void AboutDesktopTest::closing()
{
    QFETCH(bool, onButton);
    QFETCH(QString, how);
    QFETCH(int, watchedKey);
    QFETCH(bool, closes);

    bool typed = true;
    bool arrived = true;
    const FramedShowing showing = showFramedAbout([&] {
        if (onButton)
            button()->setFocus(Qt::OtherFocusReason);
        else
            memo()->setFocus(Qt::OtherFocusReason);
        if (how == u"close") {
            Form2->windowHandle()->close();
            return;
        }
        // The key's presses that reach any widget of the program.
        const EventCounter watch(qApp, {QEvent::KeyPress}, [key = watchedKey](const QEvent *event) {
            return static_cast<const QKeyEvent *>(event)->key() == key;
        });
        typed = typeKeys(how);
        if (watchedKey)
            arrived = QTest::qWaitFor([&] { return watch.count() > 0; }, 5000);
        else // whether it closed is checked after the showing
            static_cast<void>(QTest::qWaitFor([] { return !Form2->isVisible(); }, 5000));
    });
    QVERIFY(showing.opened);
    QVERIFY(typed);
    QVERIFY2(arrived, "the key did not reach the window");
    QCOMPARE(showing.closed, closes);
    QCOMPARE(showing.result, int(QDialog::Rejected));
    QVERIFY(Form2->isHidden());
    QCOMPARE(memo()->toPlainText(), oracle::aboutText());
    QTRY_COMPARE_WITH_TIMEOUT(QApplication::activeWindow(), Form1, DesktopPatience);
}

void AboutDesktopTest::minimisedComesBack()
{
    // openbox offers Minimise on the modal window despite its hints; the
    // main window stays blocked. The About window comes straight back,
    // active, and the main window stays on screen.
    bool cameBack = false;
    QString seen;
    const FramedShowing showing = showFramedAbout([&] {
        QProcess::execute(QStringLiteral("xdotool"),
                          {QStringLiteral("windowminimize"), QString::number(Form2->winId())});
        const auto back = [] {
            return Form1->windowHandle()->isExposed() && Form2->windowHandle()->isExposed()
                && !(Form2->windowState() & Qt::WindowMinimized) && QApplication::activeWindow() == Form2;
        };
        // It may be away only for a moment: wait until it has been away,
        // or for as long as a window manager takes to minimise it.
        static_cast<void>(QTest::qWaitFor([] { return !Form2->windowHandle()->isExposed(); }, 2000));
        cameBack = QTest::qWaitFor(back, DesktopPatience);
        if (!cameBack) {
            const auto describe = [](QWidget *w) {
                return QStringLiteral("%1 exposed %2 state %3")
                    .arg(w->objectName())
                    .arg(w->windowHandle()->isExposed())
                    .arg(int(w->windowState()));
            };
            seen = describe(Form1) + "; " + describe(Form2) + "; active "
                + (QApplication::activeWindow() ? QApplication::activeWindow()->objectName()
                                                : QStringLiteral("none"));
        }
        button()->click();
    });
    QVERIFY(showing.opened);
    QVERIFY2(cameBack, qPrintable("the About window stayed away: " + seen));
    QVERIFY(showing.closed);
    QTRY_COMPARE_WITH_TIMEOUT(QApplication::activeWindow(), Form1, DesktopPatience);
    QVERIFY(Form1->windowHandle()->isExposed());
}

QTEST_MAIN(AboutDesktopTest)
#include "tst_about_desktop.moc"
