// What the questionnaire must be, written out by hand: every statement with
// its caption, years and group, its designed box and tab order, and the
// designed places of the labels and windows. The suites check the program's
// table and designs against these lines, never against themselves.
#pragma once

#include "Statements.h" // for the Group type only

#include <QRect>
#include <QString>
#include <QStringList>

namespace oracle {

using questionnaire::Group;

// One expected row, kept apart from questionnaire::Statement and sharing only the Group type with
// it. The rows below are filled by position, so the order of these fields must match the order of
// the values in each row.
struct Statement {
    const char *id;
    const char *caption; // UTF-8, spacing as shown
    int years;
    Group group;
    // Left, top, width and height, not two corners: {8, 32, 350, 17} starts 32 pixels down and is
    // 17 high, so its last pixel row is 48.
    QRect box;  // client pixels of the main window
    // True for the five captions whose boxes are taller than 17 pixels: CheckBox7, CheckBox8,
    // CheckBox25, CheckBox27 and CheckBox36.
    bool wrap;
};

// Written out again instead of taken from Score.h, so changing the program's constant does not
// change the expected value with it. With CheckBox2 and CheckBox13 ticked the expected estimate is
// 76 + 4 + 5 = 85.
inline constexpr int BaseAge = 76;

// In tab order.
inline const Statement statements[] = {
    {"CheckBox1", "Вы мужчина", -3, Group::Sex, {8, 8, 350, 17}, false},
    {"CheckBox2", "Вы женщина", +4, Group::Sex, {8, 32, 350, 17}, false},
    {"CheckBox3", "Вы живете в городе, где больше 1000000 жителей", -2, Group::TownSize, {8, 56, 350, 17}, false},
    {"CheckBox4", "Вы живете в городе, где меньше 10000 жителей", +2, Group::TownSize, {8, 80, 350, 17}, false},
    {"CheckBox5", "Кто-то из ваших дедушек или бабушек прожил 85 лет или больше", +2, Group::None,
     {8, 104, 350, 17}, false},
    {"CheckBox6", "Все ваши дедушки и бабушки дожили до 80 лет", +6, Group::None, {8, 128, 350, 17}, false},
    {"CheckBox7", "Один из ваших родителей умер до 50 лет от инфаркта или инсульта", +4, Group::None,
     {8, 152, 350, 25}, true},
    {"CheckBox8",
     "Один из ваших родителей в возрасте до 50 лет заболел раком, имел проблемы с сердцем или с детства "
     "страдал сахарным диабетом",
     -3, Group::None, {8, 184, 350, 41}, true},
    {"CheckBox9", "Вы зарабатываете больше 50000 евро в год", -2, Group::None, {8, 232, 350, 17}, false},
    {"CheckBox10", "У вас полное среднее образование", +1, Group::None, {8, 256, 350, 17}, false},
    {"CheckBox11", "У вас высшее образование", +2, Group::None, {8, 280, 350, 17}, false},
    {"CheckBox12", "Вы старше 65 лет, но тем не менее еще работаете", +3, Group::None, {8, 304, 350, 17}, false},
    {"CheckBox13", "У вас есть семья ", +5, Group::Household, {8, 328, 350, 17}, false},
    {"CheckBox14", "Вы живете один (одна)", -3, Group::Household, {8, 352, 350, 17}, false},
    {"CheckBox15", "Ваш возраст в настоящее время от 30 до 50 лет", +2, Group::AgeBracket, {8, 376, 350, 17}, false},
    {"CheckBox16", "Ваш возраст в настоящее время от 51 до 70 лет", +4, Group::AgeBracket, {8, 400, 350, 17}, false},
    {"CheckBox17", "Вы работаете в основном за письменным столом", -3, Group::Work, {8, 424, 350, 17}, false},
    {"CheckBox18", "Вы заняты физическим трудом", +3, Group::Work, {8, 448, 350, 17}, false},
    {"CheckBox20", "Вы спите ежедневно больше 10 часов", -4, Group::None, {376, 56, 350, 17}, false},
    {"CheckBox21", "Вы раздражительны, склонны к агрессии", -3, Group::Temper, {376, 80, 350, 17}, false},
    {"CheckBox22", "У вас спокойный, выдержанный характер", +3, Group::Temper, {376, 104, 350, 17}, false},
    {"CheckBox23", "Вы считаете себя счастливым", +1, Group::Happiness, {376, 128, 350, 17}, false},
    {"CheckBox24", "Вы считаете себя несчастливым", -2, Group::Happiness, {376, 152, 350, 17}, false},
    {"CheckBox25", "В этом году вы были оштрафованы за превышение скорости", -1, Group::None,
     {376, 176, 350, 25}, true},
    {"CheckBox27", "Вы выпиваете в день больше одного стакана пива или бокала вина", -1, Group::None,
     {376, 280, 350, 33}, true},
    {"CheckBox36", "Один раз в год вы проходите полное медицинское обследование", +2, Group::None,
     {376, 400, 350, 33}, true},
    {"CheckBox30", "Вы занимаетесь спортом пять раз в неделю по 30 минут", +4, Group::Sport, {376, 8, 350, 17}, false},
    {"CheckBox31", "Вы занимаетесь спортом два -три раза в неделю", +2, Group::Sport, {376, 32, 350, 17}, false},
    {"CheckBox19", "больше двух пачек сигарет", -8, Group::Smoking, {392, 224, 273, 17}, false},
    {"CheckBox26", "от одной до  двух пачек сигарет", -6, Group::Smoking, {392, 242, 273, 17}, false},
    {"CheckBox32", "от половины до целой пачки сигарет", -3, Group::Smoking, {392, 262, 273, 17}, false},
    {"CheckBox33", "больше 20 кг", -8, Group::Overweight, {392, 340, 97, 17}, false},
    {"CheckBox34", "от 15 до 20 кг", -4, Group::Overweight, {392, 359, 97, 17}, false},
    {"CheckBox35", "от 5 до 15 кг", -2, Group::Overweight, {392, 378, 97, 17}, false},
};

// Also filled by position. The pointers refer to string literals, so nothing here owns or frees
// memory.
struct Label {
    const char *name;
    QRect place;      // as designed; labels size themselves to their text
    // An empty string is a different claim from nullptr: Label1 is expected to have no text, while
    // Label5 has a wording that is simply not laid down. Test for nullptr before comparing.
    const char *text; // nullptr: the wording is free
    int pixels;       // font height
};

// The places are left, top, width and height here too. Label4 and Label1 share one line: Label4
// ends at 376 + 113 = 489, and Label1 starts at 512.
inline const Label labels[] = {
    {"Label1", {512, 448, 4, 20}, "", 16},
    {"Label2", {376, 208, 123, 13}, "Вы выкуриваете в день:", 12},
    {"Label3", {376, 320, 159, 13}, "Ваш излишний вес составляет:", 12},
    {"Label4", {376, 447, 113, 20}, "Вы проживете ", 16},
    {"Label5", {8, 488, 201, 15}, nullptr, 13},
};

// Outer geometry, frame included, in screen pixels.
inline const QRect mainWindowFrame{189, 114, 743, 571};

// The captions are Cyrillic in UTF-8, two bytes to a letter, so reading them as Latin-1 would give
// two wrong characters for each. A nullptr becomes a null QString, which isNull() still tells
// apart from the empty text of Label1.
inline QString text(const char *utf8)
{
    return QString::fromUtf8(utf8);
}

// The other members of a statement's group, in tab order.
inline QStringList othersInGroup(const Statement &statement)
{
    QStringList ids;
    // Statements without a group exclude nothing. Without this return they would be treated as one
    // large group and list each other.
    if (statement.group == Group::None)
        return ids;
    for (const Statement &s : statements) {
        // The statement itself is recognised by its address, so the argument must be an element of
        // the statements array. A copy would find its own original in the list as well. The array
        // is an inline variable, so its address is the same in every source file that includes
        // this header. For CheckBox33 the result is CheckBox34 and CheckBox35.
        if (s.group == statement.group && &s != &statement)
            ids << QString::fromLatin1(s.id);
    }
    return ids;
}

// The order comes purely from the position of the rows, so moving a row changes the expected tab
// order. It is not numeric: CheckBox20 follows CheckBox18, and CheckBox19 comes only after
// CheckBox31.
inline QStringList tabOrder()
{
    QStringList ids;
    for (const Statement &s : statements)
        ids << QString::fromLatin1(s.id);
    return ids;
}

} // namespace oracle
