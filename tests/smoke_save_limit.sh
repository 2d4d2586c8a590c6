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

mkdir "$work/saved"
saved="$work/saved/limited graph"
save_explore_graph_as "$saved"

# The message box, and the program still there.
wait_for_message_box "the save past the file-size limit"
[ -e "$saved.png" ] && fail "a cut-off $saved.png was left behind"
[ -z "$(ls -A "$work/saved")" ] || fail "a temporary file was left behind: $(ls -A "$work/saved")"
dismiss_message_box "the save past the file-size limit"
quit_program
echo "smoke: a save past the file-size limit says so and the program goes on"
