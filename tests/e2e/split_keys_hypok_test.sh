#!/bin/bash
# hypok in a real terminal: keys whose bytes come apart (split_keys.sh) at
# its potassium, the redistribution question, the choice of its cause and a
# continue prompt take nothing; each prompt then takes its keys.
source "$(dirname "$0")/lib.sh"
source "$(dirname "$0")/split_keys.sh"
e2e_setup "$1"

run_in_pane "$BIN/hypok"
wait_for "Enter the measured serum potassium"
send_text 3
expect_split_keys_answer_nothing "hypok, the potassium"
send Enter
wait_for "Is a cause present?   (Y/N)"
expect_split_keys_answer_nothing "hypok, the redistribution question"
send Y
wait_for "Press <1-5> to enter your choice :"
expect_split_keys_answer_nothing "hypok, the choice of the cause"
send C-c
wait_for_exit

run_in_pane "$BIN/hypok"
wait_for "Enter the measured serum potassium"
send_text 3
send Enter
wait_for "Is a cause present?   (Y/N)"
send N
wait_for "Press <M> for Main Menu or <ANY KEY> to continue."
expect_split_keys_answer_nothing "hypok, the continue prompt"
send C-c
wait_for_exit
