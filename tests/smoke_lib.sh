#!/usr/bin/env bash
# What the end-to-end tests of the real program under Xvfb share: an X display of the test's own, the
# program started in it, its window, pixels of screenshots, and tab selection.
# Source it with the executable as $1; it sets $exe, $work, $win, X, Y, WIDTH, HEIGHT and $menu.
set -u
exe="$1"
work=$(mktemp -d)
app=""
wm=""
xvfb=""
# Until start_display gives the test its own display, nothing of it may reach another one.
unset DISPLAY XAUTHORITY
# On exit the program, the window manager and the X server are ended and waited for; the display's
# claim (fd 9) ends with the last process that holds it.
stop_all() {
  kill $app $wm $xvfb 2>/dev/null
  wait $app $wm $xvfb 2>/dev/null
  rm -rf "$work"
}
trap stop_all EXIT

# The start of a command that this script runs in the background and that must end with it, however
# the script ends: the command gets SIGTERM when its parent dies, also of SIGKILL, which no trap sees.
# Its parent must be this script's main shell: write `"${with_script[@]}" COMMAND … &` in the script
# or in a function that it calls directly, never inside $(…) or a pipeline, whose subshell would be
# the parent and end at once. A command started so from elsewhere, or after the script has gone,
# is refused instead of running on.
with_script=(setpriv --pdeathsig TERM -- sh -c \
  '[ "$PPID" = "$0" ] && exec "$@"; echo "not started from the script (process $0): $1" >&2; exit 126' $$)

# Whether the script's main shell has gone while this subshell of it runs on: a waiting loop inside
# $(…) runs in a subshell, which a SIGKILL of the script would leave behind (holding the display's
# claim) until the loop's end; the loop ends at once instead. The main shell has gone when it is no
# longer among this process's ancestors (its orphans pass to init).
script_gone() {
  local pid=$BASHPID stat
  while [ "$pid" != "$$" ]; do
    [ "$pid" -gt 1 ] 2>/dev/null || return 0
    read -r stat 2>/dev/null < "/proc/$pid/stat" || return 0
    set -- ${stat##*) } # state, parent, …
    pid=$2
  done
  return 1
}

# Says what failed (on stderr, so that it shows from inside $(…) too) and ends the test.
fail() {
  {
    echo "FAIL: $*"
    [ -s "$work/app.log" ] && tail -30 "$work/app.log"
    if [ -n "${DISPLAY:-}" ]; then
      echo "(visible windows:$(for w in $(xdotool search --onlyvisible --name . 2>/dev/null); do
        printf ' "%s"' "$(xdotool getwindowname "$w" 2>/dev/null)"; done); focus on $(xdotool getwindowfocus getwindowname 2>/dev/null))"
      [ -n "${TEVRA_SMOKE_SHOTS:-}" ] && import -window root "$TEVRA_SMOKE_SHOTS/fail-$$.png"
    fi
    if [ -n "$xvfb" ]; then
      kill -0 $xvfb 2>/dev/null && echo "(the X server on ${DISPLAY:-} runs)" || echo "(the X server on ${DISPLAY:-} has ended)"
      tail -5 "$work/xvfb.log"
    fi
  } >&2
  exit 1
}

# Display numbers this library takes, each claimed through a lock file: far above the numbers that X
# servers choosing for themselves take (from 0 up).
display_first=200
display_count=400

# Whether an X server holds display number $1: its lock file names a process that runs (or cannot be
# read), or its socket is there without a lock file. A lock file whose process has died does not
# hold the number: an X server killed with SIGKILL leaves its lock file and socket behind, and Xvfb
# replaces both when it starts on that number.
display_held() {
  local n=$1 pid
  if [ -e "/tmp/.X$n-lock" ]; then
    pid=$(tr -dc '0-9' 2>/dev/null < "/tmp/.X$n-lock")
    [ -z "$pid" ] || [ -e "/proc/$pid" ]
  else
    [ -e "/tmp/.X11-unix/X$n" ]
  fi
}

# Claims display number $1 for this test: an exclusive lock on its claim file, held on fd 9 by this
# shell and inherited by everything it starts, so that it lasts until the test and its X server have
# ended. A number that an X server holds is not taken.
claim_display() {
  local n=$1 claim="/tmp/tevra-display-$1.lock"
  display_held $n && return 1
  { exec 9>> "$claim"; } 2>/dev/null || return 1
  chmod a+rw "$claim" 2>/dev/null # any user's tests share the claims
  if flock -n 9 && ! display_held $n; then
    return 0
  fi
  exec 9>&-
  return 1
}

# Starts Xvfb on a display no other test or program holds, and keeps it until the test ends. The
# claimed number is the server's only when the server's lock file names it and it takes connections;
# otherwise (another server was quicker) the next number is tried. Size $1, 1440x900 unless given.
# The server never resets: by default it resets whenever its last client leaves and drops a client
# that is connecting meanwhile ("could not connect to display"), such as the program connecting just
# as the readiness probe or an xdotool search disconnects.
start_display() {
  local n
  for ((n = display_first; n < display_first + display_count; n++)); do
    claim_display $n || continue
    "${with_script[@]}" Xvfb ":$n" -screen 0 "${1:-1440x900}x24" -nolisten tcp -noreset > "$work/xvfb.log" 2>&1 &
    xvfb=$!
    for _ in $(seq 50); do
      kill -0 $xvfb 2>/dev/null || break
      if [ "$(tr -d ' ' 2>/dev/null < "/tmp/.X$n-lock")" = "$xvfb" ] && DISPLAY=":$n" xdpyinfo > /dev/null 2>&1; then
        export DISPLAY=":$n"
        unset QT_QPA_PLATFORM
        return
      fi
      sleep 0.1
    done
    kill -0 $xvfb 2>/dev/null && kill $xvfb
    wait $xvfb 2>/dev/null
    xvfb=""
    exec 9>&-
  done
  fail "no display of its own for Xvfb: $(tail -3 "$work/xvfb.log" 2>/dev/null)"
}

# Starts the program and waits for its window titled "Tevra" to be painted (ivory above the tabs).
start_program() {
  "${with_script[@]}" "$exe" > "$work/app.log" 2>&1 &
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

# Waits (up to 20 s) until the graph canvas of screenshot NAME shows at least 200 pixels of colour
# (#RRGGBB; $3 as for graph_pixels); prints their count, or fails naming what is missing.
wait_for_graph() {
  local count=0
  for _ in $(seq 80); do
    sleep 0.25
    shot "$1"
    count=$(graph_pixels "$1" "$2" "${3:-50}")
    [ "$count" -gt 200 ] && break
    script_gone && exit 1
  done
  [ "$count" -gt 200 ] || fail "graph $1 shows $count pixels of $2"
  echo "$count"
}

# Waits (up to TENTHS tenths of a second, 300 unless given: a busy machine is slow, and a wait for
# a state costs nothing when it is quick) for a visible window titled exactly TITLE and prints its
# id, or fails.
wait_for_window() {
  local id=""
  for _ in $(seq "${2:-300}"); do
    id=$(xdotool search --onlyvisible --name "^$1\$" 2>/dev/null | head -1)
    [ -n "$id" ] && break
    script_gone && exit 1
    sleep 0.1
  done
  [ -n "$id" ] || fail "no window titled $1"
  echo "$id"
}

# Selects a page by name (Overview, Explore, Sun, Budgets, About, the tabs in their order) with the
# mouse wheel over the tab bar's left end, which lies on the first tab whatever the font: up past
# the first tab, then down to the page. No tab's x is assumed.
select_tab() {
  local pages=(Overview Explore Sun Budgets About) n=-1 i
  for i in "${!pages[@]}"; do [ "${pages[$i]}" = "$1" ] && n=$i; done
  [ "$n" -ge 0 ] || fail "no page named $1"
  xdotool mousemove --window "$win" 12 $((menu + 28))
  xdotool click --repeat 6 --delay 40 4
  [ "$n" -eq 0 ] || xdotool click --repeat "$n" --delay 40 5
}

# A window manager that frames the windows, ended with the test. It manages the screen once it has
# named its check window on the root window.
start_window_manager() {
  "${with_script[@]}" openbox > "$work/wm.log" 2>&1 &
  wm=$!
  for _ in $(seq 100); do
    xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && return
    kill -0 $wm 2>/dev/null || break
    sleep 0.1
  done
  fail "the window manager does not manage the screen: $(tail -3 "$work/wm.log" 2>/dev/null)"
}

# Waits (up to TENTHS tenths of a second, 300 unless given) until window ID has the keyboard focus,
# so that keys sent now reach it and none is lost to the window before it.
wait_for_focus() {
  for _ in $(seq "${2:-300}"); do
    [ "$(xdotool getwindowfocus 2>/dev/null)" = "$1" ] && return
    script_gone && exit 1
    sleep 0.1
  done
  fail "window $1 never had the keyboard focus"
}

# Types TEXT into the text box that has the keyboard focus, then waits until the box holds exactly
# TEXT (read through the clipboard: Ctrl+A, Ctrl+C), and leaves the cursor at its end.
type_into_box() {
  local held=""
  xdotool type --delay 20 "$1"
  for _ in $(seq 100); do
    xdotool key --clearmodifiers ctrl+a ctrl+c
    held=$(timeout 5 xclip -o -selection clipboard 2>/dev/null)
    [ "$held" = "$1" ] && { xdotool key End; return; }
    sleep 0.1
  done
  fail "the box holds \"$held\", not the typed \"$1\""
}

# Ctrl+S in the main window opens the Save Graph dialog; prints its window id once it has the keyboard
# focus (its name box has it then).
open_save_dialog() {
  local dialog
  xdotool windowactivate --sync "$win" 2>/dev/null || xdotool windowfocus --sync "$win"
  xdotool key --clearmodifiers ctrl+s
  dialog=$(wait_for_window 'Save Graph') || exit 1
  wait_for_focus "$dialog"
  echo "$dialog"
}

# On the Explore tab with its curve drawn, Ctrl+S opens the Save Graph dialog; PATH is typed into
# its name box and, once the box holds it, Return pressed.
save_explore_graph_as() {
  select_tab Explore
  wait_for_graph explore '#0000FF' >/dev/null || exit 1
  open_save_dialog >/dev/null || exit 1
  type_into_box "$1"
  xdotool key Return
}

# Windows titled "Tevra" other than the main window: the message boxes.
message_boxes() { xdotool search --onlyvisible --name '^Tevra$' 2>/dev/null | grep -vx "$win" | wc -l; }

# Waits (up to 30 s: a save on a busy machine, in the sanitizer build, takes seconds) until a message
# box shows, after WHAT; fails if it does not, or if the program ends meanwhile.
wait_for_message_box() {
  for _ in $(seq 300); do
    [ "$(message_boxes)" -ge 1 ] && return
    kill -0 $app 2>/dev/null || fail "the program ended after $1"
    sleep 0.1
  done
  fail "no message box after $1"
}

# Return on the message box, until it has gone.
dismiss_message_box() {
  for _ in $(seq 5); do
    xdotool key Return
    for _ in $(seq 20); do [ "$(message_boxes)" -eq 0 ] && return; sleep 0.1; done
  done
  fail "the message box after $1 did not close"
}

# Ctrl+Q ends the program with status 0.
quit_program() {
  xdotool windowactivate --sync "$win" 2>/dev/null || xdotool windowfocus --sync "$win"
  xdotool key --clearmodifiers ctrl+q
  for _ in $(seq 300); do kill -0 $app 2>/dev/null || break; sleep 0.1; done
  kill -0 $app 2>/dev/null && fail "Ctrl+Q did not end the program"
  wait $app
  local status=$?
  app=""
  [ $status -eq 0 ] || fail "exit status $status"
}
