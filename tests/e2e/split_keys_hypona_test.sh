#!/bin/bash
# hypona in a real terminal: keys whose bytes come apart (split_keys.sh) at
# its first choice, the sodium, the osmolality question, the symptom class
# and a continue prompt take nothing; each prompt then takes its keys.
source "$(dirname "$0")/lib.sh"
source "$(dirname "$0")/split_keys.sh"
e2e_setup "$1"

run_in_pane "$BIN/hypona"
wait_for "Press <1> new assessment, <2> check a correction under way, <M> Main Menu"
expect_split_keys_answer_nothing "hypona, the first choice"
send 1
wait_for "Enter the serum sodium in mmol/l"
send_text 11
expect_split_keys_answer_nothing "hypona, the sodium"
send_text 8
send Enter
wait_for "Glucose in <1> mg/dl or <2> mmol/l ?"
send 1
wait_for "Enter the"
send_text 90
send Enter
wait_for "Is a measured serum osmolality available? (Y/N)"
expect_split_keys_answer_nothing "hypona, the osmolality question"
send Y
wait_for "Enter the"
send_text 250
send Enter
wait_for "Press <1>, <2> or <3> for the symptom class :"
expect_split_keys_answer_nothing "hypona, the symptom class"
send 3
wait_for "(Y/N)"
send N
wait_for "Press <M> for Main Menu or <ANY KEY> to continue."
expect_split_keys_answer_nothing "hypona, the continue prompt"
send C-c
wait_for_exit
