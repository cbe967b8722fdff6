#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Lifespan developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# A scripted session of the real program under valgrind's memcheck, on the
# X server that desktops/with-desktop.sh provides:
#   desktops/with-desktop.sh tests/memcheck-session.sh PATH/TO/lifespan
# Ticks statements by keyboard, opens and closes the About window, presses
# nothing that opens a browser, then closes the window with Alt+F4. Fails on
# a definite leak whose stack passes through the program's own code, or on
# any invalid read or write.
set -uo pipefail
program=$1
# shellcheck source=../desktops/window-titled.sh
. "$(dirname "$0")/../desktops/window-titled.sh"
log=$(mktemp)
trap 'rm -f "$log"' EXIT

valgrind --tool=memcheck --leak-check=full --show-leak-kinds=definite \
    --num-callers=40 --log-file="$log" "$program" &
pid=$!

# Under memcheck the program runs many times slower than usual: every wait
# is for the event itself, with a generous deadline.
patience=180
give_up() { echo "FAIL: $*"; kill "$pid" 2>/dev/null; exit 1; }
# await WHAT COMMAND...: polls until the command succeeds.
await() {
    local what=$1 deadline=$((SECONDS + patience))
    shift
    until "$@"; do
        kill -0 "$pid" 2>/dev/null || give_up "the program ended while waiting for $what"
        [ "$SECONDS" -lt "$deadline" ] || give_up "$what: not within $patience s"
        sleep 0.2
    done
}
active_is() { [ "$(xdotool getactivewindow 2>/dev/null)" = "$1" ]; }
main_shown() { window_titled 'До какого возраста вы проживете?' >/dev/null; }
about_shown() { window_titled 'О программе' >/dev/null; }
about_gone() { ! about_shown; }

await "the main window to appear" main_shown
window=$(window_titled 'До какого возраста вы проживете?')
xdotool windowactivate "$window" 2>/dev/null || true
await "the main window to become active" active_is "$window"
# Keys queue in order on the X server; the program takes them as it can.
for key in space Tab Tab space Down space Tab Tab Tab space space; do
    xdotool key "$key"
done
# The menu command is the first item of the menu bar, at the client's top left.
xdotool mousemove --window "$window" 30 10 click 1
await "the About window to appear" about_shown
about=$(window_titled 'О программе')
await "the About window to become active" active_is "$about"
xdotool key Tab Return
await "the About window to close" about_gone
xdotool windowactivate "$window" 2>/dev/null || true
await "the main window to become active again" active_is "$window"
xdotool key alt+F4
status=0
wait "$pid" || status=$?
[ "$status" -eq 0 ] || { echo "FAIL: the program ended with status $status"; cat "$log"; exit 1; }

summary=$(grep -E 'definitely lost:|ERROR SUMMARY' "$log")
echo "$summary"
# Definite leaks whose stack names our code.
ours='TForm1|TForm2|controls::|design::|questionnaire::|applicationTitle|quitOnTerminationSignals|guardPlatformStart|\(main\)|main \('
# Records are separated by a bare "==PID==" line. The accessibility bridge's
# D-Bus thread is the toolkit's own and is not joined at exit; when the bridge
# starts inside our window's design, our code is on its stack.
leaks=$(OURS=$ours awk 'BEGIN { RS = "\n==[0-9]+== *\n" }
    /definitely lost in/ && !/QDaemonThread::QDaemonThread/ && $0 ~ ENVIRON["OURS"] { n++ }
    END { print n + 0 }' "$log")
invalid=$(grep -c -E 'Invalid (read|write|free)' "$log" || true)
if [ "$leaks" -ne 0 ] || [ "$invalid" -ne 0 ]; then
    echo "FAIL: $leaks definite leak record(s) through our code, $invalid invalid access(es)"
    cat "$log"
    exit 1
fi
echo "PASS: no definite leak through the program's own code, no invalid access"
