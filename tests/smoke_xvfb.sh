#!/usr/bin/env bash
# End-to-end: the real program in a real X server. A window titled "Tevra" appears with the ivory
# background above the tab panel; selecting the Explore tab shows the blue spectrum curve; Ctrl+Q
# ends the process with status 0.
set -u
exe="$1"
work=$(mktemp -d)
trap 'kill $app $xvfb 2>/dev/null; rm -rf "$work"' EXIT

fail() { echo "FAIL: $*"; exit 1; }

# A private display: Xvfb picks a free number and writes it to fd 3.
exec 3> "$work/display"
Xvfb -displayfd 3 -screen 0 1440x900x24 -nolisten tcp > "$work/xvfb.log" 2>&1 &
xvfb=$!
for _ in $(seq 50); do [ -s "$work/display" ] && break; sleep 0.1; done
[ -s "$work/display" ] || fail "Xvfb did not start"
export DISPLAY=":$(head -1 "$work/display")"
unset QT_QPA_PLATFORM

"$exe" > "$work/app.log" 2>&1 &
app=$!

win=""
for _ in $(seq 100); do
  win=$(xdotool search --onlyvisible --name '^Tevra$' 2>/dev/null | head -1)
  [ -n "$win" ] && break
  sleep 0.1
done
[ -n "$win" ] || fail "no window titled Tevra"
sleep 0.5

eval "$(xdotool getwindowgeometry --shell "$win")" # X, Y, WIDTH, HEIGHT
menu=$((HEIGHT - 768))                               # the content area is 1024 x 768
[ "$WIDTH" -eq 1024 ] || fail "window is $WIDTH wide"

pixel() { convert "$1" -crop "1x1+$2+$3" -depth 8 txt:- | tail -1 | grep -o '#[0-9A-F]\{6\}'; }

for _ in $(seq 20); do
  import -window root "$work/start.png"
  ivory=$(pixel "$work/start.png" $((X + 900)) $((Y + menu + 4)))
  [ "$ivory" = "#FFFFF0" ] && break
  sleep 0.25
done
[ "$ivory" = "#FFFFF0" ] || fail "above the tab panel: $ivory, not ivory"

# The Explore tab is the second tab, about 140 px from the left of the tab bar.
xdotool mousemove --window "$win" 140 $((menu + 28)) click 1
blue=0
for _ in $(seq 20); do
  sleep 0.25
  import -window root "$work/explore.png"
  convert "$work/explore.png" -crop "778x700+$((X + 20))+$((Y + menu + 50))" +repage "$work/graph.png"
  blue=$(convert "$work/graph.png" -depth 8 txt:- | grep -c '#0000FF')
  [ "$blue" -gt 200 ] && break
done
[ "$blue" -gt 200 ] || fail "no blue curve on the Explore graph ($blue blue pixels)"

xdotool windowactivate --sync "$win" 2>/dev/null || xdotool windowfocus --sync "$win"
xdotool key --clearmodifiers ctrl+q
for _ in $(seq 50); do kill -0 $app 2>/dev/null || break; sleep 0.1; done
kill -0 $app 2>/dev/null && fail "Ctrl+Q did not end the program"
wait $app
status=$?
[ $status -eq 0 ] || fail "exit status $status"
echo "smoke: window, ivory background, Explore curve ($blue blue pixels), Ctrl+Q exit 0"
