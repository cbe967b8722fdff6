// SPDX-FileCopyrightText: 2026 Lifespan developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The contrast the link's colour is chosen by, held to the figures that WCAG 2
// and the common contrast checkers publish, not to a second copy of the
// formula: a wrong weight, exponent or offset moves at least one of them.
#include "Contrast.h"

#include <QColor>
#include <QtTest>

class TestContrast : public QObject
{
    Q_OBJECT

private slots:
    void publishedPairs_data();
    void publishedPairs();
};

void TestContrast::publishedPairs_data()
{
    QTest::addColumn<QColor>("text");
    QTest::addColumn<QColor>("background");
    QTest::addColumn<double>("ratio"); // as published, to two decimals

    const QColor white(0xff, 0xff, 0xff);
    const QColor black(0x00, 0x00, 0x00);
    QTest::newRow("black on white, the largest") << black << white << 21.0;
    QTest::newRow("white on black, either way round") << white << black << 21.0;
    QTest::newRow("a colour on itself, the smallest") << QColor(0x33, 0x66, 0x99) << QColor(0x33, 0x66, 0x99) << 1.0;
    // One channel at a time: each weighs in by its own coefficient.
    QTest::newRow("#FF0000 on white") << QColor(0xff, 0x00, 0x00) << white << 4.00;
    QTest::newRow("#008000 on white") << QColor(0x00, 0x80, 0x00) << white << 5.14;
    QTest::newRow("#0000FF on white") << QColor(0x00, 0x00, 0xff) << white << 8.59;
    QTest::newRow("#FFFF00 on black") << QColor(0xff, 0xff, 0x00) << black << 19.56;
    // Greys either side of 4.5:1, the step of the grey scale where text
    // starts to read on white.
    QTest::newRow("#767676 on white") << QColor(0x76, 0x76, 0x76) << white << 4.54;
    QTest::newRow("#777777 on white") << QColor(0x77, 0x77, 0x77) << white << 4.48;
    QTest::newRow("#808080 on white") << QColor(0x80, 0x80, 0x80) << white << 3.95;
    // The darker step where text reads at 7:1, and a grey in the linear toe.
    QTest::newRow("#595959 on white") << QColor(0x59, 0x59, 0x59) << white << 7.00;
    QTest::newRow("#0A0A0A on black") << QColor(0x0a, 0x0a, 0x0a) << black << 1.06;
}

void TestContrast::publishedPairs()
{
    QFETCH(QColor, text);
    QFETCH(QColor, background);
    QFETCH(double, ratio);

    const double measured = controls::contrastRatio(text, background);
    QVERIFY2(qAbs(measured - ratio) < 0.006, qPrintable(QStringLiteral("%1:1").arg(measured, 0, 'f', 4)));
}

QTEST_APPLESS_MAIN(TestContrast)
#include "tst_contrast.moc"
