// SPDX-FileCopyrightText: 2026 Lifespan developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The window icon the program carries is the hourglass of the XPM that is
// edited, pixel for pixel, at its own size.

#include "ApplicationIcon.h"

#include <QtTest>

class AppIconTest : public QObject
{
    Q_OBJECT

private slots:
    void samePixelsAsTheXpm()
    {
        const QImage drawn = QImage(QStringLiteral(LIFESPAN_ICON_XPM), "XPM")
                                 .convertToFormat(QImage::Format_ARGB32);
        QVERIFY(!drawn.isNull());
        const QIcon icon = applicationIcon();
        QCOMPARE(icon.availableSizes(), QList<QSize>{drawn.size()});
        const QImage carried = icon.pixmap(drawn.size()).toImage().convertToFormat(QImage::Format_ARGB32);
        QCOMPARE(carried.size(), drawn.size());
        for (int y = 0; y < drawn.height(); ++y)
            for (int x = 0; x < drawn.width(); ++x)
                QVERIFY2(carried.pixel(x, y) == drawn.pixel(x, y),
                         qPrintable(QStringLiteral("pixel %1,%2: %3 instead of %4")
                                        .arg(x).arg(y)
                                        .arg(carried.pixel(x, y), 8, 16, QLatin1Char('0'))
                                        .arg(drawn.pixel(x, y), 8, 16, QLatin1Char('0'))));
    }
};

QTEST_MAIN(AppIconTest)
#include "tst_appicon.moc"
