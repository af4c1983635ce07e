#!/bin/bash
# The record in real runs: a record that cannot be kept is refused before the
# terminal is touched; "orla --record F" passes the choice on through volres
# and back, and F holds the block with mode 0600; LYTES_RECORD does the same;
# a block that cannot be written is shown over the bottom row until the next
# key; and with no record nothing is written.
source "$(dirname "$0")/lib.sh"
e2e_setup "$1"

# --- Refusals: status 2, one line on standard error, nothing on the terminal.
mkdir "$E2E_DIR/folder"
echo "other notes" >"$E2E_DIR/target.txt"
ln -s "$E2E_DIR/target.txt" "$E2E_DIR/link.txt"
refused() {
  local expected=$1
  shift
  local status=0
  "$@" </dev/null >"$E2E_DIR/out" 2>"$E2E_DIR/err" || status=$?
  [ "$status" = 2 ] || fail "$* ended with status $status, not 2"
  [ ! -s "$E2E_DIR/out" ] || fail "$* wrote to the terminal: $(cat "$E2E_DIR/out")"
  [ "$(cat "$E2E_DIR/err")" = "$expected" ] || fail "$*: «$(cat "$E2E_DIR/err")», expected «$expected»"
}
refused "volres: cannot open the record file '$E2E_DIR/none/r.txt': No such file or directory" \
  "$BIN/volres" --record "$E2E_DIR/none/r.txt"
refused "hypok: the record file '$E2E_DIR/link.txt' is a symbolic link: refused" \
  "$BIN/hypok" --record "$E2E_DIR/link.txt"
refused "hyperk: the record file '$E2E_DIR/folder' is not a regular file: refused" \
  env LYTES_RECORD="$E2E_DIR/folder" "$BIN/hyperk"
refused "orla: option '--record' needs a file name
Try 'orla --help' for more information." "$BIN/orla" --record=
[ "$(cat "$E2E_DIR/target.txt")" = "other notes" ] || fail "the file behind the link was changed"
pass "an unusable record is refused with status 2"

# --- orla --record F: the menu, a volres pass, back to the menu.
cd "$E2E_DIR" || exit 1
run_in_pane "$BIN/orla --record notes.txt"
wait_for "Press the key of your choice:"
[ -f notes.txt ] && [ ! -s notes.txt ] || fail "the menu did not create an empty record"
send 1
wait_for "Press any key to continue."
volres_pid=$(pane_process "volres") || fail "volres did not start"
# The record's name is passed on in the environment, not where ps shows it.
[ "$(tr '\0' ' ' <"/proc/$volres_pid/cmdline")" = "volres " ] ||
  fail "volres was started as «$(tr '\0' ' ' <"/proc/$volres_pid/cmdline")»"
tr '\0' '\n' <"/proc/$volres_pid/environ" | grep -qx "LYTES_RECORD=notes.txt" || fail "volres was not given the record"
volres_to_class_entry
[ ! -s notes.txt ] || fail "a block was written before the pass concluded"
send_text 3
send Enter
wait_for "your patient? (Y/N)"
send y
wait_for "Is the low intravascular volume the result of hemorrhage? (Y/N)"
send n
wait_for "Press <M> for main menu or <R> to repeat this section."
send M
wait_for "Press the key of your choice:"
[ "$(tr '\0' ' ' <"/proc/$volres_pid/cmdline")" = "orla " ] || fail "volres did not hand over to orla"
tr '\0' '\n' <"/proc/$volres_pid/environ" | grep -qx "LYTES_RECORD=notes.txt" || fail "volres did not hand the record back to orla"
send q
wait_for_exit
expect_status 0
expect_terminal_restored
[ "$(stat -c %a notes.txt)" = 600 ] || fail "the record has mode $(stat -c %a notes.txt)"
head -1 notes.txt | grep -Eq '^[0-9]{4}-[0-9]{2}-[0-9]{2}T[0-9]{2}:[0-9]{2}:[0-9]{2}[+-][0-9]{2}:[0-9]{2} volres$' ||
  fail "first line «$(head -1 notes.txt)»"
version=$("$BIN/volres" --version | awk '{ print $3 }')
expected_facts="lytes version: $version
summary: blood volume 4850 ml, class 3 (ATLS III), loss 1450 ml, hemorrhage no
height: 177.8 cm
weight: 68 kg
sex: Male
obese: no
estimated normal blood volume: 4850 ml
volume loss class: 3 (ATLS III)
estimated volume loss: 1450 ml
estimated volume replacement: 1450 ml
hemorrhage: no"
[ "$(sed -n '2,12p' notes.txt)" = "$expected_facts" ] || fail "the block reads:
$(cat notes.txt)"
sed -n 13p notes.txt | grep -q "^suggested replacement: Crystalloid, a balanced solution or 0.9% saline: 500 ml over < 15 min, then reassess; .* Deficit to guide the total: 1450 ml (NICE CG174)\." ||
  fail "no suggested replacement: $(sed -n 13p notes.txt)"
[ "$(sed -n 14p notes.txt)" = "decision support: not a prescription" ] || fail "no closing line: $(sed -n 14p notes.txt)"
[ "$(wc -l <notes.txt)" = 15 ] && [ -z "$(sed -n 15p notes.txt)" ] || fail "not one block ended by an empty line"
pass "orla --record passes the choice through volres and back; the block is kept with mode 0600"

# --- LYTES_RECORD: a hyperk pass appended to the same file.
run_in_pane "LYTES_RECORD=notes.txt $BIN/hyperk"
hyperk_normal_potassium
wait_for "Press <M> for Main Menu or <ANY KEY> to repeat."
leave_through_menu
[ "$(sed -n 16p notes.txt | cut -d' ' -f2)" = hyperk ] || fail "no hyperk block after the volres one"
sed -n 18p notes.txt | grep -qx "summary: K 4.5 meq/l; within the normal range" || fail "hyperk block: $(sed -n '16,$p' notes.txt)"
sed -n 19p notes.txt | grep -qx "measured serum potassium: 4.5 meq/l" || fail "hyperk block: $(sed -n '16,$p' notes.txt)"
pass "LYTES_RECORD appends the pass to the same file"

# --- A block that cannot be written: bell and notice over row 25 until the next key.
run_in_pane "$BIN/hyperk --record gone.txt"
wait_for "Enter the measured serum potassium in meq/l and press RETURN"
rm gone.txt
send_text 4.5
send Enter
wait_for "Is this correct? (Y/N)"
bells=$(bell_count)
send y
wait_for "record not written: the record file has been removed"
expect_row 25 "record not written: the record file has been removed"
for _ in $(seq 40); do [ "$(bell_count)" -gt "$bells" ] && break; sleep 0.05; done
[ "$(bell_count)" -gt "$bells" ] || fail "no bell with the notice"
expect_row 15 "The serum potassium concentration is within the normal range."
send r
wait_for "Enter the measured serum potassium in meq/l and press RETURN"
expect_row 25 ""
[ ! -e gone.txt ] || fail "the removed record was made again"
send_text 4.5
send Enter
wait_for "Is this correct? (Y/N)"
send y
wait_for "record not written: the record file has been removed"
leave_through_menu
expect_terminal_restored
pass "a block not written is shown until the next key, then the row is put back"

# --- No record: an empty folder (also HOME) stays empty through a whole session.
mkdir "$E2E_DIR/empty"
run_in_pane "cd $E2E_DIR/empty && HOME=$E2E_DIR/empty $BIN/orla"
wait_for "Press the key of your choice:"
send 3
hyperk_normal_potassium
wait_for "Press <M> for Main Menu or <ANY KEY> to repeat."
leave_through_menu
[ -z "$(ls -A "$E2E_DIR/empty")" ] || fail "files were written without a record: $(ls -A "$E2E_DIR/empty")"
pass "without a record nothing is written"
