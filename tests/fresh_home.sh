#!/usr/bin/env bash
# Runs a test (the command and its arguments) in a home of its own: HOME, XDG_CONFIG_HOME,
# XDG_CACHE_HOME, XDG_DATA_HOME, XDG_RUNTIME_DIR (mode 0700) and TMPDIR all lie in one folder made
# fresh for this run, so that nothing the test or Qt writes (the file dialog's history, caches, a
# saved picture, the window manager's log) reaches the tester's home. Exits with the test's status.
#
# The folder is removed when the test has ended, however it ended: by this script when the test
# returns, passed or failed; and when this script is killed (a ctest timeout sends SIGKILL to the
# test's whole process tree, this script included), by a watcher outside that tree, as soon as the
# last process of the test has ended. The test gets SIGTERM when this script dies before it.
set -u
[ $# -ge 1 ] || { echo "usage: $0 COMMAND [ARG…]" >&2; exit 2; }

root=$(mktemp -d "${TMPDIR:-/tmp}/tevra-test.XXXXXX") || exit 1
trap 'rm -rf "$root"' EXIT

# Every process of the test inherits fd 8, which holds a lock on $root/held; the watcher gets the
# lock once they have all ended. Started from a subshell that ends at once, the watcher's parent is
# init, not this script: a kill of this script's process tree does not reach it.
exec 8> "$root/held" && flock 8 || exit 1
( flock "$root/held" rm -rf "$root" 8>&- < /dev/null > /dev/null 2>&1 & )

mkdir -m 0700 "$root/home" "$root/runtime" "$root/tmp" || exit 1
export HOME="$root/home"
export XDG_CONFIG_HOME="$HOME/.config" XDG_CACHE_HOME="$HOME/.cache" XDG_DATA_HOME="$HOME/.local/share"
export XDG_RUNTIME_DIR="$root/runtime" TMPDIR="$root/tmp"
mkdir -p "$XDG_CONFIG_HOME" "$XDG_CACHE_HOME" "$XDG_DATA_HOME" || exit 1

# The shell gives 128 + N both for a test ended by signal N and for one that exits with that status,
# so a small waiter records how the test ended in $root/ended: "exit STATUS" or "signal N". It ends
# with this script, and the test with it. On a failure of its own it exits 127 and records nothing.
setpriv --pdeathsig TERM -- perl -e '
  my ($report, @test) = @ARGV;
  my $pid = fork;
  defined $pid or do { print STDERR "fresh_home.sh: fork: $!\n"; exit 127 };
  if ($pid == 0) { exec { $test[0] } @test; print STDERR "fresh_home.sh: $test[0]: $!\n"; exit 127 }
  waitpid($pid, 0) == $pid or do { print STDERR "fresh_home.sh: waitpid: $!\n"; exit 127 };
  my $ended = $? & 127 ? "signal " . ($? & 127) : "exit " . ($? >> 8);
  open(my $f, ">", $report) or exit 127;
  print $f "$ended\n" or exit 127;
  close $f or exit 127;
  exit 0;' "$root/ended" setpriv --pdeathsig TERM -- "$@"
status=$?
ended=$(cat "$root/ended" 2>/dev/null)
rm -rf "$root"
trap - EXIT
case $ended in
  "exit "*) exit "${ended#exit }" ;;
  "signal "*) signal=${ended#signal } ;;
  *) # no record: the waiter failed (127), or a signal ended it
    [ $status -gt 128 ] || exit $status
    signal=$((status - 128)) ;;
esac
# A test ended by a signal is reported as such (ctest shows "Exception: SegFault", not "Failed").
ulimit -c 0
trap - $signal
kill -s $signal $$
exit $((128 + signal)) # a signal this shell cannot take (one ignored since it started)
