// SPDX-FileCopyrightText: 2026 Lifespan developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The statement table and the running estimate, against a stand-in window
// that records every call the model makes. Expected values come from the
// hand-written oracle (Oracle.h), never from the program's own table.

#include "Oracle.h"
#include "Score.h"
#include "Statements.h"

#include <QtTest>

#include <map>
#include <random>
#include <string>
#include <vector>

using namespace questionnaire;

namespace {

// A window that keeps the boxes' checked and enabled states the way real
// check boxes do and logs the model's calls in order.
class FakeWindow : public WindowOperations
{
public:
    FakeWindow()
    {
        for (const oracle::Statement &s : oracle::statements()) {
            ticked[s.id.toStdString()] = false;
            available[s.id.toStdString()] = true;
        }
    }

    // A user's click: a greyed box does not change and raises nothing.
    void click(const std::string &id)
    {
        if (!available.at(id))
            return;
        ticked[id] = !ticked[id];
        toggle(id, *this);
    }

    bool isTicked(std::string_view id) const override
    {
        calls.push_back("isTicked " + std::string(id));
        return ticked.at(std::string(id));
    }
    void setAvailable(std::string_view id, bool on) override
    {
        calls.push_back("setAvailable " + std::string(id) + (on ? " on" : " off"));
        available[std::string(id)] = on;
    }
    void showResult(const std::string &text) override
    {
        calls.push_back("showResult " + text);
        shown = text;
    }

    std::map<std::string, bool> ticked;
    std::map<std::string, bool> available;
    mutable std::vector<std::string> calls;
    std::string shown;
};

// The window's ticked and greyed boxes, in tab order.
QStringList tickedIn(const FakeWindow &window)
{
    QStringList ids;
    for (const QString &id : oracle::tabOrder()) {
        if (window.ticked.at(id.toStdString()))
            ids << id;
    }
    return ids;
}

QStringList greyedIn(const FakeWindow &window)
{
    QStringList ids;
    for (const QString &id : oracle::tabOrder()) {
        if (!window.available.at(id.toStdString()))
            ids << id;
    }
    return ids;
}

QStringList sorted(QStringList ids)
{
    ids.sort();
    return ids;
}

QString viewOf(std::string_view text)
{
    return QString::fromUtf8(text.data(), qsizetype(text.size()));
}

} // namespace

class ModelTest : public QObject
{
    Q_OBJECT

private slots:
    void init() { initialise(); }

    void table_data()
    {
        QTest::addColumn<int>("row");
        for (int row = 0; row < oracle::statements().size(); ++row)
            QTest::newRow(qPrintable(oracle::statements()[row].id)) << row;
    }

    // Each statement in its place in tab order, with its years and group.
    // Its caption is the design's, checked in the main window's suite.
    void table()
    {
        QFETCH(int, row);
        const oracle::Statement &expected = oracle::statements()[row];
        QCOMPARE(statements().size(), std::size_t(oracle::statements().size()));
        const Statement &s = statements()[std::size_t(row)];
        QCOMPARE(viewOf(s.id), expected.id);
        QCOMPARE(s.years, expected.years);
        QCOMPARE(s.group, expected.group);
        QCOMPARE(findStatement(s.id), &s);
    }

    void numbersNotInUse()
    {
        QVERIFY(!findStatement("CheckBox28"));
        QVERIFY(!findStatement("CheckBox29"));
        FakeWindow window;
        toggle("CheckBox28", window);
        QVERIFY(window.calls.empty());
        QCOMPARE(estimate, oracle::baseAge());
    }

    void initialiseResets()
    {
        estimate = 5;
        initialise();
        QCOMPARE(estimate, oracle::baseAge());
    }

    void clicks_data()
    {
        QTest::addColumn<QStringList>("clicks");
        QTest::addColumn<QStringList>("ticked"); // once the clicks are done

        QTest::newRow("man") << QStringList{"CheckBox1"} << QStringList{"CheckBox1"};
        QTest::newRow("man, then cleared") << QStringList{"CheckBox1", "CheckBox1"} << QStringList{};
        QTest::newRow("ungrouped on and off") << QStringList{"CheckBox5", "CheckBox5"} << QStringList{};
        QTest::newRow("family") << QStringList{"CheckBox13"} << QStringList{"CheckBox13"};
        QTest::newRow("family cleared, alone ticked")
            << QStringList{"CheckBox13", "CheckBox13", "CheckBox14"} << QStringList{"CheckBox14"};
        QTest::newRow("parent died early raises") << QStringList{"CheckBox7"} << QStringList{"CheckBox7"};
        QTest::newRow("high income lowers") << QStringList{"CheckBox9"} << QStringList{"CheckBox9"};
        QTest::newRow("two packs") << QStringList{"CheckBox19"} << QStringList{"CheckBox19"};
        QTest::newRow("one to two packs") << QStringList{"CheckBox26"} << QStringList{"CheckBox26"};
        // Every statement without a group that lowers the estimate, and the
        // member of each group that lowers it most.
        const QStringList lowest{"CheckBox8",  "CheckBox9",  "CheckBox20", "CheckBox25", "CheckBox27",
                                 "CheckBox1",  "CheckBox3",  "CheckBox14", "CheckBox17", "CheckBox21",
                                 "CheckBox24", "CheckBox19", "CheckBox33"};
        QTest::newRow("lowest") << lowest << lowest;
        // Every statement without a group that raises it, and the member of
        // each group that raises it most.
        const QStringList highest{"CheckBox5",  "CheckBox6",  "CheckBox7",  "CheckBox10", "CheckBox11",
                                  "CheckBox12", "CheckBox36", "CheckBox2",  "CheckBox4",  "CheckBox13",
                                  "CheckBox16", "CheckBox18", "CheckBox22", "CheckBox23", "CheckBox30"};
        QTest::newRow("highest") << highest << highest;
    }

    void clicks()
    {
        QFETCH(QStringList, clicks);
        QFETCH(QStringList, ticked);

        FakeWindow window;
        for (const QString &id : clicks)
            window.click(id.toStdString());
        QCOMPARE(sorted(tickedIn(window)), sorted(ticked));
        QCOMPARE(QString::fromStdString(window.shown), QString::number(oracle::estimate(ticked)));
        QCOMPARE(greyedIn(window), oracle::greyedBy(ticked));
    }

    void tickAndClearEach_data()
    {
        QTest::addColumn<QString>("id");
        QTest::addColumn<QStringList>("others");
        for (const oracle::Statement &s : oracle::statements())
            QTest::newRow(qPrintable(s.id)) << s.id << oracle::othersInGroup(s);
    }

    // From the start, ticking and then clearing one statement: the box is
    // read once, every other member of its group is greyed or freed once,
    // and the result is shown once, last.
    void tickAndClearEach()
    {
        QFETCH(QString, id);
        QFETCH(QStringList, others);

        FakeWindow window;
        for (const bool tick : {true, false}) {
            window.calls.clear();
            window.click(id.toStdString());
            QStringList made;
            for (const std::string &call : window.calls)
                made << QString::fromStdString(call);

            QVERIFY2(made.size() == others.size() + 2, qPrintable(made.join(", ")));
            QCOMPARE(made.first(), "isTicked " + id);
            const int shown = oracle::estimate(tick ? QStringList{id} : QStringList{});
            QCOMPARE(made.last(), "showResult " + QString::number(shown));
            QStringList greying = made.mid(1, others.size());
            greying.sort();
            QStringList expected;
            for (const QString &other : others)
                expected << "setAvailable " + other + (tick ? " off" : " on");
            expected.sort();
            QCOMPARE(greying, expected);
        }
    }

    // The estimate moves by deltas only; a long random session must still
    // agree with the ticked boxes after every step, with no ticked box
    // greyed: at most one is ticked in each group. A failure names its seed;
    // LIFESPAN_MODEL_SEED replays it.
    void randomSessionKeepsInvariant()
    {
        // Seeds run to 2^32 - 1, past an int.
        bool given = true;
        const quint32 seed = qEnvironmentVariableIsSet("LIFESPAN_MODEL_SEED")
                                 ? qgetenv("LIFESPAN_MODEL_SEED").toUInt(&given)
                                 : std::random_device{}();
        QVERIFY2(given, "LIFESPAN_MODEL_SEED is not a seed: a whole number from 0 to 4294967295 was expected");
        std::mt19937 random(seed);
        FakeWindow window;
        const QStringList ids = oracle::tabOrder();
        std::uniform_int_distribution<qsizetype> pick(0, ids.size() - 1);
        for (int step = 0; step < 20000; ++step) {
            window.click(ids[pick(random)].toStdString());
            const QByteArray where = "seed " + QByteArray::number(seed) + ", step " + QByteArray::number(step);
            const QStringList ticked = tickedIn(window);
            const QStringList greyed = greyedIn(window);
            QVERIFY2(estimate == oracle::estimate(ticked), where);
            QVERIFY2(greyed == oracle::greyedBy(ticked), where);
            for (const QString &id : ticked)
                QVERIFY2(!greyed.contains(id), where + ": " + id.toUtf8() + " is ticked and greyed");
        }
    }
};

QTEST_APPLESS_MAIN(ModelTest)
#include "tst_model.moc"
