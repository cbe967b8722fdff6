// SPDX-FileCopyrightText: 2026 Lifespan developers
// SPDX-License-Identifier: GPL-3.0-or-later

// A long run of random user events on the real windows: clicks anywhere in
// the main window, Space, Tab and the arrows, a screen reader's actions, the
// menu, and the About window opened and closed in every way. After every
// event the number shown and the greyed boxes must be the oracle's for the
// ticked statements, and no ticked box greyed, so at most one ticked per
// group; no warning may be printed. Set LIFESPAN_SOAK_SEED to replay a run,
// LIFESPAN_SOAK_EVENTS to change its length.

#include "DesktopOpener.h"
#include "Oprogram.h"
#include "Oracle.h"
#include "UGlavn.h"
#include "ProgramWindows.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QLabel>
#include <QMenuBar>
#include <QPushButton>
#include <QTimer>
#include <QWindow>
#include <QtTest>

#include <random>

namespace {

QStringList unexpectedMessages;
QtMessageHandler defaultHandler = nullptr;

void recordMessages(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    // The offscreen platform's note about size hints is not ours.
    if (type != QtDebugMsg && type != QtInfoMsg && !message.contains("propagateSizeHints"))
        unexpectedMessages << message;
    defaultHandler(type, context, message);
}

} // namespace

class SoakTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { defaultHandler = qInstallMessageHandler(recordMessages); }
    void cleanupTestCase() { qInstallMessageHandler(defaultHandler); }

    void randomSession()
    {
        // Seeds run to 2^32 - 1, past an int: half the seeds a run names
        // would not replay if read as one.
        bool given = true;
        const quint32 seed = qEnvironmentVariableIsSet("LIFESPAN_SOAK_SEED")
                                 ? qgetenv("LIFESPAN_SOAK_SEED").toUInt(&given)
                                 : std::random_device{}();
        QVERIFY2(given, "LIFESPAN_SOAK_SEED is not a seed: a whole number from 0 to 4294967295 was expected");
        const int events = qEnvironmentVariableIsSet("LIFESPAN_SOAK_EVENTS")
                               ? qEnvironmentVariableIntValue("LIFESPAN_SOAK_EVENTS")
                               : 20000;
        std::mt19937 random(seed);
        auto below = [&random](int n) { return int(std::uniform_int_distribution<int>(0, n - 1)(random)); };

        int linksOpened = 0;
        const controls::Opener previousOpener = controls::setOpener([&](const QString &) {
            ++linksOpened;
            return true;
        });

        const ProgramWindows windows;
        TForm1 &main = windows.main();
        TForm2 &about = windows.about();
        main.show();
        QVERIFY(QTest::qWaitForWindowActive(&main));
        QWindow *mainHandle = main.windowHandle();
        auto *result = main.findChild<QLabel *>("Label1");
        auto *button = about.findChild<QPushButton *>("Button1");
        auto *link = main.findChild<QWidget *>("LinkLabel1");

        // Whenever the modal About window is up, this drives it with random
        // keys and clicks until one of them closes it.
        int dialogsOpened = 0;
        QTimer dialogDriver;
        dialogDriver.setInterval(0);
        connect(&dialogDriver, &QTimer::timeout, &about, [&] {
            if (!about.isVisible() || !QApplication::activeModalWidget())
                return;
            static const Qt::Key keys[] = {Qt::Key_Tab,   Qt::Key_Backtab, Qt::Key_Escape, Qt::Key_Return,
                                           Qt::Key_Space, Qt::Key_Enter,   Qt::Key_A,      Qt::Key_Down};
            switch (below(5)) {
            case 0:
                about.close();
                break;
            case 4:
                QAccessible::queryAccessibleInterface(button)->actionInterface()->doAction(
                    QAccessibleActionInterface::pressAction());
                break;
            case 1:
                QTest::mouseClick(button, Qt::LeftButton);
                break;
            default: {
                QWidget *focus = QApplication::focusWidget();
                QTest::keyClick(focus ? focus : &about, keys[below(8)]);
            }
            }
        });
        dialogDriver.start();

        // The statements as written by hand, not as the program has them.
        const QStringList ids = oracle::tabOrder();
        const QRect area(QPoint(0, 0), main.size());
        for (int event = 0; event < events; ++event) {
            const QByteArray where = "seed " + QByteArray::number(seed) + ", event " + QByteArray::number(event);
            switch (below(12)) {
            case 0:
            case 1:
            case 2:
            case 3: {
                const QPoint at(below(area.width()), below(area.height()));
                QTest::mouseClick(mainHandle, Qt::LeftButton, {}, at);
                break;
            }
            case 4: {
                // Aim at a box, so that the statements get ticked often.
                const auto *b = main.findChild<QAbstractButton *>(ids[below(int(ids.size()))]);
                const QPoint at = b->mapTo(&main, QPoint(below(b->width()), below(b->height())));
                QTest::mouseClick(mainHandle, Qt::LeftButton, {}, at);
                break;
            }
            case 5:
            case 6:
                QTest::keyClick(mainHandle, Qt::Key_Space);
                break;
            case 7: {
                static const Qt::Key moves[] = {Qt::Key_Tab,  Qt::Key_Backtab, Qt::Key_Up,
                                                Qt::Key_Down, Qt::Key_Left,    Qt::Key_Right};
                const Qt::Key key = moves[below(6)];
                QTest::keyClick(mainHandle, key, key == Qt::Key_Backtab ? Qt::ShiftModifier : Qt::NoModifier);
                break;
            }
            case 8:
                if (below(20) == 0) {
                    ++dialogsOpened;
                    main.menuBar()->actions().constFirst()->trigger();
                }
                break;
            case 9: {
                // A screen reader's Toggle or Press on any statement; a
                // Press clicks a moment later, amid the events that follow.
                auto *b = main.findChild<QAbstractButton *>(ids[below(int(ids.size()))]);
                static const QString actions[] = {QAccessibleActionInterface::toggleAction(),
                                                  QAccessibleActionInterface::pressAction()};
                QAccessible::queryAccessibleInterface(b)->actionInterface()->doAction(actions[below(2)]);
                break;
            }
            case 10:
                // A screen reader's press on the link, or now and then on
                // the menu command.
                if (below(20) == 0) {
                    ++dialogsOpened;
                    QAccessible::queryAccessibleInterface(main.menuBar())->child(0)->actionInterface()->doAction(
                        QAccessibleActionInterface::pressAction());
                } else {
                    QAccessible::queryAccessibleInterface(link)->actionInterface()->doAction(
                        QAccessibleActionInterface::pressAction());
                }
                break;
            default:
                QCoreApplication::processEvents();
            }

            QVERIFY2(!about.isVisible(), where);
            QStringList ticked;
            QStringList greyed;
            for (const QString &id : ids) {
                const auto *b = main.findChild<QAbstractButton *>(id);
                if (b->isChecked())
                    ticked << id;
                if (!b->isEnabled())
                    greyed << id;
            }
            QVERIFY2(greyed == oracle::greyedBy(ticked), where + " greys " + greyed.join(' ').toUtf8());
            for (const QString &id : std::as_const(ticked))
                QVERIFY2(!greyed.contains(id), where + ": " + id.toUtf8() + " is ticked and greyed");
            if (result->text().isEmpty())
                QVERIFY2(ticked.isEmpty(), where);
            else
                QVERIFY2(result->text() == QString::number(oracle::estimate(ticked)),
                         where + " shows " + result->text().toUtf8());
            QVERIFY2(unexpectedMessages.isEmpty(), where + ": " + unexpectedMessages.join('\n').toUtf8());
        }
        qInfo("%d events, seed %u, About window opened %d times by the menu command, link pressed %d times",
              events, seed, dialogsOpened, linksOpened);
        controls::setOpener(previousOpener);
    }
};

QTEST_MAIN(SoakTest)
#include "tst_soak.moc"
