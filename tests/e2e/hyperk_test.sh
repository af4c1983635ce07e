#!/bin/bash
# hyperk in a real terminal: Esc's question over the bottom row, a normal
# potassium and a new pass, then an emergency with no ECG yet: the first
# therapy screen before the causes, acidemia with the corrected potassium,
# the differential diagnosis and the second therapy screen (the first not
# again), and "M" (or Esc twice) handing over to the menu with the terminal
# as it was.
source "$(dirname "$0")/lib.sh"
e2e_setup "$1"
SCREENS="$BUILD_DIR/share/lytes/screens"

potassium_prompt="Enter the measured serum potassium in meq/l and press RETURN"
back_question="Back to the menu? Esc or Y: yes; N: no."
continue_row="      Press <M> for Main Menu or <ANY KEY> to continue."
repeat_row="          Press <M> for Main Menu or <ANY KEY> to repeat."
ecg_question="12-lead ECG: changes of hyperkalemia? Y: yes; N: no; E: no ECG yet"

# Line $2 of screen text file $1 as the pane shows it (trailing blanks dropped).
file_line() { sed -n "${2}p" "$SCREENS/$1" | sed 's/ *$//'; }

# Waits until the pane has rung more bells than $1.
expect_bell_after() {
  for _ in $(seq $HANG_GUARD_POLLS); do [ "$(bell_count)" -gt "$1" ] && return 0; sleep 0.05; done
  fail "no bell"
}

make_stand_in orla
run_in_pane "$BIN/hyperk"
wait_for "$potassium_prompt"
expect_row 1 "                               Hyperkalemia"
expect_row 20 "$potassium_prompt"

# Esc asks over the bottom row, without the bell; another key is dropped
# without the bell and the question stays; N answers no, puts the row back
# and is not typed.
bells=$(bell_count)
send Escape
wait_for "$back_question"
expect_row 25 "$back_question"
send x
sleep 0.3
expect_row 25 "$back_question"
send n
for _ in $(seq $HANG_GUARD_POLLS); do [ -z "$(row 25)" ] && break; sleep 0.05; done
expect_row 25 ""
expect_row 20 "$potassium_prompt"
[ "$(pane_format '#{cursor_x},#{cursor_y}')" = "60,19" ] || fail "the cursor is not after the prompt"
[ "$(bell_count)" = "$bells" ] || fail "the question rang the bell"
pass "Esc asks to go back to the menu; another key is dropped, N answers no"

# Text that is no number is refused with the bell and asked again.
bells=$(bell_count)
send_text "abc"
send Enter
expect_bell_after "$bells"
expect_row 20 "$potassium_prompt"

# A potassium of 5 or below: confirmed, stated to be normal, then a new pass.
send_text "4.5"
send Enter
wait_for "Is this correct? (Y/N)"
expect_row 3 "measured serum potassium:      4.5 meq/l"
[ "$(pane_format '#{cursor_x},#{cursor_y}')" = "23,19" ] || fail "the cursor is not one blank past the question"
send y
wait_for "The patient is not hyperkalemic."
expect_row 15 "The serum potassium concentration is within the normal range."
expect_row 16 "The patient is not hyperkalemic."
expect_row 20 "Press <M> for Main Menu or <ANY KEY> to repeat."
send r
expect_row 20 "$potassium_prompt"
expect_row 3 ""
pass "normal potassium, then a new pass"

# Above 5: the ECG is asked under the typed value. From 6.5 the first therapy
# screen comes before the causes; "no ECG yet" asks for one on its bottom row.
send_text "6.5"
send Enter
wait_for "$ecg_question"
expect_row 20 "${potassium_prompt}6.5"
expect_row 21 "$ecg_question"
[ "$(pane_format '#{cursor_x},#{cursor_y}')" = "67,20" ] || fail "the cursor is not one blank past the ECG question"
send e
wait_for "$(file_line Highkrx1.scr 1)"
expect_row 22 "$(file_line Highkrx1.scr 22)"
expect_row 23 "$continue_row"
expect_row 24 "No ECG yet: do a 12-lead ECG now."
pass "an emergency: the first therapy screen before the causes, with the ECG asked for"

# Then the causes screen with (Y/N) at row 3, column 16.
send Enter
wait_for "$(file_line Highk-rd.scr 1)"
[ "$(row 3 | cut -c16-20)" = "(Y/N)" ] || fail "no (Y/N) at row 3, column 16"
expect_row 24 ""
send y
wait_for "Enter the number of your choice and press RETURN"
[ "$(row 22 | cut -c7-55)" = "Enter the number of your choice and press RETURN" ] || fail "choice prompt not at row 22, column 7"
send_text " 5 "
send Enter
wait_for "Enter the serum pH and press RETURN"
expect_row 8 "Acidemia (pH < 7.38) is present."
send_text "7.2"
send Enter
wait_for "Do you want a differential diagnosis of true hyperkalemia? (Y/N)"
expect_row 3 "measured serum potassium:      6.5 meq/l"
expect_row 4 "corrected serum potassium:     5.4 meq/l"
expect_row 6 "serum pH:                      7.2"
expect_row 8 "The patient is acidemic."
expect_row 9 "The corrected potassium is not within the normal range."
expect_row 10 "The hyperkalemia cannot totally be accounted for by redistribution."
expect_row 12 "K+ >= 6.5 is an emergency: ECG now; treat unless proven spurious (UKKA 2023)."
pass "acidemia with the corrected potassium"

# The differential diagnosis, then only the therapy screen not yet shown.
send y
wait_for "$(file_line Highk-dx.scr 1)"
expect_row 22 "$(file_line Highk-dx.scr 22)"
expect_row 23 "$continue_row"
send x
wait_for "$(file_line Highkrx2.scr 1)"
expect_row 16 "$(file_line Highkrx2.scr 16)"
expect_row 20 "$repeat_row"
pass "the differential diagnosis and the second therapy screen, the first not again"

send M
wait_for "STAND-IN orla STARTED"
wait_for_exit
expect_status 0
expect_terminal_restored
pass "M hands over to the menu, the terminal as it was"

# Esc twice at the closing prompt of a concluded pass starts the menu.
run_in_pane "$BIN/hyperk"
hyperk_normal_potassium
wait_for "Press <M> for Main Menu or <ANY KEY> to repeat."
send Escape
wait_for "$back_question"
send Escape
wait_for "STAND-IN orla STARTED"
wait_for_exit
expect_status 0
expect_terminal_restored
pass "Esc, then Esc, hands over to the menu"
