#!/bin/bash
# Where the screen texts come from, and how hostile ones are shown: never
# from the folder the user stands in; from a folder named by LYTES_SCREENS
# first, the package's screens for what it lacks; a huge file is refused at
# once; non-ASCII text shows one "?" per character.
source "$(dirname "$0")/lib.sh"
e2e_setup "$1"
SCREENS="$BUILD_DIR/share/lytes/screens"
first_line() { sed -n 1p "$SCREENS/$1" | sed 's/ *$//'; }
lines() { for k in $(seq 22); do echo "$1 $k"; done; }
make_stand_in orla

# Files planted in the current folder are not read: neither false advice
# nor a link to a system file is shown.
lines "give 40 meq KCl IV push" >"$E2E_DIR/highk-rd.scr"
ln -s /etc/passwd "$E2E_DIR/Highk-rd.scr"
run_in_pane "$BIN/hyperk"
wait_for "Enter the measured serum potassium in meq/l and press RETURN"
send_text 6
send Enter
wait_for "12-lead ECG: changes of hyperkalemia?"
send n
wait_for "$(first_line Highk-rd.scr)"
capture | grep -q "give 40 meq" && fail "the planted file was shown"
capture | grep -q "root:" && fail "the linked file was shown"
send C-c
wait_for_exit
expect_terminal_restored
pass "the current folder is never read"

# LYTES_SCREENS names a folder of local screens: its files come first, each
# non-ASCII character shows as one "?", and a file it lacks comes from the
# package.
mkdir -p "$E2E_DIR/house"
{ printf 'Kalium \303\251 \303\274 \342\206\222 \342\211\245 3,5 mmol/l\n'; lines "house intro" | tail -21; } \
  >"$E2E_DIR/house/volintro.scr"
run_in_pane "LYTES_SCREENS=$E2E_DIR/house $BIN/volres"
wait_for "house intro 22"
expect_row 1 "Kalium ? ? ? ? 3,5 mmol/l"
volres_to_class_entry
expect_row 1 "$(first_line BVDEF.SCR)"
send C-c
wait_for_exit
expect_terminal_restored
pass "LYTES_SCREENS first, then the package"

# An 8 GiB screen file without a line end ends the program well within a
# second, with the terminal restored and a message that names the file.
truncate -s 8G "$E2E_DIR/house/VOLINTRO.SCR"
rm "$E2E_DIR/house/volintro.scr"
# The time is taken around the program alone.
run_in_pane 's=$(date +%s%N); LYTES_SCREENS='"$E2E_DIR/house $BIN/volres 2>$E2E_DIR/err"'; r=$?;' \
  'echo $(( ($(date +%s%N) - s) / 1000000 )) >'"$E2E_DIR/ms"'; exit $r'
wait_for_exit
expect_status 1
expect_terminal_restored
grep -q "house/VOLINTRO.SCR has no 22 lines within its first 1 MiB" "$E2E_DIR/err" ||
  fail "no message naming the file: $(cat "$E2E_DIR/err")"
[ "$(cat "$E2E_DIR/ms")" -le 1000 ] || fail "took $(cat "$E2E_DIR/ms") ms"
pass "an 8 GiB file without line ends is refused in $(cat "$E2E_DIR/ms") ms"
