// SPDX-FileCopyrightText: 2026 Lifespan developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Both windows on a real X desktop with openbox, whatever its size, scale
// and panels (desktops/with-desktop.sh --screen, --xft-dpi, --panel; CTest runs
// it on several). Read from the X server in device pixels: the frame, the
// window manager's included, lies wholly inside the work area, and so does
// the estimate once scrolled to; where the designed frame fits, it is the
// designed one.

#include "AboutShowing.h"
#include "DesktopPatience.h"
#include "Oracle.h"
#include "ProgramWindows.h"

#include <QtTest>

#include <QLabel>
#include <QProcess>
#include <QRegularExpression>
#include <QScreen>
#include <QScrollArea>

#include <algorithm>
#include <cmath>
#include <optional>

namespace {

QList<int> numbersFrom(const QString &program, const QStringList &arguments)
{
    QProcess process;
    process.start(program, arguments);
    process.waitForFinished();
    QList<int> numbers;
    static const QRegularExpression number(QStringLiteral("-?\\d+"));
    for (const QRegularExpressionMatch &m : number.globalMatch(QString::fromLocal8Bit(process.readAllStandardOutput())))
        numbers.append(m.captured().toInt());
    return numbers;
}

// The work area openbox publishes: the screen without the panel's strip.
QRect workArea()
{
    const QList<int> n = numbersFrom(QStringLiteral("xprop"), {QStringLiteral("-root"), QStringLiteral("_NET_WORKAREA")});
    return n.size() >= 4 ? QRect(n[0], n[1], n[2], n[3]) : QRect();
}

// The client area on the X server, in device pixels.
QRect clientPixels(const QWidget *window)
{
    QProcess process;
    process.start(QStringLiteral("xwininfo"), {QStringLiteral("-id"), QString::number(window->winId())});
    process.waitForFinished();
    const QString text = QString::fromLocal8Bit(process.readAllStandardOutput());
    const auto field = [&](const char *name) {
        const QRegularExpression re(QLatin1String(name) + QStringLiteral(":\\s*(-?\\d+)"));
        return re.match(text).captured(1).toInt();
    };
    return QRect(field("Absolute upper-left X"), field("Absolute upper-left Y"), field("Width"), field("Height"));
}

// The frame, as the client area and the extents the window manager states.
QRect framePixels(const QWidget *window)
{
    const QList<int> e = numbersFrom(QStringLiteral("xprop"),
                                     {QStringLiteral("-id"), QString::number(window->winId()),
                                      QStringLiteral("_NET_FRAME_EXTENTS")});
    if (e.size() != 4)
        return QRect();
    return clientPixels(window).marginsAdded(QMargins(e[0], e[2], e[1], e[3]));
}

QString describe(const QRect &r)
{
    return QStringLiteral("%1,%2 %3x%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
}

QRect scaled(const QRect &r, double dpr)
{
    return QRect(QPoint(std::lround(r.x() * dpr), std::lround(r.y() * dpr)),
                 QSize(std::lround(r.width() * dpr), std::lround(r.height() * dpr)));
}

// The designed frame in device pixels, made just small enough and moved just
// enough to lie inside the work area.
QRect justInside(const QRect &designed, const QRect &area)
{
    const QSize size = designed.size().boundedTo(area.size());
    return QRect(QPoint(std::clamp(designed.x(), area.x(), area.x() + area.width() - size.width()),
                        std::clamp(designed.y(), area.y(), area.y() + area.height() - size.height())),
                 size);
}

// Edges apart by at most a few device pixels: a scale other than 100 % gives
// the toolkit and the program only rounded frame margins and work areas.
bool near(const QRect &a, const QRect &b)
{
    const int slack = 3;
    return std::abs(a.left() - b.left()) <= slack && std::abs(a.top() - b.top()) <= slack
        && std::abs(a.right() - b.right()) <= slack && std::abs(a.bottom() - b.bottom()) <= slack;
}

// Waits until the window manager has framed the window where it belongs:
// the designed frame where it fits; else wholly inside the work area, and
// no smaller and no further moved than that needs.
void verifyFrame(QWidget *window, const QRect &designed)
{
    const QRect area = workArea();
    QVERIFY2(area.isValid(), "openbox publishes no work area");
    const QRect designedPixels = scaled(designed, window->screen()->devicePixelRatio());
    if (area.contains(designedPixels)) {
        QTRY_COMPARE_WITH_TIMEOUT(window->frameGeometry(), designed, DesktopPatience);
        return;
    }
    const QRect expected = justInside(designedPixels, area);
    const auto fitted = [&] {
        const QRect frame = framePixels(window);
        return area.contains(frame) && near(frame, expected);
    };
    QVERIFY2(QTest::qWaitFor(fitted, DesktopPatience),
             qPrintable(QStringLiteral("the frame %1 in the work area %2, expected about %3")
                            .arg(describe(framePixels(window)), describe(area), describe(expected))));
}

} // namespace

class FitDesktopTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();

    void mainWindowAndEstimate();
    void aboutWindow();

private:
    std::optional<ProgramWindows> m_windows;
};

void FitDesktopTest::initTestCase()
{
    QCOMPARE(QGuiApplication::platformName(), QStringLiteral("xcb"));
    for (const char *tool : {"xprop", "xwininfo"})
        QVERIFY2(!QStandardPaths::findExecutable(QLatin1String(tool)).isEmpty(), tool);
    qInfo("screen %s at %g, work area %s", qPrintable(describe(QGuiApplication::primaryScreen()->geometry())),
          QGuiApplication::primaryScreen()->devicePixelRatio(), qPrintable(describe(workArea())));
    m_windows.emplace();
    Form1->show();
    QVERIFY(QTest::qWaitForWindowActive(Form1, DesktopPatience));
}

void FitDesktopTest::cleanupTestCase()
{
    m_windows.reset();
}

void FitDesktopTest::mainWindowAndEstimate()
{
    verifyFrame(Form1, oracle::mainWindow().frame);
    if (QTest::currentTestFailed())
        return;
    qInfo("main window frame %s (device pixels)", qPrintable(describe(framePixels(Form1))));

    // The estimate at the window's foot: shown after a tick, and brought into
    // view by the scroll bars where the window is too low for it.
    auto *first = Form1->findChild<QAbstractButton *>(QStringLiteral("CheckBox1"));
    QTRY_COMPARE_WITH_TIMEOUT(QApplication::focusWidget(), first, DesktopPatience);
    QTest::keyClick(first, Qt::Key_Space);
    auto *estimate = Form1->findChild<QLabel *>(QStringLiteral("Label1"));
    QCOMPARE(estimate->text(), QString::number(oracle::estimate({"CheckBox1"})));
    auto *scroll = Form1->findChild<QScrollArea *>(QStringLiteral("ScrollBox"));
    scroll->ensureWidgetVisible(estimate);
    const QRect inView(estimate->mapTo(scroll->viewport(), QPoint()), estimate->size());
    QVERIFY2(scroll->viewport()->rect().contains(inView), qPrintable(describe(inView)));

    // In device pixels, rounded outwards.
    const double dpr = Form1->screen()->devicePixelRatio();
    const QRect client = clientPixels(Form1);
    const QPoint at = estimate->mapTo(Form1, QPoint());
    const QRect onScreen(QPoint(client.x() + int(std::floor(at.x() * dpr)), client.y() + int(std::floor(at.y() * dpr))),
                         QPoint(client.x() + int(std::ceil((at.x() + estimate->width()) * dpr)) - 1,
                                client.y() + int(std::ceil((at.y() + estimate->height()) * dpr)) - 1));
    QVERIFY2(workArea().contains(onScreen),
             qPrintable(QStringLiteral("the estimate at %1 passes the work area %2")
                            .arg(describe(onScreen), describe(workArea()))));
}

void FitDesktopTest::aboutWindow()
{
    const Showing showing = showAbout([] {
        verifyFrame(Form2, oracle::aboutWindow().frame);
        qInfo("About window frame %s (device pixels)", qPrintable(describe(framePixels(Form2))));
    }, {}, DesktopPatience);
    QVERIFY(showing.opened);
}

QTEST_MAIN(FitDesktopTest)
#include "tst_fit_desktop.moc"
