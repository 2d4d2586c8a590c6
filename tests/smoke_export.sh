#!/usr/bin/env bash
# End-to-end: File > Save Graph in the real program under Xvfb. On the Explore tab Ctrl+S opens the
# save dialog; a full path typed without a suffix and Return save the graph as an 800 x 700 PNG
# (the dialog's default format); the message box that follows is dismissed and Ctrl+Q ends the
# program with status 0.
. "$(dirname "$0")/smoke_lib.sh" "$1"

start_display
start_program

# Typed into a folder of its own, away from the screenshots: no entry there starts like the name.
mkdir "$work/saved"
saved="$work/saved/explore graph" # no suffix: the dialog adds its default, png
save_explore_graph_as "$saved"
wait_for_message_box "saving"
[ -s "$saved.png" ] || fail "no file $saved.png after the dialog; saved/ holds: $(ls -A "$work/saved")"
info=$(identify -format '%m %wx%h' "$saved.png") || fail "identify cannot read $saved.png"
[ "$info" = "PNG 800x700" ] || fail "saved picture is $info, not PNG 800x700"
xdotool search --onlyvisible --name '^Save Graph$' >/dev/null 2>&1 && fail "the save dialog is still open"
dismiss_message_box "saving"
quit_program
echo "smoke: Save Graph on the Explore tab wrote $info"
