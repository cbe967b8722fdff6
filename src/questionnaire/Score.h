// SPDX-FileCopyrightText: 2026 Lifespan developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The running estimate of the age the user will live to, and the toggle
// that moves it when a statement is ticked or cleared. Plain C++, no toolkit:
// the window calls the model directly, and the model reaches the window only
// through WindowOperations, which the window implements.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace questionnaire {

inline constexpr std::int32_t BaseAge = 76;

// What the toggle needs of the window that shows the statements.
class WindowOperations
{
public:
    virtual ~WindowOperations() = default;
    virtual bool isTicked(std::string_view id) const = 0;
    virtual void setAvailable(std::string_view id, bool available) = 0;
    virtual void showResult(const std::string &text) = 0;
};

// One estimate per process; it lives beside the main window, not inside it.
extern std::int32_t estimate;

// Sets the estimate to the base age. Leaves the result display untouched.
void initialise();

// Called after the statement's box changed state: reads the new state once,
// moves the estimate by the statement's years, greys or frees the other
// members of its group, then shows the result once. An unknown id does
// nothing.
void toggle(std::string_view id, WindowOperations &window);

// The estimate in decimal, no sign for positive values, no unit.
std::string displayText(std::int32_t value);

} // namespace questionnaire
