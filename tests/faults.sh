#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Lifespan developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# The built program under faults, used from outside:
#   tests/faults.sh PATH/TO/lifespan QT-PLUGINS-FOLDER VERSION
# - a window that cannot be opened: one line that names what failed (no
#   display, a platform plug-in not installed, one that cannot be loaded),
#   status 1, no core
# - --help and --version: answered without a display, status 0
# - arguments the toolkit does not know: ignored
# - SIGTERM, SIGINT, SIGHUP: a clean end with status 0
set -uo pipefail
program=$1
qt_plugins=$2
version=$3
failures=0
scratch=$(mktemp -d)
pid=
trap '[ -n "$pid" ] && kill -9 "$pid" 2>/dev/null; rm -rf "$scratch"' EXIT
out=$scratch/out
err=$scratch/err
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }
# What the program said, for a failure's message.
said() { for file in "$out" "$err"; do [ -s "$file" ] && sed 's/^/    /' "$file"; done; true; }
pass() { echo "PASS: $*"; }

# A display nobody serves: no socket, no lock file, so no X server that a
# suite beside this one started can answer for it.
dead_display=4711
while [ -e "/tmp/.X11-unix/X$dead_display" ] || [ -e "/tmp/.X$dead_display-lock" ]; do
    dead_display=$((dead_display + 1))
done

# A Qt without its Wayland plug-ins and with an X11 plug-in that needs a
# library that is not there, as a system missing qt6-wayland or one of
# the X11 plug-in's libraries has them: a copy of the program whose qt.conf
# takes its plug-ins from a folder of its own.
broken_qt=$scratch/broken-qt
mkdir -p "$broken_qt/plugins/platforms"
cp "$program" "$broken_qt/"
printf '[Paths]\nPlugins = plugins\n' >"$broken_qt/qt.conf"
for plugin in "$qt_plugins"/platforms/*.so; do
    case $(basename "$plugin") in
    *wayland*) ;;
    libqxcb.so) python3 - "$plugin" "$broken_qt/plugins/platforms/libqxcb.so" <<'PY' || fail "the X11 plug-in names no libQt6XcbQpa to break"
import sys
# The name of a library it needs, changed in the copy to one nobody has.
data = open(sys.argv[1], "rb").read()
assert data.count(b"libQt6XcbQpa.so") == 1
open(sys.argv[2], "wb").write(data.replace(b"libQt6XcbQpa.so", b"libQt6XcbGon.so"))
PY
        ;;
    *) ln -s "$plugin" "$broken_qt/plugins/platforms/" ;;
    esac
done

# The same without its Wayland plug-ins, its X11 plug-in whole: a desktop
# that lacks qt6-wayland alone.
x11_qt=$scratch/x11-qt
mkdir -p "$x11_qt/plugins/platforms"
cp "$program" "$x11_qt/"
cp "$broken_qt/qt.conf" "$x11_qt/"
for plugin in "$qt_plugins"/platforms/*.so; do
    case $(basename "$plugin") in
    *wayland*) ;;
    *) ln -s "$plugin" "$x11_qt/plugins/platforms/" ;;
    esac
done

# start_fails CASE EXPECTED COMMAND...: the program, started by COMMAND,
# ends with status 1 and one line on stderr that begins with the words
# every such line has, then EXPECTED.
start_fails() {
    local case=$1 expected="lifespan: cannot open a window: $2"
    shift 2
    "$@" >"$out" 2>"$err"
    local status=$? lines
    lines=$(grep -c '' "$err")
    if [ "$status" -eq 1 ] && [ "$lines" -eq 1 ] && [ "$(head -c ${#expected} "$err")" = "$expected" ] \
        && [ ! -s "$out" ]; then
        pass "$case: $(cat "$err")"
    else
        fail "$case: status $status, $lines lines on stderr, expected status 1 and one line beginning"
        echo "    $expected"
        said
    fi
}
nowhere=(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM -u XDG_SESSION_TYPE)
start_fails "no DISPLAY" "no usable display (DISPLAY=unset, WAYLAND_DISPLAY=unset)" \
    "${nowhere[@]}" "$program"
start_fails "dead display" "no usable display (DISPLAY=:$dead_display, WAYLAND_DISPLAY=unset)" \
    "${nowhere[@]}" DISPLAY=":$dead_display" "$program"
# The display is not to blame in these: each has one that might answer.
# The plug-ins that are installed follow, xcb among them.
start_fails "QT_QPA_PLATFORM names no plug-in" \
    'no Qt platform plug-in "foo" is installed (QT_QPA_PLATFORM=foo): unset QT_QPA_PLATFORM, or set it to one that is: ' \
    "${nowhere[@]}" DISPLAY=":$dead_display" QT_QPA_PLATFORM=foo "$program"
grep -qw xcb "$err" || fail "QT_QPA_PLATFORM names no plug-in: the installed plug-ins listed do not name xcb"
start_fails "-platform names no plug-in" \
    'no Qt platform plug-in "foo" is installed (-platform foo): leave out -platform, or give it one that is: ' \
    "${nowhere[@]}" DISPLAY=":$dead_display" "$program" -platform foo
grep -qw xcb "$err" || fail "-platform names no plug-in: the installed plug-ins listed do not name xcb"
# Qt's Wayland plug-in, there and loaded, finds no compositor; XDG_RUNTIME_DIR
# is set, as in every session, so that the Wayland library does not
# complain of it on stderr itself.
# The test set installs Qt's Wayland plug-in (qt6-wayland).
if compgen -G "$qt_plugins/platforms/*wayland*" >/dev/null; then
    start_fails "Wayland asked for, no compositor" \
        "no usable display (DISPLAY=:$dead_display, WAYLAND_DISPLAY=unset) for the platform plug-in \"wayland\" (QT_QPA_PLATFORM=wayland)" \
        "${nowhere[@]}" DISPLAY=":$dead_display" XDG_RUNTIME_DIR="$scratch" QT_QPA_PLATFORM=wayland "$program"
else
    fail "Wayland asked for, no compositor: no Wayland plug-in in $qt_plugins/platforms; scripts/install-deps.sh test installs qt6-wayland"
fi
start_fails "Wayland asked for, its plug-in not installed" \
    'no Qt platform plug-in "wayland" is installed (QT_QPA_PLATFORM=wayland): install qt6-wayland' \
    "${nowhere[@]}" DISPLAY=":$dead_display" QT_QPA_PLATFORM=wayland "$broken_qt/lifespan"
# A Wayland session: Qt tries its Wayland plug-in first, then the X11 one,
# which finds no display, or one that does not answer. The Wayland plug-in
# is what is missing.
for display in unset ":$dead_display"; do
    session=("${nowhere[@]}" XDG_SESSION_TYPE=wayland WAYLAND_DISPLAY=wayland-1 XDG_RUNTIME_DIR="$scratch")
    [ "$display" = unset ] || session+=(DISPLAY="$display")
    start_fails "Wayland session without the Wayland plug-in, DISPLAY=$display" \
        'no Qt platform plug-in "wayland" is installed for this Wayland session (WAYLAND_DISPLAY=wayland-1): install qt6-wayland' \
        "${session[@]}" "$x11_qt/lifespan"
done
start_fails "X11 plug-in missing a library" \
    "Qt's platform plug-in \"xcb\" cannot be loaded: libQt6XcbGon.so" \
    "${nowhere[@]}" DISPLAY=":$dead_display" "$broken_qt/lifespan"

# --help and --version, as a user types them first: answered on standard
# output without a display, status 0, nothing on standard error; in a
# UTF-8 locale, as a desktop's terminal has it (Qt 6.8 warns of any other
# on standard error, before the program can answer).
answers() { # CASE EXPECTED-TEXT ARGUMENT...
    local case=$1 expected=$2
    shift 2
    "${nowhere[@]}" LC_ALL=C.UTF-8 "$program" "$@" >"$out" 2>"$err"
    local status=$?
    if [ "$status" -eq 0 ] && grep -qF -- "$expected" "$out" && [ ! -s "$err" ]; then
        pass "$case: $(head -n 1 "$out")"
    else
        fail "$case: status $status, expected status 0, \"$expected\" on standard output and nothing on standard error"
        said
    fi
}
answers "--help" "--version" --help
answers "-h" "--help" -h
answers "--version" "lifespan $version" --version
answers "-v" "lifespan $version" -v
answers "--help among Qt's own options" "--version" -style fusion --help

# True once the program catches all three signals: its handlers are in
# place, and a signal from then on ends the event loop (at once, or as soon
# as it starts). Between fork and exec the process is this shell, whose
# handlers (for SIGINT at least) it still holds, and an exec shows the new
# program a moment before it drops them: so the program is started through
# env, whose own exec has dropped the shell's handlers before the program's
# begins. What was read last goes into $seen for a failure's message.
program_path=$(realpath "$program")
handlers_mask=$(( (1 << ($(kill -l TERM) - 1)) | (1 << ($(kill -l INT) - 1)) | (1 << ($(kill -l HUP) - 1)) ))
seen=
ready() {
    local exe caught
    exe=$(readlink "/proc/$1/exe" 2>/dev/null) || exe="(gone)"
    caught=$(awk '/^SigCgt:/ { print $2 }' "/proc/$1/status" 2>/dev/null) || true
    seen="running $exe, catching signals ${caught:-(unreadable)}"
    [ "$exe" = "$program_path" ] && [ -n "$caught" ] && (( (16#$caught & handlers_mask) == handlers_mask ))
}

# A running program (offscreen), ended by a signal once it is ready for it.
# The deadline is generous: a loaded machine starts the program slowly.
for signal in TERM INT HUP; do
    env QT_QPA_PLATFORM=offscreen "$program" --unknown-option -x value positional >"$out" 2>"$err" &
    pid=$!
    deadline=$((SECONDS + 60))
    waited=$SECONDS
    while kill -0 "$pid" 2>/dev/null && ! ready "$pid" && [ "$SECONDS" -lt "$deadline" ]; do
        sleep 0.05
    done
    if ! kill -0 "$pid" 2>/dev/null; then
        wait "$pid"
        fail "SIG$signal: the program had already ended (status $?) with unknown arguments"
        said
        pid=
        continue
    fi
    if ! ready "$pid"; then
        fail "SIG$signal: not ready after $((SECONDS - waited)) s; last seen: $seen"
        said
        kill -9 "$pid"; wait "$pid"; pid=
        continue
    fi
    kill -s "$signal" "$pid"
    deadline=$((SECONDS + 60))
    while kill -0 "$pid" 2>/dev/null && [ "$SECONDS" -lt "$deadline" ]; do sleep 0.05; done
    if kill -0 "$pid" 2>/dev/null; then
        kill -9 "$pid"; wait "$pid"; pid=
        fail "SIG$signal: still running 60 s after the signal"
        said
        continue
    fi
    wait "$pid"
    status=$?
    pid=
    if [ "$status" -eq 0 ]; then pass "SIG$signal with unknown arguments: status 0"; else fail "SIG$signal: status $status"; said; fi
done

[ "$failures" -eq 0 ]
