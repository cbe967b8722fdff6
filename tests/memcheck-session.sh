#!/usr/bin/env bash
# A scripted session of the real program under valgrind's memcheck, on the
# X server that tests/with-desktop.sh provides:
#   tests/with-desktop.sh tests/memcheck-session.sh PATH/TO/lifespan
# Ticks statements by keyboard, opens and closes the About window, presses
# nothing that opens a browser, then closes the window with Alt+F4. Fails on
# a definite leak whose stack passes through the program's own code, or on
# any invalid read or write.
set -uo pipefail
program=$1
log=$(mktemp)
trap 'rm -f "$log"' EXIT

valgrind --tool=memcheck --leak-check=full --show-leak-kinds=definite \
    --num-callers=40 --log-file="$log" "$program" &
pid=$!

window=$(timeout 120 xdotool search --sync --name '^До какого возраста вы проживете\?$' | head -n1)
[ -n "$window" ] || { echo "FAIL: the main window did not appear"; kill "$pid"; exit 1; }
sleep 2
xdotool windowactivate --sync "$window" 2>/dev/null || true
for key in space Tab Tab space Down space Tab Tab Tab space space; do
    xdotool key "$key"
    sleep 0.3
done
# The menu command is the first item of the menu bar, at the client's top left.
xdotool mousemove --window "$window" 30 10 click 1
about=$(timeout 60 xdotool search --sync --name '^О программе$' | head -n1)
[ -n "$about" ] || { echo "FAIL: the About window did not appear"; kill "$pid"; exit 1; }
sleep 1
for key in Tab Return; do
    xdotool key "$key"
    sleep 0.5
done
sleep 1
xdotool windowactivate --sync "$window" 2>/dev/null || true
xdotool key alt+F4
status=0
wait "$pid" || status=$?
[ "$status" -eq 0 ] || { echo "FAIL: the program ended with status $status"; cat "$log"; exit 1; }

summary=$(grep -E 'definitely lost:|ERROR SUMMARY' "$log")
echo "$summary"
# Definite leaks whose stack names our code.
ours='TForm1|TForm2|TLinkLabel|WrapCheckBox|questionnaire::|formdesign::|desktop::|applicationTitle|quitOnTerminationSignals|guardPlatformStart|\(main\)|main \('
leaks=$(awk -v RS='' '/definitely lost in/' "$log" | grep -E -c "$ours" || true)
invalid=$(grep -c -E 'Invalid (read|write|free)' "$log" || true)
if [ "$leaks" -ne 0 ] || [ "$invalid" -ne 0 ]; then
    echo "FAIL: $leaks definite leak record(s) through our code, $invalid invalid access(es)"
    cat "$log"
    exit 1
fi
echo "PASS: no definite leak through the program's own code, no invalid access"
