// SPDX-FileCopyrightText: 2026 Lifespan developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The title the desktop shows for the program comes from its file name.

#include "ApplicationTitle.h"

#include <QtTest>

// Runs applicationTitle() on one path per data row and compares the whole string, so case counts.
class AppTitleTest : public QObject
{
    Q_OBJECT

private slots:
    void title_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("title");
        // The first letter keeps its case: a lower-case name is not capitalised.
        QTest::newRow("plain") << "/usr/bin/lifespan" << "lifespan";
        QTest::newRow("extension") << "C:/Programs/Lifespan.exe" << "Lifespan";
        QTest::newRow("upper case after the first letter") << "/opt/LIFESPAN" << "Lifespan";
        // Cutting at the last dot would give "Life.span.v2" here.
        QTest::newRow("up to the first dot") << "/tmp/Life.Span.v2.exe" << "Life";
        QTest::newRow("cyrillic") << "/tmp/ТЕСТ.exe" << "Тест";
        // Nothing precedes the first dot, so the title is empty.
        QTest::newRow("starts with a dot") << "/tmp/.hidden" << "";
    }

    void title()
    {
        QFETCH(QString, path);
        QFETCH(QString, title);
        QCOMPARE(applicationTitle(path), title);
    }
};

// No application object exists here, so applicationTitle() has to work from its argument without
// one.
QTEST_APPLESS_MAIN(AppTitleTest)
#include "tst_apptitle.moc"
