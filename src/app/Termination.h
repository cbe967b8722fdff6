#pragma once

class QObject;

// Ends the event loop cleanly on SIGTERM, SIGINT and SIGHUP (a logout or a
// service manager stopping the program), instead of dying mid-event.
void quitOnTerminationSignals(QObject *parent);
