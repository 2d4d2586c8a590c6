#!/usr/bin/env bash
# What the end-to-end tests of the real program under Xvfb share: a private X server, the program
# started in it, its window, pixels of screenshots, and tab selection.
# Source it with the executable as $1; it sets $exe, $work, $win, X, Y, WIDTH, HEIGHT and $menu.
set -u
exe="$1"
work=$(mktemp -d)
app=""
xvfb=""
# On exit the program and the X server are ended and waited for, so that the server's display
# number and socket are free again before another test's server may take them.
stop_all() {
  kill $app $xvfb 2>/dev/null
  wait $app $xvfb 2>/dev/null
  rm -rf "$work"
}
trap stop_all EXIT

# Says what failed (on stderr, so that it shows from inside $(…) too) and ends the test.
fail() { { echo "FAIL: $*"; [ -s "$work/app.log" ] && tail -30 "$work/app.log"; } >&2; exit 1; }

# A private display: Xvfb picks a free number and writes it to fd 3. A server that another one,
# ending at the same moment, robbed of its socket takes no connection: such a start is tried again.
start_display() {
  for _ in 1 2 3; do
    : > "$work/display"
    exec 3> "$work/display"
    Xvfb -displayfd 3 -screen 0 "${1:-1440x900}x24" -nolisten tcp > "$work/xvfb.log" 2>&1 &
    xvfb=$!
    exec 3>&-
    for _ in $(seq 50); do [ -s "$work/display" ] && break; sleep 0.1; done
    [ -s "$work/display" ] || fail "Xvfb did not start"
    export DISPLAY=":$(head -1 "$work/display")"
    xdpyinfo > /dev/null 2>&1 && { unset QT_QPA_PLATFORM; return; }
    kill $xvfb 2>/dev/null
    wait $xvfb 2>/dev/null
  done
  fail "no X server on $DISPLAY takes connections"
}

# Starts the program and waits for its window titled "Tevra" to be painted (ivory above the tabs).
start_program() {
  "$exe" > "$work/app.log" 2>&1 &
  app=$!
  win=$(wait_for_window Tevra 200) || exit 1
  sleep 0.5
  eval "$(xdotool getwindowgeometry --shell "$win")" # X, Y, WIDTH, HEIGHT
  menu=$((HEIGHT - 768))                               # the content area is 1024 x 768
  local ivory=""
  for _ in $(seq 20); do
    shot start
    ivory=$(pixel "$work/start.png" $((X + 900)) $((Y + menu + 4)))
    [ "$ivory" = "#FFFFF0" ] && break
    sleep 0.25
  done
  [ "$ivory" = "#FFFFF0" ] || fail "above the tab panel: $ivory, not ivory"
}

# A screenshot of the whole screen into $work/NAME.png.
shot() { import -window root "$work/$1.png"; }

pixel() { convert "$1" -crop "1x1+$2+$3" -depth 8 txt:- | tail -1 | grep -o '#[0-9A-F]\{6\}'; }

# How many pixels of colour (#RRGGBB) a graph canvas (778 x 700 at (20, 50) of the content, or
# $2 rows higher) shows in screenshot NAME.
graph_pixels() {
  convert "$work/$1.png" -crop "778x700+$((X + 20))+$((Y + menu + ${3:-50}))" +repage "$work/$1-graph.png"
  convert "$work/$1-graph.png" -depth 8 txt:- | grep -c "$2"
}

# Waits until the graph canvas of screenshot NAME shows at least 200 pixels of colour (#RRGGBB;
# $3 as for graph_pixels); prints their count, or fails naming what is missing.
wait_for_graph() {
  local count=0
  for _ in $(seq 20); do
    sleep 0.25
    shot "$1"
    count=$(graph_pixels "$1" "$2" "${3:-50}")
    [ "$count" -gt 200 ] && break
  done
  [ "$count" -gt 200 ] || fail "graph $1 shows $count pixels of $2"
  echo "$count"
}

# Waits (up to TENTHS tenths of a second, 50 unless given) for a visible window titled exactly
# TITLE and prints its id, or fails.
wait_for_window() {
  local id=""
  for _ in $(seq "${2:-50}"); do
    id=$(xdotool search --onlyvisible --name "^$1\$" 2>/dev/null | head -1)
    [ -n "$id" ] && break
    sleep 0.1
  done
  [ -n "$id" ] || fail "no window titled $1"
  echo "$id"
}

# Selects tab N (0 Overview … 4 About) with the mouse wheel over the tab bar's left end, which lies on
# the first tab whatever the font: up past the first tab, then down N tabs. No tab's x is assumed.
select_tab() {
  xdotool mousemove --window "$win" 12 $((menu + 28))
  xdotool click --repeat 6 --delay 40 4
  [ "$1" -eq 0 ] || xdotool click --repeat "$1" --delay 40 5
}

# Ctrl+Q ends the program with status 0.
quit_program() {
  xdotool windowactivate --sync "$win" 2>/dev/null || xdotool windowfocus --sync "$win"
  xdotool key --clearmodifiers ctrl+q
  for _ in $(seq 50); do kill -0 $app 2>/dev/null || break; sleep 0.1; done
  kill -0 $app 2>/dev/null && fail "Ctrl+Q did not end the program"
  wait $app
  local status=$?
  app=""
  [ $status -eq 0 ] || fail "exit status $status"
}
