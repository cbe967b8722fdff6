// SPDX-FileCopyrightText: 2026 Lifespan developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The questionnaire's fixed table: every statement by the name of its check
// box, with its years and the exclusion group it belongs to. The captions are
// the design's (UGlavn.ui). Plain C++, no toolkit.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>
#include <vector>

namespace questionnaire {

// Statements that cannot both be true share a group; while one member is
// ticked the others are unavailable.
enum class Group : std::uint8_t {
    None,
    Sex,
    TownSize,
    Household,
    AgeBracket,
    Work,
    Temper,
    Happiness,
    Sport,
    Smoking,
    Overweight,
};

struct Statement {
    std::string_view id; // name of the statement's check box
    std::int32_t years;  // added when ticked, subtracted when cleared
    Group group;
};

inline constexpr std::size_t StatementCount = 34;

// All statements in the main window's tab order.
const std::array<Statement, StatementCount> &statements();

// The statement with this check box name, or nullptr.
const Statement *findStatement(std::string_view id);

// The other members of the statement's group, in table order; empty for a
// statement without a group.
std::vector<const Statement *> otherMembers(const Statement &statement);

} // namespace questionnaire
