#!/bin/bash
# What the record guarantees against a hostile or failing world: a refused
# start creates no file; a file others may read or write is refused; the mode is 0600
# whatever the umask; a block past the file size limit is not written, the
# notice says why and the program goes on; and a hang-up after the
# conclusion still writes the pass's block, with the screens shown so far.
source "$(dirname "$0")/lib.sh"
e2e_setup "$1"
cd "$E2E_DIR" || exit 1

# --- A refused start (no terminal) leaves no file behind.
status=0
"$BIN/volres" --record new.txt </dev/null >/dev/null 2>"$E2E_DIR/err" || status=$?
[ "$status" = 1 ] || fail "volres without a terminal ended with status $status"
[ ! -e new.txt ] || fail "a refused start created the record"
pass "a refused start creates no record"

# --- A record that others may read or write is refused, in one line that
# gives the fix (0644 is what touch makes under the usual umask).
for case in "0666 written" "0644 read" "0640 read"; do
  mode=${case% *}
  echo "shared" >shared.txt
  chmod "$mode" shared.txt
  status=0
  "$BIN/hypok" --record shared.txt </dev/null >/dev/null 2>"$E2E_DIR/err" || status=$?
  [ "$status" = 2 ] || fail "a record of mode $mode gave status $status"
  [ "$(cat "$E2E_DIR/err")" = "hypok: the record file 'shared.txt' may be ${case#* } by other users: refused; make it private with: chmod 600 shared.txt" ] ||
    fail "mode $mode: message «$(cat "$E2E_DIR/err")»"
  [ "$(cat shared.txt)" = shared ] && [ "$(stat -c %a shared.txt)" = "${mode#0}" ] || fail "mode $mode: the file was changed"
done
chmod 600 shared.txt
run_in_pane "$BIN/hyperk --record shared.txt"
hyperk_normal_potassium
wait_for "Press <M> for Main Menu or <ANY KEY> to repeat."
leave_through_menu
grep -q "^measured serum potassium: 4.5 meq/l$" shared.txt || fail "after chmod 600 the record holds: $(cat shared.txt)"
pass "a record that others may read or write is refused until chmod 600"

# --- umask 0277: the record is still 0600, and the next program opens it.
run_in_pane "umask 0277 && $BIN/hyperk --record masked.txt"
hyperk_normal_potassium
wait_for "Press <M> for Main Menu or <ANY KEY> to repeat."
leave_through_menu
[ "$(stat -c %a masked.txt)" = 600 ] || fail "under umask 0277 the record has mode $(stat -c %a masked.txt)"
pass "the record is 0600 whatever the umask"

# --- A file size limit: the notice, no torn block, the program alive.
head -c 1000 /dev/zero | tr '\0' 'n' >limited.txt
chmod 0600 limited.txt
run_in_pane "ulimit -f 1 && $BIN/hyperk --record limited.txt"
hyperk_normal_potassium
wait_for "record not written: File too large"
[ "$(wc -c <limited.txt)" = 1000 ] || fail "the file changed: $(wc -c <limited.txt) bytes"
send r
wait_for "Enter the measured serum potassium in meq/l and press RETURN"
send C-c
wait_for_exit
expect_status 130
expect_terminal_restored
pass "past the file size limit the block is not written, the notice shows and the program goes on"

# --- A hang-up after the conclusion: the block is written, screens so far.
run_in_pane "$BIN/hyperk --record hangup.txt"
hyperk_to_its_conclusion
[ ! -s hangup.txt ] || fail "written before the pass ended"
kill -HUP "$(pane_process "$BIN/hyperk")"
wait_for_exit
expect_status 129
rx1_title=$(head -1 "$BUILD_DIR/share/lytes/screens/Highkrx1.scr" | sed 's/ *$//; s/  */ /g')
rd_title=$(head -1 "$BUILD_DIR/share/lytes/screens/Highk-rd.scr" | sed 's/ *$//; s/  */ /g')
dx_title=$(head -1 "$BUILD_DIR/share/lytes/screens/Highk-dx.scr" | sed 's/ *$//; s/  */ /g')
grep -qx "conclusion: true hyperkalemia" hangup.txt || fail "no conclusion in: $(cat hangup.txt)"
grep -qxF "screens shown: $rx1_title; $rd_title; $dx_title" hangup.txt || fail "screens: $(grep screens hangup.txt)"
[ "$(tail -2 hangup.txt | head -1)" = "decision support: not a prescription" ] && [ -z "$(tail -1 hangup.txt)" ] ||
  fail "the block is not whole: $(cat hangup.txt)"
[ "$(grep -c ' hyperk$' hangup.txt)" = 1 ] || fail "not one block: $(cat hangup.txt)"
pass "a hang-up after the conclusion writes the pass's block"

# --- The terminal closed under a program that ignores SIGHUP (as under
# nohup): the input ends, and the concluded pass is still written.
tmux -L "$SOCKET" new-window -d -t e2e -n nohup -c "$E2E_DIR" \
  "env -i PATH=/usr/bin:/bin TERM=xterm-256color sh -c \"trap '' HUP; exec $BIN/hypok --record closed.txt\""
in_window() { tmux -L "$SOCKET" send-keys -t e2e:nohup "$@"; }
shows() {
  for _ in $(seq $HANG_GUARD_POLLS); do
    tmux -L "$SOCKET" capture-pane -p -t e2e:nohup | grep -qF -- "$1" && return 0
    sleep 0.05
  done
  fail "the window never showed: $1"
}
shows "Enter the measured serum potassium in meq/l and press RETURN"
in_window -l 3
in_window Enter
shows "Is a cause present?"
in_window N
shows "Press <M> for Main Menu or <ANY KEY> to continue."
in_window Space
shows "Is a urine potassium result available? (Y/N)"
in_window Y
shows "Enter the urine potassium in meq/l and press RETURN"
in_window -l 15
in_window Enter
shows "Is a urine sodium result available? (Y/N)"
in_window Y
shows "Enter the urine sodium in meq/l and press RETURN"
in_window -l 41
in_window Enter
shows "EXTRARENAL POTASSIUM LOSS"
hypok_pid=$(pgrep -n -s "$(tmux -L "$SOCKET" display-message -p -t e2e:nohup '#{pane_pid}')" -f "^$BIN/hypok")
[ -n "$hypok_pid" ] || fail "no hypok in the window"
tmux -L "$SOCKET" kill-window -t e2e:nohup
for _ in $(seq $HANG_GUARD_POLLS); do kill -0 "$hypok_pid" 2>/dev/null || break; sleep 0.05; done
kill -0 "$hypok_pid" 2>/dev/null && fail "hypok did not end when its terminal closed"
grep -qx "diagnosis: extrarenal potassium loss" closed.txt 2>/dev/null || fail "no block: $(cat closed.txt 2>&1)"
[ "$(tail -2 closed.txt | head -1)" = "decision support: not a prescription" ] || fail "the block is not whole"
pass "a terminal closed under an ignored SIGHUP still writes the concluded pass"
