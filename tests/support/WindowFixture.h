// The program's two windows for a test or the benchmark, built and taken
// down as main() does it (ProgramWindows.h). Nothing is shown.
#pragma once

#include "ProgramWindows.h"

using WindowFixture = ProgramWindows;
