# SPDX-FileCopyrightText: 2026 Lifespan developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# Included before find_package(Qt6). Qt links a static Qt's platform and
# style plug-ins into every program built with it, but Debian's Qt 6.8 turns
# that off by default (QT_SKIP_AUTO_PLUGIN_INCLUSION), since its own shared
# Qt loads them at run time. The Windows programs are built with the static
# kit (scripts/windows-kit.sh) from that source, and need them linked in.
if(WIN32 AND NOT DEFINED QT_SKIP_AUTO_PLUGIN_INCLUSION)
    set(QT_SKIP_AUTO_PLUGIN_INCLUSION OFF)
endif()
