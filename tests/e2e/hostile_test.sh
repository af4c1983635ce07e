#!/bin/bash
# Hostile input to the built programs: control characters in a path or an
# argument never reach the terminal; LYTES_SCREENS must name a readable
# folder by its absolute path; without /proc a bare name is never resolved
# against the current folder; an outside signal ends a program whose output
# is stopped; keys dropped while the terminal is too small ring the bell; a
# control sequence cut short does not swallow the keys typed after it, and a
# control string coming slowly types none of its own; and --help fails when
# it cannot be written.
source "$(dirname "$0")/lib.sh"
e2e_setup "$1"
cd "$E2E_DIR" || exit 1

# --- Control characters in messages: shown escaped, the title unchanged.
title=$(pane_format '#{pane_title}')
run_in_pane "$BIN/volres --record \"\$(printf '/n/\\033]2;PWNED\\007')\""
wait_for_exit
expect_status 2
wait_for "the record file '/n/\\e]2;PWNED?'"
run_in_pane "LYTES_SCREENS=\"\$(printf 'none\\033]2;PWNED\\007')\" $BIN/volres"
wait_for_exit
expect_status 1
wait_for "LYTES_SCREENS='none\\e]2;PWNED?'"
[ "$(pane_format '#{pane_title}')" = "$title" ] || fail "the title became $(pane_format '#{pane_title}')"
status=0
"$BIN/orla" "$(head -c 100000 /dev/zero | tr '\0' x)" 2>"$E2E_DIR/err" || status=$?
[ "$status" = 2 ] && [ "$(wc -c <"$E2E_DIR/err")" -lt 400 ] || fail "a long argument: status $status, $(wc -c <"$E2E_DIR/err") bytes"
pass "control characters in messages are escaped, a long argument is cut"

# --- LYTES_SCREENS that names no usable folder ends the start (status 1).
echo text >a-file
for value in /nonexistent "$E2E_DIR/a-file" . screens; do
  status=0
  script -qec "LYTES_SCREENS='$value' $BIN/volres" /dev/null >"$E2E_DIR/out" 2>&1 </dev/null || status=$?
  [ "$status" = 1 ] || fail "LYTES_SCREENS=$value: status $status"
  grep -q "LYTES_SCREENS='" "$E2E_DIR/out" || fail "LYTES_SCREENS=$value: $(cat "$E2E_DIR/out")"
done
pass "a LYTES_SCREENS that names no usable folder is refused"

# --- Without /proc, a bare name is looked up on PATH, never in the current folder.
if unshare -m true 2>/dev/null; then
  mkdir -p spoof/bin spoof/share/lytes/screens
  cp "$BUILD_DIR"/share/lytes/screens/* spoof/share/lytes/screens/
  sed -i '1s/.*/SPOOFED INTRODUCTION/' spoof/share/lytes/screens/VOLINTRO.SCR
  run_in_pane "cd $E2E_DIR/spoof/bin && PATH=$BIN:/usr/bin:/bin unshare -m sh -c 'umount -l /proc && exec volres'"
  wait_for "Press any key to continue."
  capture | grep -q SPOOFED && fail "screens were read from the current folder"
  send C-c
  wait_for_exit
  run_in_pane "cd $E2E_DIR/spoof/bin && PATH=/usr/bin:/bin unshare -m sh -c 'umount -l /proc && exec $BIN/volres'"
  wait_for "Press any key to continue."
  send C-c
  wait_for_exit
  expect_status 130
  pass "without /proc the package folder comes from PATH or the path run, not the current folder"
else
  echo "SKIP: cannot unshare a mount namespace here; the missing-/proc case is not checked"
fi

# --- Output stopped with Ctrl-S: kill -TERM still ends the program at once.
run_in_pane "$BIN/orla"
wait_for "Press the key of your choice:"
send C-s
pid=$(pane_process "$BIN/orla")
kill -TERM "$pid"
for _ in $(seq 20); do kill -0 "$pid" 2>/dev/null || break; sleep 0.05; done
kill -0 "$pid" 2>/dev/null && fail "SIGTERM was not obeyed within a second while output was stopped"
# Output is running again without Ctrl-Q, and the terminal has been reset.
wait_for_exit
expect_status 143
expect_terminal_restored
pass "an outside signal ends the program while output is stopped, and resets the terminal"

# --- Keys typed while the terminal is too small ring the bell and are dropped.
run_in_pane "$BIN/hyperk"
wait_for "Enter the measured serum potassium in meq/l and press RETURN"
send_text 4
tmux -L "$SOCKET" resize-window -t e2e -x 20 -y 10
wait_for "80x24"
bells=$(bell_count)
send_text .5
for _ in $(seq 40); do [ "$(bell_count)" -ge $((bells + 2)) ] && break; sleep 0.05; done
[ "$(bell_count)" -ge $((bells + 2)) ] || fail "no bell for the keys dropped"
for r in $(seq 10); do [ "$(row "$r" | wc -L)" -le 20 ] || fail "notice row $r is wider than 20 columns"; done
capture | tr '\n' ' ' | grep -q "20x10" || fail "the notice does not show the size"
tmux -L "$SOCKET" resize-window -t e2e -x 80 -y 25
wait_for "Enter the measured serum potassium"
send BSpace
pass "keys dropped while the terminal is too small ring the bell"

# --- A control sequence cut short: the keys after the escape delay are keys.
send -H 1b 5b
sleep 0.4
send_text 4.5
send Enter
wait_for "Is this correct? (Y/N)"
capture | grep -q "4.5" || fail "the value was swallowed"
send C-c
wait_for_exit
pass "keys after a cut-short control sequence are keys"

# --- A control string whose bytes come slowly (a clipboard report through
# tmux, over more than the escape delay) is read to its end and dropped:
# nothing of it is typed into the field. Each gap is a tenth of the delay.
run_in_pane "ESCDELAY=1000 $BIN/hyperk"
wait_for "Enter the measured serum potassium in meq/l and press RETURN"
send -H 1b 5d
send_text "52;c;"
for chunk in $(seq 30); do
  sleep 0.1
  send_text "MTIzcQ$chunk"
done
send -H 07
send_text 4.5
expect_row 20 "Enter the measured serum potassium in meq/l and press RETURN4.5"
send C-c
wait_for_exit
pass "a control string coming slowly is dropped whole"

# --- --help and --version fail when their output cannot be written.
for option in --help --version; do
  status=0
  "$BIN/hypok" "$option" >/dev/full 2>"$E2E_DIR/err" || status=$?
  [ "$status" = 1 ] && grep -q "cannot write" "$E2E_DIR/err" || fail "$option >/dev/full: status $status"
done
pass "--help and --version report an output that cannot be written"
