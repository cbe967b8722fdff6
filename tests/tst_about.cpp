// SPDX-FileCopyrightText: 2026 Lifespan developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The About window on the offscreen platform: its text and look, the keys
// it answers while shown modally from the menu, close requests, the focus it
// keeps between showings, and that the main window takes no input meanwhile.

#include "AboutShowing.h"
#include "Oracle.h"
#include "ProgramWindows.h"

#include <QtTest>

#include <QCheckBox>
#include <QClipboard>
#include <QLabel>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextLayout>

#include <functional>
#include <optional>

namespace {

enum class Control { Text, Button };

QWidget *control(Control which)
{
    if (which == Control::Text)
        return memo();
    return Form2->findChild<QPushButton *>(QStringLiteral("Button1"));
}

QCheckBox *box(const char *name)
{
    return Form1->findChild<QCheckBox *>(QLatin1String(name));
}

// A showing, and whether act left the window as expected: open, or closed.
struct ExpectedShowing : Showing
{
    bool mismatch = false; // open after act when it should have closed, or the reverse
};

ExpectedShowing showAboutExpecting(const std::function<void()> &act, bool expectOpenAfterAct,
                                   const std::function<void()> &choose = {})
{
    ExpectedShowing showing{showAbout(act, choose)};
    showing.mismatch = showing.guardFired || (showing.opened && showing.openAfterAct != expectOpenAfterAct);
    return showing;
}

void key(QWidget *window, Qt::Key k, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    QTest::keyClick(window->windowHandle(), k, modifiers);
}

} // namespace

class AboutWindowTest : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void design();
    void textLaidOutWhenFirstShown_data();
    void textLaidOutWhenFirstShown();
    void textIsSelectableAndCopyable();
    void keys_data();
    void keys();
    void tabMovesBetweenTheTwo_data();
    void tabMovesBetweenTheTwo();
    void closeRequestClosesLikeTheButton();
    void focusReturnsAtTheNextShowing_data();
    void focusReturnsAtTheNextShowing();
    void placeAndSizeAreKept();
    void smallerWindowScrolls();
    void mainWindowTakesNoInputMeanwhile();
    void menuCommand_data();
    void menuCommand();

private:
    std::optional<ProgramWindows> m_windows;
};

void AboutWindowTest::init()
{
    m_windows.emplace();
    Form1->show();
    QVERIFY(QTest::qWaitForWindowActive(Form1));
}

void AboutWindowTest::cleanup()
{
    m_windows.reset();
}

void AboutWindowTest::design()
{
    QCOMPARE(Form2->windowTitle(), oracle::aboutWindow().caption);
    const Qt::WindowFlags flags = Form2->windowFlags();
    QVERIFY(flags.testFlag(Qt::CustomizeWindowHint));
    QVERIFY(flags.testFlag(Qt::WindowTitleHint));
    QVERIFY(!flags.testFlag(Qt::WindowSystemMenuHint));
    QVERIFY(!flags.testFlag(Qt::WindowMinMaxButtonsHint));
    QVERIFY(!flags.testFlag(Qt::WindowCloseButtonHint));

    QWidget *box = memoBox();
    QVERIFY(box);
    QCOMPARE(box->geometry(), QRect(8, 8, 505, 153));

    QPushButton *ok = button();
    QVERIFY(ok);
    QCOMPARE(ok->text(), oracle::aboutButton());
    QCOMPARE(ok->geometry(), QRect(88, 176, 337, 25));

    // Showing a dialog makes an auto-default button its default one.
    showAboutExpecting([&] {
        QPlainTextEdit *text = memo();
        QVERIFY(text);
        QVERIFY(text->isReadOnly());
        QCOMPARE(text->textInteractionFlags(), Qt::TextSelectableByKeyboard | Qt::TextSelectableByMouse);
        QVERIFY(text->tabChangesFocus());
        QVERIFY(!text->isUndoRedoEnabled());
        QCOMPARE(text->frameShape(), QFrame::NoFrame);
        QCOMPARE(text->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
        QCOMPARE(text->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
        QCOMPARE(text->lineWrapMode(), QPlainTextEdit::WidgetWidth);
        QCOMPARE(text->viewport()->cursor().shape(), Qt::PointingHandCursor);
        QCOMPARE(text->palette().color(QPalette::Base), Form2->palette().color(QPalette::Window));
        QCOMPARE(text->palette().color(QPalette::Text), Form2->palette().color(QPalette::WindowText));
        QCOMPARE(text->font(), box->font());
        QCOMPARE(text->geometry(), box->rect());
        QCOMPARE(text->toPlainText(), oracle::aboutText());
        QCOMPARE(text->document()->blockCount(), 5);
        QVERIFY(!ok->isDefault());
        QVERIFY(!ok->autoDefault());
        QCOMPARE(Form2->frameGeometry(), oracle::aboutWindow().frame);
    }, true);
}

void AboutWindowTest::textLaidOutWhenFirstShown_data()
{
    QTest::addColumn<int>("pixelsBeforeShowing");
    QTest::addColumn<int>("pixelsAfterShowing");
    QTest::newRow("as designed") << 0 << 0;
    QTest::newRow("font changed while hidden") << 21 << 0;
    QTest::newRow("font changed while shown") << 0 << 21;
}

// The window is built hidden at start-up: its text box has no editor, and
// so nothing of the text is laid out, until it is first shown; then the
// text is laid out in the font the box has by then, or any it is given
// later.
void AboutWindowTest::textLaidOutWhenFirstShown()
{
    QFETCH(int, pixelsBeforeShowing);
    QFETCH(int, pixelsAfterShowing);
    QWidget *box = memoBox();
    const auto setPixels = [box](int pixels) {
        QFont font = box->font();
        font.setPixelSize(pixels);
        box->setFont(font);
    };

    QVERIFY(!memo());
    if (pixelsBeforeShowing)
        setPixels(pixelsBeforeShowing);

    Form2->show();
    QVERIFY(QTest::qWaitForWindowExposed(Form2));
    QPlainTextEdit *text = memo();
    QVERIFY(text);
    if (pixelsAfterShowing)
        setPixels(pixelsAfterShowing);
    QCOMPARE(text->font().pixelSize(), box->font().pixelSize());
    QCOMPARE(text->document()->toPlainText(), oracle::aboutText());
    QCOMPARE(text->document()->defaultFont(), text->font());
    // Laid out, in that font (a change while shown is laid out at the next paint).
    const QTextLayout *layout = text->document()->firstBlock().layout();
    QVERIFY(layout);
    QTRY_VERIFY(layout->lineCount() > 0);
    QCOMPARE(layout->lineAt(0).ascent(), QFontMetricsF(text->font()).ascent());
    Form2->hide();
}

void AboutWindowTest::textIsSelectableAndCopyable()
{
    QGuiApplication::clipboard()->clear();
    const auto showing = showAboutExpecting([] {
        key(Form2, Qt::Key_A, Qt::ControlModifier);
        key(Form2, Qt::Key_C, Qt::ControlModifier);
    }, true);
    QVERIFY(showing.opened);
    QCOMPARE(showing.focusAtOpen, memo());
    QCOMPARE(QGuiApplication::clipboard()->text(), oracle::aboutText());
    QCOMPARE(memo()->toPlainText(), oracle::aboutText());
}

void AboutWindowTest::keys_data()
{
    QTest::addColumn<Control>("focused");
    QTest::addColumn<Qt::Key>("key");
    QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
    QTest::addColumn<bool>("closes");

    const Qt::KeyboardModifiers none = Qt::NoModifier;
    QTest::newRow("text, Escape") << Control::Text << Qt::Key_Escape << none << false;
    QTest::newRow("text, Return") << Control::Text << Qt::Key_Return << none << false;
    QTest::newRow("text, keypad Enter") << Control::Text << Qt::Key_Enter << Qt::KeyboardModifiers(Qt::KeypadModifier) << false;
    QTest::newRow("text, Space") << Control::Text << Qt::Key_Space << none << false;
    QTest::newRow("text, letter") << Control::Text << Qt::Key_X << none << false;
    QTest::newRow("text, Backspace") << Control::Text << Qt::Key_Backspace << none << false;
    QTest::newRow("text, Delete") << Control::Text << Qt::Key_Delete << none << false;
    QTest::newRow("text, paste") << Control::Text << Qt::Key_V << Qt::KeyboardModifiers(Qt::ControlModifier) << false;
    QTest::newRow("text, cut") << Control::Text << Qt::Key_X << Qt::KeyboardModifiers(Qt::ControlModifier) << false;
    QTest::newRow("button, Escape") << Control::Button << Qt::Key_Escape << none << false;
    QTest::newRow("button, letter") << Control::Button << Qt::Key_X << none << false;
    QTest::newRow("button, Return") << Control::Button << Qt::Key_Return << none << true;
    QTest::newRow("button, keypad Enter") << Control::Button << Qt::Key_Enter << Qt::KeyboardModifiers(Qt::KeypadModifier) << true;
    QTest::newRow("button, Space") << Control::Button << Qt::Key_Space << none << true;
}

void AboutWindowTest::keys()
{
    QFETCH(Control, focused);
    QFETCH(Qt::Key, key);
    QFETCH(Qt::KeyboardModifiers, modifiers);
    QFETCH(bool, closes);

    QGuiApplication::clipboard()->setText(QStringLiteral("pasted"));
    bool hadFocus = false;
    const auto showing = showAboutExpecting([&] {
        QWidget *target = control(focused);
        target->setFocus(Qt::OtherFocusReason);
        hadFocus = target->hasFocus();
        ::key(Form2, key, modifiers);
    }, !closes);

    QVERIFY(showing.opened);
    QVERIFY(hadFocus);
    QVERIFY2(!showing.mismatch, closes ? "the key did not close the window" : "the key closed the window");
    QCOMPARE(showing.result, int(QDialog::Rejected));
    QCOMPARE(memo()->toPlainText(), oracle::aboutText());
    QVERIFY(!Form2->isVisible());
    QTRY_COMPARE(QApplication::activeWindow(), Form1);
}

void AboutWindowTest::tabMovesBetweenTheTwo_data()
{
    QTest::addColumn<Control>("from");
    QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
    QTest::addColumn<Control>("to");

    const Qt::KeyboardModifiers forward = Qt::NoModifier;
    const Qt::KeyboardModifiers backward = Qt::ShiftModifier;
    QTest::newRow("Tab from the text") << Control::Text << forward << Control::Button;
    QTest::newRow("Tab from the button wraps") << Control::Button << forward << Control::Text;
    QTest::newRow("Shift+Tab from the button") << Control::Button << backward << Control::Text;
    QTest::newRow("Shift+Tab from the text wraps") << Control::Text << backward << Control::Button;
}

void AboutWindowTest::tabMovesBetweenTheTwo()
{
    QFETCH(Control, from);
    QFETCH(Qt::KeyboardModifiers, modifiers);
    QFETCH(Control, to);

    QWidget *focusAfter = nullptr;
    const auto showing = showAboutExpecting([&] {
        control(from)->setFocus(Qt::OtherFocusReason);
        key(Form2, Qt::Key_Tab, modifiers);
        focusAfter = QApplication::focusWidget();
    }, true);
    QVERIFY(showing.opened);
    QVERIFY(!showing.mismatch);
    QCOMPARE(focusAfter, control(to));
}

void AboutWindowTest::closeRequestClosesLikeTheButton()
{
    bool closeAccepted = false;
    const auto showing = showAboutExpecting([&] {
        closeAccepted = Form2->windowHandle()->close();
    }, false);
    QVERIFY(showing.opened);
    QVERIFY(!showing.mismatch);
    QVERIFY(closeAccepted);
    QCOMPARE(showing.result, int(QDialog::Rejected));
    // Hidden, not destroyed: the same window opens again.
    QVERIFY(Form2->isHidden());
    QTRY_COMPARE(QApplication::activeWindow(), Form1);
    const auto again = showAboutExpecting([] {}, true);
    QVERIFY(again.opened);
    QCOMPARE(memo()->toPlainText(), oracle::aboutText());
}

void AboutWindowTest::focusReturnsAtTheNextShowing_data()
{
    QTest::addColumn<bool>("tabFirst");
    QTest::addColumn<QString>("closeWith");
    QTest::addColumn<Control>("focusNext");

    QTest::newRow("Space on the button") << true << "space" << Control::Button;
    QTest::newRow("mouse on the button") << false << "mouse" << Control::Button;
    QTest::newRow("close request, text focused") << false << "request" << Control::Text;
    QTest::newRow("close request, button focused") << true << "request" << Control::Button;
}

void AboutWindowTest::focusReturnsAtTheNextShowing()
{
    QFETCH(bool, tabFirst);
    QFETCH(QString, closeWith);
    QFETCH(Control, focusNext);

    const auto first = showAboutExpecting([&] {
        if (tabFirst)
            key(Form2, Qt::Key_Tab);
        if (closeWith == u"space") {
            key(Form2, Qt::Key_Space);
        } else if (closeWith == u"mouse") {
            QPushButton *ok = button();
            QTest::mouseClick(Form2->windowHandle(), Qt::LeftButton, {},
                              ok->mapTo(Form2, ok->rect().center()));
        } else {
            Form2->windowHandle()->close();
        }
    }, false);
    QVERIFY(first.opened);
    QVERIFY(!first.mismatch);
    QCOMPARE(first.focusAtOpen, memo());

    const auto second = showAboutExpecting([] {}, true);
    QVERIFY(second.opened);
    QCOMPARE(second.focusAtOpen, control(focusNext));
}

void AboutWindowTest::placeAndSizeAreKept()
{
    const QRect moved(300, 200, 600, 300);
    const auto first = showAboutExpecting([&] {
        Form2->move(moved.topLeft());
        Form2->resize(moved.size() - (Form2->frameGeometry().size() - Form2->size()));
    }, true);
    QVERIFY(first.opened);
    QCOMPARE(Form2->frameGeometry(), moved);

    QRect atSecond;
    const auto second = showAboutExpecting([&] { atSecond = Form2->frameGeometry(); }, true);
    QVERIFY(second.opened);
    QCOMPARE(atSecond, moved);
}

void AboutWindowTest::smallerWindowScrolls()
{
    auto *scroll = Form2->findChild<QScrollArea *>();
    QVERIFY(scroll);
    bool barsWhenSmall = false;
    bool barsWhenDesigned = true;
    QRect textWhenSmall;
    const auto showing = showAboutExpecting([&] {
        barsWhenDesigned = scroll->horizontalScrollBar()->isVisible()
                || scroll->verticalScrollBar()->isVisible();
        Form2->resize(250, 120);
        QTest::qWait(0);
        barsWhenSmall = scroll->horizontalScrollBar()->isVisible()
                && scroll->verticalScrollBar()->isVisible();
        textWhenSmall = memoBox()->geometry();
    }, true);
    QVERIFY(showing.opened);
    QVERIFY(!barsWhenDesigned);
    QVERIFY(barsWhenSmall);
    QCOMPARE(textWhenSmall, QRect(8, 8, 505, 153));
}

void AboutWindowTest::mainWindowTakesNoInputMeanwhile()
{
    // A state to keep: one statement ticked, its partner greyed.
    QCheckBox *man = box("CheckBox1");
    QCheckBox *woman = box("CheckBox2");
    QCheckBox *town = box("CheckBox3");
    auto *result = Form1->findChild<QLabel *>(QStringLiteral("Label1"));
    QVERIFY(man && woman && town && result);
    QTest::mouseClick(Form1->windowHandle(), Qt::LeftButton, {},
                      man->mapTo(Form1, QPoint(8, man->height() / 2)));
    QVERIFY(man->isChecked());
    const QString shown = QString::number(oracle::estimate({"CheckBox1"}));
    QCOMPARE(result->text(), shown);
    QVERIFY(!woman->isEnabled());
    town->setFocus();

    int menuRuns = 0;
    const auto showing = showAboutExpecting([&] {
        QTest::mouseClick(Form1->windowHandle(), Qt::LeftButton, {},
                          town->mapTo(Form1, QPoint(8, town->height() / 2)));
        QTest::mouseClick(Form1->windowHandle(), Qt::LeftButton, {},
                          man->mapTo(Form1, QPoint(8, man->height() / 2)));
        QTest::keyClick(Form1->windowHandle(), Qt::Key_Space);
        QMenuBar *bar = Form1->menuBar();
        // F10 selects no menu bar of a window that takes no input: the bar
        // would keep the focus after the About window closed.
        QTest::keyClick(Form1->windowHandle(), Qt::Key_F10);
        QCOMPARE(bar->activeAction(), nullptr);
        QObject::connect(aboutCommand(), &QAction::triggered, Form1, [&] { ++menuRuns; });
        QTest::mouseClick(Form1->windowHandle(), Qt::LeftButton, {},
                          bar->mapTo(Form1, bar->actionGeometry(aboutCommand()).center()));
        QCOMPARE(QApplication::activeWindow(), Form2);
    }, true);
    QVERIFY(showing.opened);
    QCOMPARE(menuRuns, 0);

    QTRY_COMPARE(QApplication::activeWindow(), Form1);
    QVERIFY(man->isChecked());
    QVERIFY(!town->isChecked());
    QVERIFY(!woman->isEnabled());
    QVERIFY(!woman->isChecked());
    QCOMPARE(result->text(), shown);
    for (QCheckBox *other : Form1->findChildren<QCheckBox *>())
        if (other != man)
            QVERIFY2(!other->isChecked(), qPrintable(other->objectName()));
    // The main window takes input again.
    QTest::mouseClick(Form1->windowHandle(), Qt::LeftButton, {},
                      town->mapTo(Form1, QPoint(8, town->height() / 2)));
    QVERIFY(town->isChecked());
    QCOMPARE(result->text(), QString::number(oracle::estimate({"CheckBox1", "CheckBox3"})));
}

void AboutWindowTest::menuCommand_data()
{
    QTest::addColumn<QString>("way");
    QTest::newRow("click in the menu bar") << "mouse";
    QTest::newRow("Alt, then Return") << "alt";
    QTest::newRow("F10, then Return") << "f10 return";
    QTest::newRow("F10, then Space") << "f10 space";
}

void AboutWindowTest::menuCommand()
{
    QFETCH(QString, way);

    QMenuBar *bar = Form1->menuBar();
    QVERIFY(bar);
    QCOMPARE(bar->actions().size(), 1);
    QAction *n1 = bar->actions().first();
    QCOMPARE(n1, aboutCommand());
    QCOMPARE(n1->text(), oracle::menuCommand());
    QVERIFY(!n1->menu());
    QVERIFY(bar->isVisible());

    QWidget *focusBefore = QApplication::focusWidget();
    QVERIFY(focusBefore);
    const auto showing = showAboutExpecting([] {
        key(Form2, Qt::Key_Tab);
        key(Form2, Qt::Key_Space);
    }, false, [&] {
        if (way == u"mouse") {
            QTest::mouseClick(Form1->windowHandle(), Qt::LeftButton, {},
                              bar->mapTo(Form1, bar->actionGeometry(n1).center()));
        } else if (way == u"alt") {
            QTest::keyPress(Form1->windowHandle(), Qt::Key_Alt, Qt::AltModifier);
            QTest::keyRelease(Form1->windowHandle(), Qt::Key_Alt, Qt::NoModifier);
            QTest::keyClick(Form1->windowHandle(), Qt::Key_Return);
        } else {
            QTest::keyClick(Form1->windowHandle(), Qt::Key_F10);
            QTest::keyClick(Form1->windowHandle(), way.endsWith(u"space") ? Qt::Key_Space : Qt::Key_Return);
        }
    });
    QVERIFY(showing.opened);
    QVERIFY(!showing.mismatch);
    QTRY_COMPARE(QApplication::activeWindow(), Form1);
    QTRY_COMPARE(QApplication::focusWidget(), focusBefore);
}

QTEST_MAIN(AboutWindowTest)
#include "tst_about.moc"
