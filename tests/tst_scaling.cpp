// SPDX-FileCopyrightText: 2026 Lifespan developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Both windows on a screen whose text is larger than the design assumes.
// Run twice by CTest: in the toolkit's unscaled mode at 120 dpi, where the
// window scales its controls itself, and with the toolkit's own 1.25 scale
// factor, where the window must not scale a second time.

#include "LabelRoom.h"
#include "Oprogram.h"
#include "UGlavn.h"

#include <QCheckBox>
#include <QLabel>
#include <QScreen>
#include <QtTest>

class ScalingTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        dpi = QGuiApplication::primaryScreen()->logicalDotsPerInchY();
        toolkitScale = QGuiApplication::primaryScreen()->devicePixelRatio();
        qInfo() << "logical dpi" << dpi << "device pixel ratio" << toolkitScale;
        QVERIFY2(dpi == 120 || toolkitScale == 1.25, "run with QT_FONT_DPI=120 or QT_SCALE_FACTOR=1.25");
    }

    // Each control as designed, and where it is at 120 dpi. There the
    // window's font of -11 becomes -14, and the controls grow by the text
    // height of the window's face at 14 px over its height at 11 px, as
    // measured with the faces installed for the tests: Liberation Serif
    // (the main window's Times New Roman) 15 over 12, Roboto Condensed
    // (the About window's MS Sans Serif) 19 over 15. Places and sizes are
    // rounded to the nearest pixel, and a control's font to whole points.
    void controls_data()
    {
        QTest::addColumn<bool>("about");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QRect>("designed");
        QTest::addColumn<int>("designedPixels");
        QTest::addColumn<QRect>("at120");
        QTest::addColumn<int>("pixelsAt120");
        QTest::newRow("first box") << false << "CheckBox1" << QRect(8, 8, 350, 17) << 12
                                   << QRect(10, 10, 438, 21) << 15;
        QTest::newRow("wrapped box") << false << "CheckBox8" << QRect(8, 184, 350, 41) << 12
                                     << QRect(10, 230, 438, 51) << 15;
        QTest::newRow("indented box") << false << "CheckBox34" << QRect(392, 359, 97, 17) << 12
                                      << QRect(490, 449, 121, 21) << 15;
        QTest::newRow("fixed words") << false << "Label4" << QRect(376, 447, 113, 20) << 16
                                     << QRect(470, 559, 141, 25) << 22;
        QTest::newRow("credit") << false << "Label5" << QRect(8, 488, 201, 15) << 13
                                << QRect(10, 610, 251, 19) << 17;
        QTest::newRow("about text") << true << "Memo1" << QRect(8, 8, 505, 153) << 16
                                    << QRect(10, 10, 640, 194) << 22;
        QTest::newRow("about button") << true << "Button1" << QRect(88, 176, 337, 25) << 13
                                      << QRect(111, 223, 427, 32) << 17;
    }

    void controls()
    {
        QFETCH(bool, about);
        QFETCH(QString, name);
        QFETCH(QRect, designed);
        QFETCH(int, designedPixels);
        QFETCH(QRect, at120);
        QFETCH(int, pixelsAt120);

        std::unique_ptr<QWidget> window;
        if (about)
            window = std::make_unique<TForm2>();
        else
            window = std::make_unique<TForm1>();
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
        auto *control = window->findChild<QWidget *>(name);
        QVERIFY(control);

        // Outer size stays as designed in either mode.
        QTRY_COMPARE(window->frameGeometry().size(), about ? QSize(531, 244) : QSize(743, 571));

        if (toolkitScale != 1.0) {
            // The toolkit already scales everything: logical layout unchanged.
            expectPlace(control, designed);
            QCOMPARE(control->font().pixelSize(), designedPixels);
            return;
        }

        QCOMPARE(window->font().pixelSize(), 14);
        // The faces measure as the expected places assume.
        QFont asDesigned = window->font();
        asDesigned.setPixelSize(11);
        QCOMPARE(QFontMetrics(asDesigned).height(), about ? 15 : 12);
        QCOMPARE(QFontMetrics(window->font()).height(), about ? 19 : 15);

        expectPlace(control, at120);
        QCOMPARE(control->font().pixelSize(), pixelsAt120);
    }

    void captionsStillFit()
    {
        TForm1 window;
        for (QCheckBox *box : window.findChildren<QCheckBox *>()) {
            if (box->property("wordWrap").toBool())
                continue;
            const int needed = QFontMetrics(box->font()).horizontalAdvance(box->text());
            QVERIFY2(needed + 20 <= box->width(), qPrintable(box->objectName()));
        }
    }

private:
    // A label keeps its corner and takes the size of its text, in its
    // scaled font, within the room of its scaled size; every other control
    // has its place and size.
    static void expectPlace(const QWidget *control, const QRect &expected)
    {
        if (qobject_cast<const QLabel *>(control)) {
            QCOMPARE(control->pos(), expected.topLeft());
            const QString fault = labelRoomFault(control->size(), expected.size());
            QVERIFY2(fault.isEmpty(), qPrintable(fault));
        } else {
            QCOMPARE(control->geometry(), expected);
        }
    }

    double dpi = 96;
    double toolkitScale = 1;
};

QTEST_MAIN(ScalingTest)
#include "tst_scaling.moc"
