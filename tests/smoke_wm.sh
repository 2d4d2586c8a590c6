#!/usr/bin/env bash
# End-to-end under a window manager that frames its windows: on a 1440 x 900 screen the content
# area lands at Left = (1440 - 1024) / 2 = 208 and Top = 20 + (900 - 768) / 2 = 86, below the
# menu bar, whatever the decorations around it.
. "$(dirname "$0")/smoke_lib.sh" "$1"

start_display 1440x900
start_window_manager
start_program

eval "$(xwininfo -id "$win" | awk -F: '/Absolute upper-left X/ {print "ax=" $2+0} /Absolute upper-left Y/ {print "ay=" $2+0}')"
cx=$ax; cy=$((ay + menu))
[ "$cx,$cy" = "208,86" ] || fail "content area at $cx,$cy under the window manager, not 208,86"

quit_program
echo "smoke: content at 208,86 under a window manager"
