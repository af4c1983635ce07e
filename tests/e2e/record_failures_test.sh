#!/bin/bash
# The record when the world fails it: a lock that another program keeps is
# waited for a few seconds, then the notice says so, and Ctrl-C ends the
# program meanwhile and afterwards; a flush to disk that fails leaves the
# notice and the file in agreement; a file system without locks is refused
# at start. Failures a healthy machine does not give come from a preloaded
# library that makes chosen calls fail.
source "$(dirname "$0")/lib.sh"
e2e_setup "$1"
cd "$E2E_DIR" || exit 1
TOOLS="$BUILD_DIR/tests/tools"

# Starts a program that keeps the lock of $1 until the test ends.
hold_lock() {
  "$TOOLS/hold_record_lock" "$1" >"$E2E_DIR/holder.out" &
  holder=$!
  for _ in $(seq $HANG_GUARD_POLLS); do grep -q locked "$E2E_DIR/holder.out" && return 0; sleep 0.05; done
  fail "the lock of $1 was not taken"
}
trap 'kill "$holder" 2>/dev/null; e2e_cleanup' EXIT
private_file() { : >"$1" && chmod 600 "$1"; }

# --- A lock kept by another program: the notice within a few seconds, the
# file untouched, and Ctrl-C ends the program.
private_file locked.txt
hold_lock locked.txt
run_in_pane "$BIN/hyperk --record locked.txt"
hyperk_normal_potassium
started=$(date +%s)
wait_for "record not written: the record file is locked by another program" 10
[ $(($(date +%s) - started)) -le 10 ] || fail "the notice took more than 10 s"
[ ! -s locked.txt ] || fail "written under another program's lock: $(cat locked.txt)"
send C-c
wait_for_exit 10
expect_status 130
expect_terminal_restored
pass "a lock kept by another program gives the notice within seconds, and Ctrl-C ends the program"

# --- Ctrl-C while the block waits for the lock ends the program: the wait
# does not hold signals, and the signal's way out gives up the block after
# the same wait.
run_in_pane "$BIN/hyperk --record locked.txt"
hyperk_normal_potassium
pid=$(pane_process "$BIN/hyperk")
seen=no
for _ in $(seq 100); do
  grep -q nanosleep "/proc/$pid/wchan" 2>/dev/null && { seen=yes; break; }
  sleep 0.02
done
[ "$seen" = yes ] || echo "NOTE: the wait for the lock was not seen in /proc/$pid/wchan; Ctrl-C may come after it"
send C-c
wait_for_exit 10
expect_status 130
expect_terminal_restored
[ ! -s locked.txt ] || fail "written under another program's lock: $(cat locked.txt)"
pass "Ctrl-C during the wait for the lock ends the program within seconds"

# --- Ctrl-C once a pass has shown its conclusion: the block kept ready for
# the way out waits for the lock as long, then the program ends.
run_in_pane "$BIN/hyperk --record locked.txt"
hyperk_to_its_conclusion
send C-c
wait_for_exit 10
expect_status 130
expect_terminal_restored
[ ! -s locked.txt ] || fail "written under another program's lock: $(cat locked.txt)"
kill "$holder"
wait "$holder" 2>/dev/null
pass "the way out of a signal gives up a block whose lock another program keeps"

# --- A flush to disk that fails: the block is cut back and the notice says
# it is not written; when the cut fails too, the notice says the block is
# written but not confirmed, and it is in the file.
preloaded() { echo "FAILING_CALLS=$1 LD_PRELOAD=$TOOLS/failing_calls.so"; }
private_file flush.txt
run_in_pane "$(preloaded fsync) $BIN/hyperk --record flush.txt"
hyperk_normal_potassium
wait_for "record not written: Input/output error"
[ ! -s flush.txt ] || fail "the notice says not written, the file holds: $(cat flush.txt)"
send C-c
wait_for_exit
expect_status 130
run_in_pane "$(preloaded fsync,ftruncate) $BIN/hyperk --record flush.txt"
hyperk_normal_potassium
wait_for "record written but not confirmed on disk: Input/output error"
grep -qx "measured serum potassium: 4.5 meq/l" flush.txt || fail "the notice says written, the file holds: $(cat flush.txt)"
[ "$(tail -2 flush.txt | head -1)" = "decision support: not a prescription" ] || fail "the block is not whole"
send C-c
wait_for_exit
expect_status 130
pass "a failed flush to disk: the notice and the file agree"

# --- A file system without locks is refused at start, in one line.
for record in nolocks.txt new.txt; do
  [ "$record" = nolocks.txt ] && private_file nolocks.txt
  status=0
  env FAILING_CALLS=locks LD_PRELOAD="$TOOLS/failing_calls.so" "$BIN/volres" --record "$record" \
    </dev/null >/dev/null 2>"$E2E_DIR/err" || status=$?
  [ "$status" = 2 ] || fail "$record without locks: status $status"
  [ "$(cat "$E2E_DIR/err")" = "volres: the record file '$record' cannot be locked on its file system (No locks available): refused" ] ||
    fail "$record without locks: «$(cat "$E2E_DIR/err")»"
done
[ ! -e new.txt ] || fail "a record refused for want of locks was left behind"
pass "a file system without locks is refused at start"
