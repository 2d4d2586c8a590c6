#!/usr/bin/env bash
# End-to-end: the real program in a real X server. A window titled "Tevra" appears with the ivory
# background above the tab panel; the Explore tab shows the blue spectrum curve; the Radiation
# Budgets tab shows the red absorbed curve; Ctrl+Q ends the process with status 0.
. "$(dirname "$0")/smoke_lib.sh" "$1"

start_display
start_program
[ "$WIDTH" -eq 1024 ] || fail "window is $WIDTH wide"

select_tab Explore
blue=$(wait_for_graph explore '#0000FF') || exit 1

select_tab Budgets
red=$(wait_for_graph budget '#FF0000' 48) || exit 1

quit_program
echo "smoke: window, ivory background, Explore curve ($blue blue pixels), budget curve ($red red pixels), Ctrl+Q exit 0"
