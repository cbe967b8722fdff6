// SPDX-FileCopyrightText: 2026 Lifespan developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The windows as a screen reader reaches them, on the offscreen platform:
// every way of changing a statement (the mouse, Space, the accessible
// Toggle and Press actions, a call from code) moves the estimate exactly
// once; greyed statements refuse every way; the menu command, "ОК" and the
// link answer at once; a statement's accessible area is the area that takes
// the mouse; each new result is announced after the statement's new state;
// a minimised About window comes back to its blocked owner.

#include "AboutShowing.h"
#include "DesktopOpener.h"
#include "LinkLabel.h"
#include "Oracle.h"
#include "ProgramWindows.h"

#include <QAccessible>
#include <private/qguiapplication_p.h>
#include <qpa/qplatformaccessibility.h>
#include <qpa/qplatformintegration.h>
#include <QCheckBox>
#include <QLabel>
#include <QMenuBar>
#include <QScopeGuard>
#include <QtTest>

#include <optional>

namespace {

QCheckBox *box(const QString &id)
{
    return Form1->findChild<QCheckBox *>(id);
}

QString result()
{
    return Form1->findChild<QLabel *>(QStringLiteral("Label1"))->text();
}

QString shownFor(const QStringList &ticked)
{
    return QString::number(oracle::estimate(ticked));
}

QAccessibleActionInterface *actionsOf(QObject *object)
{
    QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(object);
    return accessible ? accessible->actionInterface() : nullptr;
}

QAccessibleActionInterface *menuCommandActions()
{
    QAccessibleInterface *bar = QAccessible::queryAccessibleInterface(Form1->menuBar());
    QAccessibleInterface *item = bar && bar->childCount() == 1 ? bar->child(0) : nullptr;
    return item ? item->actionInterface() : nullptr;
}

// What the program told assistive technology, in order.
struct Heard {
    QAccessible::Event type;
    QObject *object;
    QAccessible::Role role;
    QString name;
};
QList<Heard> heard;

void hear(QAccessibleEvent *event)
{
    QAccessibleInterface *accessible = event->accessibleInterface();
    heard.append({event->type(), event->object(), accessible ? accessible->role() : QAccessible::NoRole,
                  accessible ? accessible->text(QAccessible::Name) : QString()});
}

// Where the announcement of a result appears among what was heard, or -1.
qsizetype announced(const QString &message)
{
    for (qsizetype i = 0; i < heard.size(); ++i)
        if (heard[i].type == QAccessible::ObjectShow && heard[i].role == QAccessible::Notification
            && heard[i].name == message)
            return i;
    return -1;
}

qsizetype stateChangeOf(QObject *object)
{
    for (qsizetype i = 0; i < heard.size(); ++i)
        if (heard[i].type == QAccessible::StateChanged && heard[i].object == object)
            return i;
    return -1;
}

enum class Way { Mouse, Space, AccessibleToggle, AccessiblePress, Code };

// Changes the box's checked state one way and waits until the change
// has happened (the accessible Press clicks a moment later, as a real press
// does).
void change(QCheckBox *b, Way way)
{
    const bool before = b->isChecked();
    switch (way) {
    case Way::Mouse:
        QTest::mouseClick(Form1->windowHandle(), Qt::LeftButton, {},
                          b->mapTo(Form1, QPoint(b->width() - 4, b->height() - 2)));
        break;
    case Way::Space:
        b->setFocus();
        QTest::keyClick(Form1->windowHandle(), Qt::Key_Space);
        break;
    case Way::AccessibleToggle:
        actionsOf(b)->doAction(QAccessibleActionInterface::toggleAction());
        break;
    case Way::AccessiblePress:
        actionsOf(b)->doAction(QAccessibleActionInterface::pressAction());
        QTRY_VERIFY(b->isChecked() != before);
        break;
    case Way::Code:
        b->setChecked(!before);
        break;
    }
}

} // namespace

class AccessibilityTest : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void everyWayMovesTheEstimateOnce_data();
    void everyWayMovesTheEstimateOnce();
    void greyedStatementRefusesEveryWay_data();
    void greyedStatementRefusesEveryWay();
    void greyedWhilePressed();
    void statementAreaIsTheWholeBox();
    void resultIsAnnouncedAfterTheState_data();
    void resultIsAnnouncedAfterTheState();
    void menuCommandAnswersAtOnce();
    void linkIsFollowedLikeAPress();
    void minimisedAboutComesBackToItsOwner();

private:
    std::optional<ProgramWindows> m_windows;
    QStringList m_opened;
    controls::Opener m_previousOpener;
};

void AccessibilityTest::init()
{
    m_opened.clear();
    m_previousOpener = controls::setOpener([this](const QString &address) {
        m_opened << address;
        return true;
    });
    m_windows.emplace();
    Form1->show();
    QVERIFY(QTest::qWaitForWindowActive(Form1));
}

void AccessibilityTest::cleanup()
{
    m_windows.reset();
    controls::setOpener(m_previousOpener);
}

void AccessibilityTest::everyWayMovesTheEstimateOnce_data()
{
    QTest::addColumn<Way>("way");
    QTest::addColumn<QString>("id");

    const struct {
        const char *name;
        Way way;
    } ways[] = {
        {"mouse", Way::Mouse},
        {"Space", Way::Space},
        {"accessible Toggle", Way::AccessibleToggle},
        {"accessible Press", Way::AccessiblePress},
        {"from code", Way::Code},
    };
    // A pair, a wrapped statement without group, a three-member group and
    // one whose years are positive.
    const char *const statements[] = {"CheckBox1", "CheckBox8", "CheckBox26", "CheckBox34", "CheckBox13"};
    for (const auto &way : ways)
        for (const char *id : statements)
            QTest::addRow("%s, %s", way.name, id) << way.way << QString::fromLatin1(id);
}

void AccessibilityTest::everyWayMovesTheEstimateOnce()
{
    QFETCH(Way, way);
    QFETCH(QString, id);
    const QStringList greyed = oracle::greyedBy({id});

    QCheckBox *b = box(id);
    QVERIFY(b);
    change(b, way);
    QVERIFY(b->isChecked());
    QCOMPARE(result(), shownFor({id}));
    for (QCheckBox *other : Form1->findChildren<QCheckBox *>()) {
        QCOMPARE(other->isEnabled(), !greyed.contains(other->objectName()));
        QCOMPARE(other->isChecked(), other == b);
    }
    // The accessible state follows, for a screen reader to read.
    QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(b);
    QVERIFY(accessible->state().checkable);
    QVERIFY(accessible->state().checked);

    change(b, way);
    QVERIFY(!b->isChecked());
    QCOMPARE(result(), shownFor({}));
    for (QCheckBox *other : Form1->findChildren<QCheckBox *>())
        QVERIFY2(other->isEnabled() && !other->isChecked(), qPrintable(other->objectName()));
    QVERIFY(!accessible->state().checked);
}

void AccessibilityTest::greyedStatementRefusesEveryWay_data()
{
    QTest::addColumn<QString>("action");
    QTest::newRow("Toggle") << QAccessibleActionInterface::toggleAction();
    QTest::newRow("Press") << QAccessibleActionInterface::pressAction();
    QTest::newRow("SetFocus") << QAccessibleActionInterface::setFocusAction();
}

void AccessibilityTest::greyedStatementRefusesEveryWay()
{
    QFETCH(QString, action);

    change(box("CheckBox19"), Way::AccessibleToggle);
    QCOMPARE(result(), shownFor({"CheckBox19"}));
    QVERIFY(oracle::greyedBy({"CheckBox19"}).contains("CheckBox32"));
    QCheckBox *greyed = box("CheckBox32");
    QVERIFY(!greyed->isEnabled());
    QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(greyed);
    QVERIFY(accessible->state().disabled);
    QVERIFY(!accessible->actionInterface()->actionNames().contains(QAccessibleActionInterface::toggleAction()));

    accessible->actionInterface()->doAction(action);
    // Longer than a press takes to click.
    QTest::qWait(300);
    QVERIFY(!greyed->isChecked());
    QVERIFY(!greyed->hasFocus());
    QCOMPARE(result(), shownFor({"CheckBox19"}));
}

void AccessibilityTest::greyedWhilePressed()
{
    // A press clicks a moment after it is asked for; a statement greyed in
    // that moment must not be ticked beside the other member of its group.
    actionsOf(box("CheckBox2"))->doAction(QAccessibleActionInterface::pressAction());
    change(box("CheckBox1"), Way::AccessibleToggle);
    QCOMPARE(result(), shownFor({"CheckBox1"}));
    QTest::qWait(300);
    QVERIFY(!box("CheckBox2")->isChecked());
    QVERIFY(!box("CheckBox2")->isEnabled());
    QCOMPARE(result(), shownFor({"CheckBox1"}));
}

void AccessibilityTest::statementAreaIsTheWholeBox()
{
    for (QCheckBox *b : Form1->findChildren<QCheckBox *>()) {
        const QRect whole(b->mapToGlobal(QPoint(0, 0)), b->size());
        QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(b);
        QCOMPARE(accessible->role(), QAccessible::CheckBox);
        QCOMPARE(accessible->text(QAccessible::Name), b->text());
        QVERIFY2(accessible->rect() == whole, qPrintable(b->objectName()));
        // What a screen reader finds under the pointer in a corner of the box.
        QAccessibleInterface *hit = accessible->parent()->childAt(whole.right(), whole.bottom());
        QVERIFY2(hit && hit->object() == b, qPrintable(b->objectName()));
    }
}

void AccessibilityTest::resultIsAnnouncedAfterTheState_data()
{
    QTest::addColumn<Way>("way");
    QTest::newRow("mouse") << Way::Mouse;
    QTest::newRow("Space") << Way::Space;
    QTest::newRow("accessible Toggle") << Way::AccessibleToggle;
    QTest::newRow("accessible Press") << Way::AccessiblePress;
}

void AccessibilityTest::resultIsAnnouncedAfterTheState()
{
    QFETCH(Way, way);

    // As when a screen reader is running; its bridge is replaced by hear().
    QPlatformAccessibility *platform = QGuiApplicationPrivate::platformIntegration()->accessibility();
    QVERIFY(platform);
    QAccessible::installUpdateHandler(hear);
    platform->setActive(true);
    const auto restore = qScopeGuard([platform] {
        platform->setActive(false);
        QAccessible::installUpdateHandler(nullptr);
    });
    QCheckBox *man = box("CheckBox1");
    // The fixed words before the result, then the result: ticked, then cleared.
    const QString words = oracle::label("Label4").text;
    for (const QStringList &ticked : {QStringList{"CheckBox1"}, QStringList{}}) {
        heard.clear();
        change(man, way);
        const QString message = words + shownFor(ticked);
        QTRY_VERIFY2(announced(message) >= 0, qPrintable(message));
        // Heard after the box's new state, once.
        QVERIFY(stateChangeOf(man) >= 0);
        QVERIFY(stateChangeOf(man) < announced(message));
        QTest::qWait(50);
        qsizetype times = 0;
        for (const Heard &h : heard)
            times += h.type == QAccessible::ObjectShow && h.role == QAccessible::Notification;
        QCOMPARE(times, 1);
    }
    // Nothing moved on screen: the result label reads the number alone.
    QCOMPARE(result(), shownFor({}));
}

void AccessibilityTest::menuCommandAnswersAtOnce()
{
    QAccessibleActionInterface *command = menuCommandActions();
    QVERIFY(command);
    QVERIFY(command->actionNames().contains(QAccessibleActionInterface::pressAction()));

    bool returnedBeforeShowing = false;
    bool okAnsweredWhileOpen = false;
    const Showing showing = showAbout(
        [&] {
            // "ОК" pressed by a screen reader: the call returns, then the
            // button clicks and the window closes.
            actionsOf(button())->doAction(QAccessibleActionInterface::pressAction());
            okAnsweredWhileOpen = Form2->isVisible();
            QTRY_VERIFY(!Form2->isVisible());
        },
        [&] {
            command->doAction(QAccessibleActionInterface::pressAction());
            returnedBeforeShowing = !Form2->isVisible();
        });
    QVERIFY(returnedBeforeShowing);
    QVERIFY(showing.opened);
    QVERIFY(okAnsweredWhileOpen);
    QVERIFY(!showing.guardFired);
    QCOMPARE(showing.result, int(QDialog::Rejected));
    QTRY_COMPARE(QApplication::activeWindow(), Form1);

    // Two presses in a row, before the first showing began, show it once.
    int showings = 0;
    QObject::connect(Form2, &QDialog::finished, Form2, [&] { ++showings; });
    showAbout([] { Form2->reject(); }, [&] {
        command->doAction(QAccessibleActionInterface::pressAction());
        command->doAction(QAccessibleActionInterface::pressAction());
    });
    QCoreApplication::processEvents();
    QCOMPARE(showings, 1);
    QVERIFY(!Form2->isVisible());
}

void AccessibilityTest::linkIsFollowedLikeAPress()
{
    auto *link = Form1->findChild<TLinkLabel *>(QStringLiteral("LinkLabel1"));
    QVERIFY(link);
    QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(link);
    QCOMPARE(accessible->role(), QAccessible::Link);
    QCOMPARE(accessible->text(QAccessible::Name), oracle::link().caption);
    // A press, and no focus: the label stays out of the keyboard's way.
    QCOMPARE(accessible->actionInterface()->actionNames(),
             QStringList{QAccessibleActionInterface::pressAction()});

    QTest::mousePress(Form1->windowHandle(), Qt::LeftButton, {}, link->mapTo(Form1, link->rect().center()));
    QTest::mouseRelease(Form1->windowHandle(), Qt::LeftButton, {}, link->mapTo(Form1, link->rect().center()));
    QCOMPARE(m_opened.size(), 1);
    const QString byMouse = m_opened.takeFirst();

    accessible->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    QCOMPARE(m_opened, QStringList{byMouse});
    QVERIFY(byMouse.startsWith(QLatin1String("http://")) && byMouse.endsWith(QLatin1String("/program.htm")));
    QVERIFY(!link->hasFocus());

    // A greyed link opens nothing, whichever way it is pressed.
    m_opened.clear();
    link->setEnabled(false);
    QVERIFY(accessible->actionInterface()->actionNames().isEmpty());
    accessible->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    QVERIFY(m_opened.isEmpty());
}

void AccessibilityTest::minimisedAboutComesBackToItsOwner()
{
    bool cameBack = false;
    const Showing showing = showAbout([&] {
        // What a window manager that offers Minimise on it does.
        Form2->setWindowState(Form2->windowState() | Qt::WindowMinimized);
        QTRY_VERIFY(Form2->windowState() & Qt::WindowMinimized);
        // The user goes back to the blocked main window.
        Form1->activateWindow();
        QTRY_VERIFY(!(Form2->windowState() & Qt::WindowMinimized));
        QTRY_COMPARE(QApplication::activeWindow(), Form2);
        cameBack = Form2->isVisible();
        Form2->reject();
    });
    QVERIFY(showing.opened);
    QVERIFY(cameBack);
    QTRY_COMPARE(QApplication::activeWindow(), Form1);
}

QTEST_MAIN(AccessibilityTest)
#include "tst_accessibility.moc"
