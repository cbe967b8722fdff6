// Both windows on a screen whose text is larger than the design assumes.
// Run twice by CTest: in the toolkit's unscaled mode at 120 dpi, where the
// window scales its controls itself, and with the toolkit's own 1.25 scale
// factor, where the window must not scale a second time.

#include "Oprogram.h"
#include "UGlavn.h"

#include <QCheckBox>
#include <QLabel>
#include <QScreen>
#include <QtTest>

#include <cmath>

namespace {

int scaled(int value, int numerator, int denominator)
{
    return int(std::lround(double(value) * numerator / denominator));
}

QRect scaledRect(const QRect &r, int numerator, int denominator)
{
    const int left = scaled(r.left(), numerator, denominator);
    const int top = scaled(r.top(), numerator, denominator);
    return QRect(left, top, scaled(r.left() + r.width(), numerator, denominator) - left,
                 scaled(r.top() + r.height(), numerator, denominator) - top);
}

} // namespace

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

    void controls_data()
    {
        QTest::addColumn<bool>("about");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QRect>("designed");
        QTest::addColumn<int>("designedPixels");
        QTest::newRow("first box") << false << "CheckBox1" << QRect(8, 8, 350, 17) << 12;
        QTest::newRow("wrapped box") << false << "CheckBox8" << QRect(8, 184, 350, 41) << 12;
        QTest::newRow("indented box") << false << "CheckBox34" << QRect(392, 359, 97, 17) << 12;
        QTest::newRow("fixed words") << false << "Label4" << QRect(376, 447, 113, 20) << 16;
        QTest::newRow("credit") << false << "Label5" << QRect(8, 488, 201, 15) << 13;
        QTest::newRow("about text") << true << "Memo1" << QRect(8, 8, 505, 153) << 16;
        QTest::newRow("about button") << true << "Button1" << QRect(88, 176, 337, 25) << 13;
    }

    void controls()
    {
        QFETCH(bool, about);
        QFETCH(QString, name);
        QFETCH(QRect, designed);
        QFETCH(int, designedPixels);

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
            QCOMPARE(control->geometry(), designed);
            QCOMPARE(control->font().pixelSize(), designedPixels);
            return;
        }

        // First step: the window's font grows with the dpi, 11 px -> 14 px.
        QCOMPARE(window->font().pixelSize(), 14);
        // Second step: controls scale by the ratio of the text heights.
        QFont designedFont = window->font();
        designedFont.setPixelSize(11);
        const int measured = QFontMetrics(window->font()).height();
        const int reference = QFontMetrics(designedFont).height();
        QVERIFY(measured > reference);
        QCOMPARE(control->geometry(), scaledRect(designed, measured, reference));
        QVERIFY(control->font().pixelSize() > designedPixels);
        const int points = int(std::lround(designedPixels * 72.0 / dpi));
        QCOMPARE(control->font().pixelSize(),
                 int(std::lround(scaled(points, measured, reference) * dpi / 72.0)));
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
    double dpi = 96;
    double toolkitScale = 1;
};

QTEST_MAIN(ScalingTest)
#include "tst_scaling.moc"
