#include "Termination.h"

// Elsewhere the platform ends the program its own way.
void quitOnTerminationSignals(QObject *) {}
