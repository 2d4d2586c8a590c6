#!/usr/bin/env bash
# End-to-end: a folder chosen in the Save Graph dialog's list. The dialog opens in the home folder,
# which holds one folder, "class"; a mouse click on its row selects it (the row is highlighted), Alt+O
# (the button reads "Open" now) enters it, a name is typed and Return saves the graph into that
# folder, not into the home folder.
. "$(dirname "$0")/smoke_lib.sh" "$1"

export HOME="$work/home" # the dialog opens here (there is no pictures folder)
mkdir -p "$HOME/class"

start_display
start_program
select_tab Explore
wait_for_graph explore '#0000FF' >/dev/null || exit 1
dialog=$(open_save_dialog) || exit 1

# The list's first row lies below the folder box and the list's header; a click on its Type column.
eval "$(xdotool getwindowgeometry --shell "$dialog" | sed 's/^/d_/')" # d_X, d_Y, d_WIDTH, d_HEIGHT
rowx=$((d_WIDTH * 3 / 5)) rowy=71
shot before-click
before=$(pixel "$work/before-click.png" $((d_X + rowx)) $((d_Y + rowy)))
xdotool mousemove --window "$dialog" $rowx $rowy click 1
selected=""
for _ in $(seq 100); do
  shot after-click
  selected=$(pixel "$work/after-click.png" $((d_X + rowx)) $((d_Y + rowy)))
  [ "$selected" != "$before" ] && break
  sleep 0.1
done
[ "$selected" != "$before" ] || fail "the click at $rowx,$rowy of the dialog selected no row ($before)"

# Alt+O clicks the button as an animated click, a moment later: the folder is entered once the
# highlighted row has gone (the folder entered is empty).
xdotool key --clearmodifiers alt+o
now=""
for _ in $(seq 100); do
  shot entered
  now=$(pixel "$work/entered.png" $((d_X + rowx)) $((d_Y + rowy)))
  [ "$now" = "$before" ] && break
  sleep 0.1
done
[ "$now" = "$before" ] || fail "Alt+O did not enter the folder selected in the list"
# Entering the folder leaves the focus in the list: Alt+N (the label "File name:") goes to the box.
xdotool key --clearmodifiers alt+n
type_into_box "graph"
xdotool key Return

wait_for_message_box "saving"
[ -s "$HOME/class/graph.png" ] || fail "no graph.png in the folder chosen in the list: home holds $(ls -A "$HOME"), class holds $(ls -A "$HOME/class")"
pictures=$(cd "$HOME" && find . -name '*.png' | sort | tr '\n' ' ')
[ "$pictures" = "./class/graph.png " ] || fail "pictures under the home folder: $pictures"
info=$(identify -format '%m %wx%h' "$HOME/class/graph.png") || fail "identify cannot read the picture"
[ "$info" = "PNG 800x700" ] || fail "saved picture is $info, not PNG 800x700"
dismiss_message_box "saving"
quit_program
echo "smoke: a folder clicked in the list, Open, a name and Return saved $info into that folder"
