# SPDX-FileCopyrightText: 2026 Lifespan developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# Sourced by the scripts that look for a window by its title on an X display:
#   window_titled TITLE    prints the id of a shown window titled TITLE
# It reads the title the window manager shows, _NET_WM_NAME, in UTF-8.
# xdotool's own name search reads WM_NAME, which Qt writes in the program's
# locale: in the C locale, which a fresh Debian has, a Cyrillic title
# arrives there mangled and is never found.
window_titled() {
    local window
    for window in $(xdotool search --onlyvisible --name . 2>/dev/null); do
        if [ "$(LC_ALL=C.UTF-8 xprop -id "$window" -notype _NET_WM_NAME 2>/dev/null)" = "_NET_WM_NAME = \"$1\"" ]; then
            echo "$window"
            return 0
        fi
    done
    return 1
}
