#!/usr/bin/env bash
# End-to-end: a smoke test that is killed leaves nothing behind. Four smoke scripts (this library's X
# server, for the first also its window manager and program, then waiting inside $($(…)) for a window
# that never comes) run side by side, each in a home of its own (fresh_home.sh, as under ctest). Once
# they wait, three are killed with SIGKILL, each in its own way:
#   script   the smoke script alone, which started the window manager and the program;
#   wrapper  fresh_home.sh alone, around it;
#   tree     fresh_home.sh and every process under it (its waiter, the script, its subshells and X
#            server) at once, as a ctest timeout does: the whole tree stopped first, then killed, so
#            that no process of it runs between two of the kills; the X server's lock file and
#            socket stay behind.
# Within 5 seconds none of their processes runs and their homes are removed; then each one's display
# number is claimable again and an X server starts on it. The fourth,
# "control", still waits after all that, and then ends the same way on a plain SIGTERM.
. "$(dirname "$0")/smoke_lib.sh" "$1"
here=$(cd "$(dirname "$0")" && pwd)

# Victims take display numbers from 600 up, which no other smoke test takes, so that the number a
# victim held is free for this test's check, not taken meanwhile by a smoke test running beside it;
# each run of this test starts at its own ten (600 to 990), away from a run in another checkout.
first=$((600 + $$ % 40 * 10))
# A victim reports its display number, home and processes (script, subshells, X server, window
# manager and program, those it started) in the file $3; with $4 "full" it starts all three. Its
# display numbers start at $5.
cat > "$work/victim.sh" <<'VICTIM'
. "$1/smoke_lib.sh" "$2"
display_first=$5
start_display
if [ "$4" = full ]; then
  start_window_manager
  start_program
fi
never=$(
  outer=$BASHPID
  inner=$(
    echo "${DISPLAY#:} $HOME $$ $outer $BASHPID $xvfb $wm $app" > "$3.new" && mv "$3.new" "$3"
    wait_for_window 'Never shown' 3000
  )
)
VICTIM

# Whether process $1 runs: it exists and has not ended (a zombie has ended; who reaps it and when
# is not this test's concern).
runs() {
  local stat
  read -r stat 2>/dev/null < "/proc/$1/stat" || return 1
  stat=${stat##*) }
  [ "${stat%% *}" != Z ]
}

# Process $1 and every process under it, each after its parent.
tree_of() {
  local tree=" $1 " grew=1 f line pid rest
  while [ $grew = 1 ]; do
    grew=0
    for f in /proc/[0-9]*/stat; do
      read -r line 2>/dev/null < "$f" || continue
      pid=${line%% *}
      rest=${line##*) } # "state ppid …"
      rest=${rest#* }
      [[ "$tree" == *" ${rest%% *} "* && "$tree" != *" $pid "* ]] && tree="$tree$pid " && grew=1
    done
  done
  echo $tree
}

# Kills process $1 and every process under it as a ctest timeout does: each is stopped first (a
# stopped process forks no more, and acts on no signal until SIGKILL or SIGCONT), until none is left
# running; then all get SIGKILL, children before their parents. Each is a victim from its stop on.
kill_tree() {
  local stopped="" p new order=""
  while :; do
    new=""
    for p in $(tree_of $1); do [[ " $stopped " == *" $p "* ]] || new="$new $p"; done
    [ -z "$new" ] && break
    kill -STOP $new 2>/dev/null
    stopped="$stopped $new"
    victims="$victims $new"
  done
  for p in $stopped; do order="$p $order"; done
  kill -KILL $order 2>/dev/null
}

# Victims' processes still there when this test ends (it failed) are ended with it.
victims=""
trap 'kill -9 $victims 2>/dev/null; stop_all' EXIT

# The victims side by side; each one's processes, display number and home as it reports them.
ways=(script wrapper tree control)
declare -A wrapper script pids num home
for how in "${ways[@]}"; do
  parts=display
  [ $how = script ] && parts=full
  "${with_script[@]}" "$here/fresh_home.sh" bash "$work/victim.sh" "$here" "$exe" "$work/ready-$how" $parts $first \
    > "$work/victim-$how.log" 2>&1 &
  wrapper[$how]=$!
  disown ${wrapper[$how]} # ended by SIGKILL, without bash's note of it
  victims="$victims $!"
done
# Whether victim $1 waits; once it does, its report is read.
ready() {
  [ -n "${pids[$1]:-}" ] && return 0
  if [ ! -s "$work/ready-$1" ]; then
    runs ${wrapper[$1]} || fail "$1: the smoke script ended before it waited: $(tail -5 "$work/victim-$1.log")"
    return 1
  fi
  local n h script_pid processes
  read -r n h script_pid processes < "$work/ready-$1"
  script[$1]=$script_pid
  pids[$1]="${wrapper[$1]} $script_pid $processes"
  victims="$victims ${pids[$1]}"
  num[$1]=$n
  home[$1]=$h
}

# Fails unless every process of the victims named runs (they wait).
all_wait() {
  local how p
  for how; do
    for p in ${pids[$how]}; do
      runs $p || fail "$how: the smoke script stopped waiting while it ran: $(tail -5 "$work/victim-$how.log")"
    done
  done
}

# Waits (5 s) until no process of the victims named runs and their homes are removed, or fails.
all_gone() {
  local how p left=""
  for _ in $(seq 50); do
    left=""
    for how; do
      for p in ${pids[$how]}; do runs $p && left="$left $how:$(cat /proc/$p/comm 2>/dev/null)"; done
      [ ! -e "${home[$how]}" ] || left="$left $how:home"
    done
    [ -z "$left" ] && return
    sleep 0.1
  done
  fail "5 s after the kill these are still there:$left"
}

# Whether another test (a smoke test of another checkout, say) holds display number $1 now: once
# the victims have all ended, a claim on it or an X server that runs on it is another's, and shows
# that the number was free.
taken_by_other() {
  local pid
  [ -e "/tmp/tevra-display-$1.lock" ] && ! flock -n "/tmp/tevra-display-$1.lock" true 2>/dev/null && return 0
  pid=$(tr -dc '0-9' 2>/dev/null < "/tmp/.X$1-lock")
  [ -n "$pid" ] && runs $pid
}

# The processes that hold file $1 open, as "pid:name".
holders() {
  local fd
  for fd in /proc/[0-9]*/fd/*; do
    [ "$(readlink "$fd" 2>/dev/null)" = "$1" ] && fd=${fd#/proc/} && echo -n " ${fd%%/*}:$(cat "/proc/${fd%%/*}/comm" 2>/dev/null)"
  done
}

# Waits until each named victim's display number can be claimed, and starts an X server on it; a
# number that another test has taken meanwhile was free, and is left to it. The number comes back as
# soon as the last process that held its claim has ended (its processes have ended by now; on a busy
# machine the system may take a few seconds more to close their files), so the limit, 30 s, is only
# there to end a test that would otherwise wait for ever.
all_reclaimed() {
  local how n claimed
  for how; do
    n=${num[$how]}
    claimed=""
    for _ in $(seq 300); do
      claim_display $n && { claimed=1; break; }
      taken_by_other $n && { claimed=other; break; }
      sleep 0.1
    done
    [ -n "$claimed" ] || fail "$how: 30 s after its processes ended, display :$n cannot be claimed (claim held by:$(holders "/tmp/tevra-display-$n.lock"); X lock: $(cat "/tmp/.X$n-lock" 2>/dev/null))"
    if [ $claimed = other ]; then
      echo "$how: after the kill nothing of the test runs, its home is removed, and another test has taken :$n"
      continue
    fi
    exec 9>&-
    display_first=$n display_count=1 start_display
    kill $xvfb && wait $xvfb
    xvfb=""
    exec 9>&-
    unset DISPLAY
    echo "$how: after the kill nothing of the test runs, its home is removed, and an X server starts on :$n again"
  done
}

# Each victim is killed as soon as it waits (the others wait meanwhile, each a loop that costs CPU).
killed=()
while [ ${#killed[@]} -lt 3 ]; do
  for how in script wrapper tree; do
    [[ " ${killed[*]} " == *" $how "* ]] || ! ready $how && continue
    all_wait $how
    case $how in
      script) kill -9 ${script[script]} ;;
      wrapper) kill -9 ${wrapper[wrapper]} ;;
      tree) kill_tree ${wrapper[tree]} ;;
    esac
    killed+=($how)
  done
  [ ${#killed[@]} -lt 3 ] && sleep 0.1
done
all_gone script wrapper tree
[ -e "/tmp/.X${num[tree]}-lock" ] || taken_by_other ${num[tree]} ||
  fail "tree: the killed X server left no lock file on :${num[tree]}"
all_reclaimed script wrapper tree

until ready control; do sleep 0.1; done
all_wait control
kill -TERM ${script[control]}
all_gone control
victims="" # all gone
all_reclaimed control
echo "smoke: smoke tests killed with SIGKILL leave no process, no home and no held display behind"
