// The statement table and the running estimate, against a stand-in window
// that records every call the model makes.

#include "Score.h"
#include "Statements.h"

#include <QtTest>

#include <map>
#include <random>
#include <set>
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
        for (const Statement &s : statements()) {
            ticked[std::string(s.id)] = false;
            available[std::string(s.id)] = true;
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
    std::int32_t sum = BaseAge;
    for (const Statement &s : statements()) {
        if (window.ticked.at(std::string(s.id)))
            sum += s.years;
    }
    return sum;
}

} // namespace

class ModelTest : public QObject
{
    Q_OBJECT

private slots:
    void init() { initialise(); }

    void tableShape()
    {
        std::set<std::string_view> ids;
        std::map<Group, int> groupSizes;
        for (const Statement &s : statements()) {
            QVERIFY2(ids.insert(s.id).second, s.id.data());
            QVERIFY(!s.text.empty());
            QVERIFY(s.years != 0);
            if (s.group != Group::None)
                ++groupSizes[s.group];
        }
        QCOMPARE(ids.size(), StatementCount);
        QVERIFY(!findStatement("CheckBox28"));
        QVERIFY(!findStatement("CheckBox29"));
        QCOMPARE(groupSizes.size(), std::size_t(10));
        for (const auto &[group, size] : groupSizes) {
            const bool triple = group == Group::Smoking || group == Group::Overweight;
            QCOMPARE(size, triple ? 3 : 2);
        }
        // Spacing that looks like a typo but is what the screen shows.
        QCOMPARE(findStatement("CheckBox13")->text, std::string_view("У вас есть семья "));
        QCOMPARE(findStatement("CheckBox26")->text, std::string_view("от одной до  двух пачек сигарет"));
        QCOMPARE(findStatement("CheckBox31")->text,
                 std::string_view("Вы занимаетесь спортом два -три раза в неделю"));
    }

    void initialiseShowsNothing()
    {
        estimate = 5;
        FakeWindow window;
        initialise();
        QCOMPARE(estimate, BaseAge);
        QVERIFY(window.calls.empty());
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

    void callOrder_data()
    {
        QTest::addColumn<QStringList>("before");
        QTest::addColumn<QString>("id");
        QTest::addColumn<QStringList>("calls");

        QTest::newRow("tick in a group of three")
            << QStringList{} << "CheckBox19"
            << QStringList{"isTicked CheckBox19", "setAvailable CheckBox26 off",
                           "setAvailable CheckBox32 off", "showResult 68"};
        QTest::newRow("clear in a group of three")
            << QStringList{"CheckBox34"} << "CheckBox34"
            << QStringList{"isTicked CheckBox34", "setAvailable CheckBox33 on",
                           "setAvailable CheckBox35 on", "showResult 76"};
        QTest::newRow("no group") << QStringList{} << "CheckBox36"
                                  << QStringList{"isTicked CheckBox36", "showResult 78"};
    }

    void callOrder()
    {
        QFETCH(QStringList, before);
        QFETCH(QString, id);
        QFETCH(QStringList, calls);

        FakeWindow window;
        for (const QString &b : before)
            window.click(b.toStdString());
        window.calls.clear();
        window.click(id.toStdString());

        QStringList made;
        for (const std::string &call : window.calls)
            made << QString::fromStdString(call);
        QCOMPARE(made, calls);
    }

    void unknownStatementDoesNothing()
    {
        FakeWindow window;
        toggle("CheckBox28", window);
        QVERIFY(window.calls.empty());
        QCOMPARE(estimate, BaseAge);
    }

    // The estimate moves by deltas only; a long random session must still
    // agree with the ticked boxes after every step.
    void randomSessionKeepsInvariant()
    {
        const auto seed = std::random_device{}();
        std::mt19937 random(seed);
        FakeWindow window;
        const auto &table = statements();
        std::uniform_int_distribution<std::size_t> pick(0, table.size() - 1);
        for (int step = 0; step < 20000; ++step) {
            window.click(std::string(table[pick(random)].id));
            const QByteArray where = "seed " + QByteArray::number(seed) + ", step " + QByteArray::number(step);
            QVERIFY2(estimate == expectedEstimate(window), where);
            std::map<Group, int> tickedPerGroup;
            for (const Statement &s : table) {
                if (s.group != Group::None && window.ticked.at(std::string(s.id)))
                    QVERIFY2(++tickedPerGroup[s.group] == 1, where);
            }
            QVERIFY2(estimate >= 33 && estimate <= 122, where);
        }
    }

    void displayText_data()
    {
        QTest::addColumn<int>("value");
        QTest::addColumn<QString>("text");
        QTest::newRow("lowest") << 33 << "33";
        QTest::newRow("base") << 76 << "76";
        QTest::newRow("three digits") << 122 << "122";
        QTest::newRow("zero") << 0 << "0";
        QTest::newRow("negative") << -7 << "-7";
    }

    void displayText()
    {
        QFETCH(int, value);
        QFETCH(QString, text);
        QCOMPARE(QString::fromStdString(questionnaire::displayText(value)), text);
    }
};

QTEST_APPLESS_MAIN(ModelTest)
#include "tst_model.moc"
