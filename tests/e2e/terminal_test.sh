#!/bin/bash
# The terminal comes back as it was on every way out, a waiting program uses
# no processor time, and a terminal that is too small gets a notice.
source "$(dirname "$0")/lib.sh"
e2e_setup "$1"

# A copy of the menu with a name of its own, so that its process is easy to
# find, whatever other tests run at the same time (and in any tmux window).
mkdir -p "$E2E_DIR/alone"
cp "$BIN/orla" "$E2E_DIR/alone/menu-under-test"
PROGRAM="$E2E_DIR/alone/menu-under-test"
program_pid() { pgrep -n -f "^$PROGRAM" || true; }
start_program() {
  run_in_pane "$PROGRAM"
  wait_for "Press the key of your choice:"
  PID=$(program_pid)
  [ -n "$PID" ] || fail "no process for $PROGRAM"
}

# Every signal that ends the program by default, the real-time ones included.
# (SIGXFSZ is ignored instead: a write past the size limit fails and is reported.)
for signal in INT TERM HUP QUIT SEGV ABRT PIPE USR1 USR2 ALRM XCPU VTALRM PROF RTMIN RTMAX; do
  start_program
  kill -s "$signal" "$PID"
  wait_for_exit
  expect_status $((128 + $(kill -l "$signal")))
  expect_terminal_restored
  pass "terminal restored after SIG$signal"
done

# No core file, which would hold the values typed, even where core files are
# allowed: the limit is zero from the start, and Ctrl-\ leaves nothing behind.
run_in_pane "ulimit -c unlimited 2>/dev/null; exec $PROGRAM"
wait_for "Press the key of your choice:"
PID=$(program_pid)
grep -E '^Max core file size +0 +0 ' "/proc/$PID/limits" >/dev/null ||
  fail "core limit not zero: $(grep '^Max core' "/proc/$PID/limits")"
send 'C-\'
wait_for_exit
expect_status 131
expect_terminal_restored
ls "$E2E_DIR" | grep -q '^core' && fail "a core file was written: $(ls "$E2E_DIR")"
pass "no core file"

# Waiting for a key takes no processor time.
start_program
before=$(cpu_ticks "$PID")
sleep 3
after=$(cpu_ticks "$PID")
[ $((after - before)) -le 2 ] || fail "used $((after - before)) ticks while waiting"
pass "no processor time while waiting for a key"

# Suspend and resume: while the program is stopped the shell has the
# terminal back; then the screen comes back and keys still work. (The
# shell's "Stopped" notice is not waited for: the wrapper shells of
# run_in_pane stop at once, so on a busy machine the notice can land on the
# program's screen before the program leaves it.)
stopped() { [ "$(awk '{ print $3 }' "/proc/$PID/stat")" = T ] && [ "$(pane_format '#{alternate_on}')" = 0 ]; }
send C-z
for _ in $(seq $HANG_GUARD_POLLS); do stopped && break; sleep 0.05; done
stopped || fail "not stopped with the terminal given back after Ctrl-Z"
send_text "fg"
send Enter
wait_for "Press the key of your choice:"
send q
wait_for_exit
expect_status 0
expect_terminal_restored
pass "suspend and resume"

# A terminal smaller than 80x24 shows a notice until it is large enough again.
start_program
tmux -L "$SOCKET" resize-window -t e2e -x 60 -y 20
wait_for "needs a terminal of at least 80x24; this one is 60x20"
tmux -L "$SOCKET" resize-window -t e2e -x 80 -y 25
wait_for "Press the key of your choice:"
expect_row 8 "         <1>  Volume resuscitation"
send q
wait_for_exit
expect_status 0
pass "too-small notice, then the screen again"

# Stale LINES and COLUMNS from the environment do not hide the real size.
run_in_pane "LINES=10 COLUMNS=40 $PROGRAM"
wait_for "Press the key of your choice:"
expect_row 22 "    Inside a program, Esc at any prompt asks to go back to this menu."
send q
wait_for_exit
pass "the size comes from the terminal, not the environment"

# Without a terminal the program says so and ends at once.
run_in_pane "$PROGRAM </dev/null 2>$E2E_DIR/err"
wait_for_exit 2
expect_status 1
grep -q "needs a terminal" "$E2E_DIR/err" || fail "no report without a terminal"
pass "no terminal: a report and status 1"

# When the terminal goes away under a program that ignores hang-ups, it ends
# instead of spinning on a dead input.
tmux -L "$SOCKET" new-window -d -t e2e:5 "sh -c 'trap \"\" HUP; exec $PROGRAM'"
for _ in $(seq $HANG_GUARD_POLLS); do PID=$(program_pid); [ -n "$PID" ] && break; sleep 0.05; done
[ -n "$PID" ] || fail "no process in the second window"
sleep 0.3
tmux -L "$SOCKET" kill-window -t e2e:5
for _ in $(seq 40); do kill -0 "$PID" 2>/dev/null || break; sleep 0.05; done
kill -0 "$PID" 2>/dev/null && fail "still running after its terminal went away"
pass "ends when its terminal goes away"
