#!/bin/bash
# hypok in a real terminal: the out-of-range message pauses without using the
# processor, a loss diagnosis leads to the therapy screen and the final
# prompt, so does a result not yet available, any key there begins the pass
# again in the same process, and "M" starts the menu, leaving the terminal as
# it was.
source "$(dirname "$0")/lib.sh"
e2e_setup "$1"

potassium_prompt="Enter the measured serum potassium in meq/l and press RETURN"
continue_prompt="Press <M> for Main Menu or <ANY KEY> to continue."
final_prompt="Press <M> for Main Menu or <ANY KEY> to repeat."
now_ms() { echo $(( $(date +%s%N) / 1000000 )); }

# Types a value and ends it with Enter.
enter_value() { send_text "$1"; send Enter; }

make_stand_in orla
run_in_pane "$BIN/hypok"
wait_for "$potassium_prompt"
expect_row 1 "$(printf "%34s" "")Hypokalemia"
PID=$(pane_process "$BIN/hypok")
[ -n "$PID" ] || fail "no process for hypok"

# An unknown escape sequence in a typed line is dropped, not typed.
send -H 1b 5b 39 39 7e
send_text 3.6
expect_row 17 "$potassium_prompt  3.6"
pass "an escape sequence in a typed line is dropped"

# A potassium above the definition: the message stands for a moment, and the
# program sleeps meanwhile.
send Enter
wait_for "Hypokalemia is defined here as a serum potassium less than 3.6 Meq/L."
shown=$(now_ms)
ticks=$(cpu_ticks "$PID")
expect_row 22 "The value you have entered is out of range."
for _ in $(seq $HANG_GUARD_POLLS); do row 21 | grep -q "defined here" || break; sleep 0.05; done
gone=$(now_ms)
row 21 | grep -q "defined here" && fail "the message stays"
used=$(( $(cpu_ticks "$PID") - ticks ))
[ $((gone - shown)) -ge 900 ] || fail "the message stood only $((gone - shown)) ms"
[ $((gone - shown)) -le 2500 ] || fail "the message stood $((gone - shown)) ms"
[ "$used" -le 2 ] || fail "used $used ticks during the pause"
pass "the out-of-range message pauses $((gone - shown)) ms without the processor"

# Keys typed while the message stands are dropped: twenty pasted "4" lines
# give one message, and then the prompt is ready for a new value.
printf '4\n%.0s' $(seq 20) >"$E2E_DIR/paste"
pasted=$(now_ms)
paste_file "$E2E_DIR/paste"
wait_for "defined here"
for _ in $(seq $HANG_GUARD_POLLS); do row 21 | grep -q "defined here" || break; sleep 0.05; done
gone=$(now_ms)
row 21 | grep -q "defined here" && fail "the message stays"
[ $((gone - pasted)) -le 3000 ] || fail "the pasted lines took $((gone - pasted)) ms"
sleep 0.5
row 21 | grep -q "defined here" && fail "a second pasted line was taken"
expect_row 17 "$potassium_prompt"
pass "type-ahead during the message is dropped ($((gone - pasted)) ms)"

# No redistribution; urine potassium 15 and sodium 41: extrarenal loss.
enter_value 3
wait_for "Is a cause present?"
[ "$(row 4 | cut -c22-27)" = " (Y/N)" ] || fail "no (Y/N) at row 4, column 22: «$(row 4)»"
send N
wait_for "$continue_prompt"
expect_row 3 "measured serum potassium:        3 meq/l"
send Space
wait_for "Is a urine potassium result available? (Y/N)"
send Y
wait_for "Enter the urine potassium in meq/l and press RETURN"
enter_value 15
wait_for "Is a urine sodium result available? (Y/N)"
send Y
wait_for "Enter the urine sodium in meq/l and press RETURN"
enter_value 41
wait_for "EXTRARENAL POTASSIUM LOSS"
expect_row 22 "$continue_prompt"
send Space
wait_for "THERAPY OF HYPOKALEMIA"
expect_row 23 "$final_prompt"
pass "extrarenal loss, the therapy screen and the final prompt"

# Any key begins the pass again, on a cleared screen, in the same process.
send R
expect_row 17 "$potassium_prompt"
expect_row 3 ""
expect_row 1 "$(printf "%34s" "")Hypokalemia"
kill -0 "$PID" 2>/dev/null || fail "hypok is gone"
[ "$(tr '\0' ' ' <"/proc/$PID/cmdline")" = "$BIN/hypok " ] || fail "now «$(tr '\0' ' ' <"/proc/$PID/cmdline")»"
pass "any key at the final prompt begins the pass again"

# Renal loss with hypertension, then "M" at the final prompt starts the menu.
enter_value 2.8
wait_for "Is a cause present?"
send n
wait_for "$continue_prompt"
send Space
wait_for "Is a urine potassium result available? (Y/N)"
send Y
wait_for "Enter the urine potassium in meq/l and press RETURN"
enter_value 20.1
wait_for "Is hypertension present, or is there a history of hypertension? (Y/N)"
expect_row 1 "$(printf "%23s" "")Hypokalemia - Renal Potassium Loss"
send y
wait_for "RENAL POTASSIUM LOSS WITH HYPERTENSION"
expect_row 22 "$continue_prompt"
send Space
wait_for "THERAPY OF HYPOKALEMIA"
send M
wait_for "STAND-IN orla STARTED"
wait_for_exit
expect_status 0
expect_terminal_restored
pass "M at the final prompt starts the menu with the terminal restored"

# Alkalosis at K 2.6 at night: the corrected value is an upper estimate, the
# loss assessment follows, and without a urine potassium the therapy screen
# comes. The final prompt then begins the pass again in the same process.
run_in_pane "$BIN/hypok"
wait_for "$potassium_prompt"
pid=$(pane_process "$BIN/hypok")
enter_value 2.6
wait_for "Is a cause present?"
send Y
wait_for "Press <1-5> to enter your choice :"
send 1
wait_for "Enter the serum pH and press RETURN"
enter_value 7.44
wait_for "7.44 is not a pH of alkalemia (above 7.44, up to 8.5)"
expect_row 17 "Enter the serum pH and press RETURN"
send_text 7
expect_row 18 ""
send_text .55
send Enter
wait_for "Alkalosis mostly comes with a K+ loss (vomiting, diuretics), assessed next."
expect_row 4 "corrected serum potassium:     3.3 meq/l (an upper estimate)"
expect_row 22 "$continue_prompt"
send Space
wait_for "Is a urine potassium result available? (Y/N)"
send N
wait_for "Cause not yet known: send a spot urine K+ and creatinine; do not delay the K+."
expect_row 22 "$continue_prompt"
send Space
wait_for "THERAPY OF HYPOKALEMIA"
expect_row 23 "$final_prompt"
send Enter
expect_row 4 ""
wait_for "$potassium_prompt"
[ "$(tr '\0' ' ' <"/proc/$pid/cmdline")" = "$BIN/hypok " ] || fail "not the same hypok: $(tr '\0' ' ' <"/proc/$pid/cmdline")"
send C-c
wait_for_exit
expect_status 130
expect_terminal_restored
pass "alkalosis and no urine potassium reach the therapy screen; the final prompt begins the pass again"

# Ctrl-C ends the program at once during the message, even behind 12,000
# pasted bytes.
run_in_pane "$BIN/hypok"
wait_for "$potassium_prompt"
printf '4\n%.0s' $(seq 6000) >"$E2E_DIR/paste"
paste_file "$E2E_DIR/paste"
started=$(now_ms)
send C-c
wait_for_exit
ended=$(now_ms)
expect_status 130
expect_terminal_restored
[ $((ended - started)) -le 1500 ] || fail "Ctrl-C took $((ended - started)) ms"
pass "Ctrl-C behind a long paste ends the program at once ($((ended - started)) ms)"
