// SPDX-FileCopyrightText: 2026 Lifespan developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Statements.h"

#include <algorithm>

namespace questionnaire {

namespace {

using G = Group;

// Row order carries meaning: otherMembers returns its results in this order, and the order is by
// tab position, not by number, so CheckBox19 stands after CheckBox31. A row beyond StatementCount
// does not compile, but a row too few does: the last element would be filled with 0 years and
// Group::None.
constexpr std::array<Statement, StatementCount> table{{
    {"CheckBox1", -3, G::Sex},
    {"CheckBox2", +4, G::Sex},
    {"CheckBox3", -2, G::TownSize},
    {"CheckBox4", +2, G::TownSize},
    {"CheckBox5", +2, G::None},
    {"CheckBox6", +6, G::None},
    {"CheckBox7", +4, G::None},
    {"CheckBox8", -3, G::None},
    {"CheckBox9", -2, G::None},
    {"CheckBox10", +1, G::None},
    {"CheckBox11", +2, G::None},
    {"CheckBox12", +3, G::None},
    {"CheckBox13", +5, G::Household},
    {"CheckBox14", -3, G::Household},
    {"CheckBox15", +2, G::AgeBracket},
    {"CheckBox16", +4, G::AgeBracket},
    {"CheckBox17", -3, G::Work},
    {"CheckBox18", +3, G::Work},
    {"CheckBox20", -4, G::None},
    {"CheckBox21", -3, G::Temper},
    {"CheckBox22", +3, G::Temper},
    {"CheckBox23", +1, G::Happiness},
    {"CheckBox24", -2, G::Happiness},
    {"CheckBox25", -1, G::None},
    {"CheckBox27", -1, G::None},
    {"CheckBox36", +2, G::None},
    {"CheckBox30", +4, G::Sport},
    {"CheckBox31", +2, G::Sport},
    {"CheckBox19", -8, G::Smoking},
    {"CheckBox26", -6, G::Smoking},
    {"CheckBox32", -3, G::Smoking},
    {"CheckBox33", -8, G::Overweight},
    {"CheckBox34", -4, G::Overweight},
    {"CheckBox35", -2, G::Overweight},
}};

} // namespace

const std::array<Statement, StatementCount> &statements()
{
    return table;
}

const Statement *findStatement(std::string_view id)
{
    // The match is exact and case-sensitive, and the first row wins, so ids must stay unique.
    const auto it = std::find_if(table.begin(), table.end(),
                                 [id](const Statement &s) { return s.id == id; });
    // The pointer leads into the static table, so callers may keep it and must not delete it.
    return it == table.end() ? nullptr : &*it;
}

std::vector<const Statement *> otherMembers(const Statement &statement)
{
    std::vector<const Statement *> members;
    // None is a value like the others, so without this return ticking CheckBox5 would grey
    // CheckBox6 and the rest of the ungrouped rows.
    if (statement.group == Group::None)
        return members;
    // Comparing ids, not addresses, also works for a copied Statement. CheckBox26 yields
    // CheckBox19 and CheckBox32.
    for (const Statement &s : table) {
        if (s.group == statement.group && s.id != statement.id)
            members.push_back(&s);
    }
    return members;
}

} // namespace questionnaire
