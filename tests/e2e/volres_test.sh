#!/bin/bash
# volres in a real terminal: one pass in centimetres and kilograms typed with
# the arrow keys, the results and protocol screens as a user sees them, a
# refused key with the bell, "M" handing over to the menu by its exact name
# (not to a program named ORLA or Orla), the menu itself reached from volres
# with the record it keeps, and LYTES_UNITS: metric fields from the start,
# and a value refused at start.
source "$(dirname "$0")/lib.sh"
e2e_setup "$1"
# In the programs' own folder and on PATH, only programs whose names differ
# from the menu's in letter case.
make_stand_in ORLA
write_stand_in Orla

run_in_pane "$BIN/volres"
wait_for "Press any key to continue."
send Space
wait_for "Enter the patient's height in inches and press RETURN:"
send Left
wait_for "Enter the patient's height in centimeters and press RETURN:"
expect_row 21 "Press -> to enter inches"
send_text 175
send Enter
wait_for "Enter the patient's usual (pre-morbid) weight and press RETURN:"
expect_row 8 "Height :                         175 cm"
# The weight follows the height's unit.
expect_row 19 "Press -> to enter pounds"
send_text 88
send Enter
wait_for "Is the patient male or female"
expect_row 9 "Weight :                         88  Kg"
send f
wait_for "Is the patient obese? (Y/N)"
send n
wait_for "Are these data correct? (Y/N)"
expect_row 10 "Patient's sex :                 Female"
expect_row 11 "The patient is not obese."
send y
wait_for "Press ANY KEY to continue."
expect_row 12 "Estimated normal blood volume : 5000  mls"
pass "measurements in centimetres and kilograms"

send Space
wait_for "(1 to 5)"
send_text 3
send Enter
wait_for "your patient? (Y/N)"
expect_row 1 "                              Volume Resuscitation"
expect_row 4 "Estimated Normal Blood Volume:  5000 mls"
expect_row 5 "Estimated Volume Loss :         1500 mls, class 3 (ATLS III)"
expect_row 6 "Estimated Volume Replacement :  1500 mls"
expect_row 12 "Would you like help designing a specific volume replacement protocol for"
pass "results screen"

send y
wait_for "Is the low intravascular volume the result of hemorrhage? (Y/N)"
send y
wait_for "Press <M> for main menu or <R> to repeat this section."
expect_row 7 "Volume loss is due to hemorrhage."
expect_row 9 "RULES OF VOLUME REPLACEMENT"
expect_row 10 "1) The deficit guides the total; it is not a dose: give fluid in boluses and"
expect_row 11 "   reassess after each (pulse, blood pressure, perfusion, urine, lactate)."
# Rule 2 (no blood needed) is for class 1 only.
expect_row 12 ""
expect_row 13 ""
expect_row 15 "SUGGESTED REPLACEMENT"
expect_row 16 "Bleeding: stop it; call the major hemorrhage protocol: red cells and plasma"
expect_row 17 "early. The deficit's blood share (50%): 750 ml, about 2 units; not an order."
expect_row 18 "Crystalloid at most 1000 ml until the bleeding is controlled (ATLS 10th ed)."
expect_row 19 "Trauma: tranexamic acid 1 g over 10 min within 3 h, then 1 g over 8 h"
expect_row 20 "(CRASH-2). No Ringer's lactate in brain injury."
expect_row 21 "The protocol gives plasma to red cells at least 1:2 early, fibrinogen if below"
expect_row 22 "1.5 g/l, ionised calcium kept normal, warming (European trauma guideline 2023)."
expect_row 23 "Press <M> for main menu or <R> to repeat this section."
# The two headings are in reverse video.
for heading in "RULES OF VOLUME REPLACEMENT" "SUGGESTED REPLACEMENT"; do
  tmux -L "$SOCKET" capture-pane -e -p -t e2e | grep -F -- "$heading" | grep -q $'\e\\[7m' ||
    fail "$heading is not in reverse video"
done
pass "protocol screen"

bells=$(bell_count)
send x
for _ in $(seq $HANG_GUARD_POLLS); do [ "$(bell_count)" -gt "$bells" ] && break; sleep 0.05; done
[ "$(bell_count)" -gt "$bells" ] || fail "no bell for a refused key at the closing prompt"
expect_row 23 "Press <M> for main menu or <R> to repeat this section."

send M
wait_for_exit
expect_status 127
expect_terminal_restored
wait_for "volres: cannot start orla"
capture | grep -q "STAND-IN" && fail "a program of another name was started for orla"
pass "M starts the menu by its exact name only, and says so when there is none"

# From volres's closing prompt to the menu itself, which says where the
# record of the pass is kept.
run_in_pane "$BUILD_DIR/bin/volres --record $E2E_DIR/record.txt"
wait_for "Press any key to continue."
volres_to_class_entry
send_text 3
send Enter
wait_for "your patient? (Y/N)"
send n
wait_for "Press <R> to repeat or ANY KEY for Main Menu"
send M
wait_for "Press the key of your choice:"
expect_row 8 "         <1>  Volume resuscitation"
expect_row 23 "    Record: $E2E_DIR/record.txt"
grep -q "^summary: " "$E2E_DIR/record.txt" || fail "the pass is not in the record"
send q
wait_for_exit
expect_status 0
expect_terminal_restored
pass "M from volres starts the menu, which names the record"

# LYTES_UNITS=metric: the height starts in centimetres; a refused height says
# why on row 22; Backspace takes back a digit; the weight is in kilograms.
run_in_pane "LYTES_UNITS=metric $BIN/volres"
wait_for "Press any key to continue."
send Space
wait_for "Enter the patient's height in centimeters and press RETURN:"
send_text 250
expect_row 22 "250 is not a height in centimeters (92 to 242); press -> for inches."
send_text 179
send BSpace
send_text 5
expect_row 22 ""
expect_row 20 "Enter the patient's height in centimeters and press RETURN:       175 cm"
send Enter
wait_for "Enter the patient's usual (pre-morbid) weight and press RETURN:"
expect_row 19 "Press -> to enter pounds"
send_text 70
send Enter
wait_for "Is the patient male or female"
expect_row 9 "Weight :                         70  Kg"
send C-c
wait_for_exit
expect_status 130
expect_terminal_restored
pass "LYTES_UNITS=metric starts both fields in metric units"

# The choice goes on with the environment to the program the menu starts.
run_in_pane "LYTES_UNITS=metric $BUILD_DIR/bin/orla"
wait_for "Press the key of your choice:"
send 1
wait_for "Press any key to continue."
send Space
wait_for "Enter the patient's height in centimeters and press RETURN:"
send C-c
wait_for_exit
expect_status 130
pass "LYTES_UNITS goes on from the menu to volres"

# Any other value ends a program at start, with a line that names it.
for program in volres orla; do
  run_in_pane "LYTES_UNITS=imperial $BUILD_DIR/bin/$program"
  wait_for_exit
  expect_status 1
  expect_terminal_restored
  wait_for "$program: LYTES_UNITS='imperial' is not a choice of units: use metric or us"
done
pass "LYTES_UNITS other than metric or us is refused at start"
