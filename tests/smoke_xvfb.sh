#!/usr/bin/env bash
# End-to-end: the real program in a real X server. A window titled "Tevra" appears with the ivory
# background above the tab panel; the Explore tab shows the blue spectrum curve; the Radiation
# Budgets tab shows the red absorbed curve; Ctrl+Q ends the process with status 0.
. "$(dirname "$0")/smoke_lib.sh" "$1"

start_display
start_program
[ "$WIDTH" -eq 1024 ] || fail "window is $WIDTH wide"

select_tab 1
blue=0
for _ in $(seq 20); do
  sleep 0.25
  shot explore
  blue=$(graph_pixels explore '#0000FF')
  [ "$blue" -gt 200 ] && break
done
[ "$blue" -gt 200 ] || fail "no blue curve on the Explore graph ($blue blue pixels)"

select_tab 3
red=0
for _ in $(seq 20); do
  sleep 0.25
  shot budget
  red=$(graph_pixels budget '#FF0000' 48)
  [ "$red" -gt 200 ] && break
done
[ "$red" -gt 200 ] || fail "no red absorbed curve on the Radiation Budgets graph ($red red pixels)"

quit_program
echo "smoke: window, ivory background, Explore curve ($blue blue pixels), budget curve ($red red pixels), Ctrl+Q exit 0"
