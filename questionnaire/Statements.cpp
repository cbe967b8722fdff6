/*
 * Holds the questionnaire's statements in one constant table, each with an id, a caption, a signed
 * number and a group, and answers lookups on it. Callers can walk the whole table, find one entry
 * by id, or ask which other entries share an entry's group. The table is built at compile time and
 * never changes, so the references and pointers handed out stay valid while the program runs. Both
 * searches scan from the top and keep no state between calls.
 */
#include "Statements.h"

#include <algorithm>

namespace questionnaire {

namespace {

using G = Group;

// Captions keep their odd spacing on purpose: the trailing space of
// CheckBox13, the double space of CheckBox26 and "два -три" of CheckBox31.
constexpr std::array<Statement, StatementCount> table{{
    {"CheckBox1", "Вы мужчина", -3, G::Sex},
    {"CheckBox2", "Вы женщина", +4, G::Sex},
    {"CheckBox3", "Вы живете в городе, где больше 1000000 жителей", -2, G::TownSize},
    {"CheckBox4", "Вы живете в городе, где меньше 10000 жителей", +2, G::TownSize},
    {"CheckBox5", "Кто-то из ваших дедушек или бабушек прожил 85 лет или больше", +2, G::None},
    {"CheckBox6", "Все ваши дедушки и бабушки дожили до 80 лет", +6, G::None},
    {"CheckBox7", "Один из ваших родителей умер до 50 лет от инфаркта или инсульта", +4, G::None},
    {"CheckBox8",
     "Один из ваших родителей в возрасте до 50 лет заболел раком, имел проблемы с сердцем "
     "или с детства страдал сахарным диабетом",
     -3, G::None},
    {"CheckBox9", "Вы зарабатываете больше 50000 евро в год", -2, G::None},
    {"CheckBox10", "У вас полное среднее образование", +1, G::None},
    {"CheckBox11", "У вас высшее образование", +2, G::None},
    {"CheckBox12", "Вы старше 65 лет, но тем не менее еще работаете", +3, G::None},
    {"CheckBox13", "У вас есть семья ", +5, G::Household},
    {"CheckBox14", "Вы живете один (одна)", -3, G::Household},
    {"CheckBox15", "Ваш возраст в настоящее время от 30 до 50 лет", +2, G::AgeBracket},
    {"CheckBox16", "Ваш возраст в настоящее время от 51 до 70 лет", +4, G::AgeBracket},
    {"CheckBox17", "Вы работаете в основном за письменным столом", -3, G::Work},
    {"CheckBox18", "Вы заняты физическим трудом", +3, G::Work},
    {"CheckBox20", "Вы спите ежедневно больше 10 часов", -4, G::None},
    {"CheckBox21", "Вы раздражительны, склонны к агрессии", -3, G::Temper},
    {"CheckBox22", "У вас спокойный, выдержанный характер", +3, G::Temper},
    {"CheckBox23", "Вы считаете себя счастливым", +1, G::Happiness},
    {"CheckBox24", "Вы считаете себя несчастливым", -2, G::Happiness},
    {"CheckBox25", "В этом году вы были оштрафованы за превышение скорости", -1, G::None},
    {"CheckBox27", "Вы выпиваете в день больше одного стакана пива или бокала вина", -1, G::None},
    {"CheckBox36", "Один раз в год вы проходите полное медицинское обследование", +2, G::None},
    {"CheckBox30", "Вы занимаетесь спортом пять раз в неделю по 30 минут", +4, G::Sport},
    {"CheckBox31", "Вы занимаетесь спортом два -три раза в неделю", +2, G::Sport},
    {"CheckBox19", "больше двух пачек сигарет", -8, G::Smoking},
    {"CheckBox26", "от одной до  двух пачек сигарет", -6, G::Smoking},
    {"CheckBox32", "от половины до целой пачки сигарет", -3, G::Smoking},
    {"CheckBox33", "больше 20 кг", -8, G::Overweight},
    {"CheckBox34", "от 15 до 20 кг", -4, G::Overweight},
    {"CheckBox35", "от 5 до 15 кг", -2, G::Overweight},
}};

} // namespace

const std::array<Statement, StatementCount> &statements()
{
    return table;
}

// Ids are compared exactly, case included. An unknown id, such as "CheckBox28", gives a null
// pointer, so the result must be checked before use.
const Statement *findStatement(std::string_view id)
{
    const auto it = std::find_if(table.begin(), table.end(),
                                 [id](const Statement &s) { return s.id == id; });
    return it == table.end() ? nullptr : &*it;
}

// Collects the rest of a statement's group in table order: CheckBox26 gives CheckBox19 and
// CheckBox32, and CheckBox30 gives only CheckBox31. The pointers lead into the table and must not
// be deleted.
std::vector<const Statement *> otherMembers(const Statement &statement)
{
    std::vector<const Statement *> members;
    // None marks a statement that stands alone and is not a group of its own. Without this return,
    // CheckBox5 would be given CheckBox6, CheckBox7 and every other ungrouped statement.
    if (statement.group == Group::None)
        return members;
    for (const Statement &s : table) {
        // The statement itself is left out by id, not by address, so a copy of a table entry works
        // too.
        if (s.group == statement.group && s.id != statement.id)
            members.push_back(&s);
    }
    return members;
}

} // namespace questionnaire
