#!/usr/bin/env bash
# End-to-end under a window manager: a click on the Overview logo opens the Big Ideas window, which
# covers most of the main window. From its text area Ctrl+K opens the key terms (here, started away
# from its docs folder, the message that they are missing), Ctrl+S the Save Graph dialog, and
# Ctrl+Q ends the program with status 0.
. "$(dirname "$0")/smoke_lib.sh" "$1"

# The program without docs/ beside it.
mkdir -p "$work/bin"
cp "$exe" "$work/bin/Tevra"
exe="$work/bin/Tevra"

start_display 1440x900
start_window_manager
start_program

# Makes the Big Ideas window the active window, and waits until it is.
activate_big_ideas() {
  for _ in $(seq 30); do
    xdotool windowactivate --sync "$big" 2>/dev/null
    [ "$(xdotool getactivewindow 2>/dev/null)" = "$big" ] && { sleep 0.2; return; }
    sleep 0.1
  done
  fail "the Big Ideas window does not become active"
}

# The Overview logo: 150 x 55 at (854, 693) of the content area.
xdotool mousemove --window "$win" $((854 + 75)) $((menu + 693 + 27)) click 1
big=$(wait_for_window 'Big Ideas') || exit 1
activate_big_ideas
# Into its text area (960 x 688 at (20, 20)), so that the keys meet a focused text area.
xdotool mousemove --window "$big" 500 300 click 1
sleep 0.3

xdotool key --clearmodifiers ctrl+k
wait_for_message_box "Ctrl+K in the Big Ideas window"
dismiss_message_box Ctrl+K

activate_big_ideas
xdotool key --clearmodifiers ctrl+s
dialog=$(wait_for_window 'Save Graph') || exit 1
wait_for_focus "$dialog"
xdotool key Escape
wait_for_message_box "a cancelled Save Graph in the Big Ideas window"
dismiss_message_box "a cancelled Save Graph"

activate_big_ideas
xdotool key --clearmodifiers ctrl+q
for _ in $(seq 300); do kill -0 $app 2>/dev/null || break; sleep 0.1; done
kill -0 $app 2>/dev/null && fail "Ctrl+Q in the Big Ideas window did not end the program"
wait $app
status=$?
app=""
[ $status -eq 0 ] || fail "exit status $status"
echo "smoke: Ctrl+K, Ctrl+S and Ctrl+Q act from the Big Ideas window"
