#!/usr/bin/env bash
# The closing line of `make test` (tally.sh) on real ctest reports: a small project whose tests pass,
# fail, crash, cannot be run, skip themselves (by exit code and by output) or are disabled, run by
# the ctest at hand ($2, configured by the cmake $1) in passes as `make test` runs them. Each case
# gives passes to count, the line that must close the output, and whether the count fails.
set -u
cmake_command=$1 ctest_command=$2
tally="$(cd "$(dirname "$0")" && pwd)/tally.sh"
toy=$(mktemp -d)
trap 'rm -rf "$toy"' EXIT

cat > "$toy/CMakeLists.txt" <<'PROJECT'
cmake_minimum_required(VERSION 3.21)
project(toy NONE)
enable_testing()
add_test(NAME passes_quietly COMMAND true)
add_test(NAME passes_aloud COMMAND sh -c "echo fine")
add_test(NAME fails COMMAND false)
add_test(NAME crashes COMMAND sh -c "kill -SEGV $$")
add_test(NAME cannot_run COMMAND /nonexistent/program)
add_test(NAME skips_by_code COMMAND sh -c "exit 77")
set_tests_properties(skips_by_code PROPERTIES SKIP_RETURN_CODE 77)
add_test(NAME skips_by_output COMMAND sh -c "echo nothing to do here")
set_tests_properties(skips_by_output PROPERTIES SKIP_REGULAR_EXPRESSION "nothing to do")
add_test(NAME disabled COMMAND true)
set_tests_properties(disabled PROPERTIES DISABLED TRUE)
PROJECT
"$cmake_command" -S "$toy" -B "$toy/build" > "$toy/configure.log" 2>&1 || { cat "$toy/configure.log"; exit 1; }

# One pass named $1, the ctest arguments after it choosing its tests, as `make test` runs one.
pass() {
  local name=$1
  shift
  mkdir -p "$toy/build/Testing"
  (cd "$toy/build" && "$ctest_command" "$@" --output-junit "Testing/$name.xml" > "Testing/$name.out" 2>&1
   echo $? > "Testing/$name.status")
}
pass all
pass passing -R '^passes_'
pass skipping -R '^(skips_by_code|skips_by_output|disabled)$'
pass failing -R '^(fails|cannot_run)$'

failures=0
while IFS='|' read -r passes expected fails; do
  paths=()
  for p in $passes; do paths+=("$toy/build/Testing/$p"); done
  out=$("$tally" "${paths[@]}")
  status=$?
  last=$(tail -n 1 <<< "$out")
  closing=$(grep -c '^tests:' <<< "$out")
  if [ "$last" != "$expected" ] || [ "$closing" != 1 ] || { [ $status -ne 0 ] && [ $fails = no ]; } ||
     { [ $status -eq 0 ] && [ $fails = yes ]; }; then
    echo "FAIL: passes '$passes': expected '$expected' (fails: $fails), got status $status and:"
    sed 's/^/    /' <<< "$out"
    failures=$((failures + 1))
  fi
done <<'CASES'
passing|tests: 2 passed, 0 failed|no
all|tests: 2 passed, 3 failed, 3 skipped|yes
skipping|tests: 0 passed, 0 failed, 3 skipped|no
passing skipping|tests: 2 passed, 0 failed, 3 skipped|no
passing failing|tests: 2 passed, 2 failed|yes
passing all skipping|tests: 4 passed, 3 failed, 6 skipped|yes
passing not-run-at-all|tests: 2 passed, 0 failed|yes
CASES
[ $failures -eq 0 ] || exit 1
echo "tally: passes, failures, crashes, tests that cannot run, skips and disabled tests counted as ctest reports them"
