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

QStringList greyed(const FakeWindow &window)
{
    QStringList ids;
    for (const auto &[id, on] : window.available) {
        if (!on)
            ids << QString::fromStdString(id);
    }
    ids.sort();
    return ids;
}

std::int32_t expectedEstimate(const FakeWindow &window)
{
    std::int32_t sum = oracle::baseAge();
    for (const oracle::Statement &s : oracle::statements()) {
        if (window.ticked.at(s.id.toStdString()))
            sum += s.years;
    }
    return sum;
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
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QStringList>("greyed");

        QTest::newRow("man") << QStringList{"CheckBox1"} << "73" << QStringList{"CheckBox2"};
        QTest::newRow("man, then cleared") << QStringList{"CheckBox1", "CheckBox1"} << "76" << QStringList{};
        QTest::newRow("ungrouped on and off") << QStringList{"CheckBox5", "CheckBox5"} << "76" << QStringList{};
        QTest::newRow("family") << QStringList{"CheckBox13"} << "81" << QStringList{"CheckBox14"};
        QTest::newRow("family cleared, alone ticked")
            << QStringList{"CheckBox13", "CheckBox13", "CheckBox14"} << "73" << QStringList{"CheckBox13"};
        QTest::newRow("parent died early raises") << QStringList{"CheckBox7"} << "80" << QStringList{};
        QTest::newRow("high income lowers") << QStringList{"CheckBox9"} << "74" << QStringList{};
        QTest::newRow("two packs") << QStringList{"CheckBox19"} << "68"
                                   << QStringList{"CheckBox26", "CheckBox32"};
        QTest::newRow("one to two packs") << QStringList{"CheckBox26"} << "70"
                                          << QStringList{"CheckBox19", "CheckBox32"};
        QTest::newRow("greyed member ignores clicks")
            << QStringList{"CheckBox33", "CheckBox34", "CheckBox35"} << "68"
            << QStringList{"CheckBox34", "CheckBox35"};
        QTest::newRow("lowest")
            << QStringList{"CheckBox8", "CheckBox9", "CheckBox20", "CheckBox25", "CheckBox27",
                           "CheckBox1", "CheckBox3", "CheckBox14", "CheckBox17", "CheckBox21",
                           "CheckBox24", "CheckBox19", "CheckBox33"}
            << "33"
            << QStringList{"CheckBox13", "CheckBox18", "CheckBox2",  "CheckBox22", "CheckBox23",
                           "CheckBox26", "CheckBox32", "CheckBox34", "CheckBox35", "CheckBox4"};
        QTest::newRow("highest")
            << QStringList{"CheckBox5", "CheckBox6", "CheckBox7", "CheckBox10", "CheckBox11",
                           "CheckBox12", "CheckBox36", "CheckBox2", "CheckBox4", "CheckBox13",
                           "CheckBox16", "CheckBox18", "CheckBox22", "CheckBox23", "CheckBox30"}
            << "122"
            << QStringList{"CheckBox1", "CheckBox14", "CheckBox15", "CheckBox17", "CheckBox21",
                           "CheckBox24", "CheckBox3", "CheckBox31"};
    }

    void clicks()
    {
        QFETCH(QStringList, clicks);
        QFETCH(QString, shown);
        QFETCH(QStringList, greyed);
        greyed.sort();

        FakeWindow window;
        for (const QString &id : clicks)
            window.click(id.toStdString());
        QCOMPARE(QString::fromStdString(window.shown), shown);
        QCOMPARE(::greyed(window), greyed);
    }

    void tickAndClearEach_data()
    {
        QTest::addColumn<QString>("id");
        QTest::addColumn<int>("years");
        QTest::addColumn<QStringList>("others");
        for (const oracle::Statement &s : oracle::statements())
            QTest::newRow(qPrintable(s.id)) << s.id << s.years << oracle::othersInGroup(s);
    }

    // From the start, ticking and then clearing one statement: the box is
    // read once, every other member of its group is greyed or freed once,
    // and the result is shown once, last.
    void tickAndClearEach()
    {
        QFETCH(QString, id);
        QFETCH(int, years);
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
            const int shown = tick ? oracle::baseAge() + years : oracle::baseAge();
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
    // agree with the ticked boxes after every step.
    void randomSessionKeepsInvariant()
    {
        const auto seed = std::random_device{}();
        std::mt19937 random(seed);
        FakeWindow window;
        const QList<oracle::Statement> &all = oracle::statements();
        std::uniform_int_distribution<qsizetype> pick(0, all.size() - 1);
        for (int step = 0; step < 20000; ++step) {
            window.click(all[pick(random)].id.toStdString());
            const QByteArray where = "seed " + QByteArray::number(seed) + ", step " + QByteArray::number(step);
            QVERIFY2(estimate == expectedEstimate(window), where);
            std::map<Group, int> tickedPerGroup;
            for (const oracle::Statement &s : all) {
                if (s.group != Group::None && window.ticked.at(s.id.toStdString()))
                    QVERIFY2(++tickedPerGroup[s.group] == 1, where);
            }
            QVERIFY2(estimate >= 33 && estimate <= 122, where);
        }
    }
};

QTEST_APPLESS_MAIN(ModelTest)
#include "tst_model.moc"
