#include "RunningMark.h"

void markRunning() {}
