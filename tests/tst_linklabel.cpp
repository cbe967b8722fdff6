// SPDX-FileCopyrightText: 2026 Lifespan developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The hyperlink label on the offscreen platform: the address it builds, its
// property writers, what a new label looks like, and how it answers real
// mouse sequences sent to its window. Addresses are captured through the
// opener seam, so nothing is ever handed to the desktop.
#include "DesktopOpener.h"
#include "EventCounter.h"
#include "Legibility.h"
#include "LinkLabel.h"
#include "Oracle.h"
#include "UGlavn.h"

#include <QApplication>
#include <QLineEdit>
#include <QMetaProperty>
#include <QScrollArea>
#include <QWindow>
#include <QtTest>

#include <memory>

namespace {

enum class Act { Press, Release, DoubleClick, Move };
enum class Where { OnLabel, Beside };

struct Step
{
    Act act;
    Qt::MouseButton button;
    Where where;
    int openedAfter; // addresses opened so far, once the step is done
};

QImage look(QWidget *widget)
{
    return widget->grab().toImage();
}

// What makes a label look like a link, however it was made: underlined and
// nothing else, pure blue in an active and an inactive window (on a light
// palette, where blue reads), a pointing hand.
// The caller checks QTest::currentTestFailed() after it.
void verifyLooksLikeALink(const TLinkLabel *label)
{
    QVERIFY(label->font().underline());
    QVERIFY(!label->font().bold());
    QVERIFY(!label->font().italic());
    QVERIFY(!label->font().strikeOut());
    for (auto group : {QPalette::Active, QPalette::Inactive})
        QCOMPARE(label->palette().color(group, QPalette::WindowText), QColor(0, 0, 255));
    QCOMPARE(label->cursor().shape(), Qt::PointingHandCursor);
}

constexpr QPalette::ColorGroup groups[] = {QPalette::Active, QPalette::Inactive, QPalette::Disabled};

// What the label looks like on the screen: the window's pixels around it.
// The background beside the caption is the label's palette's Window, and
// its text colour is drawn (the underline alone draws a line of it as wide
// as the label) and reads on that background.
void verifyDrawnReadable(QWidget *window, const TLinkLabel *label)
{
    const QRect area(label->mapTo(window, QPoint(-3, -3)), label->size() + QSize(6, 6));
    const QImage image = window->grab(area).toImage();
    QCOMPARE(image.size(), area.size());
    const QColor background = image.pixelColor(0, 0);
    QCOMPARE(background, label->palette().color(QPalette::Window));
    const QColor text = label->palette().color(QPalette::WindowText);
    int drawn = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x)
            drawn += image.pixelColor(x, y) == text ? 1 : 0;
    }
    QVERIFY2(drawn >= label->width() / 2,
             qPrintable(QStringLiteral("%1 pixels of the text colour").arg(drawn)));
    QVERIFY2(contrastOf(text, background) >= 4.5, qPrintable(describe(text, background)));
}

QPalette paletteOf(const QColor &window, const QColor &link)
{
    QPalette palette = QApplication::palette();
    palette.setColor(QPalette::Window, window);
    palette.setColor(QPalette::Link, link);
    return palette;
}

// The colour the label is expected to show on a palette.
enum class Shown { DesignedBlue, PaletteLink, ReadableBlue };

} // namespace

Q_DECLARE_METATYPE(Step)
Q_DECLARE_METATYPE(QList<Step>)
Q_DECLARE_METATYPE(Shown)

class TestLinkLabel : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void designProperties();
    void addressOnPress_data();
    void addressOnPress();
    void hyperLinkWriter_data();
    void hyperLinkWriter();
    void linkTypeWriterChangesNothingElse_data();
    void linkTypeWriterChangesNothingElse();
    void createdWithoutOwner();
    void createdInCodeOnWindow_data();
    void createdInCodeOnWindow();
    void keepsItsOwnFont_data();
    void keepsItsOwnFont();
    void mouseSequence_data();
    void mouseSequence();
    void inactiveLabelOpensNothing_data();
    void inactiveLabelOpensNothing();
    void neverTakesFocusAndKeepsItsLook();
    void linkLabel1OnMainWindow();
    void readableOnEveryPalette_data();
    void readableOnEveryPalette();
    void linkLabel1ReadableOnDarkPalette();

private:
    // A shown window with one label holding a caption, and an edit box that
    // can take the focus.
    void showWindow();
    QPoint pointOf(Where where) const;
    void send(const Step &step);

    QStringList m_opened;
    controls::Opener m_previousOpener;
    const QPalette m_light = QApplication::palette();
    std::unique_ptr<QWidget> m_window;
    QLineEdit *m_edit = nullptr;
    TLinkLabel *m_label = nullptr;
};

void TestLinkLabel::init()
{
    m_opened.clear();
    // The desktop refuses every address: the label must not show anything
    // about it.
    m_previousOpener = controls::setOpener([this](const QString &address) {
        m_opened << address;
        return false;
    });
}

void TestLinkLabel::cleanup()
{
    QApplication::setPalette(m_light);
    m_window.reset();
    m_edit = nullptr;
    m_label = nullptr;
    controls::setOpener(m_previousOpener);
}

void TestLinkLabel::showWindow()
{
    m_window = std::make_unique<QWidget>();
    m_window->resize(320, 120);
    m_edit = new QLineEdit(m_window.get());
    m_edit->setGeometry(10, 10, 150, 24);
    m_label = new TLinkLabel(m_window.get());
    m_label->move(20, 60);
    m_label->setCaption(QStringLiteral("Мои программы"));
    m_label->setHyperLink(QStringLiteral("example.org/program.htm"));
    m_window->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
    m_edit->setFocus();
    QTRY_VERIFY(m_edit->hasFocus());
}

QPoint TestLinkLabel::pointOf(Where where) const
{
    const QRect area = m_label->geometry();
    return where == Where::OnLabel ? area.center()
                                   : QPoint(area.right() + 40, area.center().y());
}

void TestLinkLabel::send(const Step &step)
{
    QWindow *handle = m_window->windowHandle();
    const QPoint at = pointOf(step.where);
    switch (step.act) {
    case Act::Press:
        QTest::mousePress(handle, step.button, {}, at);
        break;
    case Act::Release:
        QTest::mouseRelease(handle, step.button, {}, at);
        break;
    case Act::DoubleClick:
        // Press, release, press, release: the platform turns the second
        // press into a double-click event.
        QTest::mouseDClick(handle, step.button, {}, at);
        break;
    case Act::Move:
        QTest::mouseMove(handle, at);
        break;
    }
}

void TestLinkLabel::designProperties()
{
    // A design loader sets the properties by name, the link type by its
    // value's name.
    const QMetaObject &meta = TLinkLabel::staticMetaObject;
    QCOMPARE(meta.superClass(), &QLabel::staticMetaObject);

    const QMetaProperty linkType = meta.property(meta.indexOfProperty("LinkType"));
    QVERIFY(linkType.isValid());
    QVERIFY(linkType.isWritable());
    QVERIFY(linkType.isEnumType());
    const QMetaEnum values = linkType.enumerator();
    const char *const names[] = {"ltfile", "ltftp", "ltgopher", "lthttp", "lthttps",
                                 "ltmailto", "ltnews", "lttelnet", "ltwais"};
    QCOMPARE(values.keyCount(), 9);
    for (int ordinal = 0; ordinal < 9; ++ordinal) {
        QCOMPARE(values.key(ordinal), names[ordinal]);
        QCOMPARE(values.value(ordinal), ordinal);
    }

    const QMetaProperty hyperLink = meta.property(meta.indexOfProperty("HyperLink"));
    QVERIFY(hyperLink.isValid());
    QVERIFY(hyperLink.isWritable());
    QCOMPARE(hyperLink.metaType(), QMetaType::fromType<QString>());

    TLinkLabel label;
    QVERIFY(label.setProperty("LinkType", QStringLiteral("ltmailto")));
    QCOMPARE(label.linkType(), TLinkLabel::ltmailto);
    QVERIFY(label.setProperty("HyperLink", QStringLiteral("user@example.org")));
    QCOMPARE(label.property("HyperLink").toString(), QStringLiteral("user@example.org"));
    QCOMPARE(label.property("LinkType").value<TLinkLabel::tLinkType>(), TLinkLabel::ltmailto);
}

void TestLinkLabel::addressOnPress_data()
{
    QTest::addColumn<TLinkLabel::tLinkType>("type");
    QTest::addColumn<int>("ordinal");
    QTest::addColumn<QString>("link");
    QTest::addColumn<QString>("address");

    const QString page = QStringLiteral("example.org/program.htm");
    QTest::newRow("file") << TLinkLabel::ltfile << 0 << QStringLiteral("/tmp/a.txt")
                          << QStringLiteral("file:///tmp/a.txt");
    QTest::newRow("ftp") << TLinkLabel::ltftp << 1 << page
                         << QStringLiteral("ftp://example.org/program.htm");
    QTest::newRow("gopher") << TLinkLabel::ltgopher << 2 << page
                            << QStringLiteral("gopher://example.org/program.htm");
    QTest::newRow("http") << TLinkLabel::lthttp << 3 << page
                          << QStringLiteral("http://example.org/program.htm");
    QTest::newRow("https") << TLinkLabel::lthttps << 4 << page
                           << QStringLiteral("https://example.org/program.htm");
    QTest::newRow("mailto joined directly")
        << TLinkLabel::ltmailto << 5 << QStringLiteral("user@example.org")
        << QStringLiteral("mailto:user@example.org");
    QTest::newRow("news") << TLinkLabel::ltnews << 6 << QStringLiteral("comp.lang.c")
                          << QStringLiteral("news:comp.lang.c");
    QTest::newRow("telnet") << TLinkLabel::lttelnet << 7 << QStringLiteral("example.org")
                            << QStringLiteral("telnet:example.org");
    QTest::newRow("wais") << TLinkLabel::ltwais << 8 << QStringLiteral("example.org/db")
                          << QStringLiteral("wais:example.org/db");
    QTest::newRow("http before a text with a scheme")
        << TLinkLabel::lthttp << 3 << QStringLiteral("http://example.org/")
        << QStringLiteral("http://http://example.org/");
    QTest::newRow("https before another scheme")
        << TLinkLabel::lthttps << 4 << QStringLiteral("ftp://example.org")
        << QStringLiteral("https://ftp://example.org");
    QTest::newRow("empty text: bare prefix")
        << TLinkLabel::lthttp << 3 << QString() << QStringLiteral("http://");
    QTest::newRow("text kept as written")
        << TLinkLabel::lthttp << 3 << QStringLiteral(" пример.рф/Мои программы ")
        << QStringLiteral("http:// пример.рф/Мои программы ");
}

void TestLinkLabel::addressOnPress()
{
    QFETCH(TLinkLabel::tLinkType, type);
    QFETCH(int, ordinal);
    QFETCH(QString, link);
    QFETCH(QString, address);

    QCOMPARE(static_cast<int>(type), ordinal);
    showWindow();
    QVERIFY(m_label->setProperty("LinkType", QVariant::fromValue(type)));
    QVERIFY(m_label->setProperty("HyperLink", link));

    send({Act::Press, Qt::LeftButton, Where::OnLabel, 1});
    QCOMPARE(m_opened, QStringList{address});
    send({Act::Release, Qt::LeftButton, Where::OnLabel, 1});
    QCOMPARE(m_opened, QStringList{address});
}

void TestLinkLabel::hyperLinkWriter_data()
{
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QStringList>("links");
    QTest::addColumn<QString>("captionAfter");

    QTest::newRow("empty caption takes the text")
        << QString() << QStringList{QStringLiteral("example.org/program.htm")}
        << QStringLiteral("example.org/program.htm");
    QTest::newRow("caption stays")
        << QStringLiteral("Мои программы") << QStringList{QStringLiteral("example.org/program.htm")}
        << QStringLiteral("Мои программы");
    QTest::newRow("second text: caption no longer empty")
        << QString() << QStringList{QStringLiteral("a.example.org"), QStringLiteral("b.example.org")}
        << QStringLiteral("a.example.org");
    QTest::newRow("empty text leaves an empty caption")
        << QString() << QStringList{QString()} << QString();
    QTest::newRow("a single space is a caption")
        << QStringLiteral(" ") << QStringList{QStringLiteral("example.org")} << QStringLiteral(" ");
}

void TestLinkLabel::hyperLinkWriter()
{
    QFETCH(QString, caption);
    QFETCH(QStringList, links);
    QFETCH(QString, captionAfter);

    TLinkLabel label;
    // By name, as a design loader sets it.
    QVERIFY(label.setProperty("Caption", caption));
    for (const QString &link : links)
        QVERIFY(label.setProperty("HyperLink", link));

    QCOMPARE(label.hyperLink(), links.last());
    QCOMPARE(label.text(), captionAfter);
    QCOMPARE(label.linkType(), TLinkLabel::lthttp);
    // Auto-sized: the area that reacts to the mouse follows the caption.
    QCOMPARE(label.size(), label.sizeHint());
}

void TestLinkLabel::linkTypeWriterChangesNothingElse_data()
{
    QTest::addColumn<TLinkLabel::tLinkType>("type");
    QTest::newRow("same value") << TLinkLabel::lthttp;
    QTest::newRow("other value") << TLinkLabel::ltmailto;
}

void TestLinkLabel::linkTypeWriterChangesNothingElse()
{
    QFETCH(TLinkLabel::tLinkType, type);

    showWindow();
    const QSize size = m_label->size();
    const QImage before = look(m_label);
    EventCounter paints(m_label, {QEvent::Paint});

    QVERIFY(m_label->setProperty("LinkType", QVariant::fromValue(type)));
    QCoreApplication::processEvents();

    QCOMPARE(m_label->linkType(), type);
    QCOMPARE(m_label->text(), QStringLiteral("Мои программы"));
    QCOMPARE(m_label->hyperLink(), QStringLiteral("example.org/program.htm"));
    QCOMPARE(paints.count(), 0); // before grabbing, which paints
    QCOMPARE(m_label->size(), size);
    QCOMPARE(look(m_label), before);

    // The counter does see repaints: a caption change paints the label.
    paints.reset();
    m_label->setCaption(QStringLiteral("Другое"));
    QTRY_VERIFY(paints.count() > 0);
}

void TestLinkLabel::createdWithoutOwner()
{
    const TLinkLabel label;
    QCOMPARE(label.parentWidget(), nullptr);
    QCOMPARE(label.linkType(), TLinkLabel::lthttp);
    QCOMPARE(label.text(), QString());
    QCOMPARE(label.hyperLink(), QString());
    verifyLooksLikeALink(&label);
    if (QTest::currentTestFailed())
        return;
    QCOMPARE(label.focusPolicy(), Qt::NoFocus);
}

void TestLinkLabel::createdInCodeOnWindow_data()
{
    QTest::addColumn<QFont>("windowFont");

    QFont pixels(QStringLiteral("Liberation Serif"));
    pixels.setPixelSize(17);
    QTest::newRow("face and pixel size") << pixels;

    QFont styled(QStringLiteral("DejaVu Sans"));
    styled.setPixelSize(11);
    styled.setBold(true);
    styled.setItalic(true);
    styled.setStrikeOut(true);
    QTest::newRow("bold italic struck out") << styled;

    QTest::newRow("point size") << QFont(QStringLiteral("Liberation Sans"), 14);
}

void TestLinkLabel::createdInCodeOnWindow()
{
    QFETCH(QFont, windowFont);

    QWidget window;
    window.setFont(windowFont);
    window.resize(200, 100);
    auto *label = new TLinkLabel(&window);

    QCOMPARE(label->parentWidget(), &window);
    QCOMPARE(label->font().family(), windowFont.family());
    QCOMPARE(label->font().pixelSize(), windowFont.pixelSize());
    QCOMPARE(label->font().pointSizeF(), windowFont.pointSizeF());
    // Style: underline only, whatever the window's.
    verifyLooksLikeALink(label);
    if (QTest::currentTestFailed())
        return;
    QCOMPARE(label->text(), QString());
    QCOMPARE(label->linkType(), TLinkLabel::lthttp);

    // It shows with its window, in the window's coordinates.
    label->move(30, 40);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QVERIFY(label->isVisible());
    QCOMPARE(label->mapTo(&window, QPoint()), QPoint(30, 40));
}

void TestLinkLabel::keepsItsOwnFont_data()
{
    QTest::addColumn<QFont>("changed");

    QFont font(QStringLiteral("Liberation Serif"));
    font.setPixelSize(13);

    QFont face = font;
    face.setFamily(QStringLiteral("DejaVu Sans Mono"));
    QTest::newRow("face") << face;

    QFont pixels = font;
    pixels.setPixelSize(30);
    QTest::newRow("pixel size") << pixels;

    QTest::newRow("point size") << QFont(QStringLiteral("Liberation Serif"), 24);

    QFont bold = font;
    bold.setBold(true);
    bold.setItalic(true);
    QTest::newRow("bold italic") << bold;

    QFont plain = font;
    plain.setUnderline(false);
    QTest::newRow("underline off") << plain;

    QFont capitals = font;
    capitals.setCapitalization(QFont::AllUppercase);
    QTest::newRow("capitals") << capitals;

    QFont spaced = font;
    spaced.setLetterSpacing(QFont::AbsoluteSpacing, 5);
    spaced.setOverline(true);
    QTest::newRow("letter spacing and overline") << spaced;
}

void TestLinkLabel::keepsItsOwnFont()
{
    QFETCH(QFont, changed);

    QWidget window;
    QFont start(QStringLiteral("Liberation Serif"));
    start.setPixelSize(13);
    window.setFont(start);
    auto *label = new TLinkLabel(&window);
    label->setCaption(QStringLiteral("Мои программы"));
    const QFont own = label->font();
    const QSize size = label->size();
    const QColor blue = label->palette().color(QPalette::WindowText);

    window.setFont(changed);
    QPalette red = window.palette();
    red.setColor(QPalette::WindowText, Qt::red);
    window.setPalette(red);

    QCOMPARE(label->font(), own);
    QCOMPARE(label->font().capitalization(), own.capitalization());
    QCOMPARE(label->font().letterSpacing(), own.letterSpacing());
    QCOMPARE(label->size(), size);
    QCOMPARE(label->palette().color(QPalette::WindowText), blue);
}

void TestLinkLabel::mouseSequence_data()
{
    QTest::addColumn<QList<Step>>("steps");
    // Presses that reach the window: its own (beside the label) and those
    // the label passes on. A left press on the label is not passed on.
    QTest::addColumn<int>("windowPresses");

    const auto L = Qt::LeftButton;
    const auto R = Qt::RightButton;
    const auto on = Where::OnLabel;
    const auto beside = Where::Beside;

    QTest::newRow("opens on press, not on release")
        << QList<Step>{{Act::Press, L, on, 1}, {Act::Release, L, on, 1}} << 0;
    QTest::newRow("double click opens once")
        << QList<Step>{{Act::DoubleClick, L, on, 1}} << 0;
    QTest::newRow("two separate clicks open twice")
        << QList<Step>{{Act::Press, L, on, 1}, {Act::Release, L, on, 1},
                       {Act::Press, L, on, 2}, {Act::Release, L, on, 2}}
        << 0;
    QTest::newRow("press, drag away, release: no drag, nothing more")
        << QList<Step>{{Act::Press, L, on, 1}, {Act::Move, L, beside, 1},
                       {Act::Release, L, beside, 1}}
        << 0;
    QTest::newRow("release on the label after a press beside it")
        << QList<Step>{{Act::Press, L, beside, 0}, {Act::Move, L, on, 0},
                       {Act::Release, L, on, 0}}
        << 1;
    QTest::newRow("right button")
        << QList<Step>{{Act::Press, R, on, 0}, {Act::Release, R, on, 0}} << 1;
    QTest::newRow("right double click") << QList<Step>{{Act::DoubleClick, R, on, 0}} << 1;
}

void TestLinkLabel::mouseSequence()
{
    QFETCH(QList<Step>, steps);
    QFETCH(int, windowPresses);

    showWindow();
    EventCounter presses(m_window.get(), {QEvent::MouseButtonPress});
    EventCounter doubleClicks(m_label, {QEvent::MouseButtonDblClick});

    bool doubleClicked = false;
    for (const Step &step : steps) {
        send(step);
        QCOMPARE(m_opened.size(), step.openedAfter);
        doubleClicked = doubleClicked || step.act == Act::DoubleClick;
    }
    for (const QString &address : std::as_const(m_opened))
        QCOMPARE(address, QStringLiteral("http://example.org/program.htm"));
    if (doubleClicked)
        QVERIFY2(doubleClicks.count() > 0, "the sequence did not reach the label as a double click");

    // The press stays with the label: the window sees no click on it.
    QCOMPARE(presses.count(), windowPresses);
    // The desktop refused every address, and nothing is shown about it.
    QCOMPARE(QApplication::activeModalWidget(), nullptr);
    QCOMPARE(QApplication::activePopupWidget(), nullptr);
    int shown = 0;
    for (QWidget *top : QApplication::topLevelWidgets())
        shown += top->isVisible() ? 1 : 0;
    QCOMPARE(shown, 1);
}

void TestLinkLabel::inactiveLabelOpensNothing_data()
{
    QTest::addColumn<QString>("state");
    QTest::newRow("disabled") << QStringLiteral("disabled");
    QTest::newRow("window disabled") << QStringLiteral("window disabled");
    QTest::newRow("hidden") << QStringLiteral("hidden");
}

void TestLinkLabel::inactiveLabelOpensNothing()
{
    QFETCH(QString, state);

    showWindow();
    const QPoint at = pointOf(Where::OnLabel);
    if (state == QLatin1String("disabled"))
        m_label->setEnabled(false);
    else if (state == QLatin1String("window disabled"))
        m_window->setEnabled(false);
    else
        m_label->hide();

    QTest::mouseClick(m_window->windowHandle(), Qt::LeftButton, {}, at);
    QTest::mouseDClick(m_window->windowHandle(), Qt::LeftButton, {}, at);
    QVERIFY(m_opened.isEmpty());

    // The same label opens again once it is back.
    m_window->setEnabled(true);
    m_label->setEnabled(true);
    m_label->show();
    QTest::mouseClick(m_window->windowHandle(), Qt::LeftButton, {}, at);
    QCOMPARE(m_opened, QStringList{QStringLiteral("http://example.org/program.htm")});
}

void TestLinkLabel::neverTakesFocusAndKeepsItsLook()
{
    showWindow();
    QWindow *handle = m_window->windowHandle();
    const QPoint on = pointOf(Where::OnLabel);
    const QImage before = look(m_label);

    QTest::mouseMove(handle, on);
    QCOMPARE(look(m_label), before);
    QTest::mousePress(handle, Qt::LeftButton, {}, on);
    QCOMPARE(m_opened.size(), 1);
    QCOMPARE(look(m_label), before);
    QTest::mouseRelease(handle, Qt::LeftButton, {}, on);
    QTest::mouseMove(handle, pointOf(Where::Beside));
    QCOMPARE(look(m_label), before);
    QCOMPARE(m_label->cursor().shape(), Qt::PointingHandCursor);

    QVERIFY(!m_label->hasFocus());
    QCOMPARE(QApplication::focusWidget(), m_edit);

    // Neither Tab nor the keys that act on a focused control reach it.
    for (int i = 0; i < 3; ++i) {
        QTest::keyClick(handle, Qt::Key_Tab);
        QVERIFY(!m_label->hasFocus());
        QTest::keyClick(handle, Qt::Key_Space);
        QTest::keyClick(handle, Qt::Key_Return);
    }
    QCOMPARE(m_opened.size(), 1);
}

void TestLinkLabel::linkLabel1OnMainWindow()
{
    TForm1 form;
    auto *link = form.findChild<TLinkLabel *>(oracle::link().name);
    QVERIFY(link);
    QCOMPARE(link->window(), &form);

    QCOMPARE(link->pos(), oracle::link().place);
    // Set before the link text, so the caption is not replaced by it.
    QCOMPARE(link->text(), oracle::link().caption);
    QCOMPARE(link->size(), link->sizeHint());
    // Liberation Serif keeps Times New Roman's advances, but whole-pixel
    // rounding at 13 px leaves the caption a few pixels off the drawn 95.
    QVERIFY2(qAbs(link->width() - 95) <= 5, qPrintable(QString::number(link->width())));
    QCOMPARE(link->height(), 15);

    // The design's Times New Roman: Windows' own (in the suites' Wine
    // prefix a stand-in under that name); on Linux, asked for by the name
    // of the installed face of the same metrics.
#ifdef Q_OS_WIN
    const QString serif = QStringLiteral("Times New Roman");
#else
    const QString serif = QStringLiteral("Liberation Serif");
#endif
    QCOMPARE(QFontInfo(link->font()).family(), serif);
    QCOMPARE(link->font().family(), serif);
    QCOMPARE(link->font().pixelSize(), 13);
    verifyLooksLikeALink(link);
    if (QTest::currentTestFailed())
        return;
    QCOMPARE(link->linkType(), TLinkLabel::lthttp);

    const QString page = link->hyperLink();
    QVERIFY2(page.endsWith(QLatin1String("/program.htm")), qPrintable(page));
    QVERIFY2(!page.startsWith(QLatin1Char('/')) && !page.contains(QLatin1String("://")),
             qPrintable(page));

    // Its font is its own: a change of the window's font does not reach it.
    const QFont own = link->font();
    QFont other(QStringLiteral("DejaVu Sans"));
    other.setPixelSize(20);
    other.setBold(true);
    other.setItalic(true);
    form.setFont(other);
    QCOMPARE(link->font(), own);
    QCOMPARE(link->text(), oracle::link().caption);

    // A press on it opens "http://" and the link text.
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    if (auto *scroll = form.findChild<QScrollArea *>())
        scroll->ensureWidgetVisible(link);
    QTest::mousePress(form.windowHandle(), Qt::LeftButton, {},
                      link->mapTo(&form, link->rect().center()));
    QCOMPARE(m_opened, QStringList{QStringLiteral("http://") + page});
    QTest::mouseRelease(form.windowHandle(), Qt::LeftButton, {},
                        link->mapTo(&form, link->rect().center()));
    QCOMPARE(m_opened.size(), 1);
}

void TestLinkLabel::readableOnEveryPalette_data()
{
    QTest::addColumn<QPalette>("palette");
    QTest::addColumn<Shown>("shown");
    QTest::addColumn<bool>("application"); // else the window's own palette
    QTest::addColumn<bool>("before");      // set before the label is made, else while shown

    struct Case
    {
        const char *name;
        QPalette palette;
        Shown shown;
    };
    const QColor darkGrey(50, 50, 50);
    const Case cases[] = {
        {"the designed light palette", m_light, Shown::DesignedBlue},
        {"Windows 2000 button face", paletteOf(QColor(212, 208, 200), Qt::blue), Shown::DesignedBlue},
        // 4.72:1, just enough.
        {"Windows 98 silver", paletteOf(QColor(192, 192, 192), Qt::blue), Shown::DesignedBlue},
        {"dark grey, a light link colour", paletteOf(darkGrey, QColor(140, 180, 255)),
         Shown::PaletteLink},
        // Qt's Fusion palette as the gtk3 theme gives it for Adwaita:dark:
        // its link colour reaches 3.47:1 only.
        {"Fusion dark, link too dark", paletteOf(darkGrey, QColor(48, 140, 198)),
         Shown::ReadableBlue},
        {"Breeze Dark, link too dark", paletteOf(QColor(49, 54, 59), QColor(29, 153, 243)),
         Shown::ReadableBlue},
        {"dark grey, the link pure blue", paletteOf(darkGrey, Qt::blue), Shown::ReadableBlue},
        // Made from two colours, Qt leaves the link its own blue.
        {"black high contrast", QPalette(Qt::white, Qt::black), Shown::ReadableBlue},
        // Neither blue (2.17:1) nor white (3.95:1) reads: a darker blue does.
        {"middle grey", paletteOf(QColor(128, 128, 128), Qt::blue), Shown::ReadableBlue},
    };
    for (const Case &c : cases) {
        for (const bool application : {false, true}) {
            for (const bool before : {true, false}) {
                QTest::addRow("%s, %s %s", c.name,
                              application ? "application's palette" : "window's palette",
                              before ? "before the label" : "changed while shown")
                    << c.palette << c.shown << application << before;
            }
        }
    }
}

void TestLinkLabel::readableOnEveryPalette()
{
    QFETCH(QPalette, palette);
    QFETCH(Shown, shown);
    QFETCH(bool, application);
    QFETCH(bool, before);

    m_window = std::make_unique<QWidget>();
    const auto setPalette = [&](const QPalette &chosen) {
        if (application)
            QApplication::setPalette(chosen);
        else
            m_window->setPalette(chosen);
    };
    m_window->resize(240, 60);
    if (before)
        setPalette(palette);
    m_label = new TLinkLabel(m_window.get());
    m_label->setCaption(QStringLiteral("Мои программы"));
    m_label->move(20, 20);
    m_window->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
    if (!before) {
        verifyLooksLikeALink(m_label);
        if (QTest::currentTestFailed())
            return;
        setPalette(palette);
    }
    // The application's palette reaches its widgets through posted events.
    QTRY_COMPARE(m_label->palette().color(QPalette::Window), palette.color(QPalette::Window));

    QVERIFY(m_label->font().underline());
    for (const auto group : groups) {
        // Its background is the window's, whichever palette gave it.
        const QColor background = m_label->palette().color(group, QPalette::Window);
        QCOMPARE(background, palette.color(group, QPalette::Window));
        const QColor text = m_label->palette().color(group, QPalette::WindowText);
        QVERIFY2(contrastOf(text, background) >= 4.5, qPrintable(describe(text, background)));
        switch (shown) {
        case Shown::DesignedBlue:
            QCOMPARE(text, QColor(0, 0, 255));
            break;
        case Shown::PaletteLink:
            QCOMPARE(text, palette.color(group, QPalette::Link));
            break;
        case Shown::ReadableBlue:
            QVERIFY2(blueish(text), qPrintable(describe(text, background)));
            QVERIFY(text != palette.color(group, QPalette::Link));
            break;
        }
    }
    verifyDrawnReadable(m_window.get(), m_label);
    if (QTest::currentTestFailed())
        return;

    // Back on the light palette, it is the designed blue again.
    if (application)
        QApplication::setPalette(m_light);
    else
        m_window->setPalette(QPalette());
    QTRY_COMPARE(m_label->palette().color(QPalette::Window), m_light.color(QPalette::Window));
    verifyLooksLikeALink(m_label);
    if (QTest::currentTestFailed())
        return;
    QCOMPARE(m_label->palette().color(QPalette::Disabled, QPalette::WindowText), QColor(0, 0, 255));
    verifyDrawnReadable(m_window.get(), m_label);
}

void TestLinkLabel::linkLabel1ReadableOnDarkPalette()
{
    // The application's palette as Qt's gtk3 theme gives it for Adwaita:dark
    // (the desktop suite tst_linklabel_dark checks it there), set before the
    // window is made, so that the label starts out on it.
    const QPalette dark = paletteOf(QColor(50, 50, 50), QColor(48, 140, 198));
    QApplication::setPalette(dark);
    TForm1 form;
    auto *link = form.findChild<TLinkLabel *>(QStringLiteral("LinkLabel1"));
    QVERIFY(link);
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    if (auto *scroll = form.findChild<QScrollArea *>())
        scroll->ensureWidgetVisible(link);

    const auto verifyReads = [&] {
        const QColor background = link->palette().color(QPalette::Window);
        const QColor text = link->palette().color(QPalette::WindowText);
        QCOMPARE(background, QColor(50, 50, 50));
        QVERIFY2(contrastOf(text, background) >= 4.5, qPrintable(describe(text, background)));
        QVERIFY2(blueish(text), qPrintable(describe(text, background)));
        QVERIFY(link->font().underline());
        verifyDrawnReadable(&form, link);
    };
    verifyReads();
    if (QTest::currentTestFailed())
        return;
    qInfo("LinkLabel1 on the dark palette: %s; pure blue would be %s",
          qPrintable(describe(link->palette().color(QPalette::WindowText), QColor(50, 50, 50))),
          qPrintable(describe(QColor(0, 0, 255), QColor(50, 50, 50))));

    // The desktop turns light while the window is open, and dark again.
    QApplication::setPalette(m_light);
    QTRY_COMPARE(link->palette().color(QPalette::Window), m_light.color(QPalette::Window));
    verifyLooksLikeALink(link);
    if (QTest::currentTestFailed())
        return;
    verifyDrawnReadable(&form, link);
    if (QTest::currentTestFailed())
        return;
    qInfo("LinkLabel1 on the light palette: %s",
          qPrintable(describe(link->palette().color(QPalette::WindowText),
                              link->palette().color(QPalette::Window))));
    QApplication::setPalette(dark);
    QTRY_COMPARE(link->palette().color(QPalette::Window), QColor(50, 50, 50));
    verifyReads();
}

QTEST_MAIN(TestLinkLabel)
#include "tst_linklabel.moc"
