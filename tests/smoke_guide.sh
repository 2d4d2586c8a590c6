#!/usr/bin/env bash
# End-to-end: in the real program, a click on the Overview tab's logo opens the window titled
# "Big Ideas"; its Close button hides it again; Ctrl+Q ends the process with status 0.
. "$(dirname "$0")/smoke_lib.sh" "$1"

start_display
start_program

big_ideas_window() { xdotool search --onlyvisible --name '^Big Ideas$' 2>/dev/null | head -1; }
[ -z "$(big_ideas_window)" ] || fail "the Big Ideas window is shown before any click"

# The Overview logo: 150 x 55 at (854, 693) of the content area; click its middle.
xdotool mousemove --window "$win" $((854 + 75)) $((menu + 693 + 27)) click 1
big=$(wait_for_window 'Big Ideas') || exit 1

# Its Close button: 80 x 20 at (900, 720) of the window, clicked once the window has the keyboard
# focus (it takes input then); a click that is lost all the same is tried again.
wait_for_focus "$big"
for _ in 1 2 3; do
  xdotool mousemove --window "$big" 940 730 click 1
  for _ in $(seq 100); do
    [ -z "$(big_ideas_window)" ] && break 2
    sleep 0.1
  done
done
[ -z "$(big_ideas_window)" ] || fail "the Close button did not hide the Big Ideas window"

quit_program
echo "smoke: the Overview logo opens the Big Ideas window, Close hides it, Ctrl+Q exit 0"
