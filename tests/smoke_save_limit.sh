#!/usr/bin/env bash
# End-to-end under a file-size limit (ulimit -f 4, far smaller than any graph picture): Save Graph
# on the Explore tab writes no file and shows its message instead of ending the program, and Ctrl+Q
# then ends it with status 0.
. "$(dirname "$0")/smoke_lib.sh" "$1"

# The program, started under the limit.
cat > "$work/limited" <<LIMITED
#!/usr/bin/env bash
ulimit -f 4
exec "$exe"
LIMITED
chmod +x "$work/limited"
exe="$work/limited"

start_display
start_program

select_tab 1
wait_for_graph explore '#0000FF' >/dev/null || exit 1

xdotool windowactivate --sync "$win" 2>/dev/null || xdotool windowfocus --sync "$win"
xdotool key --clearmodifiers ctrl+s
wait_for_window 'Save Graph' >/dev/null || exit 1
sleep 0.5
saved="$work/limited graph"
xdotool type --delay 20 "$saved"
sleep 0.3
xdotool key Return

# The message box, and the program still there.
boxes=0
for _ in $(seq 50); do
  boxes=$(xdotool search --onlyvisible --name '^Tevra$' 2>/dev/null | grep -vx "$win" | wc -l)
  [ "$boxes" -ge 1 ] && break
  kill -0 $app 2>/dev/null || fail "the save past the file-size limit ended the program"
  sleep 0.1
done
[ "$boxes" -ge 1 ] || fail "no message box after the save past the file-size limit"
[ -e "$saved.png" ] && fail "a cut-off $saved.png was left behind"
[ -z "$(ls -A "$work" | grep -i 'limited graph')" ] || fail "a temporary file was left behind: $(ls "$work")"
xdotool key Return
sleep 0.3
quit_program
echo "smoke: a save past the file-size limit says so and the program goes on"
