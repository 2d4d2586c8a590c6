#!/usr/bin/env bash
# fresh_home.sh ends as its test ends: with the test's own exit status, whatever it is (also 129 to
# 255, which the shell also gives for a signal), or by the signal that ended the test; never stopped,
# and its home removed either way.
set -u
fresh="$(cd "$(dirname "$0")" && pwd)/fresh_home.sh"
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
ulimit -c 0
failed=0

# How fresh_home.sh, running the shell command $1, ended: "exit N", "signal N", or "stopped N" (then it
# is killed). Its homes go under $tmp.
ended() {
  TMPDIR="$tmp" perl -e '
    use POSIX ":sys_wait_h";
    my $pid = fork // die "fork: $!\n";
    if ($pid == 0) { exec @ARGV or die "$ARGV[0]: $!\n" }
    waitpid($pid, WUNTRACED) == $pid or die "waitpid: $!\n";
    my $status = ${^CHILD_ERROR_NATIVE};
    if (WIFSTOPPED($status)) { print "stopped ", WSTOPSIG($status), "\n"; kill "KILL", $pid; waitpid($pid, 0) }
    elsif (WIFSIGNALED($status)) { print "signal ", WTERMSIG($status), "\n" }
    else { print "exit ", WEXITSTATUS($status), "\n" }' "$fresh" sh -c "$1"
}

check() {
  local command=$1 expected=$2 got
  got=$(ended "$command")
  if [ "$got" != "$expected" ]; then
    echo "FAIL: '$command': fresh_home.sh ended with '$got', not '$expected'"
    failed=1
  elif [ -n "$(ls -A "$tmp")" ]; then
    echo "FAIL: '$command': its home is still there: $(ls -A "$tmp")"
    failed=1
  else
    echo "ok: '$command': $got"
  fi
}

# Exit statuses pass unchanged; 147 to 150 are also 128 + SIGSTOP, SIGTSTP, SIGTTIN, SIGTTOU.
for status in 0 1 77 127 128 129 134 139 143 147 148 149 150 159 255; do
  check "exit $status" "exit $status"
done
# A signal that ends the test ends fresh_home.sh too.
for signal in TERM SEGV ABRT KILL; do
  check "kill -$signal \$\$" "signal $(kill -l $signal)"
done
[ $failed = 0 ] && echo "fresh_home.sh passes every exit status through and every ending signal on"
exit $failed
