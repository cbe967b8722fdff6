// SPDX-FileCopyrightText: 2026 Lifespan developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Termination.h"

// Elsewhere the platform ends the program its own way.
void quitOnTerminationSignals(QObject *) {}
