#include "PlatformAnnouncer.h"

namespace controls {

void announceThroughPlatform(const QWidget &, const QString &, const QString &) {}

} // namespace controls
