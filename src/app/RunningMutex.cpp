#include "RunningMutex.h"

void holdRunningMutex() {}
