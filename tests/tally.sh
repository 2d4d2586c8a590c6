#!/usr/bin/env bash
# The closing line of `make test`: "tests: N passed, N failed", and ", N skipped" when any were, over
# the passes given as arguments, each a path PASS with ctest's JUnit report in PASS.xml and ctest's
# exit status in PASS.status. The line counts what ctest reported for each test: passed only what it
# reports "Passed"; skipped what skipped itself (SKIP_RETURN_CODE, SKIP_REGULAR_EXPRESSION: ctest's
# "Skipped") or is disabled ("Not Run (Disabled)"); failed everything else, such as "Failed",
# "Timeout", a crash, or a test that could not be run ("Not Run"). Exits 1 when a pass failed: its
# ctest ended with another status than 0, or left no report. The line is the last one it prints.
set -u
passed=0 failed=0 skipped=0 status=0
for pass in "$@"; do
  name=${pass##*/}
  if [ ! -s "$pass.xml" ]; then
    echo "$name: ctest left no report ($pass.xml)"
    status=1
    continue
  fi
  # In the report each test is a <testcase … status="run|fail|notrun|disabled"> element; a test that
  # skipped itself is "notrun" with <skipped message="SKIP_…"/> inside.
  read -r p f s < <(awk '
    /<testcase / { match($0, /status="[a-z]*"/); st = substr($0, RSTART + 8, RLENGTH - 9); own_skip = 0 }
    /<skipped message="SKIP_/ { own_skip = 1 }
    /<\/testcase>/ {
      if (st == "run") p++
      else if (st == "disabled" || (st == "notrun" && own_skip)) s++
      else f++
    }
    END { print p + 0, f + 0, s + 0 }' "$pass.xml")
  passed=$((passed + p)) failed=$((failed + f)) skipped=$((skipped + s))
  ctest_status=$(cat "$pass.status" 2>/dev/null)
  if [ "$ctest_status" != 0 ]; then
    echo "$name: ctest ended with status ${ctest_status:-unknown}"
    status=1
  fi
done
line="tests: $passed passed, $failed failed"
[ $skipped -eq 0 ] || line="$line, $skipped skipped"
echo "$line"
exit $status
