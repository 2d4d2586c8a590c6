#!/usr/bin/env bash
# End-to-end on a fresh display, where nothing has been copied yet (neither clipboard nor primary
# selection has an owner): Ctrl+V and a middle click in the Explore tab's challenge area leave the
# program running, and Ctrl+Q still ends it with status 0.
. "$(dirname "$0")/smoke_lib.sh" "$1"

start_display
start_program

select_tab Explore
wait_for_graph explore '#0000FF' >/dev/null || exit 1

# The challenge area: 200 x 374 at (810, 306) of the content area.
xdotool mousemove --window "$win" 910 $((menu + 400)) click 1
sleep 0.3
xdotool key --clearmodifiers ctrl+v
sleep 0.5
kill -0 $app 2>/dev/null || fail "Ctrl+V in the challenge area ended the program"
xdotool mousemove --window "$win" 910 $((menu + 450)) click 2
sleep 0.5
kill -0 $app 2>/dev/null || fail "a middle click in the challenge area ended the program"

quit_program
echo "smoke: Ctrl+V and a middle click with nothing copied leave the program running"
