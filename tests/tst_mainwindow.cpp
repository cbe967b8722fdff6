// SPDX-FileCopyrightText: 2026 Lifespan developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The main window on the offscreen platform: layout, statements by mouse and
// keyboard, greying, the result label and automatic scrolling. Places,
// captions, years and groups are checked against the oracle (Oracle.h).

#include "LabelRoom.h"
#include "Oracle.h"
#include "UGlavn.h"
#include "WrapCheckBox.h"

#include <QAbstractButton>
#include <QLabel>
#include <QMenuBar>
#include <QScrollArea>
#include <QSignalSpy>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionButton>
#include <QtTest>

namespace {

// Drives a live TForm1 through Qt Test and compares what its widgets report with values from the
// oracle. A fresh window is shown and activated before each test run and destroyed after it, so
// ticks, focus and scroll positions do not carry over. The interaction tests send synthetic clicks
// and keys, then read the state back through the small helpers at the end of the class. Drawn
// captions are judged from pixels, by grabbing a box and analysing its ink. The layout report is
// caught by a message handler that appends to a list shared with the test.
QStringList &reported()
{
    // A message handler is a bare function pointer with no object behind it, so its lines need
    // static storage. They outlive a single test, which is why a reader of the list clears it
    // first.
    static QStringList lines;
    return lines;
}

// Keeps messages of the one category and does not pass the others on, so they are dropped while
// this handler is installed. qstrcmp accepts a null category and treats it as different.
void keepLayoutReport(QtMsgType, const QMessageLogContext &context, const QString &message)
{
    if (qstrcmp(context.category, "lifespan.layout") == 0)
        reported().append(message);
}

} // namespace

class MainWindowTest : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls this before each test function and again before each data row. The window must
    // be active, not just exposed: QApplication::focusWidget() gives null while no window of the
    // application is active, and the focus tests start from it.
    void init()
    {
        window = std::make_unique<TForm1>();
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
        window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(window.get()));
    }
    // Resetting a pointer that is already null does nothing, so a test may destroy the window
    // itself, as captionReportAfterFirstPaint does.
    void cleanup() { window.reset(); }

    void windowFrame()
    {
        QCOMPARE(window->windowTitle(), oracle::mainWindow().caption);
        // The frame may settle only after the platform has handled the show, so the comparison is
        // retried while events run instead of being made once.
        QTRY_COMPARE(window->frameGeometry(), oracle::mainWindow().frame);
        QVERIFY(window->menuBar()->isVisible());
        QCOMPARE(window->menuBar()->actions().size(), 1);
    }

    void boxes_data()
    {
        QTest::addColumn<QString>("id");
        QTest::addColumn<QRect>("rect");
        QTest::addColumn<bool>("wrap");
        QTest::addColumn<QString>("caption");
        for (const oracle::Statement &s : oracle::statements())
            QTest::newRow(qPrintable(s.id)) << s.id << s.box << s.wrap << s.caption;
    }

    void boxes()
    {
        QFETCH(QString, id);
        QFETCH(QRect, rect);
        QFETCH(bool, wrap);
        QFETCH(QString, caption);

        // The lookup needs both the object name and the type to match; a plain check box under the
        // right name gives null here.
        auto *b = window->findChild<controls::WrapCheckBox *>(id);
        QVERIFY(b);
        QCOMPARE(b->geometry(), rect);
        // Client coordinates are the design's: nothing shifts the canvas.
        QCOMPARE(b->mapTo(window->centralWidget(), QPoint()), rect.topLeft());
        QCOMPARE(b->text(), caption);
        QCOMPARE(b->accessibleName(), QString());
        QCOMPARE(b->wordWrap(), wrap);
        // pixelSize() is -1 for a font set in points, so this also proves that the size was given
        // in pixels and does not vary with the screen's resolution.
        QCOMPARE(b->font().pixelSize(), 12);
        QVERIFY(!b->isChecked());
        QVERIFY(b->isEnabled());

        // The whole caption must be readable inside the box: a line no
        // wider than the room beside the indicator. Wrapped lines are drawn
        // with as many rows of ink as in a box taller than their own, where
        // nothing is cut off; apart, each line's letters in rows of their
        // own, no stroke joining one line to the next; and clear of the
        // box's right edge, where a line too wide would be cut.
        const QFontMetrics metrics(b->font());
        // initFrom() fills in the rectangle, state and font of the box but not its caption, which
        // is set by hand. The style then tells which part of the box is left for the caption
        // beside the indicator.
        QStyleOptionButton option;
        option.initFrom(b);
        option.text = b->text();
        const QRect textArea = b->style()->subElementRect(QStyle::SE_CheckBoxContents, &option, b);
        if (wrap) {
            // The reference box has the same width, font and palette, so it wraps at the same
            // places; just its height differs, by 20 pixels. If the real box cuts off the top or
            // bottom of a line, it shows fewer inked rows than this one. It is never shown:
            // grabbing it is enough to have it drawn.
            controls::WrapCheckBox taller;
            taller.setFont(b->font());
            taller.setText(b->text());
            taller.setWordWrap(true);
            taller.setPalette(b->palette());
            taller.resize(b->width(), b->height() + 20);
            const Ink drawn = Ink::of(b, textArea);
            // The last column must stay blank. In a box 100 pixels wide the columns run from 0 to
            // 99, and ink may reach column 98 at most.
            QVERIFY2(drawn.right < b->width() - 1,
                     qPrintable(QString("ink reaches column %1 of %2").arg(drawn.right).arg(b->width())));
            QCOMPARE(drawn.rows, Ink::of(&taller, textArea).rows);
            QCOMPARE(drawn.lines, b->captionRoom().lines);
            QVERIFY2(!drawn.touching, "a stroke joins two lines");
        } else {
            QVERIFY2(metrics.horizontalAdvance(b->text()) <= textArea.width(),
                     qPrintable(QString("%1 > %2").arg(metrics.horizontalAdvance(b->text())).arg(textArea.width())));
        }
        // The box's own verdict on its caption is checked as well, for wrapped and single-line
        // captions alike, so that it agrees with the measurements above.
        const controls::WrapCheckBox::CaptionRoom room = b->captionRoom();
        QVERIFY2(room.fits(), qPrintable(QString("the box reports %1x%2 needed of %3x%4")
                                             .arg(room.needed.width()).arg(room.needed.height())
                                             .arg(room.available.width()).arg(room.available.height())));
    }

    void labels_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QPoint>("place");
        QTest::addColumn<QSize>("size");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("pixels");
        // The designed rectangle is split in two because its halves are checked differently: the
        // position must match exactly, while the size is handed to labelRoomFault for judgement.
        for (const oracle::Label &l : oracle::labels())
            QTest::newRow(qPrintable(l.name)) << l.name << l.place.topLeft() << l.place.size() << l.text << l.pixels;
    }

    void labels()
    {
        QFETCH(QString, name);
        QFETCH(QPoint, place);
        QFETCH(QSize, size);
        QFETCH(QString, text);
        QFETCH(int, pixels);

        auto *label = window->findChild<QLabel *>(name);
        QVERIFY(label);
        QCOMPARE(label->pos(), place);
        // A null text in the oracle switches this check off. An empty text that is not null still
        // demands an empty label.
        if (!text.isNull())
            QCOMPARE(label->text(), text);
        QCOMPARE(label->font().pixelSize(), pixels);
        // A label takes the size of its text in the face it got; the empty
        // result label keeps its designed size until it has a text.
        if (label->text().isEmpty()) {
            QCOMPARE(label->size(), size);
            return;
        }
        // It lies inside the window's canvas, clear of every other control.
        const QRect placed = label->geometry();
        const QWidget *canvas = label->parentWidget();
        QVERIFY2(canvas->rect().contains(placed), qPrintable(QString("%1 at %2,%3 %4x%5 leaves the canvas")
                                                                 .arg(name).arg(placed.x()).arg(placed.y())
                                                                 .arg(placed.width()).arg(placed.height())));
        // Only siblings on the same canvas are compared, since their geometries share one
        // coordinate system. Touching edges pass: a label covering columns 0 to 9 does not
        // intersect a control that begins at column 10.
        for (const QWidget *other : canvas->findChildren<QWidget *>(Qt::FindDirectChildrenOnly)) {
            if (other != label && other->isVisibleTo(window.get()))
                QVERIFY2(!other->geometry().intersects(placed),
                         qPrintable(QString("%1 overlaps %2").arg(name, other->objectName())));
        }
        // An empty string means that the size is acceptable; otherwise the text goes into the
        // failure message.
        const QString fault = labelRoomFault(label->size(), size);
        QVERIFY2(fault.isEmpty(), qPrintable(name + QStringLiteral(": ") + fault));
        qInfo("%s: %dx%d against the designed %dx%d", qPrintable(name), label->width(), label->height(),
              size.width(), size.height());
    }

    // Widgets such as the scroll area and the menu bar must stay out of the focus chain, or they
    // would turn up as extra names. Both lists are sorted because findChildren() does not follow
    // the tab order; the order itself is tested in tabVisitsEveryBoxInOrder.
    void onlyBoxesTakeFocus()
    {
        QStringList focusable;
        for (QWidget *w : window->findChildren<QWidget *>()) {
            if (w->focusPolicy() != Qt::NoFocus && w->isVisibleTo(window.get()))
                focusable << w->objectName();
        }
        focusable.sort();
        QStringList boxes = oracle::tabOrder();
        boxes.sort();
        QCOMPARE(focusable, boxes);
    }

    void firstFocusAndSpace()
    {
        // Nothing has set the focus yet: the box must have it from the window's activation alone.
        QCOMPARE(QApplication::focusWidget(), box("CheckBox1"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
        QVERIFY(box("CheckBox1")->isChecked());
        QCOMPARE(result()->text(), shownFor({"CheckBox1"}));
        QCOMPARE(greyed(), oracle::greyedBy({"CheckBox1"}));
    }

    void eachStatement_data()
    {
        QTest::addColumn<QString>("id");
        for (const QString &id : oracle::tabOrder())
            QTest::newRow(qPrintable(id)) << id;
    }

    // Every box reaches its own handler. The design's bindings are compiled
    // as function-pointer connections, so a misspelt one does not build; a
    // crossed one (two boxes bound to each other's handlers) builds and runs,
    // and only this catches it: ticked by a real click it shows the base age
    // plus its years and greys exactly the other members of its group;
    // cleared, it shows the base age and frees them.
    void eachStatement()
    {
        QFETCH(QString, id);

        QAbstractButton *b = box(id);
        QVERIFY(b);
        // The ticking click lands 3 pixels from the right edge and the clearing click 2 pixels
        // from the left, so both ends of the box have to respond, not just the indicator.
        QTest::mouseClick(b, Qt::LeftButton, {}, QPoint(b->width() - 3, b->height() / 2));
        QVERIFY(b->isChecked());
        QCOMPARE(result()->text(), shownFor({id}));
        QCOMPARE(greyed(), oracle::greyedBy({id}));

        QTest::mouseClick(b, Qt::LeftButton, {}, QPoint(2, b->height() / 2));
        QVERIFY(!b->isChecked());
        QCOMPARE(result()->text(), shownFor({}));
        QCOMPARE(greyed(), QStringList());
    }

    void greying_data()
    {
        QTest::addColumn<bool>("byKeyboard");
        QTest::newRow("mouse") << false;
        QTest::newRow("keyboard") << true;
    }

    void greying()
    {
        QFETCH(bool, byKeyboard);
        // The key is sent to the box itself even if setFocus() had no effect, as on a greyed box.
        // The refusal tested below therefore comes from the box being disabled, not from the key
        // going elsewhere.
        auto press = [&](const char *id) {
            QAbstractButton *b = box(id);
            if (byKeyboard) {
                b->setFocus();
                QTest::keyClick(b, Qt::Key_Space);
            } else {
                QTest::mouseClick(b, Qt::LeftButton, {}, QPoint(5, b->height() / 2));
            }
        };

        press("CheckBox19");
        QCOMPARE(result()->text(), shownFor({"CheckBox19"}));
        QCOMPARE(greyed(), oracle::greyedBy({"CheckBox19"}));

        // A greyed box reacts to nothing.
        press("CheckBox26");
        QVERIFY(!box("CheckBox26")->isChecked());
        QCOMPARE(result()->text(), shownFor({"CheckBox19"}));

        press("CheckBox19");
        QCOMPARE(result()->text(), shownFor({}));
        QCOMPARE(greyed(), QStringList());
        // The box that refused the press a moment ago must now accept it, and the greying must
        // work in the other direction, from CheckBox26 to the rest of its group.
        press("CheckBox26");
        QCOMPARE(result()->text(), shownFor({"CheckBox26"}));
        QCOMPARE(greyed(), oracle::greyedBy({"CheckBox26"}));
    }

    void keyboardWalk_data()
    {
        QTest::addColumn<QStringList>("ticked");
        QTest::addColumn<QString>("from");
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<QString>("to");

        // The values must have exactly the type of their column, so the enumerators are turned
        // into int here and cast back in keyboardWalk.
        const int tab = Qt::Key_Tab;
        const int none = Qt::NoModifier;
        const int shift = Qt::ShiftModifier;
        QTest::newRow("tab forward") << QStringList{} << "CheckBox1" << tab << none << "CheckBox2";
        QTest::newRow("tab after 25 skips the smoking choices")
            << QStringList{} << "CheckBox25" << tab << none << "CheckBox27";
        QTest::newRow("tab from 36 back to the sport pair")
            << QStringList{} << "CheckBox36" << tab << none << "CheckBox30";
        QTest::newRow("tab wraps at the end") << QStringList{} << "CheckBox35" << tab << none << "CheckBox1";
        // Qt reports Shift+Tab as its own key, Key_Backtab, with the Shift modifier still set, so
        // the backward rows pass both.
        QTest::newRow("shift+tab wraps at the start")
            << QStringList{} << "CheckBox1" << int(Qt::Key_Backtab) << shift << "CheckBox35";
        QTest::newRow("shift+tab back") << QStringList{} << "CheckBox30" << int(Qt::Key_Backtab) << shift
                                        << "CheckBox36";
        QTest::newRow("down") << QStringList{} << "CheckBox18" << int(Qt::Key_Down) << none << "CheckBox20";
        // Arrow keys follow the tab order and not the box numbers: Right from CheckBox31 leads to
        // CheckBox19, and Up leads back again.
        QTest::newRow("right") << QStringList{} << "CheckBox31" << int(Qt::Key_Right) << none << "CheckBox19";
        QTest::newRow("up") << QStringList{} << "CheckBox19" << int(Qt::Key_Up) << none << "CheckBox31";
        QTest::newRow("left wraps") << QStringList{} << "CheckBox1" << int(Qt::Key_Left) << none << "CheckBox35";
        QTest::newRow("down wraps") << QStringList{} << "CheckBox35" << int(Qt::Key_Down) << none << "CheckBox1";
        QTest::newRow("tab skips a greyed box")
            << QStringList{"CheckBox1"} << "CheckBox1" << tab << none << "CheckBox3";
        QTest::newRow("shift+tab skips a greyed box")
            << QStringList{"CheckBox1"} << "CheckBox3" << int(Qt::Key_Backtab) << shift << "CheckBox1";
        // The two greyed boxes here are the last in the order, so this row combines skipping with
        // wrapping: from CheckBox33 past CheckBox35 to CheckBox1.
        QTest::newRow("down skips two greyed boxes")
            << QStringList{"CheckBox33"} << "CheckBox33" << int(Qt::Key_Down) << none << "CheckBox1";
        QTest::newRow("up skips two greyed boxes")
            << QStringList{"CheckBox19"} << "CheckBox33" << int(Qt::Key_Up) << none << "CheckBox19";
        // CheckBox2 greys CheckBox1, so wrapping from the last box has to go on to the second one.
        QTest::newRow("wrap skips a greyed first box")
            << QStringList{"CheckBox2"} << "CheckBox35" << tab << none << "CheckBox2";
    }

    void keyboardWalk()
    {
        QFETCH(QStringList, ticked);
        QFETCH(QString, from);
        QFETCH(int, key);
        QFETCH(int, modifiers);
        QFETCH(QString, to);

        // The boxes are ticked by real key presses, so the greying comes from the program itself.
        // A row must not list a box that an earlier one greys, as it would stay clear.
        for (const QString &id : ticked) {
            box(id)->setFocus();
            QTest::keyClick(box(id), Qt::Key_Space);
        }
        box(from)->setFocus();
        // Guards the starting point: a greyed box refuses the focus, and the key would then be
        // sent from somewhere else.
        QCOMPARE(QApplication::focusWidget(), box(from));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key(key), Qt::KeyboardModifiers(modifiers));
        QCOMPARE(QApplication::focusWidget(), box(to));
    }

    void tabVisitsEveryBoxInOrder()
    {
        QStringList visited;
        // Runs one step more than there are boxes: with n boxes it notes n + 1 names, the last of
        // them showing that Tab has come round to the first box. Each name is noted before the key
        // is pressed, so the walk begins with the initial focus.
        for (qsizetype i = 0; i <= oracle::tabOrder().size(); ++i) {
            visited << QApplication::focusWidget()->objectName();
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        }
        QCOMPARE(visited, oracle::tabOrder() << "CheckBox1");
    }

    void resultGrowsToTheRight()
    {
        // Before the first click the label is empty; it does not show the base age until a
        // statement has been ticked and cleared again.
        QCOMPARE(result()->text(), QString());
        const QRect empty = result()->geometry();
        const int designedX = oracle::label("Label1").place.x();
        QStringList ticked{"CheckBox2"};
        QTest::mouseClick(box("CheckBox2"), Qt::LeftButton, {}, QPoint(5, 8));
        QCOMPARE(result()->text(), shownFor(ticked));
        QCOMPARE(result()->text().size(), 2);
        QCOMPARE(result()->x(), designedX);
        QVERIFY(result()->width() > empty.width());
        const int twoDigits = result()->width();
        // The label is exactly as wide as its text asks for, so the growth comes from the digits
        // and not from spare room.
        QCOMPARE(result()->width(), result()->sizeHint().width());
        // The highest estimate, three digits.
        for (const char *id : {"CheckBox5", "CheckBox6", "CheckBox7", "CheckBox10", "CheckBox11",
                               "CheckBox12", "CheckBox36", "CheckBox4", "CheckBox13", "CheckBox16",
                               "CheckBox18", "CheckBox22", "CheckBox23", "CheckBox30"}) {
            QTest::mouseClick(box(id), Qt::LeftButton, {}, QPoint(5, 8));
            ticked << id;
        }
        QCOMPARE(result()->text(), shownFor(ticked));
        QCOMPARE(result()->text().size(), 3);
        QCOMPARE(result()->x(), designedX);
        // With the left edge unchanged and the width larger, the growth can only be to the right.
        QVERIFY(result()->width() > twoDigits);
    }

    void menuBarKeys_data()
    {
        // The keys are pressed in order; afterwards the row states whether the bar is still
        // selected and how often its command was triggered. Choosing the command also leaves the
        // bar, hence false with 1.
        QTest::addColumn<QStringList>("keys");
        QTest::addColumn<bool>("selected");
        QTest::addColumn<int>("chosen");

        QTest::newRow("F10 selects the bar") << QStringList{"F10"} << true << 0;
        QTest::newRow("F10 again leaves it") << QStringList{"F10", "F10"} << false << 0;
        QTest::newRow("F10 a third time selects it again") << QStringList{"F10", "F10", "F10"} << true << 0;
        QTest::newRow("F10, Escape leaves it") << QStringList{"F10", "Escape"} << false << 0;
        QTest::newRow("F10, Return chooses") << QStringList{"F10", "Return"} << false << 1;
        QTest::newRow("F10, Space chooses") << QStringList{"F10", "Space"} << false << 1;
        QTest::newRow("F10, Right stays on the one item") << QStringList{"F10", "Right"} << true << 0;
        QTest::newRow("Alt selects the bar") << QStringList{"Alt"} << true << 0;
        QTest::newRow("Alt again leaves it") << QStringList{"Alt", "Alt"} << false << 0;
        QTest::newRow("Alt, Escape leaves it") << QStringList{"Alt", "Escape"} << false << 0;
        QTest::newRow("Alt, Return chooses") << QStringList{"Alt", "Return"} << false << 1;
        QTest::newRow("Alt leaves what F10 selected") << QStringList{"F10", "Alt"} << false << 0;
        QTest::newRow("F10 leaves what Alt selected") << QStringList{"Alt", "F10"} << false << 0;
    }

    // Alt and F10 select the menu bar alike, with its one item highlighted;
    // leaving it gives the focus back to the statement that had it, not to
    // the first one.
    void menuBarKeys()
    {
        QFETCH(QStringList, keys);
        QFETCH(bool, selected);
        QFETCH(int, chosen);

        QMenuBar *bar = window->menuBar();
        QAction *n1 = window->findChild<QAction *>("N1");
        QVERIFY(n1);
        QSignalSpy triggered(n1, &QAction::triggered);
        // A box in the middle of the order is used so that a restored focus can be told from one
        // that fell back to the first box.
        box("CheckBox13")->setFocus();
        QCOMPARE(QApplication::focusWidget(), box("CheckBox13"));

        // The keys go to the native window and not to a widget, so they take the application's
        // usual route through shortcuts and focus. Whichever widget has the focus at that moment
        // receives them, which changes once the bar is selected.
        QWindow *handle = window->windowHandle();
        for (const QString &key : keys) {
            if (key == u"Alt") {
                // The press carries the Alt modifier and the release no longer does, as with a key
                // pressed and let go on its own.
                QTest::keyPress(handle, Qt::Key_Alt, Qt::AltModifier);
                QTest::keyRelease(handle, Qt::Key_Alt, Qt::NoModifier);
            } else {
                // A name not listed here acts as Right, so a new key in the data needs its own
                // case.
                const Qt::Key k = key == u"F10" ? Qt::Key_F10
                                  : key == u"Escape" ? Qt::Key_Escape
                                  : key == u"Return" ? Qt::Key_Return
                                  : key == u"Space" ? Qt::Key_Space
                                                     : Qt::Key_Right;
                QTest::keyClick(handle, k);
            }
        }
        // The command itself runs once control is back in the event loop.
        QCoreApplication::processEvents();

        QCOMPARE(triggered.count(), chosen);
        if (selected) {
            QCOMPARE(QApplication::focusWidget(), bar);
            QCOMPARE(bar->activeAction(), n1);
        } else {
            QCOMPARE(QApplication::focusWidget(), box("CheckBox13"));
            QCOMPARE(bar->activeAction(), nullptr);
        }
        // Space or Return meant for the bar must not also reach the statement, where Space would
        // tick it.
        QVERIFY(!box("CheckBox13")->isChecked());
    }

    // The caption report measures every caption again: it waits until the
    // window has been painted, and then comes, a line for each statement.
    void captionReportAfterFirstPaint()
    {
        // The window made by init() goes first, so that it cannot add lines of its own to the
        // report being counted.
        window.reset();
        QLoggingCategory::setFilterRules(QStringLiteral("lifespan.layout.debug=true"));
        reported().clear();
        const QtMessageHandler previous = qInstallMessageHandler(keepLayoutReport);
        // The check macros return from the function on failure, so the handler and the filter
        // rules are restored by a guard. It is declared before the form and therefore runs after
        // the form's destruction.
        auto restore = qScopeGuard([previous] {
            qInstallMessageHandler(previous);
            QLoggingCategory::setFilterRules(QString());
        });

        TForm1 form;
        // Gives work queued by the constructor a chance to run: a report that did not wait for
        // painting would show up in the count below.
        QCoreApplication::processEvents();
        QCoreApplication::processEvents();
        QCOMPARE(reported().size(), 0);

        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        QTRY_COMPARE(reported().size(), oracle::statements().size());
        QVERIFY(reported().first().startsWith(QLatin1String("CheckBox1: fits: ")));
    }

    void scrollsWhenSmall()
    {
        auto *area = window->findChild<QScrollArea *>();
        QVERIFY(area);
        QWidget *canvas = area->widget();
        // The geometry is relative to the canvas, so it must stay the same however the window is
        // resized or scrolled.
        const QRect boxPlace = box("CheckBox35")->geometry();
        QVERIFY(!area->horizontalScrollBar()->isVisible());
        QVERIFY(!area->verticalScrollBar()->isVisible());

        window->resize(400, 300);
        // The resize takes effect through the event loop, so the first check after it is retried;
        // the ones that follow rely on the layout having settled.
        QTRY_VERIFY(area->horizontalScrollBar()->isVisible());
        QVERIFY(area->verticalScrollBar()->isVisible());
        QCOMPARE(box("CheckBox35")->geometry(), boxPlace);
        area->verticalScrollBar()->setValue(area->verticalScrollBar()->maximum());
        area->horizontalScrollBar()->setValue(area->horizontalScrollBar()->maximum());
        QVERIFY(canvas->y() < 0);
        QVERIFY(canvas->x() < 0);
        // The far corner of the controls comes into view.
        QCOMPARE(canvas->x() + canvas->width(), area->viewport()->width());
        QCOMPARE(canvas->y() + canvas->height(), area->viewport()->height());

        window->resize(1000, 800);
        QTRY_VERIFY(!area->horizontalScrollBar()->isVisible());
        QVERIFY(!area->verticalScrollBar()->isVisible());
        // Enlarging the window must also undo the scrolling, with the canvas back in the corner
        // rather than centred or still shifted.
        QCOMPARE(canvas->pos(), QPoint(0, 0));
        QCOMPARE(box("CheckBox35")->geometry(), boxPlace);
    }

private:
    // The ink of a box's caption: how many rows hold it, its rightmost
    // column, and its lines: the runs of rows that hold the letters'
    // bodies. A row is of a body when it holds half the ink of the densest
    // row within half a letter's height of it. Between two lines lie only
    // the strokes that reach below and above the letters; the lines touch
    // where one stroke joins two lines' bodies.
    struct Ink
    {
        int rows = 0;
        int lines = 0;
        // Stays at -1 when no pixel is inked, one less than the first column.
        int right = -1;
        bool touching = false;

        // Of the area only the left edge is used, to leave out the indicator. Columns to the right
        // of it are searched up to the image's edge, so ink outside the text area is still found.
        static Ink of(QWidget *box, const QRect &area)
        {
            const QImage drawn = box->grab().toImage();
            // A pixel counts as ink when it lies at least half way from the background's grey to
            // the text's. With background 240 and text 0 the difference must be 120 or more, so
            // greys up to 120 count and faint smoothing does not. Taking absolute values makes
            // light text on a dark background work too.
            const int background = qGray(box->palette().color(QPalette::Window).rgb());
            const int ink = qGray(box->palette().color(QPalette::WindowText).rgb());
            const int w = drawn.width();
            const int h = drawn.height();
            // The bounds are tested before the pixel is read, so the search below may ask about
            // neighbours outside the image and simply gets false.
            const auto inked = [&](int x, int y) {
                return x >= area.left() && x < w && y >= 0 && y < h
                    && std::abs(qGray(drawn.pixel(x, y)) - background) >= std::abs(ink - background) / 2;
            };
            Ink found;
            QList<int> perRow(h, 0);
            for (int y = 0; y < h; ++y) {
                for (int x = area.left(); x < w; ++x) {
                    if (inked(x, y)) {
                        ++perRow[y];
                        found.right = std::max(found.right, x);
                    }
                }
                found.rows += perRow[y] > 0;
            }
            // Each row's line, counted from 1, or 0 outside the bodies.
            const int reach = std::max(1, QFontMetrics(box->font()).xHeight() / 2);
            QList<int> lineOf(h, 0);
            for (int y = 0; y < h; ++y) {
                const auto from = perRow.cbegin() + std::max(0, y - reach);
                const int densest = *std::max_element(from, perRow.cbegin() + std::min(h, y + reach + 1));
                // With 20 inked pixels in the densest nearby row, a row of 10 belongs to a body
                // and a row of 9 does not. Blank rows are excluded first, since 0 against 0 would
                // pass. A body row takes the number of the row above if that has one, and
                // otherwise starts the next line.
                if (perRow[y] > 0 && perRow[y] * 2 >= densest)
                    lineOf[y] = y > 0 && lineOf[y - 1] ? lineOf[y - 1] : ++found.lines;
            }
            // Each stroke, eight-connected, and the bodies it reaches.
            QList<bool> seen(w * h, false);
            for (int y = 0; y < h && !found.touching; ++y) {
                for (int x = area.left(); x < w && !found.touching; ++x) {
                    if (seen[y * w + x] || !inked(x, y))
                        continue;
                    QList<QPoint> stroke{{x, y}};
                    // Pixels are marked when they are put on the list, not when they are taken
                    // off, so each one enters it once and the search ends.
                    seen[y * w + x] = true;
                    int line = 0;
                    while (!stroke.isEmpty() && !found.touching) {
                        const QPoint p = stroke.takeLast();
                        if (lineOf[p.y()] && line && lineOf[p.y()] != line)
                            found.touching = true;
                        // The first body met is kept; rows between the bodies give 0 and do not
                        // erase it.
                        line = line ? line : lineOf[p.y()];
                        for (int dy = -1; dy <= 1; ++dy) {
                            for (int dx = -1; dx <= 1; ++dx) {
                                const int nx = p.x() + dx;
                                const int ny = p.y() + dy;
                                // inked() has to come first: it rejects coordinates outside the
                                // image, for which the index into seen would be wrong.
                                if (inked(nx, ny) && !seen[ny * w + nx]) {
                                    seen[ny * w + nx] = true;
                                    stroke.append({nx, ny});
                                }
                            }
                        }
                    }
                }
            }
            return found;
        }
    };

    // Gives null for an unknown name. Most callers use the result unchecked, so the ids in the
    // data must name existing boxes.
    QAbstractButton *box(const QString &id) const { return window->findChild<QAbstractButton *>(id); }
    QLabel *result() const { return window->findChild<QLabel *>("Label1"); }
    // The greyed boxes, in tab order.
    QStringList greyed() const
    {
        QStringList ids;
        // Walking the oracle's order makes the list directly comparable with oracle::greyedBy,
        // without sorting.
        for (const QString &id : oracle::tabOrder()) {
            if (!box(id)->isEnabled())
                ids << id;
        }
        return ids;
    }
    static QString shownFor(const QStringList &ticked) { return QString::number(oracle::estimate(ticked)); }

    // Null between cleanup() and the next init(), and after a test has reset it; the helpers above
    // need it set.
    std::unique_ptr<TForm1> window;
};

// Creates the QApplication that widgets need before the tests run. The class has Q_OBJECT in a
// source file, so its moc output must be included after it.
QTEST_MAIN(MainWindowTest)
#include "tst_mainwindow.moc"
