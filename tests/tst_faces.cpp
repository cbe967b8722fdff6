// SPDX-FileCopyrightText: 2026 Lifespan developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The faces the designs name. Where a desktop lacks one, the window asks
// for the installed face of the same metrics by name, so the font database
// never has to search for a family it does not have (a fontconfig sort of
// every installed font, once per family and script), and building the
// windows loads no face at a size that no text is shown in. The windows are
// built once, first thing in the process, while no face has been looked up
// yet; for the faces on other desktops, again once the faces those have are
// registered.

#include "Oprogram.h"
#include "RenamedFace.h"
#include "UGlavn.h"

#include <QAbstractButton>
#include <QFontDatabase>
#include <QFontInfo>
#include <QLabel>
#include <QLoggingCategory>
#include <QMenuBar>
#include <QtTest>

namespace {

QString lastRequested;
QStringList failedLookups;
QSet<QString> loadedAtStartUp; // "family pixels"
bool startingUp = true;

QString faceAndSize(const QString &family, int pixels)
{
    return family + QLatin1Char(' ') + QString::number(pixels);
}

// The font database logs each request ("family: NAME [foundry], ...,
// pixelSize: N") and then, for a family it does not have, "NO MATCH FOUND".
void collectLookups(QtMsgType, const QMessageLogContext &context, const QString &message)
{
    if (qstrcmp(context.category, "qt.text.font.match") != 0)
        return;
    if (message.contains(QLatin1String("family:"))) {
        lastRequested = message.section(QLatin1String("family: "), 1).section(QLatin1String(" ["), 0, 0);
        const int pixels = message.section(QLatin1String("pixelSize: "), 1).section(QLatin1Char('\n'), 0, 0).toInt();
        if (startingUp)
            loadedAtStartUp.insert(faceAndSize(lastRequested, pixels));
    } else if (message.contains(QLatin1String("NO MATCH"))) {
        failedLookups.append(lastRequested);
    }
}

} // namespace

enum class Desktop { Missing, Installed, Bitmap, NoCyrillic };
Q_DECLARE_METATYPE(Desktop)

namespace {

// Every Windows has Times New Roman (the suites' Wine prefix a stand-in of
// it under that name); Debian's desktops have Liberation Serif of its
// metrics instead. No desktop has a scalable MS Sans Serif.
#ifdef Q_OS_WIN
constexpr bool TimesNewRomanInstalled = true;
#else
constexpr bool TimesNewRomanInstalled = false;
#endif

// The designs' faces, registered for one case and gone again with it (the
// windows built on them first).
class RegisteredFaces
{
public:
    ~RegisteredFaces()
    {
        for (int id : std::as_const(m_ids))
            QFontDatabase::removeApplicationFont(id);
    }

    void add(Desktop desktop)
    {
        if (desktop == Desktop::Bitmap) {
            // Wine's MS Sans Serif: bitmap strikes only, Cyrillic included.
            QVERIFY(keep(QFontDatabase::addApplicationFont(QStringLiteral(":/faces/ms_sans_serif.ttf"))));
            return;
        }
        // The faces of the same metrics, under the designed names.
        const auto characters = desktop == Desktop::NoCyrillic ? renamedface::Characters::AsciiOnly
                                                                : renamedface::Characters::AsInstalled;
        QList<std::pair<QString, QString>> names = {{QStringLiteral("Roboto Condensed"), QStringLiteral("MS Sans Serif")}};
        if (!TimesNewRomanInstalled)
            names.append({QStringLiteral("Liberation Serif"), QStringLiteral("Times New Roman")});
        for (const auto &[sameMetrics, designed] : std::as_const(names)) {
            const QByteArray data = renamedface::fontData(sameMetrics, designed, characters);
            QVERIFY2(!data.isEmpty(), qPrintable(sameMetrics + QLatin1String(" is not installed")));
            QVERIFY(keep(QFontDatabase::addApplicationFontFromData(data)));
            QVERIFY(QFontDatabase::isSmoothlyScalable(designed));
            QCOMPARE(QFontDatabase::writingSystems(designed).contains(QFontDatabase::Cyrillic),
                     desktop != Desktop::NoCyrillic);
        }
    }

private:
    bool keep(int id)
    {
        if (id < 0)
            return false;
        m_ids.append(id);
        return true;
    }

    QList<int> m_ids;
};

} // namespace

class FacesTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QLoggingCategory::setFilterRules(QStringLiteral("qt.text.font.match.debug=true"));
        const QtMessageHandler previous = qInstallMessageHandler(collectLookups);
        mainWindow = std::make_unique<TForm1>();
        about = std::make_unique<TForm2>();
        mainWindow->show();
        QVERIFY(QTest::qWaitForWindowExposed(mainWindow.get()));
        startingUp = false;
        about->show();
        QVERIFY(QTest::qWaitForWindowExposed(about.get()));
        // A family no desktop has: the log must be heard saying so, or the
        // checks below would pass on a log that is silent or worded anew.
        QFont missing(QStringLiteral("No Such Face At All"));
        missing.setPixelSize(12);
        static_cast<void>(QFontInfo(missing).family());
        const bool missingHeard = failedLookups.removeAll(missing.family()) > 0;
        qInstallMessageHandler(previous);
        QLoggingCategory::setFilterRules(QString());

        QVERIFY2(!loadedAtStartUp.isEmpty(), "the font-matching log named no face at start-up");
        QVERIFY2(missingHeard, "the font-matching log did not report a family that is missing");
    }

    void noFamilyIsSearchedFor()
    {
        // The platform's own default face is named by no design; where the
        // platform has no such face installed (Qt's offscreen platform on
        // Windows has no system fonts), looking it up fails whatever the
        // windows do.
        QStringList searched = failedLookups;
        searched.removeAll(QGuiApplication::font().family());
        QVERIFY2(searched.isEmpty(), qPrintable(QLatin1String("searched for: ") + searched.join(QLatin1String(", "))));
    }

    // Start-up: the main window shown, the About window built hidden.
    void noFaceLoadedForNothing()
    {
        QSet<QString> shown;
        const QList<QWidget *> widgets = mainWindow->findChildren<QWidget *>() + about->findChildren<QWidget *>();
        for (const QWidget *widget : widgets) {
            const auto *button = qobject_cast<const QAbstractButton *>(widget);
            const auto *label = qobject_cast<const QLabel *>(widget);
            if ((button && !button->text().isEmpty()) || (label && !label->text().isEmpty())
                || qobject_cast<const QMenuBar *>(widget))
                shown.insert(faceAndSize(QFontInfo(widget->font()).family(), QFontInfo(widget->font()).pixelSize()));
        }
        int designed = 0;
        for (const QString &loaded : std::as_const(loadedAtStartUp)) {
            const QString family = loaded.section(QLatin1Char(' '), 0, -2);
            // Only the designs' faces: the toolkit finds the desktop's own
            // font under more than one name.
            if (family.startsWith(QLatin1String("Liberation")) || family == QLatin1String("Roboto Condensed")
                || family == QLatin1String("MS Sans Serif")
                || family == QLatin1String("Times New Roman")) {
                ++designed;
                QVERIFY2(shown.contains(loaded), qPrintable(loaded + QLatin1String(" is not shown")));
            }
        }
        // The shown window has text in the designs' faces, so the log must
        // have named at least one of them.
        QVERIFY2(designed > 0, "the font-matching log named none of the designs' faces");
    }

    // The face each control ends up with, on this desktop, which lacks the
    // designs' faces, and on desktops made by registering faces: one that
    // has them; one whose MS Sans Serif is a bitmap face, as Windows' is;
    // one whose designed faces draw no Cyrillic. A designed face that cannot
    // draw the Russian texts counts as missing.
    void faces_data()
    {
        QTest::addColumn<Desktop>("desktop");
        QTest::addColumn<bool>("inAbout");
        QTest::addColumn<QString>("control");
        QTest::addColumn<QString>("expected");
        const QString sans = QStringLiteral("MS Sans Serif");
        const QString serif = QStringLiteral("Times New Roman");
        const QString condensed = QStringLiteral("Roboto Condensed");
        // The serif face drawn here: Times New Roman where the desktop has
        // it, as every desktop below then does, else Liberation Serif.
        const QString serifHere = TimesNewRomanInstalled ? serif : QStringLiteral("Liberation Serif");
        QTest::newRow("missing: statement") << Desktop::Missing << false << "CheckBox1" << condensed;
        QTest::newRow("missing: wrapped statement") << Desktop::Missing << false << "CheckBox8" << condensed;
        QTest::newRow("missing: result") << Desktop::Missing << false << "Label1" << condensed;
        QTest::newRow("missing: credit") << Desktop::Missing << false << "Label5" << serifHere;
        QTest::newRow("missing: link") << Desktop::Missing << false << "LinkLabel1" << serifHere;
        QTest::newRow("missing: main window") << Desktop::Missing << false << "Form1" << serifHere;
        QTest::newRow("missing: about text") << Desktop::Missing << true << "Memo1" << condensed;
        QTest::newRow("missing: about button") << Desktop::Missing << true << "Button1" << condensed;
        QTest::newRow("installed: statement") << Desktop::Installed << false << "CheckBox1" << sans;
        QTest::newRow("installed: result") << Desktop::Installed << false << "Label1" << sans;
        QTest::newRow("installed: link") << Desktop::Installed << false << "LinkLabel1" << serif;
        QTest::newRow("installed: main window") << Desktop::Installed << false << "Form1" << serif;
        QTest::newRow("installed: about text") << Desktop::Installed << true << "Memo1" << sans;
        QTest::newRow("bitmap: statement") << Desktop::Bitmap << false << "CheckBox1" << condensed;
        QTest::newRow("bitmap: credit") << Desktop::Bitmap << false << "Label5" << serifHere;
        QTest::newRow("bitmap: about button") << Desktop::Bitmap << true << "Button1" << condensed;
        QTest::newRow("no Cyrillic: statement") << Desktop::NoCyrillic << false << "CheckBox1" << condensed;
        QTest::newRow("no Cyrillic: link") << Desktop::NoCyrillic << false << "LinkLabel1" << serifHere;
        QTest::newRow("no Cyrillic: about text") << Desktop::NoCyrillic << true << "Memo1" << condensed;
    }

    void faces()
    {
        QFETCH(Desktop, desktop);
        QFETCH(bool, inAbout);
        QFETCH(QString, control);
        QFETCH(QString, expected);

        // The windows built at start-up saw this desktop's own faces; the
        // others are built anew once the faces are registered.
        RegisteredFaces faces;
        std::unique_ptr<QWidget> built;
        QWidget *window = inAbout ? static_cast<QWidget *>(about.get()) : mainWindow.get();
        if (desktop == Desktop::Missing) {
            // The suites' desktops (Debian's, and the offscreen one under
            // Wine) lack MS Sans Serif, and Debian's Times New Roman.
            const QStringList installed = QFontDatabase::families();
            QVERIFY2(!installed.contains(QLatin1String("MS Sans Serif"), Qt::CaseInsensitive),
                     "MS Sans Serif is installed here");
            QCOMPARE(installed.contains(QLatin1String("Times New Roman"), Qt::CaseInsensitive),
                     TimesNewRomanInstalled);
        } else {
            faces.add(desktop);
            if (QTest::currentTestFailed())
                return;
            if (desktop == Desktop::Bitmap) {
#ifdef Q_OS_WIN
                // Qt's own font database (the offscreen platform's on
                // Windows) reads every font file as scalable, bitmap strikes
                // too: the bitmap face cannot be set up. The main window's
                // layout on the Windows platform under Wine meets it for real.
                QSKIP("this font database takes every face for scalable");
#endif
                QVERIFY(!QFontDatabase::isSmoothlyScalable(QStringLiteral("MS Sans Serif")));
            }
            if (inAbout)
                built = std::make_unique<TForm2>();
            else
                built = std::make_unique<TForm1>();
            window = built.get();
        }
        QWidget *widget = window->objectName() == control ? window : window->findChild<QWidget *>(control);
        QVERIFY(widget);
        QCOMPARE(widget->font().family(), expected);
        QCOMPARE(QFontInfo(widget->font()).family(), expected);
    }

private:
    std::unique_ptr<TForm1> mainWindow;
    std::unique_ptr<TForm2> about;
};

QTEST_MAIN(FacesTest)
#include "tst_faces.moc"
