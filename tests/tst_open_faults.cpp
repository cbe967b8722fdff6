// SPDX-FileCopyrightText: 2026 Lifespan developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The desktop's open command missing or failing: pressing the link shows
// nothing and the program goes on. CTest runs this suite once per fault
// (LIFESPAN_OPEN_FAULT=missing or failing), each in a fresh process, since
// the toolkit looks the desktop's browser up only once per run.

#include "DesktopPatience.h"
#include "LinkLabel.h"
#include "Oracle.h"
#include "UGlavn.h"

#include <QAbstractButton>
#include <QFile>
#include <QLabel>
#include <QTemporaryDir>
#include <QtTest>

class OpenFaultsTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        if (QGuiApplication::platformName() != QLatin1String("xcb"))
            QFAIL("needs an X server: run it through desktops/with-desktop.sh");
        QVERIFY(bin.isValid());
        const QByteArray fault = qgetenv("LIFESPAN_OPEN_FAULT");
        if (fault == "failing") {
            QFile opener(bin.filePath("xdg-open"));
            QVERIFY(opener.open(QIODevice::WriteOnly));
            // It leaves a mark as it ends, so the suite knows when the
            // desktop has given up.
            opener.write("#!/bin/sh\necho 'xdg-open: no method available' >&2\n: > \""
                         + QFile::encodeName(ranMark()) + "\"\nexit 3\n");
            opener.close();
            opener.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        } else {
            QCOMPARE(fault, QByteArray("missing"));
        }
        // Nothing else on the path: neither xdg-open nor any browser the
        // toolkit knows by name can be found, so none can start.
        qputenv("PATH", QFile::encodeName(bin.path()));
        qunsetenv("BROWSER");
        qunsetenv("DEFAULT_BROWSER");
    }

    void pressShowsNothingAndTheProgramGoesOn()
    {
        const bool missing = qgetenv("LIFESPAN_OPEN_FAULT") == "missing";
        // With no opener the toolkit gives up within the press and says so.
        if (missing)
            QTest::ignoreMessage(QtWarningMsg, QRegularExpression("Unable to detect a web browser"));
        TForm1 window;
        window.show();
        QVERIFY(QTest::qWaitForWindowActive(&window, DesktopPatience));
        auto *link = window.findChild<TLinkLabel *>("LinkLabel1");
        QVERIFY(link);

        QTest::mouseClick(link, Qt::LeftButton, {}, link->rect().center());
        if (!missing)
            QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(ranMark()), DesktopPatience);
        QCoreApplication::processEvents();

        QWidgetList shown;
        for (QWidget *w : QApplication::topLevelWidgets()) {
            if (w->isVisible())
                shown << w;
        }
        QCOMPARE(shown, QWidgetList{&window});
        QVERIFY(!QApplication::activeModalWidget());

        auto *first = window.findChild<QAbstractButton *>("CheckBox1");
        QTest::mouseClick(first, Qt::LeftButton, {}, QPoint(5, first->height() / 2));
        QCOMPARE(window.findChild<QLabel *>("Label1")->text(), QString::number(oracle::estimate({"CheckBox1"})));
    }

private:
    QString ranMark() const { return bin.filePath(QStringLiteral("xdg-open-ran")); }

    QTemporaryDir bin;
};

QTEST_MAIN(OpenFaultsTest)
#include "tst_open_faults.moc"
