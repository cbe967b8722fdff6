// SPDX-FileCopyrightText: 2026 Lifespan developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Keeps the style the windows are laid out for: where the platform would
// pick another by itself, the program asks for its own, unless the user
// named a style.
class ProgramStyle
{
public:
    // Made before the application, from its arguments: the application
    // takes -style out of them.
    ProgramStyle(int argc, char **argv);

    // Once the application is made.
    void use() const;

private:
    bool namedByUser = false;
};
