#!/usr/bin/env bash
# End-to-end on a 1366 x 768 laptop screen: the content area is placed by the opening rule
# (Top = 20 + (768 - 768) / 2 = 20, Left = (1366 - 1024) / 2 = 171), so the Overview page's logo
# button at (854, 693) of the content, 150 x 55, ends on the screen's last row and shows whole.
. "$(dirname "$0")/smoke_lib.sh" "$1"

start_display 1366x768
start_program

cx=$X; cy=$((Y + menu))
[ "$cx,$cy" = "171,20" ] || fail "content area at $cx,$cy, not 171,20"
left=$((cx + 854)); top=$((cy + 693))
[ $((top + 55)) -le 768 ] && [ $((left + 150)) -le 1366 ] || fail "logo at $left,$top is off the screen"

# The logo's last row is dark navy across the picture, and lies on the screen.
shot laptop
convert "$work/laptop.png" -crop "150x1+$left+$((top + 54))" +repage -depth 8 txt:- > "$work/row.txt"
navy=$(grep -c '#0E1634' "$work/row.txt")
[ "$navy" -ge 100 ] || fail "logo's last row shows $navy navy pixels"

quit_program
echo "smoke: content at 171,20 on 1366x768; logo's last row on screen row $((top + 54)) ($navy navy pixels)"
