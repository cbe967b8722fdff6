// SPDX-FileCopyrightText: 2026 Lifespan developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Score.h"

#include "Statements.h"

namespace questionnaire {

std::int32_t estimate = BaseAge;

void initialise()
{
    estimate = BaseAge;
}

void toggle(std::string_view id, WindowOperations &window)
{
    const Statement *statement = findStatement(id);
    if (!statement)
        return;

    const bool ticked = window.isTicked(statement->id);
    // The estimate moves by the delta each time; it is never recomputed from
    // the boxes, so it stays right only if every change reaches the toggle.
    estimate += ticked ? statement->years : -statement->years;
    for (const Statement *other : otherMembers(*statement))
        window.setAvailable(other->id, !ticked);
    window.showResult(displayText(estimate));
}

std::string displayText(std::int32_t value)
{
    return std::to_string(value);
}

} // namespace questionnaire
