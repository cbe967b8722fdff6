#pragma once

#include <QString>

// The title the desktop shows for the program: the program file's name up
// to its first dot, every letter after the first in lower case.
QString applicationTitle(const QString &programPath);
