#!/bin/bash
# volres in a real terminal: keys whose bytes come apart (split_keys.sh) at
# its height field, its sex choice, the obesity question and a continue
# prompt take nothing; the pass then goes on with the keys each prompt takes.
source "$(dirname "$0")/lib.sh"
source "$(dirname "$0")/split_keys.sh"
e2e_setup "$1"

run_in_pane "$BIN/volres"
wait_for "Press any key to continue."
send Space
wait_for "Enter the patient's height in inches and press RETURN:"
send_text 7
expect_split_keys_answer_nothing "volres, the height field"
send_text 0
send Enter
wait_for "Height :                        177.8 cm"
wait_for "Enter the patient's usual (pre-morbid) weight and press RETURN:"
send_text 150
send Enter
wait_for "Is the patient male or female"
expect_split_keys_answer_nothing "volres, the sex choice"
send m
wait_for "Is the patient obese? (Y/N)"
expect_split_keys_answer_nothing "volres, the obesity question"
send n
wait_for "Are these data correct? (Y/N)"
send y
wait_for "Press ANY KEY to continue."
expect_split_keys_answer_nothing "volres, the continue prompt"
send Space
wait_for "(1 to 5)"
send C-c
wait_for_exit
