// SPDX-FileCopyrightText: 2026 Lifespan developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Reads questionnaire.json, compiled into each suite as a resource: a
// cross-built suite running under Wine finds it without a path of the build
// machine's, and a change of the file rebuilds the suites that use it.
// A slip in the file stops the suite at once, naming the field.

#include "Oracle.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <utility>

namespace oracle {

namespace {

// The decoded file. read() fills it once, and the public functions hand out references into it or
// copies of its strings, so it must not change after loading.
struct Questionnaire {
    int baseAge = 0;
    QList<Statement> statements;
    QList<Label> labels;
    Link link;
    Window main;
    QString menuCommand;
    Window about;
    QString aboutButton;
    QString aboutText;
};

// qFatal ends the process, and the attribute tells the compiler so. group() depends on that: it
// has no return statement after its call to this function.
[[noreturn]] void broken(const QString &what)
{
    qFatal("questionnaire.json: %s", qPrintable(what));
}

// The field, of the given type.
QJsonValue field(const QJsonObject &object, const QString &where, const char *name, QJsonValue::Type type)
{
    // A missing key yields an undefined value, whose type matches none of those asked for, so
    // missing and mistyped fields are caught by the same comparison and differ only in the
    // message.
    const QJsonValue value = object.value(QLatin1String(name));
    if (value.type() != type)
        broken(QStringLiteral("%1: \"%2\" is %3")
                   .arg(where, QLatin1String(name),
                        value.isUndefined() ? QStringLiteral("missing") : QStringLiteral("of another type")));
    return value;
}

QString string(const QJsonObject &object, const QString &where, const char *name)
{
    return field(object, where, name, QJsonValue::String).toString();
}

// A string, or null where the oracle leaves it free.
QString nullableString(const QJsonObject &object, const QString &where, const char *name)
{
    // Only an explicit JSON null counts as free. A key left out is undefined, not null, so it goes
    // on to string() and stops the suite.
    return object.value(QLatin1String(name)).isNull() ? QString() : string(object, where, name);
}

bool isWhole(const QJsonValue &value)
{
    // toInt() gives 0 for a number that is not a whole int, so 2.5 compares as 2.5 == 0 and fails,
    // as does a value too large for int. The isDouble() test is needed because a string converts
    // to 0 both ways and would otherwise pass.
    return value.isDouble() && value.toDouble() == value.toInt();
}

int number(const QJsonObject &object, const QString &where, const char *name)
{
    const QJsonValue value = field(object, where, name, QJsonValue::Double);
    if (!isWhole(value))
        broken(QStringLiteral("%1: \"%2\" is not a whole number").arg(where, QLatin1String(name)));
    return value.toInt();
}

QJsonArray array(const QJsonObject &object, const QString &where, const char *name)
{
    return field(object, where, name, QJsonValue::Array).toArray();
}

QJsonObject object(const QJsonObject &parent, const QString &where, const char *name)
{
    return field(parent, where, name, QJsonValue::Object).toObject();
}

QList<int> numbers(const QJsonObject &parent, const QString &where, const char *name, qsizetype count)
{
    const QJsonArray values = array(parent, where, name);
    QList<int> result;
    for (const QJsonValue &value : values) {
        if (isWhole(value))
            result << value.toInt();
    }
    // Both sizes are checked because the loop drops unsuitable entries. For a count of 4, [8, 8,
    // "x", 350, 17] still leaves four numbers, and only the size of the original array gives the
    // slip away.
    if (result.size() != count || values.size() != count)
        broken(QStringLiteral("%1: \"%2\" is not %3 whole numbers").arg(where, QLatin1String(name)).arg(count));
    return result;
}

QRect rect(const QJsonObject &parent, const QString &where, const char *name)
{
    const QList<int> n = numbers(parent, where, name, 4);
    // The file gives left, top, width and height. Indexing up to 3 relies on numbers() having
    // stopped the suite for any other length.
    return QRect(n[0], n[1], n[2], n[3]);
}

Group group(const QJsonObject &statement, const QString &where)
{
    const QString name = nullableString(statement, where, "group");
    // A null group means the statement excludes nothing; a misspelt one reaches broken() below
    // instead of silently becoming None.
    if (name.isNull())
        return Group::None;
    // The names are matched exactly, in lower case and with spaces. A new Group value needs an
    // entry here before the file can use it.
    static const std::pair<const char *, Group> names[] = {
        {"sex", Group::Sex},         {"town size", Group::TownSize}, {"household", Group::Household},
        {"age bracket", Group::AgeBracket}, {"work", Group::Work},   {"temper", Group::Temper},
        {"happiness", Group::Happiness},    {"sport", Group::Sport}, {"smoking", Group::Smoking},
        {"overweight", Group::Overweight},
    };
    for (const auto &[known, g] : names) {
        if (name == QLatin1String(known))
            return g;
    }
    broken(QStringLiteral("%1: no group is called \"%2\"").arg(where, name));
}

Questionnaire read()
{
    QFile file(QStringLiteral(":/oracle/questionnaire.json"));
    if (!file.open(QIODevice::ReadOnly))
        broken(QStringLiteral("not compiled into this suite"));
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(file.readAll(), &error);
    // Catches two cases: text that does not parse, which leaves a null document, and valid JSON
    // whose outermost value is an array.
    if (!document.isObject())
        broken(QStringLiteral("not a JSON object (%1 at byte %2)").arg(error.errorString()).arg(error.offset));
    const QJsonObject root = document.object();
    const QString top = QStringLiteral("the file");

    Questionnaire q;
    q.baseAge = number(root, top, "base_age");

    for (const QJsonValue &value : array(root, top, "statements")) {
        // An entry that is not an object becomes an empty one, so its first field is then reported
        // missing. Entries are counted from 1 in messages: with two statements stored, the next is
        // "statement 3".
        const QJsonObject s = value.toObject();
        const QString where = QStringLiteral("statement %1").arg(q.statements.size() + 1);
        // Braced values are evaluated from left to right, so the first bad field in this order is
        // the one named. The order must match the fields of Statement.
        q.statements.append({string(s, where, "id"), string(s, where, "caption"), number(s, where, "years"),
                             group(s, where), rect(s, where, "box"), field(s, where, "wrap", QJsonValue::Bool).toBool()});
    }

    for (const QJsonValue &value : array(root, top, "labels")) {
        const QJsonObject l = value.toObject();
        const QString where = QStringLiteral("label %1").arg(q.labels.size() + 1);
        q.labels.append({string(l, where, "name"), rect(l, where, "place"), nullableString(l, where, "text"),
                         number(l, where, "pixels")});
    }

    const QString link = QStringLiteral("link");
    const QJsonObject l = object(root, top, "link");
    const QList<int> at = numbers(l, link, "at", 2);
    q.link = {string(l, link, "name"), string(l, link, "caption"), QPoint(at[0], at[1])};

    const QString main = QStringLiteral("main_window");
    const QJsonObject m = object(root, top, "main_window");
    q.main = {string(m, main, "caption"), rect(m, main, "outer")};
    q.menuCommand = string(m, main, "menu_item");

    const QString about = QStringLiteral("about_window");
    const QJsonObject a = object(root, top, "about_window");
    q.about = {string(a, about, "caption"), rect(a, about, "outer")};
    q.aboutButton = string(a, about, "button");
    QStringList lines;
    for (const QJsonValue &line : array(a, about, "text"))
        lines << line.toString();
    // Line breaks go between the lines only, so three entries give two breaks and none at the end.
    q.aboutText = lines.join(QLatin1Char('\n'));
    return q;
}

const Questionnaire &questionnaire()
{
    // Read on the first call and kept until the process ends, so the references handed out stay
    // valid and the file is parsed once. read() must not call any function that comes back here,
    // since the object would still be under construction.
    static const Questionnaire q = read();
    return q;
}

[[noreturn]] void unknown(const char *what, const QString &name)
{
    qFatal("oracle: no %s is called \"%s\"", what, qPrintable(name));
}

const Statement &statementCalled(const QString &id)
{
    for (const Statement &s : questionnaire().statements) {
        if (s.id == id)
            return s;
    }
    // Reached only when no id matched. It does not return, which is why no value follows.
    unknown("statement", id);
}

} // namespace

int baseAge()
{
    return questionnaire().baseAge;
}

const QList<Statement> &statements()
{
    return questionnaire().statements;
}

const QList<Label> &labels()
{
    return questionnaire().labels;
}

const Link &link()
{
    return questionnaire().link;
}

const Window &mainWindow()
{
    return questionnaire().main;
}

QString menuCommand()
{
    return questionnaire().menuCommand;
}

const Window &aboutWindow()
{
    return questionnaire().about;
}

QString aboutButton()
{
    return questionnaire().aboutButton;
}

QString aboutText()
{
    return questionnaire().aboutText;
}

const Label &label(const QString &name)
{
    for (const Label &l : questionnaire().labels) {
        if (l.name == name)
            return l;
    }
    unknown("label", name);
}

QStringList othersInGroup(const Statement &statement)
{
    QStringList ids;
    if (statement.group == Group::None)
        return ids;
    for (const Statement &s : statements()) {
        // Compared by id, so a copy of a statement works as well as the stored one.
        if (s.group == statement.group && s.id != statement.id)
            ids << s.id;
    }
    return ids;
}

// Adds up what it is given without applying the exclusions: two members of one group both count,
// and an id listed twice counts twice. With a base age of 76, years of +4 and -3 give 77.
int estimate(const QStringList &ticked)
{
    int sum = baseAge();
    for (const QString &id : ticked)
        sum += statementCalled(id).years;
    return sum;
}

QStringList greyedBy(const QStringList &ticked)
{
    QStringList greyed;
    // This list follows the order of the ticks and may repeat ids. If A and B of a group A, B, C
    // are ticked, it holds B, C, A, C.
    for (const QString &id : ticked)
        greyed << othersInGroup(statementCalled(id));
    QStringList inTabOrder;
    // Walking the statements instead of the collected list puts the ids in tab order and drops
    // repeats, so the example above becomes A, B, C. A ticked statement is itself listed when
    // another member of its group is ticked too.
    for (const Statement &s : statements()) {
        if (greyed.contains(s.id))
            inTabOrder << s.id;
    }
    return inTabOrder;
}

// The order is that of the entries in the file's statements array; no separate tab index is
// stored.
QStringList tabOrder()
{
    QStringList ids;
    for (const Statement &s : statements())
        ids << s.id;
    return ids;
}

} // namespace oracle
