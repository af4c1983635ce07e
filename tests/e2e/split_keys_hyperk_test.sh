#!/bin/bash
# hyperk in a real terminal: keys whose bytes come apart (split_keys.sh) at
# its potassium (below the emergency, no ECG changes), the question of a cause, a continue prompt and the repeat
# prompt's choice take nothing; each prompt then takes its keys.
source "$(dirname "$0")/lib.sh"
source "$(dirname "$0")/split_keys.sh"
e2e_setup "$1"

run_in_pane "$BIN/hyperk"
wait_for "Enter the measured serum potassium in meq/l and press RETURN"
send_text 6.4
expect_split_keys_answer_nothing "hyperk, the potassium"
send Enter
wait_for "12-lead ECG: changes of hyperkalemia?"
send n
wait_for "(Y/N)"
expect_split_keys_answer_nothing "hyperk, the question of a cause"
send n
wait_for "Press <M> for Main Menu or <ANY KEY> to continue."
expect_split_keys_answer_nothing "hyperk, the continue prompt"
send Space
wait_for "Caution: the older 10 ml dose of calcium gluconate"
send Space
wait_for "Press <M> for Main Menu or <ANY KEY> to repeat."
expect_split_keys_answer_nothing "hyperk, the repeat prompt"
send M
wait_for "Press the key of your choice:"
send q
wait_for_exit
wait_for_exit
