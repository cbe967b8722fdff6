// SPDX-FileCopyrightText: 2026 Lifespan developers
// SPDX-License-Identifier: GPL-3.0-or-later

// LinkLabel1 on a real X desktop, clicked with real pointer input (xdotool),
// opening through the program's own desktop opener. A stand-in xdg-open
// placed first on PATH writes each argument it gets on a line of a log, so
// the test sees exactly what the desktop was asked to open and no browser
// can start: Qt runs xdg-open whenever it finds one, before $BROWSER or any
// browser it knows by name.
#include "DesktopOpener.h"
#include "DesktopPatience.h"
#include "EventCounter.h"
#include "LinkLabel.h"
#include "UGlavn.h"

#include <QApplication>
#include <QFile>
#include <QProcess>
#include <QScrollArea>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

namespace {

bool xdotool(const QStringList &arguments)
{
    return QProcess::execute(QStringLiteral("xdotool"), arguments) == 0;
}

} // namespace

class TestLinkLabelDesktop : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void clickOpensThroughDesktop_data();
    void clickOpensThroughDesktop();

private:
    QStringList logged() const;

    QTemporaryDir m_dir;
    QString m_log;
    QByteArray m_path;
};

void TestLinkLabelDesktop::initTestCase()
{
    QVERIFY2(!QStandardPaths::findExecutable(QStringLiteral("xdotool")).isEmpty(),
             "xdotool is needed to click with the real pointer (scripts/install-deps.sh test)");
    QVERIFY(m_dir.isValid());
    m_log = m_dir.filePath(QStringLiteral("opened.log"));

    const QString bin = m_dir.filePath(QStringLiteral("bin"));
    QVERIFY(QDir().mkpath(bin));
    QFile script(bin + QStringLiteral("/xdg-open"));
    QVERIFY(script.open(QIODevice::WriteOnly));
    script.write("#!/bin/sh\n"
                 "for argument in \"$@\"; do printf '%s\\n' \"$argument\"; done >> '"
                 + m_log.toUtf8() + "'\n");
    script.close();
    QVERIFY(script.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));

    m_path = qgetenv("PATH");
    qputenv("PATH", QFile::encodeName(bin) + ':' + m_path);
    // The desktop's opener must find the stand-in, not a real xdg-open.
    QCOMPARE(QStandardPaths::findExecutable(QStringLiteral("xdg-open")), script.fileName());
}

void TestLinkLabelDesktop::cleanupTestCase()
{
    qputenv("PATH", m_path);
}

void TestLinkLabelDesktop::init()
{
    QFile::remove(m_log);
    // The pointer starts away from where the window will be.
    QVERIFY(xdotool({QStringLiteral("mousemove"), QStringLiteral("0"), QStringLiteral("0")}));
}

QStringList TestLinkLabelDesktop::logged() const
{
    QFile log(m_log);
    if (!log.open(QIODevice::ReadOnly))
        return {};
    QStringList lines = QString::fromUtf8(log.readAll()).split(QLatin1Char('\n'));
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    return lines;
}

void TestLinkLabelDesktop::clickOpensThroughDesktop_data()
{
    QTest::addColumn<QString>("link"); // empty: the design's own link text
    QTest::addColumn<int>("clicks");

    QTest::newRow("click") << QString() << 1;
    QTest::newRow("double click opens once") << QString() << 2;
    // Through a shell this would also run "touch"; as one argument it is
    // only an odd address.
    QTest::newRow("shell characters stay in the one argument")
        << QStringLiteral("example.org/program.htm;touch$IFS") + m_dir.filePath(QStringLiteral("touched"))
        << 1;
}

void TestLinkLabelDesktop::clickOpensThroughDesktop()
{
    QFETCH(QString, link);
    QFETCH(int, clicks);

    TForm1 form;
    auto *label = form.findChild<TLinkLabel *>(QStringLiteral("LinkLabel1"));
    QVERIFY(label);
    if (!link.isEmpty())
        label->setHyperLink(link);
    const QString expected = QStringLiteral("http://") + label->hyperLink();

    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form, DesktopPatience));
    form.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&form, DesktopPatience));
    if (auto *scroll = form.findChild<QScrollArea *>())
        scroll->ensureWidgetVisible(label);
    EventCounter mouse(label, {QEvent::MouseButtonPress, QEvent::MouseButtonDblClick,
                               QEvent::MouseButtonRelease});

    // Come to the label from inside the window, as a hand on the mouse
    // does: moving off a previous press point keeps this row's first
    // press from pairing with the last row's into a double click.
    const QPoint away = form.mapToGlobal(form.rect().center());
    QVERIFY(xdotool({QStringLiteral("mousemove"), QString::number(away.x()),
                     QString::number(away.y())}));
    QTRY_VERIFY_WITH_TIMEOUT(form.underMouse(), DesktopPatience);
    QVERIFY(!label->underMouse());

    const QPoint at = label->mapToGlobal(label->rect().center());
    // No --sync: it would wait for a motion that never comes when the
    // pointer already is there. The label seeing the pointer is the sign.
    QVERIFY(xdotool({QStringLiteral("mousemove"), QString::number(at.x()),
                     QString::number(at.y())}));
    QTRY_VERIFY_WITH_TIMEOUT(label->underMouse(), DesktopPatience);
    QVERIFY(xdotool({QStringLiteral("click"), QStringLiteral("--repeat"), QString::number(clicks),
                     QStringLiteral("--delay"), QStringLiteral("40"), QStringLiteral("1")}));

    // The clicks came as the platform reports them: one press, and a
    // double-click event for the second press of a double click.
    QTRY_COMPARE_WITH_TIMEOUT(mouse.count(QEvent::MouseButtonRelease), clicks, DesktopPatience);
    QCOMPARE(mouse.count(QEvent::MouseButtonPress), 1);
    QCOMPARE(mouse.count(QEvent::MouseButtonDblClick), clicks - 1);
    QTRY_COMPARE_WITH_TIMEOUT(logged(), QStringList{expected}, DesktopPatience);

    // Every press has been handled; an address opened now goes out after
    // any second one the clicks might have caused, so once it is logged
    // nothing else from the clicks is still on its way.
    const QString marker = QStringLiteral("http://marker.invalid/");
    controls::openAddress(marker);
    QTRY_VERIFY_WITH_TIMEOUT(logged().contains(marker), DesktopPatience);
    QStringList lines = logged();
    lines.removeAll(marker);
    QCOMPARE(lines, QStringList{expected});
    QVERIFY(!QFile::exists(m_dir.filePath(QStringLiteral("touched"))));
    QCOMPARE(label->text(), QStringLiteral("Мои программы"));
}

int main(int argc, char *argv[])
{
    // Before the application reads them: nothing may point Qt at a browser,
    // and a bare window manager brings no opener of its own desktop.
    qunsetenv("BROWSER");
    qunsetenv("DEFAULT_BROWSER");
    qputenv("XDG_CURRENT_DESKTOP", "openbox");
    QApplication app(argc, argv);
    TestLinkLabelDesktop test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "tst_linklabel_desktop.moc"
