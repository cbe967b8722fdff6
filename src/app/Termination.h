// SPDX-FileCopyrightText: 2026 Lifespan developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

class QObject;

// Ends the event loop cleanly on SIGTERM, SIGINT and SIGHUP (a logout or a
// service manager stopping the program), instead of dying mid-event.
void quitOnTerminationSignals(QObject *parent);
